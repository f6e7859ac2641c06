// Link health: counted from the worker's own exchanges, reported once a second while connected.
#include "connection.h"

#include "bus.h"
#include "tasks.h"

namespace {

constexpr qint64 kReportIntervalMs = 1000;

} // namespace

void Connection::noteExchange(void *context, bool ok, std::uint32_t roundTripUs,
                              std::uint32_t wireUs)
{
    auto *self = static_cast<Connection *>(context);
    self->linkHealth.record(ok, roundTripUs, wireUs, self->linkClock.elapsed());
}

void Connection::linkHealthBeforeTask(int code)
{
    if (code == task::Connect) {
        linkHealth.restart(linkClock.elapsed());
        linkLatencyBound = false;
        lastLinkReportMs = linkClock.elapsed();
    }
}

void Connection::linkHealthTick()
{
    // A connection that just ended reports its last figures, its disconnect included.
    if (connected ? linkClock.elapsed() - lastLinkReportMs >= kReportIntervalMs : linkReported)
        reportLinkHealth();
    linkReported = connected;
}

void Connection::reportLinkHealth()
{
    lastLinkReportMs = linkClock.elapsed();
    const LinkFigures f = linkHealth.figures(lastLinkReportMs);
    emit linkHealthUpdated(f.exchangesPerSecond, f.roundTripMs, f.failed, f.addedMs);
}
