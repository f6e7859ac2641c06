#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QErrorMessage>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWebEngineView>
#include <QtTest>

#include "mw.h"
#include "registers.h"
#include "tst_mwsupport.h"
#include "tst_websupport.h"

using mwtest::widget;

// The capture box and the graph page of the real window against a simulated drive: a step
// of the test stimulus captured and shown, the page's links clicked with the mouse, zoom and
// its restore, PNG and CSV export.
class TestMwScope : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void stimulusStepShownAsGraphs();
    void exportFromTheLink();
    void exportFailuresAreReported_data();
    void exportFailuresAreReported();
    void zoomAndRestore();
    void previousCaptureBesideTheNew();
    void repeatingCapture();
    void backToHelp();
    void failedDownloadShownAsIncomplete();
    void adapterGoneDuringTheDownload();

private:
    void capture(const QStringList &boxes, const QString &rate, int trigger);
    void waitForGraph(int count);
    QString pageTitle() { return view->page()->title(); }
    void clickElement(const QString &selector);
    void redrawThroughLink(const QString &selector);
    QString saveThroughLink(const QString &fileName);
    QStringList xTicks(const QString &chart);
    QStringList figureCells();
    QStringList curveLabels(const QString &chart);
    QString previousLinkText();

    std::unique_ptr<sim::SimBus> bus;
    MW *window = nullptr;
    QWebEngineView *view = nullptr;
    QTemporaryDir dir;
    // Graph pages the window has put up (counted after its own slot), the view's loads
    // finished before the last of them, and the capture button's texts.
    int graphsShown = 0;
    std::unique_ptr<QSignalSpy> loads;
    qsizetype loadsBeforeGraph = 0;
    QStringList buttonTexts;
};

void TestMwScope::initTestCase()
{
    mwtest::isolateSettings();
    sim::DriveConfig drive = mwtest::driveAt(1, 11001);
    drive.softEnabled = true;
    bus = mwtest::startBus({drive});
    // Acceleration without limit: the velocity setpoint steps with the square wave.
    bus->drive(1)->setValue(800, 32767);
    window = new MW(true);
    window->resize(1300, 730);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    view = widget<QWebEngineView>(window, "helpView");
    loads = std::make_unique<QSignalSpy>(view, &QWebEngineView::loadFinished);
    connect(&window->worker(), &Connection::plotReady, this, [this] {
        ++graphsShown;
        loadsBeforeGraph = loads->size();
    });
    connect(&window->worker(), &Connection::updateCaptureButtonText, this,
            [this](const QString &text) { buttonTexts << text; });

    QVERIFY(mwtest::connectRowWithRetries(window, 0));
    QTRY_VERIFY_WITH_TIMEOUT(widget<QSpinBox>(window, "KVP")->maximum() > 0, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->hasUnappliedChanges(), 30000);
}

void TestMwScope::cleanupTestCase()
{
    widget<QCheckBox>(window, "stimulusEnabled")->setChecked(false);
    delete window;
    bus.reset();
}

// Ticks the named capture boxes (and no others), picks rate and trigger and starts; returns
// once the graph page of that capture has been drawn.
void TestMwScope::capture(const QStringList &boxes, const QString &rate, int trigger)
{
    for (QCheckBox *box : widget<QWidget>(window, "page_testing")->findChildren<QCheckBox *>()) {
        if (box->objectName().startsWith("Scope", Qt::CaseInsensitive))
            box->setChecked(boxes.contains(box->objectName()));
    }
    widget<QComboBox>(window, "ScopeSampleRate")->setCurrentText(rate);
    widget<QComboBox>(window, "captureTrigger")->setCurrentIndex(trigger);
    auto *start = widget<QPushButton>(window, "ScopeCaptureNow");
    const int shown = graphsShown;
    buttonTexts.clear();
    start->click();
    waitForGraph(shown + 1);
    QTRY_COMPARE_WITH_TIMEOUT(buttonTexts.mid(0, 3),
                              QStringList({"Scope waiting..", "Downloading..", "Start capture"}),
                              20000);
    if (!widget<QCheckBox>(window, "repeatCapture")->isChecked())
        QCOMPARE(start->text(), QStringLiteral("Start capture"));
}

