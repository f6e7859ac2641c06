#pragma once

// Firmware files for the tests, built field by field: a little-endian header, the images as
// words and the byte sum. Any field can be set wrong to show how a reader copes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QtEndian>
#include <optional>
#include <vector>

#include "firmware_image.h"

struct QmfBuilder
{
    QByteArray magic = "QMFW";
    qint16 formatVersion = 300;
    quint16 deviceTypeId = 11000;
    QList<quint16> ioImage;
    std::optional<QList<quint16>> coreImage; // none: the core length reads 0xFFFFFFFF
    std::optional<quint32> ioLength;         // the length fields as written, when not the images'
    std::optional<quint32> coreLength;
    std::optional<quint32> checksum; // the checksum field, when not the byte sum
    QByteArray appended;             // bytes after the checksum field
    int truncateTo = -1;             // cut the file to this many bytes

    // Images the simulated drives accept: type and version in their header, sum at the end.
    static QList<quint16> driveImage(int hwType, int version, int words)
    {
        const std::vector<std::uint16_t> image =
            sim::buildImage(hwType, version, static_cast<std::size_t>(words));
        return QList<quint16>(image.begin(), image.end());
    }

    // Header and images: everything the checksum covers.
    QByteArray body() const
    {
        QByteArray out = magic.left(4);
        put(out, quint16(formatVersion));
        put(out, deviceTypeId);
        put(out, ioLength.value_or(quint32(2 * ioImage.size())));
        put(out, coreImage ? coreLength.value_or(quint32(2 * coreImage->size()))
                           : coreLength.value_or(0xFFFFFFFF));
        for (quint16 w : ioImage)
            put(out, w);
        for (quint16 w : coreImage.value_or(QList<quint16>()))
            put(out, w);
        return out;
    }

    static quint32 byteSum(const QByteArray &bytes)
    {
        quint32 sum = 0;
        for (char c : bytes)
            sum += static_cast<uchar>(c);
        return sum;
    }

    QByteArray bytes() const
    {
        QByteArray out = body();
        put(out, checksum.value_or(byteSum(out)));
        out += appended;
        if (truncateTo >= 0)
            out.truncate(truncateTo);
        return out;
    }

    // Writes the file into a folder and returns its path.
    QString write(const QString &dir, const QString &name = QStringLiteral("fw.qmf")) const
    {
        const QString path = QDir(dir).filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes()) < 0)
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private:
    template <typename T> static void put(QByteArray &out, T value)
    {
        char le[sizeof(T)];
        qToLittleEndian(value, le);
        out.append(le, sizeof(T));
    }
};
