#include "fault_injector.h"

namespace sim {

namespace {
constexpr int kReturnAddress = 9;
} // namespace

// A request reads a register through the return address, and writes one by its address.
bool touchesRegister(const std::vector<Subcommand> &request, int reg)
{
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
    if (config_.address != 0 && config_.address != address)
        return FaultConfig::None;
    const bool hit = triggered(request); // counts every reply, the repeated ones too
    if (repeatsLeft_ > 0) {
        --repeatsLeft_;
        return config_.kind;
    }
    if (!hit)
        return FaultConfig::None;
    repeatsLeft_ = config_.times - 1;
    return config_.kind;
}

bool FaultInjector::triggered(const std::vector<Subcommand> &request)
{
    if (config_.onRegister >= 0)
        return touchesRegister(request, config_.onRegister) &&
               ++registerTouches_ == config_.onRegisterTouch;
    ++replies_;
    if (config_.everyNth > 0)
        return replies_ % config_.everyNth == 0;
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
        for (int i = 0; i < config_.noiseBytes; ++i)
            out.push_back(static_cast<std::uint8_t>(byte(rng_)));
        out.insert(out.end(), reply.begin(), reply.end());
        return out;
    }
    default:
        return reply;
    }
}

} // namespace sim
