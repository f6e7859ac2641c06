/*
 * Compares a settings file with a base set in two passes over the same path: a trial load yields
 * the refusal or warning, then the file's entries are compared one by one. Rows are collected in a
 * map keyed by table position, which both sorts them and lets a later entry of a known name
 * replace or remove an earlier one. The reason codes found here become words only in
 * notAppliedText.
 */
#include "settingsdiff.h"

#include <QCoreApplication>
#include <QMap>
#include <cmath>

#include "parameterunits.h"

namespace {

// Gives the texts below their context for the window's translations.
struct DiffText
{
    Q_DECLARE_TR_FUNCTIONS(SettingsDiff)
};

// Where the table puts a name; names the table lacks come after it, in file order.
int placeOf(const Parameters &base, const QString &name, int fileIndex)
{
    for (int i = 0; i < base.count(); ++i) {
        if (base.at(i).name == name)
            return i;
    }
    // Known names use the keys 0 to count - 1, so these can't collide: with 200 table entries, an
    // unknown name at file index 3 gets 203.
    return base.count() + fileIndex;
}

// Gives at most one reason, the first that holds, so the order of the tests decides: a read-only
// value that is also out of range is reported as read-only alone.
QList<NotApplied> reasons(const Parameter &own, double fileValue, const QString &model)
{
    if (own.name == QLatin1String("HWTYPE"))
        return {NotApplied::DeviceType};
    if (own.readonly)
        return {NotApplied::ReadOnly};
    if (model.isEmpty())
        return {};
    if (!own.existsOnDevice(model))
        return {NotApplied::NotOnModel};
    if (fileValue < own.min || fileValue > own.max)
        return {NotApplied::OutOfRange};
    return {};
}

} // namespace

SettingsDiff diffSettings(const Parameters &base, const QString &path, const DeviceNamer &namer)
{
    SettingsDiff diff;
    const qint32 type = truncateToInt32(base.byName(QStringLiteral("HWTYPE")).value);
    if (type != 0)
        diff.baseModel = namer ? namer(type) : QString::number(type);
    // The load changes a copy, so base keeps the values the entries are compared with below.
    Parameters loaded = base;
    const QString message = loadSettings(loaded, path, namer);
    // The message's first word is all that tells a warning from a refusal; an empty message leaves
    // both texts empty.
    if (message.startsWith(QLatin1String("Warning")))
        diff.warning = message;
    else
        diff.refusal = message;

    QMap<int, SettingDifference> rows;
    const QList<Parameter> entries = settingsFileEntries(path);
    for (int i = 0; i < entries.size(); ++i) {
        const Parameter &entry = entries.at(i);
        if (isIdentityParameter(entry.name))
            continue;
        const Parameter own = base.byName(entry.name);
        SettingDifference row;
        row.name = entry.name;
        row.file = entry.value;
        // byName gave back an entry of another name, so the table lacks this one. The key depends
        // on i, so repeats of an unknown name each keep a row.
        if (own.name != entry.name) {
            row.notApplied = {NotApplied::UnknownName};
            rows.insert(placeOf(base, entry.name, i), row);
            continue;
        }
        const bool typeUnknown = own.name == QLatin1String("HWTYPE") && type == 0;
        // Both values go through the base parameter's own conversion, so numbers that give the
        // same drive integer make no row.
        if (typeUnknown || own.toDrive(own.value) == own.toDrive(entry.value)) {
            rows.remove(placeOf(base, entry.name, i)); // a later entry of the name wins
            continue;
        }
        row.notApplied = reasons(own, entry.value, diff.baseModel);
        // A parameter the drive does not have was never read: it has no value to show.
        if (!row.notApplied.contains(NotApplied::NotOnModel)) {
            row.base = own.value;
            row.min = own.min;
            row.max = own.max;
        }
        rows.insert(placeOf(base, entry.name, i), row);
    }
    diff.differences = rows.values();
    return diff;
}

QString notAppliedText(NotApplied reason, const SettingDifference &row, const QString &model)
{
    switch (reason) {
    case NotApplied::UnknownName:
        return DiffText::tr("unknown name: the file does not load");
    case NotApplied::DeviceType:
        return DiffText::tr("another device type: only compared, never loaded");
    case NotApplied::ReadOnly:
        return DiffText::tr("read-only: never written to a drive");
    case NotApplied::NotOnModel:
        return DiffText::tr("a %1 has no such parameter").arg(model);
    case NotApplied::OutOfRange:
        return DiffText::tr("outside the drive's range %1 to %2")
            .arg(parameterValueText(row.name, row.min), parameterValueText(row.name, row.max));
    }
    return QString();
}
