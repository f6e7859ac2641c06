/*
 * Turns the testing controls into setpoints and queued tasks for the drive. Handlers first store
 * their values in connection, through setters such as setSetpoint and setEnableRequest, and then
 * queue the task that uses them, so the setters have to come first. The stimulus fields and their
 * check box all go through sendStimulus, while zeroing, disabling and measuring call stopStimulus
 * before they queue their own task.
 */
#include "mw.h"

#include "tasks.h"
#include "ui_mw.h"

#include <QDebug>
#include <QMessageBox>
#include <QPushButton>
#include <cmath>

namespace {

// The macro only marks the text for translation under the MW context; the lookup happens in tr
// when the warning is shown, as no translator is installed yet when statics are initialised.
const char *const kPeltonWarning = QT_TRANSLATE_NOOP(
    "MW",
    "<html><head/><body><p><b>Warning:</b> operating Pelton under 70 VDC may reduce it's short "
    "circuit protection sensitivity making it vulnerable to permanent hardware damage in the case "
    "of short circuit.</p></body></html>");
const char *const kVaroWarning = QT_TRANSLATE_NOOP(
    "MW",
    "<html><head/><body><p><b>Warning:</b> operating Varo under 20 VDC may reduce it's short "
    "circuit protection sensitivity making it vulnerable to permanent hardware damage in the case "
    "of short circuit.</p></body></html>");
} // namespace

// Sends both targets, both delays and the on flag together, so a change to one field resends the
// others as they stand on screen. The four jog buttons are disabled while the stimulus is on,
// which keeps manual setpoints from mixing with it.
void MW::sendStimulus()
{
    const bool on = ui->stimulusEnabled->isChecked();
    connection.setStimulus(ui->stimulusTarget1->value(), ui->stimulusDelay1->value(),
                           ui->stimulusTarget2->value(), ui->stimulusDelay2->value(), on);
    for (QPushButton *b : {ui->setAbs1, ui->setAbs2, ui->setInc1, ui->setInc2})
        b->setEnabled(!on);
}

void MW::on_stimulusTarget1_editingFinished()
{
    sendStimulus();
}
void MW::on_stimulusDelay1_editingFinished()
{
    sendStimulus();
}
void MW::on_stimulusTarget2_editingFinished()
{
    sendStimulus();
}
void MW::on_stimulusDelay2_editingFinished()
{
    sendStimulus();
}
void MW::on_stimulusEnabled_stateChanged(int)
{
    sendStimulus();
}

void MW::on_stimulusTarget1_valueChanged(int value)
{
    ui->TSR1r->setText(convertHWrefToUnitsLabel(value));
}

void MW::on_stimulusTarget2_valueChanged(int value)
{
    ui->TSR2r->setText(convertHWrefToUnitsLabel(value));
}

void MW::stopStimulus()
{
    // Unchecking a checked box runs sendStimulus with the targets on screen, while an unchecked
    // box emits nothing. The direct call below leaves connection with zero targets and the
    // stimulus off in both cases.
    ui->stimulusEnabled->setChecked(false);
    connection.setStimulus(0, 1.0, 0, 1.0, false);
}

void MW::jog(int value, int code)
{
    // The code says only whether the setpoint is absolute or incremental; the value itself travels
    // through connection.
    connection.setSetpoint(value);
    connection.addTask(code);
}

void MW::on_setAbs1_clicked()
{
    // Qt blocks clicks on a disabled button but not direct calls of this slot, so the state is
    // checked here as well.
    if (ui->setAbs1->isEnabled())
        jog(ui->stimulusTarget1->value(), task::AbsoluteSetpoint);
}

void MW::on_setAbs2_clicked()
{
    if (ui->setAbs2->isEnabled())
        jog(ui->stimulusTarget2->value(), task::AbsoluteSetpoint);
}

void MW::on_setInc1_clicked()
{
    if (ui->setInc1->isEnabled())
        jog(ui->stimulusTarget1->value(), task::IncrementalSetpoint);
}

void MW::on_setInc2_clicked()
{
    if (ui->setInc2->isEnabled())
        jog(ui->stimulusTarget2->value(), task::IncrementalSetpoint);
}

void MW::on_setZero_clicked()
{
    // Stopped first, or the stimulus could move the setpoint away from zero again.
    stopStimulus();
    jog(0, task::AbsoluteSetpoint);
}

