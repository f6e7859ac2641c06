#include "cli.h"

#include <QDateTime>
#include <QEventLoop>
#include <QJsonDocument>
#include <QTimer>

#include "busoverview.h"
#include "interrupt.h"
#include "latereplies.h"
#include "seconds.h"
#include "session.h"

namespace {

// Longest wait for the first look at every drive: a silent drive costs one short time-out.
constexpr int kFirstRoundTimeoutMs = 10000;
// How often a watch looks for an interrupt or a lost adapter.
constexpr int kWatchCheckMs = 100;

// The drives a scan finds, said to standard error when spoiled or late replies leave some
// unknown; false when the port could not be used or nothing answered (said too).
bool scanDrives(Session &session, const CliArgs &args, CliIo &io, QList<NodeType> *nodes,
                bool *complete)
{
    bool ok = false;
    QList<int> spoiled;
    int lateMs = 0;
    *nodes = session.scan(args.port, &ok, &spoiled, &lateMs);
    if (!ok)
        return false;
    if (nodes->isEmpty() && spoiled.isEmpty() && lateMs == 0) {
        io.err << "No drive answered on " << args.port << '\n';
        return false;
    }
    *complete = spoiled.isEmpty() && lateMs == 0;
    if (!spoiled.isEmpty()) {
        QStringList list;
        for (int a : spoiled)
            list << QString::number(a);
        io.err << "Spoiled replies from bus addresses " << list.join(QStringLiteral(", "))
               << " during the scan: what answers there is not in the overview\n";
    }
    if (lateMs > 0)
        io.err << lateScanRepliesText(lateMs) << '\n';
    return true;
}

QString overviewText(const BusOverview &overview, bool json)
{
    const QDateTime now = QDateTime::currentDateTime();
    if (json)
        return QString::fromUtf8(QJsonDocument(overview.json(now)).toJson(QJsonDocument::Compact));
    return QStringLiteral("Bus overview at %1\n%2")
        .arg(now.toString(QStringLiteral("HH:mm:ss")), overview.text());
}

// Runs the event loop until the overview has looked at every drive once, or the time is up.
bool waitForRound(Session &session, const BusOverview &overview)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (overview.rounds() > 0 || session.adapterLost())
            loop.quit();
    });
    check.start(kWatchCheckMs / 10);
    QTimer::singleShot(kFirstRoundTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return overview.rounds() > 0;
}

// Shows the overview every intervalS seconds until interrupted or the adapter goes.
void watch(Session &session, const BusOverview &overview, double intervalS, bool json,
           QTextStream &live)
{
    QEventLoop loop;
    InterruptGuard guard;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (InterruptGuard::interrupted() || session.adapterLost())
            loop.quit();
    });
    check.start(kWatchCheckMs);
    // Held by the monotonic clock: an interval may be longer than a timer holds.
    LongTimer show([&] {
        live << overviewText(overview, json) << (json ? "\n" : "\n\n");
        live.flush();
        show.start(intervalS);
    });
    show.start(intervalS);
    loop.exec();
}

} // namespace

// Every drive the scan finds, looked at by the worker's bus overview: reads only, never a
// write, no drive connected. Once, or with --watch again and again until Ctrl+C. A drive that
// does not answer keeps its line, marked, and makes a single overview fail.
int runStatusAll(Session &session, const CliArgs &args, CliIo &io)
{
    QList<NodeType> nodes;
    bool complete = true;
    if (!scanDrives(session, args, io, &nodes, &complete))
        return cliexit::kFailed;
    BusOverview overview;
    overview.setDrives(nodes);
    Connection &worker = session.worker();
    QObject context; // the connection ends with it
    QObject::connect(
        &worker, &Connection::driveSummaryRead, &context,
        [&](const DriveSummary &look) { overview.note(look, QDateTime::currentDateTime()); });
    worker.setBusOverview(args.port, nodes);
    const bool json = args.isSet(QStringLiteral("json"));
    const bool first = waitForRound(session, overview);
    if (args.isSet(QStringLiteral("watch")) && first && io.live) {
        *io.live << overviewText(overview, json) << (json ? "\n" : "\n\n");
        io.live->flush();
        watch(session, overview, args.value(QStringLiteral("watch")).toDouble(), json, *io.live);
        worker.setBusOverview(args.port, {});
        return session.adapterLost() ? cliexit::kFailed : cliexit::kOk;
    }
    worker.setBusOverview(args.port, {});
    if (session.adapterLost())
        return cliexit::kFailed;
    const bool whole = first && complete && overview.allAnswering();
    (whole ? io.out : io.err) << overviewText(overview, json) << (json ? "\n" : "");
    return whole ? cliexit::kOk : cliexit::kFailed;
}
