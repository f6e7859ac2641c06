#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QIODevice;

// Reader of a firmware file (.qmf): a little-endian header ("QMFW", format version, device
// type id, the byte lengths of the I/O-side and the core image), the images as 16-bit words
// and a 32-bit byte sum. It checks the file for the connected drive and keeps the images.
class FirmwareFile : public QObject
{
    Q_OBJECT

public:
    explicit FirmwareFile(QObject *parent = nullptr);

    // Reads and checks the file for a drive whose device type id is connectedDeviceTypeId;
    // empty on success, otherwise the message for the user. Appends to the image lists, so
    // one object reads one file.
    QString load(const QString &fileName, qint32 connectedDeviceTypeId);
    // The same over an open, seekable device.
    QString load(QIODevice &device, qint32 connectedDeviceTypeId);
    // Reads and checks the file for the device family its header names, before any drive is
    // known; the caller then compares deviceTypeId with the drive's.
    QString loadForItsOwnFamily(const QString &fileName);

    QList<quint16> coreImage;
    QList<quint16> ioImage;
    qint16 formatVersion = 0;
    quint16 deviceTypeId = 0;
    quint32 ioImageLength = 0;
    quint32 coreImageLength = 0;

    static constexpr quint32 kNoCoreImage = 0xFFFFFFFF;
    static constexpr qint16 kSupportedFormatVersion = 300;
};
