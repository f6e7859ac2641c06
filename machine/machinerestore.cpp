/*
 * Restores a machine backup into the drives on a bus in two passes and puts the results into
 * words. checkRestore reads the manifest, scans the bus and adds a RestoreDrive for each manifest
 * entry it gets to, with the check that entry failed. runRestore then takes the same RestorePlan
 * and fills in the outcomes. Both passes go through readDrive and prepareSet, so a drive is judged
 * by the same rules just before its write as during the checks. checkRestore has to come first,
 * because runRestore relies on the folder, models and serial numbers it left in the plan.
 */
#include "machinerestore.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>

#include "actingoverrides.h"
#include "backupfiles.h"
#include "restorecheck.h"
#include "settingsfile.h"

namespace {

using Check = RestoreDrive::Check;
using Outcome = RestoreDrive::Outcome;

// Gives the texts below their context for the window's translations.
struct RestoreText
{
    Q_DECLARE_TR_FUNCTIONS(MachineRestore)
};

QString addressList(const QList<int> &addresses)
{
    QStringList list;
    for (int a : addresses)
        list << QString::number(a);
    return list.join(QStringLiteral(", "));
}

// The drive's set with its file loaded onto it (*inFile) and what a restore writes of it
// (*wanted); empty when it may be written, otherwise why not with the kind of refusal in *check.
QString prepareSet(const Parameters &drive, const QString &path, const QString &model,
                   Parameters *wanted, Parameters *inFile, Check *check)
{
    *inFile = drive;
    bool loaded = false;
    // Any message refuses the file, even one that comes with loaded set, so *check becomes
    // FileRefused before the message is looked at.
    const QString message = loadSettings(*inFile, path, modelOfType, &loaded);
    *check = Check::FileRefused;
    if (!message.isEmpty())
        return message; // refused, or loaded with the warning of another device type
    *wanted = restoreValues(*inFile, path);
    // keepOutOfRange works on a copy, so that nothing it changes there gets into *wanted. Only its
    // list in outside counts here: a single entry refuses the whole file instead of restoring the
    // rest of it.
    Parameters restored = *wanted;
    NotRestored outside;
    keepOutOfRange(restored, *inFile, drive, model, outside);
    *check = outside.isEmpty() ? Check::Passed : Check::OutOfRange;
    if (!outside.isEmpty())
        return outside.lines.join(QStringLiteral("; "));
    // An override stored in the drive (a file never brings one) that makes it act would be
    // executed by the apply.
    QStringList acting;
    for (const ActingOverride &o : actingOverrides(*wanted))
        acting << RestoreText::tr("override %1 stored in the drive aims at drive address %2, %3")
                      .arg(o.slot)
                      .arg(actingAddressText(o), o.effect);
    *check = acting.isEmpty() ? Check::Passed : Check::ActingOverride;
    // Joining an empty list gives an empty string, so a set that may be written returns no text
    // together with Check::Passed. Callers may test either one.
    return acting.join(QStringLiteral("; "));
}

// Connects and reads the drive; false with the check it fails.
bool readDrive(MachineBus &bus, RestoreDrive &d, Parameters *set)
{
    // connect tells silence apart from other failures. A silent address becomes Missing, which
    // needs no detail, while a drive that answered but gave no connection becomes NotRead with the
    // reason.
    bool unanswered = false;
    if (!bus.connect(d.address(), &unanswered)) {
        d.check = unanswered ? Check::Missing : Check::NotRead;
        d.detail = unanswered ? QString() : RestoreText::tr("it could not be connected");
        return false;
    }
    // Asked before the read, so that a drive in its bootloader is reported as such and not as a
    // failed read.
    if (bus.upgradeMode()) {
        d.check = Check::InBootloader;
        return false;
    }
    if (!bus.readAll(set)) {
        d.check = Check::NotRead;
        d.detail = RestoreText::tr("the read of its parameters failed");
        return false;
    }
    // Model and serial are filled in only after the whole read succeeded. driveLabel depends on
    // this: an empty model tells it to name the drive from the backup.
    d.model = bus.identity().model;
    d.serial = qint64(set->byName(QStringLiteral("HWSERIAL")).value);
    return true;
}

// Judges a drive by what it reports itself. d.check starts as Passed and is changed only by a
// failing step, so the file is tried against the drive's values only if identity and serial number
// leave it at Passed.
void checkReadDrive(MachineBus &bus, const QString &dir, RestoreDrive &d, bool namedReplaced)
{
    Parameters set;
    if (!readDrive(bus, d, &set))
        return;
    // The hardware type comes before the serial number, so naming an address as replaced never
    // lets another type through.
    if (bus.identity().hwType != d.backup.hwType) {
        d.check = Check::OtherModel;
    } else if (d.serial != d.backup.serial) {
        // With serial 21000003 in the backup and 21000007 on the bus, the drive is Replaced if its
        // address was not named, and Passed with replaced set if it was. A drive named as replaced
        // that still has 21000003 ends as NamedWrongly, since the caller's statement about the
        // machine does not hold.
        d.check = namedReplaced ? Check::Passed : Check::Replaced;
        d.replaced = namedReplaced;
    } else if (namedReplaced) {
        d.check = Check::NamedWrongly;
    }
    if (d.check == Check::Passed) {
        // Both sets are dropped after the check. writeDrive builds them again from a fresh read,
        // so no values from this pass are written.
        Parameters wanted, inFile;
        d.detail =
            prepareSet(set, QDir(dir).filePath(d.backup.file), d.model, &wanted, &inFile, &d.check);
    }
}

// Sorts out one manifest entry, cheapest test first: the file on disk, then what the scan saw, and
// only then a connection to the drive. Each call leaves the bus disconnected for the next drive,
// unless the adapter is lost.
RestoreDrive checkDrive(MachineBus &bus, const QString &dir, const ManifestDrive &b,
                        const QList<NodeType> &nodes, bool scanInDoubt, bool namedReplaced)
{
    RestoreDrive d;
    d.backup = b;
    // A file with a problem settles the result at once, without any traffic to the drive. The text
    // stays in d.detail for checkText.
    d.detail = backupFileProblem(dir, b);
    const auto node = std::find_if(nodes.cbegin(), nodes.cend(),
                                   [&](const NodeType &n) { return n.address == b.address; });
    if (!d.detail.isEmpty()) {
        d.check = Check::FileRefused;
    } else if (node != nodes.cend() && node->upgradeMode) {
        // The scan already saw the bootloader, so no connection is tried.
        d.check = Check::InBootloader;
    } else if (node != nodes.cend() || scanInDoubt) {
        // Where the scan is in doubt, the drive's own connect tells whether it is there.
        checkReadDrive(bus, dir, d, namedReplaced);
        if (!bus.adapterLost())
            bus.disconnect();
    } else {
        // Reached only when the scan is not in doubt and did not list the address, so its silence
        // can be taken as proof.
        d.check = Check::Missing;
    }
    return d;
}

// The drive read again just before it is written: unchanged since its checks, or why not.
QString unchangedProblem(MachineBus &bus, RestoreDrive &d, Parameters *set)
{
    // Reads into a copy of d, because readDrive overwrites check, detail, model and serial. A
    // failed second read therefore leaves the plan's check results as they were, and the serial
    // number to compare with is still the one that was checked.
    const qint64 checkedSerial = d.serial;
    RestoreDrive again = d;
    if (!readDrive(bus, again, set))
        return RestoreText::tr("it could not be read again before writing");
    // The comparison is with the serial number found during the checks, not the backup's: a drive
    // allowed as replaced differs from the backup by design. The type is compared too, in case a
    // different drive now answers at this address.
    if (bus.identity().hwType != d.backup.hwType || again.serial != checkedSerial)
        return RestoreText::tr("it is not the drive that was checked");
    return QString();
}

// Writes one drive and leaves its result in d.outcome. The order is: read again, prepare the set
// from that read, apply and read back, compare, and store last. Any return before the apply leaves
// the outcome at NotWritten with the reason in d.detail.
void writeDrive(MachineBus &bus, const QString &dir, RestoreDrive &d, bool store)
{
    Parameters set;
    d.detail = unchangedProblem(bus, d, &set);
    Parameters wanted, inFile;
    Check check = Check::Passed;
    // The set is prepared anew because the drive's own values, its ranges' basis and its stored
    // overrides, come from the read just made. The kind of refusal goes into a local variable, so
    // d.check keeps the result of the first pass.
    if (d.detail.isEmpty())
        d.detail =
            prepareSet(set, QDir(dir).filePath(d.backup.file), d.model, &wanted, &inFile, &check);
    if (!d.detail.isEmpty()) {
        if (!bus.adapterLost())
            bus.disconnect();
        return;
    }
    // Set before the apply, not after it, so that the early return below leaves the drive as
    // CutShort without further work.
    d.outcome = Outcome::CutShort; // from here on, something may have reached the drive
    Parameters after;
    if (!bus.applyAndReadBack(wanted, &after)) {
        if (bus.adapterLost()) {
            // Only a lost adapter gives the two lists of answered and unanswered writes. Together
            // with the set read before the apply they tell which of the differing values reached
            // the drive; lossText turns that into words.
            QStringList answered, unanswered;
            bus.writesBeforeLoss(&answered, &unanswered);
            d.adapterLost = true;
            d.atLoss = writesAtLoss(wanted, set, d.model, answered, unanswered);
        }
        return;
    }
    NotRestored report;
    // An apply that reports success is not enough: the values read back are compared with those
    // that were to be written, and any entry in the report makes the drive DidNotTake.
    addDifferences(wanted, inFile, after, d.model, report);
    if (!report.isEmpty()) {
        d.outcome = Outcome::DidNotTake;
        // The store comes last in this chain, so a drive whose values did not take is not stored.
        // Without store set, the bus is not asked and the drive counts as Restored.
        d.detail = report.lines.join(QStringLiteral("; "));
    } else if (store && !bus.store()) {
        d.outcome = Outcome::NotStored;
    } else {
        d.outcome = Outcome::Restored;
    }
    if (!bus.adapterLost())
        bus.disconnect();
}

} // namespace

