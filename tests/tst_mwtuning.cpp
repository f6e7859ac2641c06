#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include "mw.h"
#include "registers.h"
#include "tst_connection_fixture.h"
#include "tst_mwsupport.h"

using mwtest::widget;

namespace {

constexpr int kKvp = 202;
constexpr int kKvi = 200;
constexpr int kCal = 800;
constexpr int kWaitMs = 60000;

} // namespace

// The Tuning page's assistant in the window against a simulated drive: proposed from the
// Testing page, it says how the motor will move before it starts; Stop and Esc (which disables
// the drive) put the starting gains back; at the end the tuned gains are kept, or the starting
// ones put back, as chosen, and the pages show what the drive holds.
class TestMwTuning : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mwtest::isolateSettings();
        sim::DriveConfig drive = mwtest::driveAt(1, 11001);
        drive.softEnabled = true;
        bus = mwtest::startBus({drive});
        bus->drive(1)->setValue(kCal, 32767);
        window = new MW(true);
        window->show();
        QVERIFY(mwtest::connectRowWithRetries(window, 0));
        QTRY_VERIFY_WITH_TIMEOUT(widget<QSpinBox>(window, "KVP")->value() == 1500, kWaitMs);
        // The Testing page's stimulus proposes the step and its delays: short ones here.
        widget<QSpinBox>(window, "stimulusTarget1")->setValue(500);
        widget<QSpinBox>(window, "stimulusTarget2")->setValue(-500);
        widget<QDoubleSpinBox>(window, "stimulusDelay1")->setValue(0.1);
        widget<QDoubleSpinBox>(window, "stimulusDelay2")->setValue(0.06);
    }

    void cleanupTestCase()
    {
        delete window;
        bus.reset();
    }

    void init()
    {
        bus->drive(1)->setValue(kKvp, 1500);
        bus->drive(1)->setValue(kKvi, 200);
        bus->drive(1)->setValue(reg::kEnable, 1);
        bus->takeLog();
    }

    // Stopped with Stop, or with Esc (which disables the drive): the starting gains are written
    // back and read back, the stimulus is off and the setpoint back.
    void stoppedInTheWindow_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<QString>("said");
        QTest::newRow("Stop") << false << "Stopped by the user.";
        QTest::newRow("Esc") << true << "Stopped with Esc: the drive is disabled.";
    }
    void stoppedInTheWindow()
    {
        QFETCH(bool, escape);
        QFETCH(QString, said);
        QDialog *dialog = startRun(30);
        auto *table = widget<QTableWidget>(dialog, "tuningTable");
        QTRY_VERIFY_WITH_TIMEOUT(table->rowCount() >= 2, kWaitMs);
        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            widget<QPushButton>(dialog, "tuningStop")->click();
        auto *result = widget<QLabel>(dialog, "tuningResult");
        QTRY_VERIFY_WITH_TIMEOUT(widget<QPushButton>(dialog, "tuningClose")->isVisible(), kWaitMs);
        QVERIFY2(result->text().startsWith(said), qPrintable(result->text()));
        QVERIFY2(result->text().contains(
                     "The starting gains are back: KVP 1500, KVI 200 (read back from the drive)."),
                 qPrintable(result->text()));
        QVERIFY(dialog->isVisible()); // Esc stopped the run; it did not close the dialog
        sim::Drive &drive = *bus->drive(1);
        QCOMPARE(drive.value(kKvp), 1500);
        QCOMPARE(drive.value(kKvi), 200);
        QCOMPARE(drive.value(reg::kAbsoluteSetpoint), 0);
        QCOMPARE(drive.value(reg::kEnable), escape ? 0 : 1);
        const QList<BusWrite> writes = busWrites(bus->takeLog());
        QCOMPARE(writesTo(writes, reg::kEnable).isEmpty(), !escape);
        widget<QPushButton>(dialog, "tuningClose")->click();
        QVERIFY(!dialog->isVisible());
    }

    // The target met: the tuned gains kept (the pages show them, the drive's memory is not
    // saved), or the starting gains put back, as chosen.
    void chosenAtTheEnd_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("Keep these gains") << true;
        QTest::newRow("Put back the starting gains") << false;
    }
    void chosenAtTheEnd()
    {
        QFETCH(bool, keep);
        QDialog *dialog = startRun(6);
        auto *keepButton = widget<QPushButton>(dialog, "tuningKeep");
        auto *putBack = widget<QPushButton>(dialog, "tuningPutBack");
        QTRY_VERIFY_WITH_TIMEOUT(keepButton->isVisible(), kWaitMs);
        QVERIFY(putBack->isVisible());
        auto *table = widget<QTableWidget>(dialog, "tuningTable");
        const int last = table->rowCount() - 1;
        const int kvp = table->item(last, 1)->text().toInt();
        const int kvi = table->item(last, 2)->text().toInt();
        (keep ? keepButton : putBack)->click();
        QTRY_VERIFY_WITH_TIMEOUT(widget<QPushButton>(dialog, "tuningClose")->isVisible(), kWaitMs);
        const QString result = widget<QLabel>(dialog, "tuningResult")->text();
        sim::Drive &drive = *bus->drive(1);
        if (keep) {
            QVERIFY2(result.startsWith("The target is met"), qPrintable(result));
            QCOMPARE(drive.value(kKvp), kvp);
            QCOMPARE(drive.value(kKvi), kvi);
            QTRY_COMPARE_WITH_TIMEOUT(widget<QSpinBox>(window, "KVP")->value(), kvp, kWaitMs);
            QVERIFY(!window->isSavedToDrive());
        } else {
            QVERIFY2(result.contains("The starting gains are back: KVP 1500, KVI 200"),
                     qPrintable(result));
            QCOMPARE(drive.value(kKvp), 1500);
            QCOMPARE(drive.value(kKvi), 200);
        }
        QCOMPARE(drive.saveCount(), 0);
        widget<QPushButton>(dialog, "tuningClose")->click();
    }

    // Changes on the pages not applied yet: the assistant says so and does not start (last:
    // the change stays).
    void refusedWithUnappliedChanges()
    {
        auto *kvp = widget<QSpinBox>(window, "KVP");
        kvp->setValue(1400);
        window->collectWidgetValues();
        QDialog *dialog = open();
        QVERIFY(widget<QLabel>(dialog, "tuningNotReady")->text().contains("not applied"));
        QVERIFY(!widget<QPushButton>(dialog, "tuningNext")->isEnabled());
        dialog->reject();
        QVERIFY(!dialog->isVisible());
    }

