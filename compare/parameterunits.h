#pragma once

#include <QString>

// The unit the parameter pages show beside a parameter's field ("A", "seconds", "RPM"), or an
// empty text for parameters shown without one, as choices, or in the drive's own units.
QString parameterUnit(const QString &name);

// A parameter's value as text: the serial number and unique ids as integers (the ids in
// hexadecimal, as the graph page lists them), any other value as the command-line tool prints
// numbers (formatNumber).
QString parameterValueText(const QString &name, double value);
