#include "rowfile_platform.h"

#include "savefile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rowfile {

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The save's reason for what is found at the path instead of a file.
QString notRegular(const QString &path)
{
    const QString reason = notRegularFileReason(path);
    return reason.isEmpty() ? systemReason(ENXIO) : reason;
}

} // namespace

// O_NONBLOCK makes the open of a FIFO without a reader fail at once instead of waiting; the
// descriptor is checked before anything is written, then made blocking for the rows.
QString openRegular(QFile &file, const QString &path, bool append)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(),
                          O_WRONLY | O_NONBLOCK | O_CLOEXEC | (append ? O_APPEND : O_CREAT), 0666);
    // ENXIO: a FIFO without a reader, or a device without its hardware, put there meanwhile.
    if (fd < 0)
        return errno == ENXIO ? notRegular(path) : systemReason(errno);
    struct stat info = {};
    QString problem;
    if (::fstat(fd, &info) != 0)
        problem = systemReason(errno);
    else if (!S_ISREG(info.st_mode))
        problem = notRegular(path);
    else if (!append && ::ftruncate(fd, 0) != 0)
        problem = systemReason(errno);
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        problem = systemReason(errno);
    if (!problem.isEmpty()) {
        ::close(fd);
        return problem;
    }
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered |
                                     (append ? QIODevice::Append : QIODevice::NotOpen);
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return QString();
}

Identity identityOf(const QFile &open)
{
    struct stat info = {};
    Identity id;
    // A file whose last name is gone has no links left.
    if (open.handle() >= 0 && ::fstat(open.handle(), &info) == 0 && info.st_nlink > 0)
        id = {true, quint64(info.st_dev), quint64(info.st_ino)};
    return id;
}

Identity identityOf(const QString &path)
{
    struct stat info = {};
    Identity id;
    if (::stat(QFile::encodeName(path).constData(), &info) == 0)
        id = {true, quint64(info.st_dev), quint64(info.st_ino)};
    return id;
}

} // namespace rowfile
