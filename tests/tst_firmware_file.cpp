#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

#include "firmwarefile.h"
#include "tst_firmware_builder.h"

namespace {

const QString kCorrupted = QStringLiteral("File corrupted");
const QString kNoFirmware = QStringLiteral("File contains no firmware (its image is empty)");

QList<quint16> countingWords(int n, quint16 first = 0x1200)
{
    QList<quint16> words;
    for (int i = 0; i < n; ++i)
        words.append(quint16(first + i));
    return words;
}

// A file whose header and images sum to a multiple of 256, with the checksum field set to
// that sum plus 7: it only passes when the sum takes in the field's first byte (7), which
// happens when one byte follows the field.
QmfBuilder shiftedSumFile()
{
    QmfBuilder b;
    b.ioImage = countingWords(40);
    b.ioImage[0] += quint16((256 - QmfBuilder::byteSum(b.body()) % 256) % 256);
    b.checksum = QmfBuilder::byteSum(b.body()) + 7;
    return b;
}

} // namespace

// The firmware file reader: the order of its checks, its fields and images, the checksum
// window and files whose lengths do not fit.
class TestFirmwareFile : public QObject
{
    Q_OBJECT

private slots:
    void load_data();
    void load();
    void missingFile();
    void noRegularFile();
    void lengthsBeyondTheFileReadNothing();
};

void TestFirmwareFile::load_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("connectedType");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<quint16>>("io"); // the images as read, also after a failure
    QTest::addColumn<QList<quint16>>("core");
    const QList<quint16> none;

    QmfBuilder pelton;
    pelton.deviceTypeId = 4000;
    pelton.ioImage = countingWords(40);
    pelton.coreImage = countingWords(33, 0xA000);
    QTest::newRow("I/O and core image")
        << pelton.bytes() << 4000 << "" << pelton.ioImage << *pelton.coreImage;

    QmfBuilder varo;
    varo.ioImage = countingWords(33);
    QTest::newRow("no core image: checksum right after the I/O image")
        << varo.bytes() << 11400 << "" << varo.ioImage << none;
    QmfBuilder zeroCore = varo;
    zeroCore.coreImage = QList<quint16>();
    QTest::newRow("core length 0") << zeroCore.bytes() << 11000 << "" << varo.ioImage << none;
    // Installing an empty image would erase the drive and put nothing in its place.
    QmfBuilder emptyIo = pelton;
    emptyIo.ioImage.clear();
    QTest::newRow("empty I/O image")
        << emptyIo.bytes() << 4000 << kNoFirmware << none << *pelton.coreImage;
    QmfBuilder oneByteIo = varo;
    oneByteIo.ioImage.clear();
    oneByteIo.ioLength = 1;
    QTest::newRow("I/O length 1: no word")
        << oneByteIo.bytes() << 11000 << kNoFirmware << none << none;
    // An image shorter than one upload block (32 words) is no drive's firmware: it would
    // erase the drive and leave it without one.
    const QString tooSmall = "The firmware image is only %1 bytes long, less than one upload "
                             "block of 64 bytes: too small to be a drive's firmware";
    for (int words : {3, 31, 32}) {
        QmfBuilder small = varo;
        small.ioImage = countingWords(words);
        QTest::addRow("I/O image of %d words", words)
            << small.bytes() << 11000 << (words < 32 ? tooSmall.arg(2 * words) : QString())
            << small.ioImage << none;
    }
    QmfBuilder smallCore = pelton;
    smallCore.coreImage = countingWords(3, 0xA000);
    QTest::newRow("Vantix image of 3 words")
        << smallCore.bytes() << 4000
        << "The Vantix image is only 6 bytes long, less than one upload block of 64 bytes: too "
           "small to be a drive's firmware"
        << pelton.ioImage << *smallCore.coreImage;
    QTest::newRow("family, not model: 11000 on 11400")
        << varo.bytes() << 11400 << "" << varo.ioImage << none;
    QTest::newRow("Varo file on a Pelton")
        << varo.bytes() << 4000 << "Selected firmware file not meant for the connected device type"
        << none << none;

    QmfBuilder oldFormat = pelton;
    oldFormat.formatVersion = 200;
    QTest::newRow("version checked before family")
        << oldFormat.bytes() << 11000 << "Unsupported FW file version" << none << none;
    QmfBuilder wrongMagic = varo;
    wrongMagic.magic = "QMFX";
    QTest::newRow("unknown magic")
        << wrongMagic.bytes() << 11000 << "Unknown file type" << none << none;
    QTest::newRow("empty file") << QByteArray() << 11000 << "Unknown file type" << none << none;

    QmfBuilder badSum = varo;
    badSum.checksum = QmfBuilder::byteSum(varo.body()) + 1;
    QTest::newRow("checksum off by one")
        << badSum.bytes() << 11000 << kCorrupted << varo.ioImage << none;
    QmfBuilder appended = varo;
    appended.appended = QByteArray(1, '\0');
    QTest::newRow("byte appended")
        << appended.bytes() << 11000 << kCorrupted << varo.ioImage << none;
    QmfBuilder shifted = shiftedSumFile();
    QTest::newRow("sum window ends four bytes before the end, field read after the images")
        << shifted.bytes() << 11000 << kCorrupted << shifted.ioImage << none;
    shifted.appended = QByteArray(1, '\x55');
    QTest::newRow("same file with a byte appended passes")
        << shifted.bytes() << 11000 << "" << shifted.ioImage << none;

    QmfBuilder truncated = pelton;
    truncated.truncateTo = 16 + 30;
    QTest::newRow("ends inside the I/O image")
        << truncated.bytes() << 4000 << kCorrupted << none << none;
    QmfBuilder headerOnly = varo;
    headerOnly.truncateTo = 10;
    QTest::newRow("header cut") << headerOnly.bytes() << 11000 << kCorrupted << none << none;
}

