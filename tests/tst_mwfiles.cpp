/*
 * Saves, loads and applies settings files through the window and checks that a load changes the
 * pages only, while the drive follows on Apply. All tests share one window, connected to drive 1
 * from initTestCase on. File dialogs are modal, so each path is armed with chooseFile before the
 * slot that opens the dialog is called. Files go to a temporary directory that is removed with the
 * test object.
 */
#include <QDoubleSpinBox>
#include <QErrorMessage>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "mw.h"
#include "tst_mwsupport.h"

using mwtest::widget;

// Settings files from the window, against a connected simulated drive.
class TestMwFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void saveChangeLoadApplyRestoresTheDrive();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();

private:
    // Answers the next file dialog with a path (or cancels it for an empty one).
    std::shared_ptr<mwtest::ModalRecord> chooseFile(const QString &path);
    void applyAndWait(int address, qint32 value);

    std::unique_ptr<sim::SimBus> bus;
    MW *window = nullptr;
    QTemporaryDir dir;
};

void TestMwFiles::initTestCase()
{
    mwtest::isolateSettings();
    bus = mwtest::startBus({mwtest::driveAt(1, 11001)});
    window = new MW(true);
    window->show();
    QVERIFY(mwtest::connectRowWithRetries(window, 0));
    // The pages are filled after the connection is made, so the first test waits here for the
    // drive's own value.
    QTRY_COMPARE_WITH_TIMEOUT(widget<QSpinBox>(window, "KVP")->value(), 1500, 30000);
}

void TestMwFiles::cleanupTestCase()
{
    delete window;
    bus.reset();
}

std::shared_ptr<mwtest::ModalRecord> TestMwFiles::chooseFile(const QString &path)
{
    return mwtest::answerFileDialog(path);
}

// The click returns before the drive has the values, so the register is polled. Only the one given
// is waited for, and callers wait for any second one themselves.
void TestMwFiles::applyAndWait(int address, qint32 value)
{
    widget<QPushButton>(window, "apply_button")->click();
    QTRY_COMPARE_WITH_TIMEOUT(bus->drive(1)->value(address), value, 30000);
}

// Goes through two sets of values: 2222 and 7.5 are saved, 999 and 2.0 overwrite them in the
// drive, and the file brings the first two back.
void TestMwFiles::saveChangeLoadApplyRestoresTheDrive()
{
    sim::Drive *drive = bus->drive(1);
    auto *kvp = widget<QSpinBox>(window, "KVP");
    auto *mmc = widget<QDoubleSpinBox>(window, "MMC");
    kvp->setValue(2222);
    mmc->setValue(7.5);
    applyAndWait(202, 2222);
    // MMC is scaled by 1000 on its way to the drive: 7.5 on the page is 7500 in the register.
    QTRY_COMPARE_WITH_TIMEOUT(drive->value(411), 7500, 30000);

    const QString path = dir.filePath("axis1.drc");
    auto save = chooseFile(path);
    window->on_save_settings_to_file_clicked();
    QVERIFY(save->seen);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 0, 30000);

    // The drive changes afterwards.
    kvp->setValue(999);
    mmc->setValue(2.0);
    applyAndWait(202, 999);
    QTRY_COMPARE_WITH_TIMEOUT(drive->value(411), 2000, 30000);

    // The file's values reach the pages marked as not applied, and the drive only on Apply.
    auto load = chooseFile(path);
    window->on_load_settings_from_file_clicked();
    QVERIFY(load->seen);
    QTRY_COMPARE_WITH_TIMEOUT(kvp->value(), 2222, 30000);
    QCOMPARE(mmc->value(), 7.5);
    QVERIFY(window->hasUnappliedChanges());
    // The load has reached the page, yet the drive still holds the value applied before it.
    QCOMPARE(drive->value(202), 999);
    QTRY_COMPARE_WITH_TIMEOUT(widget<QPushButton>(window, "apply_button")->text(),
                              QStringLiteral("Apply settings (parameters changed)"), 30000);
    // Identity values are never taken from a file; the model stays the connected one's.
    QCOMPARE(widget<QLabel>(window, "HWMODEL")->text(), Connection::modelName(11001, true));
    applyAndWait(202, 2222);
    QTRY_COMPARE_WITH_TIMEOUT(drive->value(411), 7500, 30000);
    QVERIFY(!window->hasUnappliedChanges());
}

// The two files fail at different points: 120 is refused as a version, while 110 is accepted as
// one and the reading then fails on the missing size.
void TestMwFiles::refusedFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message"); // FILE stands for the file's path
    QTest::newRow("later version")
        << QByteArray("[Header]\nDRCVersion=120\nVorlaneVersion=3.0.0\n\n[QMT3Params]\n"
                      "1\\name=KVP\n1\\value=5\nsize=1\n")
        << "Unsupported file type or version. Try with later Vorlane version. File was saved "
           "with Vorlane version 3.0.0.";
    // Cut off in copying: the entry count, written last, is gone.
    QTest::newRow("cut short")
        << QByteArray("[Header]\nDRCVersion=110\nVorlaneVersion=3.0.0\n\n[QMT3Params]\n"
                      "1\\name=KVP\n1\\value=5\n")
        << "Error reading settings from file FILE. File was saved with Vorlane version 3.0.0.";
}

void TestMwFiles::refusedFileChangesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString path = dir.filePath("refused.drc");
    QFile f(path);
    // Both rows use the same file name, so the second replaces the first one's content.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
    f.close();
    // Read now instead of being a fixed number, as the test before leaves its own value in the
    // page.
    const int before = widget<QSpinBox>(window, "KVP")->value();
    auto load = chooseFile(path);
    window->on_load_settings_from_file_clicked();
    QVERIFY(load->seen);
    QErrorMessage *errors = window->errorMessages();
    QTRY_VERIFY_WITH_TIMEOUT(errors->isVisible(), 30000);
    auto *text = errors->findChild<QTextEdit *>();
    // The path is filled in here because the data rows carry only the placeholder.
    message.replace("FILE", path);
    QTRY_VERIFY_WITH_TIMEOUT(text->toPlainText().contains(message), 30000);
    // Hidden again, or the next row's wait for a visible message would be met by this one.
    errors->hide();
    QCOMPARE(widget<QSpinBox>(window, "KVP")->value(), before);
    QVERIFY(!window->hasUnappliedChanges());
}

QTEST_MAIN(TestMwFiles)
#include "tst_mwfiles.moc"
