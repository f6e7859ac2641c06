/*
 * Runs a readings record over one file: start opens it and writes the header, record appends a row
 * per poll, and stop closes it. The open file is itself the recording state, and problems go
 * through failure, which closes it, so later polls are ignored until start or resume opens it
 * again.
 */
#include "readingsrecorder.h"

#include <QCoreApplication>
#include <QDir>

#include "readings.h"
#include "readingscsv.h"

QString ReadingsRecorder::failure(const QString &reason)
{
    file.close();
    return QCoreApplication::translate("ReadingsRecorder", "Could not record to %1: %2")
        .arg(QDir::toNativeSeparators(recordPath), reason);
}

QString ReadingsRecorder::start(const QString &path)
{
    stop();
    recordPath = path;
    const QString problem = file.open(path);
    if (!problem.isEmpty())
        return failure(problem);
    clock.start();
    rowCount = 0;
    return append(readingsCsvHeader());
}

QString ReadingsRecorder::resume()
{
    // An invalid clock means that no record was ever started. The clock is not restarted here, so
    // the pause counts in the seconds column.
    if (isRecording() || !clock.isValid())
        return QString();
    const QString problem = file.open(recordPath, true);
    return problem.isEmpty() ? QString() : failure(problem);
}

QString ReadingsRecorder::record(const StatusReadings &registers, double feedbackResolution,
                                 bool pelton, const QDateTime &when)
{
    if (!file.isOpen())
        return QString();
    const QString lost = file.lostReason();
    if (!lost.isEmpty())
        return failure(lost);
    const double seconds = clock.elapsed() / 1000.0;
    const QString problem = append(readingsCsvRow(
        when, seconds, registers, convertReadings(registers, feedbackResolution), pelton));
    // Only rows that were written count; the header does not.
    if (problem.isEmpty())
        ++rowCount;
    return problem;
}

void ReadingsRecorder::stop()
{
    file.close();
}

QString ReadingsRecorder::append(const QString &text)
{
    const QString problem = file.append(text.toUtf8());
    return problem.isEmpty() ? QString() : failure(problem);
}
