#pragma once

#include <QList>
#include <QString>

// What the tuning assistant is asked to do: which loop, to which overshoot, within which
// bounds, with which step.

enum class TuningLoop { Velocity, Position };

// The loop's name on the command line and in its JSON: "velocity" or "position".
QString loopName(TuningLoop loop);
// The loop in a sentence, in the window's language: "the velocity loop".
QString loopText(TuningLoop loop);
// The control mode index (the Goals page's CM choice) the loop is tuned in.
int controlModeOf(TuningLoop loop);

// The overshoot the tuned response may have at most, in percent of the step; the assistant
// minimises the settling time within it.
struct TuningTarget
{
    QString name; // "smooth", "balanced", "stiff", or empty for an explicit limit
    double overshootLimit = 10;
};

// The three named targets, smooth first.
const QList<TuningTarget> &namedTargets();
// The named target, or none (an empty name) for a word that names none.
TuningTarget targetNamed(const QString &name);
// An explicit limit in percent, 0 to 100.
TuningTarget overshootTarget(double percent);
// "balanced (overshoot at most 10 %)" or "overshoot at most 5 %".
QString targetText(const TuningTarget &target);

// A gain of the loop with its bounds, in the drive's integers.
struct TunedGain
{
    QString name;     // the parameter's name, e.g. "KVP"
    qint32 start = 0; // as read from the drive before the first write
    qint32 low = 0;   // the lowest value the assistant may write
    qint32 high = 0;  // the highest
};

// The bounds of a gain: the drive's range, and within it no more than maxFactor times its start
// nor less than an eighth of it. A gain that starts at 0 stays there: no factor moves it.
TunedGain boundedGain(const QString &name, qint32 start, qint32 driveMin, qint32 driveMax,
                      double maxFactor);

// The lowest share of its starting value a gain may get, whatever the user's factor.
constexpr double kLowestShare = 1.0 / 8;
constexpr double kDefaultMaxFactor = 8;
constexpr int kDefaultIterations = 30;

// The registers the loop's gains are: the proportional gain first, then the others of the loop
// in the order they are searched.
QStringList loopGainNames(TuningLoop loop);
