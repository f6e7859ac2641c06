#include "port_access.h"

// Serial ports on Windows have no per-user permissions: a failed open means the port is
// missing or in use.
PortAccess portAccess(const char *)
{
    return PortAccess();
}
