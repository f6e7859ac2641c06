/*
 * Turns the worker's queued tasks and signals into calls that wait and return a result. The
 * constructor's handlers put each signal's data into members; a method queues its task through
 * run, waits, and then hands out what the handlers left. Errors gather in messages until
 * takeMessages is called, and a task counts as failed if it added one. Methods that return data
 * therefore depend on the handlers having run during the wait.
 */
#include "workerbus.h"

#include <QCoreApplication>

#include "tasks.h"
#include "taskwait.h"

namespace {

// As vorlanectl's bound for one task: a restart waits 2.5 s, a measurement 8 s.
constexpr int kTaskTimeoutMs = 60000;

} // namespace

WorkerBus::WorkerBus(Connection &worker, const QString &port, QObject *parent)
    : QObject(parent), worker(worker), portName(port)
{
    QObject::connect(&worker, &Connection::error, this,
                     [this](const QString &msg) { messages << msg; });
    QObject::connect(&worker, &Connection::adapterLost, this, [this] { lost = true; });
    QObject::connect(&worker, &Connection::writesBeforeLoss, this,
                     [this](const QStringList &answered, const QStringList &unanswered) {
                         // Kept here because the lists arrive by signal, while they are asked for
                         // only after the failed task has returned.
                         answeredAtLoss = answered;
                         unansweredAtLoss = unanswered;
                     });
    QObject::connect(&worker, &Connection::parametersRetreived, this,
                     [this](const Parameters &set, bool) { lastRead = set; });
    QObject::connect(&worker, &Connection::availableBusNodes, this,
                     [this](const QList<NodeType> &nodes) { lastNodes = nodes; });
    QObject::connect(&worker, &Connection::scanSpoiledReplies, this,
                     [this](const QList<int> &addresses) { lastSpoiled = addresses; });
    QObject::connect(&worker, &Connection::scanRepliesLate, this,
                     [this](int timeoutMs) { lastLateMs = timeoutMs; });
    QObject::connect(&worker, &Connection::firmwareUpgradeMsg, this,
                     [this](const QString &, bool, bool) { inUpgradeMode = true; });
}

QStringList WorkerBus::takeMessages()
{
    // The swap hands over the texts and leaves messages empty in one step.
    QStringList taken;
    taken.swap(messages);
    return taken;
}

bool WorkerBus::run(int task, const std::function<void()> &queue)
{
    // Success is judged by the count: with two messages before and three after, the task failed
    // even though it finished in time. Older messages do not matter.
    const int before = int(messages.size());
    const bool done = waitForTask(worker, task, queue, kTaskTimeoutMs);
    if (!done)
        messages << QCoreApplication::translate("WorkerBus",
                                                "The drive worker did not finish its task in time");
    return done && messages.size() == before;
}

bool WorkerBus::runTask(int task)
{
    const bool ok = run(task, [&] { worker.addTask(task); });
    // A task can end without a message and still leave the connection closed, so tasks that need
    // one also require it afterwards.
    return ok && (!task::needsConnection(task) || worker.isConnected());
}

bool WorkerBus::scan(QList<NodeType> *nodes, QList<int> *spoiled, int *lateTimeoutMs)
{
    // Cleared first, so that a scan that brings no signal does not return the results of the one
    // before.
    lastNodes.clear();
    lastSpoiled.clear();
    lastLateMs = 0;
    const bool ok = run(task::ScanBus, [&] { worker.scanBus(portName); });
    *nodes = lastNodes;
    *spoiled = lastSpoiled;
    *lateTimeoutMs = lastLateMs;
    return ok;
}

// A silent address is refused by the worker as an unknown device: that message is replaced by
// the plain fact.
bool WorkerBus::connect(int address, bool *unanswered)
{
    inUpgradeMode = false;
    // Marks where this attempt's messages begin. For a silent address only those are replaced, and
    // earlier ones stay.
    const int before = int(messages.size());
    run(task::Connect, [&] { worker.connectNode(portName, address); });
    *unanswered = worker.lastConnectUnanswered();
    if (*unanswered) {
        messages.erase(messages.begin() + before, messages.end());
        messages << QCoreApplication::translate("WorkerBus", "No drive answers at bus address %1")
                        .arg(address);
    }
    // The replacement message also raises the count, so a silent address returns false.
    return worker.isConnected() && messages.size() == before;
}

bool WorkerBus::readAll(Parameters *set)
{
    // *set is filled even on failure and may then hold an earlier read, so use it only when this
    // returns true.
    const bool ok = runTask(task::ReadAll);
    *set = lastRead;
    return ok;
}

bool WorkerBus::applyAndReadBack(const Parameters &set, Parameters *after)
{
    worker.setParameters(set);
    // Each step runs only if the one before succeeded, so after stays untouched when the apply or
    // the status read fails.
    return runTask(task::Apply) && runTask(task::ReadDeviceStatus) && readAll(after);
}

bool WorkerBus::store()
{
    return runTask(task::SaveToDrive) && runTask(task::ReadDeviceStatus);
}

void WorkerBus::disconnect()
{
    if (worker.isConnected())
        runTask(task::Disconnect);
}
