#pragma once
#include "drive.h"
#include "register_file.h"

// The parameter memory a drive starts with, by model and by what it runs.
namespace sim {

bool isPeltonType(int hwType);  // families 4, 5, 6
bool isVaroType(int hwType);    // VARO, VARO HC, VARO Pro and their submodels
bool isVaroProType(int hwType); // the Pro models only

// Factory state of a drive running its firmware: every parameter its model has.
void loadFirmwareRegisters(RegisterFile &regs, const DriveConfig &config);
// What a drive answers while its bootloader runs.
void loadBootloaderRegisters(RegisterFile &regs, const DriveConfig &config);

} // namespace sim
