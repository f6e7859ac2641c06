#include "simbus_impl.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace sim {

namespace {

constexpr int kTickMs = 5;      // timed drive behaviour advances at least this often
constexpr Micros kSpinUs = 100; // the last stretch before a deadline is waited out awake
constexpr std::size_t kPacedChunk = 4; // bytes of a reply released together under line time

// Sleeps most of the way, then watches the clock: a sleeping thread wakes up late by a few
// tens of microseconds, which is a noticeable part of a 2 ms exchange.
void waitUntil(Micros deadline)
{
    const Micros wake = deadline - kSpinUs;
    if (monotonicMicros() < wake) {
        timespec ts{};
        ts.tv_sec = static_cast<time_t>(wake / 1000000);
        ts.tv_nsec = static_cast<long>(wake % 1000000) * 1000;
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
        }
    }
    while (monotonicMicros() < deadline) {
    }
}

// Sleeps until the given time, possibly a little later; never earlier.
void sleepUntil(Micros when)
{
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(when / 1000000);
    ts.tv_nsec = static_cast<long>(when % 1000000) * 1000;
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

} // namespace

bool SimBus::start(std::string *error)
{
    if (d_->running) {
        if (error)
            *error = "already running";
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(d_->mutex);
        if (!d_->pty.open(error))
            return false;
        if (pipe2(d_->wake, O_CLOEXEC | O_NONBLOCK) != 0) {
            if (error)
                *error = "pipe failed";
            d_->pty.close();
            return false;
        }
        d_->plugged = true;
        d_->updateLink(d_->adapter.linkPath);
    }
    d_->running = true;
    d_->thread = std::thread([this] { d_->serve(); });
    return true;
}

void SimBus::stop()
{
    if (!d_->running)
        return;
    d_->running = false;
    const char byte = 1;
    (void)!write(d_->wake[1], &byte, 1);
    d_->thread.join();
    close(d_->wake[0]);
    close(d_->wake[1]);
    d_->wake[0] = d_->wake[1] = -1;
    std::lock_guard<std::mutex> lock(d_->mutex);
    d_->pty.close();
    d_->plugged = false;
    d_->updateLink(d_->adapter.linkPath);
}

bool SimBus::running() const
{
    return d_->running;
}

std::string SimBus::path() const
{
    std::lock_guard<std::mutex> lock(d_->mutex);
    return d_->pty.path();
}

// Reads whatever the program sent, answers complete frames, hands on the bytes a late adapter
// holds once they are due, and keeps the drives' clocks moving while the line is quiet.
void SimBus::Impl::serve()
{
    // Precise wake-ups for the line-time deadlines.
    prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    std::uint8_t buffer[4096];
    while (running) {
        pollfd fds[2] = {{pty.master(), POLLIN, 0}, {wake[0], POLLIN, 0}};
        const int ready = poll(fds, 2, pollTimeoutMs(monotonicMicros()));
        if (!running)
            break;
        sendDueLate(monotonicMicros());
        if (ready > 0 && (fds[0].revents & POLLIN)) {
            const ssize_t got = read(pty.master(), buffer, sizeof buffer);
            if (got > 0) {
                const Micros now = monotonicMicros();
                const auto length = static_cast<std::size_t>(got);
                const Batch batch = handle(buffer, length, now);
                if (batch.unplug) {
                    late.clear(); // what the adapter held goes with it
                    unplugAndReplug();
                    continue;
                }
                deliver(buffer, length, now, batch);
                continue;
            }
        } else if (ready > 0 && (fds[0].revents & (POLLHUP | POLLERR))) {
            poll(nullptr, 0, kTickMs);
        }
        std::lock_guard<std::mutex> lock(mutex);
        advanceAll(monotonicMicros());
    }
}

// The tick, or less when a late adapter's bytes fall due sooner.
int SimBus::Impl::pollTimeoutMs(Micros now) const
{
    if (late.empty())
        return kTickMs;
    const Micros left = late.front().dueUs - now;
    return left <= 0 ? 0 : static_cast<int>(std::min<Micros>(kTickMs, (left + 999) / 1000));
}

void SimBus::Impl::sendDueLate(Micros now)
{
    while (!late.empty() && late.front().dueUs <= now) {
        const LateBytes &next = late.front();
        if (next.adapter != adapterChanges || !writeAll(next.bytes.data(), next.bytes.size()))
            late.clear();
        else
            late.pop_front();
    }
}

// The request's echo comes back at once, ahead of the replies.
void SimBus::Impl::deliver(const std::uint8_t *request, std::size_t length, Micros now,
                           const Batch &batch)
{
    if (batch.adapter.lateMs > 0) {
        deliverLate(request, length, now, batch);
        return;
    }
    if (batch.adapter.latencyUs > 0) {
        deliverThroughUsb(request, length, now, batch);
        return;
    }
    if (batch.adapter.echo && !writeAll(request, length))
        return;
    for (const Outgoing &out : batch.outs)
        send(out);
}

