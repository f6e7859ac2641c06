/*
 * Drives one real window over a simulated bus and checks both ends: what the widgets show and what
 * the simulated drive's registers hold. The bus and the window are made once and shared. Qt Test
 * runs the private slots in the order of their declaration, so state passes between them:
 * driveActionsReachDrive leaves drive 1 connected, and positionResetQuestion needs that and
 * disconnects at its end. The other tests start and end disconnected. Dialogs are answered by a
 * handler that must be armed before the click that leads to them, and its record is then checked.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTextEdit>
#include <QtTest>

#include "latereplies.h"
#include "mw.h"
#include "tasks.h"
#include "tst_mwsupport.h"

using mwtest::widget;

// Scan, node dialog, connect, filled pages and disconnect against the simulated bus.
class TestMwConnect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void nodeDialogListsEveryDrive();
    void nodeDialogSaysRepliesCameLate();
    void connectFillsPagesAndDisconnectClears();
    void peltonHidesVaroControls();
    void driveActionsReachDrive();
    // Has to stay right behind driveActionsReachDrive, whose open connection to drive 1 it uses
    // without connecting itself.
    void positionResetQuestion();
    void firmwareModeOpensUpgradeDialog();
    void restartDriveRescansTheBus();
    void cancelledDialogStaysDisconnected();
    void batchChoiceStoredAndTaken();

private:
    void waitConnected(int address, int hwType);
    void disconnectAndWait();

    // Serves the port that the window's worker talks to, so it has to outlive the window.
    std::unique_ptr<sim::SimBus> bus;
    MW *window = nullptr;
};

// Settings are isolated before the window exists, so that it starts with the isolated ones.
void TestMwConnect::initTestCase()
{
    mwtest::isolateSettings();
    // The node dialog lists the drives in this order, and the tests pick them by row: row 0 is
    // address 1, row 1 is address 3 and row 2 is address 255, which is in firmware upgrade mode.
    bus = mwtest::startBus(
        {mwtest::driveAt(1, 11001), mwtest::driveAt(3, 4000), mwtest::driveAt(255, 11001, true)});
    window = new MW(true);
    window->show();
}

void TestMwConnect::cleanupTestCase()
{
    // The window goes first, while the port its worker uses is still there.
    delete window;
    bus.reset();
}

// Waits until a connect has run through to filled pages, not just to an open connection: first the
// button, then the model label, then the range and value of KVP. The expected numbers come from
// the simulated drive, so they hold whatever earlier tests wrote to it.
void TestMwConnect::waitConnected(int address, int hwType)
{
    auto *kvp = widget<QSpinBox>(window, "KVP");
    // Taken for its register address and its scaling: fromDrive turns the drive's raw number into
    // the one the page shows.
    const Parameter entry = window->parameterCopy().byName(QStringLiteral("KVP"));
    sim::Drive *drive = bus->drive(address);
    QVERIFY(drive);
    QTRY_VERIFY_WITH_TIMEOUT(widget<QPushButton>(window, "disconnect_button")->isEnabled(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(widget<QLabel>(window, "HWMODEL")->text(),
                              Connection::modelName(hwType, true), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(kvp->maximum(), int(entry.fromDrive(drive->maximum(entry.addr))),
                              30000);
    QTRY_COMPARE_WITH_TIMEOUT(kvp->value(), int(entry.fromDrive(drive->value(entry.addr))), 30000);
}

// The click only starts the disconnect, and the connect button is enabled again once it is done. A
// click on a disabled button does nothing, so a test that went on sooner could not start its own
// connect.
void TestMwConnect::disconnectAndWait()
{
    widget<QPushButton>(window, "disconnect_button")->click();
    QTRY_VERIFY_WITH_TIMEOUT(widget<QPushButton>(window, "connect_button")->isEnabled(), 30000);
}

void TestMwConnect::nodeDialogListsEveryDrive()
{
    QCOMPARE(portNameOfItem(widget<QComboBox>(window, "communicationInterface")->currentText()),
             QString::fromStdString(bus->path()));
    // Armed before the click. Rejecting the dialog ends the test without a connection, and the
    // rows stay in the record after the dialog is gone.
    auto record = mwtest::onNextModal([](QDialog *d, mwtest::ModalRecord &) { d->reject(); });
    widget<QPushButton>(window, "connect_button")->click();
    // Checked without a wait: the click itself changes the text, before the scan has any result.
    QCOMPARE(widget<QPushButton>(window, "connect_button")->text(),
             QStringLiteral("Searching devices..."));
    QTRY_VERIFY_WITH_TIMEOUT(record->seen, 30000);
    QCOMPARE(record->rows.size(), 3);
    QCOMPARE(record->rows.at(0), Connection::modelName(11001, true) + " at bus address 1");
    QCOMPARE(record->rows.at(1), Connection::modelName(4000, true) + " at bus address 3");
    // Only the end of this row is compared, and the whole row is printed on a failure.
    QVERIFY2(record->rows.at(2).endsWith(" at bus address 255 in firmware upgrade mode"),
             qPrintable(record->rows.at(2)));
    // The idle text comes back once the cancel is handled, so the next test doesn't click into a
    // running scan.
    QTRY_COMPARE_WITH_TIMEOUT(widget<QPushButton>(window, "connect_button")->text(),
                              QStringLiteral("Connect to drive"), 10000);
}

// Behind a bridge slower than the scan's time-out no late reply passes for another address's
// drive, and the dialog says under its list that replies came late.
void TestMwConnect::nodeDialogSaysRepliesCameLate()
{
    sim::AdapterConfig late;
    // Later than the 25 for which the expected note is built below.
    late.lateMs = 30;
    late.echo = true;
    bus->setAdapter(late);
    // The note has to be read in here, as the label belongs to the dialog and can't be looked up
    // once that is closed. A missing label gives an empty text, which then fails the comparison.
    auto record = mwtest::onNextModal([](QDialog *d, mwtest::ModalRecord &r) {
        auto *note = d->findChild<QLabel *>(QStringLiteral("lateReplies"));
        r.text = note ? note->text() : QString();
        d->reject();
    });
    widget<QPushButton>(window, "connect_button")->click();
    QTRY_VERIFY_WITH_TIMEOUT(record->seen, 30000);
    // Reset before the first check: a failed QCOMPARE leaves the function at once, and the tests
    // after this one would then run on the slow line.
    bus->setAdapter(sim::AdapterConfig());
    QCOMPARE(record->text, lateScanRepliesText(25));
    // The number of rows is left open here. What counts is that no row names an address without a
    // drive, as a late reply taken for the next address's answer would.
    for (const QString &row : std::as_const(record->rows))
        QVERIFY2(row.endsWith(" at bus address 1") || row.endsWith(" at bus address 3") ||
                     row.endsWith(" at bus address 255 in firmware upgrade mode"),
                 qPrintable(row));
    QTRY_COMPARE_WITH_TIMEOUT(widget<QPushButton>(window, "connect_button")->text(),
                              QStringLiteral("Connect to drive"), 10000);

    // The next scan on a healthy line has no such note.
    auto healthy = mwtest::onNextModal([](QDialog *d, mwtest::ModalRecord &r) {
        r.text = d->findChild<QLabel *>(QStringLiteral("lateReplies")) ? "note" : "";
        d->reject();
    });
    widget<QPushButton>(window, "connect_button")->click();
    QTRY_VERIFY_WITH_TIMEOUT(healthy->seen, 30000);
    // QString counts null and empty as equal, so this passes when the label was not found.
    QCOMPARE(healthy->text, QString());
    QCOMPARE(healthy->rows.size(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(widget<QPushButton>(window, "connect_button")->text(),
                              QStringLiteral("Connect to drive"), 10000);
}

// Compares the filled pages with the registers of drive 1, then changes the control mode on the
// page without applying it, and last checks that a disconnect empties and locks what the connect
// had filled and enabled.
void TestMwConnect::connectFillsPagesAndDisconnectClears()
{
    auto record = mwtest::connectRow(window, 0);
    QTRY_VERIFY_WITH_TIMEOUT(record->seen, 30000);
    waitConnected(1, 11001);
    sim::Drive *drive = bus->drive(1);

    // Values and ranges of a decimal spin box go through the parameter's scaling.
    const Parameter mmc = window->parameterCopy().byName(QStringLiteral("MMC"));
    auto *mmcBox = widget<QDoubleSpinBox>(window, "MMC");
    QCOMPARE(mmcBox->maximum(), mmc.fromDrive(drive->maximum(mmc.addr)));
    QCOMPARE(mmcBox->value(), mmc.fromDrive(drive->value(mmc.addr)));
    const Parameter cm = window->parameterCopy().byName(QStringLiteral("CM"));
    // The entries of the box stand in the order of the drive's values, so the scaled value is the
    // index itself.
    QCOMPARE(widget<QComboBox>(window, "CM")->currentIndex(),
             int(cm.fromDrive(drive->value(cm.addr))));

    QCOMPARE(widget<QLabel>(window, "HWMODEL")->text(), Connection::modelName(11001, true));
    QCOMPARE(widget<QLabel>(window, "HWVER")->text(), QStringLiteral("11000"));
    QCOMPARE(widget<QLabel>(window, "HWSERIAL")->text(), QString::number(drive->value(6002)));
    QCOMPARE(widget<QLabel>(window, "VXFWVER")->text(), QString::number(drive->value(6014)));

    // Brings the button up to date before it is read. Filling the pages from the drive must not
    // count as a change by the user.
    window->updateApplyButtonState();
    QVERIFY(!window->hasUnappliedChanges());
    QCOMPARE(widget<QPushButton>(window, "apply_button")->text(),
             QStringLiteral("Apply settings [Alt+A]"));
    QVERIFY(widget<QWidget>(window, "driveControlsGroup")->isEnabled());
    QVERIFY(widget<QWidget>(window, "applyGroup")->isEnabled());
    QVERIFY(!widget<QWidget>(window, "connect_button")->isEnabled());
    QVERIFY(!widget<QWidget>(window, "communicationInterface")->isEnabled());
    // isHidden tells whether the widget itself was hidden. isVisible would also be false for a
    // widget on a page that is not the current one.
    QVERIFY(!widget<QWidget>(window, "restartToDFUMode")->isHidden());
    QVERIFY(!widget<QWidget>(window, "measureRLbutton")->isHidden());
    // The last rate depends on the model: 20000 Hz here, 17500 Hz in peltonHidesVaroControls.
    auto *rates = widget<QComboBox>(window, "ScopeSampleRate");
    QCOMPARE(rates->itemText(rates->count() - 1), QStringLiteral("20000 Hz"));
    // The status bar shows the link's health while connected.
    auto *link = widget<QLabel>(window, "linkHealthLabel");
    QTRY_VERIFY_WITH_TIMEOUT(link->isVisible(), 30000);
    QVERIFY2(link->text().startsWith("Link: ") && link->text().contains("exchanges/s") &&
                 link->text().endsWith(", 0 failed"),
             qPrintable(link->text()));

    // A Varo Pro with a recent Vantix firmware keeps homing in torque control.
    widget<QComboBox>(window, "CM")->setCurrentIndex(2);
    QVERIFY(!widget<QWidget>(window, "homingGroup")->isHidden());
    QVERIFY(widget<QWidget>(window, "posgains")->isHidden());
    // The mode was changed on the page only, so the drive still holds the old one. Setting the box
    // back to it leaves nothing to apply, which the next two lines confirm.
    widget<QComboBox>(window, "CM")->setCurrentIndex(cm.fromDrive(drive->value(cm.addr)));
    window->collectWidgetValues();
    QVERIFY(!window->hasUnappliedChanges());

    disconnectAndWait();
    for (const char *name : {"HWMODEL", "HWVER", "HWSERIAL", "VXFWVER", "FWVER", "BUILDREVISION"})
        QVERIFY2(widget<QLabel>(window, name)->text().isEmpty(), name);
    QVERIFY(widget<QWidget>(window, "communicationInterface")->isEnabled());
    QVERIFY(!widget<QWidget>(window, "driveControlsGroup")->isEnabled());
    QVERIFY(!widget<QWidget>(window, "disconnect_button")->isEnabled());
    QVERIFY(link->isHidden());
}

// The Connect page's parameter transfer choice, automatic at first, is stored for the next
// start and taken by the worker: with several per exchange the connect's read of all
// parameters takes a handful of exchanges even on a bare line.
void TestMwConnect::batchChoiceStoredAndTaken()
{
    auto *choice = widget<QComboBox>(window, "batchMode");
    QCOMPARE(choice->count(), 3);
    QCOMPARE(choice->currentText(), QStringLiteral("Automatic"));
    // QSettings objects with the same organization and application name share their values within
    // a process, so what the window stores can be read here at once.
    QSettings settings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane"));
    // setCurrentIndex doesn't emit activated, which Qt keeps for a choice by the user, so the
    // signal is sent by hand.
    const auto choose = [&](const char *text) {
        choice->setCurrentIndex(choice->findText(QLatin1String(text)));
        emit choice->activated(choice->currentIndex());
    };
    choose("Several per exchange");
    QCOMPARE(settings.value("batchTransfers").toString(), QStringLiteral("on"));
    // Throws away the frames logged so far, so that the count below starts with this connect.
    bus->takeLog();
    auto record = mwtest::connectRow(window, 0);
    QTRY_VERIFY_WITH_TIMEOUT(record->seen, 30000);
    waitConnected(1, 11001);
    // reads counts the subcommands that ask for a minimum, and frames the exchanges that carry at
    // least one of them. A frame with nine such subcommands adds nine to reads and one to frames.
    int reads = 0, frames = 0;
    for (const sim::LoggedFrame &f : bus->takeLog()) {
        int minimums = 0;
        for (const sim::Subcommand &sub : f.subcommands)
            minimums += sub.kind == sim::Subcommand::Value24 && (sub.value & 0x4000) ? 1 : 0;
        reads += minimums;
        frames += minimums > 0 ? 1 : 0;
    }
    QCOMPARE(reads, 74); // every minimum of a Varo Pro read, nine parameters an exchange
    // 74 = 8 x 9 + 2: eight full exchanges and a ninth for the last two. One per exchange would
    // make this 74.
    QCOMPARE(frames, 9);
    disconnectAndWait();
    choose("One per exchange");
    QCOMPARE(settings.value("batchTransfers").toString(), QStringLiteral("off"));
    // Chosen last, so the window ends with the choice it started with.
    choose("Automatic");
    QCOMPARE(settings.value("batchTransfers").toString(), QStringLiteral("auto"));
}

// Row 1 is the drive at address 3. The controls found shown for the Varo must be hidden for this
// model.
void TestMwConnect::peltonHidesVaroControls()
{
    auto record = mwtest::connectRow(window, 1);
    QTRY_VERIFY_WITH_TIMEOUT(record->seen, 30000);
    waitConnected(3, 4000);
    QCOMPARE(widget<QLabel>(window, "HWMODEL")->text(), Connection::modelName(4000, true));
    QVERIFY(widget<QWidget>(window, "restartToDFUMode")->isHidden());
    QVERIFY(widget<QWidget>(window, "measureRLbutton")->isHidden());
    auto *rates = widget<QComboBox>(window, "ScopeSampleRate");
    QCOMPARE(rates->itemText(rates->count() - 1), QStringLiteral("17500 Hz"));

    // The under-voltage warning follows the connected model's limit.
    auto *fuv = widget<QDoubleSpinBox>(window, "FUV");
    // Kept to put the page back twice: once before the check for unapplied changes and once at the
    // end.
    const double fuvValue = fuv->value();
    const double fuvMin = fuv->minimum();
    const double fuvMax = fuv->maximum();
    // Widened so that the box takes the test values as they are, since a spin box clamps a value
    // outside its range.
    fuv->setMaximum(400);
    fuv->setMinimum(0);
    fuv->setValue(69.9);
    QVERIFY(!widget<QWidget>(window, "FUVwarning")->isHidden());
    QVERIFY(widget<QLabel>(window, "FUVwarning")->text().contains("under 70 VDC"));
    // The limit itself is allowed: 69.9 warns, 70.0 doesn't.
    fuv->setValue(70.0);
    QVERIFY(widget<QWidget>(window, "FUVwarning")->isHidden());

    // The range goes back before the value, so that the old value is set within its own range.
    fuv->setRange(fuvMin, fuvMax);
    fuv->setValue(fuvValue);
    window->collectWidgetValues();
    QVERIFY(!window->hasUnappliedChanges());
    disconnectAndWait();

    // Without a drive no family's limit applies, though the window's set still names the
    // Pelton: the warning keeps its state whatever the value.
    fuv->setRange(0, 400);
    const bool hidden = widget<QWidget>(window, "FUVwarning")->isHidden();
    // One value on each side of the 70 V limit, so a limit still in force would change the warning
    // for one of them.
    for (double value : {100.0, 60.0}) {
        fuv->setValue(value);
        QCOMPARE(widget<QWidget>(window, "FUVwarning")->isHidden(), hidden);
    }
    fuv->setRange(fuvMin, fuvMax);
    fuv->setValue(fuvValue);
}

// Row -1 picks no drive and cancels the dialog.
void TestMwConnect::cancelledDialogStaysDisconnected()
{
    auto record = mwtest::chooseNode(-1);
    widget<QPushButton>(window, "connect_button")->click();
    QTRY_VERIFY_WITH_TIMEOUT(record->seen, 30000);
    // Whatever the window queued on the cancel runs before a task queued after it.
    QSignalSpy finished(&window->worker(), &Connection::taskFinished);
    window->worker().addTask(task::NoOperation);
    QTRY_VERIFY_WITH_TIMEOUT(finished.contains(QVariantList{int(task::NoOperation)}), 30000);
    // No other task may have finished, so the cancel left no connect behind in the worker's queue.
    for (const QList<QVariant> &args : std::as_const(finished))
        QCOMPARE(args.at(0).toInt(), int(task::NoOperation));
    QVERIFY(widget<QPushButton>(window, "connect_button")->isEnabled());
    QVERIFY(!widget<QPushButton>(window, "disconnect_button")->isEnabled());
    QVERIFY(!window->worker().isConnected());
}

// Follows the setpoint in register 551: target 1 set as absolute gives 300, target 2 added as an
// increment gives 300 - 100 = 200, and zero gives 0.
void TestMwConnect::driveActionsReachDrive()
{
    auto record = mwtest::connectRow(window, 0);
    QTRY_VERIFY_WITH_TIMEOUT(record->seen, 30000);
    waitConnected(1, 11001);
    sim::Drive *drive = bus->drive(1);
    widget<QSpinBox>(window, "stimulusTarget1")->setValue(300);
    widget<QSpinBox>(window, "stimulusTarget2")->setValue(-100);

    widget<QPushButton>(window, "setAbs1")->click();
    QTRY_COMPARE_WITH_TIMEOUT(drive->value(551), 300, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(widget<QLabel>(window, "setpointNow")->text(),
                              QStringLiteral("Setpoint now: 300"), 30000);
    widget<QPushButton>(window, "setInc2")->click();
    QTRY_COMPARE_WITH_TIMEOUT(drive->value(551), 200, 30000);
    widget<QPushButton>(window, "setZero")->click();
    QTRY_COMPARE_WITH_TIMEOUT(drive->value(551), 0, 30000);

    // Jogging is blocked while the stimulus runs, from the buttons and their shortcuts alike.
    widget<QCheckBox>(window, "stimulusEnabled")->setChecked(true);
    window->on_setAbs1_clicked();
    window->on_setInc1_clicked();
    widget<QCheckBox>(window, "stimulusEnabled")->setChecked(false);
    window->on_setAbs2_clicked();
    QTRY_COMPARE_WITH_TIMEOUT(drive->value(551), -100, 30000);

    // Register 7532 reads 1 after the start and 0 after the abort.
    widget<QPushButton>(window, "start_homing")->click();
    QTRY_COMPARE_WITH_TIMEOUT(drive->value(7532), 1, 30000);
    widget<QPushButton>(window, "abort_homing")->click();
    QTRY_COMPARE_WITH_TIMEOUT(drive->value(7532), 0, 30000);
    // Ends at setpoint 0 with the connection left open for positionResetQuestion.
    window->on_setZero_clicked();
    QTRY_COMPARE_WITH_TIMEOUT(drive->value(551), 0, 30000);
}

// The question on a change to position control comes only when the drive is far from zero. One
// revolution is still near enough, 100000 counts more is not.
void TestMwConnect::positionResetQuestion()
{
    sim::Drive *drive = bus->drive(1);
    QVERIFY(window->worker().isConnected());
    // Four counts to each unit of FBR: a value of 1000 would make 4000.
    const int revolution = 4 * widget<QSpinBox>(window, "FBR")->value();

    // Waits until the worker has read the new position back, as the window can only judge by what
    // the worker knows.
    auto setPosition = [&](int p) {
        drive->setValue(903, p);
        QTRY_COMPARE_WITH_TIMEOUT(window->worker().positionFeedback(), p, 30000);
    };
    setPosition(revolution);
    auto none = mwtest::answerMessageBox(QStringLiteral("Don't reset"));
    window->deviceControlModeChanged(0);
    QVERIFY(!none->seen);
    // This handler met no box, so it is taken back before it can answer a later one.
    mwtest::disarm(none);

    // Esc answers "Don't reset" for this time only: the question comes again.
    setPosition(revolution + 100000);
    auto seen = std::make_shared<QList<mwtest::ModalRecord>>();
    auto escaped = mwtest::answerInTurn({QStringLiteral("(escape)")}, seen);
    window->deviceControlModeChanged(0);
    QVERIFY(escaped->seen);

    // Comes after the Esc case on purpose: once "Never reset" is chosen, the same position no
    // longer brings up the question, as the next call shows.
    auto asked = mwtest::answerMessageBox(QStringLiteral("Never reset"));
    window->deviceControlModeChanged(0);
    QVERIFY(asked->seen);
    QCOMPARE(asked->text, QStringLiteral("Drive control mode changed to position control "));
    QVERIFY(asked->informativeText.startsWith(
        QStringLiteral("Current position is %1, thus").arg(revolution + 100000)));
    QCOMPARE(asked->buttons.size(), 4);

    auto again = mwtest::answerMessageBox(QStringLiteral("Don't reset"));
    window->deviceControlModeChanged(0);
    QVERIFY(!again->seen);
    mwtest::disarm(again);
    setPosition(0);
    disconnectAndWait();
}

// Row 2 is the drive in firmware upgrade mode. Connecting to it opens the upgrade dialog, and the
// connection lasts until that dialog is closed.
void TestMwConnect::firmwareModeOpensUpgradeDialog()
{
    auto record = mwtest::connectRow(window, 2);
    QTRY_VERIFY_WITH_TIMEOUT(record->seen, 30000);
    QDialog *dialog = window->firmwareDialogWidget();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 30000);
    auto *log = dialog->findChild<QPlainTextEdit *>(QStringLiteral("log"));
    QTRY_VERIFY_WITH_TIMEOUT(
        log->toPlainText().contains("Connected to device in firmware upgrade mode"), 30000);
    auto *openFile = dialog->findChild<QPushButton *>(QStringLiteral("openFile"));
    auto *close = dialog->findChild<QPushButton *>(QStringLiteral("close"));

    // Cancelling the file dialog leaves everything as it was.
    auto cancel = mwtest::onNextModal([](QDialog *d, mwtest::ModalRecord &) { d->reject(); });
    openFile->click();
    QVERIFY(cancel->seen);
    QVERIFY(openFile->isEnabled());
    QVERIFY(close->isEnabled());
    QVERIFY(window->worker().isConnected());

    // Closing hides the dialog and clears its log at once, while the disconnect behind it is
    // waited for.
    close->click();
    QVERIFY(!dialog->isVisible());
    QVERIFY(log->toPlainText().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(widget<QPushButton>(window, "connect_button")->isEnabled(), 30000);
    QVERIFY(!window->worker().isConnected());
}

// A restart drops the connection and scans the bus again, which ends in the node dialog. Rejecting
// that leaves the window disconnected.
void TestMwConnect::restartDriveRescansTheBus()
{
    auto record = mwtest::connectRow(window, 0);
    QTRY_VERIFY_WITH_TIMEOUT(record->seen, 30000);
    waitConnected(1, 11001);
    sim::Drive *drive = bus->drive(1);
    // Only the difference is checked later, so earlier restarts don't matter.
    const int restarts = drive->restartCount();

    // Declining the suggested restart leaves the drive alone.
    auto decline = mwtest::answerMessageBox(QStringLiteral("Don't restart"));
    window->suggestDeviceRestart();
    QVERIFY(decline->seen);
    QCOMPARE(decline->informativeText, QStringLiteral("Do you wish to restart device now?"));
    QVERIFY(window->worker().isConnected());

    // Armed before the click, since the restart opens the node dialog by itself after its scan.
    auto rescan = mwtest::onNextModal([](QDialog *d, mwtest::ModalRecord &) { d->reject(); });
    widget<QPushButton>(window, "restartDrive")->click();
    QCOMPARE(widget<QLabel>(window, "statusLabel")->text(), QStringLiteral("Restarting device"));
    // The window shows itself disconnected straight after the click, without waiting for the
    // drive.
    QVERIFY(widget<QPushButton>(window, "connect_button")->isEnabled());
    QVERIFY(!widget<QWidget>(window, "driveControlsGroup")->isEnabled());
    // Twice the usual time, as both the restart and the scan have to pass.
    QTRY_VERIFY_WITH_TIMEOUT(rescan->seen, 60000);
    QCOMPARE(drive->restartCount(), restarts + 1);
    QVERIFY(rescan->rows.contains(Connection::modelName(11001, true) + " at bus address 1"));
    QVERIFY(!window->worker().isConnected());
}

QTEST_MAIN(TestMwConnect)
#include "tst_mwconnect.moc"
