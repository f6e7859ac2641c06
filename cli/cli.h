#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

class Session;

// Exit status of vorlanectl, listed in its help.
namespace cliexit {
constexpr int kOk = 0;          // success
constexpr int kFailed = 1;      // the drive or the port failed the request
constexpr int kUsage = 2;       // bad usage or a bad value
constexpr int kRefusedFile = 2; // an input file was refused: told apart by its message
constexpr int kDiffer = 3;      // diff: the compared settings differ (its result is printed)
constexpr int kNotMet = 4;      // tune: the target was not met within the bounds (its table is
                                // printed, the starting gains are back)
} // namespace cliexit

// What the tool reaches before a command runs.
enum class CliTarget {
    Port,             // PORT: the command uses the port itself (scan)
    Drive,            // PORT NODE: connected to a drive that runs its firmware
    DriveOrBootloader // PORT NODE: connected, a drive in its bootloader as well
};

// One run's command line, checked against the tables.
struct CliArgs
{
    QString command;
    QString port;
    int node = 0;
    bool all = false;                // "all" in place of NODE: every drive on the bus
    QStringList arguments;           // positional arguments after PORT [NODE]
    QHash<QString, QString> options; // options given, with their values ("" for a flag)

    bool isSet(const QString &option) const { return options.contains(option); }
    QString value(const QString &option) const { return options.value(option); }
};

// Where a command writes. Results go to out and reach standard output only when the command
// succeeds, so a failure never leaves half a result there; err is standard error.
struct CliIo
{
    QTextStream &out;
    QTextStream &err;
    // Standard output as it is written, for a command that watches until interrupted.
    QTextStream *live = nullptr;
};

using CliRun = int (*)(Session &session, const CliArgs &args, CliIo &io);
// Checks the form of a command's arguments before the bus is touched: the problem, or empty.
using CliCheck = QString (*)(const CliArgs &args);

struct CliCommand
{
    const char *name;
    const char *arguments; // after the command name in the help, e.g. "PORT NODE [--json]"
    const char *summary;
    CliTarget target;
    int minArguments;    // positional arguments after PORT [NODE]
    int maxArguments;    // -1: any number
    QStringList options; // names from the option table that the command accepts
    CliRun run;
    CliCheck check = nullptr; // none: the tables' checks suffice
    // The command for every drive on the bus, with "all" in place of NODE: its body (it uses
    // the port itself), its positional arguments after "all" and the options only it takes.
    CliRun runAll = nullptr;
    int allArguments = 0;
    QStringList allOptions;
};

struct CliOption
{
    const char *name;
    const char *valueName; // nullptr for a flag
    const char *description;
    bool global;                         // every command accepts it
    bool (*valid)(const QString &value); // nullptr: any value
    const char *accepts = nullptr;       // what valid takes, told when it refuses a value
};

const QList<CliCommand> &cliCommands();
const QList<CliOption> &cliOptions();

// Reads a bus address 1..255 into *node; the message for the user when it is none.
QString nodeProblem(const QString &text, int *node);

// Parses the arguments (the program name first), runs the command and returns the exit status.
int runCli(const QStringList &argv, QTextStream &out, QTextStream &err);

// A command line that cannot be run: the problem in one line, then where the usage is told.
// Returns the usage exit status.
int usageError(const QString &problem, QTextStream &err);

// Command bodies, one file each (cmd_*.cpp).
int runScan(Session &session, const CliArgs &args, CliIo &io);
int runInfo(Session &session, const CliArgs &args, CliIo &io);
int runParams(Session &session, const CliArgs &args, CliIo &io);
int runSet(Session &session, const CliArgs &args, CliIo &io);
int runSave(Session &session, const CliArgs &args, CliIo &io);
int runEnable(Session &session, const CliArgs &args, CliIo &io);
int runDisable(Session &session, const CliArgs &args, CliIo &io);
int runClearFaults(Session &session, const CliArgs &args, CliIo &io);
int runRestart(Session &session, const CliArgs &args, CliIo &io);
int runCapture(Session &session, const CliArgs &args, CliIo &io);
int runStatus(Session &session, const CliArgs &args, CliIo &io);
int runMonitor(Session &session, const CliArgs &args, CliIo &io);
int runDiff(Session &session, const CliArgs &args, CliIo &io);
int runBackup(Session &session, const CliArgs &args, CliIo &io);
int runRestore(Session &session, const CliArgs &args, CliIo &io);
int runFlash(Session &session, const CliArgs &args, CliIo &io);
// The same for every drive on the bus (cmd_machine.cpp, cmd_overview.cpp).
int runBackupAll(Session &session, const CliArgs &args, CliIo &io);
int runDiffAll(Session &session, const CliArgs &args, CliIo &io);
int runRestoreAll(Session &session, const CliArgs &args, CliIo &io);
int runStatusAll(Session &session, const CliArgs &args, CliIo &io);
int runTune(Session &session, const CliArgs &args, CliIo &io);

// Checks of the arguments' form.
QString checkSet(const CliArgs &args);
QString checkCapture(const CliArgs &args);
QString checkTune(const CliArgs &args);

// Values of the capture's options (cmd_capture.cpp).
bool isChannelList(const QString &value);
bool isTriggerName(const QString &value);
bool isPositiveNumber(const QString &value);
bool isTargetPair(const QString &value);
bool isDelayPair(const QString &value);
// Values of the tuning assistant's options (cmd_tune.cpp).
bool isLoopName(const QString &value);
bool isTargetName(const QString &value);
bool isOvershootPercent(const QString &value);
bool isGainFactor(const QString &value);
bool isIterationCount(const QString &value);
bool isAmplitude(const QString &value);
// A command line asking for a PNG needs the widget application for the web engine.
bool capturePicturesWanted(const QStringList &argv);
