#pragma once

// Shared helpers of the worker tests: a recorder for the worker's signals, a debug-line log,
// the simulated bus and the writes decoded from its frame log.

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariantList>
#include <QtTest>
#include <functional>
#include <initializer_list>
#include <memory>

#include "connection.h"
#include "simbus.h"
#include "tasks.h"
#include "tst_settings_support.h"

// The worker's signals, received on the test thread by queued delivery.
class WorkerRecorder : public QObject
{
public:
    struct Event
    {
        QString name;
        QVariantList args;
    };

    explicit WorkerRecorder(Connection *c)
    {
        connect(c, &Connection::statusChanged, this, [this](bool on, const QString &text) {
            add("statusChanged", {on, text});
        });
        connect(c, &Connection::error, this, [this](const QString &text) { add("error", {text}); });
        connect(c, &Connection::busy, this, [this](bool on, bool nonBlocking) {
            add("busy", {on, nonBlocking});
        });
        connect(c, &Connection::firmwareUpgradeMsg, this,
                [this](const QString &m, bool done, bool failed) {
                    add("firmwareUpgradeMsg", {m, done, failed});
                });
        connect(c, &Connection::updateCaptureButtonText, this,
                [this](const QString &text) { add("updateCaptureButtonText", {text}); });
        connect(c, &Connection::setpointChanged, this,
                [this](double v) { add("setpointChanged", {v}); });
        connect(c, &Connection::setUnsavedState, this, [this] { add("setUnsavedState", {}); });
        connect(c, &Connection::controlModeChanged, this,
                [this](int mode) { add("controlModeChanged", {mode}); });
        connect(c, &Connection::parametersRetreived, this,
                [this](const Parameters &p, bool fromFile) {
                    parameterSets.append(p);
                    add("parametersRetreived", {fromFile});
                });
        connect(c, &Connection::deviceStatusBitsUpdated, this, [this](int stats, int faults) {
            add("deviceStatusBitsUpdated", {stats, faults});
        });
        connect(c, &Connection::suggestDeviceRestart, this,
                [this] { add("suggestDeviceRestart", {}); });
        connect(c, &Connection::physInputsUpdated, this,
                [this](const QString &t) { add("physInputsUpdated", {t}); });
        connect(c, &Connection::statusRegisterUpdated, this,
                [this](const QString &t) { add("statusRegisterUpdated", {t}); });
        connect(c, &Connection::faultRegisterUpdated, this,
                [this](const QString &t) { add("faultRegisterUpdated", {t}); });
        connect(c, &Connection::readings1Updated, this,
                [this](const QString &t) { add("readings1Updated", {t}); });
        connect(c, &Connection::readings2Updated, this,
                [this](const QString &t) { add("readings2Updated", {t}); });
        connect(c, &Connection::taskFinished, this,
                [this](int task) { add("taskFinished", {task}); });
        connect(c, &Connection::availableBusNodes, this, [this](const QList<NodeType> &nodes) {
            nodeLists.append(nodes);
            add("availableBusNodes", {int(nodes.size())});
        });
    }

    int count(const QString &name) const { return args(name).size(); }
    QList<QVariantList> args(const QString &name) const
    {
        QList<QVariantList> out;
        for (const Event &e : events) {
            if (e.name == name)
                out.append(e.args);
        }
        return out;
    }
    QStringList texts(const QString &name) const
    {
        QStringList out;
        for (const QVariantList &a : args(name))
            out.append(a.value(a.size() > 1 && name == "statusChanged" ? 1 : 0).toString());
        return out;
    }
    QStringList names() const
    {
        QStringList out;
        for (const Event &e : events)
            out.append(e.name);
        return out;
    }
    void clear()
    {
        events.clear();
        parameterSets.clear();
        nodeLists.clear();
    }

    QList<Event> events;
    QList<Parameters> parameterSets;
    QList<QList<NodeType>> nodeLists;

private:
    void add(const QString &name, const QVariantList &a) { events.append({name, a}); }
};

// Every debug line of the process, collected from all threads.
class DebugLog
{
public:
    static void install() { qInstallMessageHandler(&DebugLog::handler); }
    static QStringList lines()
    {
        QMutexLocker locker(&mutex());
        return store();
    }
    static bool contains(const QString &text)
    {
        for (const QString &l : lines()) {
            if (l.contains(text))
                return true;
        }
        return false;
    }
    static void clear()
    {
        QMutexLocker locker(&mutex());
        store().clear();
    }

private:
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }
    static QStringList &store()
    {
        static QStringList s;
        return s;
    }
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &msg)
    {
        {
            QMutexLocker locker(&mutex());
            store().append(msg);
        }
        if (type != QtDebugMsg && type != QtInfoMsg)
            fprintf(stderr, "%s\n", qPrintable(msg));
    }
};

// Every worker test starts from empty per-user settings of its own and records the worker's
// debug lines.
inline void prepareWorkerTest()
{
    testsettings::isolateUserSettings();
    QSettings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane")).clear();
    DebugLog::install();
}

// One value subcommand of a logged instant or buffered command, with the address it went to.
// Parameter writes carry 32-bit values; the reads' return-address settings carry 24-bit ones.
struct BusWrite
{
    int id;
    int node;
    int address;
    qint32 value;
    int kind;
};

