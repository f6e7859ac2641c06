#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "readings.h"
#include "statusreadings.h"

// One entry of the readings chart's time line: a successful status poll with the registers as
// read and their values in display units (converted once, when the poll came), or a gap where a
// poll failed or the connection ended.
struct TrendPoll
{
    qint64 ms = 0;       // on the chart's own steady clock
    QDateTime time;      // the wall-clock time, for the record's time column
    int series = 0;      // which drive's readings (ReadingsTrend::startSeries)
    bool gap = false;    // no poll: nothing is known from here to the next one
    bool pelton = false; // the model reports no temperature
    StatusReadings registers;
    Readings values;
};

// A reading the chart can draw: a measured value in its unit, a counter that wraps, or one
// bit of the status or fault register drawn as a step.
struct TrendChannel
{
    enum Kind { Value, Counter, StatusBit, FaultBit };

    QString key; // stable name for the settings: "busVoltage", "status/0x0010", "fault/0x0004"
    Kind kind = Value;
    qint32 bit = 0;   // StatusBit, FaultBit
    int reading = -1; // Value, Counter: the row of the readings table

    bool isBit() const { return kind == StatusBit || kind == FaultBit; }
    // The name in the window's language, e.g. "HV bus voltage" or "Fault stopped".
    QString name() const;
    // "VDC", "A", "°C", "r/s", "V"; empty for counts and bits.
    QString unit() const;
    // The name with the unit, e.g. "HV bus voltage [VDC]".
    QString title() const;
    // The value of the reading in a poll, or none where the poll cannot tell it: a reading the
    // model does not report, a custom parameter that is not chosen.
    std::optional<double> valueIn(const TrendPoll &poll) const;
    // Why a poll holds no value of the reading (for the legend), empty when it holds one.
    QString absentReason(const TrendPoll &poll) const;
    // Whether a line may join the reading's values of two polls one after the other: not
    // across a wrap of a 32-bit count (a step of more than half its range), nor from one
    // custom parameter address to another.
    bool joins(const TrendPoll &before, double valueBefore, const TrendPoll &after,
               double valueAfter) const;
};

// Every reading the chart offers: the measured values, then the status bits, then the fault
// bits, each in the device state page's order.
QList<TrendChannel> trendChannels();
// The reading of a key; none for a key no reading has (a setting from another version).
std::optional<TrendChannel> trendChannel(const QString &key);
// What the chart shows before the user chooses: bus voltage, temperature, output current,
// velocity and setpoint, with the enabled and fault stopped bits.
QStringList defaultTrendChannels();
