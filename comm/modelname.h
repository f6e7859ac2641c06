#pragma once

#include <QString>

struct NodeType;

// Feature kinds of the feature query (Connection::hasFeature).
namespace feature {
enum Kind : int {
    BootloaderRestart = 0, // restart into the bootloader offered: Varo family
    MotorMeasurement = 1,  // resistance and inductance measurement: Varo family
    FactoryReset = 2,      // reset to factory state with a firmware upgrade: Varo family
    VaroFamily = 3,        // Varo family (control mode change handling)
    PeltonFamily = 4,      // Pelton family: no temperature reading
    HomingInTorqueMode = 5, // Varo Pro, Vantix firmware above 1084
    RawSoftLimits = 6,      // soft limits and homing offsets in raw counts: as kind 5
    NotchFilter = 7,        // Varo Pro, Vantix firmware above 1085
    VaroProVantix1086 = 8,  // as kind 7
};
} // namespace feature

enum class DriveFamily { Unknown, Pelton, Varo };

// What a drive is, worked out once from its device type id and Vantix firmware version.
struct DriveIdentity
{
    int hwType = 0;
    int vxFwVersion = 0;
    QString model; // model name without the maker, e.g. "VARO Pro HC"
    DriveFamily family = DriveFamily::Unknown;
    bool varoPro = false; // a VARO Pro model of any kind

    static DriveIdentity of(int hwType, int vxFwVersion = 0);
    bool hasFeature(int kind) const;
};

// Model name of a device type id, e.g. "VARO Pro HC", optionally with the maker in front.
QString deviceModelName(int hwType, bool withMaker);
// Feature query about a drive of the given type and Vantix firmware version.
bool deviceHasFeature(int hwType, int vxFwVersion, int kind);
// Device family: the type id divided by 1000.
inline int deviceFamily(int hwType)
{
    return hwType / 1000;
}
// One drive of a scan as the node list and vorlanectl show it.
QString nodeDescription(const NodeType &node);
