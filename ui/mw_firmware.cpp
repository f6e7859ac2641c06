/*
 * Drives the firmware dialog and the drive restarts by queuing tasks on the connection. Progress
 * returns through firmwareUpgradeMsg, which opens the dialog when it is hidden and queues a
 * disconnect once the installation is done. fwUpgradeSucceeded carries the outcome to the Close
 * button, which queues a disconnect of its own unless the installation succeeded.
 */
#include "mw.h"

#include "tasks.h"
#include "ui_firmwareupgradedlg.h"

#include <QDebug>
#include <QDialog>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>

void MW::firmwareUpgradeMsg(QString msg, bool done, bool failed)
{
    if (workerLent)
        return; // a drive a machine operation met in its bootloader: it leaves it alone
    firmwareDlg->setModal(true);
    if (firmwareDlg->isHidden()) {
        // A fresh dialog: an earlier installation's success no longer spares its Close the
        // disconnect.
        fwUpgradeSucceeded = false;
        firmwareUi->log->clear();
        firmwareUi->openFile->setEnabled(true);
        firmwareUi->close->setEnabled(true);
        firmwareUi->resetToFactoryState->setEnabled(true);
        firmwareDlg->show();
    }
    firmwareUi->log->appendHtml(msg);
    if (done) {
        // Only Close comes back here: the file button and the factory state box stay disabled
        // until the dialog is closed.
        firmwareUi->close->setEnabled(true);
        connection.addTask(task::Disconnect);
        if (!failed) {
            // Queued behind the disconnect, so the scan starts with the old connection gone.
            connection.addTask(task::ScanBus);
            fwUpgradeSucceeded = true;
        }
    }
}

void MW::FWUpgrade_openFile_clicked()
{
    qDebug() << "open FW";
    const QString path = QFileDialog::getOpenFileName(this, tr("Open firmware file"), lastDir,
                                                      tr("Firmware file (*.qmf)"));
    if (path.isEmpty())
        return;
    // The path and the factory state choice go in before the task that needs them is queued.
    connection.setFirmwareFile(path, firmwareUi->resetToFactoryState->isChecked());
    connection.addTask(task::InstallFirmware);
    fwUpgradeSucceeded = false;
    firmwareUi->openFile->setEnabled(false);
    firmwareUi->close->setEnabled(false);
    firmwareUi->resetToFactoryState->setEnabled(false);
}

void MW::FWUpgrade_close_clicked()
{
    firmwareDlg->hide();
    firmwareUi->log->clear();
    firmwareUi->openFile->setEnabled(true);
    firmwareUi->close->setEnabled(true);
    firmwareUi->resetToFactoryState->setEnabled(true);
    if (!fwUpgradeSucceeded)
        connection.addTask(task::Disconnect);
}

void MW::restartWith(int code)
{
    // True from either question means the user cancelled: nothing is queued.
    if (askApplyChanges(0) || askSaveToDrive())
        return;
    connectionStatusChanged(false, tr("Restarting device"));
    // Ahead of the disconnect, because the restart is sent over the connection that still stands.
    connection.addTask(code);
    connection.addTask(task::Disconnect);
    on_connect_button_clicked();
}

void MW::on_restartToDFUMode_clicked()
{
    restartWith(task::RestartBootloader);
}

void MW::on_restartDrive_clicked()
{
    restartWith(task::Restart);
}
