#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "mw.h"
#include "tasks.h"
#include "tst_firmware_builder.h"
#include "tst_mwsupport.h"

using mwtest::widget;

namespace {

constexpr int kVaroNoted = 2;   // Varo bootloader whose faults read 288
constexpr int kPelton = 4;      // Pelton bootloader, real core flash time
constexpr int kVaroFailing = 5; // Varo bootloader whose verification fails

sim::DriveConfig bootloaderAt(int address, int hwType)
{
    sim::DriveConfig c = mwtest::driveAt(address, hwType, true);
    c.bootloaderVersion = 1250;
    return c;
}

// Waits for the node list of a scan (the firmware dialog may be the modal widget meanwhile),
// picks the row of a bus address (kept as the record's text) and accepts; `before` runs
// first, with the list up.
std::shared_ptr<mwtest::ModalRecord> chooseAddress(int address,
                                                   const std::function<void()> &before = {})
{
    auto record = std::make_shared<mwtest::ModalRecord>();
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, record, address, before] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        auto *list =
            dialog ? dialog->findChild<QListWidget *>(QStringLiteral("nodeList")) : nullptr;
        if (!list || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        record->seen = true;
        if (before)
            before();
        const QString at = QStringLiteral(" at bus address %1").arg(address);
        for (int i = 0; i < list->count(); ++i) {
            const QString row = list->item(i)->text();
            record->rows << row;
            if (row.endsWith(at) || row.contains(at + QLatin1String(" in firmware upgrade mode"))) {
                list->setCurrentRow(i);
                record->text = row;
            }
        }
        dialog->accept();
    });
    timer->start();
    return record;
}

} // namespace

// The firmware upgrade dialog end to end against simulated bootloaders: greeting and fault
// note, refused and failed files, the controls in each state, and a full installation after
// which the rescan offers the drive at address 16.
class TestMwFirmware : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wrongFamilyFileIsRefused();
    void failedVerificationKeepsCloseOnly();
    void successRescansAndFindsTheDriveAt16();

private:
    void openDialogOn(int address);
    void chooseFile(const QString &path);
    void closeAndWaitDisconnected();

    std::unique_ptr<sim::SimBus> bus;
    MW *window = nullptr;
    QDialog *dialog = nullptr;
    QPlainTextEdit *log = nullptr;
    QPushButton *openFile = nullptr;
    QPushButton *close = nullptr;
    QCheckBox *reset = nullptr;
    QTemporaryDir files;
};

void TestMwFirmware::initTestCase()
{
    mwtest::isolateSettings();
    sim::DriveConfig noted = bootloaderAt(kVaroNoted, 11001);
    noted.bootloaderFaults = 288;
    sim::DriveConfig failing = bootloaderAt(kVaroFailing, 11001);
    failing.verifyFails = true;
    bus = mwtest::startBus({noted, bootloaderAt(kPelton, 4000), failing});
    window = new MW(true);
    window->show();
    dialog = window->firmwareDialogWidget();
    log = widget<QPlainTextEdit>(dialog, "log");
    openFile = widget<QPushButton>(dialog, "openFile");
    close = widget<QPushButton>(dialog, "close");
    reset = widget<QCheckBox>(dialog, "resetToFactoryState");
}

void TestMwFirmware::cleanupTestCase()
{
    delete window;
    bus.reset();
}

