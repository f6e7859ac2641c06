#pragma once

#include <QString>

// A value as the tool prints it: whole numbers as integers (21000001, not 2.1e+07), any other
// value with the fewest digits that read back as the same double.
QString formatNumber(double value);
