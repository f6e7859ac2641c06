#include <QtTest>

#include <cstdint>
#include <random>

#include "tst_firmware_builder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

void runInput(const QByteArray &input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(input.constData()),
                           std::size_t(input.size()));
}

// A well-formed file of random images, so that mutations reach every check of the reader.
QByteArray randomFile(std::mt19937 &rng)
{
    std::uniform_int_distribution<int> words(0, 80);
    std::uniform_int_distribution<int> word(0, 0xFFFF);
    QmfBuilder b;
    b.deviceTypeId = 11000;
    for (int i = words(rng); i > 0; --i)
        b.ioImage.append(quint16(word(rng)));
    if (rng() % 2) {
        b.coreImage = QList<quint16>();
        for (int i = words(rng); i > 0; --i)
            b.coreImage->append(quint16(word(rng)));
    }
    return b.bytes();
}

// Flipped bytes, length fields set to anything (billions included), cut or extended files.
void mutate(QByteArray &file, std::mt19937 &rng)
{
    std::uniform_int_distribution<int> byte(0, 255);
    switch (rng() % 4) {
    case 0:
        for (int i = 1 + int(rng() % 4); i > 0 && !file.isEmpty(); --i)
            file[int(rng() % file.size())] = char(byte(rng));
        break;
    case 1: {
        if (file.size() < 16)
            break;
        const quint32 length = rng() % 2 ? quint32(rng()) : quint32(rng() % 400);
        qToLittleEndian(length, file.data() + (rng() % 2 ? 8 : 12));
        break;
    }
    case 2:
        file.truncate(int(rng() % (file.size() + 1)));
        break;
    default:
        for (int i = int(rng() % 6); i > 0; --i)
            file.append(char(byte(rng)));
        break;
    }
}

} // namespace

// Runs the firmware file fuzz target over mutated files: it must neither crash nor read or
// keep more than the input holds (the target checks that itself).
class TestFirmwareFuzz : public QObject
{
    Q_OBJECT

private slots:
    void mutatedFiles()
    {
        std::mt19937 rng(1912);
        for (int n = 0; n < 50000; ++n) {
            QByteArray file = randomFile(rng);
            for (int m = 1 + int(rng() % 3); m > 0; --m)
                mutate(file, rng);
            runInput(file);
        }
    }
};

QTEST_APPLESS_MAIN(TestFirmwareFuzz)
#include "tst_firmware_fuzz.moc"
