/*
 * Feeds the status polls to the fault history and, while recording, to a CSV file. setUpMonitor
 * hooks both to connection's signals: statusPolled brings the readings to deviceStatusPolled, and
 * statusChanged clears the history and ends a recording. The checked state of recordReadings
 * drives the recorder, so code that has to end a recording unchecks the button and leaves the rest
 * to on_recordReadings_toggled.
 */
#include "mw.h"

#include "faulthistorydialog.h"
#include "modelname.h"
#include "ui_mw.h"

#include <QDir>
#include <QErrorMessage>
#include <QFileDialog>
#include <QPushButton>

// The fault history and the readings record follow the status poll the window already runs.
void MW::setUpMonitor()
{
    connect(&connection, &Connection::statusPolled, this, &MW::deviceStatusPolled);
    connect(&connection, &Connection::statusChanged, this, [this](bool connected) {
        // A new connection starts a new history; the last one stays readable until then.
        if (connected && !historyConnected)
            faultHistory.clear();
        // Remembered so that a repeated connected signal does not clear the history again.
        historyConnected = connected;
        if (!connected && ui->recordReadings->isChecked())
            ui->recordReadings->setChecked(false);
        ui->recordReadings->setEnabled(connected);
        if (historyDlg && historyDlg->isVisible())
            historyDlg->showHistory(faultHistory);
    });
}

void MW::deviceStatusPolled(StatusReadings readings)
{
    // note stands first in the condition so that it runs for every poll, with or without an open
    // dialog.
    if (faultHistory.note(readings, QDateTime::currentDateTime()) && historyDlg &&
        historyDlg->isVisible())
        historyDlg->showHistory(faultHistory);
    if (!readingsRecorder.isRecording())
        return;
    const QString problem =
        readingsRecorder.record(readings, connection.parameterValue(QStringLiteral("FBR")),
                                connection.hasFeature(feature::PeltonFamily));
    // Unchecking ends the recording, so the next polls do not bring up the same message again.
    if (!problem.isEmpty()) {
        ui->recordReadings->setChecked(false);
        errorDialog->showMessage(problem);
    }
}

// Checked: asks for a file and records every poll into it; unchecked: ends the record.
void MW::on_recordReadings_toggled(bool on)
{
    if (!on) {
        readingsRecorder.stop();
        ui->recordReadings->setText(tr("Record\u2026"));
        ui->recordReadings->setToolTip(
            tr("Record every status poll to a CSV file while connected"));
        return;
    }
    const QString path = QFileDialog::getSaveFileName(this, tr("Record readings to file"),
                                                      lastDir + QLatin1String("/readings.csv"),
                                                      tr("Semicolon-separated values (*.csv)"));
    // An empty path means the file dialog was cancelled: the button goes back without a message.
    const QString problem = path.isEmpty() ? QString() : readingsRecorder.start(path);
    if (path.isEmpty() || !problem.isEmpty()) {
        // Without the blocker, unchecking would run this slot again for a recording that never
        // began.
        const QSignalBlocker block(ui->recordReadings);
        ui->recordReadings->setChecked(false);
        if (!problem.isEmpty())
            errorDialog->showMessage(problem);
        return;
    }
    ui->recordReadings->setText(tr("Stop recording"));
    ui->recordReadings->setToolTip(tr("Recording to %1").arg(QDir::toNativeSeparators(path)));
}

void MW::on_showFaultHistory_clicked()
{
    if (!historyDlg)
        historyDlg = new FaultHistoryDialog(this);
    // Filled at each opening, because polls and connection changes leave a hidden dialog alone.
    historyDlg->showHistory(faultHistory);
    historyDlg->show();
    historyDlg->raise();
}
