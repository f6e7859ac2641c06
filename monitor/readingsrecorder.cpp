/*
 * Writes the header and the rows of a record to one QFile, whose open state is also the recording
 * state. Failures come back as text, and an empty text means no problem. After a failed write
 * append() closes the file, so later record() calls do nothing until start() succeeds again.
 */
#include "readingsrecorder.h"

#include <QCoreApplication>
#include <QDir>

#include "readings.h"
#include "readingscsv.h"

namespace {

QString failure(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("ReadingsRecorder", "Could not record to %1: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QString ReadingsRecorder::start(const QString &path, const QDateTime &when)
{
    // QFile must be closed before it gets a new name and is opened again.
    stop();
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return failure(path, file.errorString());
    started = when;
    rowCount = 0;
    return append(readingsCsvHeader());
}

QString ReadingsRecorder::record(const StatusReadings &registers, double feedbackResolution,
                                 bool pelton, const QDateTime &when)
{
    // Not recording is no error, so polls can be passed in at any time.
    if (!file.isOpen())
        return QString();
    const double seconds = started.msecsTo(when) / 1000.0;
    const QString problem = append(readingsCsvRow(
        when, seconds, registers, convertReadings(registers, feedbackResolution), pelton));
    if (problem.isEmpty())
        ++rowCount;
    return problem;
}

void ReadingsRecorder::stop()
{
    if (file.isOpen())
        file.close();
}

// Writes and flushes; a full disk shows at the flush at the latest.
QString ReadingsRecorder::append(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // The message is built first because close() clears the file's error text.
        const QString problem = failure(file.fileName(), file.errorString());
        file.close();
        return problem;
    }
    return QString();
}
