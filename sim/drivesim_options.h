#pragma once
#include "simbus.h"

#include <string>
#include <vector>

namespace sim {

// Command line of vorlane-drivesim.
struct DrivesimOptions
{
    std::vector<DriveConfig> drives;
    bool lineTime = false;
    int turnaroundUs = 50;
    FaultConfig faults;
    AdapterConfig adapter;
    bool help = false;
};

// False with a message for anything it does not understand.
bool parseDrivesimOptions(const std::vector<std::string> &args, DrivesimOptions *out,
                          std::string *error);
const char *drivesimUsage();

} // namespace sim
