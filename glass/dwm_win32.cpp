#include "dwm.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace glass {

namespace {

// The frame margins as the window manager takes them: left, right, top, bottom widths.
struct FrameMargins
{
    int leftWidth;
    int rightWidth;
    int topHeight;
    int bottomHeight;
};

using IsCompositionEnabledFn = HRESULT(WINAPI *)(BOOL *);
using ExtendFrameFn = HRESULT(WINAPI *)(HWND, const FrameMargins *);

HMODULE library = nullptr;
IsCompositionEnabledFn isCompositionEnabledFn = nullptr;
ExtendFrameFn extendFrameFn = nullptr;

// Loads the window manager's library from the system folder only, and looks its entry points
// up; once the composition query is found the lookup is not repeated.
bool resolve()
{
    if (isCompositionEnabledFn)
        return true;
    if (!library)
        library = LoadLibraryExW(L"dwmapi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library)
        return false;
    isCompositionEnabledFn = reinterpret_cast<IsCompositionEnabledFn>(
        reinterpret_cast<void *>(GetProcAddress(library, "DwmIsCompositionEnabled")));
    extendFrameFn = reinterpret_cast<ExtendFrameFn>(
        reinterpret_cast<void *>(GetProcAddress(library, "DwmExtendFrameIntoClientArea")));
    return isCompositionEnabledFn != nullptr;
}

} // namespace

bool compositionEnabled()
{
    if (!resolve())
        return false;
    BOOL enabled = FALSE;
    return SUCCEEDED(isCompositionEnabledFn(&enabled)) && enabled;
}

bool frameExtensionAvailable()
{
    resolve();
    return extendFrameFn != nullptr;
}

bool extendFrame(std::uintptr_t nativeWindow, int left, int top, int right, int bottom)
{
    if (!frameExtensionAvailable())
        return false;
    const FrameMargins margins{left, right, top, bottom};
    return SUCCEEDED(extendFrameFn(reinterpret_cast<HWND>(nativeWindow), &margins));
}

unsigned nativeMessageNumber(const void *message)
{
    return message ? static_cast<const MSG *>(message)->message : 0;
}

} // namespace glass
