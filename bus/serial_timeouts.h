#pragma once

// The time-outs every bus port gets when it is opened, in milliseconds.
constexpr unsigned kWriteMsPerByte = 50;
constexpr unsigned kWriteMsConstant = 50;
// As read interval: a read returns at once with what has already arrived.
constexpr unsigned kReadReturnAtOnce = 0xFFFFFFFFu;

struct SerialTimeouts
{
    unsigned readIntervalMs;
    unsigned readTotalMultiplierMs;
    unsigned readTotalConstantMs;
    unsigned writeTotalMultiplierMs; // per byte
    unsigned writeTotalConstantMs;
};

SerialTimeouts serialTimeouts(unsigned readTimeoutMs);
