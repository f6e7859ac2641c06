#include "cli.h"

#include <QDir>
#include <QJsonDocument>

#include "machinebackup.h"
#include "machinecompare.h"
#include "machinerestore.h"
#include "modelname.h"
#include "plaintext.h"
#include "session.h"
#include "sessionbus.h"

// Every drive on the bus saved into a new folder; nothing is left behind when any drive or
// file fails.
int runBackupAll(Session &session, const CliArgs &args, CliIo &io)
{
    SessionBus bus(session, args.port);
    const QString dir = args.arguments.first();
    const BackupResult r = backupMachine(bus, dir, args.isSet(QStringLiteral("force")));
    for (const BackupDrive &d : r.drives)
        (r.complete ? io.out : io.err) << machineLineText(backupLine(d)) << '\n';
    if (!r.complete && session.adapterLost()) {
        // Said after the adapter's message, which names only what reached the drives.
        session.tellWhatStays(QStringLiteral("Nothing was saved."));
        return cliexit::kFailed;
    }
    if (!r.complete) {
        io.err << r.problem;
        if (r.targetRefused && !args.isSet(QStringLiteral("force")) && QDir(dir).exists())
            io.err << " Choose a new folder, or give --force to replace an earlier machine "
                      "backup there.";
        io.err << " Nothing was saved.\n";
        return r.targetRefused ? cliexit::kUsage : cliexit::kFailed;
    }
    io.out << "Saved the settings of every drive on " << args.port << " with machine.json in "
           << QDir::toNativeSeparators(dir) << '\n';
    return cliexit::kOk;
}

// Every drive of the backup and of the bus compared: reads only. Exit 0 when all is the same,
// 3 when anything differs, 2 when a file is refused, 1 when a drive could not be read.
int runDiffAll(Session &session, const CliArgs &args, CliIo &io)
{
    SessionBus bus(session, args.port);
    const CompareResult r = compareMachine(bus, args.arguments.first());
    int status = cliexit::kOk;
    for (const CompareDrive &d : r.drives) {
        if (d.state == CompareDrive::State::FileRefused)
            status = cliexit::kRefusedFile;
        else if (d.state == CompareDrive::State::NotRead && status != cliexit::kRefusedFile)
            status = cliexit::kFailed;
        else if (d.differs() && status == cliexit::kOk)
            status = cliexit::kDiffer;
    }
    if (!r.problem.isEmpty())
        status = r.refusedInput ? cliexit::kRefusedFile : cliexit::kFailed;
    QTextStream &to = (status == cliexit::kOk || status == cliexit::kDiffer) ? io.out : io.err;
    if (args.isSet(QStringLiteral("json"))) {
        to << QJsonDocument(compareResultJson(r, htmlToPlainText)).toJson(QJsonDocument::Indented);
        return status;
    }
    for (const CompareDrive &d : r.drives)
        to << compareDriveText(d, htmlToPlainText);
    if (!r.problem.isEmpty())
        io.err << r.problem << '\n';
    else if (status == cliexit::kOk)
        io.out << "Every drive is the same as the backup\n";
    return status;
}

namespace {

// What the checks found, and the way on where only unnamed replaced drives stand in the way.
int refusedRestore(Session &session, const RestorePlan &plan, CliIo &io)
{
    for (const RestoreDrive &d : plan.drives)
        io.err << machineLineText(restoreCheckLine(d, terminalText)) << '\n';
    if (!plan.problem.isEmpty())
        io.err << plan.problem << '\n';
    QStringList replaced;
    for (const RestoreDrive &d : plan.drives) {
        if (d.check == RestoreDrive::Check::Replaced)
            replaced << QString::number(d.address());
    }
    if (plan.onlyReplacedRefused())
        io.err << "To restore into the replaced drives, run again with --replaced "
               << replaced.join(QLatin1Char(',')) << '\n';
    // Said even after the adapter's message, which names only what came after it.
    if (session.adapterLost())
        session.tellWhatStays(QStringLiteral("Nothing was written to any drive."));
    else
        io.err << "Nothing was written to any drive.\n";
    return plan.fileRefused() ? cliexit::kRefusedFile : cliexit::kFailed;
}

} // namespace

// Every drive of the backup restored, once every drive and file has passed its checks; per
// drive what was written. Exit 0 only when every drive was restored.
int runRestoreAll(Session &session, const CliArgs &args, CliIo &io)
{
    if (args.isSet(QStringLiteral("yes")))
        return usageError(QStringLiteral("restore all does not take --yes: clear an override "
                                         "that makes a drive act before the restore"),
                          io.err);
    SessionBus bus(session, args.port);
    QList<int> replaced;
    if (args.isSet(QStringLiteral("replaced"))) {
        for (const QString &a : args.value(QStringLiteral("replaced")).split(QLatin1Char(',')))
            replaced << a.toInt();
    }
    RestorePlan plan = checkRestore(bus, args.arguments.first(), replaced);
    if (!plan.passed())
        return refusedRestore(session, plan, io);
    for (const NodeType &node : std::as_const(plan.added))
        io.err << machineDriveName(node.address, deviceModelName(node.hwType, false))
               << ": not in the backup, left alone\n";
    runRestore(bus, plan, args.isSet(QStringLiteral("save")));
    const bool whole = plan.restored() && !session.adapterLost();
    QStringList lines;
    for (const RestoreDrive &d : plan.drives)
        lines << machineLineText(restoreOutcomeLine(d, terminalText));
    lines << restoreSummaryText(plan);
    // Which drives were written is said whatever ended the restore, after the adapter's too.
    for (const QString &line : std::as_const(lines)) {
        if (whole)
            io.out << line << '\n';
        else
            session.tellWhatStays(line);
    }
    return whole ? cliexit::kOk : cliexit::kFailed;
}
