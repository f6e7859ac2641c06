/*
 * Restores one drive from a settings file through a chain of parameter sets: the drive's values as
 * read, the file loaded over them, the set adjusted for writing, and the values read back. Every
 * refusal comes before the apply, so it leaves the drive unwritten. One report collects what did
 * not take, both before the apply and after it, and any line in it makes the command fail. When
 * the adapter is lost during the apply, the written, unanswered and unwritten names are sorted out
 * instead.
 */
#include "cli.h"

#include "actingoverrides.h"
#include "modelname.h"
#include "plaintext.h"
#include "restorecheck.h"
#include "session.h"
#include "settingsfile.h"
#include "tasks.h"

namespace {

// Overrides stored in the drive that make it act (a file never brings one) would be executed
// by the apply: restored only with --yes.
bool actingOverridesConfirmed(const Parameters &restored, const CliArgs &args, CliIo &io)
{
    const QList<ActingOverride> acting = actingOverrides(restored);
    // With --yes the list is not even printed; without it, one acting override is enough to stop
    // the restore.
    if (acting.isEmpty() || args.isSet(QStringLiteral("yes")))
        return true;
    for (const ActingOverride &o : acting)
        io.err << "Override " << o.slot << " stored in the drive aims at drive address "
               << actingAddressText(o) << ", " << o.effect << ".\n";
    io.err << "A restore applies every override, and the drive acts on it. Run again with --yes "
              "to restore with it, or clear it first (vorlanectl set PORT NODE "
              "overrideAddrN=0).\n";
    return false;
}

// After the adapter went away during the apply: which of the values that differ from the
// drive's reached it. Values that equal the drive's are the same either way.
void reportMixAtLoss(Session &session, const Parameters &wanted, const Parameters &drive,
                     const QString &model)
{
    // The caller passes the adjusted set it gave to the apply, not the file's raw values, so the
    // names match what was really being sent.
    const WritesAtLoss w = writesAtLoss(wanted, drive, model, session.writtenBeforeLoss(),
                                        session.unansweredAtLoss());
    if (!w.anyWrite()) {
        session.tellWhatStays(QStringLiteral("None of the values of the file that differ from "
                                             "the drive's (%1) was written before the adapter "
                                             "went away: the drive keeps its old settings")
                                  .arg(w.notWritten.join(QStringLiteral(", "))));
        return;
    }
    // One name in either list rules this case out: four values written and one unanswered is
    // reported as a mix.
    if (w.unanswered.isEmpty() && w.notWritten.isEmpty()) {
        session.tellWhatStays(QStringLiteral("Every value of the file that differs from the "
                                             "drive's was written before the adapter went away; "
                                             "they were not read back or stored"));
        return;
    }
    session.tellWhatStays(QStringLiteral("The drive now holds a mix of old and new settings:"));
    const auto list = [&session](const char *what, const QStringList &names) {
        if (!names.isEmpty())
            session.tellWhatStays(QStringLiteral("  %1: %2")
                                      .arg(QLatin1String(what), names.join(QStringLiteral(", "))));
    };
    list("written before the adapter went away", w.written);
    list("sent as the adapter went away, its reply never came (it may or may not have taken "
         "effect)",
         w.unanswered);
    list("not written, the drive keeps its old value", w.notWritten);
}

} // namespace

// Loads a settings file with every check of the window's load, applies it, reads it back and
// reports what did not take. A file the load refuses writes nothing.
int runRestore(Session &session, const CliArgs &args, CliIo &io)
{
    Parameters drive;
    if (!session.readParameters(&drive))
        return cliexit::kFailed;
    const QString path = args.arguments.first();
    // Starts as a copy of the drive's values, so a parameter the load leaves untouched does not
    // count as a difference.
    Parameters wanted = drive;
    const QString loaded =
        loadSettings(wanted, path, [](int type) { return deviceModelName(type, false); });
    if (!loaded.isEmpty()) {
        io.err << terminalText(loaded) << '\n';
        // The text's first word decides: a message starting with "Warning" is shown and the
        // restore goes on, any other ends it. Rewording a warning in the loader would turn it into
        // a refusal.
        if (!loaded.startsWith(QLatin1String("Warning")))
            return cliexit::kRefusedFile;
    }
    const QString model = session.worker().identity().model;
    Parameters restored = restoreValues(wanted, path);
    NotRestored report;
    keepOutOfRange(restored, wanted, drive, model, report);
    // Checked on the very set the apply will write, and before it, since the drive would act
    // during the apply.
    if (!actingOverridesConfirmed(restored, args, io))
        return cliexit::kFailed;
    Parameters after;
    if (!session.applyAndReadBack(restored, &after)) {
        if (session.adapterLost())
            reportMixAtLoss(session, restored, drive, model);
        return cliexit::kFailed;
    }
    addDifferences(restored, wanted, after, model, report);
    // The values that did take stay in the drive, but --save is skipped, so a partial restore is
    // not stored by this command.
    if (!report.lines.isEmpty()) {
        io.err << "Not restored:\n";
        for (const QString &line : report.lines)
            io.err << "  " << line << '\n';
        return cliexit::kFailed;
    }
    const bool store = args.isSet(QStringLiteral("save"));
    // The status is read only after the save succeeded; without --save neither task runs.
    if (store && (!session.run(task::SaveToDrive) || !session.run(task::ReadDeviceStatus)))
        return cliexit::kFailed;
    io.out << "Restored the settings of " << path << " to "
           << deviceModelName(session.worker().identity().hwType, true) << " at bus address "
           << args.node << (store ? ", stored in its non-volatile memory" : "") << '\n';
    return cliexit::kOk;
}