private:
    QDialog *open()
    {
        widget<QPushButton>(window, "tuningAssistant")->click();
        auto *dialog = window->findChild<QDialog *>(QStringLiteral("tuningDialog"));
        if (!dialog || !QTest::qWaitFor([dialog] { return dialog->isVisible(); }, kWaitMs))
            qFatal("the tuning assistant did not open");
        return dialog;
    }

    // Opens the assistant, checks what it proposes and what it says before it moves the
    // motor, and starts it with at most this many captures.
    QDialog *startRun(int captures)
    {
        QDialog *dialog = open();
        if (widget<QSpinBox>(dialog, "tuningAmplitude")->value() != 1000 ||
            widget<QDoubleSpinBox>(dialog, "tuningHold")->value() != 0.1)
            qFatal("the assistant did not propose the Testing page's stimulus");
        widget<QSpinBox>(dialog, "tuningIterations")->setValue(captures);
        widget<QPushButton>(dialog, "tuningNext")->click();
        const QString confirmation = widget<QLabel>(dialog, "tuningConfirmation")->text();
        if (!confirmation.startsWith("The motor will move.") ||
            !confirmation.contains("steps the setpoint by 1000") ||
            !confirmation.contains("Esc stops it"))
            qFatal("the confirmation says: %s", qPrintable(confirmation));
        widget<QPushButton>(dialog, "tuningStart")->click();
        return dialog;
    }

    std::unique_ptr<sim::SimBus> bus;
    MW *window = nullptr;
};

QTEST_MAIN(TestMwTuning)
#include "tst_mwtuning.moc"
