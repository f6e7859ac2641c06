#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "settingsdiff.h"

// The cells of one difference: name, base value, file value (each with its unit), the base's
// range, and what a load would not apply. A value the base lacks is "-".
QStringList settingDifferenceCells(const SettingDifference &row, const QString &model);

// The differences as a table with aligned columns under a heading line, for a terminal.
QString settingsDiffText(const SettingsDiff &diff, const QString &baseLabel,
                         const QString &fileLabel);

// The comparison as JSON: whether the settings are equal, the load's refusal and warning
// (plain text, empty when none) and every difference with its values, range, unit and the
// reasons it would not be applied.
QJsonObject settingsDiffJson(const SettingsDiff &diff, const QString &refusal,
                             const QString &warning);
