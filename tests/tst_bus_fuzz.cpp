#include "frame.h"

#include <QtTest>

#include <cstdint>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

// Each input lives in a buffer of exactly its own size, so a sanitizer build sees
// any read past its end.
void runInput(const Bytes &input)
{
    LLVMFuzzerTestOneInput(input.empty() ? nullptr : input.data(), input.size());
}

// A well-formed reply of random kind and payload, so that inputs also reach the
// complete-frame paths that random bytes almost never hit.
Bytes randomFrame(std::mt19937 &rng)
{
    std::uniform_int_distribution<int> byte(0, 255);
    std::uint8_t id = std::uint8_t(byte(rng));
    if ((id & 6) == 6)
        id ^= 2;
    Bytes frame{id};
    int length = (id & 6) == 2 ? 2 : 0;
    if ((id & 6) == 4) {
        length = std::uniform_int_distribution<int>(0, kMaxPayload + 8)(rng);
        frame.push_back(std::uint8_t(length));
    }
    frame.push_back(std::uint8_t(byte(rng)));
    for (int i = 0; i < length; ++i)
        frame.push_back(std::uint8_t(byte(rng)));
    const std::uint16_t crc = crc16(frame.data(), frame.size());
    frame.push_back(std::uint8_t(crc & 0xFF));
    frame.push_back(std::uint8_t(crc >> 8));
    return frame;
}

} // namespace

class TestBusFuzz : public QObject
{
    Q_OBJECT

private slots:
    void randomBytes();
    void framesWithNoise();
};

void TestBusFuzz::randomBytes()
{
    std::mt19937 rng(20261214);
    std::uniform_int_distribution<int> length(0, 300);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int n = 0; n < 200000; ++n) {
        Bytes input(std::size_t(length(rng)));
        for (std::uint8_t &b : input)
            b = std::uint8_t(byte(rng));
        runInput(input);
    }
}

void TestBusFuzz::framesWithNoise()
{
    std::mt19937 rng(4711);
    std::uniform_int_distribution<int> count(1, 4);
    std::uniform_int_distribution<int> noise(0, 3);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int n = 0; n < 20000; ++n) {
        Bytes input;
        for (int f = count(rng); f > 0; --f) {
            const Bytes frame = randomFrame(rng);
            input.insert(input.end(), frame.begin(), frame.end());
            for (int k = noise(rng); k > 0; --k)
                input.push_back(std::uint8_t(byte(rng)));
        }
        runInput(input);
    }
}

QTEST_APPLESS_MAIN(TestBusFuzz)
#include "tst_bus_fuzz.moc"
