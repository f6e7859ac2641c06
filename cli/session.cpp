#include "session.h"

#include "plaintext.h"
#include "tasks.h"
#include "taskwait.h"

Session::Session(QTextStream &err, QObject *parent) : QObject(parent), m_err(err)
{
    connect(&m_worker, &Connection::error, this, [this](const QString &msg) {
        ++m_errors;
        if (!m_held)
            printError(msg);
        else if (!m_adapterLost) // what follows the adapter's message is not told
            *m_held << msg;
    });
    connect(&m_worker, &Connection::adapterLost, this, [this] { m_adapterLost = true; });
    connect(&m_worker, &Connection::writesBeforeLoss, this,
            [this](const QStringList &written, const QStringList &unanswered) {
                m_written = written;
                m_unanswered = unanswered;
            });
    connect(&m_worker, &Connection::statusChanged, this,
            [this](bool connected, const QString &) { m_connected = connected; });
    connect(&m_worker, &Connection::parametersRetreived, this,
            [this](const Parameters &params, bool) { m_lastRead = params; });
    connect(&m_worker, &Connection::linkHealthUpdated, this,
            [this](double rate, double roundTripMs, qint64 failed, double addedMs) {
                m_link = {rate, roundTripMs, failed, addedMs};
                m_hasLink = true;
            });
    connect(&m_worker, &Connection::availableBusNodes, this,
            [this](const QList<NodeType> &nodes) { m_nodes = nodes; });
    connect(&m_worker, &Connection::scanSpoiledReplies, this,
            [this](const QList<int> &addresses) { m_spoiled = addresses; });
    connect(&m_worker, &Connection::scanRepliesLate, this,
            [this](int timeoutMs) { m_lateTimeoutMs = timeoutMs; });
    connect(&m_worker, &Connection::firmwareUpgradeMsg, this,
            [this](const QString &, bool, bool) { m_upgradeMode = true; });
}

Session::~Session() = default;

// Once the adapter has gone its one message is the last word: the failures that follow from it
// (a port that no longer opens, a drive that no longer answers) are not told as well.
void Session::printError(const QString &msg)
{
    if (!m_adapterLost)
        printNow(msg);
}

void Session::printNow(const QString &msg)
{
    if (m_commandErr)
        m_commandErr->flush();
    m_err << terminalText(msg) << '\n';
    m_err.flush();
}

// The worker queues the stop of the drive's stream itself when the stimulus goes off while
// connected; without a connection only its flag goes off, so no top-up follows a reconnect.
bool Session::stopStimulus()
{
    auto off = [this] { m_worker.setStimulus(0, 1.0, 0, 1.0, false); };
    if (!m_worker.isConnected()) {
        off();
        return false;
    }
    return runAndWait(task::StopStimulus, off, kStopTimeoutMs) && m_worker.isConnected();
}

void Session::tellWhatStays(const QString &line)
{
    if (m_commandErr)
        m_commandErr->flush();
    m_err << line << '\n';
    m_err.flush();
}

bool Session::runAndWait(int task, const std::function<void()> &queue, int timeoutMs)
{
    const int errorsBefore = m_errors;
    const bool done = waitForTask(m_worker, task, queue, timeoutMs);
    if (!done) {
        m_err << "The drive worker did not finish its task in time\n";
        m_err.flush();
    }
    return done && m_errors == errorsBefore;
}

bool Session::run(int task, int timeoutMs)
{
    const bool ok = runAndWait(task, [&] { m_worker.addTask(task); }, timeoutMs);
    // A task that needs the drive also fails when the connection is gone afterwards, even if no
    // error was reported.
    return ok && (!task::needsConnection(task) || m_worker.isConnected());
}

QList<NodeType> Session::scan(const QString &port, bool *ok, QList<int> *spoiled,
                              int *lateTimeoutMs)
{
    m_nodes.clear();
    m_spoiled.clear();
    m_lateTimeoutMs = 0;
    *ok = runAndWait(task::ScanBus, [&] { m_worker.scanBus(port); });
    if (spoiled)
        *spoiled = m_spoiled;
    if (lateTimeoutMs)
        *lateTimeoutMs = m_lateTimeoutMs;
    return m_nodes;
}

bool Session::connectTo(const QString &port, int node)
{
    bool unanswered = false;
    const bool ok = tryConnect(port, node, &unanswered);
    if (unanswered && !m_adapterLost) {
        m_err << "No drive answers at bus address " << node << '\n';
        m_err.flush();
    }
    return ok;
}

// The worker refuses a silent address as an unknown device; its messages are held back until
// it is known whether anything answered.
bool Session::tryConnect(const QString &port, int node, bool *unanswered)
{
    QStringList held;
    m_held = &held;
    m_upgradeMode = false;
    runAndWait(task::Connect, [&] { m_worker.connectNode(port, node); });
    m_held = nullptr;
    *unanswered = m_worker.lastConnectUnanswered();
    // The adapter's message came last of them, whether or not anything had answered.
    if (!*unanswered || m_adapterLost) {
        for (const QString &msg : std::as_const(held))
            printNow(msg);
    }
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
    // The chain stops at the first failure, in which case after may be left untouched.
    return run(task::Apply) && run(task::ReadDeviceStatus) && readParameters(after);
}

bool Session::linkFigures(LinkFigures *out) const
{
    *out = m_link;
    // Nothing clears the figures when a connection ends, so they can still be read after
    // disconnect().
    return m_hasLink;
}

void Session::disconnect()
{
    if (m_worker.isConnected())
        run(task::Disconnect);
}
