#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// One drive parameter: its address, the linear conversion between the drive's integer and
// the value shown in the GUI, the drive-reported range and where it applies.
struct Parameter
{
    double value = 0;
    double min = 0;
    double max = 0;
    qint32 addr = 0;
    double scaling = 1.0;
    double offset = 0.0;
    QString name;
    bool widgetBound = true;
    bool readonly = true;
    QString deviceTypes = QStringLiteral("Pelton,Varo,Varo Pro");
    QString groupWidget;
    QList<int> hiddenForControlModes;
    QList<int> hiddenForMotorTypes;

    // GUI value to drive integer: value * scaling - offset, rounded half away from zero;
    // beyond the 32-bit range it saturates, NaN gives 0.
    qint32 toDrive(double guiValue) const;
    // Drive integer to GUI value: (raw + offset) / scaling.
    double fromDrive(qint32 raw) const;
    bool existsOnDevice(const QString &modelName) const;
    bool appliesTo(const QString &modelName, int controlModeIndex, int motorTypeIndex) const;
};

// A double truncated toward zero into 32 bits; out-of-range values saturate, NaN gives 0.
qint32 truncateToInt32(double value);
