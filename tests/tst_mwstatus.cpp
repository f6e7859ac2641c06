/*
 * Runs the main window against one simulated drive and compares the label texts, the clipboard and
 * the drive's own values with what was done to that drive. The window and the bus are created once
 * and shared by the test slots, which Qt Test calls in the order they are declared. Changes made
 * on the bus reach the labels through the window's polling, so the checks wait on the event loop.
 * Tests put back the fault, stop or custom parameter they set, because the next one starts from
 * the same window.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "mw.h"
#include "registers.h"
#include "tst_mwsupport.h"

using mwtest::widget;

// The device state page and the status bar following a connected simulated drive.
class TestMwStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void faultInjectedAndCleared();
    void restartNeededLabel();
    void copyDeviceState();
    void customParameterAfterApply();
    void spoiledErrorFlagReadKeepsTheSession();

private:
    // Returns the label's source, tags and entities included, which is why the expected strings
    // hold "&nbsp;" and "<br>". A wrong object name ends the whole program through qFatal in
    // widget().
    QString labelText(const char *name) { return widget<QLabel>(window, name)->text(); }

    // Has to outlive the window, which talks to the drive over it.
    std::unique_ptr<sim::SimBus> bus;
    MW *window = nullptr;
};

// Waits for both the model name and the first readings, so the tests may read labels at once.
void TestMwStatus::initTestCase()
{
    // Comes before startBus(), which writes a setting of its own: in the other order that would
    // land in the user's real settings. The port variable startBus() sets must in turn exist
    // before the window does.
    mwtest::isolateSettings();
    bus = mwtest::startBus({mwtest::driveAt(1, 11001)});
    window = new MW(true);
    window->show();
    QVERIFY(mwtest::connectRowWithRetries(window, 0));
    QTRY_COMPARE_WITH_TIMEOUT(labelText("HWMODEL"), Connection::modelName(11001, true), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(labelText("readings1").contains("HV bus voltage"), 30000);
}

void TestMwStatus::cleanupTestCase()
{
    delete window;
    bus.reset();
}

// A filled circle (&#9679;) followed by "<b>" marks an active entry, a hollow one (&#9675;)
// followed by "<br>" an inactive one.
void TestMwStatus::faultInjectedAndCleared()
{
    sim::Drive *drive = bus->drive(1);
    QVERIFY(labelText("statusRegister").contains("&#9675;&nbsp;&nbsp;Fault stopped<br>"));
    QVERIFY(labelText("faultRegister").contains("Fault location ID 1 0 <a"));
    QVERIFY(labelText("readings1").contains("Device temperature&nbsp;&nbsp;"));

    // The bit 0x0004 appears as "Over current", and 1203 as the first location ID.
    drive->injectFault(0x0004, 1203);
    QTRY_VERIFY_WITH_TIMEOUT(
        labelText("faultRegister").contains("&#9679;&nbsp;&nbsp;Over current<b>"), 30000);
    QVERIFY(labelText("faultRegister").contains("Fault location ID 1 1203 <a"));
    QVERIFY(labelText("faultRegister").endsWith("reasons for inactivity</font>"));
    QVERIFY(labelText("statusRegister").contains("&#9679;&nbsp;&nbsp;Fault stopped<b>"));

    widget<QPushButton>(window, "clear_faults")->click();
    QTRY_VERIFY_WITH_TIMEOUT(
        labelText("faultRegister").contains("&#9675;&nbsp;&nbsp;Over current<br>"), 30000);
    QVERIFY(labelText("faultRegister").contains("Fault location ID 1 0 <a"));
    QVERIFY(labelText("statusRegister").contains("&#9675;&nbsp;&nbsp;Fault stopped<br>"));
    // Asks the drive itself, so clearing only the page would not pass.
    QCOMPARE(drive->value(552), 0);
}

// Permanent stop shows the status-bar label and suggests a restart once.
void TestMwStatus::restartNeededLabel()
{
    auto *label = window->findChild<QLabel *>(QStringLiteral("restartNeededLabel"));
    QVERIFY(label && label->isHidden());
    // Armed before the stop is set, since a modal box would hold up the test inside its wait.
    auto question = mwtest::answerMessageBox(QStringLiteral("Don't restart"));
    bus->drive(1)->setPermanentStop(true);
    QTRY_VERIFY_WITH_TIMEOUT(label->isVisible(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(question->seen, 30000);
    QVERIFY(question->text.contains("Permanent stop state is on"));
    QVERIFY(labelText("statusRegister").contains("&#9679;&nbsp;&nbsp;Permanent stop<b>"));

    auto again = mwtest::answerMessageBox(QStringLiteral("Don't restart"));
    bus->drive(1)->setPermanentStop(false);
    QTRY_VERIFY_WITH_TIMEOUT(label->isHidden(), 30000);
    bus->drive(1)->setPermanentStop(true);
    QTRY_VERIFY_WITH_TIMEOUT(label->isVisible(), 30000);
    QVERIFY(!again->seen); // one suggestion per connection
    // Left running, the timer would answer a dialog of a later test.
    mwtest::disarm(again);
    bus->drive(1)->setPermanentStop(false);
    QTRY_VERIFY_WITH_TIMEOUT(label->isHidden(), 30000);
}

void TestMwStatus::copyDeviceState()
{
    widget<QPushButton>(window, "copyDeviceStateToClipboard")->click();
    const QString text = QGuiApplication::clipboard()->text();
    // 0xA0 is the no-break space that "&nbsp;" decodes to; the copied text must have ordinary
    // spaces instead.
    QVERIFY(!text.contains('<') && !text.contains("&nbsp;") && !text.contains(QChar(0xA0)));
    const QStringList lines = text.split('\n');
    QCOMPARE(lines.first(), QStringLiteral("\u25CF  Initialized"));
    // Status, a blank line, the faults with their locations, then the inputs right after.
    const int ombus = lines.indexOf(QStringLiteral("\u25CB  Ombus"));
    const int stoActive = lines.indexOf(QStringLiteral("\u25CB  STO active"));
    // indexOf() gives -1 for a missing line, which these comparisons also rule out.
    QVERIFY(stoActive > 0 && ombus > stoActive);
    QCOMPARE(lines.at(stoActive + 1), QString());
    QVERIFY(lines.at(ombus + 2).startsWith("Fault location ID 1 0 ?"));
    QVERIFY(lines.at(ombus + 3).startsWith("Fault location ID 2 0 ?"));
    // The inputs follow the faults (and the legend, the drive being disabled) without a break.
    QVERIFY(lines.indexOf(QRegularExpression("^! = reasons for inactivity[\u25CF\u25CB]  GPI 1$")) >
            ombus);
    // Hides the member of the same name for the rest of this function. A pattern given to
    // indexOf() must match the whole line.
    const int bus = lines.indexOf(QRegularExpression("HV bus voltage  [0-9.]+ VDC"));
    const int temperature =
        lines.indexOf(QRegularExpression("Device temperature  [0-9]+ \u00B0C"));
    QVERIFY(bus > ombus && temperature == bus + 1);
    QVERIFY(lines.contains("Debug 6  0"));
}

// The override dialog's custom parameter joins the readings with the next Apply, not before.
void TestMwStatus::customParameterAfterApply()
{
    auto *custom = widget<QSpinBox>(window, "customParamDisplay");
    QSignalSpy polls(&window->worker(), &Connection::readings1Updated);
    custom->setValue(573);
    // Two updates, because the first may belong to a poll begun before the value was set.
    QTRY_VERIFY_WITH_TIMEOUT(polls.count() >= 2, 30000);
    QVERIFY(!labelText("readings1").contains("Param "));
    widget<QPushButton>(window, "apply_button")->click();
    QTRY_VERIFY_WITH_TIMEOUT(labelText("readings1").contains("Param 573&nbsp;&nbsp;0<br>"), 30000);
    // Zero takes the extra line out of the readings again.
    custom->setValue(0);
    widget<QPushButton>(window, "apply_button")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!labelText("readings1").contains("Param "), 30000);
}

// One spoiled reply to a poll's read of the error flags ends no session and shows no box: the
// device state says that the flags of one poll may have been lost, and polling goes on.
void TestMwStatus::spoiledErrorFlagReadKeepsTheSession()
{
    QSignalSpy polls(&window->worker(), &Connection::statusPolled);
    sim::FaultConfig fault;
    fault.kind = sim::FaultConfig::BadChecksum;
    fault.onRegister = reg::kCommandErrors;
    bus->setFaults(fault);
    QTRY_VERIFY_WITH_TIMEOUT(
        labelText("faultRegister").contains("Command error flags possibly lost: 1 (last at "),
        30000);
    // Counted from the moment the loss is shown: with 4 polls by then, the wait ends at 6. The
    // text still saying 1 afterwards shows that those later polls lost nothing.
    const int before = int(polls.count());
    QTRY_VERIFY_WITH_TIMEOUT(polls.count() >= before + 2, 30000);
    QVERIFY(window->worker().isConnected());
    QVERIFY(!window->errorMessages()->isVisible());
    QVERIFY(labelText("faultRegister").contains("Command error flags possibly lost: 1 (last at "));
}

QTEST_MAIN(TestMwStatus)
#include "tst_mwstatus.moc"
