/*
 * Converts packed integer words to separate fields and back, with one unpack and pack pair per
 * word. Each pack starts from zero, so bits that no field covers are lost when a word is unpacked
 * and packed again. The three-way choices of the flags and homing words share one pair of helpers.
 */
#include "packedwords.h"

#include "parameter.h"

#include <cmath>

namespace {
constexpr int kCen = 0x0001;
constexpr int kCed = 0x0004;
constexpr int kFbi = 0x0008;
constexpr int kAxi = 0x0010;
constexpr int kCep = 0x0020;
constexpr int kCis = 0x0800;
constexpr int kHall = 0x4000;
constexpr int kHallInverted = 0x2000;
constexpr int kBap = 0x8000;

// Each three-way homing choice owns a main bit and a second bit that only index 2 adds.
int threeWayIndex(int word, int mainBit, int extraBit)
{
    // The second bit counts only beside the main one: for the Hall choice 0x6000 gives 2, but
    // 0x2000 alone gives 0.
    if ((word & mainBit) && (word & extraBit))
        return 2;
    return (word & mainBit) ? 1 : 0;
}

int threeWayBits(int index, int mainBit, int extraBit)
{
    if (index == 1)
        return mainBit;
    if (index == 2)
        return mainBit | extraBit;
    // Index 0 and any index outside the list, such as -1, set neither bit.
    return 0;
}
} // namespace

int roundHalfAway(double value)
{
    return truncateToInt32(std::round(value));
}

FlagsFields unpackFlags(int word)
{
    FlagsFields f;
    f.cen = word & kCen;
    f.ced = word & kCed;
    f.fbi = word & kFbi;
    f.axi = word & kAxi;
    f.cep = word & kCep;
    f.cis = word & kCis;
    f.fbh = threeWayIndex(word, kHall, kHallInverted);
    f.bap = word & kBap;
    return f;
}

int packFlags(const FlagsFields &f)
{
    int word = 0;
    word |= f.cen ? kCen : 0;
    word |= f.ced ? kCed : 0;
    word |= f.fbi ? kFbi : 0;
    word |= f.axi ? kAxi : 0;
    word |= f.cep ? kCep : 0;
    word |= f.cis ? kCis : 0;
    word |= threeWayBits(f.fbh, kHall, kHallInverted);
    word |= f.bap ? kBap : 0;
    return word;
}

HomingFields unpackHoming(int word)
{
    HomingFields h;
    h.hme = threeWayIndex(word, 0x80, 0x20);
    h.hms = threeWayIndex(word, 0x08, 0x04);
    h.hmi = threeWayIndex(word, 0x10, 0x02);
    h.hfo = word & 0x40;
    return h;
}

int packHoming(const HomingFields &h)
{
    int word = threeWayBits(h.hme, 0x80, 0x20);
    word |= threeWayBits(h.hms, 0x08, 0x04);
    word |= threeWayBits(h.hmi, 0x10, 0x02);
    word |= h.hfo ? 0x40 : 0;
    return word;
}

NotchFields unpackNotch(int word)
{
    NotchFields n;
    n.frequency = ((word >> 16) & 0xFFF) * 0.1;
    n.q = ((word >> 8) & 0xFF) * 0.1;
    // The low byte runs backwards: 225 gives (255 - 225) * -0.1 = -3 dB, and 255 gives 0.
    n.attenuation = (255 - (word & 0xFF)) * (-0.1);
    return n;
}

int packNotch(const NotchFields &n)
{
    // Tenths are inexact in binary, so the product is rounded, not truncated. The mask wraps
    // rather than clamps: 409.5 is the highest frequency that fits.
    const int freq = roundHalfAway(n.frequency * 10) & 0xFFF;
    const int q = roundHalfAway(n.q * 10) & 0xFF;
    const int att = roundHalfAway(255 + n.attenuation * 10) & 0xFF;
    return (freq << 16) | (q << 8) | att;
}
