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

// Stores the read time-out for ports opened afterwards; more than 5000 ms returns 16.
int setReadTimeout(unsigned ms);
int readTimeout();

// The one-line messages of a failed open go to this stream (standard output unless set).
void setPortMessageStream(std::FILE *stream);
void portMessage(const char *text);

// "COM..." (upper case), "/dev/tty..." or a pseudo-terminal "/dev/pts/...".
bool acceptedPortName(const char *name);

int portOpen(const char *name);                 // slot 0..9 or -1
bool portClose(int slot);
bool portWriteByte(int slot, std::uint8_t byte);
bool portFlush(int slot);
void portDiscard(int slot);                     // drops the unflushed bytes
void portDropInput(int slot);                   // drops the bytes received and not yet read
bool portReadByte(int slot, std::uint8_t *byte);

// Platform part: open and configure a device at the given rate; kInvalidPort on failure.
PortHandle openSerialDevice(const char *name, int baud);
void closeSerialDevice(PortHandle handle);
int writeSerialDevice(PortHandle handle, const std::uint8_t *data, int count);   // bytes or -1
int readSerialDevice(PortHandle handle, std::uint8_t *data, int count, int timeoutMs);
void dropSerialInput(PortHandle handle);