bool RestorePlan::passed() const
{
    // The test of problem is needed because all_of is true for an empty list: a plan that failed
    // at its manifest has no drives and would otherwise pass.
    return problem.isEmpty() &&
           std::all_of(drives.cbegin(), drives.cend(),
                       [](const RestoreDrive &d) { return d.check == Check::Passed; });
}

bool RestorePlan::onlyReplacedRefused() const
{
    // Once passed() is ruled out, at least one drive has failed, and the list below allows that
    // failure to be Replaced only. Naming those addresses in a new check is then what remains to
    // be done.
    return problem.isEmpty() && !passed() &&
           std::all_of(drives.cbegin(), drives.cend(), [](const RestoreDrive &d) {
               return d.check == Check::Passed || d.check == Check::Replaced;
           });
}

bool RestorePlan::fileRefused() const
{
    // Counts refusals that come from what the caller supplied: the folder, the file's values, or
    // an address wrongly named as replaced.
    return refusedInput || std::any_of(drives.cbegin(), drives.cend(), [](const RestoreDrive &d) {
               return d.check == Check::FileRefused || d.check == Check::OutOfRange ||
                      d.check == Check::NamedWrongly;
           });
}

bool RestorePlan::restored() const
{
    // As in passed(), an empty drive list must not count as success, hence the test of problem.
    return problem.isEmpty() &&
           std::all_of(drives.cbegin(), drives.cend(),
                       [](const RestoreDrive &d) { return d.outcome == Outcome::Restored; });
}

