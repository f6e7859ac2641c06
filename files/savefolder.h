#pragma once

#include <QString>

// A folder saved whole or not at all, as saveFileContents saves a file: its files are written
// into a new draft folder beside the target, which takes the target's name only once it is
// complete. Until then the target is as it was; a draft that is not committed is removed with
// the object. An existing target is taken over only when it is empty, or replaced when the
// caller allows it: moved aside first, put back when the new folder cannot take its place, and
// removed once it has.
class FolderDraft
{
public:
    explicit FolderDraft(const QString &target);
    ~FolderDraft();
    FolderDraft(const FolderDraft &) = delete;
    FolderDraft &operator=(const FolderDraft &) = delete;

    // Makes the draft folder; empty on success, otherwise the reason.
    QString start();
    // Where a file of the new folder is written while it is a draft.
    QString filePath(const QString &name) const;
    // Puts the draft in the target's place; empty on success, otherwise the reason (the
    // target is then as it was).
    QString commit(bool replaceExisting);

private:
    QString target;
    QString draft; // empty until started; empty again once committed
};
