#include "transport.h"

#include "serial_rates.h"
#include "serial_timeouts.h"

#include <cstdio>
#include <cstring>

#include <windows.h>

namespace {

HANDLE toHandle(PortHandle handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

// The port's time-outs for a read time-out.
bool applyTimeouts(HANDLE port, unsigned readTimeoutMs)
{
    const SerialTimeouts t = serialTimeouts(readTimeoutMs);
    COMMTIMEOUTS timeouts;
    std::memset(&timeouts, 0, sizeof timeouts);
    timeouts.ReadIntervalTimeout = t.readIntervalMs;
    timeouts.ReadTotalTimeoutMultiplier = t.readTotalMultiplierMs;
    timeouts.ReadTotalTimeoutConstant = t.readTotalConstantMs;
    timeouts.WriteTotalTimeoutMultiplier = t.writeTotalMultiplierMs;
    timeouts.WriteTotalTimeoutConstant = t.writeTotalConstantMs;
    return SetCommTimeouts(port, &timeouts) != 0;
}

// Line settings from the rate's device-control string, then the time-outs.
const char *configurePort(HANDLE port, const char *control)
{
    DCB dcb;
    std::memset(&dcb, 0, sizeof dcb);
    dcb.DCBlength = sizeof dcb;
    if (!BuildCommDCBA(control, &dcb))
        return "unable to set comport dcb settings";
    if (!SetCommState(port, &dcb))
        return "unable to set comport cfg settings";
    if (!applyTimeouts(port, static_cast<unsigned>(readTimeout())))
        return "unable to set comport time-out settings";
    return nullptr;
}

} // namespace

PortHandle openSerialDevice(const char *name, int baud)
{
    const char *control = deviceControlString(baud);
    if (control == nullptr) {
        portMessage("invalid baudrate");
        return kInvalidPort;
    }
    // "\\.\" + name + terminating zero must fit the path buffer.
    char path[kPortPathSize];
    const int length = std::snprintf(path, sizeof path, "\\\\.\\%s", name);
    if (length < 0 || length >= kPortPathSize)
        return kInvalidPort;
    HANDLE port =
        CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (port == INVALID_HANDLE_VALUE) {
        portMessage("unable to open comport");
        return kInvalidPort;
    }
    const char *failure = configurePort(port, control);
    if (failure != nullptr) {
        portMessage(failure);
        CloseHandle(port);
        return kInvalidPort;
    }
    return reinterpret_cast<PortHandle>(port);
}

bool setSerialReadTimeout(PortHandle handle, unsigned ms)
{
    return applyTimeouts(toHandle(handle), ms);
}

void closeSerialDevice(PortHandle handle)
{
    CloseHandle(toHandle(handle));
}

// Errors of a port whose device has gone: the adapter was unplugged or lost its power.
bool deviceGone(DWORD error)
{
    return error == ERROR_ACCESS_DENIED || error == ERROR_BAD_COMMAND ||
           error == ERROR_DEVICE_REMOVED || error == ERROR_DEV_NOT_EXIST ||
           error == ERROR_FILE_NOT_FOUND || error == ERROR_GEN_FAILURE ||
           error == ERROR_OPERATION_ABORTED;
}

int writeSerialDevice(PortHandle handle, const std::uint8_t *data, int count)
{
    DWORD written = 0;
    if (!WriteFile(toHandle(handle), data, static_cast<DWORD>(count), &written, nullptr))
        return deviceGone(GetLastError()) ? kSerialGone : -1;
    return static_cast<int>(written);
}

// The read time-out was given to the port when it was opened. Those time-outs make a read
// wait for every byte asked, so one byte is read at a time.
int readSerialDevice(PortHandle handle, std::uint8_t *data, int count, int)
{
    if (count > 1)
        count = 1;
    DWORD got = 0;
    if (!ReadFile(toHandle(handle), data, static_cast<DWORD>(count), &got, nullptr))
        return deviceGone(GetLastError()) ? kSerialGone : -1;
    return static_cast<int>(got);
}

// A pause; a device that goes meanwhile shows at the next read or write.
int watchSerialDevice(PortHandle, int ms)
{
    if (ms > 0)
        Sleep(static_cast<DWORD>(ms));
    return 0;
}

void dropSerialInput(PortHandle handle)
{
    PurgeComm(toHandle(handle), PURGE_RXCLEAR);
}
