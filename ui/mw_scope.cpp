#include "mw.h"

#include "tasks.h"
#include "ui_mw.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

void MW::on_ScopeCaptureNow_clicked()
{
    if (!ui->ScopeCaptureNow->isEnabled())
        return;
    if (!ui->repeatCapture->isChecked() && askApplyChanges(0))
        return;
    const double rate = portNameOfItem(ui->ScopeSampleRate->currentText()).toDouble();
    QList<bool> flags;
    for (QCheckBox *box :
         {ui->ScopeTorqRef, ui->ScopeTorqMeas, ui->ScopeVelRef, ui->ScopeVelMeas, ui->ScopePosRef,
          ui->ScopePosMeas, ui->ScopePosFerror, ui->ScopeOutVoltage, ui->ScopeHVBus, ui->scopePWM1,
          ui->scopePWM2, ui->scopePWM3, ui->ScopeDebug, ui->ScopeDebug2, ui->scopeFluxCurrent,
          ui->scopeFluxVoltage})
        flags.append(box->isChecked());
    connection.configureCapture(rate, ui->captureTrigger->currentIndex(), flags);
    connection.addTask(task::StartCapture);
    connection.queueReadDeviceStatus();
}

void MW::plotCapture(QList<CaptureData> capture)
{
    captures = capture;
    if (ui->repeatCapture->isChecked())
        on_ScopeCaptureNow_clicked();
}
