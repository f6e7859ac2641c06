/*
 * Installs a firmware file through the drive's bootloader by a fixed sequence of parameter writes:
 * erase, upload and verify for the I/O image, then upload and flash for the core image of a pelton
 * target, and last the start command. Each step returns a bool, and the first false ends the
 * installation without starting the drive. Images travel block by block as instant commands, while
 * the other steps write single parameters. errorCheck turns the host's error state into that
 * false, so it follows the bus exchanges whose outcome matters.
 */
#include "firmwareinstaller.h"

#include "bus.h"
#include "firmwarefile.h"
#include "registers.h"

namespace {

// Values of the bootloader command parameter.
constexpr qint32 kErase = 1;
constexpr qint32 kEraseFactoryReset = 11;
constexpr qint32 kProgramBlock = 2;
constexpr qint32 kVerify = 3;
constexpr qint32 kStart = 4;
constexpr qint32 kFlashCore = 5;
constexpr qint32 kWriteProtect = 7;

constexpr qint32 kShortestReturns = 3;     // return mode: one-byte return values
// Tested as a single bit: 0x84 fails the verification, 0x04 does not, so other faults alone don't
// stop an installation.
constexpr qint32 kFlashCheckFailed = 0x80; // fault register: the flash failed the drive's check
// Version 1209 gets no verify command, 1210 to 1259 are verified, and from 1260 the flash can be
// write protected too.
constexpr int kFirstVerifyingVersion = 1210;
constexpr int kFirstWriteProtectingVersion = 1260;
constexpr int kProgressWords = 1024; // one progress line per 2048 bytes

QString uploadedBytes(int words)
{
    // A word is two bytes; the product is widened to 64 bits so that it can't overflow an int.
    return QCoreApplication::translate("FirmwareInstaller", "Uploaded bytes: %1")
        .arg(2 * qint64(words));
}

} // namespace

FirmwareInstaller::FirmwareInstaller(FirmwareInstallHost &host, const FirmwareTarget &target,
                                     const FirmwareWaits &waits)
    : host(host), target(target), waits(waits)
{
}

bool FirmwareInstaller::installFirmware(const QString &fileName, bool resetToFactory)
{
    FirmwareFile file;
    // The whole file is checked before the first write to the drive, so a refused file leaves the
    // installed firmware as it was.
    const QString refusal = file.load(fileName, target.hwType);
    if (!refusal.isEmpty()) {
        host.message(tr("Error: %1").arg(refusal), true, true);
        return false;
    }
    // The name goes into an HTML log: shown as typed, never as markup.
    say(tr("%1 firmware file loaded successfully").arg(fileName.toHtmlEscaped()));

    if (!installIoImage(file, resetToFactory)) {
        host.message(target.pelton ? tr("Flashing I/O CPU firmware failed. Power off, reconnect "
                                        "and try again. Ensure that firmware file is compatible "
                                        "with your device.")
                                   : tr("Flashing firmware failed. Power off, reconnect and try "
                                        "again. Ensure that firmware file is compatible with "
                                        "your device."),
                     true, true);
        return false;
    }
    if (!installCoreImage(file)) {
        host.message(tr("Flashing Vantix firmware failed. Power off, reconnect and try again. "
                        "Ensure that firmware file is compatible with your device."),
                     true, true);
        return false;
    }
    host.message(tr("<b>All done with success!</b> Drive has been started with one-time bus "
                    "address of 16 and you may connect to it now via Connect button. To return "
                    "using normal device address, power off, change device address and power up "
                    "again."),
                 true, false);
    // Sent only after both image steps succeeded; the pause gives the drive time to start before
    // the caller goes on.
    host.writeParam(reg::kBootloaderCommand, kStart);
    host.sleepMs(waits.startMs);
    return true;
}

bool FirmwareInstaller::installIoImage(const FirmwareFile &file, bool resetToFactory)
{
    const bool pelton = target.pelton;
    say(pelton ? tr("<b>STEP1: I/O side firmware</b>") : tr("<b>Uploading firmware</b>"));
    say(pelton ? tr("Erasing IO side firmware on device...")
               : tr("Erasing existing firmware on device..."));
    // Only a varo target gets the factory reset erase; for others resetToFactory has no effect and
    // the plain erase is used.
    host.writeParam(reg::kBootloaderCommand,
                    resetToFactory && target.varo ? kEraseFactoryReset : kErase);
    // Waits out the erase before the next bus exchange; errorCheck then judges the command and the
    // status read together.
    host.sleepMs(waits.eraseMs);
    host.readDeviceStatus();
    if (!errorCheck())
        return false;

    say(pelton ? tr("Done. Uploading new IO side firmware...")
               : tr("Done. Uploading new firmware..."));
    host.writeParam(reg::kReturnMode, kShortestReturns);
    if (!uploadImage(file.ioImage, true))
        return false;
    say(tr("Done!"));
    // Older versions end here as a success, on the strength of the error checks made during the
    // upload.
    if (target.fwVersion < kFirstVerifyingVersion)
        return true;

    // The verdict comes through the fault register, so that read has to follow the command.
    host.writeParam(reg::kBootloaderCommand, kVerify);
    if (!faultsPassVerification())
        return false;
    // Comes after the verification, so a flash that failed it is never write protected here.
    if (target.developerMode && target.fwVersion >= kFirstWriteProtectingVersion) {
        say(tr("Write protecting flash."));
        host.writeParam(reg::kBootloaderCommand, kWriteProtect);
        if (!errorCheck())
            return false;
    }
    say(pelton ? tr("I/O side flash contents verified and passed")
               : tr("Device memory contents verified and passed"));
    return true;
}