namespace {

// The bytes that reach the adapter in answer to one batch of requests, each with the time it
// arrives there: the echo at once, the replies at once or on their wire time under line time.
void arrivalsAtAdapter(const std::uint8_t *request, std::size_t length, Micros now,
                       const Batch &batch, std::vector<std::uint8_t> *bytes,
                       std::vector<Micros> *arrivals)
{
    if (batch.adapter.echo) {
        bytes->assign(request, request + length);
        arrivals->assign(length, now);
    }
    for (const Outgoing &out : batch.outs) {
        const std::size_t n = out.bytes.size();
        const Micros end =
            out.arrivedUs + SimBus::wireTimeUs(out.requestBytes + n) + batch.turnaroundUs;
        for (std::size_t k = 0; k < n; ++k)
            arrivals->push_back(
                batch.lineTime ? end - SimBus::wireTimeUs(n) + SimBus::wireTimeUs(k + 1) : now);
        bytes->insert(bytes->end(), out.bytes.begin(), out.bytes.end());
    }
}

// Consecutive bytes that arrive together leave together.
std::vector<Delivery> asTheyArrive(const std::vector<Micros> &arrivals)
{
    std::vector<Delivery> out;
    for (std::size_t i = 0; i < arrivals.size(); ++i) {
        if (out.empty() || out.back().at != arrivals[i])
            out.push_back(Delivery{arrivals[i], i, 0});
        ++out.back().count;
    }
    return out;
}

} // namespace

// Echo and replies reach the bridge as they arrive from the bus (on the reply's wire time
// under line-time emulation) and go on to the program in packets.
void SimBus::Impl::deliverThroughUsb(const std::uint8_t *request, std::size_t length, Micros now,
                                     const Batch &batch)
{
    std::vector<std::uint8_t> bytes;
    std::vector<Micros> arrivals;
    arrivalsAtAdapter(request, length, now, batch, &bytes, &arrivals);
    for (const Delivery &d :
         packetizer.packets(arrivals, batch.adapter.latencyUs, batch.adapter.packetBytes)) {
        sleepUntil(d.at);
        if (!writeAll(bytes.data() + d.first, d.count))
            return;
    }
}

// A late adapter holds every byte for its delay while the bus goes on: the requests that come
// meanwhile are answered, and their bytes queue up behind the ones held.
void SimBus::Impl::deliverLate(const std::uint8_t *request, std::size_t length, Micros now,
                               const Batch &batch)
{
    std::vector<std::uint8_t> bytes;
    std::vector<Micros> arrivals;
    arrivalsAtAdapter(request, length, now, batch, &bytes, &arrivals);
    const std::vector<Delivery> groups =
        batch.adapter.latencyUs > 0
            ? packetizer.packets(arrivals, batch.adapter.latencyUs, batch.adapter.packetBytes)
            : asTheyArrive(arrivals);
    const Micros delayUs = Micros(batch.adapter.lateMs) * 1000;
    for (const Delivery &d : groups) {
        const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(d.first);
        late.push_back(LateBytes{
            d.at + delayUs,
            std::vector<std::uint8_t>(first, first + static_cast<std::ptrdiff_t>(d.count)),
            batch.adapterChanges});
    }
}

// The adapter vanishes: the device closes and its node goes; after the pause a new one
// appears, behind which the drives kept running.
void SimBus::Impl::unplugAndReplug()
{
    int replugAfterMs = -1;
    std::function<void(const std::string &)> listener;
    {
        std::lock_guard<std::mutex> lock(mutex);
        pty.close();
        plugged = false;
        updateLink(adapter.linkPath);
        replugAfterMs = adapter.replugAfterMs;
        listener = pathListener;
    }
    if (listener)
        listener(std::string());
    if (replugAfterMs < 0 || !pauseMs(replugAfterMs))
        return;
    std::string path;
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::string error;
        if (!pty.open(&error))
            return;
        parser.reset();
        plugged = true;
        updateLink(adapter.linkPath);
        path = pty.path();
        listener = pathListener;
    }
    if (listener)
        listener(path);
}

bool SimBus::Impl::pauseMs(int ms)
{
    const Micros until = monotonicMicros() + Micros(ms) * 1000;
    while (running) {
        const Micros left = until - monotonicMicros();
        if (left <= 0)
            return true;
        pollfd p{wake[0], POLLIN, 0};
        poll(&p, 1, static_cast<int>(std::min<Micros>(left / 1000 + 1, 50)));
    }
    return false;
}

// The link follows the device: it points at it while it is there and is gone otherwise.
void SimBus::Impl::updateLink(const std::string &linkPath)
{
    if (linkPath.empty())
        return;
    unlink(linkPath.c_str());
    if (plugged)
        (void)!symlink(pty.path().c_str(), linkPath.c_str());
}

void SimBus::Impl::send(const Outgoing &out)
{
    bool emulate = false;
    Micros deadline = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        emulate = lineTime;
        deadline = out.arrivedUs + wireTimeUs(out.requestBytes + out.bytes.size()) + turnaroundUs;
    }
    const std::uint8_t *data = out.bytes.data();
    std::size_t left = out.bytes.size();
    if (emulate) {
        // On a wire the reply's bytes arrive one after another, not all at its end: a chunk
        // leaves once its last byte would have arrived, the final one exactly on time.
        const Micros firstByte = deadline - wireTimeUs(left);
        std::size_t sent = 0;
        while (left > kPacedChunk) {
            sleepUntil(firstByte + wireTimeUs(sent + kPacedChunk));
            if (!writeAll(data, kPacedChunk))
                return;
            data += kPacedChunk;
            left -= kPacedChunk;
            sent += kPacedChunk;
        }
        waitUntil(deadline);
    }
    writeAll(data, left);
}

bool SimBus::Impl::writeAll(const std::uint8_t *data, std::size_t length)
{
    while (length > 0 && running) {
        const ssize_t n = write(pty.master(), data, length);
        if (n > 0) {
            data += n;
            length -= static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        // The program is not reading: wait for room, but give up when stopping.
        pollfd fds[2] = {{pty.master(), POLLOUT, 0}, {wake[0], POLLIN, 0}};
        poll(fds, 2, 50);
    }
    return length == 0;
}

} // namespace sim
