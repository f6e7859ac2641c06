#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include "parametertable.h"
#include "simbus.h"

// vorlanectl run as a process against simulated drives on a pseudo-terminal.
class TestCli : public QObject
{
    Q_OBJECT

    struct Result {
        int status = -1;
        QString out;
        QString err;
    };

    sim::SimBus bus;

    Result run(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral(VORLANECTL_PATH), args);
        if (!p.waitForFinished(120000))
            p.kill();
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    QString port() const { return QString::fromStdString(bus.path()); }

private slots:
    void initTestCase()
    {
        sim::DriveConfig varo;
        varo.address = 1;
        varo.hwType = 11001;
        bus.addDrive(varo);
        sim::DriveConfig pelton;
        pelton.address = 3;
        pelton.hwType = 4000;
        bus.addDrive(pelton);
        sim::DriveConfig old;
        old.address = 7;
        old.hwType = 4000;
        old.fwVersion = old.fwCompat = 1080;
        bus.addDrive(old);
        sim::DriveConfig boot;
        boot.address = 255;
        boot.bootloader = true;
        bus.addDrive(boot);
        std::string error;
        QVERIFY2(bus.start(&error), error.c_str());
    }

    void scanListsEveryDrive()
    {
        const Result r = run({"scan", port()});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out.split('\n', Qt::SkipEmptyParts),
                 QStringList({"Quillmark VARO Pro at bus address 1",
                              "Quillmark PELTON at bus address 3",
                              "Quillmark PELTON at bus address 7",
                              "Quillmark VARO Pro at bus address 255 in firmware upgrade mode"}));
    }

    void paramsAsJsonHoldTheDrivesValuesAndRanges()
    {
        const Result r = run({"params", port(), "3", "--json"});
        QCOMPARE(r.status, 0);
        const QJsonArray rows = QJsonDocument::fromJson(r.out.toUtf8()).array();
        const Parameters table = buildParameterTable();
        QStringList names;
        for (const QJsonValue &v : rows) {
            const QJsonObject o = v.toObject();
            const Parameter p = table.byName(o["name"].toString());
            names << p.name;
            const int addr = p.addr;
            QCOMPARE(o["value"].toDouble(), p.fromDrive(bus.drive(3)->value(addr)));
            QCOMPARE(o["min"].toDouble(), p.fromDrive(bus.drive(3)->minimum(addr)));
            QCOMPARE(o["max"].toDouble(), p.fromDrive(bus.drive(3)->maximum(addr)));
        }
        QVERIFY(names.contains("KVP"));
        QVERIFY(!names.contains("TRF1"));   // a Varo-only row
    }

    void setAppliesAndReadsBack()
    {
        const std::int32_t before = bus.drive(1)->value(202);
        const int wanted = before == 40 ? 41 : 40;
        const Result r = run({"set", port(), "1", QStringLiteral("KVP=%1").arg(wanted)});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out.trimmed(), QStringLiteral("KVP = %1").arg(wanted));
        QCOMPARE(bus.drive(1)->value(202), wanted);
    }

    void setRefusesBadEditsWithoutWriting_data()
    {
        QTest::addColumn<QString>("assignment");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown") << "XYZ=1" << "Unknown parameter XYZ";
        QTest::newRow("read-only") << "HWTYPE=4000" << "Parameter HWTYPE is read-only";
        QTest::newRow("range") << "KVP=99999999" << "outside the drive's range";
        QTest::newRow("syntax") << "KVP" << "Expected NAME=VALUE";
    }
    void setRefusesBadEditsWithoutWriting()
    {
        QFETCH(QString, assignment);
        QFETCH(QString, message);
        const std::int32_t before = bus.drive(1)->value(202);
        const Result r = run({"set", port(), "1", assignment});
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(bus.drive(1)->value(202), before);
    }

    void oldFirmwareIsRefusedWithTheGateMessage()
    {
        const Result r = run({"info", port(), "7"});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("Device firmware version too old, not supported by this software "
                                "version."),
                 qPrintable(r.err));
        QVERIFY(r.err.contains("Connected FW Version is 1080"));
        QVERIFY(!r.err.contains("<br"));
        QVERIFY2(!r.err.contains("OBCMD_") && !r.err.contains("Task "), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    void infoOnABootloader()
    {
        const Result r = run({"info", port(), "255"});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains("Mode: firmware upgrade"), qPrintable(r.out));
        QVERIFY(r.out.contains("Bootloader version: 1250"));
    }

    void badUsageExitsWithTwo()
    {
        QCOMPARE(run({"params", port(), "0"}).status, 2);
        QCOMPARE(run({"frobnicate", port()}).status, 2);
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
