#include "dwm.h"

// Platforms without a desktop window manager library: windows keep their plain frame.
namespace glass {

bool compositionEnabled()
{
    return false;
}

bool frameExtensionAvailable()
{
    return false;
}

bool extendFrame(std::uintptr_t, int, int, int, int)
{
    return false;
}

unsigned nativeMessageNumber(const void *)
{
    return 0;
}

} // namespace glass
