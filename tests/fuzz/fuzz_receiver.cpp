// Feeds arbitrary bytes to the reply receiver and to the return-value decoder.
// Built as a libFuzzer target and also run by a bounded test driver.

#include "frame.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::size_t kMaxDecodedBytes = 1 << 16;

// Stops the run when the receiver or the decoder breaks one of their promises.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

void checkCompleteFrame(const Receiver &rx, const std::uint8_t *data, std::size_t last)
{
    require(rx.complete && rx.state == RxState::ExpectId);
    require(rx.expectedLength >= 0 && rx.expectedLength <= kMaxPayload);
    // The payload is the run of input bytes just before the two checksum bytes.
    const std::size_t length = static_cast<std::size_t>(rx.expectedLength);
    require(last >= length + 3);
    const std::uint8_t *payload = data + last - 1 - length;
    for (std::size_t k = 0; k < length; ++k)
        require(rx.payload[k] == payload[k]);
    require(commandName(rx.id) != nullptr);
}

void feedReceiver(const std::uint8_t *data, std::size_t size)
{
    Receiver rx;
    receiverReset(rx);
    for (std::size_t i = 0; i < size; ++i) {
        const RxResult result = receiverFeed(rx, data[i]);
        require(rx.count >= 0 && rx.count <= kMaxPayload);
        if (result == RxResult::Error)
            receiverReset(rx);
        else if (result == RxResult::Complete)
            checkCompleteFrame(rx, data, i);
    }
}

void decodeAll(const std::uint8_t *data, std::size_t size)
{
    const int total = static_cast<int>(size < kMaxDecodedBytes ? size : kMaxDecodedBytes);
    int pos = 0;
    while (pos < total) {
        std::int32_t value = 0;
        const int used = decodeReturnValue(data + pos, total - pos, &value);
        if (used == 0) {
            require(total - pos < 4 && value == 0);
            break;
        }
        require(used >= 1 && used <= 4);
        require(value >= -(1 << 29) && value < (1 << 29));
        pos += used;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    feedReceiver(data, size);
    decodeAll(data, size);
    return 0;
}
