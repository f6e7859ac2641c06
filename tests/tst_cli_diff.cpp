#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include "simbus.h"
#include "tst_cli_support.h"

// vorlanectl diff run as a process: a drive against a settings file and two files against
// each other; exit 0 when equal, 3 when they differ, 1 and 2 as for every command.
class TestCliDiff : public QObject
{
    Q_OBJECT

    using Result = clitest::Result;

    sim::SimBus bus;
    QTemporaryDir dir;
    QString varoFile;
    QString peltonFile;

    QString port() const { return QString::fromStdString(bus.path()); }
    Result run(const QStringList &args) { return clitest::runVorlanectl(args); }

private slots:
    void initTestCase()
    {
        for (auto [address, type] : {std::pair{1, 11001}, std::pair{3, 4000}}) {
            sim::DriveConfig d;
            d.address = address;
            d.hwType = type;
            bus.addDrive(d);
        }
        std::string error;
        QVERIFY2(bus.start(&error), error.c_str());
        varoFile = dir.filePath("varo.drc");
        peltonFile = dir.filePath("pelton.drc");
        QCOMPARE(run({"backup", port(), "1", varoFile}).status, 0);
        QCOMPARE(run({"backup", port(), "3", peltonFile}).status, 0);
        // The backup cut off in copying after a whole line: its entry count, written last, is
        // gone.
        QFile whole(varoFile);
        QFile cut(dir.filePath("cut.drc"));
        QVERIFY(whole.open(QIODevice::ReadOnly) && cut.open(QIODevice::WriteOnly));
        const QByteArray text = whole.readAll();
        cut.write(text.left(text.lastIndexOf('\n', text.size() / 2) + 1));
    }

    // The drive against its own backup, then after a change on the drive: only the changed
    // parameter, with both values and the range; nothing is written to the drive.
    void driveAgainstFile()
    {
        Result r = run({"diff", port(), "1", varoFile});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QStringLiteral("The settings are the same\n"));

