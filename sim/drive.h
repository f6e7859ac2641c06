#pragma once
#include "motor_model.h"
#include "register_file.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sim {

// One simulated drive. Version fields left at 0 take the defaults of the drive's family
// (Pelton families 4, 5, 6: firmware and Vantix 1090; Varo family 11: 1086).
struct DriveConfig
{
    int address = 1;    // bus address 1..255; a drive at 255 is a bootloader
    int hwType = 11001; // device type id: 4000, 5000, 6000, 11000, 11001, 11200, ...
    int fwVersion = 0;
    int fwCompat = 0;
    int vxVersion = 0;
    int vxCompat = 0;
    int protocolVersion = 25;
    int protocolCompat = 25;
    bool bootloader = false;           // runs its bootloader: parameter 2 reads 0
    int bootloaderVersion = 1250;      // what the firmware version register reads in the bootloader
    std::int32_t bootloaderFaults = 0; // fault register of the bootloader (288: checksum mismatch)
    std::int32_t serial = 0;           // 0: derived from the address
    std::int32_t uid = 0;              // 0: derived from the address
    std::int32_t buildRevision = 0;    // 0: a fixed default
    int bufferSize = 2048;             // command buffer bytes
    int restartSilenceMs = 1500;       // silent time of a restart
    int bootloaderSilenceMs = 1500;    // silent time of a restart into the bootloader
    int measureMs = 3000;              // duration of the motor measurement
    std::int32_t measureResult = 800;  // 8104 after the measurement; anything but 800 is a failure
    std::int32_t setpointLimit = 1000000; // absolute setpoints are held within +-limit
    int homingMs = 1000;                  // duration of a homing run
    bool verifyFails = false;             // the bootloader's verify command reports a flash error
    int startAddress = 16;                // one-time bus address of freshly installed firmware;
                                          // restarted into its bootloader from there, the drive
                                          // waits at 255 (a normal restart: at its own address)
    int coreFlashMs = 20000; // the bootloader's core flash: silent this long, then checked

    // Living state at power-on. The drive starts still at position 0; it runs its motor while
    // soft enable (2533), phys enable (2534 bit 0) are on and no fault or stop condition holds.
    bool softEnabled = false;              // 2533 starts at 1
    std::int32_t controlInputs = 0x07;     // 2534: phys enable, pos and neg feed enable
                                           // (0x08 home switch, 0x10 clear faults input)
    std::int32_t inputs = 0x01;            // levels of GPI 1-6, HSIN and ANA inputs at 128;
                                           // the encoder and Hall bits follow the motor
    std::int32_t faults = 0;               // fault register bits: the drive starts Fault stopped
    std::int32_t faultLocation1 = 0;       // 8110 and 8111 with those faults
    std::int32_t faultLocation2 = 0;
    bool permanentStop = false;            // status 0x8000 until the next restart
    bool safeTorqueOff = false;            // STO input active: status 0x0080, the motor stays off
    int busVolts = 48;                     // DC supply; "Voltages good" between FUV and FOV

    // The mechanics behind the motor (inertia, friction, a resonance, encoder noise): the gains
    // KVP, KVI, KPP, VFF, AFF and PFF act on them, FPT, FVT and FFT judge the deviations.
    MotorPlant motor;
};

// The config with every left-open field filled in.
DriveConfig resolvedConfig(const DriveConfig &config);

// One decoded subcommand of a command payload.
struct Subcommand
{
    enum Kind { SetAddress, Value24, Value32, Invalid };
    Kind kind = Invalid;
    std::int32_t value = 0; // sign-extended value, or the 14-bit address
    int size = 1;           // bytes it took in the payload
};

// A simulated drive: parameter memory, subcommand execution, command buffer, system
// commands and their timing. Thread-safe: every public method takes the drive's lock.
// Timed behaviour (restarts, measurement, buffer drain) advances with the time passed to
// the execution calls and to advance(); the bus server advances every drive regularly.
class Drive
{
public:
    explicit Drive(const DriveConfig &config);
    ~Drive();
    Drive(const Drive &) = delete;
    Drive &operator=(const Drive &) = delete;

    // Where it answers: the configured address, 16 after a firmware start, 255 when restarted
    // into its bootloader from 16.
    int address() const;
    DriveConfig config() const;

    bool hasRegister(int address) const;
    std::int32_t value(int address) const;
    std::int32_t minimum(int address) const;
    std::int32_t maximum(int address) const;
    // Bypass the drive's checks: for tests preparing a state. A reading that the motor writes
    // (bus voltage, current, velocity, temperature, limits, inputs, status) stays at the value
    // given until the next restart; the position moves the motor's encoder.
    void setValue(int address, std::int32_t value);
    void setRange(int address, std::int32_t min, std::int32_t max);
    void defineRegister(int address, std::int32_t value, std::int32_t min, std::int32_t max,
                        bool readOnly = false);
    void removeRegister(int address);
    // The value kept in the simulated non-volatile store (written by the save command).
    std::int32_t storedValue(int address) const;

    // Drive faults as the drive raises them: fault bits ORed into 552 (Fault stopped, the
    // motor off) with their location IDs (0 keeps the present one). Clearing the faults
    // (writing 0 to 552) clears the locations.
    void injectFault(std::int32_t bits, std::int32_t location1 = 0, std::int32_t location2 = 0);
    void setPermanentStop(bool on); // until set off or the next restart
    void setSafeTorqueOff(bool on);
    MotorState motorState() const;
    // The samples of the scope's last recording, as the drive returns them at 5334.
    std::vector<std::int32_t> scopeRecording() const;
    // The scope waits for its trigger event with its frames from before the event taken: a
    // test makes the event once this holds.
    bool scopeReadyForEvent() const;

    bool inBootloader() const;
    bool restarting() const;     // silent while it restarts
    void setSilent(bool silent); // a drive that never answers
    bool answers() const;
    int bufferFree() const;
    int saveCount() const;    // how many times the save command ran
    int restartCount() const; // completed restarts (normal and into the bootloader)

    // What the bootloader received: image words of programmed blocks (since the last erase)
    // and every bootloader command in order.
    std::vector<std::int32_t> flashedWords() const;
    std::vector<int> bootloaderCommands() const;

    // The 16-bit clock (10 kHz ticks) set to a value as of the drive's current time.
    void setClock(std::uint16_t clock);

    void setWriteHook(int address, WriteHook hook);
    void setReadHook(int address, ReadHook hook);

    // Drive side of the bus. Each returns the reply payload (return values).
    void advance(Micros now);
    std::vector<std::uint8_t> executeInstant(const std::vector<Subcommand> &subs, Micros now);
    std::vector<std::uint8_t> executeBuffered(const std::vector<Subcommand> &subs, Micros now);
    // The fast cycle answers the status word and the low 16 bits of the position.
    void fastCycle(int w1, int w2, int *r1, int *r2, Micros now);
    std::uint16_t clock(Micros now);

private:
    struct State;
    mutable std::mutex mutex_;
    std::unique_ptr<State> d_;
};

// Subcommand stream of a command payload, decoded back to back.
std::vector<Subcommand> decodeSubcommands(const std::uint8_t *payload, std::size_t length);

// One return value in the form chosen by the return mode (0: 4 bytes ... 3: 1 byte).
void appendReturnValue(std::vector<std::uint8_t> &out, int mode, std::int32_t value);

} // namespace sim
