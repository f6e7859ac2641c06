#include "simbus_impl.h"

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

// Reads whatever the program sent, answers complete frames, and keeps the drives' clocks
// moving while the line is quiet.
void SimBus::Impl::serve()
{
    // Precise wake-ups for the line-time deadlines.
    prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    std::uint8_t buffer[4096];
    while (running) {
        pollfd fds[2] = {{pty.master(), POLLIN, 0}, {wake[0], POLLIN, 0}};
        const int ready = poll(fds, 2, kTickMs);
        if (!running)
            break;
        if (ready > 0 && (fds[0].revents & POLLIN)) {
            const ssize_t got = read(pty.master(), buffer, sizeof buffer);
            if (got > 0) {
                const Micros now = monotonicMicros();
                for (const Outgoing &out : handle(buffer, static_cast<std::size_t>(got), now))
                    send(out);
                continue;
            }
        } else if (ready > 0 && (fds[0].revents & (POLLHUP | POLLERR))) {
            poll(nullptr, 0, kTickMs);
        }
        std::lock_guard<std::mutex> lock(mutex);
        advanceAll(monotonicMicros());
    }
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
