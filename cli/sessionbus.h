/*
 * Lets code written against MachineBus work through a Session: calls are forwarded to the session
 * or its worker, and the only state kept here is the port name.
 */
#pragma once

#include "machinebus.h"
#include "session.h"

// The machine operations' way to the drives in vorlanectl: through its session, which prints
// the worker's messages as they come.
class SessionBus : public MachineBus
{
public:
    SessionBus(Session &session, const QString &port) : session(session), portName(port) {}

    QString port() const override { return portName; }
    bool scan(QList<NodeType> *nodes, QList<int> *spoiled, int *lateTimeoutMs) override;
    bool connect(int address, bool *unanswered) override;
    // The session clears this flag at the start of each connection attempt, so it speaks of the
    // latest one.
    bool upgradeMode() override { return session.upgradeMode(); }
    DriveIdentity identity() override { return session.worker().identity(); }
    int firmwareVersion() override { return session.worker().fwVersionValue(); }
    // *set is overwritten with the last parameters received even when this returns false.
    bool readAll(Parameters *set) override { return session.readParameters(set); }
    // *after stays untouched when the apply or the status read that follows it fails.
    bool applyAndReadBack(const Parameters &set, Parameters *after) override
    {
        return session.applyAndReadBack(set, after);
    }
    bool store() override;
    void disconnect() override { session.disconnect(); }
    bool adapterLost() override { return session.adapterLost(); }
    void writesBeforeLoss(QStringList *answered, QStringList *unanswered) override
    {
        *answered = session.writtenBeforeLoss();
        *unanswered = session.unansweredAtLoss();
    }

private:
    // Not owned: the session must outlive this object.
    Session &session;
    QString portName;
};
