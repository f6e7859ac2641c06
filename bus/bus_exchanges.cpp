/*
 * Reports the outcome and duration of timed exchanges to a single observer shared by all handles,
 * measured from the construction of the ExchangeTimer.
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

int ExchangeTimer::finish(int status) const
{
    // A handle that is not open sent nothing, so there is no exchange to report.
    if (observer != nullptr && status != kStatusNoDevice) {
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - start_)
                            .count();
        observer(observerContext, status == kStatusOk, static_cast<std::uint32_t>(us));
    }
    return status;
}
