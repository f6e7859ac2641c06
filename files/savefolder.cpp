/*
 * Builds a folder under a temporary name and swaps it in by renaming. A caller runs start(),
 * writes files at the paths filePath() gives, then calls commit(); the draft member carries the
 * state between them, and while it is set the destructor deletes that folder. The draft and the
 * folder set aside share the target's parent, so each swap is a rename within one directory.
 */
#include "savefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("SaveFolder", source);
}

// A new folder beside the target under an unused name starting with a dot (a draft, or the
// place the old folder moves to), made as any folder of the user's is made.
QString besideTarget(const QFileInfo &target, const char *what, QString *problem)
{
    constexpr int kTries = 100;
    const QString stem = target.absolutePath() + QLatin1String("/.") + target.fileName() +
                         QLatin1Char('.') + QLatin1String(what) + QLatin1Char('-');
    for (int i = 0; i < kTries; ++i) {
        // Base 36 keeps the suffix to four characters at most: 999999 becomes lflr.
        const QString path =
            stem + QString::number(QRandomGenerator::global()->generate() % 1000000, 36);
        // mkdir fails on a name that is already there, so one taken just after the check only
        // costs another try.
        if (!QFileInfo::exists(path) && QDir().mkdir(path))
            return path;
    }
    *problem = text(QT_TRANSLATE_NOOP("SaveFolder", "no new folder can be made beside it"));
    return QString();
}

bool isEmptyFolder(const QString &path)
{
    // Hidden and System make a folder that holds only a dot file count as filled, so commit() asks
    // for replaceExisting instead of trying to rmdir it.
    return QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                              QDir::System);
}

} // namespace

FolderDraft::FolderDraft(const QString &target) : target(QFileInfo(target).absoluteFilePath()) {}

FolderDraft::~FolderDraft()
{
    // QDir of an empty path means the working directory, so the check keeps that from being
    // removed.
    if (!draft.isEmpty())
        QDir(draft).removeRecursively();
}

QString FolderDraft::start()
{
    const QFileInfo info(target);
    if (info.exists() && !info.isDir())
        return text(QT_TRANSLATE_NOOP("SaveFolder", "it is not a folder"));
    if (!QFileInfo(info.absolutePath()).isDir())
        return text(QT_TRANSLATE_NOOP("SaveFolder", "the folder it would go in does not exist"));
    QString problem;
    draft = besideTarget(info, "draft", &problem);
    return problem;
}

QString FolderDraft::filePath(const QString &name) const
{
    return QDir(draft).filePath(name);
}

QString FolderDraft::commit(bool replaceExisting)
{
    const QFileInfo info(target);
    const QString cannotRename =
        text(QT_TRANSLATE_NOOP("SaveFolder", "the new folder could not take its place"));
    QString old;
    if (info.exists()) {
        if (!info.isDir())
            return text(QT_TRANSLATE_NOOP("SaveFolder", "it is not a folder"));
        if (isEmptyFolder(target)) {
            if (!QDir().rmdir(target))
                return cannotRename;
        } else if (!replaceExisting) {
            return text(QT_TRANSLATE_NOOP("SaveFolder", "the folder is not empty"));
        } else {
            QString problem;
            old = besideTarget(info, "old", &problem);
            // The unused name is taken by moving the old folder onto it.
            if (old.isEmpty() || !QDir().rmdir(old) || !QDir().rename(target, old))
                return problem.isEmpty() ? cannotRename : problem;
        }
    }
    if (!QDir().rename(draft, target)) {
        // Undoes the step above: an old folder moves back, an empty one is made again. info still
        // reports the target as it was before the rmdir, because QFileInfo caches what exists()
        // found.
        if (!old.isEmpty())
            QDir().rename(old, target);
        else if (info.exists())
            QDir().mkdir(target);
        return cannotRename;
    }
    draft.clear();
    if (!old.isEmpty())
        QDir(old).removeRecursively();
    return QString();
}