// Waits until the window has shown its count-th graph page and that page has drawn its
// charts. Another page still loading (a guide page) or a refused link may finish first.
void TestMwScope::waitForGraph(int count)
{
    QTRY_VERIFY_WITH_TIMEOUT(graphsShown >= count, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(loads->mid(loadsBeforeGraph).contains(QVariantList{true}), 60000);
    QTRY_COMPARE_WITH_TIMEOUT(pageTitle(), QStringLiteral("Flot Examples"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(webtest::graphsDrawn(view), 20000);
}

// A real mouse click: links to the page's own scheme only arrive from a user's gesture. The
// element is scrolled into the view first; its box is then taken in the view's coordinates.
void TestMwScope::clickElement(const QString &selector)
{
    const QVariantList box =
        webtest::evaluate(view, QString("(function () { var e = document.querySelector(\"%1\");"
                                        "e.scrollIntoView({block: 'nearest'});"
                                        "var r = e.getBoundingClientRect();"
                                        "return [r.left, r.top, r.width, r.height]; })()")
                                    .arg(selector))
            .toList();
    QVERIFY2(box.size() == 4, qPrintable(selector));
    const QRectF r(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble());
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, r.center().toPoint());
}

// Clicks a link that draws the page again. The refused link ends a load of its own first,
// unsuccessful; the page drawn again is a load of its own and succeeds. Drawn while the refused
// one was still being ended, it would be taken into that load and its end never reported. A
// load of the page that fails (a busy machine) is followed by the page drawn again.
void TestMwScope::redrawThroughLink(const QString &selector)
{
    const qsizetype before = loads->size();
    clickElement(selector);
    QTRY_VERIFY_WITH_TIMEOUT(loads->mid(before).contains(QVariantList{true}), 30000);
    const QList<QVariantList> ends = loads->mid(before);
    QVERIFY2(ends.size() >= 2 && ends.size() <= 4, qPrintable(QString::number(ends.size())));
    QCOMPARE(ends.first(), QVariantList{false});
    QCOMPARE(ends.count(QVariantList{true}), 1);
    QCOMPARE(ends.last(), QVariantList{true});
    QTRY_VERIFY_WITH_TIMEOUT(webtest::graphsDrawn(view), 20000);
}

// Clicks "Save as file" and answers the save dialog with a file in the test folder.
QString TestMwScope::saveThroughLink(const QString &fileName)
{
    const QString path = dir.filePath(fileName);
    auto answer = mwtest::onNextModal([path](QDialog *d, mwtest::ModalRecord &record) {
        auto *files = qobject_cast<QFileDialog *>(d);
        record.text = d->windowTitle();
        record.rows = files->nameFilters();
        record.informativeText = QFileInfo(files->selectedFiles().value(0)).fileName();
        // Typed like a user would: the dialog keeps a path into a missing folder as it is.
        files->findChild<QLineEdit *>("fileNameEdit")->setText(path);
        d->accept();
    });
    clickElement("a[href^='qmext://exportpdf']");
    [&] { QTRY_VERIFY_WITH_TIMEOUT(answer->seen, 20000); }();
    mwtest::disarm(answer);
    [&] {
        QCOMPARE(answer->text, QStringLiteral("Save graphs to file"));
        QCOMPARE(answer->rows, QStringList({"Portable Network Graphics (*.png)",
                                            "Raw data as text file (*.csv)"}));
        QCOMPARE(answer->informativeText, QStringLiteral("graphs.png"));
    }();
    return path;
}

QStringList TestMwScope::xTicks(const QString &chart)
{
    return webtest::evaluate(view, QString("Array.from(document.querySelectorAll("
                                           "'#%1 .flot-x-axis text')).map(t => t.textContent)")
                                       .arg(chart))
        .toStringList();
}

// The texts of the step figures table under the charts.
QStringList TestMwScope::figureCells()
{
    return webtest::evaluate(view, "Array.from(document.querySelectorAll('table.stepfigures "
                                   "td')).map(td => td.textContent)")
        .toStringList();
}

QStringList TestMwScope::curveLabels(const QString &chart)
{
    return webtest::evaluate(
               view, QString("$('#%1').data('plot').getData().map(s => s.label)").arg(chart))
        .toStringList();
}

QString TestMwScope::previousLinkText()
{
    return webtest::evaluate(view, "(function () { var a = document.querySelector("
                                   "\"a[href^='qmext://previouscapture']\"); "
                                   "return a ? a.textContent : ''; })()")
        .toString();
}

// The square wave's step triggers the capture; each signal group gets its chart, and the
// velocity pair its step figures under them.
void TestMwScope::stimulusStepShownAsGraphs()
{
    widget<QListWidget>(window, "pageSelector")->setCurrentRow(6);
    widget<QSpinBox>(window, "stimulusTarget1")->setValue(2000);
    widget<QSpinBox>(window, "stimulusTarget2")->setValue(-2000);
    widget<QDoubleSpinBox>(window, "stimulusDelay1")->setValue(0.3);
    widget<QDoubleSpinBox>(window, "stimulusDelay2")->setValue(0.3);
    widget<QPushButton>(window, "enable_drive")->click();
    widget<QCheckBox>(window, "stimulusEnabled")->setChecked(true);
    QTRY_VERIFY_WITH_TIMEOUT(bus->drive(1)->value(551) != 0, 20000);

    capture({"ScopeTorqRef", "ScopeVelRef", "ScopeVelMeas", "ScopeHVBus"}, "500 Hz", 3);
    QCOMPARE(webtest::evaluate(view, "Array.from(document.querySelectorAll('body > div[id]'))"
                                     ".map(e => e.id)")
                 .toStringList(),
             QStringList({"Torque", "Velocity", "Other"}));
    QVERIFY(webtest::evaluate(view, "document.body.innerText").toString().contains("VARO Pro"));

    const QStringList cells = figureCells();
    QVERIFY2(cells.value(0) == QStringLiteral("Velocity setpoint \u2192 Velocity achieved") &&
                 cells.value(1) == QStringLiteral("1") && cells.value(2).endsWith(" ms") &&
                 cells.value(4).endsWith(" ms"),
             qPrintable(cells.join('|')));
    // The first capture has none before it to compare with.
    QCOMPARE(previousLinkText(), QString());
}

// "Save as file": a PNG of the whole page, every chart with its curves and the step figures
// (their heads shaded); then the data as CSV.
void TestMwScope::exportFromTheLink()
{
    const QList<QRect> charts = {webtest::elementRect(view, "#Torque"),
                                 webtest::elementRect(view, "#Velocity"),
                                 webtest::elementRect(view, "#Other")};
    const QRect figureHeads = webtest::elementRect(view, "table.stepfigures tr");
    QVERIFY(figureHeads.top() > charts.last().bottom());
    const int pageHeight = webtest::evaluate(view, "document.documentElement.scrollHeight").toInt();
    QVERIFY(pageHeight > view->height());

    const QString png = saveThroughLink("graphs.PNG");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(png), 60000);
    const QImage image(png, "png");
    // The page is as wide as the view or its parameter table, never wider than 1100.
    const int pageWidth = webtest::evaluate(view, "document.documentElement.scrollWidth").toInt();
    QVERIFY2(image.width() >= qMin(pageWidth, 1100) - 20 && image.width() <= 1100,
             qPrintable(QString("%1 %2").arg(image.width()).arg(pageWidth)));
    QVERIFY(qAbs(image.height() - pageHeight) < 40);
    for (const QRect &chart : charts)
        QVERIFY2(webtest::colouredPixels(image, chart.adjusted(40, 10, -10, -30)) > 200,
                 qPrintable(QString::number(chart.top())));
    // The view's narrower page may wrap the lines above: a margin for the wider picture.
    QVERIFY(webtest::colouredPixels(image, figureHeads.adjusted(0, -40, 0, 40)) >
            figureHeads.width() * 10);

    const QString csv = saveThroughLink("data.csv");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(csv), 20000);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split('\n');
    QCOMPARE(lines.first(), QStringLiteral("Time;Torque setpoint [A];Velocity setpoint;"
                                           "Velocity achieved;HV bus voltage [VDC]"));
    QVERIFY(lines.at(1).startsWith("0;"));
    QVERIFY(lines.at(2).startsWith("0.002;"));
    QCOMPARE(lines.size(), 500 + 2);
    // The square wave's velocity setpoint is seen at both of its levels.
    double low = 0;
    double high = 0;
    for (int i = 1; i < 501; ++i) {
        const double v = lines.at(i).split(';').value(2).toDouble();
        low = qMin(low, v);
        high = qMax(high, v);
    }
    QVERIFY2(low < -20 && high > 20, qPrintable(QString("%1 %2").arg(low).arg(high)));
}

