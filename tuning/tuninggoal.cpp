/*
 * Holds the tuning goal's fixed choices and the arithmetic of a gain's bounds. Names for the
 * command line and JSON are plain literals, while text for the window goes through translate, so
 * changing the language leaves the former alone. No function here keeps state beyond one constant
 * table of targets.
 */
#include "tuninggoal.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>

QString loopName(TuningLoop loop)
{
    return loop == TuningLoop::Velocity ? QStringLiteral("velocity") : QStringLiteral("position");
}

int controlModeOf(TuningLoop loop)
{
    // The CM choice: 0 position control, 1 velocity control.
    return loop == TuningLoop::Velocity ? 1 : 0;
}

const QList<TuningTarget> &namedTargets()
{
    static const QList<TuningTarget> targets = {
        {QStringLiteral("smooth"), 2},
        {QStringLiteral("balanced"), 10},
        {QStringLiteral("stiff"), 20},
    };
    return targets;
}

TuningTarget targetNamed(const QString &name)
{
    for (const TuningTarget &t : namedTargets()) {
        if (t.name == name)
            return t;
    }
    // The limit 0 is also a valid explicit one, so callers must test the name to tell that nothing
    // matched.
    return {QString(), 0};
}

TuningTarget overshootTarget(double percent)
{
    return {QString(), percent};
}

QString loopText(TuningLoop loop)
{
    return loop == TuningLoop::Velocity
               ? QCoreApplication::translate("TuningGoal", "the velocity loop")
               : QCoreApplication::translate("TuningGoal", "the position loop");
}

QString targetText(const TuningTarget &target)
{
    // Four significant digits without trailing zeros: 10 gives "10", 2.5 gives "2.5".
    const QString number = QString::number(target.overshootLimit, 'g', 4);
    if (target.name == QLatin1String("smooth"))
        return QCoreApplication::translate("TuningGoal", "smooth (overshoot at most %1 %)")
            .arg(number);
    if (target.name == QLatin1String("balanced"))
        return QCoreApplication::translate("TuningGoal", "balanced (overshoot at most %1 %)")
            .arg(number);
    if (target.name == QLatin1String("stiff"))
        return QCoreApplication::translate("TuningGoal", "stiff (overshoot at most %1 %)")
            .arg(number);
    return QCoreApplication::translate("TuningGoal", "overshoot at most %1 %").arg(number);
}

TunedGain boundedGain(const QString &name, qint32 start, qint32 driveMin, qint32 driveMax,
                      double maxFactor)
{
    TunedGain g;
    g.name = name;
    g.start = start;
    // Rounded inward: a start of 100 with factor 8 gives 13 to 800, and a start of 3 gives at
    // least 1, never 0. A negative start swaps the two, hence the min and max below.
    const double a = std::ceil(start * kLowestShare);
    const double b = std::floor(start * maxFactor);
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    // Clamped while still double, since start times the factor may not fit in qint32. driveMin
    // must not exceed driveMax.
    g.low = static_cast<qint32>(std::clamp(low, double(driveMin), double(driveMax)));
    g.high = static_cast<qint32>(std::clamp(high, double(driveMin), double(driveMax)));
    // The start itself is always allowed: it is what the drive holds.
    g.low = std::min(g.low, start);
    g.high = std::max(g.high, start);
    return g;
}

QStringList loopGainNames(TuningLoop loop)
{
    if (loop == TuningLoop::Velocity)
        return {QStringLiteral("KVP"), QStringLiteral("KVI")};
    return {QStringLiteral("KPP"), QStringLiteral("PFF"), QStringLiteral("VFF"),
            QStringLiteral("AFF")};
}
