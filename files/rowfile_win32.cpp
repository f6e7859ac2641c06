#include "rowfile_platform.h"

#include <QFileInfo>

// No FIFO blocks an open here, and a file that is open cannot be deleted: the path's existence
// stands for the file's identity.
namespace rowfile {

QString openRegular(QFile &file, const QString &path, bool append)
{
    file.setFileName(path);
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | QIODevice::Unbuffered |
        (append ? QIODevice::Append | QIODevice::ExistingOnly : QIODevice::Truncate);
    return file.open(mode) ? QString() : file.errorString();
}

Identity identityOf(const QFile &open)
{
    return Identity{open.isOpen(), 0, 0};
}

Identity identityOf(const QString &path)
{
    return Identity{QFileInfo(path).isFile(), 0, 0};
}

} // namespace rowfile