inline QList<BusWrite> busWrites(const std::vector<sim::LoggedFrame> &frames)
{
    QList<BusWrite> writes;
    for (const sim::LoggedFrame &f : frames) {
        if (f.id != 0x24 && f.id != 0x34)
            continue;
        int address = -1;
        for (const sim::Subcommand &s : f.subcommands) {
            if (s.kind == sim::Subcommand::SetAddress)
                address = s.value;
            else if (s.kind != sim::Subcommand::Invalid)
                writes.append({f.id, f.address, address, s.value, s.kind});
        }
    }
    return writes;
}

// The addresses written at the node. Values of a command without an address of their own go
// where the last command of their kind left off, as in the drive: the scope download's sample
// indexes, the stream's setpoints after its first packet.
inline QSet<int> writtenAt(const QList<BusWrite> &writes, int node)
{
    QSet<int> addresses;
    QHash<int, int> lastAddress; // by command identifier: instant or buffered
    for (const BusWrite &w : writes) {
        if (w.node != node)
            continue;
        const int address = w.address >= 0 ? w.address : lastAddress.value(w.id, -1);
        lastAddress[w.id] = address;
        addresses.insert(address);
    }
    return addresses;
}

// Parameter writes (32-bit values) to one address, in order.
inline QList<qint32> writesTo(const QList<BusWrite> &writes, int address)
{
    QList<qint32> values;
    for (const BusWrite &w : writes) {
        if (w.address == address && w.kind == sim::Subcommand::Value32)
            values.append(w.value);
    }
    return values;
}

// Index of the first parameter write of a value to an address, or -1.
inline int indexOfWrite(const QList<BusWrite> &writes, int address, qint32 value)
{
    for (int i = 0; i < writes.size(); ++i) {
        const BusWrite &w = writes.at(i);
        if (w.address == address && w.value == value && w.kind == sim::Subcommand::Value32)
            return i;
    }
    return -1;
}

// The addresses read, in order (the return-address settings of the reads).
inline QList<qint32> readAddresses(const QList<BusWrite> &writes)
{
    QList<qint32> values;
    for (const BusWrite &w : writes) {
        if (w.address == 9 && w.kind == sim::Subcommand::Value24)
            values.append(w.value);
    }
    return values;
}

// A simulated bus with drives, started on a pty; the frame log accumulates across takes.
class TestBus
{
public:
    explicit TestBus(std::initializer_list<sim::DriveConfig> drives)
    {
        for (const sim::DriveConfig &d : drives)
            bus.addDrive(d);
        std::string error;
        started = bus.start(&error);
        if (!started)
            qWarning("simulated bus: %s", error.c_str());
    }
    QString path() const { return QString::fromStdString(bus.path()); }
    // Every frame since the last clearLog().
    const std::vector<sim::LoggedFrame> &log()
    {
        std::vector<sim::LoggedFrame> fresh = bus.takeLog();
        frames.insert(frames.end(), fresh.begin(), fresh.end());
        return frames;
    }
    QList<BusWrite> writes() { return busWrites(log()); }
    void clearLog()
    {
        bus.takeLog();
        frames.clear();
    }

    sim::SimBus bus;
    bool started = false;

private:
    std::vector<sim::LoggedFrame> frames;
};

inline sim::DriveConfig driveAt(int address, int hwType)
{
    sim::DriveConfig c;
    c.address = address;
    c.hwType = hwType;
    return c;
}

// Waits until the worker has finished everything queued so far: queues a marker task and
// waits until the worker reports it finished (run or refused). NoOperation does nothing; in
// firmware upgrade mode, where it is dropped, ReadDeviceStatus serves instead.
inline bool settle(Connection &c, int marker = task::NoOperation, int timeoutMs = 30000)
{
    // Signals queued to this thread arrive in the order the worker sent them, so every signal
    // of the tasks before the marker has arrived once the marker's end has.
    QObject context;
    bool done = false;
    QObject::connect(
        &c, &Connection::taskFinished, &context,
        [&done, marker](int code) { done = done || code == marker; }, Qt::QueuedConnection);
    c.addTask(marker);
    return QTest::qWaitFor([&done] { return done; }, timeoutMs);
}

// Queues through `queue` and waits until the worker reports the task finished.
inline bool runTask(Connection &c, int code, const std::function<void()> &queue,
                    int timeoutMs = 60000)
{
    bool finished = false;
    QObject context;
    QObject::connect(&c, &Connection::taskFinished, &context,
                     [&](int t) { finished = finished || t == code; });
    queue();
    return QTest::qWaitFor([&] { return finished; }, timeoutMs);
}

// Connects the worker and waits until the connect task has finished.
// A worker whose parameter transfers go one parameter per exchange, as on a bare line, for the
// tests of those exchanges: a busy machine holds replies back, so a bare line can look
// latency-bound and the default choice would batch.
struct OneByOneConnection : Connection
{
    OneByOneConnection() { setBatchMode(BatchMode::Off); }
};

inline bool connectWorker(Connection &c, const QString &path, int node,
                          int marker = task::NoOperation)
{
    c.connectNode(path, node);
    return settle(c, marker) && c.isConnected();
}
