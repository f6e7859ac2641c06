#pragma once
// Pseudo-terminals for the bus tests: the test keeps the master side and plays the
// drive on it; the code under test opens the slave side by its /dev/pts name.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

using Bytes = std::vector<std::uint8_t>;

class PtyPair
{
public:
    PtyPair()
    {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            return;
        char name[128] = {};
        if (::ptsname_r(master_, name, sizeof name) != 0)
            return;
        // Raw line on the slave: no echo and no newline translation of bus bytes.
        termios tio{};
        if (::tcgetattr(master_, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(master_, TCSANOW, &tio);
        }
        slaveName_ = name;
    }
    ~PtyPair()
    {
        if (master_ >= 0)
            ::close(master_);
    }
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    bool valid() const { return master_ >= 0 && !slaveName_.empty(); }
    // The serving side goes, as an adapter that is pulled out: the slave hangs up and its
    // device node disappears.
    void hangUp()
    {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }
    const std::string &slaveName() const { return slaveName_; }
    const char *slave() const { return slaveName_.c_str(); }

    bool write(const Bytes &bytes) const
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
            if (n <= 0)
                return false;
            done += std::size_t(n);
        }
        return true;
    }

    // Reads until count bytes arrived or timeoutMs passed.
    Bytes readExactly(std::size_t count, int timeoutMs) const
    {
        Bytes out;
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (out.size() < count) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !waitReadable(int(left.count())))
                break;
            std::uint8_t buffer[256];
            const std::size_t want = std::min(sizeof buffer, count - out.size());
            const ssize_t n = ::read(master_, buffer, want);
            if (n <= 0)
                break;
            out.insert(out.end(), buffer, buffer + n);
        }
        return out;
    }

    // Whatever the slave side writes until the line stays quiet for quietMs.
    Bytes drain(int quietMs) const
    {
        Bytes out;
        std::uint8_t buffer[256];
        while (waitReadable(quietMs)) {
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0)
                break;
            out.insert(out.end(), buffer, buffer + n);
        }
        return out;
    }

private:
    bool waitReadable(int timeoutMs) const
    {
        pollfd p{master_, POLLIN, 0};
        return ::poll(&p, 1, timeoutMs) > 0 && (p.revents & POLLIN) != 0;
    }

    int master_ = -1;
    std::string slaveName_;
};

// A drive played on the master side by a thread: for each step it reads a request of
// the given size, keeps it, and answers with the canned reply (none when empty).
class ScriptedPeer
{
public:
    struct Step
    {
        std::size_t requestSize;
        Bytes reply;
    };

    ScriptedPeer(const PtyPair &pty, std::vector<Step> steps)
        : pty_(pty), steps_(std::move(steps)), thread_([this] { run(); })
    {
    }
    ~ScriptedPeer()
    {
        if (thread_.joinable())
            thread_.join();
    }

    // Waits for the script to end and hands over the requests it read.
    std::vector<Bytes> finish()
    {
        thread_.join();
        return std::move(requests_);
    }

private:
    void run()
    {
        for (const Step &step : steps_) {
            requests_.push_back(pty_.readExactly(step.requestSize, kPeerTimeoutMs));
            if (requests_.back().size() != step.requestSize)
                return;
            if (!step.reply.empty())
                pty_.write(step.reply);
        }
    }

    static constexpr int kPeerTimeoutMs = 20000;
    const PtyPair &pty_;
    std::vector<Step> steps_;
    std::vector<Bytes> requests_;
    std::thread thread_;
};

// A drive played on the master side that answers each request once it has arrived, whatever
// its size: for each step it waits for the next request, keeps it, waits the step's delay and
// writes the reply (none when empty).
class Responder
{
public:
    struct Step
    {
        Bytes reply;
        int delayMs = 0;
    };

    Responder(const PtyPair &pty, std::vector<Step> steps)
        : pty_(pty), steps_(std::move(steps)), thread_([this] { run(); })
    {
    }
    Responder(const PtyPair &pty, const std::vector<Bytes> &replies)
        : Responder(pty, stepsOf(replies))
    {
    }
    ~Responder()
    {
        if (thread_.joinable())
            thread_.join();
    }

    // Waits until this many replies have gone out (false after timeoutMs).
    bool waitForReplies(int count, int timeoutMs = 20000) const
    {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (written_ < count) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Waits for the script to end and hands over the requests it read.
    std::vector<Bytes> finish()
    {
        thread_.join();
        return std::move(requests_);
    }

private:
    static std::vector<Step> stepsOf(const std::vector<Bytes> &replies)
    {
        std::vector<Step> steps;
        for (const Bytes &r : replies)
            steps.push_back({r, 0});
        return steps;
    }

    void run()
    {
        for (const Step &step : steps_) {
            // A request leaves in one write; what follows within a short while belongs to it.
            Bytes request = pty_.readExactly(1, kRequestTimeoutMs);
            if (request.empty())
                return;
            const Bytes rest = pty_.drain(kRestMs);
            request.insert(request.end(), rest.begin(), rest.end());
            requests_.push_back(request);
            if (step.delayMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(step.delayMs));
            if (!step.reply.empty())
                pty_.write(step.reply);
            ++written_;
        }
    }

    static constexpr int kRequestTimeoutMs = 20000;
    static constexpr int kRestMs = 20;
    const PtyPair &pty_;
    std::vector<Step> steps_;
    std::vector<Bytes> requests_;
    std::atomic<int> written_{0};
    std::thread thread_;
};
