/*
 * Drives the real window against a simulated drive and checks what apply, save, close and Esc do
 * to both. One window and one bus serve the whole run: initTestCase() connects them, and init()
 * refills the form from connectedSet before a test or data row starts. A test edits widgets,
 * triggers an action, then looks at the window's applied and saved flags, the drive's registers or
 * the frames in the bus log. A modal box blocks the click that opens it, so its answer is armed
 * beforehand. Tests that leave new values in the drive copy the window's set back into
 * connectedSet.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QtTest>

#include "mw.h"
#include "tasks.h"
#include "tst_mwsupport.h"

using mwtest::widget;

namespace {
// Drive addresses, used to look registers up in the simulated drive and to recognise them in
// logged frames.
const int kKvpAddr = 202;
const int kHomingAddr = 806;
const int kFlagsAddr = 567;
const int kEnableAddr = 2533;

// Beginnings of the warnings; they are compared with startsWith(), so the wording that follows may
// change without breaking a test.
const char kHomingWarning[] = "Homing hard stop threshold [HMH]";
const char kSpeedWarning[] = "Over speed fault threshold [FEV]";
const char kModeWarning[] = "Stable operation of homing function";

// True when a frame points the drive at this parameter address and returns or writes it.
bool frameTouches(const sim::LoggedFrame &frame, int address)
{
    // Looks at neighbouring pairs. Writing the bound as i + 1 < size keeps an empty frame out of
    // the loop, where size() - 1 would wrap around.
    for (size_t i = 0; i + 1 < frame.subcommands.size(); ++i) {
        const sim::Subcommand &a = frame.subcommands[i];
        const sim::Subcommand &b = frame.subcommands[i + 1];
        // The address can come in two steps: for 202, a SetAddress of 9 followed by a subcommand
        // with the value 202.
        if (a.kind == sim::Subcommand::SetAddress && a.value == 9 && b.value == address)
            return true;
        // The direct form needs a following subcommand too: a SetAddress that ends the frame moves
        // no value and does not count.
        if (a.kind == sim::Subcommand::SetAddress && a.value == address)
            return true;
    }
    return false;
}
// Other tests keep their own keys in the same test settings; only the window's go.
void forgetWindowSettings()
{
    QSettings settings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane"));
    settings.remove(QStringLiteral("geometry"));
    settings.remove(QStringLiteral("windowState"));
}
} // namespace

// Apply with its sanity check, the apply and save prompts, closing, and Esc.
class TestMwApply : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared, with init() before each test function and
    // each data row, so a test inherits the drive as the one before it left it.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void sanityWarnings_data();
    void sanityWarnings();
    void applyWritesEditsToDrive();
    void saveToDriveOffersApplyFirst();
    void closingAsksAndAbortKeepsWindowOpen();
    void testingPageAsksYesNo();
    void abortedPromptStopsItsAction();
    void escDisablesAheadOfQueuedTasks();
    void autoApplyWithinATick();
    void measurementMarksDriveUnsaved();
    void closingWithoutEditsStoresGeometry();
    void storedActingOverrideAsksBeforeTheApply_data();
    void storedActingOverrideAsksBeforeTheApply();

private:
    int kvpInRange(int offset);

    // Must outlive the window, whose worker talks over it.
    std::unique_ptr<sim::SimBus> bus;
    MW *window = nullptr;
    // The set init() puts into the form. It has to match the drive, so a test that changes the
    // drive for good refreshes it.
    Parameters connectedSet;
};

void TestMwApply::initTestCase()
{
    // Isolation comes before the first QSettings access. The window's keys go before the window is
    // built, so that no geometry left by an earlier run is there when the default size is
    // compared.
    mwtest::isolateSettings();
    forgetWindowSettings();
    bus = mwtest::startBus({mwtest::driveAt(1, 11001)});
    window = new MW(true);
    QCOMPARE(window->size(), QSize(1300, 730));
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    QVERIFY(mwtest::connectRowWithRetries(window, 0));
    // A maximum above zero shows that the drive's ranges have reached the form. The snapshot waits
    // until no change is pending as well, because a half-filled set would become the start of
    // every later test.
    QTRY_VERIFY_WITH_TIMEOUT(widget<QSpinBox>(window, "KVP")->maximum() > 0, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->hasUnappliedChanges(), 30000);
    connectedSet = window->parameterCopy();
}

// The window goes first, while the bus its worker uses still exists.
void TestMwApply::cleanupTestCase()
{
    delete window;
    bus.reset();
}

// Refills from the snapshot without reading the drive, so edits a test left in the form are
// dropped, but changes it made in the drive are not undone here.
void TestMwApply::init()
{
    // Every test starts from what the drive holds, applied and saved.
    window->paramsRetreived(connectedSet, false);
    QVERIFY(!window->hasUnappliedChanges());
}

// Gives a KVP value that differs from the current one and that the spin box will not clamp; a
// clamped value would no longer match what the test expects in the drive. With a maximum of 100, a
// value of 98 and an offset of 7, 105 is too high and 91 is returned. The value must then be at
// least the offset above the minimum.
int TestMwApply::kvpInRange(int offset)
{
    auto *kvp = widget<QSpinBox>(window, "KVP");
    int v = kvp->value() + offset;
    if (v > kvp->maximum())
        v = kvp->value() - offset;
    return v;
}

void TestMwApply::sanityWarnings_data()
{
    QTest::addColumn<int>("hme");
    QTest::addColumn<int>("cm");
    QTest::addColumn<int>("hmh");
    QTest::addColumn<int>("fpt");
    QTest::addColumn<int>("cvl");
    QTest::addColumn<int>("fev");
    QTest::addColumn<QStringList>("warnings");

    // This row and the next bracket the limit: with HMH at 300, an FPT of 399 warns and 400 does
    // not, 300 being exactly 75 percent of 400. CVL stays at a tenth of FEV to keep the speed
    // warning out.
    QTest::newRow("hard stop above tracking limit")
        << 1 << 0 << 300 << 399 << 100 << 1000 << QStringList{kHomingWarning};
    QTest::newRow("hard stop at tracking limit")
        << 1 << 0 << 300 << 400 << 100 << 1000 << QStringList{};
    // The same numbers as the first row with HME at 0, so the silence can come only from homing
    // being off.
    QTest::newRow("hard stop ignored without homing")
        << 0 << 0 << 300 << 399 << 100 << 1000 << QStringList{};
    // 901 is just over 90 percent of 1000 and warns; the next row's 900 is exactly on the limit
    // and does not.
    QTest::newRow("velocity limit near over speed")
        << 0 << 0 << 0 << 100 << 901 << 1000 << QStringList{kSpeedWarning};
    QTest::newRow("velocity limit at 90 percent")
        << 0 << 0 << 0 << 100 << 900 << 1000 << QStringList{};
    // Repeats the 901 that warned above, with CM at 2 as the one difference.
    QTest::newRow("over speed not checked in torque control")
        << 0 << 2 << 0 << 100 << 901 << 1000 << QStringList{};
    QTest::newRow("homing in velocity control")
        << 1 << 1 << 0 << 100 << 100 << 1000 << QStringList{kModeWarning};
    // Combines the three causes to fix the order of the list as well as its content.
    QTest::newRow("three warnings in order")
        << 1 << 1 << 300 << 399 << 901 << 1000
        << QStringList{kHomingWarning, kSpeedWarning, kModeWarning};
}

void TestMwApply::sanityWarnings()
{
    QFETCH(int, hme);
    QFETCH(int, cm);
    QFETCH(int, hmh);
    QFETCH(int, fpt);
    QFETCH(int, cvl);
    QFETCH(int, fev);
    QFETCH(QStringList, warnings);

    Parameters set = connectedSet;
    // Spin boxes clamp to their range, so the limits are widened first; otherwise a row's 1000
    // could silently become the drive's own maximum. The change is made on a copy and connectedSet
    // keeps the real limits.
    for (const char *name : {"FBR", "MUL", "DIV", "HMH", "FPT", "CVL", "FEV"}) {
        Parameter p = set.byName(name);
        p.min = 0;
        p.max = 100000;
        set.replaceByName(p);
    }
    // Fixed so that the outcome hangs on the row's numbers and not on what the simulated drive
    // happens to hold.
    mwtest::setValue(set, "FBR", 2000);
    mwtest::setValue(set, "AXS", 5);
    mwtest::setValue(set, "MUL", 1);
    mwtest::setValue(set, "DIV", 1);
    // The fill has to precede the edits below, as it would overwrite them.
    window->paramsRetreived(set, false);
    widget<QComboBox>(window, "HME")->setCurrentIndex(hme);
    widget<QComboBox>(window, "CM")->setCurrentIndex(cm);
    widget<QSpinBox>(window, "HMH")->setValue(hmh);
    widget<QSpinBox>(window, "FPT")->setValue(fpt);
    widget<QSpinBox>(window, "CVL")->setValue(cvl);
    widget<QSpinBox>(window, "FEV")->setValue(fev);

    const QString text = window->sanityCheck();
    // Without warnings the text is empty, with no heading or list tags, so the checks below do not
    // apply.
    if (warnings.isEmpty()) {
        QCOMPARE(text, QString());
        return;
    }
    QVERIFY(text.startsWith(QStringLiteral("Parameter sanity check warnings:<ul><li>")));
    QVERIFY(text.endsWith(QStringLiteral("</li></ul>")));
    // The piece before the first item is the heading and is dropped: three warnings split into
    // four pieces, of which three remain.
    const QStringList items = text.split(QStringLiteral("<li>")).mid(1);
    QCOMPARE(items.size(), warnings.size());
    for (int i = 0; i < items.size(); ++i)
        QVERIFY2(items.at(i).startsWith(warnings.at(i)), qPrintable(items.at(i)));
}

void TestMwApply::applyWritesEditsToDrive()
{
    sim::Drive *drive = bus->drive(1);
    const int kvp = kvpInRange(7);
    widget<QSpinBox>(window, "KVP")->setValue(kvp);
    widget<QComboBox>(window, "HME")->setCurrentIndex(1);
    widget<QComboBox>(window, "HMI")->setCurrentIndex(2);
    widget<QCheckBox>(window, "CEN")->setChecked(true);
    widget<QComboBox>(window, "FBH")->setCurrentIndex(2);
    // Taken before the edits are collected, as the base for the expected register value further
    // down.
    const int flags = window->parameterCopy().byName("FLAGS").value;
    // Brings the form's edits into the window's set now, so that the next check need not wait for
    // the window to do it.
    window->collectWidgetValues();
    QVERIFY(window->hasUnappliedChanges());

    // The Alt+A shortcut is delivered only to an active window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
    // The window counts the edits as applied as soon as the key is handled, while the worker still
    // has to write them; hence the waits on the drive's values below.
    QVERIFY(!window->hasUnappliedChanges());
    QVERIFY(!window->isSavedToDrive());
    QTRY_COMPARE_WITH_TIMEOUT(drive->value(kKvpAddr), kvp, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(drive->value(kHomingAddr), 0x80 | 0x12, 30000);
    // The mask 0x883D marks the bits carried over from before, 0x0001 and 0x6000 must be set, and
    // the rest must be clear. Old flags of 0 give 0x6001, and 0xFFFF gives 0xE83D.
    QTRY_COMPARE_WITH_TIMEOUT(drive->value(kFlagsAddr), (flags & 0x883D) | 0x0001 | 0x6000, 30000);
    QCOMPARE(window->worker().parameterValue(QStringLiteral("KVP")), double(kvp));
    QVERIFY(window->worker().isConnected());
    connectedSet = window->parameterCopy();
}

void TestMwApply::saveToDriveOffersApplyFirst()
{
    sim::Drive *drive = bus->drive(1);
    auto *save = widget<QPushButton>(window, "saveToFlash");
    const int kvp = kvpInRange(3);
    widget<QSpinBox>(window, "KVP")->setValue(kvp);

    // Armed before the click, since click() does not return until the box has been answered.
    auto abort = mwtest::answerMessageBox(QStringLiteral("Abort"));
    const int savesBefore = drive->saveCount();
    save->click();
    QVERIFY(abort->seen);
    QCOMPARE(
        abort->informativeText,
        QStringLiteral(
            "Do you wish to apply changes to drive now? You may also choose Abort to go back."));
    QCOMPARE(abort->buttons.size(), 3);
    QVERIFY(window->hasUnappliedChanges());

    auto apply = mwtest::answerMessageBox(QStringLiteral("Apply settings"));
    save->click();
    QVERIFY(apply->seen);
    // The saved flag is set before the drive has done the save, so the counter is waited for.
    QVERIFY(window->isSavedToDrive());
    QTRY_COMPARE_WITH_TIMEOUT(drive->saveCount(), savesBefore + 1, 30000);
    // The working value and the stored one are both checked: a save that ran ahead of the apply
    // would leave the old KVP in storage.
    QCOMPARE(drive->value(kKvpAddr), kvp);
    QCOMPARE(drive->storedValue(kKvpAddr), kvp);
    QCOMPARE(savesBefore + 1, drive->saveCount());
    connectedSet = window->parameterCopy();
}

void TestMwApply::closingAsksAndAbortKeepsWindowOpen()
{
    // Starts without a stored geometry, so that its absence at the end proves the two refused
    // closes wrote none.
    forgetWindowSettings();
    widget<QSpinBox>(window, "KVP")->setValue(kvpInRange(5));

    auto abort = mwtest::answerMessageBox(QStringLiteral("Abort"));
    QVERIFY(!window->close());
    QVERIFY(abort->seen);
    QVERIFY(window->isVisible());

    // Continue without applying leads to the save prompt only while the drive is unsaved.
    QVERIFY(window->isSavedToDrive());
    // Needed for the second prompt: init() leaves the drive counted as saved, and then discarding
    // the edits would let the window close.
    window->setUnsavedStatus();
    auto seen = std::make_shared<QList<mwtest::ModalRecord>>();
    mwtest::answerInTurn({QStringLiteral("Continue without applying"), QStringLiteral("Abort")},
                         seen);
    QVERIFY(!window->close());
    QCOMPARE(seen->size(), 2);
    QVERIFY(seen->at(1).text.startsWith(
        QStringLiteral("Some paramets have been changed since last Save to drive.")));
    QVERIFY(window->isVisible());
    // The edits were given up at the first prompt, and aborting the second does not bring them
    // back.
    QVERIFY(!window->hasUnappliedChanges());
    QSettings after(QStringLiteral("Quillmark"), QStringLiteral("Vorlane"));
    QVERIFY(!after.contains(QStringLiteral("geometry")));
}

void TestMwApply::testingPageAsksYesNo()
{
    auto *pages = widget<QListWidget>(window, "pageSelector");
    widget<QSpinBox>(window, "KVP")->setValue(kvpInRange(9));
    auto no = mwtest::answerMessageBox(QStringLiteral("No"));
    pages->setCurrentRow(6);
    QVERIFY(no->seen);
    // The shorter text goes with this prompt's Yes and No; the sentence about choosing Abort is
    // absent.
    QCOMPARE(no->informativeText, QStringLiteral("Do you wish to apply changes to drive now?"));
    QVERIFY(window->hasUnappliedChanges());
    // isHidden() reports the group's own state, where isVisible() would also depend on its
    // parents.
    QVERIFY(widget<QWidget>(window, "applyGroup")->isHidden());
    pages->setCurrentRow(4);
    QVERIFY(!widget<QWidget>(window, "applyGroup")->isHidden());
    QCOMPARE(widget<QPushButton>(window, "apply_button")->text(),
             QStringLiteral("Apply settings (parameters changed)"));
    // Leaves the first page selected for the tests that follow.
    pages->setCurrentRow(0);
}

void TestMwApply::abortedPromptStopsItsAction()
{
    sim::Drive *drive = bus->drive(1);
    // Read as 0 before and after: an aborted prompt that started homing all the same would show
    // here.
    const int homingStart = 7532;
    QCOMPARE(drive->value(homingStart), 0);
    widget<QSpinBox>(window, "KVP")->setValue(kvpInRange(13));

    auto homing = mwtest::answerMessageBox(QStringLiteral("Abort"));
    widget<QPushButton>(window, "start_homing")->click();
    QVERIFY(homing->seen);
    auto disconnect = mwtest::answerMessageBox(QStringLiteral("Abort"));
    widget<QPushButton>(window, "disconnect_button")->click();
    QVERIFY(disconnect->seen);

    QVERIFY(window->hasUnappliedChanges());

    // A read queued now runs after anything the prompts might have queued, and only while
    // the drive stays connected.
    QSignalSpy read(&window->worker(), &Connection::parametersRetreived);
    window->worker().queueReadParameters();
    QTRY_COMPARE_WITH_TIMEOUT(read.count(), 1, 30000);
    QCoreApplication::processEvents();   // the window takes in the set before the next edit
    QVERIFY(window->worker().isConnected());
    QCOMPARE(drive->value(homingStart), 0);
}

// An override pair stored in the drive by another tool, aimed at a register that makes the
// drive act, would be executed by every apply: the first apply after the drive's set was read
// asks, naming what the register does (the register reached, attribute bits included).
void TestMwApply::storedActingOverrideAsksBeforeTheApply_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("named");
    QTest::addColumn<int>("stored"); // the drive's override address after the answer
    QTest::addColumn<bool>("applied");
    // Cancelling leaves both the override and the old KVP in the drive.
    QTest::newRow("enable, cancelled")
        << 2533 << 0 << "Cancel"
        << "Override 1: drive address 2533, the enable: enables or disables the drive." << 2533
        << false;
    // Applying without them clears the stored address to 0, while the edit still goes through.
    QTest::newRow("system command, applied without it")
        << 554 << 2 << "Apply without them"
        << "Override 1: drive address 554, the system command" << 0 << true;
    QTest::newRow("buffered-command rate, applied with it")
        << 8 << 200 << "Apply with them"
        << "Override 1: drive address 8, the buffered-command rate" << 8 << true;
}

// The window was closed by the test before, but the object lives and stays connected until
// cleanupTestCase(), so its buttons can still be clicked from code.
void TestMwApply::storedActingOverrideAsksBeforeTheApply()
{
    QFETCH(int, address);
    QFETCH(int, value);
    QFETCH(QString, answer);
    QFETCH(QString, named);
    QFETCH(int, stored);
    QFETCH(bool, applied);
    sim::Drive *drive = bus->drive(1);
    // Written straight into the simulated drive, past the window, which learns of the pair through
    // the read queued below.
    drive->setValue(8120, address);
    drive->setValue(8125, value);
    QSignalSpy read(&window->worker(), &Connection::parametersRetreived);
    window->worker().queueReadParameters();
    QTRY_COMPARE_WITH_TIMEOUT(read.count(), 1, 30000);
    QCoreApplication::processEvents();
    const int kvp = kvpInRange(5);
    widget<QSpinBox>(window, "KVP")->setValue(kvp);
    // Kept for the cancelled row, where the drive must still hold this value at the end.
    const int kvpBefore = drive->value(kKvpAddr);

    // Drops the frames of the read, which may touch the override's target, so that the search
    // below sees just what follows the click.
    bus->takeLog();
    auto record = mwtest::answerMessageBox(answer);
    widget<QPushButton>(window, "apply_button")->click();
    QVERIFY(record->seen);
    QVERIFY2(
        record->text.startsWith("The drive holds parameter overrides that make it act:\n" + named),
        qPrintable(record->text));
    if (applied)
        QTRY_COMPARE_WITH_TIMEOUT(drive->value(kKvpAddr), kvp, 30000);
    // Works as a fence: once this status read is done, writes queued by the apply are done too.
    // The cancelled row depends on it, having no change to wait for.
    QSignalSpy status(&window->worker(), &Connection::taskFinished);
    window->worker().addTask(task::ReadDeviceStatus); // runs after anything the apply queued
    QTRY_VERIFY_WITH_TIMEOUT(status.contains({int(task::ReadDeviceStatus)}), 30000);
    QCOMPARE(drive->value(8120), stored);
    QCOMPARE(drive->value(kKvpAddr), applied ? kvp : kvpBefore);
    // The mask keeps the low 14 bits, the register itself; the rows' addresses are all below 16384
    // and pass unchanged. The target may be touched only when the user chose to apply with the
    // overrides.
    bool reached = false;
    for (const sim::LoggedFrame &f : bus->takeLog())
        reached = reached || frameTouches(f, address & 0x3FFF);
    QCOMPARE(reached, answer == "Apply with them");
    QVERIFY(window->worker().isConnected());

    // Answered, the question is not asked again until the drive's set is read once more.
    if (applied) {
        // Armed so that an unexpected box would be recorded instead of blocking the test. The
        // different offset makes the second apply carry a real edit.
        auto again = mwtest::answerMessageBox(QStringLiteral("Cancel"));
        widget<QSpinBox>(window, "KVP")->setValue(kvpInRange(9));
        widget<QPushButton>(window, "apply_button")->click();
        QCoreApplication::processEvents();
        QVERIFY(!again->seen);
        // An answer left armed would catch the first box of a later test.
        mwtest::disarm(again);
    }
    // Clears the pair and reads again, so that neither the next row nor connectedSet carries the
    // override.
    drive->setValue(8120, 0);
    drive->setValue(8125, 0);
    QSignalSpy reread(&window->worker(), &Connection::parametersRetreived);
    window->worker().queueReadParameters();
    QTRY_COMPARE_WITH_TIMEOUT(reread.count(), 1, 30000);
    QCoreApplication::processEvents();
    connectedSet = window->parameterCopy();
}

void TestMwApply::escDisablesAheadOfQueuedTasks()
{
    sim::Drive *drive = bus->drive(1);
    // The drive must be seen enabled first, or a value of 0 after Esc would prove nothing.
    window->on_enable_drive_clicked();
    QTRY_COMPARE_WITH_TIMEOUT(drive->value(kEnableAddr), 1, 30000);

    auto *stimulus = widget<QCheckBox>(window, "stimulusEnabled");
    stimulus->setChecked(true);
    QVERIFY(!widget<QWidget>(window, "setAbs1")->isEnabled());
    QVERIFY(!widget<QWidget>(window, "setInc2")->isEnabled());
    QVERIFY(widget<QWidget>(window, "setZero")->isEnabled());

    // The window is active before the reads are queued: waited for after, on a busy machine,
    // the reads could all have run before the Esc.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Empties the log after the enable, so the first frame that touches the enable address below
    // is the disable.
    bus->takeLog();
    QSignalSpy reads(&window->worker(), &Connection::parametersRetreived);
    for (int i = 0; i < 3; ++i)
        window->worker().queueReadParameters();
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!stimulus->isChecked());
    QVERIFY(widget<QWidget>(window, "setAbs1")->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(drive->value(kEnableAddr), 0, 30000);

    // The queued reads still run, after the disable.
    std::vector<sim::LoggedFrame> log;
    int readsAfterDisable = 0;
    int disableAt = -1;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&]() {
            // Taking the log empties it, so frames are gathered across the retries and the counts
            // start from zero on each pass.
            for (sim::LoggedFrame &f : bus->takeLog())
                log.push_back(std::move(f));
            disableAt = -1;
            readsAfterDisable = 0;
            for (size_t i = 0; i < log.size(); ++i) {
                if (disableAt < 0 && frameTouches(log[i], kEnableAddr))
                    disableAt = int(i);
                else if (disableAt >= 0 && frameTouches(log[i], kKvpAddr))
                    ++readsAfterDisable;
            }
            // Two of the three reads are enough: the first may already be under way when Esc
            // arrives, and its frames then precede the disable.
            return readsAfterDisable >= 2;
        }(),
        30000);
    QVERIFY(disableAt >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(reads.count(), 3, 30000);
    // The spy counts on the worker thread; let the window take in the last set before the
    // next test edits a page, or the fill would undo the edit.
    QCoreApplication::processEvents();
}

void TestMwApply::autoApplyWithinATick()
{
    sim::Drive *drive = bus->drive(1);
    auto *autoApply = widget<QCheckBox>(window, "autoApply");
    autoApply->setChecked(true);
    const int kvp = kvpInRange(11);
    widget<QSpinBox>(window, "KVP")->setValue(kvp);
    // Nothing here clicks Apply or collects the widgets, so the value can reach the drive only
    // through the automatic apply.
    QTRY_COMPARE_WITH_TIMEOUT(drive->value(kKvpAddr), kvp, 30000);
    QVERIFY(!window->hasUnappliedChanges());
    // Switched off again, as later tests need their edits to stay unapplied.
    autoApply->setChecked(false);
    window->on_saveToFlash_clicked();
    connectedSet = window->parameterCopy();
}

void TestMwApply::measurementMarksDriveUnsaved()
{
    // A successful measurement writes new motor values into the drive's working memory.
    QVERIFY(window->isSavedToDrive());
    widget<QPushButton>(window, "measureRLbutton")->click();
    // Has a longer limit than the other waits because the measurement itself has to finish first.
    QTRY_VERIFY_WITH_TIMEOUT(!window->isSavedToDrive(), 60000);
    // The measured values must arrive as the drive's own and not be left as edits still to apply.
    QTRY_VERIFY_WITH_TIMEOUT(!window->hasUnappliedChanges(), 30000);
    QVERIFY(window->worker().isConnected());
    connectedSet = window->parameterCopy();
}

void TestMwApply::closingWithoutEditsStoresGeometry()
{
    // With nothing unapplied and the drive saved, neither closing prompt has a reason to appear.
    // No answer is armed, so a box would block close().
    window->collectWidgetValues();
    QVERIFY(!window->hasUnappliedChanges());
    window->on_saveToFlash_clicked();
    QVERIFY(window->isSavedToDrive());
    QVERIFY(window->close());
    QSettings settings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane"));
    QVERIFY(settings.contains(QStringLiteral("geometry")));
    QVERIFY(settings.contains(QStringLiteral("windowState")));
}

// Creates the application and runs the slots. The moc include after it is needed because a class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMwApply)
#include "tst_mwapply.moc"
