/*
 * Times exchanges and reports them to one observer shared by all handles. An ExchangeTimer notes
 * the clock and the handle's byte count when constructed; finish reports what was added since and
 * returns the status unchanged.
 */
#include "bus.h"
#include "bus_internal.h"

namespace {

ExchangeObserver observer = nullptr;
void *observerContext = nullptr;

} // namespace

void setExchangeObserver(ExchangeObserver fn, void *context)
{
    observer = fn;
    observerContext = context;
}

ExchangeTimer::ExchangeTimer(int h) : handle_(h), start_(std::chrono::steady_clock::now())
{
    if (const BusHandle *b = openHandle(h))
        bytesAtStart_ = b->lineBytes;
}

int ExchangeTimer::finish(int status) const
{
    const BusHandle *b = openHandle(handle_);
    // Nothing is reported when the handle is no longer open.
    if (observer != nullptr && status != kStatusNoDevice && b != nullptr) {
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - start_)
                            .count();
        // Start, eight data bits and stop bit of every byte at the bus's rate.
        const std::uint64_t bits = std::uint64_t(b->lineBytes - bytesAtStart_) * 10;
        // The product needs 64 bits: from 430 bytes on it exceeds 32.
        const auto wireUs = static_cast<std::uint32_t>(bits * 1000000 / kBusBaud);
        observer(observerContext, status == kStatusOk, static_cast<std::uint32_t>(us), wireUs);
    }
    return status;
}
