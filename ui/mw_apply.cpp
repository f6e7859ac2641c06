/*
 * Takes edited settings from the window to the drive and asks the user before edits are left
 * behind. Two marks carry the state between the methods: an apply clears unappliedChanges and
 * savedToDrive, and a queued save sets savedToDrive again. The two ask methods return true when
 * the caller has to stop and go back, false when it may go on. Saving passes through the apply
 * question first, so that a pending Apply task is queued ahead of SaveToDrive.
 */
#include "mw.h"

#include "tasks.h"
#include "ui_mw.h"
#include "ui_overrideparams.h"

#include <QDebug>
#include <QErrorMessage>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

void MW::on_apply_button_clicked()
{
    if (!ui->applyGroup->isEnabled())
        return;
    // The warnings do not hold up the apply: the returned text is ignored here, and
    // confirmStoredOverrides is the step that can cancel.
    sanityCheck();
    connection.setCustomDisplayAddress(overridesUi->customParamDisplay->value());
    // Brings params up to date with the widgets, so it has to run before the confirmation and
    // before setParameters hands the set over.
    collectWidgetValues();
    if (!confirmStoredOverrides())
        return;
    unappliedChanges = false;
    savedToDrive = false;
    // The connection gets the new set before the Apply task is queued, and the status read is
    // queued behind Apply so that it comes after the change.
    connection.setParameters(params);
    connection.addTask(task::Apply);
    connection.addTask(task::ReadDeviceStatus);
    updateUnitLabels();
}

// Returns an empty string when nothing is suspicious; otherwise shows the warnings as one HTML
// list and returns that same text.
QString MW::sanityCheck()
{
    QStringList warnings;
    const bool homing = ui->HME->currentIndex() != 0;
    const int cm = ui->CM->currentIndex();
    // Warns once HMH passes about three quarters of FPT. With HMH at 300 the left side is 400, so
    // an FPT of 390 warns and an FPT of 400 does not.
    if (homing && (4 * ui->HMH->value()) / 3 > ui->FPT->value())
        warnings << tr("Homing hard stop threshold [HMH] is near or above position tracking error "
                       "threshold [FPT]. This means that tracking error fault might occur before "
                       "hard stop detection. Recommendation: reduce HMH or increase FPT.");
    if (cm != 2) {
        const double vL = convertHWtoMachineVelocityUnits(ui->CVL->value(), false, false);
        const double vF = convertHWtoMachineVelocityUnits(ui->FEV->value(), false, true);
        // The limit has to stay within 90% of the fault threshold, both in machine units. For a
        // threshold of 1000, a limit of 950 warns and 850 passes.
        if (vF * 0.9 < vL)
            warnings << tr("Over speed fault threshold [FEV] is near or less than Velocity limit "
                           "[CVL]. This means that over speed fault might occur during normal "
                           "operation. Recommendation: reduce CVL or increase FEV.");
    }
    // Index 0 is the position control mode itself, so the hint about tuning that mode as well is
    // needed just for the other choices.
    if (cm != 0 && homing)
        warnings << tr("Stable operation of homing function requires proper tuning of Position "
                       "control mode as well. Make sure that position control mode is well "
                       "behaving before attempt homing in the selected control mode.");
    if (warnings.isEmpty())
        return QString();
    QString text = tr("Parameter sanity check warnings:<ul>");
    for (const QString &w : warnings)
        text += QLatin1String("<li>") + w + QLatin1String("</li>");
    text += QLatin1String("</ul>");
    showError(text);
    return text;
}

bool MW::askApplyChanges(int mode)
{
    // An edit still sitting in a widget sets unappliedChanges here, so the test below must come
    // after it.
    collectWidgetValues();
    if (!unappliedChanges || !connection.isConnected())
        return false;
    if (mode != 0 && mode != 1)
        return false;
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setText(tr("Some paramets have been changed since last Apply. Changed settings won't take "
                   "effect before Apply."));
    // Mode 1 is a plain yes or no question whose answer never holds up the caller; mode 0 below
    // adds the way back.
    if (mode == 1) {
        box.setInformativeText(tr("Do you wish to apply changes to drive now?"));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        if (box.exec() == QMessageBox::Yes)
            on_apply_button_clicked();
        return false;
    }
    box.setInformativeText(
        tr("Do you wish to apply changes to drive now? You may also choose Abort to go back."));
    box.addButton(QMessageBox::Abort);
    // The custom buttons are kept as pointers because the result of exec() does not identify them;
    // clickedButton() is compared with them instead.
    QPushButton *skip =
        box.addButton(tr("Continue without applying"), QMessageBox::DestructiveRole);
    QPushButton *apply = box.addButton(tr("Apply settings"), QMessageBox::YesRole);
    box.setDefaultButton(apply);
    box.exec();
    if (box.clickedButton() == apply) {
        qDebug() << "apply";
        // The slot returns nothing, so its outcome is read from unappliedChanges, which it clears
        // once the stored overrides are confirmed.
        on_apply_button_clicked();
        return unappliedChanges; // an apply cancelled at its own question goes back
    }
    if (box.clickedButton() == skip) {
        qDebug() << "dont apply";
        // Clears the mark without touching params or the widgets: the edits stay visible although
        // the drive did not get them.
        unappliedChanges = false;
        return false;
    }
    qDebug() << "abort";
    return true;
}

bool MW::askSaveToDrive()
{
    collectWidgetValues();
    if (savedToDrive || !connection.isConnected())
        return false;
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setText(tr("Some paramets have been changed since last Save to drive. Last changes will be "
                   "lost on drive power-off if not saved."));
    box.setInformativeText(tr("Do you wish to save active settings to drive now? You may also "
                              "choose Abort to go back."));
    QPushButton *discard = box.addButton(tr("Discard changes"), QMessageBox::DestructiveRole);
    QPushButton *save = box.addButton(tr("Save to drive now"), QMessageBox::YesRole);
    box.addButton(QMessageBox::Abort);
    box.setDefaultButton(save);
    const int choice = box.exec();
    qDebug() << "choice" << choice;
    if (box.clickedButton() == save) {
        on_saveToFlash_clicked();
        qDebug() << "save";
        return false;
    }
    if (box.clickedButton() == discard) {
        // savedToDrive stays false here, so a later call while connected asks again.
        unappliedChanges = false;
        qDebug() << "dontsave";
        return false;
    }
    qDebug() << "abort";
    return true;
}

void MW::on_saveToFlash_clicked()
{
    if (askApplyChanges(0))
        return;
    connection.addTask(task::SaveToDrive);
    // Holds until the next apply clears it; askSaveToDrive stays silent as long as it is set.
    savedToDrive = true;
}

void MW::suggestDeviceRestart()
{
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setText(tr("Some recently changed parameters or faults require drive restart (Permanent "
                   "stop state is on). If this repeats, check parameters and device status page."));
    box.setInformativeText(tr("Do you wish to restart device now?"));
    box.addButton(tr("Don't restart"), QMessageBox::NoRole);
    QPushButton *restart = box.addButton(tr("Restart drive now"), QMessageBox::YesRole);
    box.setDefaultButton(restart);
    box.exec();
    // Closing the box in another way counts as not restarting.
    if (box.clickedButton() == restart) {
        qDebug() << "restart";
        on_restartDrive_clicked();
    }
}