RestorePlan checkRestore(MachineBus &bus, const QString &dir, const QList<int> &replaced,
                         const MachineProgress &progress)
{
    RestorePlan p;
    p.dir = dir;
    MachineManifest m;
    p.problem = machinefile::readManifest(dir, &m);
    // Only the first address without a drive in the backup is reported; a manifest problem found
    // earlier is kept as well.
    for (int a : replaced) {
        if (p.problem.isEmpty() && !m.drive(a))
            p.problem =
                RestoreText::tr("Bus address %1 is named as replaced, but the backup has no drive "
                                "there.")
                    .arg(a);
    }
    // Taken before the scan, so that a bus failure further down is not blamed on the folder or the
    // named addresses.
    p.refusedInput = !p.problem.isEmpty();
    QList<NodeType> nodes;
    QList<int> spoiled;
    int lateMs = 0;
    // The bus is touched only if manifest and named addresses are in order, as the first condition
    // ends the test.
    if (p.problem.isEmpty() && !bus.scan(&nodes, &spoiled, &lateMs))
        p.problem = RestoreText::tr("The bus could not be scanned.");
    if (!p.problem.isEmpty())
        return p;
    for (const NodeType &node : std::as_const(nodes)) {
        if (!m.drive(node.address))
            p.added << node;
    }
    for (int i = 0; i < m.drives.size(); ++i) {
        const ManifestDrive &b = m.drives.at(i);
        // Stopping keeps the drives checked so far in the plan, but sets problem, so passed() is
        // false and the partial plan does not look ready to write.
        if (progress && !progress(i, int(m.drives.size()), machineDriveName(b.address))) {
            p.problem = RestoreText::tr("Stopped before bus address %1.").arg(b.address);
            return p;
        }
        // Late replies put the whole scan in doubt, a spoiled reply only its own address. Either
        // way a drive the scan did not list is connected to before it is called missing.
        p.drives << checkDrive(bus, dir, b, nodes, lateMs > 0 || spoiled.contains(b.address),
                               replaced.contains(b.address));
        // Looked at after the drive is added, so the plan still shows the drive at which the
        // adapter was lost.
        if (bus.adapterLost()) {
            p.problem = RestoreText::tr("The adapter has gone: the checks are not complete.");
            return p;
        }
    }
    return p;
}

