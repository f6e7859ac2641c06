#pragma once

// Drive parameter addresses that the program uses outside the parameter table,
// and the values it writes to them. Shared by the worker and the drive simulator.

namespace reg {

constexpr int kBootloaderProbe = 2;   // reads 0 while the bootloader runs
constexpr int kProtocolVersion = 3;
constexpr int kProtocolCompat = 4;    // oldest protocol version the drive is compatible with
constexpr int kBufferFree = 6;        // free bytes in the command buffer
constexpr int kBufferRate = 8;        // buffered-command rate: 10000 / samples per second
constexpr int kReturnAddress = 9;     // address whose value (or attribute) replies carry
constexpr int kReturnMode = 10;       // width of the return values: 0, 1, 2 or 3
constexpr int kCommandErrors = 13;    // command error flags; writing 0 clears them
constexpr int kConnectMarker = 15;    // written 0 at connect and at disconnect

constexpr int kDigitalInputs = 128;
constexpr int kAnalogIn1 = 168;
constexpr int kAnalogIn2 = 169;
constexpr int kAnalogEncA = 170;
constexpr int kAnalogEncB = 171;
constexpr int kBootloaderCommand = 191;
constexpr int kBootloaderData = 192;
constexpr int kIncrementalSetpoint = 550;
constexpr int kAbsoluteSetpoint = 551;
constexpr int kFaults = 552;          // writing 0 clears the faults
constexpr int kStatus = 553;
constexpr int kSystemCommand = 554;
constexpr int kBusVoltage = 900;
constexpr int kOutputCurrent = 901;
constexpr int kVelocityFeedback = 902;
constexpr int kPositionFeedback = 903;
constexpr int kEnable = 2533;
constexpr int kControlInputs = 2534;
constexpr int kScopeTrigger = 5011;   // trigger to start; reads 0 when the capture is complete
constexpr int kScopeDivider = 5012;
constexpr int kScopeChannels = 5020;
constexpr int kScopeSampleIndex = 5333;
constexpr int kScopeSampleValue = 5334;
constexpr int kFirmwareVersion = 6010;
constexpr int kFirmwareCompat = 6011;
constexpr int kVantixVersion = 6014;
constexpr int kVantixCompat = 6015;
constexpr int kDeviceType = 6020;
constexpr int kHoming = 7532;          // 1 start, 0 abort
constexpr int kTemperature = 8007;
constexpr int kCurrentLimit = 8008;
constexpr int kLimitReason = 8009;
constexpr int kDebug1 = 8100;          // debug values 8100..8105
constexpr int kMeasureResult = 8104;   // reads 800 after a successful motor measurement
constexpr int kFaultLocation1 = 8110;
constexpr int kFaultLocation2 = 8111;

// Attribute bits added to the return address: the minimum or maximum instead of the value.
constexpr int kAttrMin = 0x4000;
constexpr int kAttrMax = 0x8000;

// Values of the system command parameter.
constexpr int kCmdSave = 1;
constexpr int kCmdRestart = 2;
constexpr int kCmdStopStream = 4;
constexpr int kCmdBootloader = 64;
constexpr int kCmdMeasure = 256;
constexpr int kCmdControlModeChanged = 512;

// Bits of the command error flags.
constexpr int kErrNack = 0x01;
constexpr int kErrInvalidAddress = 0x02;
constexpr int kErrInvalidValue = 0x04;
constexpr int kErrTooHigh = 0x08;
constexpr int kErrTooLow = 0x10;

constexpr int kMeasureOk = 800;

// Bits of the status register and the fault register that the program and the simulated
// drive act on (the status page decodes all of them).
constexpr int kStatusEnabled = 0x0010;
constexpr int kStatusTrackingWarning = 0x0040;
constexpr int kFaultTrackingError = 0x0002;

// Registers whose writing makes the drive act (its commands, its control, its bootloader) or
// changes how it answers (the return values), with what a write does. A settings file may not
// aim a parameter override at one of them, and the overrides dialog asks before it uses one.
struct ActingRegister
{
    int address;
    const char *effect;
};

// Marks a text that the window shows in its own language: the window's translation tools read
// it with its context; in the program it is the text itself.
#define VORLANE_TRANSLATABLE(context, text) text

constexpr ActingRegister kActingRegisters[] = {
    {kBufferRate, VORLANE_TRANSLATABLE(
                      "RegisterEffect",
                      "the buffered-command rate: sets the pace of the drive's setpoint stream")},
    {kReturnAddress,
     VORLANE_TRANSLATABLE("RegisterEffect",
                          "the return address: changes which value the drive's replies carry")},
    {kReturnMode,
     VORLANE_TRANSLATABLE("RegisterEffect",
                          "the return mode: changes the width of the drive's replies")},
    {kCommandErrors,
     VORLANE_TRANSLATABLE("RegisterEffect",
                          "the command error flags: a write clears the drive's record of refused "
                          "commands")},
    {kConnectMarker,
     VORLANE_TRANSLATABLE("RegisterEffect",
                          "the connection register: written at every connect and disconnect")},
    {kBootloaderCommand,
     VORLANE_TRANSLATABLE("RegisterEffect",
                          "the bootloader command: erases, programs and starts the firmware")},
    {kBootloaderData,
     VORLANE_TRANSLATABLE("RegisterEffect", "the bootloader data: firmware words to program")},
    {kIncrementalSetpoint,
     VORLANE_TRANSLATABLE("RegisterEffect", "the incremental setpoint: moves the motor")},
    {kAbsoluteSetpoint,
     VORLANE_TRANSLATABLE("RegisterEffect", "the absolute setpoint: moves the motor")},
    {kFaults, VORLANE_TRANSLATABLE("RegisterEffect",
                                   "the fault register: a write of 0 clears the drive's faults")},
    {kSystemCommand,
     VORLANE_TRANSLATABLE("RegisterEffect",
                          "the system command: saves, restarts, restarts into the bootloader or "
                          "measures the motor")},
    {kEnable, VORLANE_TRANSLATABLE("RegisterEffect", "the enable: enables or disables the drive")},
    {kControlInputs,
     VORLANE_TRANSLATABLE("RegisterEffect", "the control inputs: forces the drive's enable")},
    {kHoming,
     VORLANE_TRANSLATABLE("RegisterEffect", "homing: starts or aborts the homing sequence")},
};

// The register a write to the address reaches: the bus carries an address in 16 bits, of
// which the drive takes the top two as attribute bits (kAttrMin, kAttrMax) and the rest as
// the register, so 16938 (554 with bit 14 set) reaches 554.
constexpr int reachedRegister(long long address)
{
    return static_cast<int>(static_cast<unsigned long long>(address) & 0x3FFF);
}

// What a write to the address makes the drive do, judged by the register it reaches; nullptr
// for an address without such effect.
constexpr const char *actingRegisterEffect(long long address)
{
    for (const ActingRegister &r : kActingRegisters) {
        if (r.address == reachedRegister(address))
            return r.effect;
    }
    return nullptr;
}

} // namespace reg
