#include "cli.h"

#include "actingoverrides.h"
#include "numbers.h"
#include "session.h"

#include <cmath>

namespace {

// A parameter whose drive integer is the value itself takes whole numbers only.
bool takesWholeNumbers(const Parameter &p)
{
    return p.scaling == 1.0 && p.offset == std::trunc(p.offset);
}

// An override address that reaches a register which makes the drive act is stored only when
// confirmed: every later apply writes it, and the drive acts each time.
QString actingOverrideProblem(const Parameter &p, double value, bool confirmed)
{
    const ActingOverride acting = actingOverride(p.name, value);
    if (acting.slot == 0 || confirmed)
        return QString();
    return QStringLiteral("%1=%2 aims at drive address %3, %4. Every apply of the window or of "
                          "restore writes the override, and the drive acts on it each time. Run "
                          "again with --yes to store it.")
        .arg(p.name, formatNumber(value), actingAddressText(acting), acting.effect);
}

// Checks and stores NAME=VALUE edits; an empty result means every edit is acceptable.
QString applyAssignments(Parameters &params, const QStringList &assignments, const QString &model,
                         bool confirmed, QStringList *names)
{
    for (const QString &a : assignments) {
        const int eq = a.indexOf(QLatin1Char('='));
        Parameter p = params.byName(a.left(eq));
        bool ok = eq > 0;
        const QString text = a.mid(eq + 1);
        const double value = text.toDouble(&ok);
        // An overflow reads as an infinity that is not ok.
        if (eq > 0 && (ok || std::isinf(value)) && !std::isfinite(value))
            return QStringLiteral("Value %1 for %2 is not a finite number").arg(text, a.left(eq));
        if (eq <= 0 || !ok)
            return QStringLiteral("Expected NAME=VALUE with a number, got \"%1\"").arg(a);
        if (p.name == QLatin1String("NULL"))
            return QStringLiteral("Unknown parameter %1").arg(a.left(eq));
        if (p.readonly)
            return QStringLiteral("Parameter %1 is read-only").arg(p.name);
        if (!p.existsOnDevice(model))
            return QStringLiteral("Parameter %1 does not exist on %2").arg(p.name, model);
        if (takesWholeNumbers(p) && value != std::trunc(value))
            return QStringLiteral("Value %1 for %2 must be a whole number").arg(text, p.name);
        if (value < p.min || value > p.max)
            return QStringLiteral("Value %1 for %2 is outside the drive's range %3 to %4")
                .arg(formatNumber(value), p.name, formatNumber(p.min), formatNumber(p.max));
        const QString acting = actingOverrideProblem(p, value, confirmed);
        if (!acting.isEmpty())
            return acting;
        p.value = value;
        params.replaceByName(p);
        *names << p.name;
    }
    return QString();
}

// After the adapter went away during the writes: what became of each edit, as far as is known.
void reportWritesAtLoss(Session &session, const QStringList &names)
{
    for (const QString &name : names) {
        if (session.writtenBeforeLoss().contains(name))
            session.tellWhatStays(name +
                                  QStringLiteral(" was written before the adapter went away"));
        else if (session.unansweredAtLoss().contains(name))
            session.tellWhatStays(name +
                                  QStringLiteral(" was sent as the adapter went away and its "
                                                 "reply never came: it may or may not have "
                                                 "taken effect"));
        else
            session.tellWhatStays(name + QStringLiteral(" was not written"));
    }
}

} // namespace

// The form of the edits: NAME=VALUE each, no name twice (which value would be meant?).
QString checkSet(const CliArgs &args)
{
    QStringList names;
    for (const QString &a : args.arguments) {
        const int eq = a.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return QStringLiteral("Expected NAME=VALUE with a number, got \"%1\"").arg(a);
        const QString name = a.left(eq);
        if (names.contains(name))
            return QStringLiteral("%1 is given more than once").arg(name);
        names << name;
    }
    return names.isEmpty() ? QStringLiteral("Nothing to set") : QString();
}

int runSet(Session &session, const CliArgs &args, CliIo &io)
{
    Parameters params;
    if (!session.readParameters(&params))
        return cliexit::kFailed;
    QStringList names;
    const QString problem =
        applyAssignments(params, args.arguments, session.worker().identity().model,
                         args.isSet(QStringLiteral("yes")), &names);
    if (!problem.isEmpty() || names.isEmpty()) { // no names would mean every parameter
        io.err << (problem.isEmpty() ? QStringLiteral("Nothing to set") : problem) << '\n';
        return cliexit::kUsage;
    }
    session.worker().setApplyOnly(names); // the next apply writes these alone
    Parameters after;
    if (!session.applyAndReadBack(params, &after)) {
        if (session.adapterLost())
            reportWritesAtLoss(session, names);
        return cliexit::kFailed;
    }
    for (const QString &name : names)
        io.out << name << " = " << formatNumber(after.byName(name).value) << '\n';
    return cliexit::kOk;
}
