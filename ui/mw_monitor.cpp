#include "mw.h"

#include "faulthistorydialog.h"
#include "modelname.h"
#include "ui_mw.h"

#include <QDir>
#include <QErrorMessage>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <functional>
#include <utility>

namespace {

// Which drive a set's identity values name: its type, serial number and unique id (0 for one
// that was not read: -1 from a file, or out of range).
QString driveKeyFrom(const std::function<double(const QString &)> &valueOf)
{
    const auto number = [&valueOf](const char *name) {
        const double v = valueOf(QLatin1String(name));
        return v > 0 && v < 9.0e15 ? qint64(v) : qint64(0);
    };
    return FaultHistory::driveKey(number("HWTYPE"), number("HWSERIAL"), number("UID"));
}

} // namespace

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
            endRecordAtDisconnect();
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
    faultHistory.startConnection(
        driveKeyFrom([&driveSet](const QString &name) { return driveSet.byName(name).value; }));
}

// Which drive is connected, whatever port or address it is on.
QString MW::connectedDriveKey()
{
    return driveKeyFrom([this](const QString &name) { return connection.parameterValue(name); });
}

// A record that the connection's loss stops says so in the error box that tells the loss, and
// is offered to go on when the same drive is back. One that the user's disconnect ends simply
// ends.
void MW::endRecordAtDisconnect()
{
    const bool lost = errorDialog->isVisible();
    const int rows = readingsRecorder.rows();
    ui->recordReadings->setChecked(false);
    if (!lost)
        return;
    interruptedDrive = recordingDrive;
    showError(tr("Recording readings to %1 stopped when the connection ended, after %n row(s). "
                 "Connect the same drive again to go on recording into the same file.",
                 nullptr, rows)
                  .arg(QDir::toNativeSeparators(readingsRecorder.path()).toHtmlEscaped()));
}

// Asked at the first poll of a connection, once its parameters (the serial number) are read.
void MW::offerToGoOnRecording()
{
    const QString drive = std::exchange(interruptedDrive, QString());
    if (drive != connectedDriveKey() || readingsRecorder.isRecording())
        return;
    QMessageBox box(this);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(tr("Record readings"));
    box.setText(tr("Go on recording readings into %1?")
                    .arg(QDir::toNativeSeparators(readingsRecorder.path())));
    box.setInformativeText(tr("The record stopped when the connection to this drive ended. Its "
                              "rows are kept; the new rows follow them."));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() != QMessageBox::Yes || !connection.isConnected())
        return;
    const QString problem = readingsRecorder.resume();
    if (!problem.isEmpty()) {
        showError(problem);
        return;
    }
    showRecording(true);
}

void MW::deviceStatusPolled(StatusReadings readings)
{
    if (workerLent)
        return; // another drive's, connected by a machine operation
    if (historyAwaitsDrive) // polled before the drive's set was read: not known to be the same
        faultHistory.startConnection(QString());
    historyAwaitsDrive = false;
    if (!interruptedDrive.isEmpty())
        offerToGoOnRecording();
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
        showRecording(false);
        return;
    }
    interruptedDrive.clear(); // a new record: the old one is not offered any more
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
    recordingDrive = connectedDriveKey();
    showRecording(true);
}

// The button as the record stands; checked without running its toggle again.
void MW::showRecording(bool on)
{
    const QSignalBlocker block(ui->recordReadings);
    ui->recordReadings->setChecked(on);
    if (!on) {
        ui->recordReadings->setText(tr("Record\u2026"));
        ui->recordReadings->setToolTip(
            tr("Record every status poll to a CSV file while connected"));
        return;
    }
    ui->recordReadings->setText(tr("Stop recording"));
    ui->recordReadings->setToolTip(
        tr("Recording to %1").arg(QDir::toNativeSeparators(readingsRecorder.path())));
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
