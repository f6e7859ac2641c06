#include "frame.h"

namespace {

const char kUnknown[] = "unknown cmdid";
constexpr int kFirstNamedId = 16;
constexpr int kNamedIds = 68;

// Names of identifiers 16..83, indexed by id - 16.
static const char *const kCommandNames[kNamedIds] = {
    "OBCMD_FAST_UPDATE_CYCLE",        // 0x10
    "OBCMD_FAST_UPDATE_CYCLE_RET",    // 0x11
    kUnknown,                         // 0x12
    kUnknown,                         // 0x13
    kUnknown,                         // 0x14
    kUnknown,                         // 0x15
    kUnknown,                         // 0x16
    kUnknown,                         // 0x17
    kUnknown,                         // 0x18
    kUnknown,                         // 0x19
    kUnknown,                         // 0x1A
    kUnknown,                         // 0x1B
    kUnknown,                         // 0x1C
    kUnknown,                         // 0x1D
    kUnknown,                         // 0x1E
    kUnknown,                         // 0x1F
    kUnknown,                         // 0x20
    kUnknown,                         // 0x21
    kUnknown,                         // 0x22
    kUnknown,                         // 0x23
    "OBCMD_INSTANT_CMD",              // 0x24
    "OBCMD_INSTANT_CMD_RET",          // 0x25
    kUnknown,                         // 0x26
    kUnknown,                         // 0x27
    kUnknown,                         // 0x28
    kUnknown,                         // 0x29
    kUnknown,                         // 0x2A
    kUnknown,                         // 0x2B
    kUnknown,                         // 0x2C
    kUnknown,                         // 0x2D
    kUnknown,                         // 0x2E
    kUnknown,                         // 0x2F
    kUnknown,                         // 0x30
    kUnknown,                         // 0x31
    kUnknown,                         // 0x32
    kUnknown,                         // 0x33
    "OBCMD_BUFFERED_CMD",             // 0x34
    "OBCMD_BUFFERED_CMD_RET",         // 0x35
    kUnknown,                         // 0x36
    kUnknown,                         // 0x37
    "OBCMD_BUFFERED_RETURN_DATA",     // 0x38
    kUnknown,                         // 0x39
    kUnknown,                         // 0x3A
    kUnknown,                         // 0x3B
    kUnknown,                         // 0x3C
    "OBCMD_BUFFERED_RETURN_DATA_RET", // 0x3D
    kUnknown,                         // 0x3E
    kUnknown,                         // 0x3F
    kUnknown,                         // 0x40
    kUnknown,                         // 0x41
    kUnknown,                         // 0x42
    kUnknown,                         // 0x43
    kUnknown,                         // 0x44
    kUnknown,                         // 0x45
    kUnknown,                         // 0x46
    kUnknown,                         // 0x47
    kUnknown,                         // 0x48
    kUnknown,                         // 0x49
    kUnknown,                         // 0x4A
    kUnknown,                         // 0x4B
    kUnknown,                         // 0x4C
    kUnknown,                         // 0x4D
    kUnknown,                         // 0x4E
    kUnknown,                         // 0x4F
    "OBCMD_GET_CLOCK",                // 0x50
    kUnknown,                         // 0x51
    kUnknown,                         // 0x52
    "OBCMD_GET_CLOCK_RET",            // 0x53
};

} // namespace

const char *commandName(int id)
{
    const int index = id - kFirstNamedId;
    if (index < 0 || index >= kNamedIds)
        return kUnknown;
    return kCommandNames[index];
}
