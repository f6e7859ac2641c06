/*
 * Turns a stream of timed exchanges into a rate, two medians and a failure count, then words them
 * for the user. Exchanges sit in a deque in time order, and both recording and reading drop
 * entries older than the window, so the times passed in must come from one clock that does not run
 * backwards. A new connection calls restart first, since the rate is measured from that moment.
 * The text functions work from finished figures and keep no state.
 */
#include "linkhealth.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <vector>

void LinkHealth::restart(qint64 nowMs)
{
    window_.clear();
    startMs_ = nowMs;
    failed_ = 0;
}

void LinkHealth::record(bool ok, quint32 roundTripUs, quint32 wireUs, qint64 nowMs)
{
    // The times are unsigned, so a round trip shorter than the computed wire time would wrap round
    // to a huge number; it counts as 0 added instead.
    const quint32 addedUs = roundTripUs > wireUs ? roundTripUs - wireUs : 0;
    window_.push_back({nowMs, roundTripUs, addedUs, ok});
    // The failure count is not tied to the window: forgetBefore leaves it alone, and only restart
    // sets it back to 0.
    if (!ok)
        ++failed_;
    forgetBefore(nowMs - kWindowMs);
}

void LinkHealth::forgetBefore(qint64 ms)
{
    while (!window_.empty() && window_.front().atMs < ms)
        window_.pop_front();
}

LinkFigures LinkHealth::figures(qint64 nowMs)
{
    forgetBefore(nowMs - kWindowMs);
    LinkFigures f;
    f.failed = failed_;
    // A connection younger than the window is measured over its own age.
    const qint64 spanMs = std::max<qint64>(1, std::min(kWindowMs, nowMs - startMs_));
    // Failed exchanges count towards the rate too: 84 entries over 2000 ms give 42 per second. The
    // span is at least 1 ms, so a call right after restart does not divide by zero.
    f.exchangesPerSecond = window_.size() * 1000.0 / spanMs;
    std::vector<quint32> times;
    std::vector<quint32> added;
    for (const Exchange &e : window_) {
        if (e.ok) {
            times.push_back(e.roundTripUs);
            added.push_back(e.addedUs);
        }
    }
    if (!times.empty()) {
        // For an even count this is the upper of the two middle values, such as index 2 of 4. The
        // two lists are ordered separately, so the medians may come from different exchanges.
        auto middle = times.begin() + times.size() / 2;
        std::nth_element(times.begin(), middle, times.end());
        f.roundTripMs = *middle / 1000.0;
        auto middleAdded = added.begin() + added.size() / 2;
        std::nth_element(added.begin(), middleAdded, added.end());
        f.addedMs = *middleAdded / 1000.0;
    }
    return f;
}

bool latencyBound(const LinkFigures &figures)
{
    return figures.addedMs >= kLatencyBoundAddedMs;
}

QString linkHealthText(const LinkFigures &figures)
{
    const QString roundTrip = figures.roundTripMs > 0
                                  ? QCoreApplication::translate("LinkHealth", "round trip %1 ms")
                                        .arg(figures.roundTripMs, 0, 'f', 2)
                                  : QCoreApplication::translate("LinkHealth", "no replies");
    return QCoreApplication::translate("LinkHealth", "%1 exchanges/s, %2, %3 failed")
        .arg(figures.exchangesPerSecond, 0, 'f', 1)
        .arg(roundTrip)
        .arg(figures.failed);
}

QString adapterLatencyNote(const LinkFigures &figures)
{
    // Exactly 4.0 ms still gives no note, while 4.6 ms is announced as 5.
    if (!(figures.addedMs > kSlowAdapterAddedMs))
        return QString();
    return QCoreApplication::translate("LinkHealth",
                                       "The adapter adds about %1 ms to every exchange.")
        .arg(qRound(figures.addedMs));
}

QString latencyAdviceText(const LinkFigures &figures, const QString &port)
{
    const QString note = adapterLatencyNote(figures);
    if (note.isEmpty())
        return QString();
    // The commands name the adapter's own device, the one a stable link points at.
    const QFileInfo info(port);
    // A dangling link keeps the name as given, because canonicalFilePath returns an empty string
    // when the target does not exist.
    const QString path = info.isSymLink() && info.exists() ? info.canonicalFilePath() : port;
    const QString device = QFileInfo(path).fileName();
    if (!device.startsWith(QLatin1String("tty"))) {
        return QCoreApplication::translate("LinkHealth",
                                           "%1 The port %2 is no serial adapter's device (a "
                                           "pseudo-terminal, for one): what serves it adds "
                                           "the delay.")
            .arg(note, path);
    }
    return QCoreApplication::translate(
               "LinkHealth",
               "%1 On Linux, lower it with the driver's low-latency mode (Vorlane asks for it on "
               "every connect; also: setserial /dev/%2 low_latency) or by setting the adapter's "
               "latency timer to 1 ms: echo 1 | sudo tee "
               "/sys/bus/usb-serial/devices/%2/latency_timer")
        .arg(note, device);
}
