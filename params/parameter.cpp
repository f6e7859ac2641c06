#include "parameter.h"

#include <QStringList>
#include <cmath>
#include <cstdint>
#include <limits>

qint32 Parameter::toDrive(double guiValue) const
{
    const double raw = std::round(guiValue * scaling - offset);
    if (std::isnan(raw))
        return 0;
    // Keep the low 32 bits of the rounded integer; values beyond 64 bits saturate first so the
    // conversion never leaves the defined range.
    constexpr double kLimit = 9.2233720368547748e18;
    std::int64_t wide;
    if (raw >= kLimit)
        wide = std::numeric_limits<std::int64_t>::max();
    else if (raw <= -kLimit)
        wide = std::numeric_limits<std::int64_t>::min();
    else
        wide = static_cast<std::int64_t>(raw);
    return static_cast<qint32>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

double Parameter::fromDrive(qint32 raw) const
{
    return (static_cast<double>(raw) + offset) / scaling;
}

bool Parameter::existsOnDevice(const QString &modelName) const
{
    const QString model = modelName.toUpper();
    const QStringList pieces = deviceTypes.split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (const QString &piece : pieces) {
        if (model.startsWith(piece.toUpper()))
            return true;
    }
    return false;
}

bool Parameter::appliesTo(const QString &modelName, int controlModeIndex, int motorTypeIndex) const
{
    return existsOnDevice(modelName) && !hiddenForControlModes.contains(controlModeIndex) &&
           !hiddenForMotorTypes.contains(motorTypeIndex);
}

qint32 truncateToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<qint32>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(value);
}
