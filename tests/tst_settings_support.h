#pragma once

// Per-user settings of a test program kept to itself: tests running at the same time never
// see or clear each other's values.

#include <QByteArray>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace testsettings {

// Call before the first settings object of the program is made.
inline void isolateUserSettings()
{
    static QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
}

} // namespace testsettings