        bus.drive(1)->setValue(202, 2500); // KVP
        bus.takeLog();
        r = run({"diff", port(), "1", varoFile});
        bus.drive(1)->setValue(202, 1500);
        QCOMPARE(r.status, 3);
        const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).startsWith("Name  Drive  varo.drc  Range"), qPrintable(r.out));
        QVERIFY2(QRegularExpression("^KVP +2500 +1500 +0 to \\d+$").match(lines.at(1)).hasMatch(),
                 qPrintable(r.out));
        for (const sim::LoggedFrame &f : bus.takeLog())
            QVERIFY(f.id != 0x34); // no buffered writes; reads only
        QCOMPARE(bus.drive(1)->value(202), 1500);
    }

    // What a load and an apply would change, predicted from the drive's backup with one entry
    // edited: values go through the page fields (truncated, clamped by the file's range, as the
    // drive gets them); read-only values are listed apart and do not count; a file the load
    // refuses is refused (exit 2) and nothing of it is listed. A restore of the file writes
    // what the diff predicts: after it, the diff finds the drive and the file the same.
    void predictsLoadAndApply_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value"); // as written in the file
        QTest::addColumn<double>("max");    // NaN: the backup's
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out"); // a pattern of the whole output
        QTest::addColumn<int>("restored"); // the exit status of a restore of the file
        const double keep = qQNaN();
        const QString head = "Name +Drive +edited\\.drc +Range +Not applied\n";
        QTest::newRow("the same value") << "KVP"
                                        << "1500" << keep << 0 << "The settings are the same\n"
                                        << 0;
        QTest::newRow("a fraction the field truncates away")
            << "KVP"
            << "1500.6" << keep << 0 << "The settings are the same\n"
            << 0;
        QTest::newRow("a fraction the field truncates")
            << "KVP"
            << "1499.6" << keep << 3
            << head + "KVP +1500 +1499 \\(1499\\.6 in the file\\) +0 to \\d+\n"
            << 0;
        QTest::newRow("the file's maximum clamps")
            << "KVP"
            << "2500" << 2000.0 << 3 << head + "KVP +1500 +2000 \\(2500 in the file\\) +0 to \\d+\n"
            << 0;
        QTest::newRow("poles the drive gets as the same pole pairs")
            << "MPC"
            << "7" << keep << 0 << "The settings are the same\n"
            << 0;
        QTest::newRow("poles the drive gets as other pole pairs")
            << "MPC"
            << "9" << keep << 3
            << head + "MPC +8 magnetic poles +10 magnetic poles \\(9 in the file\\) +2 to 100\n"
            << 0;
        QTest::newRow("another serial number, listed apart")
            << "HWSERIAL"
            << "4711" << keep << 0
            << "The settings are the same\n\nNever written by a load and an apply, so not "
               "counted as differences:\n" +
                   head +
                   "HWSERIAL +\\d+ +4711 +\\d+ to \\d+ +read-only: never written to a "
                   "drive\n"
            << 0;
        QTest::newRow("a value that is no number") << "KVP"
                                                   << "abc" << keep << 2 << "" << 2;
        QTest::newRow("an unknown name") << "XYZ"
                                         << "1" << keep << 2 << "" << 2;
        QTest::newRow("a decimal the field rounds")
            << "TRA1"
            << "1.2346" << keep << 3
            << head + "TRA1 +0 A +1\\.23 A \\(1\\.2346 in the file\\) +0 to 5\n"
            << 0;
        // The choice outside the list is none, which the drive refuses: not restored.
        QTest::newRow("a choice outside the list")
            << "CEI"
            << "7" << keep << 3
            << head + "CEI +0 +-1 \\(7 in the file\\) +0 to 2 +outside the drive's range 0 to 2\n"
            << 1;
    }

    void predictsLoadAndApply()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(double, max);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFile backup(varoFile);
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(backup.readAll());
        // The element of that name gets the value (and maximum); an unknown name is added.
        const QRegularExpression element(QStringLiteral("^(\\d+)\\\\name=%1$").arg(name),
                                         QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = element.match(text);
        if (m.hasMatch()) {
            const QString n = m.captured(1);
            text.replace(QRegularExpression(QStringLiteral("^%1\\\\value=.*$").arg(n),
                                            QRegularExpression::MultilineOption),
                         n + "\\value=" + value);
            if (!qIsNaN(max))
                text.replace(QRegularExpression(QStringLiteral("^%1\\\\max=.*$").arg(n),
                                                QRegularExpression::MultilineOption),
                             n + "\\max=" + QString::number(max));
        } else {
            text.replace("[QMT3Params]\n",
                         "[QMT3Params]\n99\\name=" + name + "\n99\\value=" + value + "\n");
            text.replace(QRegularExpression("^size=\\d+$", QRegularExpression::MultilineOption),
                         "size=99");
        }
        const QString path = dir.filePath("edited.drc");
        QFile edited(path);
        QVERIFY(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
        edited.write(text.toUtf8());
        edited.close();
        const Result r = run({"diff", port(), "1", path});
        QCOMPARE(r.status, status);
        QVERIFY2(QRegularExpression("^" + out + "$").match(r.out).hasMatch(), qPrintable(r.out));
        if (status == 2)
            QVERIFY2(r.err.startsWith(path + ": "), qPrintable(r.err));

        QFETCH(int, restored);
        const auto putBack = qScopeGuard([&] { run({"restore", port(), "1", varoFile}); });
        const Result restore = run({"restore", port(), "1", path});
        QCOMPARE(restore.status, restored);
        if (restored == 0) {
            const Result again = run({"diff", port(), "1", path});
            QVERIFY2(again.status == 0, qPrintable(again.out));
        }
    }

    // Two files of different drive models as JSON: the device type and what the first file's
    // model lacks are listed apart, as a load and an apply never write them; the values both
    // models have are the same, so the settings count as equal.
    void fileAgainstFileAsJson()
    {
        const Result r = run({"diff", peltonFile, varoFile, "--json"});
        QCOMPARE(r.status, 0);
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(o.value("equal").toBool(), true);
        QCOMPARE(o.value("differences").toArray(), QJsonArray());
        QCOMPARE(o.value("model").toString(), QStringLiteral("PELTON"));
        QVERIFY(o.value("warning").toString().startsWith("Warning: the loaded file is saved on "
                                                         "different device type VARO Pro"));
        QStringList reasons;
        for (const QJsonValue &v : o.value("notWritten").toArray()) {
            const QJsonObject d = v.toObject();
            reasons << d.value("name").toString() + "=" +
                           d.value("notApplied").toArray().first().toString();
        }
        QVERIFY2(reasons.contains("HWTYPE=deviceType"), qPrintable(reasons.join(' ')));
        QVERIFY2(reasons.contains("TRF1=notOnModel"), qPrintable(reasons.join(' ')));
        QCOMPARE(run({"diff", varoFile, varoFile}).status, 0);
    }

    // PORT, VARO and MISSING stand for the simulator's port, a good file and a missing one.
    void failures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << QStringList{"PORT", "1", "MISSING"} << 2
                                      << "Error reading settings from file MISSING";
        QTest::newRow("missing first file")
            << QStringList{"MISSING", "VARO"} << 2 << "Error reading settings from file MISSING";
        QTest::newRow("file cut short")
            << QStringList{"PORT", "1", "CUT"} << 2 << "Error reading settings from file CUT.";
        QTest::newRow("first file cut short")
            << QStringList{"CUT", "VARO"} << 2 << "Error reading settings from file CUT.";
        QTest::newRow("bad node") << QStringList{"PORT", "0", "VARO"} << 2
                                  << "NODE must be a bus address from 1 to 255";
        QTest::newRow("no drive there") << QStringList{"PORT", "9", "VARO"} << 1 << "";
        QTest::newRow("one file") << QStringList{"VARO"} << 2 << "Missing arguments";
    }
    void failures()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        const QString missing = dir.filePath("missing.drc");
        args.replaceInStrings("PORT", port());
        args.replaceInStrings("VARO", varoFile);
        const QString cut = dir.filePath("cut.drc");
        args.replaceInStrings("MISSING", missing);
        args.replaceInStrings("CUT", cut);
        message.replace("MISSING", missing);
        message.replace("CUT", cut);
        const Result r = run(QStringList{"diff"} + args);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    void helpNamesTheExitStatus()
    {
        const Result r = run({"--help"});
        QVERIFY(r.out.contains("  3  diff: the settings differ\n"));
        QVERIFY(r.out.contains("diff PORT NODE FILE.drc | A.drc B.drc | PORT all DIR [--json]"));
    }
};

QTEST_GUILESS_MAIN(TestCliDiff)
#include "tst_cli_diff.moc"
