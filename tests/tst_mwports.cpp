/*
 * Feeds made-up port records to the window's port list code and checks which ports are offered,
 * how they are labelled, which one is preselected and how a port name is got back from an item's
 * text. One window serves the whole run: the tests refill its selector through fillPortList and
 * read the combo box afterwards. The permission test needs no window and works on the item list
 * alone.
 */
#include <QComboBox>
#include <QStandardPaths>
#include <QtTest>

#include "mw.h"
#include "tst_mwsupport.h"

// QTest keeps table columns as metatypes, so the list type must be declared before addColumn and
// QFETCH use it.
Q_DECLARE_METATYPE(QList<PortRecord>)

class TestMwPorts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void rules_data();
    void rules();
    void extraPortsFollowEnumeratedOnes();
    void portsWithoutPermissionAreMarked();

private:
    MW *window = nullptr;
    // Found inside the window and owned by it, so it must not be used once the window is deleted.
    QComboBox *selector = nullptr;
};

// The friendly name and enumerator are the same for each record, so only the names and ids can
// make the results differ.
static PortRecord port(const QString &name, const QString &phys, int vid = 0, int pid = 0)
{
    PortRecord rec;
    rec.portName = name;
    rec.physName = phys;
    rec.friendlyName = QStringLiteral("USB Serial Port");
    rec.enumName = QStringLiteral("USB");
    rec.vendorId = vid;
    rec.productId = pid;
    return rec;
}

void TestMwPorts::initTestCase()
{
    mwtest::isolateSettings();
    // A value inherited from the shell would add items to the rows, and "no ports" would no longer
    // be empty.
    qunsetenv("VORLANE_EXTRA_PORTS");
    window = new MW(true);
    selector = window->findChild<QComboBox *>(QStringLiteral("communicationInterface"));
    QVERIFY(selector);
}

void TestMwPorts::cleanupTestCase()
{
    delete window;
}

void TestMwPorts::rules_data()
{
    QTest::addColumn<QList<PortRecord>>("ports");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("portName");

    QTest::newRow("COM1 and COM7 adapter")
        << QList<PortRecord>{port("COM1", "\\\\.\\COM1"),
                             port("COM7", "\\\\.\\COM7", 0x0403, 0x6015)}
        << QStringList{"COM1", "COM7 Ombus V2 adapter"} << 1 << "COM7";
    // Both ids count as adapters, so the selection lands on index 2, the later one, not on index
    // 0.
    QTest::newRow("two adapters, last wins")
        << QList<PortRecord>{port("COM3", "", 0x0403, 0x6001), port("COM4", ""),
                             port("COM9", "", 0x0403, 0x6015)}
        << QStringList{"COM3 Ombus V2 adapter", "COM4", "COM9 Ombus V2 adapter"} << 2 << "COM9";
    // The vendor alone is not enough: 0x6010 gets no label and the selection stays on the first
    // item.
    QTest::newRow("other product of the vendor")
        << QList<PortRecord>{port("COM2", ""), port("COM5", "", 0x0403, 0x6010)}
        << QStringList{"COM2", "COM5"} << 0 << "COM2";
    QTest::newRow("no ports") << QList<PortRecord>{} << QStringList{} << -1 << "";
    // These ports are listed by physName. With both ids zero the name ttyUSB0 alone earns the
    // label, and it is selected although ttyS1 follows.
    QTest::newRow("ttyUSB and ttyS")
        << QList<PortRecord>{port("ttyS0", "/dev/ttyS0"), port("ttyUSB0", "/dev/ttyUSB0"),
                             port("ttyS1", "/dev/ttyS1")}
        << QStringList{"/dev/ttyS0", "/dev/ttyUSB0 Possibly Ombus V2 adapter", "/dev/ttyS1"} << 1
        << "/dev/ttyUSB0";
    QTest::newRow("neither COM nor tty, case-sensitive")
        << QList<PortRecord>{port("cu.usbserial", "/dev/cu.usbserial"), port("com8", ""),
                             port("TTY0", "/dev/TTY0")}
        << QStringList{} << -1 << "";
    // One record gives two items here, one for each matching rule.
    QTest::newRow("name with both COM and tty")
        << QList<PortRecord>{port("COMtty1", "/dev/COMtty1")}
        << QStringList{"COMtty1", "/dev/COMtty1"} << 0 << "COMtty1";
}

void TestMwPorts::rules()
{
    QFETCH(QList<PortRecord>, ports);
    QFETCH(QStringList, items);
    QFETCH(int, current);
    QFETCH(QString, portName);

    window->fillPortList(ports);
    QStringList shown;
    for (int i = 0; i < selector->count(); ++i)
        shown << selector->itemText(i);
    QCOMPARE(shown, items);
    QCOMPARE(selector->currentIndex(), current);
    QCOMPARE(portNameOfItem(selector->currentText()), portName);
}

void TestMwPorts::extraPortsFollowEnumeratedOnes()
{
    // The empty part between the two colons gives no item: two records and two paths make 4. The
    // last virtual port is selected, ahead of the adapter at index 0.
    qputenv("VORLANE_EXTRA_PORTS", "/dev/pts/5::/dev/pts/6");
    window->fillPortList({port("COM7", "", 0x0403, 0x6015), port("COM8", "")});
    // Unset before the checks, since a failing one leaves the function and the variable would
    // reach later tests.
    qunsetenv("VORLANE_EXTRA_PORTS");
    QCOMPARE(selector->count(), 4);
    QCOMPARE(selector->itemText(2), QStringLiteral("/dev/pts/5 Virtual port"));
    QCOMPARE(selector->itemText(3), QStringLiteral("/dev/pts/6 Virtual port"));
    QCOMPARE(selector->currentIndex(), 3);
    QCOMPARE(portNameOfItem(selector->currentText()), QStringLiteral("/dev/pts/6"));
}

void TestMwPorts::portsWithoutPermissionAreMarked()
{
    PortItems items = portItemsFor({port("ttyS0", "/dev/ttyS0"), port("ttyUSB0", "/dev/ttyUSB0")});
    // The callback gets the bare port name, without the label; an empty answer leaves the item as
    // it was.
    markPorts(items, [](const QString &port) {
        return port == QLatin1String("/dev/ttyUSB0") ? QStringLiteral("(no permission: group dialout)")
                                                     : QString();
    });
    QCOMPARE(items.items, QStringList({"/dev/ttyS0",
                                       "/dev/ttyUSB0 Possibly Ombus V2 adapter (no permission: "
                                       "group dialout)"}));
    QCOMPARE(portNameOfItem(items.items.at(1)), QStringLiteral("/dev/ttyUSB0"));
}

QTEST_MAIN(TestMwPorts)
#include "tst_mwports.moc"