void MW::setpointChanged(double val)
{
    ui->setpointNow->setText(tr("Setpoint now: ") + QString::number(val, 'g', 6));
}

void MW::on_enable_drive_clicked()
{
    connection.setEnableRequest(true);
    connection.addTask(task::EnableDisable);
}

void MW::on_force_enable_clicked()
{
    connection.setEnableRequest(true);
    connection.setForceEnable(true);
    connection.addTask(task::EnableDisable);
}

void MW::on_disable_drive_clicked()
{
    connection.setEnableRequest(false);
    // Cleared along with the request, so that a later plain enable does not inherit the force flag
    // from on_force_enable_clicked.
    connection.setForceEnable(false);
    stopStimulus();
    connection.addTask(task::EnableDisable);
}

void MW::on_clear_faults_clicked()
{
    if (ui->clear_faults->isEnabled())
        connection.queueClearFaults();
}

void MW::on_measureRLbutton_clicked()
{
    stopStimulus();
    connection.addTask(task::Measure);
}

void MW::on_start_homing_clicked()
{
    if (!askApplyChanges(0))
        connection.addTask(task::StartHoming);
}

void MW::on_abort_homing_clicked()
{
    connection.addTask(task::AbortHoming);
}

void MW::on_FUV_valueChanged(double value)
{
    // The family of the model the Connect page shows: none after a disconnect, although the
    // window's set still names the drive connected before.
    const DriveFamily family = shownFamily;
    // The limits are exclusive: for Pelton a value of 69.9 shows the warning and 70 hides it. A
    // family other than these two leaves the label as it was.
    if (family == DriveFamily::Pelton) {
        ui->FUVwarning->setText(tr(kPeltonWarning));
        ui->FUVwarning->setVisible(value < 70);
    }
    if (family == DriveFamily::Varo) {
        ui->FUVwarning->setText(tr(kVaroWarning));
        ui->FUVwarning->setVisible(value < 20);
    }
}

void MW::deviceControlModeChanged(int newmode)
{
    if (!connection.hasFeature(feature::VaroFamily))
        return;
    if (controlModeChoice == ModeChoice::Always)
        connection.addTask(task::ControlModeChanged);
    // A stored Never, or a mode other than 0 (position control), ends here without a question.
    if (controlModeChoice == ModeChoice::Never || newmode != 0)
        return;
    const int p = connection.positionFeedback();
    // A position within four times FBR counts as close enough to zero: with FBR at 2000, 8000
    // passes silently and 8001 asks. The cast comes before abs because the lowest int has no
    // positive counterpart.
    if (std::abs(static_cast<double>(p)) <= 4.0 * ui->FBR->value())
        return;
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setText(tr("Drive control mode changed to position control "));
    box.setInformativeText(
        tr("Current position is %1, thus using setpoint commands may cause unexpected motion. Do "
           "you want to reset position feedback and setpoint values to zero?")
            .arg(QString::number(static_cast<double>(p), 'g', 6)));
    QPushButton *dontReset = box.addButton(tr("Don't reset"), QMessageBox::DestructiveRole);
    QPushButton *reset = box.addButton(tr("Reset"), QMessageBox::YesRole);
    QPushButton *never = box.addButton(tr("Never reset"), QMessageBox::NoRole);
    QPushButton *always = box.addButton(tr("Always reset"), QMessageBox::YesRole);
    box.setDefaultButton(reset);
    // Esc answers for this time only: users press it out of habit, and "Never reset" would
    // stick for the whole run.
    box.setEscapeButton(dontReset);
    // This line opens the box and waits for the answer, so it is more than logging. With custom
    // buttons the value of exec is opaque, which is why the choice is read from clickedButton.
    qDebug() << "choice" << box.exec();
    // "Don't reset", which Esc also gives, matches no branch and leaves controlModeChoice
    // unchanged.
    if (box.clickedButton() == reset) {
        connection.addTask(task::ControlModeChanged);
    } else if (box.clickedButton() == always) {
        controlModeChoice = ModeChoice::Always;
        connection.addTask(task::ControlModeChanged);
    } else if (box.clickedButton() == never) {
        controlModeChoice = ModeChoice::Never;
    }
}
