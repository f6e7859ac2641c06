#include "readings.h"

namespace {

constexpr float kAnalogVoltsPerCount = 10.0f / 16384.0f;
constexpr double kVelocityCycleHz = 2500;

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

QString limitReasonText(qint32 code)
{
    switch (code) {
    case 0:
        return QStringLiteral("None");
    case 1:
        return QStringLiteral("Voltage limit");
    case 2:
        return QStringLiteral("Settings");
    case 3:
        return QStringLiteral("I<sup>2</sup>t");
    case 4:
        return QStringLiteral("Temperature");
    case 5:
        return QStringLiteral("Power limit");
    default:
        return QStringLiteral("Unknown");
    }
}

Readings convertReadings(const StatusReadings &r, double feedbackResolution)
{
    Readings out;
    out.analogIn1 = r.analogIn1 * kAnalogVoltsPerCount;
    out.analogIn2 = r.analogIn2 * kAnalogVoltsPerCount;
    out.analogEncA = r.analogEncA * kAnalogVoltsPerCount;
    out.analogEncB = r.analogEncB * kAnalogVoltsPerCount;
    out.limitReason = limitReasonText(r.limitReason);
    out.currentLimit = r.currentLimit / 1000.0f;
    out.busVoltage = static_cast<quint16>(r.busVoltage) / 100.0f;
    out.outputCurrent = static_cast<float>(static_cast<qint16>(r.outputCurrent) / kCurrentScale);
    out.temperature = r.temperature / 100.0f;
    out.velocityRaw = static_cast<qint16>(r.velocityFeedback);
    // Four counts per feedback line; the raw velocity counts per control cycle.
    const double countsPerRevolution = qMax(1.0, 4 * feedbackResolution);
    out.velocity = out.velocityRaw / countsPerRevolution * kVelocityCycleHz;
    out.position = r.positionFeedback;
    out.setpoint = r.setpointValue;
    for (int i = 0; i < 6; ++i)
        out.debug[i] = r.debug[i];
    out.customAddress = r.customAddress;
    out.customValue = r.customValue;
    return out;
}

QString readingsText(int selector, const Readings &v, bool pelton)
{
    if (selector != 0)
        return QString();
    QString t;
    t += QLatin1String("Analog in 1&nbsp;&nbsp;") + fixed(v.analogIn1, 2) + QLatin1String(" V <br>");
    t += QLatin1String("Analog in 2&nbsp;&nbsp;") + fixed(v.analogIn2, 2) + QLatin1String(" V <br>");
    t += QLatin1String("Analog Enc A&nbsp;&nbsp;") + fixed(v.analogEncA, 2) +
         QLatin1String(" V <br>");
    t += QLatin1String("Analog Enc B&nbsp;&nbsp;") + fixed(v.analogEncB, 2) +
         QLatin1String(" V <br>");
    t += QLatin1String("<br/>");
    t += QLatin1String("HV bus voltage&nbsp;&nbsp;") + fixed(v.busVoltage, 1) +
         QLatin1String(" VDC<br>");
    if (!pelton)
        t += QLatin1String("Device temperature&nbsp;&nbsp;") + fixed(v.temperature, 0) +
             QLatin1String(" &deg;C<br>");
    t += QLatin1String("Actual current limit&nbsp;&nbsp;&plusmn;") + fixed(v.currentLimit, 1) +
         QLatin1String(" A<br>");
    t += QLatin1String("Last limit reason&nbsp;&nbsp;") + v.limitReason + QLatin1String("<br>");
    t += QLatin1String("Output current&nbsp;&nbsp;") + fixed(v.outputCurrent, 2) +
         QLatin1String(" A<br>");
    t += QLatin1String("Velocity feedback&nbsp;&nbsp;") + QString::number(v.velocity, 'g', 3) +
         QLatin1String(" r/s<br>");
    t += QLatin1String("Velocity feedback (raw)&nbsp;&nbsp;") + QString::number(v.velocityRaw) +
         QLatin1String("<br>");
    t += QLatin1String("Position feedback&nbsp;&nbsp;") + QString::number(v.position) +
         QLatin1String("<br>");
    t += QLatin1String("Setpoint value&nbsp;&nbsp;") + QString::number(v.setpoint) +
         QLatin1String("<br>");
    if (v.customAddress != 0)
        t += QLatin1String("Param ") + QString::number(v.customAddress) +
             QLatin1String("&nbsp;&nbsp;") + QString::number(v.customValue) + QLatin1String("<br>");
    t += QLatin1String("<br>");
    for (int i = 0; i < 6; ++i)
        t += QStringLiteral("Debug %1&nbsp;&nbsp;").arg(i + 1) + QString::number(v.debug[i]) +
             QLatin1String("<br>");
    return t;
}
