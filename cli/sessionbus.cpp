/*
 * Passes bus operations on to the session, adding the port chosen at construction.
 */
#include "sessionbus.h"

#include "tasks.h"

bool SessionBus::scan(QList<NodeType> *nodes, QList<int> *spoiled, int *lateTimeoutMs)
{
    bool ok = false;
    *nodes = session.scan(portName, &ok, spoiled, lateTimeoutMs);
    return ok;
}

bool SessionBus::connect(int address, bool *unanswered)
{
    return session.tryConnect(portName, address, unanswered);
}

bool SessionBus::store()
{
    // The status is read only after a successful save, and both must succeed.
    return session.run(task::SaveToDrive) && session.run(task::ReadDeviceStatus);
}
