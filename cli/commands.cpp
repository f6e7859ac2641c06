/*
 * Carries out one command of the tool and turns its outcome into an exit status. A scan lists the
 * nodes on a port without connecting; other commands connect to one drive first, and a drive found
 * in its bootloader is given only info. One Session serves the whole run: its worker does the bus
 * work, and its collected errors are printed after the results and turn a success into status 1.
 */
#include "commands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "bus.h"
#include "plaintext.h"
#include "session.h"
#include "tasks.h"

namespace {

QString nodeLine(const NodeType &node)
{
    QString line = Connection::modelName(node.hwType, true) + QStringLiteral(" at bus address ") +
                   QString::number(node.address);
    if (node.upgradeMode)
        line += QStringLiteral(" in firmware upgrade mode");
    return line;
}

// Gives the form of the model name that existsOnDevice is asked with; lines printed for the user
// pass true instead.
QString modelOf(Session &session)
{
    return Connection::modelName(session.worker().hwTypeValue(), false);
}

void printInfo(Session &session, QTextStream &out)
{
    Connection &w = session.worker();
    out << "Model: " << Connection::modelName(w.hwTypeValue(), true) << '\n'
        << "HW type ID: " << w.hwTypeValue() << '\n'
        << (session.upgradeMode() ? "Bootloader version: " : "Firmware version: ")
        << w.fwVersionValue() << '\n';
    if (!session.upgradeMode())
        out << "Vantix firmware version: " << w.vxFwVersionValue() << '\n';
    out << "Sample rate: " << w.sampleFrequency() << " Hz\n"
        << "Mode: " << (session.upgradeMode() ? "firmware upgrade" : "normal") << '\n';
}

void printParams(const Parameters &params, const QString &model, bool json, QTextStream &out)
{
    QJsonArray rows;
    for (int i = 0; i < params.count(); ++i) {
        const Parameter p = params.at(i);
        // Parameters the connected model lacks are left out of both output forms, so the JSON
        // array can be shorter than params.count().
        if (!p.existsOnDevice(model))
            continue;
        if (json) {
            rows.append(QJsonObject{{"name", p.name}, {"addr", p.addr}, {"value", p.value},
                                    {"min", p.min}, {"max", p.max}, {"readonly", p.readonly}});
        } else {
            // A field width stays set on the stream until it is changed: 14 covers both value and
            // min, and 0 before max keeps the newline and later output unpadded.
            out << qSetFieldWidth(16) << Qt::left << p.name << qSetFieldWidth(7) << p.addr
                << qSetFieldWidth(14) << p.value << p.min << qSetFieldWidth(0) << p.max << '\n';
        }
    }
    if (json)
        out << QJsonDocument(rows).toJson(QJsonDocument::Indented);
}

// Checks and stores NAME=VALUE edits; an empty result means every edit is acceptable.
QString applyAssignments(Parameters &params, const QStringList &assignments, const QString &model,
                         QStringList *names)
{
    // The first bad edit ends the loop with earlier ones already stored in params, so the caller
    // must drop the set when the result is not empty. For a name given twice the later value wins.
    for (const QString &a : assignments) {
        const int eq = a.indexOf(QLatin1Char('='));
        Parameter p = params.byName(a.left(eq));
        bool ok = eq > 0;
        const double value = a.mid(eq + 1).toDouble(&ok);
        if (eq <= 0 || !ok)
            return QStringLiteral("Expected NAME=VALUE with a number, got \"%1\"").arg(a);
        // An unknown name shows as a returned parameter called NULL.
        if (p.name == QLatin1String("NULL"))
            return QStringLiteral("Unknown parameter %1").arg(a.left(eq));
        if (p.readonly)
            return QStringLiteral("Parameter %1 is read-only").arg(p.name);
        if (!p.existsOnDevice(model))
            return QStringLiteral("Parameter %1 does not exist on %2").arg(p.name, model);
        if (value < p.min || value > p.max)
            return QStringLiteral("Value %1 for %2 is outside the drive's range %3 to %4")
                .arg(value).arg(p.name).arg(p.min).arg(p.max);
        p.value = value;
        params.replaceByName(p);
        *names << p.name;
    }
    return QString();
}

int setCommand(Session &session, const CommandLine &cmd, QTextStream &out, QTextStream &err)
{
    Parameters params = session.readAll();
    if (!session.errors().isEmpty())
        return 1;
    QStringList names;
    const QString problem = applyAssignments(params, cmd.assignments, modelOf(session), &names);
    // Returning before setParameters means one bad edit keeps the whole command from writing
    // anything.
    if (!problem.isEmpty()) {
        err << problem << '\n';
        return 2;
    }
    session.worker().setParameters(params);
    session.run(task::Apply);
    session.run(task::ReadDeviceStatus);
    // Reading again makes the printed values those reported by the drive, not those requested.
    const Parameters after = session.readAll();
    for (const QString &name : names)
        out << name << " = " << after.byName(name).value << '\n';
    // Errors from the tasks above are left to runCommand, which finds them in the session and
    // raises this 0 to 1.
    return 0;
}

// Commands that connect to one drive first.
int driveCommand(Session &session, const CommandLine &cmd, QTextStream &out, QTextStream &err)
{
    if (!session.connectTo(cmd.port, cmd.node))
        return 1;
    if (cmd.command == QLatin1String("info")) {
        printInfo(session, out);
        return 0;
    }
    if (session.upgradeMode()) {
        err << "The drive runs its bootloader: only info is available\n";
        return 1;
    }
    Connection &w = session.worker();
    if (cmd.command == QLatin1String("params"))
        printParams(session.readAll(), modelOf(session), cmd.json, out);
    else if (cmd.command == QLatin1String("set"))
        return setCommand(session, cmd, out, err);
    else if (cmd.command == QLatin1String("save"))
        session.run(task::SaveToDrive);
    else if (cmd.command == QLatin1String("enable") || cmd.command == QLatin1String("disable")) {
        // One task serves both commands, so the request must be set before it runs.
        w.setEnableRequest(cmd.command == QLatin1String("enable"));
        w.setForceEnable(false);
        session.run(task::EnableDisable);
    } else if (cmd.command == QLatin1String("clear-faults"))
        session.run(task::ClearFaults);
    else if (cmd.command == QLatin1String("restart"))
        session.run(task::Restart);
    return 0;
}

} // namespace

int runCommand(const CommandLine &cmd, QTextStream &out, QTextStream &err)
{
    Session session;
    if (!cmd.verbose)
        setTrace(0, nullptr);   // before any task, so the worker is not using the bus yet
    int status = 0;
    if (cmd.command == QLatin1String("scan")) {
        for (const NodeType &node : session.scan(cmd.port))
            out << nodeLine(node) << '\n';
    } else {
        status = driveCommand(session, cmd, out, err);
        // This also follows a failed command, such as a refused edit, which leaves the drive
        // connected. It comes before the error loop so that errors of the disconnect are reported
        // too.
        if (session.worker().isConnected())
            session.run(task::Disconnect);
    }
    out.flush();
    for (const QString &msg : session.errors())
        err << htmlToPlainText(msg) << '\n';
    // A status of 2 for a refused edit is kept even if the worker reported errors.
    if (status == 0 && !session.errors().isEmpty())
        status = 1;
    return status;
}