void TestMwScope::exportFailuresAreReported_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("message");
    QTest::newRow("other suffix") << "graphs.txt"
                                  << "Nothing was saved";
    QTest::newRow("picture into a missing folder") << "missing/graphs.png"
                                                   << "Could not save";
    QTest::newRow("data into a missing folder") << "missing/data.csv"
                                                << "Could not save";
}

void TestMwScope::exportFailuresAreReported()
{
    QFETCH(QString, fileName);
    QFETCH(QString, message);
    const QStringList before = QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    saveThroughLink(fileName);
    auto *errors = window->errorMessages();
    QTRY_VERIFY_WITH_TIMEOUT(errors->isVisible(), 60000);
    QVERIFY(errors->findChild<QTextEdit *>()->toPlainText().contains(message));
    errors->close();
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
}

// Dragging over a chart zooms into it; "Restore zoom" draws the page again as it came.
void TestMwScope::zoomAndRestore()
{
    const QStringList ticks = xTicks("Torque");
    QVERIFY(ticks.size() > 2);
    webtest::evaluate(view, "window.scrollTo(0, 0)");
    const QRect chart = webtest::elementRect(view, "#Torque");
    QVERIFY(chart.bottom() < view->height());
    QWidget *surface = view->focusProxy();
    const QPoint from(chart.left() + chart.width() * 3 / 10, chart.top() + chart.height() / 4);
    const QPoint to(chart.left() + chart.width() * 5 / 10, chart.top() + chart.height() * 3 / 4);
    // The page sees each step of the drag before the next (moves sent at once are merged).
    webtest::evaluate(view, "window.moves = 0; document.addEventListener('mousemove', "
                            "function () { ++window.moves; })");
    QTest::mousePress(surface, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 5; ++step) {
        QTest::mouseMove(surface, from + (to - from) * step / 5);
        QTRY_COMPARE_WITH_TIMEOUT(webtest::evaluate(view, "window.moves").toInt(), step, 10000);
    }
    QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
    QTRY_VERIFY_WITH_TIMEOUT(xTicks("Torque") != ticks, 20000);
    QCOMPARE(pageTitle(), QStringLiteral("Flot Examples"));

    redrawThroughLink("a[href^='qmext://reloadplots']");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(xTicks("Torque"), ticks);
}

