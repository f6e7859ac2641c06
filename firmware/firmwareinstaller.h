#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

class FirmwareFile;

// The pauses of the installation, in milliseconds: after the erase command, after the core
// flash command and after the start command. The program always uses the defaults; tests
// shorten them.
struct FirmwareWaits
{
    static constexpr int kEraseMs = 2000;
    static constexpr int kCoreFlashMs = 22000;
    static constexpr int kStartMs = 1500;

    int eraseMs = kEraseMs;
    int coreFlashMs = kCoreFlashMs;
    int startMs = kStartMs;
};

// The connected drive, as identified at connect.
struct FirmwareTarget
{
    qint32 hwType = 0;    // device type id; the file must be made for its family
    qint32 fwVersion = 0; // in firmware upgrade mode the bootloader's version
    bool pelton = false;  // Pelton family: I/O side and Vantix core images
    bool varo = false;    // Varo family: the factory reset applies
    bool developerMode = false;
};

// What the installation needs from the worker: the bus routines on the connected drive (each
// ORs its status into the worker's bus status, except the write, whose status replaces it),
// the error check and the message signal.
class FirmwareInstallHost
{
public:
    virtual ~FirmwareInstallHost() = default;
    virtual void writeParam(int address, qint32 value) = 0;
    virtual qint32 readParam(int address) = 0;
    virtual void queueSubcommand(int kind, qint32 value) = 0;
    virtual void executeInstant() = 0;
    virtual void nextReturnValue() = 0;
    // Reads and clears the drive's command error flags.
    virtual void readDeviceStatus() = 0;
    // The report of everything recorded since the last one (empty: nothing went wrong).
    virtual QString commErrorReport() = 0;
    // The adapter went away: nothing reaches the drive any more.
    virtual bool adapterLost() = 0;
    virtual void message(const QString &text, bool done, bool failed) = 0;
    virtual void sleepMs(int ms) = 0;
};

// Installs a firmware file into a drive that runs its bootloader: erase, upload the I/O-side
// image in programmed blocks, verify, on Pelton drives upload and flash the Vantix core image,
// then start the new firmware. Every step is reported through the host's messages; exactly
// one final message has done set.
class FirmwareInstaller
{
    Q_DECLARE_TR_FUNCTIONS(FirmwareInstaller)

public:
    FirmwareInstaller(FirmwareInstallHost &host, const FirmwareTarget &target,
                      const FirmwareWaits &waits = FirmwareWaits());

    // True when the firmware was installed and started.
    bool installFirmware(const QString &fileName, bool resetToFactory);
    // Step 1: the I/O-side image (the whole firmware of a Varo drive).
    bool installIoImage(const FirmwareFile &file, bool resetToFactory);
    // Step 2: the Vantix core image of a Pelton drive.
    bool installCoreImage(const FirmwareFile &file);

    static constexpr int kBlockWords = 32;
    static constexpr quint16 kPaddingWord = 0xEEEE;

private:
    void say(const QString &text);
    bool errorCheck();
    bool uploadImage(const QList<quint16> &image, bool programBlocks);
    bool sendBlock(const QList<quint16> &image, int first, bool programBlock);
    bool faultsPassVerification();

    FirmwareInstallHost &host;
    FirmwareTarget target;
    FirmwareWaits waits;
};
