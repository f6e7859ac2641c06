#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file written a row at a time while a record runs (the readings record), where every row
// must reach the disk at once and a failure must not pass unseen:
// - it is opened without ever blocking: a folder, a FIFO or a device is refused, also one put
//   at the path between the check and the open;
// - a row is written whole or not at all: a write the disk takes only part of (a full disk) is
//   cut back, so the file ends with its last complete row;
// - it notices when the path no longer names the file it writes (deleted, moved, its folder
//   unmounted), where the writes would still succeed into a file nobody can find.
// Every call returns an empty text on success, otherwise the system's reason.
class RowFile
{
public:
    // Creates or empties the file, or with append writes after what the file holds (it must
    // be there).
    QString open(const QString &path, bool append = false);
    // Appends the bytes and hands them to the system.
    QString append(const QByteArray &bytes);
    // Why the path no longer names the open file; empty while it does.
    QString lostReason() const;
    void close();

    bool isOpen() const { return file.isOpen(); }
    QString path() const { return filePath; }

private:
    QFile file;
    QString filePath; // a file opened from its descriptor keeps no name
};
