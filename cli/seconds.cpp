/*
 * Checks and converts durations given in seconds, and runs a wait of any length by arming a
 * single-shot timer again until the elapsed clock says the time is over.
 */
#include "seconds.h"

#include <algorithm>
#include <cmath>
#include <limits>

bool isSeconds(const QString &value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok && v >= kShortestSeconds && v <= kLongestSeconds; // NaN fails both
}

qint64 millisecondsOf(double seconds)
{
    constexpr double kMostMs = double(std::numeric_limits<qint64>::max() / 2);
    // Rounding up keeps a wait from ending early: 0.0015 s becomes 2 ms.
    const double ms = std::ceil(seconds * 1000);
    if (!(ms >= 1)) // NaN too
        return 1;
    return ms >= kMostMs ? qint64(kMostMs) : qint64(ms);
}

LongTimer::LongTimer(std::function<void()> due) : due(std::move(due))
{
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &timer, [this] { next(); });
}

void LongTimer::start(double seconds)
{
    waitMs = millisecondsOf(seconds);
    clock.start();
    next();
}

void LongTimer::next()
{
    const qint64 left = waitMs - clock.elapsed();
    if (left <= 0) {
        due();
        return;
    }
    // QTimer takes an int: of 30 days (2592000000 ms) the first shot covers 2147483647 ms, and
    // next() then arms the remaining 444516353 or so.
    timer.start(int(std::clamp<qint64>(left, 1, std::numeric_limits<int>::max())));
}
