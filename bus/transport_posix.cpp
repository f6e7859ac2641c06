#include "transport.h"

#include "serial_rates.h"
#include "serial_timeouts.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#ifdef __linux__
#include <linux/serial.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMaxReadCount = 4096;
constexpr int kMaxDropReads = 64; // a line that never goes quiet must not hold the caller

struct SpeedCode
{
    int baud;
    speed_t code;
};

// Rates of the device-control table that a POSIX terminal can be set to.
const SpeedCode kSpeeds[] = {
    {110, B110},     {300, B300},     {600, B600},       {1200, B1200},
    {2400, B2400},   {4800, B4800},   {9600, B9600},     {19200, B19200},
    {38400, B38400}, {57600, B57600}, {115200, B115200}, {460800, B460800},
};

bool speedCode(int baud, speed_t *code)
{
    for (const SpeedCode &s : kSpeeds) {
        if (s.baud == baud) {
            *code = s.code;
            return true;
        }
    }
    return false;
}

// Only device nodes, and no way out of /dev through "..".
bool safeDevicePath(const char *name)
{
    if (std::strncmp(name, "/dev/", 5) != 0)
        return false;
    for (const char *p = std::strstr(name, ".."); p != nullptr; p = std::strstr(p + 1, "..")) {
        const bool startsPart = p[-1] == '/';
        const bool endsPart = p[2] == '/' || p[2] == '\0';
        if (startsPart && endsPart)
            return false;
    }
    return true;
}

// Time left until the deadline; zero once it has passed.
Clock::duration remaining(Clock::time_point deadline)
{
    const Clock::duration left = deadline - Clock::now();
    return left > Clock::duration::zero() ? left : Clock::duration::zero();
}

// What a wait for the descriptor ended with.
enum class Wait { Ready, TimedOut, Gone };

// A hang-up or an error condition on the descriptor, or a read or write error of a device
// that is no longer there: an adapter that was unplugged or lost its power.
constexpr short kGoneEvents = POLLHUP | POLLERR | POLLNVAL;

bool goneErrno(int error)
{
    return error == EIO || error == ENXIO || error == ENODEV || error == EBADF;
}

// The device node was removed while the port was open (udev removes it with the adapter).
bool nodeRemoved(int fd)
{
    struct stat st = {};
    return ::fstat(fd, &st) != 0 || st.st_nlink == 0;
}

// Waits for the descriptor to become ready, or for the device to go. The wait is timed to
// the microsecond: whole milliseconds would end it early (cutting a slow drive's reply off) or
// late.
Wait waitReady(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd p{fd, events, 0};
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(remaining(deadline));
        const timespec wait{static_cast<time_t>(left.count() / 1000000000),
                            static_cast<long>(left.count() % 1000000000)};
        const int ready = ::ppoll(&p, 1, &wait, nullptr);
        if (ready > 0)
            return (p.revents & kGoneEvents) != 0 ? Wait::Gone : Wait::Ready;
        if (ready == 0)
            return nodeRemoved(fd) ? Wait::Gone : Wait::TimedOut;
        if (errno != EINTR)
            return Wait::TimedOut;
    }
}

#if defined(__linux__) && defined(TIOCGSERIAL)
// USB serial drivers hold received bytes back for a while unless asked not to.
void requestLowLatency(int fd)
{
    serial_struct serial{};
    if (::ioctl(fd, TIOCGSERIAL, &serial) != 0)
        return;
    serial.flags |= ASYNC_LOW_LATENCY;
    ::ioctl(fd, TIOCSSERIAL, &serial);
}
#else
void requestLowLatency(int) {}
#endif

// Exclusive use between processes through an advisory lock on the device: it keeps every
// other opener that asks for the lock out, the superuser included, and dies with its process.
// The terminal's own exclusive flag is not used: it outlives a killed process whenever the
// serving side of a virtual port keeps the device open, and then locks every later user out.
bool lockExclusive(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// Raw 8N1 at the given speed; reads return at once, poll() bounds every wait.
const char *configureLine(int fd, speed_t speed)
{
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0)
        return "unable to set comport dcb settings";
    ::cfmakeraw(&tio);
    tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0)
        return "unable to set comport dcb settings";
    if (::tcsetattr(fd, TCSANOW, &tio) != 0)
        return "unable to set comport cfg settings";
    return nullptr;
}

} // namespace

