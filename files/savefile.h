#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <QString>

// Every file the program saves (settings, backups, graph exports) is written by this one
// routine, so that a file on disk is either the complete new content or what it was before:
// never a partial or empty file reported as saved.
//
// The content goes to a new file beside the target, which replaces the target only once
// written, flushed and closed. Where no new file can be made there (a writable file in a folder
// the user may not write to) the target is written in place, and given its old content back
// when that write fails. A target that exists but is no regular file (a folder, a FIFO, a
// device) is refused. mode may add QIODevice::Text for the platform's line ends.
//
// Returns an empty text on success, otherwise the system's reason.
QString saveFileContents(const QString &path, const QByteArray &bytes,
                         QIODevice::OpenMode mode = QIODevice::NotOpen);

// Why nothing the program writes may go to the path: an existing folder, FIFO or device (a FIFO
// would hold the writer until a reader comes). Empty for a regular file or no file at all.
QString notRegularFileReason(const QString &path);

// Writes every byte and flushes: a write that took only part of them is given the rest, so a
// failure names the system's reason. Empty on success, otherwise the reason.
QString writeAllBytes(QFileDevice &file, const QByteArray &bytes);
