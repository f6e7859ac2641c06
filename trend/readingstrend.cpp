/*
 * Keeps polls and gaps in one deque ordered by time, with the marks in a list beside it, and works
 * out the chart's lines and unmeasured stretches from the deque at each request. Every entry is
 * stamped with the series number current when it is added, so startSeries has to run before the
 * first poll of a new connection. Adding a poll or a gap also trims what has grown too old.
 */
#include "readingstrend.h"

#include <QCoreApplication>
#include <iterator>

#include "faulthistory.h"
#include "readings.h"

namespace {

// Gives the texts below their context for the window's translations.
struct TrendText
{
    Q_DECLARE_TR_FUNCTIONS(ReadingsTrend)
};

} // namespace

void ReadingsTrend::addPoll(const StatusReadings &registers, double feedbackResolution, bool pelton,
                            qint64 ms, const QDateTime &time)
{
    if (!anchored) {
        // With 1000000 ms since the epoch, a zone 3600 s ahead of UTC and ms at 5000, the offset
        // is 4595000, and chartTime(5000) gives 4600000.
        wallOffset = time.toMSecsSinceEpoch() + time.offsetFromUtc() * qint64(1000) - ms;
        anchored = true;
    }
    TrendPoll p;
    p.ms = ms;
    p.time = time;
    p.series = seriesNumber;
    p.pelton = pelton;
    p.registers = registers;
    p.values = convertReadings(registers, feedbackResolution);
    // A poll taken late (the window busy in a dialog) still goes in its place in time.
    auto at = timeline.end();
    // Among entries at 1000, 2000 and 3000 a poll of 2500 goes between the last two; one with an
    // equal time goes after it. series() and unmeasured() rely on this order.
    while (at != timeline.begin() && std::prev(at)->ms > ms)
        --at;
    timeline.insert(at, p);
    ++changeCount;
    trim(ms);
}

void ReadingsTrend::addGap(qint64 ms)
{
    if (timeline.empty() || timeline.back().gap)
        return; // nothing measured since the last gap: it goes on
    TrendPoll g;
    g.ms = ms;
    g.series = seriesNumber;
    g.gap = true;
    timeline.push_back(g);
    ++changeCount;
    trim(ms);
}

bool ReadingsTrend::startSeries(const QString &driveKey, const QString &label, qint64 ms)
{
    // An empty key never matches, so an unknown drive gets a new series at each connection.
    if (!driveKey.isEmpty() && driveKey == drive && seriesNumber > 0)
        return true;
    const bool othersKept = hasPolls();
    drive = driveKey;
    ++seriesNumber;
    addGap(ms);
    if (othersKept) {
        TrendMark m;
        m.ms = ms;
        m.kind = TrendMark::Drive;
        m.text = label;
        m.detail = driveKey.isEmpty()
                       ? TrendText::tr("The readings from here on are not known to be of the "
                                       "same drive: %1")
                             .arg(label)
                       : TrendText::tr("The readings of another drive begin here: %1").arg(label);
        kept.append(m);
        ++changeCount;
    }
    return false;
}

void ReadingsTrend::markFault(const FaultEvent &event, qint64 ms)
{
    TrendMark m;
    m.ms = ms;
    m.text = FaultHistory::describe(event);
    m.detail = FaultHistory::line(event);
    kept.append(m);
    ++changeCount;
}

void ReadingsTrend::trim(qint64 ms)
{
    // An entry exactly ten minutes old stays: at 700000 the limit is 100000. The entry limit
    // counts the timeline only; marks go by age alone.
    const qint64 oldest = ms - kKeptMs;
    while (!timeline.empty() &&
           (timeline.front().ms < oldest || int(timeline.size()) > kMaxEntries))
        timeline.pop_front();
    while (!kept.isEmpty() && kept.first().ms < oldest)
        kept.removeFirst();
}

QList<std::optional<QPointF>> ReadingsTrend::series(const TrendChannel &channel) const
{
    QList<std::optional<QPointF>> out;
    const TrendPoll *before = nullptr;
    double valueBefore = 0;
    const auto breakLine = [&out, &before]() {
        // A break is added only after a point, so the list never starts with one or holds two in a
        // row.
        if (!out.isEmpty() && out.last())
            out.append(std::nullopt);
        before = nullptr;
    };
    for (const TrendPoll &p : timeline) {
        const std::optional<double> value = p.gap ? std::nullopt : channel.valueIn(p);
        if (!value) {
            breakLine();
            continue;
        }
        // Polls 3000 ms apart are still joined, 3001 are not. The new point is kept either way and
        // starts the next line.
        if (before && (before->series != p.series || p.ms - before->ms > kLongestPollGapMs ||
                       !channel.joins(*before, valueBefore, p, *value)))
            breakLine();
        out.append(QPointF(chartTime(p.ms), *value));
        before = &p;
        valueBefore = *value;
    }
    if (!out.isEmpty() && !out.last())
        out.removeLast();
    return out;
}

QList<TrendSpan> ReadingsTrend::unmeasured(qint64 ms) const
{
    QList<TrendSpan> spans;
    const TrendPoll *lastPoll = nullptr;
    std::optional<qint64> openedAt; // a gap since then, no poll yet
    for (const TrendPoll &p : timeline) {
        if (p.gap) {
            // Polls at 1000 and 5000 with a gap at 2000 give one span from 1000 to 5000. If
            // trimming left no poll before the gap, the span starts at the gap itself.
            if (!openedAt)
                openedAt = lastPoll ? lastPoll->ms : p.ms;
            continue;
        }
        if (openedAt)
            spans.append({*openedAt, p.ms});
        else if (lastPoll && p.ms - lastPoll->ms > kLongestPollGapMs)
            spans.append({lastPoll->ms, p.ms});
        openedAt.reset();
        lastPoll = &p;
    }
    if (openedAt)
        spans.append({*openedAt, qMax(ms, *openedAt)});
    return spans;
}

// The pointers lead into the timeline itself: use them before the next poll, gap or trim, which
// may move or drop entries.
QList<const TrendPoll *> ReadingsTrend::currentSeriesPolls() const
{
    QList<const TrendPoll *> out;
    for (const TrendPoll &p : timeline) {
        if (!p.gap && p.series == seriesNumber)
            out.append(&p);
    }
    return out;
}

const TrendPoll *ReadingsTrend::latestPoll() const
{
    for (auto p = timeline.crbegin(); p != timeline.crend(); ++p) {
        if (p->series != seriesNumber)
            return nullptr;
        if (!p->gap)
            return &*p;
    }
    return nullptr;
}

bool ReadingsTrend::hasPolls() const
{
    for (const TrendPoll &p : timeline) {
        if (!p.gap)
            return true;
    }
    return false;
}
