#pragma once
// Driving the worker from a bench program against simulated drives.

#include <QLoggingCategory>
#include <QObject>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "connection.h"
#include "simbus.h"
#include "taskwait.h"

namespace bench {

// A silent scan address costs one scan read time-out.
constexpr double kScanTimeoutUs = 25000;

// The worker's diagnostics would drown the figures.
inline void silenceDiagnostics()
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
}

// Starts the simulated drives with line-time emulation; the port's path, or empty (and a
// message) when the bus did not start.
inline QString startLineTimeBus(sim::SimBus &bus, int turnaroundUs)
{
    bus.setLineTimeEmulation(true, turnaroundUs);
    std::string error;
    if (!bus.start(&error)) {
        std::fprintf(stderr, "simulator: %s\n", error.c_str());
        return QString();
    }
    return QString::fromStdString(bus.path());
}

// Queues through the given call and waits until the worker reports the task finished.
inline void runAndWait(Connection &worker, int task, const std::function<void()> &queue)
{
    waitForTask(worker, task, queue, 120000);
}

// Wire time of every answered exchange; an unanswered one costs its read time-out, which
// starts when the request has been handed to the port, so its wire time overlaps the wait.
inline double lowerBoundUs(const std::vector<sim::LoggedFrame> &log, int turnaroundUs,
                           double silentUs = kScanTimeoutUs)
{
    double us = 0;
    for (const sim::LoggedFrame &f : log) {
        if (f.reply.empty())
            us += silentUs;
        else
            us += sim::SimBus::wireTimeUs(f.request.size() + f.reply.size()) + turnaroundUs;
    }
    return us;
}

} // namespace bench
