#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "busoverviewdialog.h"
#include "mw.h"
#include "tst_mwsupport.h"

using mwtest::widget;

namespace {

constexpr int kKvp = 202;

// What the machine dialog showed once its operation had ended.
struct MachineShown
{
    bool seen = false;
    QString summary;
    QString action; // the offered button, empty when none
    QList<QStringList> rows;
};

// Waits for the machine dialog to show a result (its Close enabled), keeps what it shows and
// hands it to the handler, which presses a button of it.
void onMachineResult(std::function<void(QDialog *, MachineShown &)> handler,
                     std::shared_ptr<MachineShown> shown)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, handler, shown] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("machineDialog") ||
            !widget<QPushButton>(dialog, "machineClose")->isEnabled())
            return;
        timer->stop();
        timer->deleteLater();
        shown->seen = true;
        shown->summary = widget<QLabel>(dialog, "machineSummary")->text();
        auto *action = widget<QPushButton>(dialog, "machineAction");
        shown->action = action->isVisible() ? action->text() : QString();
        auto *table = widget<QTableWidget>(dialog, "machineResultTable");
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c)
                cells << table->item(r, c)->text();
            shown->rows << cells;
        }
        handler(dialog, *shown);
    });
    timer->start();
}

void press(QDialog *dialog, const char *button)
{
    widget<QPushButton>(dialog, button)->click();
}

// Answers the next folder dialog with an existing folder.
void answerFolderDialog(const QString &path)
{
    mwtest::onNextModal([path](QDialog *dialog, mwtest::ModalRecord &) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files) {
            dialog->reject();
            return;
        }
        // A folder dialog chooses the folder it shows, once it has gone there.
        files->setDirectory(path);
        auto *waiting = new QTimer(files);
        QObject::connect(waiting, &QTimer::timeout, files, [files, path, waiting] {
            if (files->selectedFiles() == QStringList{path}) {
                waiting->stop();
                static_cast<QDialog *>(files)->accept();
            }
        });
        waiting->start(50);
    });
}

// Answers the folder dialog of Restore all from backup with the backup, keeps what the checks
// show, goes on (with the store box as given) and keeps what the restore shows.
void restoreThroughDialog(QPushButton *button, const QString &dir, bool store,
                          std::shared_ptr<MachineShown> checks,
                          std::shared_ptr<MachineShown> restored)
{
    answerFolderDialog(dir);
    onMachineResult(
        [restored, store](QDialog *d, MachineShown &) {
            onMachineResult([](QDialog *d2, MachineShown &) { press(d2, "machineClose"); },
                            restored);
            widget<QCheckBox>(d, "machineChoice")->setChecked(store);
            press(d, "machineAction");
        },
        checks);
    button->click();
}

} // namespace

// The window's machine dialogs against three simulated drives (a Varo Pro at 1 and 2, a
// Pelton at 3), the window connected to the first: back up, compare and restore every drive,
// a replaced drive restored only when the user says so, and the bus overview.
class TestMwMachine : public QObject
{
    Q_OBJECT

    std::unique_ptr<sim::SimBus> bus;
    MW *window = nullptr;
    QTemporaryDir dir;

    QString backupDir() const { return dir.filePath("machine-backup"); }

    // The window is back on drive 1 with its set read.
    bool reconnected()
    {
        return QTest::qWaitFor(
            [&] {
                return !window->isWorkerLent() &&
                       widget<QPushButton>(window, "disconnect_button")->isEnabled() &&
                       widget<QLabel>(window, "HWMODEL")->text() ==
                           Connection::modelName(11001, true) &&
                       window->parameterCopy().byName("KVP").value == 1111;
            },
            30000);
    }

private slots:
    void initTestCase()
    {
        mwtest::isolateSettings();
        bus = mwtest::startBus(
            {mwtest::driveAt(1, 11001), mwtest::driveAt(2, 11001), mwtest::driveAt(3, 4000)});
        bus->drive(1)->setValue(kKvp, 1111);
        window = new MW(true);
        window->show();
        QVERIFY(!widget<QPushButton>(window, "backupAllButton")->isEnabled());
        QVERIFY(mwtest::connectRowWithRetries(window, 0));
        QVERIFY(reconnected());
        QVERIFY(widget<QPushButton>(window, "backupAllButton")->isEnabled());
    }

    void cleanupTestCase()
    {
        delete window;
        bus.reset();
    }

