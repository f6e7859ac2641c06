#pragma once
// Replays logged frames straight on the simulator's terminal: the floor that the simulator's
// line time and the terminal allow, against which a program's own overhead shows.

#include "frame.h"
#include "simbus.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace bench {

// The frames written and read back directly on the terminal, each reply read into a buffer
// as it comes until it is whole: what the simulator's line time allows without the program.
// Seconds taken, or a negative value when a reply did not come.
inline double replay(const std::string &path, const std::vector<sim::LoggedFrame> &frames)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY);
    if (fd < 0)
        return -1.0;
    std::uint8_t buffer[256];
    bool whole = true;
    const auto start = std::chrono::steady_clock::now();
    for (const sim::LoggedFrame &frame : frames) {
        if (frame.reply.empty())
            continue;
        if (::write(fd, frame.request.data(), frame.request.size()) !=
            ssize_t(frame.request.size()))
            break;
        Receiver rx;
        receiverReset(rx);
        RxResult result = RxResult::Accepted;
        while (result == RxResult::Accepted) {
            pollfd p{fd, POLLIN, 0};
            const ssize_t n = ::poll(&p, 1, 1000) > 0 ? ::read(fd, buffer, sizeof buffer) : -1;
            if (n <= 0)
                break;
            for (ssize_t i = 0; i < n && result == RxResult::Accepted; ++i)
                result = receiverFeed(rx, buffer[i]);
        }
        whole = whole && result == RxResult::Complete;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ::close(fd);
    return whole ? seconds : -1.0;
}

} // namespace bench
