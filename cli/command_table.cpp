/*
 * Describes the command line as data: one table of commands, one of options, and small predicates
 * that judge an option's raw text. The dispatcher looks a command up by name, counts its
 * positional arguments against the row, and then looks up each given option in the second table. A
 * command row refers to its options by name only, so a name must be spelled alike in both tables.
 * The same tables produce the help text, in the order of their rows. The predicates keep no state
 * and report through their result, which lets the dispatcher word the error.
 */
#include "cli.h"

#include "batchtransfer.h"

#include <algorithm>

#include "seconds.h"

// The commands and options of vorlanectl. To add a command: write its body in a file
// cmd_<name>.cpp (declared in cli.h, listed in CMakeLists.txt) and add a row below; its
// options come from the option table, where a new option gets a row of its own. The help
// text, the argument checks and the connection to the drive follow from the rows; a check of
// the arguments' form beyond them (the row's last field) runs before the bus is touched.

namespace {

// Both ends are excluded: 0 would leave a settling band without width, and 100 would make it as
// wide as the step itself. So 0.5 and 99.9 pass, while 0 and 100 are refused, in line with the
// words "above 0 and below 100" in the option's row.
bool isBandPercent(const QString &value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok && v > 0 && v < 100;
}

// Uses the parser that runParsed applies to the same text later, so the check and the use cannot
// disagree about which words are modes.
bool isBatchMode(const QString &value)
{
    // Only there because the parser needs somewhere to write; the mode found is dropped and the
    // text is parsed again when the command runs.
    BatchMode mode = BatchMode::Auto;
    return parseBatchMode(value, &mode);
}

// 0 is allowed here, unlike in the counts that start at 1: it asks for no further tries. A
// fraction such as 1.5 fails in toInt() and is refused, not rounded.
bool isRetryCount(const QString &value)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    // The upper limit is repeated in the words the option's row shows after a refused value, so
    // the two have to change together.
    return ok && n >= 0 && n <= 100;
}

// "3" or "3,5": bus addresses 1..255.
bool isAddressList(const QString &value)
{
    // Empty parts are kept by split(), so "3,,5" gives three parts, the middle one empty, and is
    // refused. The result has at least one part even for empty text, so all_of() does not pass for
    // want of anything to test.
    const QStringList parts = value.split(QLatin1Char(','));
    // Stops at the first bad part. Repeated addresses are not looked for: "3,3" passes, so whoever
    // reads the list has to cope with duplicates.
    return std::all_of(parts.cbegin(), parts.cend(), [](const QString &part) {
        int node = 0;
        // Borrows the rule for NODE, so both places accept the same addresses: "3,255" passes and
        // "3,256" does not. The converted number is not needed here, and the problem text is
        // dropped because the option's row has its own wording for lists.
        return nodeProblem(part, &node).isEmpty();
    });
}

// What the seconds options take, said when a value is refused.
const char *const kSecondsAccepted = "seconds from 0.001 to 31536000";

} // namespace

