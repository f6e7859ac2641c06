/*
 * Turns a parameter's name and value into display text: a linear search of one fixed table gives
 * the unit, and the name picks the number's form. The two functions are independent and keep no
 * state.
 */
#include "parameterunits.h"

#include <cmath>

#include "numbers.h"

namespace {

struct Unit
{
    const char *name;
    const char *unit;
};

// The right-hand labels and suffixes of the parameter pages.
const Unit kUnits[] = {
    {"TRA1", "A"},      {"TRA2", "%"},       {"MPP", "Watts"},
    {"TED", "%"},       {"TEF", "%"},        {"TEI", "%"},
    {"FBR", "PPR"},     {"PFF", "%"},        {"MMC", "A"},
    {"MCC", "A"},       {"FOV", "DC Volts"}, {"FUV", "DC Volts"},
    {"FFT", "seconds"}, {"CAO", "%"},        {"MR", "Ohms"},
    {"ML", "mH"},       {"MTC", "seconds"},  {"MPC", "magnetic poles"},
    {"MMS", "RPM"},     {"HMT", "A"},        {"BED", "seconds"},
    {"BER", "seconds"},
};

} // namespace

QString parameterUnit(const QString &name)
{
    for (const Unit &u : kUnits) {
        if (name == QLatin1String(u.name))
            return QLatin1String(u.unit);
    }
    return QString();
}

QString parameterValueText(const QString &name, double value)
{
    if (std::isnan(value))
        return QString();
    const bool id = name == QLatin1String("UID") || name == QLatin1String("BUILDREVISION");
    // Below 9.0e15 a double still holds every integer exactly (up to 2^53, about 9.007e15) and the
    // cast to qint64 is defined; a negative or larger value goes to formatNumber.
    if ((id || name == QLatin1String("HWSERIAL")) && value >= 0 && value < 9.0e15) {
        const qint64 whole = qint64(value);
        // Ids keep their low 30 bits: 0x40000001 is shown as 1.
        return id ? QString::number(whole & 0x3FFFFFFF, 16) : QString::number(whole);
    }
    return formatNumber(value);
}
