#pragma once

#include <QList>
#include <functional>
#include <QObject>
#include <QStringList>

#include "connection.h"

// Runs worker tasks one after another for the command-line tool and collects the
// worker's error texts. Every wait is bounded, so a silent bus never hangs the tool.
class Session : public QObject
{
    Q_OBJECT

public:
    explicit Session(QObject *parent = nullptr);
    ~Session() override;

    QList<NodeType> scan(const QString &port);
    // Connects and identifies; false when the drive was refused or did not answer.
    bool connectTo(const QString &port, int node);
    Parameters readAll();
    // Queues the task and waits until the worker has run it.
    void run(int task);

    Connection &worker() { return m_worker; }
    const QStringList &errors() const { return m_errors; }
    bool upgradeMode() const { return m_upgradeMode; }

private:
    // Queues through the given call and waits until the worker reports the task finished.
    bool runAndWait(int task, const std::function<void()> &queue);

    Connection m_worker;
    QStringList m_errors;
    Parameters m_lastRead;
    QList<NodeType> m_nodes;
    bool m_connected = false;
    bool m_upgradeMode = false;
};