// Returns the one shared table by reference. findCommand hands out pointers to its rows, and these
// stay good after the call because the list is constant and lives until the program ends. A copy
// that went out of scope would leave such pointers dangling.
const QList<CliCommand> &cliCommands()
{
    // The argument counts exclude whatever the dispatcher has already taken. For most targets that
    // is PORT and NODE, but with CliTarget::Port the NODE stays among the arguments: flash has 2
    // and 2 for NODE and FILE. A maximum of -1, as for set, means no upper limit. After "all" the
    // count is exact, not a minimum: diff wants 1, its DIR, and status wants 0. Fields are filled
    // by position, so a row with a body for all drives but no check needs nullptr in between.
    static const QList<CliCommand> commands = {
        // name, arguments, summary, target, min and max arguments, options, body, [check,
        // body for all drives, its arguments after "all", the options only it takes]
        {"scan", "PORT [--retries N]", "list the drives answering on the bus", CliTarget::Port, 0,
         0, {"retries"}, runScan},
        {"info", "PORT NODE [--retries N]", "model, versions and sample rate of a drive",
         CliTarget::DriveOrBootloader, 0, 0, {"retries"}, runInfo},
        {"params", "PORT NODE [--json] [--retries N]",
         "every parameter with value, minimum and maximum", CliTarget::Drive, 0, 0,
         {"json", "retries"}, runParams},
        {"set", "PORT NODE NAME=VALUE... [--yes]",
         "change parameters, apply them and read them back", CliTarget::Drive, 1, -1, {"yes"},
         runSet, checkSet},
        {"save", "PORT NODE", "store the applied parameters in the drive", CliTarget::Drive, 0, 0,
         {}, runSave},
        {"enable", "PORT NODE", "enable the drive", CliTarget::Drive, 0, 0, {}, runEnable},
        {"disable", "PORT NODE", "disable the drive", CliTarget::Drive, 0, 0, {}, runDisable},
        {"clear-faults", "PORT NODE", "clear the drive's faults", CliTarget::Drive, 0, 0, {},
         runClearFaults},
        {"restart", "PORT NODE", "restart the drive", CliTarget::Drive, 0, 0, {}, runRestart},
        {"capture",
         "PORT NODE --channels LIST [--rate HZ] [--trigger T] [--timeout S] "
         "[--stimulus [--targets TSP1,TSP2] [--delays TSD1,TSD2]] "
         "((--csv|--png) FILE | --metrics [--band PCT] [--json])",
         "record scope signals into a CSV file or a PNG of their graphs, or print their step "
         "response figures; with --stimulus while the drive's test stimulus runs",
         CliTarget::Drive, 0, 0,
         {"channels", "rate", "trigger", "timeout", "csv", "png", "metrics", "band", "json",
          "stimulus", "targets", "delays"},
         runCapture, checkCapture},
        {"status", "PORT NODE [--json] | PORT all [--json] [--watch S]",
         "the drive's status, faults, inputs and readings as the device state page shows them; "
         "with all, one line a drive for every drive on the bus (reads only)",
         CliTarget::Drive, 0, 0, {"json"}, runStatus, nullptr, runStatusAll, 0, {"watch"}},
        {"monitor", "PORT NODE [--interval S] [--duration S] [--csv FILE]",
         "watch the drive's status polls: fault and stop changes on standard error, the "
         "polls recorded as CSV",
         CliTarget::Drive, 0, 0, {"interval", "duration", "csv"}, runMonitor},
        // diff reads the drive only when it compares with one: it connects by itself.
        {"diff", "PORT NODE FILE.drc | A.drc B.drc | PORT all DIR [--json]",
         "list the parameters whose values in the file differ from the drive's (or the first "
         "file's), with what a load would not apply; with all, every drive against a machine "
         "backup, and the drives missing, added or replaced",
         CliTarget::Port, 1, 2, {"json"}, runDiff, nullptr, runDiffAll, 1, {}},
        {"backup", "PORT NODE FILE.drc | PORT all DIR [--force]",
         "read every parameter and save them in a settings file; with all, every drive on the "
         "bus into a new folder of settings files and machine.json",
         CliTarget::Drive, 1, 1, {}, runBackup, nullptr, runBackupAll, 1, {"force"}},
        {"restore", "PORT NODE FILE.drc [--save] [--yes] | PORT all DIR [--save] [--replaced ADDR]",
         "load a settings file, apply it, read it back and list what did not take; with all, "
         "every drive from a machine backup once every drive and file has passed its checks",
         CliTarget::Drive, 1, 1, {"save", "yes"}, runRestore, nullptr, runRestoreAll, 1,
         {"replaced"}},
        // flash connects by itself: it checks the file before it touches the bus.
        {"flash", "PORT NODE FILE.qmf [--yes] [--factory-reset] [--backup FILE|--no-backup]",
         "install a firmware file (a running drive saves its settings and restarts into its "
         "bootloader first)",
         CliTarget::Port, 2, 2, {"yes", "factory-reset", "backup", "no-backup"}, runFlash},
        {"tune",
         "PORT NODE --loop velocity|position [--target smooth|balanced|stiff|--overshoot PCT] "
         "[--max-factor F] [--iterations N] [--amplitude A] [--delays HOLD,REST] [--json] --yes",
         "tune the loop's gains by measuring step responses of the test stimulus, within bounds, "
         "to the shortest settling time within the overshoot target (exit 4: not met, the "
         "starting gains put back)",
         CliTarget::Drive, 0, 0,
         {"loop", "target", "overshoot", "max-factor", "iterations", "amplitude", "delays",
          "json", "yes"},
         runTune, checkTune},
    };
    // The list is built during the first call and reused by later ones, so the rows do not depend
    // on the order in which static objects of different files are set up.
    return commands;
}

