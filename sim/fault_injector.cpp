#include "fault_injector.h"

namespace sim {

void FaultInjector::configure(const FaultConfig &config)
{
    config_ = config;
    rng_.seed(config.seed);
    replies_ = 0;
}

FaultConfig::Kind FaultInjector::next(int address)
{
    if (config_.kind == FaultConfig::None)
        return FaultConfig::None;
    if (config_.address != 0 && config_.address != address)
        return FaultConfig::None;
    ++replies_;
    bool hit = false;
    if (config_.everyNth > 0)
        hit = replies_ % config_.everyNth == 0;
    else if (config_.probability > 0.0)
        hit = std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < config_.probability;
    return hit ? config_.kind : FaultConfig::None;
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