void TestFirmwareFile::load()
{
    QFETCH(QByteArray, file);
    QFETCH(int, connectedType);
    QFETCH(QString, message);
    QFETCH(QList<quint16>, io);
    QFETCH(QList<quint16>, core);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("fw.qmf"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();

    FirmwareFile fw;
    QCOMPARE(fw.load(path, connectedType), message);
    QCOMPARE(fw.ioImage, io);
    QCOMPARE(fw.coreImage, core);
    if (message.isEmpty()) {
        QCOMPARE(fw.formatVersion, qint16(300));
        QCOMPARE(fw.deviceTypeId, quint16(core.isEmpty() ? 11000 : 4000));
        QCOMPARE(fw.ioImageLength, quint32(2 * io.size()));
    }
}

void TestFirmwareFile::missingFile()
{
    QTemporaryDir dir;
    FirmwareFile fw;
    QCOMPARE(fw.load(dir.filePath(QStringLiteral("none.qmf")), 11000), QString("Can't open file"));
}

// A FIFO or a device is refused before it is opened, so the reader never blocks on it.
void TestFirmwareFile::noRegularFile()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fw.qmf"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &path : {fifo, QStringLiteral("/dev/zero")}) {
        FirmwareFile fw;
        QCOMPARE(fw.load(path, 11000), QString("Not a regular file"));
        FirmwareFile own;
        QCOMPARE(own.loadForItsOwnFamily(path), QString("Not a regular file"));
    }
}

// Length fields that run past the end of the file are refused before any image is read, so
// a length like 0xFFFFFFF0 never becomes billions of words.
void TestFirmwareFile::lengthsBeyondTheFileReadNothing()
{
    for (const bool core : {false, true}) {
        QmfBuilder b;
        b.ioImage = countingWords(8);
        b.coreImage = countingWords(8);
        (core ? b.coreLength : b.ioLength) = 0xFFFFFFF0;
        QByteArray bytes = b.bytes();
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        FirmwareFile fw;
        QCOMPARE(fw.load(buffer, 11000), kCorrupted);
        QVERIFY(fw.ioImage.isEmpty());
        QVERIFY(fw.coreImage.isEmpty());
    }
}

QTEST_APPLESS_MAIN(TestFirmwareFile)
#include "tst_firmware_file.moc"
