#pragma once

#include <QFile>
#include <QString>

// The system's part of a row file (rowfile.h), one source file per platform.
namespace rowfile {

// Opens the path for writing without blocking on a FIFO or a device; refuses what is no
// regular file once open. Creates or empties the file, or with append opens it as it is. An
// empty text on success.
QString openRegular(QFile &file, const QString &path, bool append);

// Which file it is: equal for the same file, whatever the name it is reached by.
struct Identity
{
    bool valid = false;
    quint64 device = 0;
    quint64 node = 0;
    bool operator==(const Identity &o) const
    {
        return valid && o.valid && device == o.device && node == o.node;
    }
};
Identity identityOf(const QFile &open);
Identity identityOf(const QString &path);

} // namespace rowfile
