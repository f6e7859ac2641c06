/*
 * Measures the pace of the link from individual exchanges and words the result for the user.
 * restart sets the time origin for a new connection, record adds one exchange, and figures reduces
 * the window to a rate and a median. The text functions work on the resulting LinkFigures alone;
 * latencyAdviceText builds on adapterLatencyNote and stays empty whenever that does.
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

void LinkHealth::record(bool ok, quint32 roundTripUs, qint64 nowMs)
{
    window_.push_back({nowMs, roundTripUs, ok});
    if (!ok)
        ++failed_;
    // Trimming on every record keeps the deque bounded; failed_ is not reduced, because it counts
    // since restart.
    forgetBefore(nowMs - kWindowMs);
}

void LinkHealth::forgetBefore(qint64 ms)
{
    // Stopping at the first recent entry relies on times being recorded in ascending order. An
    // exchange exactly kWindowMs old is kept.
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
    // Failed exchanges count here too: 84 exchanges on a 2000 ms old connection give 42.0 per
    // second. The lower bound of 1 ms prevents a division by zero.
    f.exchangesPerSecond = window_.size() * 1000.0 / spanMs;
    std::vector<quint32> times;
    for (const Exchange &e : window_)
        if (e.ok)
            times.push_back(e.roundTripUs);
    if (!times.empty()) {
        // nth_element places just the middle value, without a full sort. With an even count this
        // is the upper middle: 1000, 2000, 3000 and 4000 us give 3.0 ms.
        auto middle = times.begin() + times.size() / 2;
        std::nth_element(times.begin(), middle, times.end());
        f.roundTripMs = *middle / 1000.0;
    }
    return f;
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
    // A median of exactly 4.0 ms gives no note, nor does 0, which stands for no replies.
    if (!(figures.roundTripMs > kSlowAdapterRoundTripMs))
        return QString();
    return QCoreApplication::translate("LinkHealth",
                                       "The adapter adds about %1 ms to every exchange.")
        .arg(qRound(figures.roundTripMs));
}

QString latencyAdviceText(const LinkFigures &figures, const QString &port)
{
    const QString note = adapterLatencyNote(figures);
    if (note.isEmpty())
        return QString();
    // The commands name the adapter's device; a port that is not one gets an example name.
    QString device = QFileInfo(port).fileName();
    // "/dev/ttyACM0" yields ttyACM0, while "COM3" falls back to the example name.
    if (!device.startsWith(QLatin1String("tty")))
        device = QStringLiteral("ttyUSB0");
    return QCoreApplication::translate(
               "LinkHealth",
               "%1 On Linux, lower it with the driver's low-latency mode (Vorlane asks for it on "
               "every connect; also: setserial /dev/%2 low_latency) or by setting the adapter's "
               "latency timer to 1 ms: echo 1 | sudo tee "
               "/sys/bus/usb-serial/devices/%2/latency_timer")
        .arg(note, device);
}
