#pragma once

#include <QString>

// Model name of a device type id, e.g. "VARO Pro HC", optionally with the maker in front.
QString deviceModelName(int hwType, bool withMaker);
// Feature query about a drive of the given type and Vantix firmware version.
bool deviceHasFeature(int hwType, int vxFwVersion, int kind);
// Device family: the type id divided by 1000.
inline int deviceFamily(int hwType)
{
    return hwType / 1000;
}
