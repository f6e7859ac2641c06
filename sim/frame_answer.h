#pragma once
#include "drive.h"
#include "request_parser.h"

#include <cstdint>
#include <vector>

namespace sim {

// Command identifiers a drive answers, and its replies.
constexpr int kInstantCmd = 0x24;
constexpr int kInstantCmdRet = 0x25;
constexpr int kBufferedCmd = 0x34;
constexpr int kBufferedCmdRet = 0x35;
constexpr int kGetClock = 0x50;
constexpr int kGetClockRet = 0x53;
constexpr int kFastCycleRet = 0x11;
constexpr int kMaxReplyPayload = 255;

// The drive's complete reply frame to a good request addressed to it; empty for a request
// it does not know.
std::vector<std::uint8_t> answerFrame(Drive &drive, const RequestFrame &request, Micros now);

} // namespace sim
