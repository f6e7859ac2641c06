#pragma once
#include <cstdint>
#include <cstdio>

// Byte transport for the bus: a table of open serial ports, each with an output
// buffer that leaves in one operating-system write per frame.

// The operating system's handle of an open device (a file descriptor or a Win32 HANDLE).
using PortHandle = std::intptr_t;
constexpr PortHandle kInvalidPort = -1;

constexpr int kPortSlots = 10;
constexpr int kPortBufferSize = 128;
constexpr int kPortPathSize = 64;
constexpr int kMaxReadTimeoutMs = 5000;
// The bus's line rate: 8 data bits, no parity, 1 stop bit.
constexpr int kBusBaud = 460800;

// Stores the read time-out for ports opened afterwards; more than 5000 ms returns 16.
int setReadTimeout(unsigned ms);
int readTimeout();

// The one-line messages of a failed open go to this stream (standard output unless set).
void setPortMessageStream(std::FILE *stream);
void portMessage(const char *text);

// "COM..." (upper case), "/dev/tty..." or a pseudo-terminal "/dev/pts/...".
bool acceptedPortName(const char *name);

int portOpen(const char *name); // slot 0..9 or -1
bool portClose(int slot);
// The read time-out of an open port, changed for the exchanges that follow (a look at other
// drives waits less for a reply than the connected drive's exchanges); false for a port that is
// not open or more than 5000 ms. portReadTimeout: -1 for a port that is not open.
bool portSetReadTimeout(int slot, unsigned ms);
int portReadTimeout(int slot);
bool portWriteByte(int slot, std::uint8_t byte);
bool portFlush(int slot);
void portDiscard(int slot);   // drops the unflushed bytes
void portDropInput(int slot); // drops the bytes received and not yet read
bool portReadByte(int slot, std::uint8_t *byte);

// A port whose device has gone (an adapter unplugged or its power lost) stays lost until it
// is closed: every later write, flush and read fails at once, without reaching the system.
bool portLost(int slot);
// Waits for at most ms, returning early once the device goes; false when the port is lost.
bool portPause(int slot, int ms);

// Platform part: open and configure a device at the given rate; kInvalidPort on failure.
PortHandle openSerialDevice(const char *name, int baud);
void closeSerialDevice(PortHandle handle);
// Gives an open device a new read time-out where the platform keeps it in the device.
bool setSerialReadTimeout(PortHandle handle, unsigned ms);
// Bytes written, -1 on failure, or kSerialGone.
int writeSerialDevice(PortHandle handle, const std::uint8_t *data, int count);
// Waits at most timeoutMs for input and reads what has arrived, up to count bytes (only one
// byte where the port's time-outs make a read wait for every byte asked); 0 on time-out, -1 on
// failure, or kSerialGone.
int readSerialDevice(PortHandle handle, std::uint8_t *data, int count, int timeoutMs);
void dropSerialInput(PortHandle handle);
// Waits at most ms for the device to go; kSerialGone when it did, else 0.
int watchSerialDevice(PortHandle handle, int ms);

// Result of a device operation when the device itself has gone: the adapter was unplugged,
// the line hung up or the device node was removed.
constexpr int kSerialGone = -2;
// Bytes kept from one read of the device, handed out one at a time.
constexpr int kPortInputSize = 256;
