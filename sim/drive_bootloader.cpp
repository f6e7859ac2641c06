#include "drive_state.h"
#include "model_table.h"

#include "registers.h"

namespace sim {

namespace {

constexpr Micros kMs = 1000;
constexpr std::size_t kBlockWords = 32;

// Commands of the bootloader command parameter.
enum BootloaderCommand : std::int32_t {
    kErase = 1,
    kProgramBlock = 2,
    kVerify = 3,
    kStart = 4,
    kFlashCore = 5,
    kWriteProtect = 7,
    kEraseFactoryReset = 11,
};

constexpr std::int32_t kFlashCheckFailed = 0x80;  // fault bit: the flash failed its check
constexpr std::int32_t kChecksumMismatch = 0x120; // bootloader faults: no runnable firmware

bool sameFamily(const ImageInfo &image, int hwType)
{
    return image.hwType / 1000 == hwType / 1000;
}

} // namespace

// A real bootloader in small: the erase empties the flash, each program command writes the
// 32 words sent before it, the verify checks the programmed image against the sum it carries,
// the core flash checks the core image, and the start runs what was installed.
void Drive::State::bootloaderCommand(std::int32_t command)
{
    bootloaderCommands.push_back(command);
    switch (command) {
    case kErase:
    case kEraseFactoryReset:
        eraseFlash(command == kEraseFactoryReset);
        break;
    case kProgramBlock:
        programBlock();
        break;
    case kVerify: {
        ImageInfo image;
        flashVerified = ioImageGood(&image);
        const std::int32_t faults = regs.value(reg::kFaults);
        regs.set(reg::kFaults,
                 flashVerified ? faults & ~kFlashCheckFailed : faults | kFlashCheckFailed);
        break;
    }
    case kWriteProtect:
        if (flashVerified)
            writeProtected = true;
        else
            raise(reg::kErrNack);
        break;
    case kFlashCore:
        flashCore();
        break;
    case kStart:
        startFirmware();
        break;
    default:
        raise(reg::kErrNack);
        break;
    }
}

void Drive::State::eraseFlash(bool factoryReset)
{
    flashedWords.clear();
    pendingWords.clear();
    flashErased = true;
    badBlock = false;
    flashVerified = false;
    writeProtected = false;
    coreImage = ImageInfo();
    if (factoryReset) {
        RegisterFile factory;
        loadFirmwareRegisters(factory, config);
        for (auto &entry : stored)
            entry.second = factory.value(entry.first);
    }
}

void Drive::State::programBlock()
{
    if (writeProtected) {
        raise(reg::kErrNack);
    } else {
        badBlock = badBlock || pendingWords.size() != kBlockWords;
        flashedWords.insert(flashedWords.end(), pendingWords.begin(), pendingWords.end());
    }
    pendingWords.clear();
}

bool Drive::State::ioImageGood(ImageInfo *image) const
{
    *image = checkImage(flashedWords);
    return image->valid && !badBlock && !config.verifyFails && sameFamily(*image, config.hwType);
}

// The core image is the words sent without program commands. The drive is busy and silent
// while it flashes them, then reports a failed check in the fault register.
void Drive::State::flashCore()
{
    const std::vector<std::int32_t> words = std::move(pendingWords);
    pendingWords.clear();
    const int hwType = config.hwType;
    silentUntil = now + config.coreFlashMs * kMs;
    after(config.coreFlashMs * kMs, [this, words, hwType](RegisterFile &r) {
        coreImage = checkImage(words);
        coreImage.valid = coreImage.valid && sameFamily(coreImage, hwType);
        if (!coreImage.valid)
            r.set(reg::kFaults, r.value(reg::kFaults) | kFlashCheckFailed);
    });
}

// Starts the firmware at the one-time address: the installed one after an erase, else the
// one the drive had, unless that one is known broken. Without a runnable image the bootloader
// comes back where it runs and reports the checksum mismatch.
void Drive::State::startFirmware()
{
    ImageInfo image;
    const bool keepsOld = !flashErased && config.bootloaderFaults != kChecksumMismatch;
    if (!keepsOld && !ioImageGood(&image)) {
        config.bootloaderFaults = kChecksumMismatch;
        restart(Mode::Bootloader, config.restartSilenceMs, busAddress);
        return;
    }
    if (!keepsOld) {
        config.fwVersion = config.fwCompat = image.version;
        if (coreImage.valid)
            config.vxVersion = config.vxCompat = coreImage.version;
    }
    flashErased = false;
    config.bootloader = false;
    config.bootloaderFaults = 0;
    restart(Mode::Firmware, config.restartSilenceMs, config.startAddress);
}

} // namespace sim
