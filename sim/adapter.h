#pragma once
#include "register_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// The serial adapter between the program and the bus, as the program sees it.
struct AdapterConfig
{
    // A USB bridge hands the bytes it receives from the bus to the program in packets: a
    // packet leaves once packetBytes are waiting or latencyUs after its first byte arrived,
    // and at most one packet leaves per millisecond. 0: every byte reaches the program as it
    // arrives (an ideal adapter).
    int latencyUs = 0;
    std::size_t packetBytes = 62;
    // Every byte the program sends comes back to it at once, ahead of the drive's reply (a
    // half-duplex transceiver whose receiver stays on).
    bool echo = false;
    // > 0: every byte reaches the program this many milliseconds after it reached the adapter
    // (a slow bridge, a USB pass-through into a virtual machine), in the order it came.
    int lateMs = 0;
    // > 0: the adapter vanishes with this request, counted from when the adapter was set:
    // the drive gets it, its reply is lost, the serving side closes and the device goes.
    int unplugAfter = 0;
    // >= 0: the count towards the unplug starts with the first request that reads or writes
    // this drive register (tests place the unplug inside a chosen task this way).
    int unplugCountFrom = -1;
    // The count starts with the first request that writes that register, not one that reads it.
    bool unplugCountFromWrite = false;
    // >= 0: a new device appears this many milliseconds after the unplug.
    int replugAfterMs = -1;
    // Not empty: a symbolic link kept pointing at the device while it is there.
    std::string linkPath;
};

// A comma-separated list of ideal, usb-1ms, usb-16ms, echo, late=MS, unplug-after=N and
// replug-after=MS.
bool parseAdapterKinds(const std::string &text, AdapterConfig *out, std::string *error);

// One write to the program: bytes [first, first + count) of a batch, at a time.
struct Delivery
{
    Micros at = 0;
    std::size_t first = 0;
    std::size_t count = 0;
};

// Groups the bytes that reach a USB bridge into the packets it sends on. Remembers when its
// last packet left, so packets of consecutive batches keep their spacing.
class UsbPacketizer
{
public:
    static constexpr Micros kPacketSpacingUs = 1000;

    // arrivals: when each byte of a batch reached the adapter, in order.
    std::vector<Delivery> packets(const std::vector<Micros> &arrivals, int latencyUs,
                                  std::size_t packetBytes);

private:
    Micros lastPacketUs_ = -kPacketSpacingUs;
};

} // namespace sim