bool FirmwareInstaller::installCoreImage(const FirmwareFile &file)
{
    // Having nothing to install counts as success, here and for an empty core image: false would
    // make installFirmware report a failed flash.
    if (!target.pelton)
        return true;
    say(tr("<b>STEP2: Vantix firmware</b>"));
    // The list is empty when the header's core length was kNoCoreImage or less than one word.
    if (file.coreImage.isEmpty()) {
        say(tr("The FW file does not contain Vantix firmware, previously installed Vantix FW "
               "will remain intact"));
        return true;
    }
    host.writeParam(reg::kReturnMode, kShortestReturns);
    // The blocks carry no program command: the words are only handed over, and the single
    // kFlashCore command below acts on the whole upload.
    if (!uploadImage(file.coreImage, false))
        return false;
    say(tr("Flashing Vantix firmware (takes about 20 secs)..."));
    host.writeParam(reg::kBootloaderCommand, kFlashCore);
    host.sleepMs(waits.coreFlashMs);
    if (target.fwVersion >= kFirstVerifyingVersion) {
        if (!faultsPassVerification())
            return false;
        say(tr("Vantix flash contents verified and passed"));
    }
    // For versions before 1210 this is the only check after the flash command.
    host.readDeviceStatus();
    if (!errorCheck())
        return false;
    say(tr("Done!"));
    return true;
}

void FirmwareInstaller::say(const QString &text)
{
    host.message(text, false, false);
}

bool FirmwareInstaller::errorCheck()
{
    // Tested first, so that a lost adapter brings the advice on how to resume rather than a report
    // of bus errors.
    if (host.adapterLost()) {
        say(tr("The adapter went away during the installation: the drive stays in its bootloader "
               "without a complete firmware and does not start it. To resume, plug the adapter in "
               "again, connect to the drive in firmware upgrade mode and install the firmware file "
               "again."));
        return false;
    }
    const QString report = host.commErrorReport();
    if (report.isEmpty())
        return true;
    say(tr("Errors occurred: %1").arg(report));
    return false;
}

// Sends the image in whole blocks, the last one filled up with padding words; one progress
// line per 2048 bytes and the padded total at the end.
bool FirmwareInstaller::uploadImage(const QList<quint16> &image, bool programBlocks)
{
    // Counts padding too: if a block had 16 words, an image of 20 words would take two blocks and
    // end at 32 words, reported as 64 bytes.
    int sent = 0;
    while (sent < image.size()) {
        if (!sendBlock(image, sent, programBlocks))
            return false;
        sent += kBlockWords;
        if (sent % kProgressWords == 0)
            say(uploadedBytes(sent));
    }
    say(uploadedBytes(sent));
    return true;
}

// One instant command: the block's words to the data parameter, then (I/O side) the program
// command. Every return value is checked as it is read, so a failure stops mid-block.
bool FirmwareInstaller::sendBlock(const QList<quint16> &image, int first, bool programBlock)
{
    // The address is set once per block; the values after it all go to that parameter until
    // another address is set.
    host.queueSubcommand(kSetAddress, reg::kBootloaderData);
    for (int i = first; i < first + kBlockWords; ++i)
        host.queueSubcommand(kValue24, i < image.size() ? image.at(i) : kPaddingWord);
    if (programBlock) {
        host.queueSubcommand(kSetAddress, reg::kBootloaderCommand);
        host.queueSubcommand(kValue24, kProgramBlock);
    }
    host.executeInstant();
    // One return value per queued subcommand: the address, each word and, with a program command,
    // two more. Blocks of 16 words would give 17 or 19. The count must change together with the
    // queueing above.
    const int returns = 1 + kBlockWords + (programBlock ? 2 : 0);
    for (int i = 0; i < returns; ++i) {
        host.nextReturnValue();
        if (!errorCheck())
            return false;
    }
    return true;
}

// Reads the fault register after a verify or a core flash. A failed read decides nothing: it
// fails the error check instead of passing for a clean register.
bool FirmwareInstaller::faultsPassVerification()
{
    const qint32 faults = host.readParam(reg::kFaults);
    if (!errorCheck())
        return false;
    if (faults & kFlashCheckFailed) {
        say(tr("The installed firmware did not pass device's verification (possible checksum "
               "error or icompatible FW)! Flashing failed."));
        return false;
    }
    return true;
}
