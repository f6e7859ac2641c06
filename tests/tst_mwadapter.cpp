#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QErrorMessage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QtTest>
#include <algorithm>

#include "adapterloss.h"
#include "mw.h"
#include "tasks.h"
#include "tst_mwsupport.h"
#include "tst_signalwait.h"

using mwtest::widget;

Q_DECLARE_METATYPE(QList<PortRecord>)

namespace {

constexpr int kWaitMs = 30000;

PortRecord usbPort(const QString &name, const QString &path)
{
    PortRecord p;
    p.portName = name;
    p.physName = path;
    p.friendlyName = QStringLiteral("USB Serial Port");
    p.vendorId = 0x0403;
    p.productId = 0x6001;
    return p;
}

PortRecord plainPort(const QString &name)
{
    PortRecord p;
    p.portName = name;
    p.physName = QStringLiteral("/dev/") + name;
    return p;
}

} // namespace

// The window with adapters that come and go: the port list follows them while no drive is
// connected, a pulled adapter ends the connection with one message and the window connects
// again once it is back.
class TestMwAdapter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void portListFollowsAdaptersWhileDisconnected();
    void portWatcherRestsFromSearchToDisconnect();
    void portPluggedDuringAConnectIsNotTaken();
    void adapterPulledMidTask_data();
    void adapterPulledMidTask();
    void slowAdapterNamedInTheLinkHealth();

private:
    QStringList items() const;
    QString currentPort() const;
    void connectToDrive();

    std::unique_ptr<sim::SimBus> bus;
    MW *window = nullptr;
    QComboBox *selector = nullptr;
    QList<PortRecord> machinePorts; // the ports the window sees besides the simulator's
    int enumerations = 0;           // the watcher's looks at the machine's ports
};

void TestMwAdapter::initTestCase()
{
    mwtest::isolateSettings();
    bus = mwtest::startBus({mwtest::driveAt(1, 11001)});
    qunsetenv("VORLANE_EXTRA_PORTS"); // the simulator's port comes and goes as an adapter
    window = new MW(true);
    window->worker().setBlockingDelays(0, 0);
    window->show();
    selector = widget<QComboBox>(window, "communicationInterface");
    // The simulator's device shows as a recognised adapter while it is plugged in.
    window->portWatcher().setEnumerator([this] {
        ++enumerations;
        QList<PortRecord> ports = machinePorts;
        if (bus->plugged())
            ports.prepend(usbPort(QStringLiteral("ttyUSB9"), QString::fromStdString(bus->path())));
        return ports;
    });
}

void TestMwAdapter::cleanupTestCase()
{
    delete window;
    bus.reset();
}

void TestMwAdapter::init()
{
    machinePorts.clear();
    QTRY_COMPARE_WITH_TIMEOUT(
        items(), QStringList{QString::fromStdString(bus->path()) + " Possibly Ombus V2 adapter"},
        kWaitMs);
}

QStringList TestMwAdapter::items() const
{
    QStringList out;
    for (int i = 0; i < selector->count(); ++i)
        out << selector->itemText(i);
    return out;
}

QString TestMwAdapter::currentPort() const
{
    return portNameOfItem(selector->currentText());
}

void TestMwAdapter::connectToDrive()
{
    QVERIFY(mwtest::connectRowWithRetries(window, 0));
    QTRY_VERIFY_WITH_TIMEOUT(
        widget<QLabel>(window, "HWMODEL")->text() == Connection::modelName(11001, true), kWaitMs);
}

