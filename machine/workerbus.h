#pragma once

#include <QObject>
#include <QStringList>

#include "connection.h"
#include "machinebus.h"

// The machine operations' way to the drives through a worker that is not the command-line
// tool's (the window's own): each step queues its tasks and waits for them, and the worker's
// messages are kept for the caller instead of shown.
class WorkerBus : public QObject, public MachineBus
{
    Q_OBJECT

public:
    WorkerBus(Connection &worker, const QString &port, QObject *parent = nullptr);

    // The worker's messages (HTML) since the last call, oldest first.
    QStringList takeMessages();

    QString port() const override { return portName; }
    bool scan(QList<NodeType> *nodes, QList<int> *spoiled, int *lateTimeoutMs) override;
    bool connect(int address, bool *unanswered) override;
    bool upgradeMode() override { return inUpgradeMode; }
    DriveIdentity identity() override { return worker.identity(); }
    int firmwareVersion() override { return worker.fwVersionValue(); }
    bool readAll(Parameters *set) override;
    bool applyAndReadBack(const Parameters &set, Parameters *after) override;
    bool store() override;
    void disconnect() override;
    bool adapterLost() override { return lost; }
    void writesBeforeLoss(QStringList *answered, QStringList *unanswered) override
    {
        *answered = answeredAtLoss;
        *unanswered = unansweredAtLoss;
    }

private:
    // Runs the task queued by the call; false when it did not finish in time or a message came
    // meanwhile.
    bool run(int task, const std::function<void()> &queue);
    bool runTask(int task);

    Connection &worker;
    QString portName;
    QStringList messages;
    Parameters lastRead;
    QList<NodeType> lastNodes;
    QList<int> lastSpoiled;
    int lastLateMs = 0;
    QStringList answeredAtLoss;
    QStringList unansweredAtLoss;
    bool inUpgradeMode = false;
    bool lost = false;
};
