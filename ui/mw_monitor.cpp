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
        // A new connection goes on with the history of the same drive, known once its set is
        // read; the last history stays readable until then.
        if (connected && !historyConnected)
            historyAwaitsDrive = true;
        historyConnected = connected;
        if (!connected && ui->recordReadings->isChecked())
            ui->recordReadings->setChecked(false);
        ui->recordReadings->setEnabled(connected);
        if (historyDlg && historyDlg->isVisible())
            historyDlg->showHistory(faultHistory);
    });
}

// The drive's own set names the drive: the same one as before keeps its fault history.
void MW::historyFollowsDrive(const Parameters &driveSet)
{
    if (!historyAwaitsDrive)
        return;
    historyAwaitsDrive = false;
    const auto value = [&driveSet](const char *name) {
        const double v = driveSet.byName(QLatin1String(name)).value;
        return v > 0 && v < 9.0e15 ? qint64(v) : qint64(0);
    };
    faultHistory.startConnection(
        FaultHistory::driveKey(value("HWTYPE"), value("HWSERIAL"), value("UID")));
}

void MW::deviceStatusPolled(StatusReadings readings)
{
    if (workerLent)
        return; // another drive's, connected by a machine operation
    if (historyAwaitsDrive) // polled before the drive's set was read: not known to be the same
        faultHistory.startConnection(QString());
    historyAwaitsDrive = false;
    if (faultHistory.note(readings, QDateTime::currentDateTime()) && historyDlg &&
        historyDlg->isVisible())
        historyDlg->showHistory(faultHistory);
    if (!readingsRecorder.isRecording())
        return;
    const QString problem =
        readingsRecorder.record(readings, connection.parameterValue(QStringLiteral("FBR")),
                                connection.hasFeature(feature::PeltonFamily));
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
    const QString problem = path.isEmpty() ? QString() : readingsRecorder.start(path);
    if (path.isEmpty() || !problem.isEmpty()) {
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
    historyDlg->showHistory(faultHistory);
    historyDlg->show();
    historyDlg->raise();
}
