/*
 * Finds the device-control string of a baud rate by exact match in a fixed table; there is no
 * rounding to a nearby rate.
 */
#include "serial_rates.h"

namespace {

struct LineRate
{
    int baud;
    const char *control;
};

// A rate here also needs an entry in the POSIX speed table: 128000 and 256000 pass this lookup but
// have none there, so opening at them fails on POSIX.
const LineRate kLineRates[] = {
    {110, "baud=110 data=8 parity=N stop=1"},       {300, "baud=300 data=8 parity=N stop=1"},
    {600, "baud=600 data=8 parity=N stop=1"},       {1200, "baud=1200 data=8 parity=N stop=1"},
    {2400, "baud=2400 data=8 parity=N stop=1"},     {4800, "baud=4800 data=8 parity=N stop=1"},
    {9600, "baud=9600 data=8 parity=N stop=1"},     {19200, "baud=19200 data=8 parity=N stop=1"},
    {38400, "baud=38400 data=8 parity=N stop=1"},   {57600, "baud=57600 data=8 parity=N stop=1"},
    {115200, "baud=115200 data=8 parity=N stop=1"}, {128000, "baud=128000 data=8 parity=N stop=1"},
    {256000, "baud=256000 data=8 parity=N stop=1"}, {460800, "baud=460800 data=8 parity=N stop=1"},
};

} // namespace

const char *deviceControlString(int baud)
{
    for (const LineRate &rate : kLineRates) {
        if (rate.baud == baud)
            return rate.control;
    }
    return nullptr;
}
