/*
 * Builds firmware images and verifies them by recomputing their sum. Both functions rely on the
 * same word order and on a sum over header and body, so a change of layout must be made in both.
 */
#include "firmware_image.h"

namespace sim {

namespace {

constexpr std::size_t kHeaderWords = 5;

std::uint16_t low(std::uint32_t v)
{
    return static_cast<std::uint16_t>(v & 0xFFFF);
}

std::uint16_t high(std::uint32_t v)
{
    return static_cast<std::uint16_t>(v >> 16);
}

} // namespace

std::vector<std::uint16_t> buildImage(int hwType, int version, std::size_t totalWords)
{
    // A totalWords below the overhead gives an empty body and still a complete image of 7 words.
    const std::size_t body =
        totalWords > kImageOverheadWords ? totalWords - kImageOverheadWords : 0;
    std::vector<std::uint16_t> words{
        kImageMarker, static_cast<std::uint16_t>(hwType), static_cast<std::uint16_t>(version),
        low(static_cast<std::uint32_t>(body)), high(static_cast<std::uint32_t>(body))};
    std::uint32_t state = 0x2545F491u ^ static_cast<std::uint32_t>(version);
    for (std::size_t i = 0; i < body; ++i) {
        state = state * 1664525u + 1013904223u;
        words.push_back(high(state));
    }
    std::uint32_t sum = 0;
    for (std::uint16_t w : words)
        sum += w;
    words.push_back(low(sum));
    words.push_back(high(sum));
    return words;
}

ImageInfo checkImage(const std::vector<std::int32_t> &words)
{
    ImageInfo info;
    if (words.size() < kImageOverheadWords || words[0] != kImageMarker)
        return info;
    const std::size_t body = static_cast<std::uint32_t>(words[3] & 0xFFFF) |
                             (static_cast<std::uint32_t>(words[4] & 0xFFFF) << 16);
    // At least 7 words are present here, so the subtraction cannot wrap. With 10 words the body
    // may have 3, and the sum sits at words 8 and 9.
    if (body > words.size() - kImageOverheadWords)
        return info;
    const std::size_t end = kHeaderWords + body;
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (words[i] < 0 || words[i] > 0xFFFF)
            return info;
        sum += static_cast<std::uint32_t>(words[i]);
    }
    // Type and version are filled in even when the sum differs, so callers must look at valid
    // first.
    info.valid = words[end] == low(sum) && words[end + 1] == high(sum);
    info.hwType = words[1];
    info.version = words[2];
    return info;
}

} // namespace sim
