#pragma once

#include <QString>
#include <QtGlobal>

#include "statusreadings.h"

// The drive's measured quantities of one status poll, converted to display units.
struct Readings
{
    float analogIn1 = 0;     // V
    float analogIn2 = 0;     // V
    float analogEncA = 0;    // V
    float analogEncB = 0;    // V
    QString limitReason;     // text of the last limit reason code
    float currentLimit = 0;  // A
    float busVoltage = 0;    // VDC
    float outputCurrent = 0; // A
    float temperature = 0;   // degrees Celsius; -1 on models that do not report it
    double velocity = 0;     // revolutions per second
    qint32 velocityRaw = 0;
    qint32 position = 0;
    qint32 setpoint = 0;
    qint32 debug[6] = {0, 0, 0, 0, 0, 0};
    qint32 customAddress = 0; // 0: no custom parameter shown
    qint32 customValue = -1;
};

// Factor from the output current register to amperes; the scope scales currents by it too.
constexpr double kCurrentScale = 560;

// "None", "Voltage limit", "Settings", "I<sup>2</sup>t", "Temperature", "Power limit" for 0..5,
// "Unknown" otherwise.
QString limitReasonText(qint32 code);

// Converts the poll's registers; the velocity takes the feedback resolution (FBR) into account.
Readings convertReadings(const StatusReadings &registers, double feedbackResolution);

// Selector 0: the readings text (HTML) shown on the device state page, without the temperature
// line for Pelton models. Any other selector: the second readings text, always empty.
QString readingsText(int selector, const Readings &readings, bool pelton);
