/*
 * Converts drive counts to machine units by dividing by countsPerUnit, with the drive frequency
 * turning per-period values into per-second ones.
 */
#include "unitconversion.h"

#include <QCoreApplication>

// For feedback with fbr 500, axs 5, freq 2500 and div 1, there are 400 counts per unit, so 16
// counts per period give 16 * 2500 / 400 = 100.
double machineVelocity(const UnitScale &s, double hwunits, bool isSetpoint, bool rawHWscale)
{
    const double c = rawHWscale ? 1.0 : double(s.div);
    const double d = isSetpoint ? double(s.mul) / c : 1.0;
    return hwunits * s.freq / c / s.countsPerUnit() * d;
}

double machinePosition(const UnitScale &s, double hwunits, bool rawHWscale)
{
    // The casts keep the fraction: 1 over 2 must give 0.5, not 0.
    const double k = rawHWscale ? 1.0 : double(s.mul) / double(s.div);
    return k * hwunits / s.countsPerUnit();
}

double machineAcceleration(const UnitScale &s, double hwunits)
{
    return s.freq * (hwunits * s.freq) / double(s.div) / s.countsPerUnit();
}

QString formatG(double value, int digits)
{
    return QString::number(value, 'g', digits);
}

QString unitNameForAxisType(int index)
{
    switch (index) {
    case 0:
        return QStringLiteral("mm");
    case 1:
        return QStringLiteral("µm");
    case 2:
        return QCoreApplication::translate("UnitConversion", "inches");
    case 3:
        return QCoreApplication::translate("UnitConversion", "revs");
    case 4:
        return QCoreApplication::translate("UnitConversion", "degs");
    default:
        return QStringLiteral("error");
    }
}
