#include "model_table.h"

#include "registers.h" // register numbers shared with the bus layer

namespace sim {

namespace {

constexpr std::int32_t kMax30 = (1 << 29) - 1;
constexpr std::int32_t kMin30 = -(1 << 29);

enum Models { kAll, kVaroAll, kVaroPro };

// One configuration parameter with its factory value and the range the drive reports.
struct Row
{
    int address;
    std::int32_t value;
    std::int32_t min;
    std::int32_t max;
    Models models;
};

// The writable configuration parameters, values in the drive's integers.
const Row kRows[] = {
    {573, 0, 0, 2, kVaroAll},               // CEI electrical interface
    {14, 0, 0, 239, kVaroAll},              // OBO bus address offset
    {424, 0, 0, 3, kVaroPro},               // TRF1
    {426, 0, 0, 3, kVaroPro},               // TRF2
    {425, 0, 0, 5000, kVaroPro},            // TRA1, mA
    {427, 0, 0, 1024, kVaroPro},            // TRA2
    {571, 0, 0, 30000, kVaroPro},           // MPP, W
    {240, 655616, 0, 0x0FFFFFFF, kVaroPro}, // NOTCHFILT: 1.0 Hz, Q 0.1, no attenuation
    {241, 0, 0, 10000, kVaroPro},           // TED
    {242, 0, 0, 10000, kVaroPro},           // TEF
    {243, 0, 0, 10000, kVaroPro},           // TEI
    {565, 2000, 0, 50000, kAll},            // FBR, pulses per revolution
    {493, 1, 0, 8, kAll},                   // FBD
    {494, 0, 0, 8, kAll},                   // FB2D
    {490, 2, 0, 4, kAll},                   // TBW
    {202, 1500, 0, 32767, kAll},            // KVP
    {200, 200, 0, 32767, kAll},             // KVI
    {201, 60, 0, 32767, kAll},              // KPP
    {220, 0, 0, 32767, kAll},               // VFF
    {221, 0, 0, 32767, kAll},               // AFF
    {222, 0, 0, 1024, kAll},                // PFF
    {559, 2, 1, 3, kAll},                   // CM: 1 position, 2 velocity, 3 torque
    {558, 3, 0, 4, kAll},                   // MT: 3 phase motor
    {230, 0, 0, 8, kAll},                   // AD
    {567, 0x0800, 0, 0xFFFF, kAll},         // FLAGS: setpoint smoothing
    {411, 6000, 0, 25000, kAll},            // MMC, mA
    {410, 3000, 0, 17000, kAll},            // MCC, mA
    {421, 50, 0, 100, kAll},                // FOC: medium
    {569, 5000, 0, 39999, kAll},            // FOV, 10 mV
    {570, 1000, 0, 39999, kAll},            // FUV, 10 mV
    {555, 2000, 0, 16384, kAll},            // FPT
    {556, 1000, 0, 32767, kAll},            // FVT
    {496, 1000, 0, 32767, kAll},            // FEV
    {568, 0, 0, 32767, kAll},               // FMO
    {498, 0, 0, 3, kAll},                   // LSF
    {491, 100000, 1, 500000000, kAll},      // AXS: 1 unit per revolution
    {492, 3, 0, 4, kAll},                   // AXT: rotary, revolutions
    {495, 2500, 0, 12500, kAll},            // FFT: 1 s
    {562, 0, 0, 6, kAll},                   // CRI: serial only
    {561, 1, 1, 32767, kAll},               // DIV
    {560, 1, 1, 32767, kAll},               // MUL
    {800, 100, 0, 32767, kAll},             // CAL
    {801, 100, 0, 32767, kAll},             // CSD
    {802, 400, 0, 32767, kAll},             // CVL
    {557, 0, 0, 32767, kAll},               // CRV
    {405, 1500, 0, 32000, kAll},            // MR, mOhm
    {406, 2000, 0, 32000, kAll},            // ML, uH
    {430, 60, 10, 5000, kAll},              // MTC, s
    {566, 4, 1, 50, kAll},                  // MPC: 8 poles
    {572, 3000, 0, 60000, kAll},            // MMS, rpm
    {563, 0, -16384, 16384, kAll},          // CAO
    {806, 0, 0, 0xFF, kAll},                // HOMING: disabled
    {804, 100, 0, 999, kAll},               // HMV
    {803, 50, 0, 32767, kAll},              // HMA
    {808, 1000, 0, 32767, kAll},            // HMH
    {415, 1000, 0, 15000, kAll},            // HMT, mA
    {835, 0, kMin30, kMax30, kAll},         // HHL
    {836, 0, kMin30, kMax30, kAll},         // HLL
    {823, 0, -32767, 32767, kAll},          // HMF
    {8120, 0, 0, 16383, kAll},              // override slot addresses
    {8121, 0, 0, 16383, kAll},
    {8122, 0, 0, 16383, kAll},
    {8125, 0, kMin30, kMax30, kAll}, // override slot values
    {8126, 0, kMin30, kMax30, kAll},
    {8127, 0, kMin30, kMax30, kAll},
    {911, 100, 0, 10000, kAll}, // BED, ms
    {910, 100, 0, 10000, kAll}, // BER, ms
    {912, 8, 1, 16, kAll},      // BDD
};

bool hasRows(Models models, int hwType)
{
    switch (models) {
    case kVaroAll:
        return isVaroType(hwType);
    case kVaroPro:
        return isVaroProType(hwType);
    default:
        return true;
    }
}

void readOnly(RegisterFile &regs, int address, std::int32_t value, std::int32_t min = 0,
              std::int32_t max = kMax30)
{
    regs.define(address, value, min, max, true);
}

// Registers every drive has, firmware and bootloader alike.
void loadCommonRegisters(RegisterFile &regs, const DriveConfig &c)
{
    readOnly(regs, reg::kProtocolVersion, c.protocolVersion, 0, 0xFFFF);
    readOnly(regs, reg::kProtocolCompat, c.protocolCompat, 0, 0xFFFF);
    regs.define(reg::kReturnAddress, 0, 0, 0xFFFF);
    regs.define(reg::kReturnMode, 0, 0, 3);
    regs.define(reg::kCommandErrors, 0, 0, 0x1F);
    regs.define(reg::kConnectMarker, 0, 0, 0xFFFF);
    regs.define(reg::kFaults, 0, 0, 0xFFFF);
    readOnly(regs, reg::kStatus, 0, 0, 0xFFFF);
    regs.define(reg::kSystemCommand, 0, 0, 0xFFFF);
    readOnly(regs, reg::kDeviceType, c.hwType, 0, 0xFFFF);
    readOnly(regs, 6002, c.serial); // serial number
    readOnly(regs, reg::kFaultLocation1, 0);
    readOnly(regs, reg::kFaultLocation2, 0);
}

void loadIdentification(RegisterFile &regs, const DriveConfig &c)
{
    readOnly(regs, reg::kBootloaderProbe, 1, 0, 1);
    readOnly(regs, reg::kFirmwareVersion, c.fwVersion, 0, 0xFFFF);
    readOnly(regs, reg::kFirmwareCompat, c.fwCompat, 0, 0xFFFF);
    readOnly(regs, reg::kVantixVersion, c.vxVersion, 0, 0xFFFF);
    readOnly(regs, reg::kVantixCompat, c.vxCompat, 0, 0xFFFF);
    readOnly(regs, 6055, 2500, 0, 100000); // PIF: control loop frequency, Hz
    if (isVaroType(c.hwType)) {
        readOnly(regs, 6003, c.uid);           // UID
        readOnly(regs, 6016, c.buildRevision); // build revision
    }
}

// Control, status and reading registers of the running firmware.
void loadControlRegisters(RegisterFile &regs, const DriveConfig &c)
{
    readOnly(regs, reg::kBufferFree, c.bufferSize, 0, c.bufferSize);
    regs.define(reg::kBufferRate, 200, 1, 10000);
    readOnly(regs, reg::kDigitalInputs, 0x6001, 0, kMax30);
    for (int a = reg::kAnalogIn1; a <= reg::kAnalogEncB; ++a)
        readOnly(regs, a, 0, -16384, 16384);
    regs.define(reg::kIncrementalSetpoint, 0, kMin30, kMax30);
    regs.define(reg::kAbsoluteSetpoint, 0, kMin30, kMax30);
    readOnly(regs, reg::kBusVoltage, 4800, 0, 0xFFFF);
    readOnly(regs, reg::kOutputCurrent, 0, -32768, 32767);
    readOnly(regs, reg::kVelocityFeedback, 0, -32768, 32767);
    readOnly(regs, reg::kPositionFeedback, 0, kMin30, kMax30);
    regs.define(reg::kEnable, 0, 0, 1);
    regs.define(reg::kControlInputs, c.controlInputs, 0, 0xFF);
    regs.define(reg::kScopeTrigger, 0, 0, 4);
    regs.define(reg::kScopeDivider, 0, 0, 1000);
    regs.define(reg::kScopeChannels, 0, 0, 0x1FFFFFF); // every channel bit
    regs.define(reg::kScopeSampleIndex, 0, 0, 1999);
    readOnly(regs, reg::kScopeSampleValue, 0, -32768, 65535);
    regs.define(reg::kHoming, 0, 0, 1);
    if (!isPeltonType(c.hwType))
        readOnly(regs, reg::kTemperature, 3500, -4000, 15000);
    readOnly(regs, reg::kCurrentLimit, 6000, 0, 50000);
    readOnly(regs, reg::kLimitReason, 0, 0, 5);
    for (int a = reg::kDebug1; a <= reg::kDebug1 + 5; ++a)
        readOnly(regs, a, 0, kMin30, kMax30);
}

} // namespace

bool isPeltonType(int hwType)
{
    const int family = hwType / 1000;
    return family == 4 || family == 5 || family == 6;
}

bool isVaroType(int hwType)
{
    const int group = hwType / 100;
    return group == 110 || group == 112 || group == 114;
}

bool isVaroProType(int hwType)
{
    const int group = hwType / 100;
    return group == 114 || ((group == 110 || group == 112) && hwType % 10 == 1);
}

void loadFirmwareRegisters(RegisterFile &regs, const DriveConfig &config)
{
    regs.clear();
    loadCommonRegisters(regs, config);
    loadIdentification(regs, config);
    loadControlRegisters(regs, config);
    for (const Row &row : kRows) {
        if (!hasRows(row.models, config.hwType))
            continue;
        regs.define(row.address, row.value, row.min, row.max);
        regs.find(row.address)->persistent = true;
    }
}

void loadBootloaderRegisters(RegisterFile &regs, const DriveConfig &config)
{
    regs.clear();
    loadCommonRegisters(regs, config);
    readOnly(regs, reg::kBootloaderProbe, 0, 0, 1);
    readOnly(regs, reg::kFirmwareVersion, config.bootloaderVersion, 0, 0xFFFF);
    readOnly(regs, reg::kFirmwareCompat, config.bootloaderVersion, 0, 0xFFFF);
    regs.define(reg::kBootloaderCommand, 0, 0, 0xFF);
    regs.define(reg::kBootloaderData, 0, 0, 0xFFFF);
    regs.set(reg::kFaults, config.bootloaderFaults);
}

} // namespace sim
