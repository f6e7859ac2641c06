#pragma once

#include <QHash>
#include <QList>

#include "drivesummary.h"
#include "nodetype.h"

// Which exchange the bus overview makes next and when: the drives of the list that run their
// firmware, in turn, one exchange at a time, so that a task or the connected drive's poll waits
// for one exchange at most. A drive takes two exchanges a look (three on its first: the
// firmware versions); a new round starts at most every kRoundMs. Worker thread only.
class OverviewWalk
{
public:
    static constexpr qint64 kRoundMs = 250;

    enum class Part { Firmware, StatusAndVoltage, CurrentAndTemperature };
    struct Step
    {
        NodeType node;
        Part part = Part::StatusAndVoltage;
    };

    // A new list starts a new walk; drives in their bootloader are left out.
    void reset(const QList<NodeType> &drives);
    bool active() const { return !drives.isEmpty(); }
    // Milliseconds until the next exchange is due (0: now), -1 when there is nothing to read.
    // The drive at skipAddress (the connected one, read by its own poll) is passed over.
    qint64 dueInMs(qint64 nowMs, int skipAddress);
    // The exchange due now; call only when dueInMs returned 0.
    Step step() const;
    // The summary being gathered for the drive of the current step.
    DriveSummary &summary() { return pending; }
    // The step's exchange came back whole: true when the drive's look is complete (its summary
    // is ready). A failed exchange ends the look at once.
    bool advance(bool answered);
    // Firmware versions already read stay known for the following looks.
    void keepFirmware(int address, qint32 fw, qint32 vx);

private:
    void startLook();
    void nextDrive();

    QList<NodeType> drives;
    QHash<int, std::pair<qint32, qint32>> firmware;
    int index = 0;
    Part part = Part::StatusAndVoltage;
    bool looking = false;
    bool roundStarting = true; // the next look begins a round
    qint64 roundDueMs = 0;
    DriveSummary pending;
};
