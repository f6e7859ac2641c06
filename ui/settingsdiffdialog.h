#pragma once

#include <QDialog>
#include <functional>

#include "settingsdiff.h"

class QLabel;
class QTableWidget;

// What a settings file holds against what the pages show, before anything is loaded: every
// parameter whose value differs, both values, the range and what a load would not apply.
class SettingsDiffDialog : public QDialog
{
    Q_OBJECT

public:
    // A value as the page shows it (a choice by its text); empty: shown as a number.
    using ValueText = std::function<QString(const QString &name, double value)>;

    explicit SettingsDiffDialog(QWidget *parent = nullptr);
    void showDiff(const SettingsDiff &diff, const QString &fileName, const ValueText &valueText);

private:
    QLabel *summary = nullptr;
    QTableWidget *table = nullptr;
};
