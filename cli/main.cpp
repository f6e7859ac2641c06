#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include "bus.h"
#include "commands.h"

namespace {

const char *kUsage =
    "Commands:\n"
    "  scan PORT                    list the drives answering on the bus\n"
    "  info PORT NODE               model, versions and sample rate of a drive\n"
    "  params PORT NODE [--json]    every parameter with value, minimum and maximum\n"
    "  set PORT NODE NAME=VALUE...  change parameters, apply them and read them back\n"
    "  save PORT NODE               store the applied parameters in the drive\n"
    "  enable|disable PORT NODE     enable or disable the drive\n"
    "  clear-faults PORT NODE       clear the drive's faults\n"
    "  restart PORT NODE            restart the drive\n"
    "PORT is a serial device such as /dev/ttyUSB0 or COM3; NODE a bus address 1..255.\n";

bool needsNode(const QString &command)
{
    static const QStringList commands = {"info",    "params",       "set",    "save",
                                         "enable",  "disable",      "clear-faults", "restart"};
    return commands.contains(command);
}

// Fills cmd from the positional arguments; an empty result means they are usable.
QString parse(const QStringList &args, CommandLine *cmd)
{
    if (args.isEmpty())
        return QStringLiteral("No command given");
    cmd->command = args.at(0);
    if (cmd->command != QLatin1String("scan") && !needsNode(cmd->command))
        return QStringLiteral("Unknown command %1").arg(cmd->command);
    if (args.size() < 2)
        return QStringLiteral("Missing PORT");
    cmd->port = args.at(1);
    if (cmd->command == QLatin1String("scan"))
        return args.size() == 2 ? QString() : QStringLiteral("Too many arguments");
    bool ok = false;
    cmd->node = args.value(2).toInt(&ok);
    if (!ok || cmd->node < 1 || cmd->node > 255)
        return QStringLiteral("NODE must be a bus address from 1 to 255");
    cmd->assignments = args.mid(3);
    if (cmd->command == QLatin1String("set") && cmd->assignments.isEmpty())
        return QStringLiteral("set needs at least one NAME=VALUE");
    if (cmd->command != QLatin1String("set") && !cmd->assignments.isEmpty())
        return QStringLiteral("Too many arguments");
    return QString();
}

// Worker diagnostics and frame traces stay off the terminal unless asked for.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        fprintf(stderr, "%s\n", qPrintable(msg));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vorlanectl"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Configure and command Pelton and Varo drives on the Ombus V2 bus.\n\n") +
        QString::fromLatin1(kUsage));
    parser.addHelpOption();
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("params as JSON"));
    parser.addOption(json);
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     QStringLiteral("show the worker's diagnostics and frames"));
    parser.addOption(verbose);
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("see above"));
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    CommandLine cmd;
    const QString problem = parse(parser.positionalArguments(), &cmd);
    if (!problem.isEmpty()) {
        err << problem << "\n\n" << kUsage;
        return 2;
    }
    cmd.json = parser.isSet(json);
    cmd.verbose = parser.isSet(verbose);
    if (!cmd.verbose)
        qInstallMessageHandler(quietMessages);
    return runCommand(cmd, out, err);
}