// A new capture keeps the one before aside: the page's link draws it beside the new one,
// dashed, with its figures in the table, for the following captures too, and hides it again.
// The CSV holds the new capture.
void TestMwScope::previousCaptureBesideTheNew()
{
    const QStringList boxes = {"ScopeTorqRef", "ScopeVelRef", "ScopeVelMeas", "ScopeHVBus"};
    capture(boxes, "500 Hz", 3);
    QCOMPARE(previousLinkText(), QStringLiteral("Show previous capture"));
    const QStringList current = {"Velocity setpoint", "Velocity achieved"};
    QCOMPARE(curveLabels("Velocity"), current);
    QVERIFY(!figureCells().contains(QStringLiteral("previous")));

    for (const bool shown : {true, false}) {
        redrawThroughLink("a[href^='qmext://previouscapture']");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(previousLinkText(), shown ? QStringLiteral("Hide previous capture")
                                           : QStringLiteral("Show previous capture"));
        const QStringList previous = {"Velocity setpoint (previous)",
                                      "Velocity achieved (previous)"};
        QCOMPARE(curveLabels("Velocity"), shown ? current + previous : current);
        QCOMPARE(curveLabels("Other").size(), shown ? 2 : 1);
        QCOMPARE(figureCells().contains(QStringLiteral("previous")), shown);
        if (!shown)
            break;

        const QString csv = saveThroughLink("compared.csv");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(csv), 20000);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromLocal8Bit(file.readAll()).split('\n');
        QCOMPARE(lines.first(), QStringLiteral("Time;Torque setpoint [A];Velocity setpoint;"
                                               "Velocity achieved;HV bus voltage [VDC]"));
        QCOMPARE(lines.size(), 500 + 2);
        const QVariantList drawn =
            webtest::evaluate(view, "$('#Velocity').data('plot').getData()[1].data.slice(0, 50)")
                .toList();
        QCOMPARE(drawn.size(), 50);
        for (int i = 0; i < drawn.size(); ++i)
            QCOMPARE(lines.at(i + 1).split(';').value(3).toDouble(),
                     drawn.at(i).toList().value(1).toDouble());

        // The choice holds for the next capture, drawn beside the one just shown.
        capture(boxes, "500 Hz", 3);
        QCOMPARE(previousLinkText(), QStringLiteral("Hide previous capture"));
        QCOMPARE(curveLabels("Velocity"), current + previous);
    }
}

// With repeating capture the next capture starts as soon as a graph is shown; unticked, the
// capture under way is still shown and none follows it.
void TestMwScope::repeatingCapture()
{
    auto *repeat = widget<QCheckBox>(window, "repeatCapture");
    auto *start = widget<QPushButton>(window, "ScopeCaptureNow");
    repeat->setChecked(true);
    const int first = graphsShown + 1;
    capture({"ScopeVelMeas"}, "10000 Hz", 0);
    QTRY_VERIFY_WITH_TIMEOUT(graphsShown >= first + 2, 60000);
    // Untick while a capture is under way: its graph has not reached the window yet.
    QTRY_VERIFY_WITH_TIMEOUT(start->text() != QStringLiteral("Start capture"), 60000);
    repeat->setChecked(false);
    const int last = graphsShown + 1;
    waitForGraph(last);
    QTRY_COMPARE_WITH_TIMEOUT(start->text(), QStringLiteral("Start capture"), 60000);
    QCOMPARE(graphsShown, last);
}

