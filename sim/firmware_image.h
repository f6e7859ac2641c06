#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

// A firmware image as the simulated bootloader checks it, in 16-bit words:
//   [0] kImageMarker  [1] device type id  [2] firmware version  [3], [4] body words (low, high)
//   [5 ...] the body, then the 32-bit sum of every word before it (low word, high word).
// Words after the sum (the padding of the last uploaded block) are not part of the image.
constexpr std::uint16_t kImageMarker = 0x51A7;
constexpr std::size_t kImageOverheadWords = 7;

struct ImageInfo
{
    bool valid = false; // marker, length and sum all check out
    int hwType = 0;
    int version = 0;
};

// An image of totalWords words (at least kImageOverheadWords) with a body of recognisable
// pseudo-random words.
std::vector<std::uint16_t> buildImage(int hwType, int version, std::size_t totalWords);

// Checks programmed words (values as written to the data parameter).
ImageInfo checkImage(const std::vector<std::int32_t> &words);

} // namespace sim
