// A serial adapter that goes away while its port is open: the bus layer notices at once (a
// hang-up, a read or write error of a device that is gone, its node removed) and lets nothing
// through after that; the worker ends the connection with one message.
#include "connection.h"

#include <QDebug>
#include <QMutexLocker>

#include "adapterloss.h"
#include "bus.h"
#include "tasks.h"
#include "workerlog.h"

bool Connection::portLost() const
{
    return busHandle >= 0 && busPortLost(busHandle);
}

void Connection::setBusPort(const QString &port)
{
    QMutexLocker locker(&queueLock);
    busPort = port;
}

QString Connection::portInUse() const
{
    QMutexLocker locker(&queueLock);
    return busPort;
}

// Closes the lost port, leaves the worker disconnected and says so once.
void Connection::endLostConnection()
{
    const bool wasConnected = connected;
    const QString port = busPort;
    const QStringList answered = writesAnswered;
    const QStringList unanswered = writesUnanswered;
    qCDebug(workerLog) << "adapter lost" << port;
    closeConnection();
    busStatus = 0;
    deviceStatus = 0;
    dropConnectionTasks();
    // The message and the loss go first: whoever stops waiting at the disconnect has them.
    emit error(adapterLostText(port));
    emit adapterLost(port);
    if (!answered.isEmpty() || !unanswered.isEmpty())
        emit writesBeforeLoss(answered, unanswered);
    emit statusChanged(false, wasConnected ? tr("Disconnected") : tr("Connect failed"));
}

// Tasks that need the drive would only be refused one by one now.
void Connection::dropConnectionTasks()
{
    QMutexLocker locker(&queueLock);
    taskQueue.erase(std::remove_if(taskQueue.begin(), taskQueue.end(), task::needsConnection),
                    taskQueue.end());
}