// The graph stays while the user changes pages; "Switch to help browser" brings help back.
void TestMwScope::backToHelp()
{
    auto *pages = widget<QListWidget>(window, "pageSelector");
    pages->setCurrentRow(2);
    QCOMPARE(widget<QStackedWidget>(window, "pages")->currentIndex(), 2);
    QCOMPARE(pageTitle(), QStringLiteral("Flot Examples"));
    // The refused link itself finishes a load too; wait for the guide of the page.
    clickElement("a[href^='qmext://showhelp']");
    QTRY_COMPARE_WITH_TIMEOUT(pageTitle(), QStringLiteral("online /wiki/Vorlane_user_guide/Goals"),
                              30000);
}

// A download that fails part-way (a reply one value short): the window says so, shows the
// samples read before the failure under a note that the capture is incomplete, and a repeating
// capture stops there.
void TestMwScope::failedDownloadShownAsIncomplete()
{
    widget<QCheckBox>(window, "stimulusEnabled")->setChecked(false);
    sim::FaultConfig fault;
    fault.kind = sim::FaultConfig::ShortReply;
    fault.onValue = 1240;
    fault.everyNth = 1;
    bus->setFaults(fault);
    widget<QCheckBox>(window, "repeatCapture")->setChecked(true);
    const int shown = graphsShown;
    capture({"ScopeVelMeas", "ScopeHVBus"}, "10000 Hz", 0);
    bus->setFaults(sim::FaultConfig());
    widget<QCheckBox>(window, "repeatCapture")->setChecked(false);

    auto *errors = window->errorMessages();
    QTRY_VERIFY_WITH_TIMEOUT(errors->isVisible(), 30000);
    QVERIFY(errors->findChild<QTextEdit *>()->toPlainText().contains(
        "Incomplete capture: the download stopped after 1240 of 2000 samples"));
    errors->close();
    const QString note =
        webtest::evaluate(view, "document.getElementById('captureNote').innerText").toString();
    QVERIFY2(note.startsWith("Incomplete capture: the download stopped after 1240 of 2000"),
             qPrintable(note));
    QTRY_VERIFY_WITH_TIMEOUT(!window->worker().isConnected(), 30000);
    QCOMPARE(graphsShown, shown + 1);
}

// The adapter goes in the middle of the download: the window says so once, and a capture cut
// short is never drawn as if it were whole (drawn at all, it carries the incomplete note).
void TestMwScope::adapterGoneDuringTheDownload()
{
    window->errorMessages()->hide();
    QVERIFY(mwtest::connectRowWithRetries(window, 0));
    QTRY_VERIFY_WITH_TIMEOUT(!window->hasUnappliedChanges(), 30000);
    widget<QCheckBox>(window, "stimulusEnabled")->setChecked(false);
    sim::AdapterConfig adapter;
    adapter.unplugCountFrom = reg::kScopeSampleIndex;
    adapter.unplugAfter = 10; // the ninth sample batch
    bus->setAdapter(adapter);
    QSignalSpy lost(&window->worker(), &Connection::adapterLost);
    const int shown = graphsShown;
    for (QCheckBox *box : widget<QWidget>(window, "page_testing")->findChildren<QCheckBox *>()) {
        if (box->objectName().startsWith("Scope", Qt::CaseInsensitive))
            box->setChecked(box->objectName() == "ScopeVelMeas");
    }
    widget<QComboBox>(window, "ScopeSampleRate")->setCurrentText("10000 Hz");
    widget<QComboBox>(window, "captureTrigger")->setCurrentIndex(0);
    widget<QPushButton>(window, "ScopeCaptureNow")->click();
    QVERIFY(lost.wait(60000));
    QTRY_VERIFY_WITH_TIMEOUT(!window->worker().isConnected(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(widget<QPushButton>(window, "ScopeCaptureNow")->text(),
                              QStringLiteral("Start capture"), 30000);
    if (graphsShown > shown) {
        waitForGraph(shown + 1);
        const QString note =
            webtest::evaluate(view, "document.getElementById('captureNote').innerText").toString();
        QVERIFY2(note.startsWith("Incomplete capture: the download stopped after 320 of 2000"),
                 qPrintable(note));
    }
}

QTEST_MAIN(TestMwScope)
#include "tst_mwscope.moc"
