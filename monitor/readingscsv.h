#pragma once

#include <QDateTime>
#include <QString>

#include "readings.h"
#include "statusreadings.h"

// A record of status polls as semicolon-separated text, one row per poll: the time (ISO 8601
// with the offset from UTC) and the seconds since the record started, the status word and each
// status bit by name (1 or 0), the fault word and each fault bit, the fault locations, the
// input words, then the readings in their units; the last limit reason as its code and words
// ("3: I2t"). The temperature stays empty on models that do not report it.

QString readingsCsvHeader();

QString readingsCsvRow(const QDateTime &time, double seconds, const StatusReadings &registers,
                       const Readings &readings, bool pelton);
