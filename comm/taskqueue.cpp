/*
 * Classifies task codes and decides where a new task enters the worker's queue.
 */
#include "taskqueue.h"

#include "tasks.h"

namespace task {

bool isInvalid(int code)
{
    return code < 0 || code > FastCycleExercise || (code >= 17 && code <= 20);
}

bool needsConnection(int code)
{
    switch (code) {
    case None:
    case Connect:
    case Quit:
    case SaveSettingsFile:
    case LoadSettingsFile:
    case ScanBus:
        return false;
    // Codes not listed above, invalid ones included, count as needing a connection.
    default:
        return true;
    }
}

bool passesUpgradeMode(int code)
{
    return code == InstallFirmware || code == ReadDeviceStatus || code == Quit ||
           code == Disconnect;
}

bool readsOnly(int code)
{
    return code == StatusPoll || code == ReadAll || code == DownloadCapture;
}

} // namespace task

void enqueueTask(QList<int> &queue, int code, bool enableRequested)
{
    if (code == task::EnableDisable && !enableRequested) {
        queue.prepend(code);
        return;
    }
    // Disconnect on a queue of 3, 5 leaves just 2. With 25, 5 queued it becomes 25, 5, 2, so the
    // restart still goes out before the link closes.
    if (code == task::Disconnect && !queue.contains(task::Restart) &&
        !queue.contains(task::RestartBootloader))
        queue.clear();
    queue.append(code);
}
