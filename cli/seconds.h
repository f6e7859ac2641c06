#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <functional>

// Seconds given on the command line (--timeout, --interval, --duration, --watch): from a
// millisecond, the step of every clock here, to a year, which every clock and count here holds.
constexpr double kShortestSeconds = 0.001;
constexpr double kLongestSeconds = 365.0 * 24 * 3600;

// A number of seconds within those bounds.
bool isSeconds(const QString &value);

// Whole milliseconds of a wait (rounded up), at least one.
qint64 millisecondsOf(double seconds);

// Calls back once a wait is over, however long: a QTimer holds no more than about 24 days, so a
// longer wait is made of several.
class LongTimer
{
public:
    explicit LongTimer(std::function<void()> due);
    void start(double seconds); // (again) from now
    void stop() { timer.stop(); }

private:
    void next();

    QTimer timer;
    QElapsedTimer clock;
    qint64 waitMs = 0;
    std::function<void()> due;
};
