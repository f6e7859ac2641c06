#pragma once

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QString>
#include <deque>
#include <optional>

#include "statusreadings.h"
#include "trendchannels.h"

struct FaultEvent;

// Something the chart marks on its time axis: a change in the fault history, or the start of
// another drive's readings.
struct TrendMark
{
    enum Kind { Fault, Drive };
    qint64 ms = 0;
    Kind kind = Fault;
    QString text;   // short, for the mark's label
    QString detail; // the whole of it, for the mark's tool tip
};

// A stretch of time in which nothing was measured: from the last good poll before a failed one
// (or a lost connection) to the next good one, up to now while none came; or a long pause
// between two polls.
struct TrendSpan
{
    qint64 fromMs = 0;
    qint64 toMs = 0;
};

// The readings of the last ten minutes of status polls, in memory, for the chart beside the
// pages. Fed with every successful poll and told of every failed one; what was not measured
// stays absent: a failed poll, a lost connection or a long pause between polls breaks the lines,
// as do a count that wraps, a reading the model does not report and another drive's readings.
// Nothing is read or written for it. Times are milliseconds of a steady clock the caller owns
// (a fake one in tests).
class ReadingsTrend
{
public:
    static constexpr qint64 kKeptMs = 10 * 60 * 1000;
    // Two polls further apart than this are not joined: nobody watched the drive between them.
    static constexpr qint64 kLongestPollGapMs = 3000;
    // Beyond this many entries (a poll rate far above the window's) the oldest go early.
    static constexpr int kMaxEntries = 20000;

    // A successful poll at ms on the steady clock and time on the wall clock.
    // feedbackResolution (FBR) scales the velocity; pelton: the model reports no temperature.
    void addPoll(const StatusReadings &registers, double feedbackResolution, bool pelton, qint64 ms,
                 const QDateTime &time);
    // A poll failed or the connection ended at ms: nothing is known from here to the next poll.
    void addGap(qint64 ms);
    // A connection to a drive starts; drive names it (FaultHistory::driveKey), empty when not
    // known. The drive of the readings so far goes on after a gap; any other starts a series of
    // its own, marked with label (the drive's model and serial number) when readings of another
    // drive are kept. True when it went on.
    bool startSeries(const QString &drive, const QString &label, qint64 ms);
    // Marks a change of the fault history at ms.
    void markFault(const FaultEvent &event, qint64 ms);
    // Lets go of everything older than the kept ten minutes before ms.
    void trim(qint64 ms);

    // A reading over the kept time: one point per poll at its chart time (chartTime), and none
    // (a break in the line) where nothing was measured, the reading was absent, a count wrapped,
    // or another drive's readings begin. Bits are 0 or 1.
    QList<std::optional<QPointF>> series(const TrendChannel &channel) const;
    // The stretches without readings up to ms (one still open ends at ms).
    QList<TrendSpan> unmeasured(qint64 ms) const;
    const QList<TrendMark> &marks() const { return kept; }
    // Every entry kept, oldest first: polls and gaps.
    const std::deque<TrendPoll> &entries() const { return timeline; }
    // The polls of the drive connected last, oldest first: what an export of the record holds.
    QList<const TrendPoll *> currentSeriesPolls() const;
    // The latest poll of the drive connected last; none before its first.
    const TrendPoll *latestPoll() const;

    // The wall-clock time of a time on the steady clock, in milliseconds since the epoch and
    // shifted to the local time zone (the chart's axis reads it as UTC, showing local time).
    // Taken from the first poll, so that the axis runs on with the steady clock.
    qint64 chartTime(qint64 ms) const { return ms + wallOffset; }
    bool hasPolls() const;
    // Counts every entry taken, so that a view knows when it has something new to draw.
    quint64 changes() const { return changeCount; }

private:
    std::deque<TrendPoll> timeline;
    QList<TrendMark> kept;
    QString drive;
    int seriesNumber = 0;
    bool anchored = false;
    qint64 wallOffset = 0;
    quint64 changeCount = 0;
};
