#include "firmwarefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

// Magic at offset 0, format version at 4, device type at 6, I/O length at 8, core length at 12: 16
// bytes.
constexpr int kHeaderBytes = 16;
constexpr int kChecksumBytes = 4;
constexpr qint64 kSumChunkBytes = 64 * 1024;

// The magic "QMFW" as its four bytes read little-endian.
constexpr quint32 kMagic = 'Q' | ('M' << 8) | ('F' << 16) | (quint32('W') << 24);

const char *const kCantOpen = QT_TRANSLATE_NOOP("FirmwareFile", "Can't open file");
const char *const kUnknownType = QT_TRANSLATE_NOOP("FirmwareFile", "Unknown file type");
const char *const kUnsupportedVersion =
    QT_TRANSLATE_NOOP("FirmwareFile", "Unsupported FW file version");
const char *const kWrongDevice = QT_TRANSLATE_NOOP(
    "FirmwareFile", "Selected firmware file not meant for the connected device type");
const char *const kCorrupted = QT_TRANSLATE_NOOP("FirmwareFile", "File corrupted");
const char *const kNotAFile = QT_TRANSLATE_NOOP("FirmwareFile", "Not a regular file");
const char *const kNoFirmware =
    QT_TRANSLATE_NOOP("FirmwareFile", "File contains no firmware (its image is empty)");
const char *const kIoTooSmall =
    QT_TRANSLATE_NOOP("FirmwareFile", "The firmware image is only %1 bytes long, less than one "
                                      "upload block of %2 bytes: too small to be a drive's "
                                      "firmware");
const char *const kCoreTooSmall =
    QT_TRANSLATE_NOOP("FirmwareFile", "The Vantix image is only %1 bytes long, less than one "
                                      "upload block of %2 bytes: too small to be a drive's "
                                      "firmware");

// The drive's bootloader programs whole blocks of 32 words, filling the last one up: an image
// shorter than one block would be mostly fill words, and no drive's firmware is that small.
constexpr int kMinImageWords = 32;

// The message refusing an image of fewer words, or an empty text.
QString tooSmall(const char *message, const QList<quint16> &image)
{
    if (image.size() >= kMinImageWords)
        return QString();
    return QCoreApplication::translate("FirmwareFile", message)
        .arg(2 * image.size())
        .arg(2 * kMinImageWords);
}

// Reads up to `bytes` bytes; what lies past the end of the file reads as zeros.
QByteArray readPadded(QIODevice &device, qint64 bytes)
{
    QByteArray data = device.read(bytes);
    // The padding lets callers decode at fixed offsets without a length check: an empty file gives
    // a header of zeros and fails the magic test.
    if (data.size() < bytes)
        data.append(QByteArray(qsizetype(bytes - data.size()), '\0'));
    return data;
}

// The bytes 0x34 0x12 become the word 0x1234 on any host. An odd last byte would be dropped, so
// load passes even counts.
void appendWords(QList<quint16> &image, const QByteArray &data)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    const qsizetype words = data.size() / 2;
    image.reserve(image.size() + words);
    for (qsizetype i = 0; i < words; ++i)
        image.append(qFromLittleEndian<quint16>(bytes + 2 * i));
}

// Sum of every byte before the last four of the device, as the file's checksum counts it.
quint32 byteSum(QIODevice &device)
{
    quint32 sum = 0;
    qint64 left = device.size() - kChecksumBytes;
    device.seek(0);
    while (left > 0) {
        const QByteArray chunk = device.read(qMin(left, kSumChunkBytes));
        // A failed read returns nothing; without this exit the loop would never end.
        if (chunk.isEmpty())
            break;
        // char may be signed: without the cast a byte 0xFF would add -1 instead of 255.
        for (char c : chunk)
            sum += static_cast<uchar>(c);
        left -= chunk.size();
    }
    return sum;
}

// Opens a regular file only: a FIFO or a device would block the reader or never end.
QString openFile(QFile &file)
{
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile())
        return QCoreApplication::translate("FirmwareFile", kNotAFile);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("FirmwareFile", kCantOpen);
    return QString();
}

} // namespace

FirmwareFile::FirmwareFile(QObject *parent) : QObject(parent) {}

QString FirmwareFile::load(const QString &fileName, qint32 connectedDeviceTypeId)
{
    QFile file(fileName);
    const QString problem = openFile(file);
    if (!problem.isEmpty())
        return problem;
    return load(file, connectedDeviceTypeId);
}

QString FirmwareFile::loadForItsOwnFamily(const QString &fileName)
{
    QFile file(fileName);
    const QString problem = openFile(file);
    if (!problem.isEmpty())
        return problem;
    const QByteArray header = readPadded(file, kHeaderBytes);
    // load reads from the current position, so the header has to be rewound. Given the file's own
    // type id, its family check then passes by construction.
    file.seek(0);
    return load(file, qFromLittleEndian<quint16>(header.constData() + 6));
}

QString FirmwareFile::load(QIODevice &device, qint32 connectedDeviceTypeId)
{
    const QByteArray header = readPadded(device, kHeaderBytes);
    const auto *h = reinterpret_cast<const uchar *>(header.constData());
    if (qFromLittleEndian<quint32>(h) != kMagic)
        return QCoreApplication::translate("FirmwareFile", kUnknownType);
    formatVersion = qFromLittleEndian<qint16>(h + 4);
    deviceTypeId = qFromLittleEndian<quint16>(h + 6);
    ioImageLength = qFromLittleEndian<quint32>(h + 8);
    coreImageLength = qFromLittleEndian<quint32>(h + 12);

    if (formatVersion != kSupportedFormatVersion)
        return QCoreApplication::translate("FirmwareFile", kUnsupportedVersion);
    if (deviceTypeId / 1000 != connectedDeviceTypeId / 1000)
        return QCoreApplication::translate("FirmwareFile", kWrongDevice);

    // Images and checksum must lie inside the file: a length field larger than the file
    // would otherwise be taken as billions of zero words.
    const bool hasCore = coreImageLength != kNoCoreImage;
    const qint64 ioBytes = 2 * qint64(ioImageLength / 2);
    const qint64 coreBytes = hasCore ? 2 * qint64(coreImageLength / 2) : 0;
    if (kHeaderBytes + ioBytes + coreBytes + kChecksumBytes > device.size())
        return QCoreApplication::translate("FirmwareFile", kCorrupted);

    appendWords(ioImage, readPadded(device, ioBytes));
    if (hasCore)
        appendWords(coreImage, readPadded(device, coreBytes));
    const QByteArray checksum = readPadded(device, kChecksumBytes);
    const quint32 expected =
        qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(checksum.constData()));
    if (byteSum(device) != expected)
        return QCoreApplication::translate("FirmwareFile", kCorrupted);
    // Installing nothing would still erase the drive's firmware.
    if (ioImage.isEmpty())
        return QCoreApplication::translate("FirmwareFile", kNoFirmware);
    const QString small = tooSmall(kIoTooSmall, ioImage);
    return !small.isEmpty() || coreImage.isEmpty() ? small : tooSmall(kCoreTooSmall, coreImage);
}
