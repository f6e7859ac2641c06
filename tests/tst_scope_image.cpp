/*
 * Loads real graph pages into a web view and checks what the browser has drawn, both by asking the
 * chart objects and by counting pixels in the grabbed picture. Loading and grabbing finish later,
 * through the event loop, so each test creates its signal spy first, starts the work and then
 * waits. After loadFinished it also waits until the charts are drawn, since the end of loading
 * alone does not mean that. The last tests save plain images without a page.
 */
#include <QApplication>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <QtTest>

#include "graphimage.h"
#include "graphpage.h"
#include "parametertable.h"
#include "scope_fixture.h"
#include "tst_websupport.h"

// The graph page rendered into a picture: the whole page, at most 1100 pixels wide, every
// chart drawn; and the picture saved.
class TstScopeImage : public QObject
{
    Q_OBJECT

    // Label, colour and dash pattern of every curve the page has drawn, chart by chart.
    static QVariantList drawnSeries(const QString &page)
    {
        QWebEngineView view;
        view.resize(1000, 600);
        view.show();
        QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
        view.setHtml(page, graphPageBaseUrl(QCoreApplication::applicationDirPath()));
        // A page that does not load or draw in time gives an empty list, so callers have to check
        // the size before they index into it.
        if (!loaded.wait(30000) || !QTest::qWaitFor([&] { return webtest::graphsDrawn(&view); }))
            return {};
        // Each chart yields a list of its series and concat joins these lists into one, so an
        // index counts through the whole page. A solid curve has no dashes and gives an empty
        // string.
        return webtest::evaluate(&view, "[].concat(...$('body > div[id]').toArray().map(e => "
                                        "$(e).data('plot').getData().map(s => [s.label, s.color, "
                                        "(s.lines.dashes || []).join(',')])))")
            .toList();
    }

private slots:
    // When this fails, Qt Test runs none of the tests, which would otherwise each wait for charts
    // that cannot be drawn.
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(QCoreApplication::applicationDirPath() + "/flot/jquery.js"),
                 "graph scripts missing beside the test (run tools/setup)");
    }

    // A view wider than 1100 pixels and shorter than the page: the picture is 1100 wide and
    // as tall as the page, every chart shows its curve, and the view gets its size back.
    void wholePageInOnePicture()
    {
        const QStringList groups = {"Torque", "Velocity", "PositionFerror", "Other"};
        const QString page = buildGraphPage(
            scopetest::captureOf({"torqueref", "velmeas", "posferror", "outputvolt"}),
            buildParameterTable().toHtmlTable(), "Varo Pro");
        QWebEngineView view;
        view.resize(1300, 500);
        view.show();
        QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
        view.setHtml(page, graphPageBaseUrl(QCoreApplication::applicationDirPath()));
        QVERIFY(loaded.wait(30000));
        QTRY_VERIFY_WITH_TIMEOUT(webtest::graphsDrawn(&view), 20000);

        QList<QRect> charts;
        for (const QString &id : groups) {
            const QRect r = webtest::elementRect(&view, "#" + id);
            QVERIFY(r.height() > 300);
            // Only the top and height are taken from the page. The view is 1300 wide but the
            // picture 1100, so the sides are set to fit the picture: from 20 to 1079.
            charts << QRect(20, r.top(), 1060, r.height());
        }

        GraphImageGrabber grabber(&view);
        QSignalSpy done(&grabber, &GraphImageGrabber::finished);
        grabber.start();
        // The wait counts only signals that arrive after it has begun, so the grabber must report
        // from the event loop and not from within start().
        QVERIFY(done.wait(60000));
        const QImage image = done.first().first().value<QImage>();
        QCOMPARE(image.width(), 1100);
        const int pageHeight =
            webtest::evaluate(&view, "document.documentElement.scrollHeight").toInt();
        QVERIFY2(image.height() >= charts.last().bottom() && image.height() > 1600,
                 qPrintable(QString::number(image.height())));
        // The page is measured in the view at its own width again, not at the picture's, hence a
        // tolerance instead of equality.
        QVERIFY(qAbs(image.height() - pageHeight) < 40);
        // Each chart is checked by itself, so a picture of the right size that lost one chart
        // fails with that group's name.
        for (int i = 0; i < charts.size(); ++i)
            QVERIFY2(webtest::colouredPixels(image, charts.at(i)) > 500, qPrintable(groups.at(i)));
        QCOMPARE(view.size(), QSize(1300, 500));
    }

    // Previous curves are drawn dashed in the colour of the curve they follow, and the current
    // curves keep the colours they have on a page without them.
    void previousCurvesTakeTheColourTheyFollow()
    {
        const QList<CaptureData> capture =
            scopetest::captureOf({"velreference", "velmeas", "outputvolt", "hvbusvolt"});
        const QList<CaptureData> previous = scopetest::captureOf({"velmeas", "hvbusvolt"});
        const QVariantList plain = drawnSeries(buildGraphPage(capture, "", "Varo Pro"));
        const QVariantList compared =
            drawnSeries(buildGraphPage(capture, "", "Varo Pro", QDateTime(), &previous));
        // The sizes come first because field() reads by index, and a page that timed out has no
        // entries.
        QCOMPARE(plain.size(), 4);
        QCOMPARE(compared.size(), 6);
        const auto field = [](const QVariantList &series, int i, int f) {
            return series.at(i).toList().at(f).toString();
        };
        // Velocity: setpoint, achieved, achieved before; Other: both voltages, the bus before.
        const int current[] = {0, 1, 3, 4};
        // Entry i of the plain page is entry current[i] of the compared one: the previous velocity
        // at 2 moves the two voltages from 2 and 3 to 3 and 4.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(field(compared, current[i], 0), field(plain, i, 0));
            QCOMPARE(field(compared, current[i], 1), field(plain, i, 1));
            QCOMPARE(field(compared, current[i], 2), QString());
        }
        QCOMPARE(field(compared, 2, 0), QStringLiteral("Velocity achieved (previous)"));
        QCOMPARE(field(compared, 2, 1), field(compared, 1, 1));
        QCOMPARE(field(compared, 5, 0), QStringLiteral("HV bus voltage [VDC] (previous)"));
        QCOMPARE(field(compared, 5, 1), field(compared, 4, 1));
        // Without this, the match above would prove little: the two curves of the chart could
        // share one colour.
        QVERIFY(field(compared, 4, 1) != field(compared, 3, 1));
        QCOMPARE(field(compared, 2, 2), QStringLiteral("6,4"));
        QCOMPARE(field(compared, 5, 2), QStringLiteral("6,4"));
    }

    void savedPicture()
    {
        QTemporaryDir dir;
        QImage image(320, 200, QImage::Format_ARGB32);
        image.fill(Qt::red);
        const QString path = dir.filePath("graphs.PNG");
        QCOMPARE(saveGraphImage(image, path), QString());
        // The format is named, so the file has to be readable as PNG; the capital suffix must not
        // have led to another format or a failure.
        const QImage back(path, "png");
        QCOMPARE(back.size(), image.size());
        QCOMPARE(back.pixelColor(5, 5), QColor(Qt::red));
    }

    void failedPictures()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("taken.png"));
        QImage image(10, 10, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        // One path is taken by a folder, the other lies in a folder that does not exist. An empty
        // image is refused too, and no file may remain from the three attempts.
        for (const QString &path : {dir.filePath("taken.png"), dir.filePath("no/graphs.png")}) {
            const QString message = saveGraphImage(image, path);
            QVERIFY2(message.startsWith("Could not save " + path + ": "), qPrintable(message));
        }
        QVERIFY(saveGraphImage(QImage(), dir.filePath("empty.png")).startsWith("Could not save"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{"taken.png"});
    }
};

// A web view is a widget, so this test needs the full application object that QTEST_MAIN creates.
QTEST_MAIN(TstScopeImage)
#include "tst_scope_image.moc"
