#include "session.h"

#include <QEventLoop>
#include <QTimer>

#include "tasks.h"

namespace {
// Generous bound for one task: a restart waits 2.5 s, a measurement 8 s.
constexpr int kTaskTimeoutMs = 60000;
} // namespace

Session::Session(QObject *parent) : QObject(parent)
{
    connect(&m_worker, &Connection::error, this, [this](const QString &msg) { m_errors << msg; });
    connect(&m_worker, &Connection::statusChanged, this,
            [this](bool connected, const QString &) { m_connected = connected; });
    connect(&m_worker, &Connection::parametersRetreived, this,
            [this](const Parameters &params, bool) { m_lastRead = params; });
    connect(&m_worker, &Connection::availableBusNodes, this,
            [this](const QList<NodeType> &nodes) { m_nodes = nodes; });
    connect(&m_worker, &Connection::firmwareUpgradeMsg, this,
            [this](const QString &, bool, bool) { m_upgradeMode = true; });
}

Session::~Session() = default;

bool Session::runAndWait(int task, const std::function<void()> &queue)
{
    QEventLoop loop;
    bool done = false;
    auto c = connect(&m_worker, &Connection::taskFinished, &loop, [&](int finished) {
        if (finished == task) {
            done = true;
            loop.quit();
        }
    });
    QTimer::singleShot(kTaskTimeoutMs, &loop, &QEventLoop::quit);
    queue();   // only now: the worker may finish before the next line runs
    loop.exec();
    disconnect(c);
    if (!done)
        m_errors << QStringLiteral("The drive worker did not finish its task in time");
    return done;
}

void Session::run(int task)
{
    runAndWait(task, [&] { m_worker.addTask(task); });
}

QList<NodeType> Session::scan(const QString &port)
{
    m_nodes.clear();
    runAndWait(task::ScanBus, [&] { m_worker.scanBus(port); });
    return m_nodes;
}

bool Session::connectTo(const QString &port, int node)
{
    runAndWait(task::Connect, [&] { m_worker.connectNode(port, node); });
    return m_connected;
}

Parameters Session::readAll()
{
    run(task::ReadAll);
    return m_lastRead;
}