void runRestore(MachineBus &bus, RestorePlan &plan, bool store, const MachineProgress &progress)
{
    plan.stored = store;
    // Once this holds a reason, the remaining drives are passed over and get it as their detail,
    // with their outcome still NotWritten. If drive 2 of 1, 2 and 3 does not take its values,
    // drive 1 is Restored, 2 is DidNotTake and 3 says that the restore stopped at bus address 2.
    QString stop;
    for (int i = 0; i < plan.drives.size(); ++i) {
        RestoreDrive &d = plan.drives[i];
        // progress is asked only while nothing has stopped the run. Its refusal takes effect
        // before the drive is touched, never in the middle of one.
        if (stop.isEmpty() && progress &&
            !progress(i, int(plan.drives.size()), machineDriveName(d.address())))
            stop = RestoreText::tr("stopped before it");
        if (!stop.isEmpty()) {
            d.detail = stop;
            continue;
        }
        writeDrive(bus, plan.dir, d, store);
        if (d.outcome != Outcome::Restored)
            stop = RestoreText::tr("the restore stopped at bus address %1").arg(d.address());
    }
}

namespace {

// The drive as found where it was read, otherwise as the backup has it.
QString driveLabel(const RestoreDrive &d)
{
    return d.model.isEmpty() ? machineDriveLabel(d.backup.model, d.backup.serial)
                             : machineDriveLabel(d.model, d.serial);
}

// Only the details of FileRefused and NotRead go through plain, since they can hold a message in
// HTML; the others are built here as plain text. NamedWrongly leaves the switch and gets the last
// text.
QString checkText(const RestoreDrive &d, const PlainText &plain)
{
    switch (d.check) {
    case Check::Passed:
        return d.replaced ? RestoreText::tr(
                                "replaced (the backup's serial %1), its file %2 passes its checks")
                                .arg(d.backup.serial)
                                .arg(d.backup.file)
                          : RestoreText::tr("its file %1 passes its checks").arg(d.backup.file);
    case Check::Replaced:
        return RestoreText::tr(
                   "replaced, the backup's drive there has serial %1: restored only when named "
                   "as replaced")
            .arg(d.backup.serial);
    case Check::Missing:
        return RestoreText::tr("missing, nothing answers there");
    case Check::InBootloader:
        return RestoreText::tr("runs its bootloader");
    case Check::OtherModel:
        return RestoreText::tr("another model than the backup's %1").arg(d.backup.model);
    case Check::FileRefused:
        return RestoreText::tr("its file is refused: %1").arg(plain(d.detail));
    case Check::OutOfRange:
        return RestoreText::tr("values of %1 lie outside the drive's ranges: %2")
            .arg(d.backup.file, d.detail);
    case Check::NotRead:
        return RestoreText::tr("could not be read, %1").arg(plain(d.detail));
    case Check::ActingOverride:
        return RestoreText::tr("%1: clear it before the restore").arg(d.detail);
    case Check::NamedWrongly:
        break;
    }
    return RestoreText::tr("named as replaced, but it has the backup's serial number");
}

// What the adapter's loss left on a drive whose restore it cut short.
QString lossText(const WritesAtLoss &w)
{
    // From the clearest case to the mixed one: nothing that differs was written, everything was,
    // or only a part. The last form lists just the groups that have entries.
    if (!w.anyWrite())
        return RestoreText::tr("cut short when the adapter went away, before any value that "
                               "differs from the drive's was written");
    if (w.unanswered.isEmpty() && w.notWritten.isEmpty())
        return RestoreText::tr("cut short when the adapter went away, after every value that "
                               "differs from the drive's was written (%1); they were not read "
                               "back or stored")
            .arg(w.written.join(QStringLiteral(", ")));
    QStringList parts{RestoreText::tr("cut short when the adapter went away, it holds a mix of "
                                      "old and new settings")};
    if (!w.written.isEmpty())
        parts << RestoreText::tr("written: %1").arg(w.written.join(QStringLiteral(", ")));
    if (!w.unanswered.isEmpty())
        parts << RestoreText::tr("sent as the adapter went away, its reply never came (it may "
                                 "or may not have taken effect): %1")
                     .arg(w.unanswered.join(QStringLiteral(", ")));
    if (!w.notWritten.isEmpty())
        parts << RestoreText::tr("not written: %1").arg(w.notWritten.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral("; "));
}

QString outcomeText(const RestoreDrive &d, const PlainText &plain)
{
    switch (d.outcome) {
    case Outcome::Restored:
        return d.replaced ? RestoreText::tr(
                                "restored from %1 into the replaced drive (the backup's serial %2)")
                                .arg(d.backup.file)
                                .arg(d.backup.serial)
                          : RestoreText::tr("restored from %1").arg(d.backup.file);
    case Outcome::CutShort:
        // atLoss is filled only when the adapter went away; any other cut leaves it empty, so the
        // general wording is used.
        return d.adapterLost ? lossText(d.atLoss)
                             : RestoreText::tr("cut short, some of its parameters may have "
                                               "been written");
    case Outcome::DidNotTake:
        return RestoreText::tr("written, but these did not take: %1").arg(d.detail);
    case Outcome::NotStored:
        return RestoreText::tr("restored from %1, but not stored in its non-volatile memory")
            .arg(d.backup.file);
    case Outcome::NotWritten:
        break;
    }
    // The detail may be a loader message in HTML or the reason the run stopped; it is empty for a
    // drive that runRestore did not get to.
    return d.detail.isEmpty() ? RestoreText::tr("not written")
                              : RestoreText::tr("not written, %1").arg(plain(d.detail));
}

} // namespace

