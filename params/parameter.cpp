/*
 * Converts a parameter between the drive's integer and the GUI value, and tells by model, control
 * mode and motor type whether it applies.
 */
#include "parameter.h"

#include <QStringList>
#include <cmath>
#include <limits>

qint32 Parameter::toDrive(double guiValue) const
{
    // With scaling 1 and offset -1, GUI value 0 becomes 1, and fromDrive(1) gives 0 again.
    return truncateToInt32(std::round(guiValue * scaling - offset));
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
        // A prefix match: "Varo" also covers a model named "Varo Pro", but not the reverse.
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
    // Checked before the cast, which is undefined for values out of range.
    if (value >= 2147483647.0)
        return std::numeric_limits<qint32>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(value);
}
