/*
 * Lets the user pick a settings file and shows its differences from the current values in a
 * reusable dialog, with combo box values turned into item texts.
 */
#include "mw.h"

#include "settingsdiffdialog.h"
#include "ui_mw.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>

// Compares a settings file with what the pages show, before anything is filled; loading
// stays with its own button.
void MW::on_compare_settings_with_file_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Compare with settings file"),
                                                      lastDir, tr("Drive settings (*.drc)"));
    if (path.isEmpty())
        return;
    lastDir = QFileInfo(path).absolutePath();
    // Edits still in the widgets take part in the comparison.
    collectWidgetValues();
    const SettingsDiff diff =
        diffSettings(params, path, [](int hwType) { return Connection::modelName(hwType, false); });
    if (!diffDlg)
        diffDlg = new SettingsDiffDialog(this);
    diffDlg->showDiff(diff, QFileInfo(path).fileName(), [this](const QString &name, double v) {
        const auto *choice = findChild<QComboBox *>(name);
        const int index = int(v);
        // A value is named only if it is a whole number within the item range: 1.5 is cut to 1,
        // differs from v and gets an empty text.
        if (!choice || index != v || index < 0 || index >= choice->count())
            return QString();
        return choice->itemText(index);
    });
    diffDlg->show();
    diffDlg->raise();
}
