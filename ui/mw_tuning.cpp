#include "mw.h"

#include "tuningdialog.h"
#include "ui_mw.h"

#include <QShortcut>
#include <cmath>

// The Tuning page's assistant: proposed from the drive's control mode and the Testing page's
// stimulus, refused while the pages hold changes that are not applied (it reads the drive's
// gains, and the pages show them afterwards).
void MW::on_tuningAssistant_clicked()
{
    if (!ui->tuningAssistant->isEnabled())
        return;
    collectWidgetValues();
    if (!tuningDlg) {
        tuningDlg = new TuningDialog(connection, this);
        connect(tuningDlg, &TuningDialog::runStarted, this, [this] {
            tuningActive = true;
            showPreviousCapture = true; // each capture beside the one before
        });
        connect(tuningDlg, &TuningDialog::runEnded, this,
                [this](const QList<CaptureData> &before, const QList<CaptureData> &after) {
                    tuningActive = false;
                    if (after.isEmpty())
                        return;
                    previousCaptures = before;
                    captures = after;
                    showPreviousCapture = true;
                    showGraphPage();
                });
        connect(tuningDlg, &TuningDialog::gainsKept, this, &MW::setUnsavedStatus);
        // F1 shows the assistant's guide page in the help pane, as in the other dialogs.
        auto *key = new QShortcut(QKeySequence::HelpContents, tuningDlg);
        connect(key, &QShortcut::activated, this, [this] {
            helpFollowsPage = true;
            loadHelp(HelpTopic::TuningAssistant);
        });
    }
    tuningDlg->propose(tuningProposal());
    tuningDlg->open();
}

TuningDialog::Proposal MW::tuningProposal()
{
    TuningDialog::Proposal p;
    p.loop = ui->CM->currentIndex() == 0 ? TuningLoop::Position : TuningLoop::Velocity;
    p.amplitude =
        std::max(2, std::abs(ui->stimulusTarget1->value() - ui->stimulusTarget2->value()));
    p.holdS = ui->stimulusDelay1->value();
    p.restS = ui->stimulusDelay2->value();
    p.unitsOf = [this](double setpoint) { return convertHWrefToUnitsLabel(setpoint); };
    if (!connection.isConnected())
        p.notReady = tr("No drive is connected.");
    else if (unappliedChanges)
        p.notReady = tr("The pages hold changes that are not applied. Apply them or undo them "
                        "first: the assistant starts from the gains the drive holds, and the "
                        "pages show the drive's values afterwards.");
    else if (ui->CM->currentIndex() == 2)
        p.notReady = tr("The drive is in torque control, where neither the velocity nor the "
                        "position loop runs. Choose velocity or position control on the Goals "
                        "page and apply.");
    else if (ui->stimulusEnabled->isChecked())
        p.notReady = tr("The Testing page's test stimulus runs: switch it off first.");
    return p;
}
