/*
 * Reads the adapter kinds from a comma-separated text into an AdapterConfig and works out the
 * timing of a USB bridge. parseAdapterKinds splits the text, parseKind applies one item at a time,
 * and toCount checks the numbers. The two other functions work on data handed to them: one counts
 * logged requests towards an unplug, the other groups arrival times into packets and keeps state
 * between batches.
 */
#include "adapter.h"
#include "simbus.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace sim {

namespace {

constexpr long kMaxCount = 100000000;
constexpr long kMaxLateMs = 60000;

bool toCount(const std::string &text, long min, int *out, long max = kMaxCount)
{
    // strtol reads an empty text as 0, so "replug-after=" would otherwise pass as a delay of 0.
    if (text.empty())
        return false;
    char *end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < min || v > max)
        return false;
    *out = static_cast<int>(v);
    return true;
}

bool parseKind(const std::string &item, AdapterConfig *out)
{
    const auto eq = item.find('=');
    const std::string key = item.substr(0, eq);
    const std::string value = eq == std::string::npos ? std::string() : item.substr(eq + 1);
    if (eq == std::string::npos) {
        if (key == "ideal")
            out->latencyUs = 0;
        else if (key == "usb-1ms")
            out->latencyUs = 1000;
        else if (key == "usb-16ms")
            out->latencyUs = 16000;
        else if (key == "echo")
            out->echo = true;
        else
            return false;
        return true;
    }
    if (key == "unplug-after")
        return toCount(value, 1, &out->unplugAfter);
    if (key == "replug-after")
        return toCount(value, 0, &out->replugAfterMs);
    if (key == "late")
        return toCount(value, 1, &out->lateMs, kMaxLateMs);
    return false;
}

} // namespace

// Items before a bad one have already changed *out when this returns false. A later latency kind
// replaces an earlier one.
bool parseAdapterKinds(const std::string &text, AdapterConfig *out, std::string *error)
{
    std::istringstream in(text);
    std::string item;
    bool any = false;
    while (std::getline(in, item, ',')) {
        if (!parseKind(item, out)) {
            *error = "invalid adapter kind \"" + item + "\" in --adapter " + text;
            return false;
        }
        any = true;
    }
    if (!any) {
        *error = "--adapter needs a kind";
        return false;
    }
    // Checked after the loop, so the two items may come in either order.
    if (out->replugAfterMs >= 0 && out->unplugAfter == 0) {
        *error = "replug-after needs unplug-after in --adapter " + text;
        return false;
    }
    return true;
}

// The first touching request counts too: touched first at index 3 of 5, the result is 2. Never
// touched gives 0, a negative reg the whole log.
std::size_t requestsCountedFrom(const std::vector<LoggedFrame> &log, int reg)
{
    std::size_t first = 0;
    while (reg >= 0 && first < log.size() && !touchesRegister(log[first].subcommands, reg))
        ++first;
    return log.size() - first;
}

// With latency 0 and arrivals 0, 100 and 200, a fresh packetizer sends one byte at 0 and the other
// two together at 1000.
std::vector<Delivery> UsbPacketizer::packets(const std::vector<Micros> &arrivals, int latencyUs,
                                             std::size_t packetBytes)
{
    std::vector<Delivery> out;
    const std::size_t n = arrivals.size();
    std::size_t i = 0;
    while (i < n) {
        // A packet leaves when it is full or its time is up, whichever comes first, but never
        // sooner after the last one than the bridge can send packets.
        Micros leave = arrivals[i] + latencyUs;
        const std::size_t fillsWith = i + packetBytes - 1;
        if (fillsWith < n)
            leave = std::min(leave, arrivals[fillsWith]);
        leave = std::max(leave, lastPacketUs_ + kPacketSpacingUs);
        std::size_t count = 0;
        while (i + count < n && count < packetBytes && arrivals[i + count] <= leave)
            ++count;
        out.push_back(Delivery{leave, i, count});
        lastPacketUs_ = leave;
        i += count;
    }
    return out;
}

} // namespace sim
