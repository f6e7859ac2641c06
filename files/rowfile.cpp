#include "rowfile.h"

#include <QCoreApplication>

#include "rowfile_platform.h"
#include "savefile.h"

QString RowFile::open(const QString &path, bool append)
{
    close();
    filePath = path;
    const QString notRegular = notRegularFileReason(path);
    if (!notRegular.isEmpty())
        return notRegular;
    return rowfile::openRegular(file, path, append);
}

QString RowFile::append(const QByteArray &bytes)
{
    const qint64 before = file.size();
    const QString problem = writeAllBytes(file, bytes);
    // What the disk took of a row that did not fit is taken back: the file ends with a whole row.
    if (!problem.isEmpty())
        file.resize(before);
    return problem;
}

QString RowFile::lostReason() const
{
    if (rowfile::identityOf(file) == rowfile::identityOf(filePath))
        return QString();
    return QCoreApplication::translate("RowFile", "the file is gone (deleted, moved, or its folder "
                                                  "unmounted)");
}

void RowFile::close()
{
    if (file.isOpen())
        file.close();
}