// Scans, connects to the bootloader at the address and waits for the greeting.
void TestMwFirmware::openDialogOn(int address)
{
    // A scan on a loaded machine may miss a drive's 25 ms answer: scan again then.
    for (int attempt = 0; attempt < 3 && !dialog->isVisible(); ++attempt) {
        auto record = chooseAddress(address);
        widget<QPushButton>(window, "connect_button")->click();
        QTRY_VERIFY_WITH_TIMEOUT(record->seen, 30000);
        if (record->text.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(widget<QPushButton>(window, "connect_button")->isEnabled(),
                                     30000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 30000);
    }
    QVERIFY(dialog->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(
        log->toPlainText().startsWith("Connected to device in firmware upgrade mode "
                                      "(bootloader version 1250)."),
        30000);
    QVERIFY(openFile->isEnabled() && close->isEnabled() && reset->isEnabled());
}

void TestMwFirmware::chooseFile(const QString &path)
{
    auto answer = mwtest::answerFileDialog(path);
    openFile->click();
    QVERIFY(answer->seen);
    QCOMPARE(answer->text, QStringLiteral("Open firmware file"));
}

// After a failure Close hides and clears the dialog and disconnects (once more).
void TestMwFirmware::closeAndWaitDisconnected()
{
    close->click();
    QVERIFY(!dialog->isVisible());
    QVERIFY(log->toPlainText().isEmpty());
    QVERIFY(openFile->isEnabled() && close->isEnabled() && reset->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!window->worker().isConnected(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(widget<QPushButton>(window, "connect_button")->isEnabled(), 30000);
}

void TestMwFirmware::wrongFamilyFileIsRefused()
{
    window->worker().setFirmwareWaits({0, 0, 0});
    openDialogOn(kVaroNoted);
    QVERIFY(reset->isVisible()); // a Varo drive
    QTRY_VERIFY_WITH_TIMEOUT(
        log->toPlainText().contains("Note: The device seem to have some fault bits active (120 hex "
                                    "= chip firmware memory checksum mismatch)."),
        30000);

    // Cancelling the file dialog changes nothing.
    chooseFile(QString());
    QVERIFY(openFile->isEnabled() && close->isEnabled() && reset->isEnabled());
    QVERIFY(!window->worker().queuedTasks().contains(task::Disconnect));
    QVERIFY(window->worker().isConnected());

    QmfBuilder pelton;
    pelton.deviceTypeId = 4000;
    pelton.ioImage = QmfBuilder::driveImage(4000, 1090, 64);
    bool scanned = false;
    QObject context;
    connect(&window->worker(), &Connection::availableBusNodes, &context, [&] { scanned = true; });
    chooseFile(pelton.write(files.path(), "pelton.qmf"));
    QTRY_VERIFY_WITH_TIMEOUT(
        log->toPlainText().endsWith("Error: Selected firmware file not meant for the connected "
                                    "device type"),
        30000);
    QVERIFY(!openFile->isEnabled() && !reset->isEnabled());
    QVERIFY(close->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!window->worker().isConnected(), 30000);
    QVERIFY(!scanned);
    QVERIFY(bus->drive(kVaroNoted)->bootloaderCommands().empty());
    closeAndWaitDisconnected();
}

// The drive refuses the installed image: the log shows the file as typed and the failure,
// only Close is left, and Esc acts as Close.
void TestMwFirmware::failedVerificationKeepsCloseOnly()
{
    window->worker().setFirmwareWaits({0, 0, 0});
    openDialogOn(kVaroFailing);
    QVERIFY(QDir(files.path()).mkdir("R&D <new>"));
    QmfBuilder varo;
    varo.ioImage = QmfBuilder::driveImage(11000, 1086, 100);
    const QString path = varo.write(files.filePath("R&D <new>"));
    chooseFile(path);
    QTRY_VERIFY_WITH_TIMEOUT(
        log->toPlainText().endsWith("Flashing firmware failed. Power off, reconnect and try again. "
                                    "Ensure that firmware file is compatible with your device."),
        30000);
    const QString text = log->toPlainText();
    QVERIFY2(text.contains(path + " firmware file loaded successfully"), qPrintable(text));
    QVERIFY(text.contains("The installed firmware did not pass device's verification"));
    QVERIFY(!openFile->isEnabled() && !reset->isEnabled() && close->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!window->worker().isConnected(), 30000);

    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QVERIFY(log->toPlainText().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(widget<QPushButton>(window, "connect_button")->isEnabled(), 30000);
}

// The whole installation with the program's own pauses (2 s, 22 s, 1.5 s) into a Pelton drive
// with a core image: the log grows while the installation runs, Esc cannot hide the dialog
// meanwhile, and after success the window rescans and offers the drive at address 16, whose
// selection closes the dialog without another disconnect.
void TestMwFirmware::successRescansAndFindsTheDriveAt16()
{
    window->worker().setFirmwareWaits(FirmwareWaits());
    openDialogOn(kPelton);
    QVERIFY(!reset->isVisible()); // a Pelton drive
    QmfBuilder pelton;
    pelton.deviceTypeId = 4000;
    pelton.ioImage = QmfBuilder::driveImage(4000, 1090, 2000);
    pelton.coreImage = QmfBuilder::driveImage(4000, 1090, 500);
    chooseFile(pelton.write(files.path(), "pelton-1090.qmf"));
    QVERIFY(!openFile->isEnabled() && !close->isEnabled() && !reset->isEnabled());

    QTRY_VERIFY_WITH_TIMEOUT(
        log->toPlainText().endsWith("Flashing Vantix firmware (takes about 20 secs)..."), 30000);
    QVERIFY(!close->isEnabled());
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());

    bool queuedNothing = false;
    auto node = chooseAddress(16, [&] {
        // The node list of the rescan is up while the dialog still shows the success.
        QVERIFY(log->toPlainText().contains("All done with success!"));
        QVERIFY(close->isEnabled());
        close->click();
        queuedNothing = !window->worker().queuedTasks().contains(task::Disconnect);
    });
    QTRY_VERIFY_WITH_TIMEOUT(node->seen, 90000);
    QVERIFY(queuedNothing);
    QVERIFY(!dialog->isVisible());
    QVERIFY2(node->rows.contains("Quillmark PELTON at bus address 16"),
             qPrintable(node->rows.join('\n')));
    QTRY_VERIFY_WITH_TIMEOUT(window->worker().isConnected(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(window->worker().fwVersionValue(), 1090, 30000);
    QVERIFY(!bus->drive(16)->inBootloader());

    // The next upgrade dialog is a fresh one: its Close disconnects again.
    window->worker().addTask(task::Disconnect);
    QTRY_VERIFY_WITH_TIMEOUT(widget<QPushButton>(window, "connect_button")->isEnabled(), 30000);
    openDialogOn(kVaroNoted);
    closeAndWaitDisconnected();
}

QTEST_MAIN(TestMwFirmware)
#include "tst_mwfirmware.moc"
