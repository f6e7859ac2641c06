/*
 * Checks the two text forms of a capture, the HTML page with its chart scripts and the
 * semicolon-separated table, and the choice of export by file name. A capture comes ready from the
 * fixture, or from a CaptureAssembler where the test needs particular samples or fewer than a full
 * download. The page is never run here: its script is searched as text, so spaces, quotes and the
 * order of series in the expected strings must match the page builder exactly. The file tests
 * write into temporary folders and look at what remains there.
 */
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "capturecsv.h"
#include "graphpage.h"
#include "scope_fixture.h"

// The graph page built from a capture, and the capture as CSV.
class TstScopeExport : public QObject
{
    Q_OBJECT

private:
    // Returns the first bracketed group of each match, in page order, so a pattern needs at least
    // one group. It stands outside the slots section because Qt Test would take a private slot for
    // a test.
    static QStringList matches(const QString &text, const QString &pattern)
    {
        QStringList out;
        QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
        while (it.hasNext())
            out << it.next().captured(1);
        return out;
    }

private slots:
    // One chart area per group in order of first appearance; a chart statement for every
    // change of group, so a group split by another is drawn twice with the same series.
    void chartGrouping_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("areas");
        QTest::addColumn<QStringList>("charts");
        QTest::newRow("two groups")
            << QStringList{"torqueref", "velmeas"} << QStringList{"Torque", "Velocity"}
            << QStringList{"var Torque=$.plot($(\"#Torque\"),[{ data: torqueref, label: "
                           "\"Torque setpoint [A]\"} ], options);",
                           "var Velocity=$.plot($(\"#Velocity\"),[{ data: velmeas, label: "
                           "\"Velocity achieved\"} ], options);"};
        // Series of one group are joined into a single statement in table order. The same string
        // serves two rows below, which shows that an interrupted group is drawn with the full list
        // and not just with its neighbouring channels.
        const QString torque = "var Torque=$.plot($(\"#Torque\"),[{ data: torqueref, label: "
                               "\"Torque setpoint [A]\"} , { data: fluxcurrent, label: \"Flux "
                               "current\"} ], options);";
        QTest::newRow("flux current shares the torque chart")
            << QStringList{"torqueref", "fluxcurrent"} << QStringList{"Torque"}
            << QStringList{torque};
        // The groups run Torque, Other, Torque: two areas but three statements, the third equal to
        // the first.
        QTest::newRow("torque split by other")
            << QStringList{"torqueref", "outputvolt", "fluxcurrent"}
            << QStringList{"Torque", "Other"}
            << QStringList{torque,
                           "var Other=$.plot($(\"#Other\"),[{ data: outputvolt, label: \"Output "
                           "voltage [%]\"} ], options);",
                           torque};
    }
    void chartGrouping()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, areas);
        QFETCH(QStringList, charts);
        const QString page = buildGraphPage(scopetest::captureOf(names), "", "Varo Pro");
        QCOMPARE(matches(page, "<div id=\"(\\w+)\" style=\"width:100%;height:400px;\"></div>\n"),
                 areas);
        // The dot does not match a line break, so each statement has to stand on one line of the
        // page.
        QCOMPARE(matches(page, "(var \\w+=\\$\\.plot\\(.*\\);)\n"), charts);
        // Each chart statement is followed by the zoom of its group with the same series.
        QCOMPARE(matches(page, "\\$\\(\"#(\\w+)\"\\)\\.bind\\(\"plotselected\"").size(),
                 charts.size());
        // Only data arrays begin with a bracket after the equals sign; chart statements begin with
        // $.plot. A channel therefore has its data written once, even when its chart is drawn
        // twice.
        QCOMPARE(matches(page, "(var \\w+=\\[)").size(), names.size());
    }

    void pageText()
    {
        QList<CaptureData> capture = scopetest::channelsNamed({"hvbusvolt", "torqueref"});
        CaptureAssembler assembler(capture, 0.0004);
        // Torque comes first in table order although it is named second, so it takes samples 0, 2
        // and 4, and the bus voltage 1 and 3. 0x1234 = 4660 gives 4660 / 560 = 8.32143 and 100 /
        // 560 = 0.178571. The value 28000 would be a third torque point, 50, which the page leaves
        // out.
        const qint32 samples[] = {0x1234, 0xFFFF, 100, 0xFFFF, 28000};
        for (int k = 0; k < 5; ++k)
            assembler.add(k, samples[k]);
        const QDateTime when(QDate(2024, 3, 7), QTime(9, 5, 1));
        const QString page =
            buildGraphPage(capture, "<table><tr><td>KVP</td></tr></table>", "Varo Pro", when);

        // The last selected channel has two points: the first, with three, writes two as well.
        QVERIFY(page.contains("var torqueref=[[0,8.32143],[0.0004,0.178571]];\n"));
        QVERIFY(page.contains("var hvbusvolt=[[0,655.35],[0.0004,655.35]];\n"));
        QVERIFY(page.contains("Varo Pro&nbsp;&nbsp;|&nbsp;&nbsp;07.03.2024 09:05:01"));
        // The parameter table goes in as HTML, unescaped, as the last thing in the body.
        QVERIFY(page.contains("<table><tr><td>KVP</td></tr></table>\n</body>"));
        QVERIFY(page.contains("<title>Flot Examples</title>"));
        for (const char *link : {"qmext://exportpdf", "qmext://reloadplots", "qmext://showhelp"})
            QVERIFY(page.contains(QLatin1String(link)));
        QVERIFY(page.contains("selection: { mode: \"xy\" }"));
        QVERIFY(page.contains("ranges.xaxis.to - ranges.xaxis.from < 0.00001"));
        QVERIFY(page.contains("Other = $.plot($(\"#Other\"), [{ data: hvbusvolt"));
        // The model and numbered placeholders must all be filled; one left over would show in the
        // page or break its script.
        QVERIFY(!page.contains("%DRIVEMODEL%"));
        QVERIFY(!page.contains("%1"));
        QVERIFY(!page.contains("%2"));
    }

    // A previous capture adds dashed curves of the channels both captures hold, each after the
    // current curves of its chart and pointing at the one it follows; its own point count.
    // Without one the page is the plain page.
    void previousCurves()
    {
        const QDateTime when(QDate(2024, 3, 7), QTime(9, 5, 1));
        const QList<CaptureData> capture =
            scopetest::captureOf({"torqueref", "velreference", "velmeas"});
        // The names are given out of order and include a channel the current capture lacks. In
        // table order the samples go to velreference, velmeas and outputvolt in turn, so velmeas
        // gets samples 1 and 4, which are 100 and 400, at this capture's own period of 0.001.
        QList<CaptureData> previous =
            scopetest::channelsNamed({"velmeas", "outputvolt", "velreference"});
        CaptureAssembler assembler(previous, 0.001);
        for (int k = 0; k < 6; ++k)
            assembler.add(k, 100 * k);
        QCOMPARE(sharedChannels(capture, previous), QStringList({"velreference", "velmeas"}));

        const QString page = buildGraphPage(capture, "", "Varo Pro", when, &previous);
        QCOMPARE(matches(page, "(var previous_\\w+=)"),
                 QStringList({"var previous_velreference=", "var previous_velmeas="}));
        QVERIFY(page.contains("var previous_velmeas=[[0,100],[0.001,400]];\n"));
        // The number after follows is an index into the series of the same chart, not into the
        // whole page: 0 is velreference and 1 is velmeas. Current curves have to stay in front, or
        // these indexes would point at the wrong ones.
        const QString velocity =
            "[{ data: velreference, label: \"Velocity setpoint\"} , { data: velmeas, label: "
            "\"Velocity achieved\"} , { data: previous_velreference, label: \"Velocity setpoint "
            "(previous)\", follows: 0, lines: { dashes: [6, 4] }} , { data: previous_velmeas, "
            "label: \"Velocity achieved (previous)\", follows: 1, lines: { dashes: [6, 4] }} ]";
        QVERIFY(page.contains("var Velocity=$.plot($(\"#Velocity\")," + velocity + ", options);"));
        QVERIFY(page.contains("Velocity = $.plot($(\"#Velocity\"), " + velocity));
        QVERIFY(page.contains("var Torque=$.plot($(\"#Torque\"),[{ data: torqueref, label: "
                              "\"Torque setpoint [A]\"} ], options);"));

        QCOMPARE(buildGraphPage(capture, "", "Varo Pro", when, nullptr),
                 buildGraphPage(capture, "", "Varo Pro", when));
        QVERIFY(!buildGraphPage(capture, "", "Varo Pro", when).contains("previous"));
        // A previous capture is given here but shares no channel, so it adds nothing to the page.
        const QList<CaptureData> other = scopetest::captureOf({"posmeas"});
        QVERIFY(sharedChannels(capture, other).isEmpty());
        QVERIFY(!buildGraphPage(capture, "", "Varo Pro", when, &other).contains("previous"));
    }

    // A capture missing samples says so above its charts; a whole one carries no note.
    void incompleteCaptureNote()
    {
        const QList<CaptureData> whole = scopetest::captureOf({"torqueref", "velmeas"});
        QVERIFY(isCompleteCapture(whole));
        QVERIFY(!buildGraphPage(whole, "", "Varo Pro").contains("captureNote"));
        QVERIFY(!buildGraphPage(whole, "", "Varo Pro").contains("%CAPTURENOTE%"));

        QList<CaptureData> part = scopetest::channelsNamed({"torqueref", "velmeas"});
        CaptureAssembler assembler(part, 0.0004);
        // 1240 samples over two channels are 620 points each. The count is summed over the
        // channels and measured against 2000, whatever the number of channels selected.
        for (int k = 0; k < 1240; ++k)
            assembler.add(k, k);
        QCOMPARE(capturedSamples(part), 1240);
        QVERIFY(!isCompleteCapture(part));
        const QString page = buildGraphPage(part, "", "Varo Pro");
        QVERIFY(page.contains("<p id=\"captureNote\""));
        QVERIFY(page.contains("Incomplete capture: the download stopped after 1240 of 2000 "
                              "samples, so only the time steps read before that are shown."));
        // indexOf gives -1 for missing text, which would pass this comparison; the check for the
        // note above rules that out.
        QVERIFY(page.indexOf("captureNote") < page.indexOf("<div id=\"Torque\""));
    }

    void baseUrlReachesTheScripts()
    {
        // The page names its scripts relative to its own place, so the base has to lie one folder
        // below flot for "../jquery.js" to reach flot/jquery.js.
        const QUrl base = graphPageBaseUrl("/opt/vorlane");
        QCOMPARE(base.resolved(QUrl("../jquery.js")).toLocalFile(),
                 QStringLiteral("/opt/vorlane/flot/jquery.js"));
    }

    void csvText()
    {
        // Even samples go to torque and odd ones to velocity: -560 / 560 is -1, and sample k = 1
        // gives 1001. The period 7 / 17500 is 0.0004 s.
        const QList<CaptureData> capture = scopetest::captureOf(
            {"torqueref", "velmeas"}, 7 / 17500.0, [](int k) { return k % 2 ? 1000 + k : -560; });
        const QStringList lines = captureCsvText(capture).split('\n');
        QCOMPARE(lines.size(), 1000 + 2); // header, 1000 steps, the empty rest after the end
        QCOMPARE(lines.at(0), QStringLiteral("Time;Torque setpoint [A];Velocity achieved"));
        QCOMPARE(lines.at(1), QStringLiteral("0;-1;1001"));
        QCOMPARE(lines.at(2), QStringLiteral("0.0004;-1;1003"));
        QCOMPARE(lines.at(1000), QStringLiteral("0.3996;-1;2999"));
        QCOMPARE(lines.last(), QString());
    }

    void csvFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("graphs.CSV");
        const QList<CaptureData> capture = scopetest::captureOf({"hvbusvolt"});
        QCOMPARE(writeCaptureCsv(capture, path), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is opened without text mode, so its line ends are compared as they are, and its
        // bytes are read in the local 8-bit encoding.
        QCOMPARE(QString::fromLocal8Bit(file.readAll()), captureCsvText(capture));
    }

    // A file that cannot be written is reported; nothing is left behind.
    void csvFailures_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("a folder") << "folder.csv";
        QTest::newRow("missing folder") << "missing/graphs.csv";
    }
    void csvFailures()
    {
        QFETCH(QString, relative);
        QTemporaryDir dir;
        // The folder is made for both rows: it blocks the first path and is the one entry expected
        // to remain after either failure.
        QVERIFY(QDir(dir.path()).mkdir("folder.csv"));
        const QString path = dir.filePath(relative);
        const QString message = writeCaptureCsv(scopetest::captureOf({"velmeas"}), path);
        QVERIFY2(message.startsWith("Could not save " + path + ": "), qPrintable(message));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{"folder.csv"});
    }

    void exportKind_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");
        QTest::newRow("png") << "/tmp/graphs.png" << int(GraphExportKind::Png);
        QTest::newRow("PNG") << "/tmp/GRAPHS.PNG" << int(GraphExportKind::Png);
        QTest::newRow("csv") << "/tmp/data.csv" << int(GraphExportKind::Csv);
        QTest::newRow("Csv") << "/tmp/data.Csv" << int(GraphExportKind::Csv);
        QTest::newRow("txt") << "/tmp/data.txt" << int(GraphExportKind::None);
        QTest::newRow("no dot") << "/tmp/graphspng" << int(GraphExportKind::None);
        // Only the suffix of the last path part counts, in any letter case; a dot in a folder name
        // does not.
        QTest::newRow("png folder") << "/tmp/x.png/data" << int(GraphExportKind::None);
    }
    void exportKind()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        QCOMPARE(int(graphExportKind(path)), kind);
    }
};

QTEST_APPLESS_MAIN(TstScopeExport)
#include "tst_scope_export.moc"
