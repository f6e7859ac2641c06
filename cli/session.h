#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTextStream>
#include <functional>

#include "connection.h"

// Runs worker tasks one after another for the command-line tool. The worker's error texts go
// to the error stream as plain text as they arrive. Every wait is bounded, so a silent bus
// never hangs the tool.
class Session : public QObject
{
    Q_OBJECT

public:
    explicit Session(QTextStream &err, QObject *parent = nullptr);
    ~Session() override;

    // The drives found; false in *ok when the port could not be used. *spoiled: the addresses
    // whose replies came back spoiled. *lateTimeoutMs: the scan's time-out when replies came
    // later than it, 0 otherwise.
    QList<NodeType> scan(const QString &port, bool *ok, QList<int> *spoiled = nullptr,
                         int *lateTimeoutMs = nullptr);
    // Connects and identifies; false when the drive was refused or did not answer. An address
    // where nothing answers is named as such.
    bool connectTo(const QString &port, int node);
    // The same, silent when nothing answers at the address: *unanswered says so.
    bool tryConnect(const QString &port, int node, bool *unanswered);
    // Reads every parameter of the drive; false unless every read succeeded.
    bool readParameters(Parameters *set);
    // Hands the set to the worker, applies it and reads every parameter back into *after;
    // false when any of it failed.
    bool applyAndReadBack(const Parameters &set, Parameters *after);
    // Queues the task and waits until the worker has run it; false when the task reported an
    // error, did not finish in time or left the drive disconnected. The default bound suits
    // every task but a firmware installation, which takes one by its size.
    bool run(int task, int timeoutMs = kTaskTimeoutMs);

    // Generous bound for one task: a restart waits 2.5 s, a measurement 8 s.
    static constexpr int kTaskTimeoutMs = 60000;
    // Bound for the stop of a stimulus: one write behind at most a status poll.
    static constexpr int kStopTimeoutMs = 10000;
    // Ends the connection when there is one.
    void disconnect();
    // Switches the worker's test stimulus off and, while connected, waits until the drive's
    // stream has been stopped; false when the stop did not reach the drive.
    bool stopStimulus();
    // A line that goes out even after the adapter's one message: what a command could not put
    // back on the drive.
    void tellWhatStays(const QString &line);

    // The link's last figures while a drive was connected; false when none was.
    bool linkFigures(LinkFigures *out) const;

    Connection &worker() { return m_worker; }
    bool upgradeMode() const { return m_upgradeMode; }
    // The adapter went away while the port was in use; its one message has been written.
    bool adapterLost() const { return m_adapterLost; }
    // After a loss during or after an apply: the writes the drive answered, and the one sent as
    // the adapter went away, whose reply never came.
    QStringList writtenBeforeLoss() const { return m_written; }
    QStringList unansweredAtLoss() const { return m_unanswered; }
    // The stream the command writes its own lines to: flushed before each worker message, so
    // the lines come out in the order they were written.
    void setCommandErrors(QTextStream *stream) { m_commandErr = stream; }
private:
    void printError(const QString &msg); // unless the adapter has gone
    void printNow(const QString &msg);
    // Queues through the given call and waits until the worker reports the task finished;
    // false when it did not finish in time or reported an error meanwhile.
    bool runAndWait(int task, const std::function<void()> &queue, int timeoutMs = kTaskTimeoutMs);

    Connection m_worker;
    QTextStream &m_err;
    int m_errors = 0;
    QStringList *m_held = nullptr; // error texts held back instead of printed
    Parameters m_lastRead;
    QList<NodeType> m_nodes;
    QList<int> m_spoiled;
    int m_lateTimeoutMs = 0;
    bool m_connected = false;
    bool m_upgradeMode = false;
    bool m_adapterLost = false;
    QStringList m_written;
    QStringList m_unanswered;
    QTextStream *m_commandErr = nullptr;
    LinkFigures m_link;
    bool m_hasLink = false;
};