    // Back up, compare after a change, restore: each in its dialog with a line a drive, the
    // window connected to its drive again afterwards and its pages never showing another
    // drive's values.
    void backupCompareRestore()
    {
        auto shown = std::make_shared<MachineShown>();
        mwtest::answerFileDialog(backupDir());
        onMachineResult([](QDialog *d, MachineShown &) { press(d, "machineClose"); }, shown);
        widget<QPushButton>(window, "backupAllButton")->click();
        QVERIFY(shown->seen);
        QVERIFY2(shown->summary.startsWith("Every drive was saved into"),
                 qPrintable(shown->summary));
        QCOMPARE(shown->rows.size(), 3);
        QCOMPARE(shown->rows.at(2),
                 (QStringList{"3", "PELTON serial 21000003", "saved to 003-PELTON-21000003.drc"}));
        QVERIFY(QFileInfo(QDir(backupDir()).filePath("machine.json")).isFile());
        QVERIFY(reconnected());

        bus->drive(2)->setValue(kKvp, 2500);
        shown = std::make_shared<MachineShown>();
        QStringList diffRows;
        answerFolderDialog(backupDir());
        onMachineResult(
            [&diffRows](QDialog *d, MachineShown &) {
                mwtest::onNextModal([&diffRows](QDialog *diff, mwtest::ModalRecord &) {
                    auto *table = widget<QTableWidget>(diff, "settingsDiffTable");
                    for (int r = 0; r < table->rowCount(); ++r)
                        diffRows << table->item(r, 0)->text();
                    diff->reject();
                });
                emit widget<QTableWidget>(d, "machineResultTable")->cellDoubleClicked(1, 0);
                press(d, "machineClose");
            },
            shown);
        widget<QPushButton>(window, "compareAllButton")->click();
        QVERIFY(shown->seen);
        QVERIFY2(shown->summary.startsWith("1 drive(s) differ from the backup"),
                 qPrintable(shown->summary));
        QCOMPARE(shown->rows.at(0).at(2), QStringLiteral("the same as 001-VARO_Pro-21000001.drc"));
        QCOMPARE(shown->rows.at(1).at(2),
                 QStringLiteral("loading 002-VARO_Pro-21000002.drc would change:"));
        QCOMPARE(diffRows, QStringList{"KVP"});
        QVERIFY(reconnected());

        shown = std::make_shared<MachineShown>();
        auto restored = std::make_shared<MachineShown>();
        restoreThroughDialog(widget<QPushButton>(window, "restoreAllButton"), backupDir(), false,
                             shown, restored);
        QVERIFY(shown->seen);
        QCOMPARE(shown->summary,
                 QStringLiteral("Every drive and file passed its checks. Nothing has been written "
                                "yet."));
        QCOMPARE(shown->action, QStringLiteral("Restore all drives"));
        QVERIFY(restored->seen);
        QVERIFY2(restored->summary.contains("Restored 3 of 3 drives (bus addresses 1, 2, 3)."),
                 qPrintable(restored->summary));
        QCOMPARE(bus->drive(2)->value(kKvp), 1500);
        QCOMPARE(bus->drive(2)->saveCount(), 0); // not asked to store
        QVERIFY(reconnected());
    }

    // A replaced drive: the checks name it and write nothing; the restore goes on only when
    // the user presses the button that includes it, and says so.
    void replacedDriveRestoredWhenAsked()
    {
        if (!QFileInfo(QDir(backupDir()).filePath("machine.json")).isFile())
            QSKIP("needs the backup of backupCompareRestore");
        sim::DriveConfig other = mwtest::driveAt(3, 4000);
        other.serial = 777;
        sim::Drive *fresh = bus->replaceDrive(other);
        QVERIFY(fresh);
        fresh->setValue(kKvp, 700);
        auto checks = std::make_shared<MachineShown>();
        auto restored = std::make_shared<MachineShown>();
        restoreThroughDialog(widget<QPushButton>(window, "restoreAllButton"), backupDir(), true,
                             checks, restored);
        QVERIFY(checks->seen);
        QVERIFY2(checks->summary.contains("1 drive(s) were replaced"), qPrintable(checks->summary));
        QCOMPARE(checks->action, QStringLiteral("Restore, the replaced drives included"));
        QCOMPARE(checks->rows.at(2).at(2),
                 QStringLiteral("replaced, the backup's drive there has serial 21000003: "
                                "restored only when named as replaced"));
        QVERIFY(restored->seen);
        QCOMPARE(restored->rows.at(2).at(2),
                 QStringLiteral("restored from 003-PELTON-21000003.drc into the replaced drive "
                                "(the backup's serial 21000003)"));
        QCOMPARE(fresh->value(kKvp), 1500);
        QCOMPARE(fresh->saveCount(), 1); // the box asked to store
        QVERIFY(reconnected());
    }

    // The overview lists every drive, the connected one from its own poll; a drive that goes
    // silent keeps its line, marked; a double-click connects to the drive of the line.
    void overviewMarksSilenceAndConnects()
    {
        widget<QPushButton>(window, "busOverviewButton")->click();
        BusOverviewDialog *dialog = window->busOverviewDialog();
        QVERIFY(dialog && dialog->isVisible());
        auto *table = widget<QTableWidget>(dialog, "busOverviewTable");
        QCOMPARE(table->rowCount(), 3);
        const auto state = [&](int row) { return table->item(row, 3)->text(); };
        QTRY_COMPARE_WITH_TIMEOUT(state(0), QStringLiteral("Connected"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(state(1), QStringLiteral("Answering"), 20000);
        bus->drive(2)->setSilent(true);
        QTRY_VERIFY_WITH_TIMEOUT(state(1).startsWith("Not answering since "), 20000);
        QVERIFY(table->item(1, 3)->font().bold());
        QCOMPARE(table->item(1, 7)->text(), QStringLiteral("-"));
        QTRY_COMPARE_WITH_TIMEOUT(state(2), QStringLiteral("Answering"), 20000);
        bus->drive(2)->setSilent(false);

        emit table->cellDoubleClicked(2, 0);
        QTRY_COMPARE_WITH_TIMEOUT(widget<QLabel>(window, "HWMODEL")->text(),
                                  Connection::modelName(4000, true), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(state(2), QStringLiteral("Connected"), 20000);
        dialog->close();
        QVERIFY(!dialog->isVisible());
    }
};

QTEST_MAIN(TestMwMachine)
#include "tst_mwmachine.moc"
