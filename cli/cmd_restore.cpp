#include "cli.h"

#include "actingoverrides.h"
#include "modelname.h"
#include "numbers.h"
#include "plaintext.h"
#include "session.h"
#include "settingsfile.h"
#include "tasks.h"

namespace {

// The entries a restore writes: writable ones that this drive has.
bool restorable(const Parameter &p, const QString &model)
{
    return !p.readonly && p.existsOnDevice(model);
}

// The entries that did not take, one line each, in table order.
struct NotRestored
{
    QStringList names;
    QStringList lines;
    void add(const QString &name, const QString &line)
    {
        if (!names.contains(name)) {
            names << name;
            lines << line;
        }
    }
};

// File values this drive would refuse are not sent: the drive keeps its own value, and the
// entry is reported as not restored.
void keepOutOfRange(Parameters &restored, const Parameters &drive, const QString &model,
                    NotRestored &report)
{
    for (int i = 0; i < restored.count(); ++i) {
        Parameter p = restored.at(i);
        const Parameter own = drive.at(i);
        if (!restorable(p, model) || (p.value >= own.min && p.value <= own.max))
            continue;
        report.add(p.name, QStringLiteral("%1: %2 in the file is outside the drive's range %3 "
                                          "to %4")
                               .arg(p.name, formatNumber(p.value), formatNumber(own.min),
                                    formatNumber(own.max)));
        p.value = own.value;
        p.min = own.min;
        p.max = own.max;
        restored.replaceAt(i, p);
    }
}

// Entries whose value read back differs from the file's, compared as the drive's integers.
void addDifferences(const Parameters &wanted, const Parameters &after, const QString &model,
                    NotRestored &report)
{
    for (int i = 0; i < wanted.count(); ++i) {
        const Parameter w = wanted.at(i);
        const Parameter a = after.at(i);
        if (!restorable(w, model) || w.toDrive(w.value) == a.toDrive(a.value))
            continue;
        report.add(w.name, QStringLiteral("%1: %2 in the file, %3 on the drive")
                               .arg(w.name, formatNumber(w.value), formatNumber(a.value)));
    }
}

// Overrides stored in the drive that make it act (a file never brings one) would be executed
// by the apply: restored only with --yes.
bool actingOverridesConfirmed(const Parameters &restored, const CliArgs &args, CliIo &io)
{
    const QList<ActingOverride> acting = actingOverrides(restored);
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

} // namespace

// Loads a settings file with every check of the window's load, applies it, reads it back and
// reports what did not take. A file the load refuses writes nothing.
int runRestore(Session &session, const CliArgs &args, CliIo &io)
{
    Parameters drive;
    if (!session.readParameters(&drive))
        return cliexit::kFailed;
    const QString path = args.arguments.first();
    Parameters wanted = drive;
    const QString loaded = loadSettings(wanted, path, [](int type) {
        return deviceModelName(type, false);
    });
    if (!loaded.isEmpty()) {
        io.err << terminalText(loaded) << '\n';
        if (!loaded.startsWith(QLatin1String("Warning")))
            return cliexit::kRefusedFile;
    }
    const QString model = session.worker().identity().model;
    Parameters restored = wanted;
    NotRestored report;
    keepOutOfRange(restored, drive, model, report);
    if (!actingOverridesConfirmed(restored, args, io))
        return cliexit::kFailed;
    Parameters after;
    if (!session.applyAndReadBack(restored, &after))
        return cliexit::kFailed;
    addDifferences(wanted, after, model, report);
    if (!report.lines.isEmpty()) {
        io.err << "Not restored:\n";
        for (const QString &line : report.lines)
            io.err << "  " << line << '\n';
        return cliexit::kFailed;
    }
    const bool store = args.isSet(QStringLiteral("save"));
    if (store && (!session.run(task::SaveToDrive) || !session.run(task::ReadDeviceStatus)))
        return cliexit::kFailed;
    io.out << "Restored the settings of " << path << " to "
           << deviceModelName(session.worker().identity().hwType, true) << " at bus address "
           << args.node << (store ? ", stored in its non-volatile memory" : "") << '\n';
    return cliexit::kOk;
}
