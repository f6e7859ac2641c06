#pragma once

#include <cstdint>

// The desktop window manager's composition ("glass"), where the platform has one. On Windows
// the manager's library is looked up at run time and is optional; elsewhere nothing is there.
namespace glass {

// Native message number that tells a window the composition was switched on or off.
constexpr unsigned kCompositionChangedMessage = 0x31E;

// Whether windows are composed by the desktop window manager; false when that cannot be asked.
bool compositionEnabled();

// Whether the window manager can extend window frames at all.
bool frameExtensionAvailable();

// Extends the frame of the native window into its client area by the given margins, in pixels;
// margins of -1 turn the whole window into one sheet of glass. False when refused or unavailable.
bool extendFrame(std::uintptr_t nativeWindow, int left, int top, int right, int bottom);

// The message number of a native message handed to a window's native event hook (the platform's
// generic message record); 0 where the platform has no such record.
unsigned nativeMessageNumber(const void *message);

} // namespace glass
