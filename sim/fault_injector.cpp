/*
 * Decides for each reply whether the configured fault strikes, and damages the bytes to match.
 * configure resets the counters and the random generator; next is then called once per reply,
 * since it advances them, and spoil applies the kind it returned. Probability draws and noise
 * bytes share one generator, so a run repeats only with the same seed and the same sequence of
 * calls.
 */
#include "fault_injector.h"

#include "drive_crc.h"
#include "frame_answer.h"

namespace sim {

namespace {
constexpr int kReturnAddress = 9;
constexpr std::size_t kReplyHeader = 3; // identifier, length, address
constexpr std::size_t kReplyCrc = 2;

// A well-formed command reply with one return value fewer: what a drive that skipped a
// subcommand would send. Other replies, and replies without values, stay as they are.
std::vector<std::uint8_t> withoutLastValue(std::vector<std::uint8_t> reply)
{
    // The size test comes first so that reply[0] exists.
    if (reply.size() <= kReplyHeader + kReplyCrc ||
        (reply[0] != kInstantCmdRet && reply[0] != kBufferedCmdRet))
        return reply;
    const std::size_t end = reply.size() - kReplyCrc;
    std::size_t last = kReplyHeader;
    // The top two bits of a value's first byte give its size: 3 means one byte, 0 means four. For
    // the values C5 and 80 00, pos goes 3, 4, 6 and last ends at 4, the start of the second.
    for (std::size_t pos = kReplyHeader; pos < end; pos += 4u - (reply[pos] >> 6))
        last = pos;
    reply.resize(last);
    reply[1] = static_cast<std::uint8_t>(last - kReplyHeader);
    // The shortened frame gets a fresh checksum, low byte first, so only the missing value gives
    // it away.
    const std::uint16_t crc = crc16(reply.data(), reply.size());
    reply.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    reply.push_back(static_cast<std::uint8_t>(crc >> 8));
    return reply;
}

bool carriesValue(const std::vector<Subcommand> &request, std::int32_t value)
{
    for (const Subcommand &s : request) {
        if (s.kind != Subcommand::SetAddress && s.kind != Subcommand::Invalid && s.value == value)
            return true;
    }
    return false;
}
} // namespace

// A request reads a register through the return address, and writes one by its address.
bool touchesRegister(const std::vector<Subcommand> &request, int reg)
{
    // No register is selected until the first SetAddress.
    int address = -1;
    for (const Subcommand &s : request) {
        if (s.kind == Subcommand::SetAddress) {
            address = s.value;
            if (address == reg)
                return true;
        } else if (s.kind != Subcommand::Invalid && address == kReturnAddress && s.value == reg) {
            return true;
        }
    }
    return false;
}

bool writesRegister(const std::vector<Subcommand> &request, int reg)
{
    // Written as i + 1 < size() because size() - 1 would wrap around for an empty request.
    for (std::size_t i = 0; i + 1 < request.size(); ++i) {
        if (request[i].kind == Subcommand::SetAddress && request[i].value == reg &&
            (request[i + 1].kind == Subcommand::Value24 ||
             request[i + 1].kind == Subcommand::Value32))
            return true;
    }
    return false;
}

void FaultInjector::configure(const FaultConfig &config)
{
    config_ = config;
    rng_.seed(config.seed);
    replies_ = 0;
    registerTouches_ = 0;
    repeatsLeft_ = 0;
}

FaultConfig::Kind FaultInjector::next(int address, const std::vector<Subcommand> &request)
{
    if (config_.kind == FaultConfig::None)
        return FaultConfig::None;
    // Replies filtered out here or by value are not counted: with address 3 and every 2nd, only
    // drive 3's replies advance the count.
    if (config_.address != 0 && config_.address != address)
        return FaultConfig::None;
    if (config_.onValue >= 0 && !carriesValue(request, config_.onValue))
        return FaultConfig::None;
    const bool hit = triggered(request); // counts every reply, the repeated ones too
    if (repeatsLeft_ > 0) {
        --repeatsLeft_;
        return config_.kind;
    }
    if (!hit)
        return FaultConfig::None;
    // This reply is the first of config_.times: with 3, two more follow.
    repeatsLeft_ = config_.times - 1;
    return config_.kind;
}

bool FaultInjector::triggered(const std::vector<Subcommand> &request)
{
    // A register choice overrides both rates and strikes at one touch only, when the count equals
    // onRegisterTouch.
    if (config_.onRegister >= 0)
        return touchesRegister(request, config_.onRegister) &&
               ++registerTouches_ == config_.onRegisterTouch;
    ++replies_;
    if (config_.everyNth > 0)
        return replies_ % config_.everyNth == 0;
    // The draw is below 1.0, so probability 1 hits every time.
    if (config_.probability > 0.0)
        return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < config_.probability;
    return false;
}

std::vector<std::uint8_t> FaultInjector::spoil(FaultConfig::Kind kind,
                                               std::vector<std::uint8_t> reply)
{
    switch (kind) {
    case FaultConfig::Silent:
        return {};
    case FaultConfig::BadChecksum:
        if (!reply.empty())
            reply.back() ^= 0x5A;
        return reply;
    case FaultConfig::Truncated:
        reply.resize(reply.size() / 2);
        return reply;
    case FaultConfig::Noise: {
        std::vector<std::uint8_t> out;
        std::uniform_int_distribution<int> byte(0, 255);
        // The noise goes ahead of the reply, which itself stays intact.
        for (int i = 0; i < config_.noiseBytes; ++i)
            out.push_back(static_cast<std::uint8_t>(byte(rng_)));
        out.insert(out.end(), reply.begin(), reply.end());
        return out;
    }
    case FaultConfig::ShortReply:
        return withoutLastValue(std::move(reply));
    default:
        return reply;
    }
}

} // namespace sim
