#pragma once

// Small filesystems of a test's own, to show how saving copes with a full disk or a folder
// closed to new files. Mounting needs root: without it a test skips (QSKIP) with the reason.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

namespace smallfs {

// Why a test that needs mounts cannot run here; empty when it can.
inline QString cannotMount()
{
    return geteuid() == 0 ? QString() : QStringLiteral("mounting a filesystem needs root");
}

// A memory filesystem of a few KiB, unmounted when the object goes.
class SmallDisk
{
public:
    explicit SmallDisk(int kib = 64)
    {
        if (!dir.isValid()) {
            problem = QStringLiteral("no folder to mount on");
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(kib) + "k";
        if (::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", 0,
                    options.constData()) != 0) {
            problem = QStringLiteral("mount: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        mounted = true;
    }
    ~SmallDisk()
    {
        for (int i = binds.size() - 1; i >= 0; --i)
            ::umount2(binds.at(i).constData(), MNT_DETACH);
        if (mounted)
            ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isValid() const { return mounted; }
    QString why() const { return problem; }
    QString path() const { return dir.path(); }
    QString filePath(const QString &name) const { return dir.filePath(name); }

    // Takes every free block: afterwards a new file can be made, but no byte written to it.
    bool fill()
    {
        QFile filler(filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(512, '\0');
        while (filler.write(block) == block.size()) {
        }
        return true;
    }

    // The disk's folder seen again at `view`, read-only: no file can be made there, while the
    // file `name` stays writable through a binding of its own.
    bool closedFolderWithWritableFile(const QString &view, const QString &name)
    {
        const QByteArray source = QFile::encodeName(dir.path());
        const QByteArray target = QFile::encodeName(view);
        if (!QDir().mkpath(view) || ::mount(source, target, nullptr, MS_BIND, nullptr) != 0)
            return false;
        binds << target;
        if (::mount(nullptr, target, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return false;
        const QByteArray file = QFile::encodeName(filePath(name));
        const QByteArray fileView = QFile::encodeName(QDir(view).filePath(name));
        if (::mount(file, fileView, nullptr, MS_BIND, nullptr) != 0)
            return false;
        binds << fileView;
        return true;
    }

private:
    QTemporaryDir dir;
    QString problem;
    bool mounted = false;
    QList<QByteArray> binds;
};

} // namespace smallfs

// Skips the test where no small disk can be mounted.
#define SMALLFS_REQUIRE(disk)                                                                      \
    do {                                                                                           \
        if (!smallfs::cannotMount().isEmpty())                                                     \
            QSKIP(qPrintable(smallfs::cannotMount()));                                             \
        if (!(disk).isValid())                                                                     \
            QSKIP(qPrintable((disk).why()));                                                       \
    } while (false)
