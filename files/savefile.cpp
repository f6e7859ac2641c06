#include "savefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("SaveFile", source);
}

// The system's reason for a failed step; where the file names none, what failed.
QString reasonOf(const QFileDevice &file, const char *step)
{
    return file.error() != QFileDevice::NoError ? file.errorString() : text(step);
}

// Gives a file its old content back after a failed write in place.
bool putBack(const QString &path, const QByteArray &old)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.write(old) == old.size() && file.flush() &&
           file.resize(old.size());
}

// Overwrites the file without truncating it first, so a write that fails can still put the
// old content back: the old content's room on the disk stays the file's.
QString writeInPlace(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode)
{
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly))
        return original.errorString();
    const QByteArray old = original.readAll();
    if (original.error() != QFileDevice::NoError)
        return original.errorString();
    original.close();

    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | mode))
        return file.errorString();
    QString problem = writeAllBytes(file, bytes);
    if (problem.isEmpty() && !file.resize(file.pos()))
        problem = reasonOf(
            file, QT_TRANSLATE_NOOP("SaveFile", "the file could not be cut to its new length"));
    file.close();
    if (!problem.isEmpty() && !putBack(path, old))
        problem += text(QT_TRANSLATE_NOOP("SaveFile", "; its old content could not be put back"));
    return problem;
}

} // namespace

// A write smaller than the buffer fails only when it reaches the disk: hence the flush.
QString writeAllBytes(QFileDevice &file, const QByteArray &bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return reasonOf(file, QT_TRANSLATE_NOOP("SaveFile", "the data could not be written"));
        done += written;
    }
    if (!file.flush())
        return reasonOf(file, QT_TRANSLATE_NOOP("SaveFile", "the data could not be written"));
    return QString();
}

QString notRegularFileReason(const QString &path)
{
    const QFileInfo target(path);
    if (!target.exists() || target.isFile())
        return QString();
    return target.isDir() ? text(QT_TRANSLATE_NOOP("SaveFile", "it is a folder"))
                          : text(QT_TRANSLATE_NOOP("SaveFile", "it is not a regular file"));
}

QString saveFileContents(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode)
{
    const QFileInfo target(path);
    const QString notRegular = notRegularFileReason(path);
    if (!notRegular.isEmpty())
        return notRegular;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | mode)) {
        // No new file can be made beside a target the user may still write to.
        if (target.isFile() && target.isWritable())
            return writeInPlace(target.canonicalFilePath(), bytes, mode);
        return file.errorString();
    }
    const QString problem = writeAllBytes(file, bytes);
    if (!problem.isEmpty()) {
        file.cancelWriting();
        return problem;
    }
    if (!file.commit())
        return reasonOf(
            file, QT_TRANSLATE_NOOP("SaveFile", "the new file could not replace the old one"));
    return QString();
}
