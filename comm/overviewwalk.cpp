/*
 * Steps through a list of drives as a small state machine, one exchange at a time. The caller asks
 * dueInMs, makes the exchange that step names, fills in summary and reports to advance, until the
 * look ends. These calls share one pending summary, so a finished one must be taken before dueInMs
 * starts the next look and clears it.
 */
#include "overviewwalk.h"

void OverviewWalk::reset(const QList<NodeType> &list)
{
    drives.clear();
    firmware.clear();
    for (const NodeType &node : list) {
        if (!node.upgradeMode)
            drives.append(node);
    }
    index = 0;
    looking = false;
    roundStarting = true;
    roundDueMs = 0;
}

qint64 OverviewWalk::dueInMs(qint64 nowMs, int skipAddress)
{
    if (drives.isEmpty())
        return -1;
    // A look under way waits for no round timer and is not checked against skipAddress again.
    if (looking)
        return 0;
    // Passing over the skipped drive costs no exchange, so it is done here.
    for (int tries = 0; tries < drives.size() && drives.at(index).address == skipAddress; ++tries)
        nextDrive();
    if (drives.at(index).address == skipAddress)
        return -1; // the connected drive is the only one
    if (roundStarting) {
        if (nowMs < roundDueMs)
            return roundDueMs - nowMs;
        // Rounds are timed from start to start: one begun at 1000 ms that lasts 400 ms is past its
        // due time of 1250, so the next begins at once.
        roundDueMs = nowMs + kRoundMs;
        roundStarting = false;
    }
    startLook();
    return 0;
}

void OverviewWalk::startLook()
{
    const NodeType &node = drives.at(index);
    pending = DriveSummary();
    pending.address = node.address;
    pending.hwType = node.hwType;
    const auto known = firmware.constFind(node.address);
    if (known != firmware.constEnd()) {
        pending.fwVersion = known->first;
        pending.vxFwVersion = known->second;
        part = Part::StatusAndVoltage;
    } else {
        part = Part::Firmware;
    }
    looking = true;
}

OverviewWalk::Step OverviewWalk::step() const
{
    return {drives.at(index), part};
}

bool OverviewWalk::advance(bool answered)
{
    if (answered && part == Part::Firmware) {
        part = Part::StatusAndVoltage;
        return false;
    }
    if (answered && part == Part::StatusAndVoltage) {
        part = Part::CurrentAndTemperature;
        return false;
    }
    // Reached after the last part or any failure; a silent drive stays in the list and is tried
    // again next round.
    nextDrive();
    return true;
}

void OverviewWalk::nextDrive()
{
    looking = false;
    if (++index >= drives.size()) {
        index = 0;
        roundStarting = true;
    }
}

void OverviewWalk::keepFirmware(int address, qint32 fw, qint32 vx)
{
    firmware.insert(address, {fw, vx});
}
