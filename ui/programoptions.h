#pragma once

#include <QStringList>

// The command line switch that skips the start-up agreement and shows developer controls;
// compared exactly, anywhere among the arguments.
bool developerModeRequested(const QStringList &arguments);
