/*
 * Builds the CSV text from the trend's polls and passes its bytes to the file writer, an empty
 * result meaning there is nothing to save.
 */
#include "trendrecord.h"

#include <QCoreApplication>

#include "capturecsv.h"
#include "readingscsv.h"
#include "readingstrend.h"
#include "savefile.h"

QByteArray trendRecordCsv(const ReadingsTrend &trend)
{
    const QList<const TrendPoll *> polls = trend.currentSeriesPolls();
    // Taking the first poll below needs a list that is not empty.
    if (polls.isEmpty())
        return QByteArray();
    QString text = readingsCsvHeader();
    // Polls at 5000 and 7500 ms give 0 and 2.5 seconds; dividing by 1000.0 keeps the fraction.
    const qint64 firstMs = polls.first()->ms;
    for (const TrendPoll *p : polls)
        text +=
            readingsCsvRow(p->time, (p->ms - firstMs) / 1000.0, p->registers, p->values, p->pelton);
    return text.toUtf8();
}

QString exportTrendRecord(const ReadingsTrend &trend, const QString &path)
{
    const QByteArray bytes = trendRecordCsv(trend);
    if (bytes.isEmpty())
        return exportFailureMessage(
            path, QCoreApplication::translate("ReadingsTrend", "no readings have been kept yet"));
    const QString reason = saveFileContents(path, bytes);
    return reason.isEmpty() ? QString() : exportFailureMessage(path, reason);
}