// Adapters plugged in one after the other each become the chosen port; a port that is not an
// adapter leaves the choice alone, as does a port that goes away unless it was the chosen one.
void TestMwAdapter::portListFollowsAdaptersWhileDisconnected()
{
    const QString sim = QString::fromStdString(bus->path());
    machinePorts << plainPort(QStringLiteral("ttyS0"));
    QTRY_COMPARE_WITH_TIMEOUT(
        items(), QStringList({sim + " Possibly Ombus V2 adapter", "/dev/ttyS0"}), kWaitMs);
    QCOMPARE(currentPort(), sim);

    machinePorts << usbPort(QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"));
    QTRY_COMPARE_WITH_TIMEOUT(currentPort(), QStringLiteral("/dev/ttyUSB0"), kWaitMs);
    machinePorts << usbPort(QStringLiteral("ttyUSB1"), QStringLiteral("/dev/ttyUSB1"));
    QTRY_COMPARE_WITH_TIMEOUT(currentPort(), QStringLiteral("/dev/ttyUSB1"), kWaitMs);
    QCOMPARE(items().size(), 4);

    selector->setCurrentIndex(items().indexOf("/dev/ttyUSB0 Possibly Ombus V2 adapter"));
    machinePorts << plainPort(QStringLiteral("ttyS1"));
    QTRY_COMPARE_WITH_TIMEOUT(items().size(), 5, kWaitMs);
    QCOMPARE(currentPort(), QStringLiteral("/dev/ttyUSB0"));

    machinePorts.removeAt(2); // ttyUSB1 goes
    QTRY_COMPARE_WITH_TIMEOUT(items().size(), 4, kWaitMs);
    QCOMPARE(currentPort(), QStringLiteral("/dev/ttyUSB0"));
    machinePorts.removeAt(1); // the chosen ttyUSB0 goes: the rules choose again
    QTRY_COMPARE_WITH_TIMEOUT(
        items(), QStringList({sim + " Possibly Ombus V2 adapter", "/dev/ttyS0", "/dev/ttyS1"}),
        kWaitMs);
    QCOMPARE(currentPort(), sim);
}

// From Connect until the disconnect the watcher does not look (a look costs the window's
// thread milliseconds every second while connected). Cancelling the node dialog, or the
// disconnect, brings the list up to date at once, an adapter plugged meanwhile chosen.
void TestMwAdapter::portWatcherRestsFromSearchToDisconnect()
{
    const QString sim = QString::fromStdString(bus->path());
    PortWatcher &watcher = window->portWatcher();
    const QStringList before = items();
    QVERIFY(watcher.isWatching());

    bool watchingInDialog = true;
    int looksInDialog = -1;
    const auto plugInDialog = [&](const QString &name, bool accept) {
        return mwtest::onNextModal([&, name, accept](QDialog *dialog, mwtest::ModalRecord &) {
            watchingInDialog = watcher.isWatching();
            looksInDialog = enumerations;
            machinePorts << usbPort(name, "/dev/" + name);
            dialog->findChild<QListWidget *>(QStringLiteral("nodeList"))->setCurrentRow(0);
            accept ? dialog->accept() : dialog->reject();
        });
    };
    auto cancelled = plugInDialog(QStringLiteral("ttyUSB3"), false);
    int looksAtClick = enumerations;
    widget<QPushButton>(window, "connect_button")->click();
    QVERIFY(!watcher.isWatching());
    QTRY_VERIFY_WITH_TIMEOUT(cancelled->seen, kWaitMs);
    QVERIFY(!watchingInDialog);
    QCOMPARE(looksInDialog, looksAtClick);
    QVERIFY(watcher.isWatching());
    QCOMPARE(currentPort(), QStringLiteral("/dev/ttyUSB3"));
    machinePorts.clear();
    QTRY_COMPARE_WITH_TIMEOUT(items(), before, kWaitMs);

    auto chosen = plugInDialog(QStringLiteral("ttyUSB4"), true);
    looksAtClick = enumerations;
    widget<QPushButton>(window, "connect_button")->click();
    QTRY_VERIFY_WITH_TIMEOUT(
        widget<QLabel>(window, "HWMODEL")->text() == Connection::modelName(11001, true), kWaitMs);
    QVERIFY(chosen->seen && !watchingInDialog);
    // Connected for longer than the watcher's interval: a few polls after the drive's set.
    QSignalSpy finished(&window->worker(), &Connection::taskFinished);
    const auto polls = [&] {
        return std::count_if(finished.cbegin(), finished.cend(), [](const QList<QVariant> &s) {
            return s.at(0).toInt() == task::StatusPoll;
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(polls() >= 5, kWaitMs);
    QVERIFY(!watcher.isWatching());
    QCOMPARE(enumerations, looksAtClick);
    QCOMPARE(items(), before);
    QCOMPARE(currentPort(), sim);

    window->worker().addTask(task::Disconnect);
    QTRY_VERIFY_WITH_TIMEOUT(widget<QPushButton>(window, "connect_button")->isEnabled(), kWaitMs);
    QVERIFY(watcher.isWatching());
    QCOMPARE(items().size(), before.size() + 1);
    QCOMPARE(currentPort(), QStringLiteral("/dev/ttyUSB4"));
}

// An adapter plugged while the node dialog is open is not taken as the port during the
// connect, even when something asks for a look: the worker connects to the port shown. The
// drive is silent from the choice on, so the connect lasts its time-out and fails; then the
// list follows.
void TestMwAdapter::portPluggedDuringAConnectIsNotTaken()
{
    const QString sim = QString::fromStdString(bus->path());
    const QStringList before = items();
    auto chosen = mwtest::onNextModal([&](QDialog *dialog, mwtest::ModalRecord &) {
        machinePorts << usbPort(QStringLiteral("ttyUSB5"), QStringLiteral("/dev/ttyUSB5"));
        sim::FaultConfig silent;
        silent.kind = sim::FaultConfig::Silent;
        silent.everyNth = 1;
        bus->setFaults(silent);
        dialog->findChild<QListWidget *>(QStringLiteral("nodeList"))->setCurrentRow(0);
        dialog->accept();
    });
    QSignalSpy finished(&window->worker(), &Connection::taskFinished);
    widget<QPushButton>(window, "connect_button")->click();
    QTRY_VERIFY_WITH_TIMEOUT(chosen->seen && !QApplication::activeModalWidget(), kWaitMs);
    window->portWatcher().check();
    QCOMPARE(items(), before);
    QCOMPARE(currentPort(), sim);

    QTRY_VERIFY_WITH_TIMEOUT(finished.contains(QVariantList{int(task::Connect)}), kWaitMs);
    bus->setFaults(sim::FaultConfig());
    QVERIFY(!window->worker().isConnected());
    QCOMPARE(window->worker().portInUse(), sim);
    QTRY_COMPARE_WITH_TIMEOUT(currentPort(), QStringLiteral("/dev/ttyUSB5"), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(window->errorMessages()->isVisible(), kWaitMs);
    window->errorMessages()->hide();
}

void TestMwAdapter::adapterPulledMidTask_data()
{
    QTest::addColumn<bool>("duringApply");
    QTest::newRow("status poll") << false;
    QTest::newRow("apply") << true;
}

// The adapter goes in the middle of a task: one message naming the port, the window
// disconnected and usable, the edits in the form kept, nothing written after the loss. The
// adapter comes back as another device; the port list shows it and the same window connects.
void TestMwAdapter::adapterPulledMidTask()
{
    QFETCH(bool, duringApply);
    const QString port = QString::fromStdString(bus->path());
    connectToDrive();
    QSignalSpy errors(&window->worker(), &Connection::error);
    QSignalSpy lost(&window->worker(), &Connection::adapterLost);
    auto *kvp = widget<QSpinBox>(window, "KVP");
    kvp->setValue(kvp->value() + 1);
    const int edited = kvp->value();

    sim::AdapterConfig adapter;
    adapter.unplugCountFrom = duringApply ? 202 : 553; // a write of the apply, a poll's read
    adapter.unplugAfter = 3;
    adapter.replugAfterMs = 500;
    bus->takeLog();
    bus->setAdapter(adapter);
    if (duringApply)
        widget<QPushButton>(window, "apply_button")->click();
    QVERIFY(signalwait::countAbove(lost, 0, kWaitMs));

    QTRY_VERIFY_WITH_TIMEOUT(widget<QPushButton>(window, "connect_button")->isEnabled(), kWaitMs);
    QVERIFY(!widget<QPushButton>(window, "disconnect_button")->isEnabled());
    QCOMPARE(widget<QLabel>(window, "statusLabel")->text(), QStringLiteral("Disconnected"));
    QErrorMessage *dialog = window->errorMessages();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), kWaitMs);
    QCOMPARE(dialog->findChild<QTextEdit *>()->toPlainText(),
             QTextDocumentFragment::fromHtml(adapterLostText(port)).toPlainText());
    QCOMPARE(kvp->value(), edited);
    dialog->hide();

    // Back as another device: the list shows it and the same window connects to it.
    QTRY_VERIFY_WITH_TIMEOUT(bus->plugged(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(currentPort(), QString::fromStdString(bus->path()), kWaitMs);
    QCOMPARE(errors.count(), 1);
    // Nothing after the request the adapter went with reached the drive.
    const std::vector<sim::LoggedFrame> log = bus->takeLog();
    QCOMPARE(int(sim::requestsCountedFrom(log, adapter.unplugCountFrom)), 3);

    connectToDrive();
    QCOMPARE(errors.count(), 1);
    window->worker().addTask(task::Disconnect);
    QTRY_VERIFY_WITH_TIMEOUT(widget<QPushButton>(window, "connect_button")->isEnabled(), kWaitMs);
}

// Behind a USB bridge with its default latency timer the link health says how much the adapter
// adds to every exchange, and its tool tip what to do about it for the port the worker uses,
// whatever the port list shows meanwhile (here a pseudo-terminal: what serves it adds the
// delay).
void TestMwAdapter::slowAdapterNamedInTheLinkHealth()
{
    sim::AdapterConfig slow;
    slow.latencyUs = 16000;
    bus->setAdapter(slow);
    connectToDrive();
    selector->addItem(QStringLiteral("/dev/ttyUSB3 Possibly Ombus V2 adapter"));
    selector->setCurrentIndex(selector->count() - 1);
    auto *link = widget<QLabel>(window, "linkHealthLabel");
    QTRY_VERIFY_WITH_TIMEOUT(link->text().contains("The adapter adds about"), kWaitMs);
    const QString port = QString::fromStdString(bus->path());
    QVERIFY2(link->toolTip().contains("The port " + port + " is no serial adapter's device"),
             qPrintable(link->toolTip()));
    QVERIFY2(!link->toolTip().contains("ttyUSB"), qPrintable(link->toolTip()));
    selector->removeItem(selector->count() - 1);
    window->worker().addTask(task::Disconnect);
    QTRY_VERIFY_WITH_TIMEOUT(widget<QPushButton>(window, "connect_button")->isEnabled(), kWaitMs);
    bus->setAdapter(sim::AdapterConfig());
}

QTEST_MAIN(TestMwAdapter)
#include "tst_mwadapter.moc"
