/*
 * Renders a finished settings comparison for people and for programs. settingsDiffText builds one
 * table for the differences and, where there are any, a second for the values never written; each
 * row gets its cells from settingDifferenceCells before the columns are aligned. settingsDiffJson
 * sends the same two lists through rowsJson, with unformatted numbers and fixed reason keys. In
 * both forms a NaN base stands for a parameter the base lacks.
 */
#include "settingsdifftext.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <cmath>

#include "parameterunits.h"
#include "texttable.h"

namespace {

// Gives the texts below their context for the window's translations.
struct DiffTableText
{
    Q_DECLARE_TR_FUNCTIONS(SettingsDiff)
};

QString valueWithUnit(const QString &name, double value)
{
    if (std::isnan(value))
        return QStringLiteral("-");
    const QString unit = parameterUnit(name);
    const QString text = parameterValueText(name, value);
    return unit.isEmpty() ? text : text + QLatin1Char(' ') + unit;
}

// Fixed, untranslated keys for the JSON; the table takes its wording from notAppliedText instead.
// With no default case, a compiler can warn when an enumerator has no key.
QString reasonKey(NotApplied reason)
{
    switch (reason) {
    case NotApplied::DeviceType:
        return QStringLiteral("deviceType");
    case NotApplied::ReadOnly:
        return QStringLiteral("readOnly");
    case NotApplied::NotOnModel:
        return QStringLiteral("notOnModel");
    case NotApplied::OutOfRange:
        return QStringLiteral("outOfRange");
    }
    return QString();
}

QJsonArray rowsJson(const QList<SettingDifference> &rows)
{
    QJsonArray out;
    for (const SettingDifference &row : rows) {
        QJsonArray reasons;
        for (NotApplied r : row.notApplied)
            reasons.append(reasonKey(r));
        QJsonObject o{{"name", row.name},
                      {"file", row.file},
                      {"inFile", row.inFile},
                      {"notApplied", reasons}};
        // JSON has no NaN, so a row without a base value leaves out base, and with it min and max,
        // which are the base's range. A reader has to test for the key.
        if (!std::isnan(row.base)) {
            o.insert(QStringLiteral("base"), row.base);
            o.insert(QStringLiteral("min"), row.min);
            o.insert(QStringLiteral("max"), row.max);
        }
        const QString unit = parameterUnit(row.name);
        if (!unit.isEmpty())
            o.insert(QStringLiteral("unit"), unit);
        out.append(o);
    }
    return out;
}

} // namespace

QStringList settingDifferenceCells(const SettingDifference &row, const QString &model)
{
    QStringList reasons;
    for (NotApplied r : row.notApplied)
        reasons << notAppliedText(r, row, model);
    const QString range = std::isnan(row.base) ? QStringLiteral("-")
                                               : DiffTableText::tr("%1 to %2")
                                                     .arg(parameterValueText(row.name, row.min),
                                                          parameterValueText(row.name, row.max));
    QString file = valueWithUnit(row.name, row.file);
    // The two differ when the load rounds or clamps: with inFile 40000 and file 32767 the cell
    // shows 32767 and adds 40000 in parentheses, without repeating the unit.
    if (row.inFile != row.file)
        file += QLatin1Char(' ') +
                DiffTableText::tr("(%1 in the file)").arg(parameterValueText(row.name, row.inFile));
    // The order must match the five headings in settingsDiffTable.
    return {row.name, valueWithUnit(row.name, row.base), file, range,
            reasons.join(QStringLiteral("; "))};
}

QString settingsDiffTable(const QList<SettingDifference> &rows, const QString &model,
                          const QString &baseLabel, const QString &fileLabel)
{
    // The caller's labels head the two value columns, as the base can be a drive or another file.
    QList<QStringList> lines{{DiffTableText::tr("Name"), baseLabel, fileLabel,
                              DiffTableText::tr("Range"), DiffTableText::tr("Not applied")}};
    for (const SettingDifference &row : rows)
        lines << settingDifferenceCells(row, model);
    return alignedColumns(lines);
}

QString notWrittenHeading()
{
    return DiffTableText::tr("Never written by a load and an apply, so not counted as "
                             "differences:");
}

QString settingsDiffText(const SettingsDiff &diff, const QString &baseLabel,
                         const QString &fileLabel)
{
    QString text = settingsDiffTable(diff.differences, diff.baseModel, baseLabel, fileLabel);
    if (!diff.notWritten.isEmpty())
        text += QLatin1Char('\n') + notWrittenHeading() + QLatin1Char('\n') +
                settingsDiffTable(diff.notWritten, diff.baseModel, baseLabel, fileLabel);
    return text;
}

// refusal and warning come from the caller, while equal() reads diff.refusal: a refused file gives
// false even though its list of differences is empty.
QJsonObject settingsDiffJson(const SettingsDiff &diff, const QString &refusal,
                             const QString &warning)
{
    return QJsonObject{{"equal", diff.equal()},
                       {"refusal", refusal},
                       {"warning", warning},
                       {"model", diff.baseModel},
                       {"differences", rowsJson(diff.differences)},
                       {"notWritten", rowsJson(diff.notWritten)}};
}
