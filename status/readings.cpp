/*
 * Turns the raw registers of one status poll into display units and then into HTML lines. Data
 * runs one way: convertReadings scales a StatusReadings and resolves the limit code through
 * limitReasonText, then readingsText formats the resulting Readings without looking at a register
 * again. Nothing is kept between calls, so the scaling and sign rules all sit in convertReadings,
 * and readingsText decides only rounding, order and which lines appear.
 */
#include "readings.h"

#include <QCoreApplication>

namespace {

// 16384 counts correspond to 10 V, so a register value of 8192 becomes 5 V and a negative count
// gives a negative voltage.
constexpr float kAnalogVoltsPerCount = 10.0f / 16384.0f;
constexpr double kVelocityCycleHz = 2500;

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// One reading: its translated name, two blanks, the value and what follows it.
QString line(const char *name, const QString &value, const char *after)
{
    // The name is looked up at run time, so it must be a literal marked for the "Readings"
    // context. The value goes in unescaped, which lets the markup of the I<sup>2</sup>t reason
    // through.
    return QCoreApplication::translate("Readings", name) + QLatin1String("&nbsp;&nbsp;") + value +
           QLatin1String(after);
}

} // namespace

QString limitReasonText(qint32 code)
{
    switch (code) {
    case 0:
        return QCoreApplication::translate("Readings", "None");
    case 1:
        return QCoreApplication::translate("Readings", "Voltage limit");
    case 2:
        return QCoreApplication::translate("Readings", "Settings");
    case 3:
        return QStringLiteral("I<sup>2</sup>t");
    case 4:
        return QCoreApplication::translate("Readings", "Temperature");
    case 5:
        return QCoreApplication::translate("Readings", "Power limit");
    default:
        return QCoreApplication::translate("Readings", "Unknown");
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
    // Only the low 16 bits count, read as unsigned: 40000 gives 400 V, even if the register
    // arrives sign-extended as -25536.
    out.busVoltage = static_cast<quint16>(r.busVoltage) / 100.0f;
    // Here the low 16 bits are signed, since current flows both ways: 64976 becomes -560 and so -1
    // A.
    out.outputCurrent = static_cast<float>(static_cast<qint16>(r.outputCurrent) / kCurrentScale);
    out.temperature = r.temperature / 100.0f;
    out.velocityRaw = static_cast<qint16>(r.velocityFeedback);
    // Four counts per feedback line; the raw velocity counts per control cycle.
    const double countsPerRevolution = qMax(1.0, 4 * feedbackResolution);
    // With 500 lines a revolution has 2000 counts, so a raw velocity of 8 gives 8 / 2000 * 2500 =
    // 10 r/s. The lower bound of 1 on the divisor keeps a resolution of zero from dividing by
    // zero.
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
    t += line(QT_TRANSLATE_NOOP("Readings", "Analog in 1"), fixed(v.analogIn1, 2), " V <br>");
    t += line(QT_TRANSLATE_NOOP("Readings", "Analog in 2"), fixed(v.analogIn2, 2), " V <br>");
    t += line(QT_TRANSLATE_NOOP("Readings", "Analog Enc A"), fixed(v.analogEncA, 2), " V <br>");
    t += line(QT_TRANSLATE_NOOP("Readings", "Analog Enc B"), fixed(v.analogEncB, 2), " V <br>");
    t += QLatin1String("<br/>");
    t += line(QT_TRANSLATE_NOOP("Readings", "HV bus voltage"), fixed(v.busVoltage, 1), " VDC<br>");
    if (!pelton)
        t += line(QT_TRANSLATE_NOOP("Readings", "Device temperature"), fixed(v.temperature, 0),
                  " &deg;C<br>");
    t += line(QT_TRANSLATE_NOOP("Readings", "Actual current limit"),
              QLatin1String("&plusmn;") + fixed(v.currentLimit, 1), " A<br>");
    t += line(QT_TRANSLATE_NOOP("Readings", "Last limit reason"), v.limitReason, "<br>");
    t += line(QT_TRANSLATE_NOOP("Readings", "Output current"), fixed(v.outputCurrent, 2), " A<br>");
    // Three significant digits rather than fixed decimals keep slow speeds readable; from 1000 r/s
    // on, this format switches to an exponent, as in 1.23e+03.
    t += line(QT_TRANSLATE_NOOP("Readings", "Velocity feedback"),
              QString::number(v.velocity, 'g', 3), " r/s<br>");
    t += line(QT_TRANSLATE_NOOP("Readings", "Velocity feedback (raw)"),
              QString::number(v.velocityRaw), "<br>");
    t += line(QT_TRANSLATE_NOOP("Readings", "Position feedback"), QString::number(v.position),
              "<br>");
    t += line(QT_TRANSLATE_NOOP("Readings", "Setpoint value"), QString::number(v.setpoint), "<br>");
    if (v.customAddress != 0)
        t += QCoreApplication::translate("Readings", "Param %1").arg(v.customAddress) +
             QLatin1String("&nbsp;&nbsp;") + QString::number(v.customValue) + QLatin1String("<br>");
    t += QLatin1String("<br>");
    for (int i = 0; i < 6; ++i)
        t += QCoreApplication::translate("Readings", "Debug %1").arg(i + 1) +
             QLatin1String("&nbsp;&nbsp;") + QString::number(v.debug[i]) + QLatin1String("<br>");
    return t;
}
