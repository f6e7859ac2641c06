#pragma once
#include "drive.h"
#include "firmware_image.h"
#include "motor_model.h"
#include "register_file.h"
#include "scope_recorder.h"

#include <deque>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace sim {

// Everything a drive holds, with its behaviour. Not locked: Drive guards it.
struct Drive::State
{
    explicit State(const DriveConfig &config);

    enum class Mode { Firmware, Bootloader };

    DriveConfig config;
    Mode mode = Mode::Firmware;
    RegisterFile regs;
    std::map<int, std::int32_t> stored; // non-volatile copy of the persistent parameters
    std::map<int, WriteHook> userWriteHooks;
    std::map<int, ReadHook> readHooks;
    std::vector<std::pair<Micros, HookContext::Action>> timers;

    Micros now = 0;         // latest time seen
    Micros silentUntil = 0; // restarting until then
    bool forcedSilent = false;
    bool homing = false;
    int homingRun = 0; // tells a finished run from an aborted one
    int saves = 0;
    int restarts = 0;
    Micros clockBase = 0;
    std::uint16_t clockOffset = 0;

    int busAddress = 0; // the configured address, or a one-time one after an upgrade
    // Runs at the one-time address: commanded into its bootloader, it has no address of its
    // own to take there and waits at 255.
    bool oneTimeAddress = false;
    // Bootloader (drive_bootloader.cpp): words sent since the last program command, the
    // programmed flash since the last erase, every command in order, and the flash's state.
    std::vector<std::int32_t> pendingWords;
    std::vector<std::int32_t> flashedWords;
    std::vector<int> bootloaderCommands;
    bool flashErased = false;    // since the last erase no firmware has been started
    bool badBlock = false;       // a block of other than 32 words was programmed
    bool flashVerified = false;  // the last verify passed
    bool writeProtected = false; // programming refused until the next erase
    ImageInfo coreImage;         // what the last core flash found

    // Living state: the motor behind the drive and the conditions that stop it.
    MotorModel motor;
    bool permanentStop = false; // until the next restart
    bool safeTorqueOff = false;
    std::int32_t limitReason = 0; // the last limit the loops ran into (8009)
    std::set<int> pinned;         // readings a test fixed with setValue: the motor leaves them
    ScopeRecorder scope;          // records from the motor's steps (5011, 5012, 5020, 5333, 5334)

    int currentAddress = 0; // target of instant value subcommands
    int bufferAddress = 0;  // target of drained value subcommands
    std::deque<Subcommand> buffer;
    int bufferUsed = 0;
    Micros lastDrain = -1;

    // Time.
    void advance(Micros t);
    void runTimers();
    void after(Micros delayUs, HookContext::Action action);
    bool answers() const { return !forcedSilent && now >= silentUntil; }

    // Registers as the bus sees them.
    std::int32_t read(int address) const;
    std::int32_t returnValue() const;
    int returnMode() const;
    void write(int address, std::int32_t value);
    void raise(int errorBits);
    void apply(const Subcommand &sub, int &target);
    void refreshStatus();

    // Living state (drive_live.cpp).
    void applyInitialState();
    MotorCommand motorCommand() const;
    LoopSettings loopSettings() const;
    void stepMotor(Micros t);
    void publishReadings();
    bool enabled() const;
    bool voltagesGood() const;
    bool onTarget() const;
    std::int32_t digitalInputs() const;
    void injectFault(std::int32_t bits, std::int32_t location1, std::int32_t location2);
    void pin(int address, std::int32_t value);
    void armScope(std::int32_t trigger);
    void recordScope(const MotorState &m);

    // Command buffer.
    int bufferFree() const { return config.bufferSize - bufferUsed; }
    bool store(const std::vector<Subcommand> &subs);
    void drain();
    void clearBuffer();

    // Effects of writes and of the system command.
    void afterWrite(int address, std::int32_t value);
    void systemCommand(std::int32_t value);
    void save();
    void restart(Mode next, int silenceMs, int address = 0); // 0: the configured address
    void boot(Mode next);
    void startMeasurement();
    void startHoming(bool start);
    void bootloaderCommand(std::int32_t command);
    void eraseFlash(bool factoryReset);
    void programBlock();
    bool ioImageGood(ImageInfo *info) const;
    void flashCore();
    void startFirmware();
};

} // namespace sim
