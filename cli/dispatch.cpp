/*
 * Takes a command line from its raw arguments to an exit status. runCli parses it, finds the
 * command's row and fills a CliArgs in a fixed order: positional arguments, options, then the
 * command's own check. The first problem found ends it as a usage error, before a Session exists.
 * runParsed then connects if the row asks for it, runs the body and decides what is printed.
 * Results are collected in a string and released only at the end, whereas errors pass through
 * CommandErrors as they are flushed.
 */
#include "cli.h"

#include <QCommandLineParser>
#include <QIODevice>
#include <cstdio>

#include "bus.h"
#include "session.h"
#include "tasks.h"
#include "transport.h"

namespace {

// Worker diagnostics stay off the terminal unless asked for; warnings still reach it.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    // Debug and info messages are dropped; the remaining types, from warnings up to fatal ones,
    // are printed.
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

// One line of a help table; a left column too wide for its width puts the text below it.
QString helpRow(const QString &left, int width, const QString &text)
{
    // Both forms start the text in the same column. With a width of 16, "--help" is padded to 16
    // characters and the text follows two leading blanks and one more; a left column of 16 or more
    // gets its own line, with 16 blanks standing in for it below.
    if (left.size() < width)
        return QStringLiteral("  %1 %2\n").arg(left, -width).arg(text);
    return QStringLiteral("  %1\n  %2 %3\n").arg(left, QString(width, QLatin1Char(' ')), text);
}

QString usageText()
{
    QString text = QStringLiteral("Usage: vorlanectl COMMAND PORT [NODE] [ARGUMENTS] [OPTIONS]\n"
                                  "Configure and command Pelton and Varo drives on the Ombus V2 "
                                  "bus.\n\nCommands:\n");
    for (const CliCommand &c : cliCommands()) {
        const QString call =
            QStringLiteral("%1 %2").arg(QLatin1String(c.name), QLatin1String(c.arguments));
        text += helpRow(call, 44, QLatin1String(c.summary));
    }
    text += QStringLiteral("\nOptions:\n");
    for (const CliOption &o : cliOptions()) {
        QString name = QStringLiteral("--") + QLatin1String(o.name);
        if (o.valueName)
            name += QLatin1Char(' ') + QLatin1String(o.valueName);
        text += helpRow(name, 16, QLatin1String(o.description));
    }
    text += helpRow(QStringLiteral("--help"), 16, QStringLiteral("this text"));
    text += QStringLiteral(
        "\nPORT is a serial device such as /dev/ttyUSB0 or COM3; NODE a bus address 1..255, or\n"
        "all for every drive a scan finds (backup, diff, restore, status).\n"
        "Results go to standard output, diagnostics and errors to standard error.\n"
        "\nExit status:\n"
        "  0  success\n"
        "  1  the drive or the port failed the request\n"
        "  2  bad usage, a bad value or a refused input file\n"
        "  3  diff: the settings differ\n"
        "  4  tune: the target was not met within the bounds; the starting gains are back\n"
        "tune exits 1 when a fault, a failure, a lost adapter or Ctrl+C stopped it; what it\n"
        "changed is put back where it can be, and said.\n");
    return text;
}

// The match is exact, including upper and lower case. The pointer leads into the static table, so
// nobody has to free it.
const CliCommand *findCommand(const QString &name)
{
    for (const CliCommand &c : cliCommands()) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

const CliOption *findOption(const QString &name)
{
    for (const CliOption &o : cliOptions()) {
        if (name == QLatin1String(o.name))
            return &o;
    }
    return nullptr;
}

// The options given, checked against the command's row; an empty result means usable.
QString takeOptions(const QCommandLineParser &parser, const CliCommand &command, CliArgs *args)
{
    // An option given twice is listed twice, but value() returns its last value, so that one is
    // checked and kept.
    for (const QString &name : parser.optionNames()) {
        const CliOption *option = findOption(name);
        if (!option)
            continue; // --help, handled before
        // Tested ahead of the general rule so that status with a single NODE and --watch is told
        // about "all" instead of that --watch is unknown to it. It needs args->all, which
        // takePositionals has set by now.
        if (!args->all && command.allOptions.contains(name))
            return QStringLiteral("%1 takes --%2 only with all in place of NODE")
                .arg(QLatin1String(command.name), name);
        if (!option->global && !command.options.contains(name) &&
            !command.allOptions.contains(name))
            return QStringLiteral("%1 does not take --%2").arg(QLatin1String(command.name), name);
        // A flag is stored with an empty value; its presence in the options is what counts.
        const QString value = option->valueName ? parser.value(name) : QString();
        // An empty name or number is none: --csv "" would record nowhere and say nothing.
        if (option->valueName && value.isEmpty())
            return QStringLiteral("Empty value for --%1: give %2")
                .arg(name, QLatin1String(option->valueName));
        if (option->valid && !option->valid(value)) {
            const QString problem =
                QStringLiteral("Invalid value \"%1\" for --%2").arg(value, name);
            return option->accepts
                       ? problem + QStringLiteral(": give ") + QLatin1String(option->accepts)
                       : problem;
        }
        args->options.insert(name, value);
    }
    return QString();
}

// Fills args from the positional arguments; an empty result means they are usable.
QString takePositionals(QStringList positional, const CliCommand &command, CliArgs *args)
{
    // The list is a copy, so it can be used up from the front. The caller has made sure that it
    // holds at least the command word.
    positional.removeFirst(); // the command word
    if (positional.isEmpty())
        return QStringLiteral("Missing PORT");
    args->port = positional.takeFirst();
    // For a command without a body for all drives the word gets no special meaning: info would go
    // on to read it as NODE and refuse it.
    if (command.runAll && !positional.isEmpty() && positional.first() == QLatin1String("all")) {
        positional.removeFirst();
        args->all = true;
        if (positional.size() < command.allArguments)
            return QStringLiteral("Missing arguments for %1 all").arg(QLatin1String(command.name));
        if (positional.size() > command.allArguments)
            return QStringLiteral("Too many arguments");
        args->arguments = positional;
        return QString();
    }
    // Commands that connect by themselves keep NODE in their arguments and have to check it on
    // their own.
    if (command.target != CliTarget::Port) {
        // A missing NODE is passed on as empty text, which fails the number conversion and gives
        // the same message as a bad one.
        const QString problem =
            nodeProblem(positional.isEmpty() ? QString() : positional.takeFirst(), &args->node);
        if (!problem.isEmpty())
            return problem;
    }
    if (positional.size() < command.minArguments)
        return QStringLiteral("Missing arguments for %1").arg(QLatin1String(command.name));
    if (command.maxArguments >= 0 && positional.size() > command.maxArguments)
        return QStringLiteral("Too many arguments");
    args->arguments = positional;
    return QString();
}

// Connects to the drive the command needs; false when it did not.
bool reachDrive(Session &session, const CliCommand &command, const CliArgs &args, CliIo &io)
{
    if (!session.connectTo(args.port, args.node))
        return false;
    // The connection itself has succeeded here; a drive in its bootloader is turned away unless
    // the row allows for one.
    if (session.upgradeMode() && command.target != CliTarget::DriveOrBootloader) {
        io.err << "The drive runs its bootloader: only info is available\n";
        return false;
    }
    return true;
}

// The link's health as the window's status bar shows it, on standard error with diagnostics,
// and what to do about an adapter that holds every reply back.
void printLinkStats(const Session &session, QTextStream &err, const QString &port)
{
    LinkFigures figures;
    if (!session.linkFigures(&figures)) {
        err << "link: no drive was connected\n";
        return;
    }
    err << "link: " << linkHealthText(figures) << '\n';
    const QString advice = latencyAdviceText(figures, port);
    if (!advice.isEmpty())
        err << "link: " << advice << '\n';
}

// Standard error as a command writes to it. Once the adapter has gone, its one message is the
// last word: what the command would add about the failure that follows from it is left out
// (what the loss left on the drive is said through Session::tellWhatStays).
class CommandErrors : public QIODevice
{
public:
    CommandErrors(QTextStream &err, const Session &session) : err(err), session(session)
    {
        // QIODevice refuses writes until it is open, so the stream on top could deliver nothing
        // without this.
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        if (!session.adapterLost()) {
            err << QString::fromUtf8(data, int(length));
            err.flush();
        }
        // Dropped text is reported as written too; a smaller number would put the stream above
        // into an error state.
        return length;
    }

private:
    QTextStream &err;
    const Session &session;
};

// The order of the locals matters: they are destroyed in reverse, so the stream goes before its
// device, and the device before the Session it refers to.
int runParsed(const CliCommand &command, const CliArgs &args, QTextStream &out, QTextStream &err)
{
    QString results;
    QTextStream resultStream(&results);
    Session session(err);
    CommandErrors commandErrorDevice(err, session);
    QTextStream commandErrors(&commandErrorDevice);
    session.setCommandErrors(&commandErrors);
    CliIo io{resultStream, commandErrors, &out};
    if (!args.isSet(QStringLiteral("verbose")))
        setTrace(0, nullptr); // before any task, so the worker is not using the bus yet
    session.worker().setReadRetries(args.value(QStringLiteral("retries")).toInt());
    BatchMode batch = BatchMode::Auto;
    if (parseBatchMode(args.value(QStringLiteral("batch")), &batch))
        session.worker().setBatchMode(batch);
    // Stands when reachDrive fails, since no body then runs to give a status.
    int status = cliexit::kFailed;
    // With "all" there is no single node to connect to, so reachDrive is passed over and the body
    // makes its own connections.
    if (args.all)
        status = command.runAll(session, args, io);
    else if (command.target == CliTarget::Port || reachDrive(session, command, args, io))
        status = command.run(session, args, io);
    // Pushes out what the command still has buffered, so that it appears ahead of the link
    // figures.
    commandErrors.flush();
    // Overrides even a success reported by the body, and thereby also holds back its results
    // below.
    if (session.adapterLost())
        status = cliexit::kFailed;
    session.disconnect();
    if (args.isSet(QStringLiteral("stats")))
        printLinkStats(session, err, args.port);
    resultStream.flush();
    // Differing settings and a missed tuning target are answers, not failures, so their results
    // are printed as well. With other statuses the collected text is dropped, which keeps partial
    // results off standard output.
    if (status == cliexit::kOk || status == cliexit::kDiffer || status == cliexit::kNotMet)
        out << results;
    out.flush();
    err.flush();
    return status;
}

} // namespace

// Returns the status so that a caller can report and leave in one statement.
int usageError(const QString &problem, QTextStream &err)
{
    err << "vorlanectl: " << problem << "\nSee vorlanectl --help\n";
    return cliexit::kUsage;
}

// Writes to node even when the text is refused: "abc" leaves 0 there and "256" leaves 256, so the
// value counts only if the returned problem is empty.
QString nodeProblem(const QString &text, int *node)
{
    bool ok = false;
    *node = text.toInt(&ok);
    if (!ok || *node < 1 || *node > 255)
        return QStringLiteral("NODE must be a bus address from 1 to 255");
    return QString();
}

int runCli(const QStringList &argv, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    for (const CliOption &o : cliOptions()) {
        QCommandLineOption option(QLatin1String(o.name), QLatin1String(o.description));
        if (o.valueName)
            option.setValueName(QLatin1String(o.valueName));
        parser.addOption(option);
    }
    const QCommandLineOption help(QStringLiteral("help"));
    parser.addOption(help);
    // parse() is used because, unlike process(), it returns on an error and leaves the message and
    // exit status to this function.
    if (!parser.parse(argv))
        return usageError(parser.errorText(), err);
    // Answered before the command is looked at, so --help works alone and also beside an unknown
    // command.
    if (parser.isSet(help)) {
        out << usageText();
        return cliexit::kOk;
    }
    const QStringList positional = parser.positionalArguments();
    // Null only in the two cases that set a problem below; each later use of command comes after a
    // test that problem is empty.
    const CliCommand *command = positional.isEmpty() ? nullptr : findCommand(positional.first());
    CliArgs args;
    QString problem;
    if (positional.isEmpty())
        problem = QStringLiteral("No command given");
    else if (!command)
        problem = QStringLiteral("Unknown command %1").arg(positional.first());
    else
        problem = takePositionals(positional, *command, &args);
    if (problem.isEmpty())
        problem = takeOptions(parser, *command, &args);
    // Comes last so that a check can rely on options that are known, allowed and valid one by one,
    // and look only at how they combine.
    if (problem.isEmpty() && command->check)
        problem = command->check(args);
    if (!problem.isEmpty())
        return usageError(problem, err);
    args.command = QLatin1String(command->name);
    if (!args.isSet(QStringLiteral("verbose")))
        qInstallMessageHandler(quietMessages);
    // Messages of the serial port layer are diagnostics: standard output carries results only.
    setPortMessageStream(stderr);
    return runParsed(*command, args, out, err);
}