MachineLine restoreCheckLine(const RestoreDrive &d, const PlainText &plain)
{
    return {d.address(), driveLabel(d), checkText(d, plain)};
}

MachineLine restoreOutcomeLine(const RestoreDrive &d, const PlainText &plain)
{
    return {d.address(), driveLabel(d), outcomeText(d, plain)};
}

QString restoreSummaryText(const RestorePlan &plan)
{
    // Each drive goes into exactly one list. Whatever is neither Restored nor NotWritten counts as
    // partly, including a drive that only failed to store.
    QList<int> restored, partly, untouched;
    for (const RestoreDrive &d : plan.drives) {
        if (d.outcome == Outcome::Restored)
            restored << d.address();
        else if (d.outcome == Outcome::NotWritten)
            untouched << d.address();
        else
            partly << d.address();
    }
    // With drives 1 and 2 restored and 3 untouched this gives "Restored 2 of 3 drives (bus
    // addresses 1, 2). Nothing written: bus addresses 3."
    QStringList parts{
        RestoreText::tr("Restored %1 of %2 drives%3.")
            .arg(restored.size())
            .arg(plan.drives.size())
            .arg(restored.isEmpty()
                     ? QString()
                     : RestoreText::tr(" (bus addresses %1)").arg(addressList(restored)))};
    if (!partly.isEmpty())
        parts << RestoreText::tr("Written, not restored whole: bus addresses %1.")
                     .arg(addressList(partly));
    if (!untouched.isEmpty())
        parts << RestoreText::tr("Nothing written: bus addresses %1.").arg(addressList(untouched));
    // stored only says that storing was asked for. The sentence still holds, because a drive whose
    // store failed is NotStored and not in restored.
    if (plan.stored && !restored.isEmpty())
        parts << RestoreText::tr(
            "The restored drives stored their parameters in their non-volatile memory.");
    return parts.join(QLatin1Char(' '));
}
