#pragma once
#include <string>

// Whether the user may open a serial device, and if not, what would let them: on Linux a
// port commonly belongs to a group (dialout) that a fresh user is not in.
struct PortAccess
{
    bool permitted = true;   // false only when the system refuses the user for lack of rights
    std::string group;       // the device's group, when the group may read and write it
    std::string user;        // the user asking
};

PortAccess portAccess(const char *path);
