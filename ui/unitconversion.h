#pragma once

#include <QString>

// Inputs of the machine-unit conversions, read from the pages at the moment of conversion.
struct UnitScale
{
    int fbr = 0;          // feedback pulses per revolution
    double axs = 1.0;     // machine units per motor revolution
    int mul = 1;          // setpoint multiplier
    int div = 1;          // setpoint divider
    double freq = 2500.0; // drive update frequency, Hz

    double countsPerUnit() const { return double(4 * fbr) / axs; }
};

double machineVelocity(const UnitScale &s, double hwunits, bool isSetpoint, bool rawHWscale);
double machinePosition(const UnitScale &s, double hwunits, bool rawHWscale);
double machineAcceleration(const UnitScale &s, double hwunits);

// "%g" style formatting with the given number of significant digits.
QString formatG(double value, int digits);

// Unit name of an axis type index ("error" for an unknown one).
QString unitNameForAxisType(int index);
