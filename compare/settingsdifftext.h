#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "settingsdiff.h"

// The cells of one difference: name, base value, file value (each with its unit; the file's
// own value beside it when the drive would get another), the base's range, and what a load
// would not apply. A value the base lacks is "-".
QStringList settingDifferenceCells(const SettingDifference &row, const QString &model);

// Rows as a table with aligned columns under a heading line, for a terminal.
QString settingsDiffTable(const QList<SettingDifference> &rows, const QString &model,
                          const QString &baseLabel, const QString &fileLabel);

// The heading of the values listed apart, which a load and an apply never write.
QString notWrittenHeading();

// The differences as a table; the values listed apart follow under their heading.
QString settingsDiffText(const SettingsDiff &diff, const QString &baseLabel,
                         const QString &fileLabel);

// The comparison as JSON: whether the settings are equal, the load's refusal and warning
// (plain text, empty when none), every difference with its values, range, unit and the
// reasons it would not be applied, and the values listed apart.
QJsonObject settingsDiffJson(const SettingsDiff &diff, const QString &refusal,
                             const QString &warning);
