#include "session.h"

#include <QEventLoop>
#include <QTimer>

#include "plaintext.h"
#include "tasks.h"

Session::Session(QTextStream &err, QObject *parent) : QObject(parent), m_err(err)
{
    connect(&m_worker, &Connection::error, this, [this](const QString &msg) {
        ++m_errors;
        m_err << htmlToPlainText(msg) << '\n';
        m_err.flush();
    });
    connect(&m_worker, &Connection::statusChanged, this,
            [this](bool connected, const QString &) { m_connected = connected; });
    connect(&m_worker, &Connection::parametersRetreived, this,
            [this](const Parameters &params, bool) { m_lastRead = params; });
    connect(&m_worker, &Connection::linkHealthUpdated, this,
            [this](double rate, double roundTripMs, qint64 failed) {
                m_link = {rate, roundTripMs, failed};
                m_hasLink = true;
            });
    connect(&m_worker, &Connection::availableBusNodes, this,
            [this](const QList<NodeType> &nodes) { m_nodes = nodes; });
    connect(&m_worker, &Connection::firmwareUpgradeMsg, this,
            [this](const QString &, bool, bool) { m_upgradeMode = true; });
}

Session::~Session() = default;

bool Session::runAndWait(int task, const std::function<void()> &queue, int timeoutMs)
{
    const int errorsBefore = m_errors;
    QEventLoop loop;
    bool done = false;
    auto c = connect(&m_worker, &Connection::taskFinished, &loop, [&](int finished) {
        if (finished == task) {
            done = true;
            loop.quit();
        }
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    queue(); // only now: the worker may finish before the next line runs
    loop.exec();
    QObject::disconnect(c);
    if (!done) {
        m_err << "The drive worker did not finish its task in time\n";
        m_err.flush();
    }
    return done && m_errors == errorsBefore;
}

bool Session::run(int task, int timeoutMs)
{
    const bool ok = runAndWait(task, [&] { m_worker.addTask(task); }, timeoutMs);
    return ok && (!task::needsConnection(task) || m_worker.isConnected());
}

QList<NodeType> Session::scan(const QString &port, bool *ok)
{
    m_nodes.clear();
    *ok = runAndWait(task::ScanBus, [&] { m_worker.scanBus(port); });
    return m_nodes;
}

bool Session::connectTo(const QString &port, int node)
{
    runAndWait(task::Connect, [&] { m_worker.connectNode(port, node); });
    return m_connected && m_worker.isConnected();
}

bool Session::readParameters(Parameters *set)
{
    const bool ok = run(task::ReadAll);
    *set = m_lastRead;
    return ok;
}

bool Session::applyAndReadBack(const Parameters &set, Parameters *after)
{
    m_worker.setParameters(set);
    return run(task::Apply) && run(task::ReadDeviceStatus) && readParameters(after);
}

bool Session::linkFigures(LinkFigures *out) const
{
    *out = m_link;
    return m_hasLink;
}

void Session::disconnect()
{
    if (m_worker.isConnected())
        run(task::Disconnect);
}