// Options are shared between commands, so a row here speaks for every command that names it. For
// instance, --delays serves capture and tune with a single check, and tightening it for one would
// tighten it for the other. A rule that concerns only one command belongs in that command's own
// check.
const QList<CliOption> &cliOptions()
{
    // A null value name makes the option a flag: the parser then expects no value and the
    // dispatcher skips the test for an empty one. Global options are accepted by every command,
    // while others must be named in the command's row. A null check accepts any text that is not
    // empty, as for file names. The last field completes the message for a refused value; rows
    // that leave it out, such as channels, get the message without a hint. Defaults quoted in the
    // descriptions are text alone: changing one does not change what a command does.
    static const QList<CliOption> options = {
        // name, value, description, global, value check
        {"json", nullptr, "print the result as one JSON document", false, nullptr},
        {"retries", "N",
         "try a failed read up to N more times, for noisy lines (default: reads of parameters, "
         "status and captures once more, the others not)",
         false, isRetryCount, "a whole number from 0 to 100"},
        {"yes", nullptr,
         "flash: restart a drive that runs its firmware into its bootloader; set: store an "
         "override address whose register makes the drive act; restore: apply such an override "
         "stored in the drive; tune: move the motor without asking",
         false, nullptr},
        {"factory-reset", nullptr,
         "flash: reset the parameters of a Varo drive to factory state", false, nullptr},
        {"backup", "FILE",
         "flash: where the running drive's settings are saved before the update (default: "
         "beside the firmware file)",
         false, nullptr},
        {"no-backup", nullptr, "flash: restart the running drive without saving its settings",
         false, nullptr},
        {"verbose", nullptr, "show the worker's diagnostics and the frames on standard error",
         true, nullptr},
        {"batch", "on|off|auto",
         "read and apply parameters several per exchange: on, off, or auto (default): on a link "
         "whose adapter adds a fixed delay to every exchange (a USB bridge's latency timer)",
         true, isBatchMode},
        {"stats", nullptr,
         "at the end, the link's exchanges per second, median round trip and failed exchanges",
         true, nullptr},
        {"channels", "LIST",
         "scope signals, comma-separated: torqueref, torquemeas, velreference, velmeas, "
         "posreference, posmeas, posferror, outputvolt, hvbusvolt, pwm1, pwm2, pwm3, debug, "
         "debug2, fluxcurrent, fluxvoltage",
         false, isChannelList},
        {"rate", "HZ", "samples per second of each signal (default 2500)", false,
         isPositiveNumber, "a positive number of samples per second"},
        {"trigger", "T",
         "instant (default; with --stimulus setpoint), fault, setpoint or setpoint-up", false,
         isTriggerName},
        {"timeout", "S",
         "seconds to wait for the trigger and the recording, 0.001 to 31536000 (default: the "
         "recording's length + 10, with --stimulus also its period)",
         false, isSeconds, kSecondsAccepted},
        {"csv", "FILE",
         "capture: save the capture as semicolon-separated data; monitor: record the polls "
         "there, one row each, written at once",
         false, nullptr},
        {"png", "FILE", "save the graphs as a PNG picture", false, nullptr},
        {"save", nullptr, "store the restored parameters in the drive's non-volatile memory",
         false, nullptr},
        {"metrics", nullptr,
         "capture: print rise time, overshoot, settling time, steady-state error and tracking "
         "error peak of every setpoint step, relative to the setpoint's levels and to the "
         "response's own initial and final values; what the capture does not show is not given "
         "(needs a setpoint channel and its achieved channel)",
         false, nullptr},
        {"band", "PCT", "capture: settling band in percent of the step (default 2)", false,
         isBandPercent, "a percentage above 0 and below 100"},
        {"stimulus", nullptr,
         "capture: run the drive's test stimulus meanwhile as the Testing page does, a square "
         "wave on the setpoint (the drive must be enabled already; the trigger is then the "
         "setpoint change unless given); at the end, on Ctrl+C and on any failure it is "
         "switched off and the setpoint put back",
         false, nullptr},
        {"targets", "TSP1,TSP2",
         "capture: the stimulus's two target setpoints, -1000000 to 1000000 (default 100,-100)",
         false, isTargetPair, "two whole numbers from -1000000 to 1000000, as 100,-100"},
        {"delays", "TSD1,TSD2",
         "capture: the seconds each target is held, 0.02 to 99.99 as on the Testing page "
         "(default 0.1,0.5); tune: the seconds the step is held above and below the setpoint "
         "(default 0.4,0.2)",
         false, isDelayPair, "two numbers of seconds from 0.02 to 99.99, as 0.1,0.5"},
        {"loop", "LOOP", "tune: the loop to tune, velocity or position (the drive in that control "
                         "mode)",
         false, isLoopName, "velocity or position"},
        {"target", "T",
         "tune: smooth (overshoot at most 2 %), balanced (10 %, the default) or stiff (20 %)",
         false, isTargetName, "smooth, balanced or stiff"},
        {"overshoot", "PCT", "tune: the overshoot allowed, in percent of the step, instead of a "
                             "target",
         false, isOvershootPercent, "a number of percent from 0 up to 100"},
        {"max-factor", "F",
         "tune: no gain above F times its starting value (default 8; none below an eighth of it)",
         false, isGainFactor, "a number from 1 to 64"},
        {"iterations", "N", "tune: at most N captures (default 30)", false, isIterationCount,
         "a whole number from 1 to 200"},
        {"amplitude", "A",
         "tune: the step in setpoint units, half above and half below the setpoint the drive "
         "holds (default 1000)",
         false, isAmplitude, "a whole number from 2 to 1000000"},
        {"interval", "S",
         "monitor: seconds between recorded polls, 0.001 to 31536000 (default 1). Rows follow "
         "the worker's polls, about three a second: each row is the first poll at or after its "
         "time, so an interval that is no whole number of polls gives uneven rows (the Seconds "
         "column tells each row's time)",
         false, isSeconds, kSecondsAccepted},
        {"duration", "S", "monitor: seconds to watch, 0.001 to 31536000 (default: until Ctrl+C)",
         false, isSeconds, kSecondsAccepted},
        {"force", nullptr,
         "backup all: replace an earlier machine backup in DIR (a folder holding anything else "
         "is never replaced)",
         false, nullptr},
        {"replaced", "ADDR",
         "restore all: the drive at this bus address (or these, comma-separated) was replaced: "
         "restore its file although its serial number is not the backup's",
         false, isAddressList, "bus addresses from 1 to 255, comma-separated"},
        {"watch", "S",
         "status all: show the overview again every S seconds, 0.001 to 31536000, until Ctrl+C "
         "(with --json, one document a line)",
         false, isSeconds, kSecondsAccepted},
    };
    // Like the commands, the rows stay in place for the life of the program, which findOption
    // relies on when it returns a pointer to one of them.
    return options;
}
