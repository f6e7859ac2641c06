#pragma once

// QSignalSpy::wait() waits for a signal sent after the call: one that the worker thread sent
// while the test was still queueing its task is not counted, and the wait runs out. Count the
// signals instead: take the spy's count before the task is queued and wait for more.

#include <QSignalSpy>
#include <QTest>

namespace signalwait {

// Waits until the spy holds more than `count` signals.
inline bool countAbove(const QSignalSpy &spy, qsizetype count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return spy.size() > count; }, timeoutMs);
}

} // namespace signalwait