PortHandle openSerialDevice(const char *name, int baud)
{
    speed_t speed = 0;
    if (deviceControlString(baud) == nullptr) {
        portMessage("invalid baudrate");
        return kInvalidPort;
    }
    // The name and its terminating zero must fit the path buffer.
    if (std::strlen(name) >= static_cast<std::size_t>(kPortPathSize))
        return kInvalidPort;
    if (!safeDevicePath(name)) {
        portMessage("unable to open comport");
        return kInvalidPort;
    }
    const int fd = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 || !::isatty(fd) || !lockExclusive(fd)) {
        portMessage("unable to open comport");
        if (fd >= 0)
            ::close(fd);
        return kInvalidPort;
    }
    const char *failure =
        speedCode(baud, &speed) ? configureLine(fd, speed) : "unable to set comport dcb settings";
    if (failure != nullptr) {
        portMessage(failure);
        closeSerialDevice(fd);
        return kInvalidPort;
    }
    requestLowLatency(fd);
    // Bytes left over from an earlier user of the port must not pass for a reply.
    ::tcflush(fd, TCIOFLUSH);
    return fd;
}

// Every read is given its time-out here: nothing to change in the device.
bool setSerialReadTimeout(PortHandle, unsigned)
{
    return true;
}

void closeSerialDevice(PortHandle handle)
{
    const int fd = static_cast<int>(handle);
    if (fd < 0)
        return;
    ::close(fd);
}

int writeSerialDevice(PortHandle handle, const std::uint8_t *data, int count)
{
    const int fd = static_cast<int>(handle);
    const unsigned limitMs = kWriteMsPerByte * static_cast<unsigned>(count) + kWriteMsConstant;
    const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    int written = 0;
    while (written < count) {
        const ssize_t n = ::write(fd, data + written, static_cast<std::size_t>(count - written));
        if (n > 0) {
            written += static_cast<int>(n);
            continue;
        }
        if (n < 0 && goneErrno(errno))
            return kSerialGone;
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return written > 0 ? written : -1;
        if (remaining(deadline) == Clock::duration::zero())
            break;
        const Wait w = waitReady(fd, POLLOUT, deadline);
        if (w == Wait::Gone)
            return kSerialGone;
        if (w == Wait::TimedOut)
            break;
    }
    return written;
}

int readSerialDevice(PortHandle handle, std::uint8_t *data, int count, int timeoutMs)
{
    const int fd = static_cast<int>(handle);
    if (count > kMaxReadCount)
        count = kMaxReadCount;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const Wait w = waitReady(fd, POLLIN, deadline);
        if (w != Wait::Ready)
            return w == Wait::Gone ? kSerialGone : 0;
        const ssize_t n = ::read(fd, data, static_cast<std::size_t>(count));
        if (n > 0)
            return static_cast<int>(n);
        if (n < 0 && goneErrno(errno))
            return kSerialGone;
        if (n == 0)
            return 0;
        if (errno != EAGAIN && errno != EINTR)
            return -1;
        if (remaining(deadline) == Clock::duration::zero())
            return 0;
    }
}

int watchSerialDevice(PortHandle handle, int ms)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms > 0 ? ms : 0);
    // No events asked: only a hang-up, an error or a removed device node ends it early.
    return waitReady(static_cast<int>(handle), 0, deadline) == Wait::Gone ? kSerialGone : 0;
}

// Reads and drops what has arrived; the descriptor does not block, so an empty input costs one
// read call (a flush of the terminal's queues costs far more on a pseudo-terminal).
void dropSerialInput(PortHandle handle)
{
    std::uint8_t buffer[256];
    for (int i = 0; i < kMaxDropReads; ++i) {
        if (::read(static_cast<int>(handle), buffer, sizeof buffer) <= 0)
            return;
    }
}
