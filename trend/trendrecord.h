#pragma once

#include <QByteArray>
#include <QString>

class ReadingsTrend;

// The kept polls of the drive connected last as a readings record (readingscsv.h): the header,
// then one row per poll, oldest first, its seconds counted from the first row. Empty when there
// is no poll.
QByteArray trendRecordCsv(const ReadingsTrend &trend);

// Saves that record whole or not at all (saveFileContents). Returns an empty text on success,
// otherwise the message for the user; with no poll to save nothing is written.
QString exportTrendRecord(const ReadingsTrend &trend, const QString &path);
