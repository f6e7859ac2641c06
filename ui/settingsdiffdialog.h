#pragma once

#include <QDialog>
#include <functional>

#include "settingsdiff.h"

class QLabel;
class QTableWidget;

// What a settings file holds against what the pages show, before anything is loaded: every
// parameter whose value a load and an apply would change, both values, the range and what a
// load would not apply; apart from them the values a load and an apply never write.
class SettingsDiffDialog : public QDialog
{
    Q_OBJECT

public:
    // A value as the page shows it (a choice by its text); empty: shown as a number.
    using ValueText = std::function<QString(const QString &name, double value)>;

    explicit SettingsDiffDialog(QWidget *parent = nullptr);
    // againstDrive: the base is a drive read just now (a machine comparison), not the pages.
    void showDiff(const SettingsDiff &diff, const QString &fileName, const ValueText &valueText,
                  bool againstDrive = false);

private:
    void fillTable(QTableWidget *target, const QList<SettingDifference> &rows,
                   const SettingsDiff &diff, const QString &fileName, const ValueText &valueText);

    QLabel *summary = nullptr;
    QTableWidget *table = nullptr;
    QLabel *notWrittenLabel = nullptr;
    QTableWidget *notWrittenTable = nullptr;
    bool baseIsDrive = false; // the diff shown is against a drive, not the pages
};
