#include "settingsdiff.h"

#include <QCoreApplication>
#include <QHash>

#include "fieldvalue.h"
#include "parameterunits.h"

namespace {

// Gives the texts below their context for the window's translations.
struct DiffText
{
    Q_DECLARE_TR_FUNCTIONS(SettingsDiff)
};

// Why a writable value would not reach the drive, given what an apply would write.
QList<NotApplied> reasons(const Parameter &own, double applied, const QString &model)
{
    if (own.name == QLatin1String("HWTYPE"))
        return {NotApplied::DeviceType};
    if (own.readonly)
        return {NotApplied::ReadOnly};
    if (model.isEmpty())
        return {};
    if (!own.existsOnDevice(model))
        return {NotApplied::NotOnModel};
    if (applied < own.min || applied > own.max)
        return {NotApplied::OutOfRange};
    return {};
}

// The file's own values by name; of a name written twice the later one loads.
QHash<QString, double> valuesInFile(const QString &path)
{
    QHash<QString, double> values;
    for (const Parameter &entry : settingsFileEntries(path))
        values.insert(entry.name, entry.value);
    return values;
}

} // namespace

SettingsDiff diffSettings(const Parameters &base, const QString &path, const DeviceNamer &namer)
{
    SettingsDiff diff;
    const qint32 type = truncateToInt32(base.byName(QStringLiteral("HWTYPE")).value);
    if (type != 0)
        diff.baseModel = namer ? namer(type) : QString::number(type);
    Parameters loaded = base;
    bool took = false;
    const QString message = loadSettings(loaded, path, namer, &took);
    if (!took) {
        diff.refusal = message;
        return diff;
    }
    diff.warning = message;
    const Parameters applied = appliedValues(loaded);
    const QHash<QString, double> inFile = valuesInFile(path);
    for (int i = 0; i < base.count(); ++i) {
        const Parameter own = base.at(i);
        if (!inFile.contains(own.name) || (own.name == QLatin1String("HWTYPE") && type == 0))
            continue;
        SettingDifference row;
        row.name = own.name;
        row.inFile = inFile.value(own.name);
        // A read-only value is never written: the file's own value is what differs.
        const Parameter after = applied.at(i);
        const double written = own.readonly ? row.inFile : after.value;
        if (own.toDrive(own.value) == own.toDrive(written))
            continue;
        row.file = own.readonly ? written : after.fromDrive(after.toDrive(written));
        row.notApplied = reasons(own, written, diff.baseModel);
        // A parameter the drive does not have was never read: it has no value to show.
        if (!row.notApplied.contains(NotApplied::NotOnModel)) {
            row.base = own.value;
            row.min = own.min;
            row.max = own.max;
        }
        const bool counts =
            row.notApplied.isEmpty() || row.notApplied.contains(NotApplied::OutOfRange);
        (counts ? diff.differences : diff.notWritten).append(row);
    }
    return diff;
}

QString notAppliedText(NotApplied reason, const SettingDifference &row, const QString &model)
{
    switch (reason) {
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
