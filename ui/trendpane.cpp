/*
 * Puts a chart of the kept readings into a web view and steers it with a row of buttons. The
 * timer, a resume, a new choice of readings and a finished page load all end in refresh(), which
 * decides whether draw() may send the page a script. draw() keeps one script on its way and folds
 * later requests into a single further draw. The zoom buttons talk to the page directly, and the
 * CSV export reads the trend itself, so it needs no page. Until the page has loaded, nothing is
 * sent to it.
 */
#include "trendpane.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "capturecsv.h"
#include "graphimage.h"
#include "graphpage.h"
#include "readingstrend.h"
#include "trendchannels.h"
#include "trendpage.h"
#include "trendrecord.h"

namespace {

constexpr char kChosenKey[] = "trendReadings";
// Serves both as the timer's period and as the age the last draw must have before a tick draws
// again.
constexpr int kTickMs = 1000;

// The constructor reads and setChosenReadings() writes through here, so both use the same store. A
// QSettings cannot be copied; returning it like this relies on C++17 building it directly in the
// caller's place.
QSettings userSettings()
{
    return QSettings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane"));
}

} // namespace

// The trend is held by reference and read for drawing and exporting, so it must outlive the pane.
TrendPane::TrendPane(const ReadingsTrend &source, std::function<qint64()> steadyClock,
                     const QString &programDir, QWidget *parent)
    : QWidget(parent), trend(source), clock(std::move(steadyClock)), appDir(programDir)
{
    setObjectName(QStringLiteral("trendPane"));
    lastDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QVariant stored = userSettings().value(QLatin1String(kChosenKey));
    // Must be settled before buildReadingsMenu() runs, which takes its check marks from this list.
    // The defaults stand in when the settings give no valid value.
    chosen = stored.isValid() ? stored.toStringList() : defaultTrendChannels();

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    QPushButton *readings =
        button(tr("Readings"), tr("Choose the readings the chart draws"), "trendReadings");
    auto *menu = new QMenu(readings);
    buildReadingsMenu(menu);
    readings->setMenu(menu);
    pauseButton = button(tr("Pause"), tr("Stop drawing new readings; they are kept all the same"),
                         "trendPause");
    pauseButton->setCheckable(true);
    QPushButton *zoomIn = button(tr("Zoom in"),
                                 tr("Show a shorter time (or turn the mouse "
                                    "wheel over the chart)"),
                                 "trendZoomIn");
    QPushButton *zoomOut =
        button(tr("Zoom out"), tr("Show a longer time, up to ten minutes"), "trendZoomOut");
    QPushButton *latest = button(tr("Latest"),
                                 tr("Show the newest readings and follow them "
                                    "(drag the chart to look back)"),
                                 "trendLatest");
    QPushButton *csv = button(tr("Export CSV\u2026"),
                              tr("Write the kept polls of the drive connected last to a CSV file, "
                                 "one row per poll, in the columns of Record\u2026"),
                              "trendExportCsv");
    QPushButton *png = button(tr("Export PNG\u2026"),
                              tr("Save the chart as it is shown as a "
                                 "picture"),
                              "trendExportPng");
    for (QPushButton *b : {readings, pauseButton, zoomIn, zoomOut, latest, csv, png})
        bar->addWidget(b);
    bar->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(2);
    layout->addLayout(bar);

    // Resuming draws at once instead of waiting for the next tick; pausing needs no action,
    // because refresh() looks at the button's state itself.
    connect(pauseButton, &QPushButton::toggled, this, [this](bool paused) {
        if (!paused)
            refresh();
    });
    connect(zoomIn, &QPushButton::clicked, this,
            [this] { runOnPage(QStringLiteral("trend.zoom(2)")); });
    connect(zoomOut, &QPushButton::clicked, this,
            [this] { runOnPage(QStringLiteral("trend.zoom(0.5)")); });
    connect(latest, &QPushButton::clicked, this,
            [this] { runOnPage(QStringLiteral("trend.follow()")); });
    connect(csv, &QPushButton::clicked, this, &TrendPane::exportRecord);
    connect(png, &QPushButton::clicked, this, &TrendPane::exportPicture);
    exportButtons = {csv, png};
    enableExports();
    // Without polls the time axis still runs on, and a stretch without readings grows.
    tick.setInterval(kTickMs);
    // A draw made for another reason has already moved the axis. If the last one is 400 ms old
    // this tick does nothing; the next finds it about 1400 ms old and draws.
    connect(&tick, &QTimer::timeout, this, [this] {
        if (clock() - drawnAt >= kTickMs)
            refresh();
    });
}

QPushButton *TrendPane::button(const QString &text, const QString &tip, const char *name)
{
    auto *b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    // Inside a dialog, an auto-default button could be set off by the Enter key.
    b->setAutoDefault(false);
    return b;
}

// The measured values first, then the status and the fault bits in menus of their own.
void TrendPane::buildReadingsMenu(QMenu *menu)
{
    QMenu *status = nullptr;
    QMenu *faults = nullptr;
    for (const TrendChannel &c : trendChannels()) {
        QMenu *in = menu;
        // A submenu is created when the first channel of its kind comes up, so its place in the
        // menu follows the order of trendChannels().
        if (c.kind == TrendChannel::StatusBit)
            in = status ? status : (status = menu->addMenu(tr("Status bits")));
        else if (c.kind == TrendChannel::FaultBit)
            in = faults ? faults : (faults = menu->addMenu(tr("Fault bits")));
        QAction *a = in->addAction(c.title());
        a->setCheckable(true);
        // Set before toggled is connected; otherwise filling the menu would call
        // setChosenReadings() with a half-built list and store it.
        a->setChecked(chosen.contains(c.key));
        a->setData(c.key);
        readingActions << a;
        connect(a, &QAction::toggled, this, [this] {
            // The list is rebuilt from all the check marks, so its order is that of the menu's
            // actions, not the order of clicking.
            QStringList keys;
            for (const QAction *action : qAsConst(readingActions)) {
                if (action->isChecked())
                    keys << action->data().toString();
            }
            setChosenReadings(keys);
        });
    }
}

void TrendPane::setChosenReadings(const QStringList &keys)
{
    chosen = keys;
    for (QAction *a : qAsConst(readingActions)) {
        // Without the block, each changed check mark would come back here through toggled. Going
        // from A to B, unchecking A would first store and apply an empty choice.
        const QSignalBlocker block(a);
        a->setChecked(keys.contains(a->data().toString()));
    }
    userSettings().setValue(QLatin1String(kChosenKey), chosen);
    refresh();
}

// Nothing to export before the first poll.
void TrendPane::enableExports()
{
    for (QPushButton *b : qAsConst(exportButtons))
        b->setEnabled(trend.hasPolls());
}

bool TrendPane::isPaused() const
{
    return pauseButton->isChecked();
}

// The web view is made when the chart is first shown: a window that never shows it starts
// without it.
void TrendPane::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!view)
        createView();
    // Started on each showing, because refresh() stops the timer once it finds the pane hidden.
    tick.start();
    refresh();
}

void TrendPane::createView()
{
    view = new QWebEngineView(this);
    view->setObjectName(QStringLiteral("trendView"));
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->setMinimumHeight(160);
    layout()->addWidget(view);
    // Connected before setHtml() starts the load. If the load fails, loaded stays false: refresh()
    // and runOnPage() then do nothing and drawNow() answers -1.
    connect(view, &QWebEngineView::loadFinished, this, [this](bool ok) {
        loaded = ok;
        if (ok)
            refresh();
    });
    view->setHtml(trendChartPage(), graphPageBaseUrl(appDir));
}

void TrendPane::refresh()
{
    // Comes before the tests below, so the export buttons follow the trend even while the chart is
    // paused or hidden.
    enableExports();
    if (!isVisible())
        tick.stop();
    if (!loaded || isPaused() || !isVisible() || grabbing)
        return;
    draw();
}

void TrendPane::drawNow(const std::function<void(double)> &done)
{
    if (!loaded) {
        done(-1);
        return;
    }
    // Kept until the page answers in draw(). This path skips the pause and visibility tests of
    // refresh().
    whenDrawn = done;
    draw();
}

// The page, going with its view, answers the draws still on its way: that must happen while
// this pane and the trend it reads are still there, and the answers must do nothing.
TrendPane::~TrendPane()
{
    // Left to the base class, the view would be deleted after this class's members, and a late
    // answer would then touch whenDrawn and the flags after their end. Setting closing first makes
    // such an answer return at once.
    closing = true;
    delete view;
}

// One draw on its way at a time: whatever came meanwhile is drawn once it is done.
void TrendPane::draw()
{
    if (drawing) {
        drawAgain = true;
        return;
    }
    drawing = true;
    drawnAt = clock();
    // The script is built here, in full, from the trend as it stands; the answer comes later, from
    // the event loop.
    view->page()->runJavaScript(trendChartScript(trend, chosen, drawnAt),
                                [this](const QVariant &ms) {
                                    if (closing)
                                        return;
                                    // Cleared before the callback runs, so a callback that calls
                                    // drawNow() again starts a new draw. The exchange empties
                                    // whenDrawn first for the same reason: the new callback is not
                                    // wiped out.
                                    drawing = false;
                                    if (whenDrawn)
                                        std::exchange(whenDrawn, nullptr)(ms.toDouble());
                                    // Three requests during one draw give one more draw, not
                                    // three. It goes through refresh(), so a pause made meanwhile
                                    // holds it back.
                                    if (std::exchange(drawAgain, false))
                                        refresh();
                                });
}

void TrendPane::runOnPage(const QString &script)
{
    if (loaded)
        view->page()->runJavaScript(script);
}

QString TrendPane::askPath(const QString &title, const QString &name, const QString &filter)
{
    const QString path =
        QFileDialog::getSaveFileName(this, title, lastDir + QLatin1Char('/') + name, filter);
    // Both exports share this folder: after saving /data/run1/a.csv, the next dialog opens in
    // /data/run1. A cancelled dialog returns an empty path and leaves the folder as it was.
    if (!path.isEmpty())
        lastDir = QFileInfo(path).absolutePath();
    return path;
}

void TrendPane::exportRecord()
{
    const QString path = askPath(tr("Export readings"), QStringLiteral("readings.csv"),
                                 tr("Semicolon-separated values (*.csv)"));
    if (path.isEmpty())
        return;
    const QString failure = exportTrendRecord(trend, path);
    if (!failure.isEmpty()) {
        emit problem(failure);
        return;
    }
    emit saved(tr("Readings saved to %1").arg(QDir::toNativeSeparators(path)));
}

// The chart as it is shown; no new readings are drawn until the picture is taken.
void TrendPane::exportPicture()
{
    const QString path =
        askPath(tr("Export chart"), QStringLiteral("readings.png"), tr("PNG images (*.png)"));
    if (path.isEmpty())
        return;
    // Tested after the dialog, since events are still handled while it is open. Polls can exist
    // before the page has loaded, so an enabled button alone does not prove there is a picture to
    // take.
    if (!loaded || !trend.hasPolls()) {
        emit problem(exportFailureMessage(path, tr("no readings have been drawn yet")));
        return;
    }
    // Set after the last early return; from here only the finished handler clears it, and until
    // then refresh() draws nothing.
    grabbing = true;
    auto *grabber = new GraphImageGrabber(view, this);
    connect(grabber, &GraphImageGrabber::finished, this, [this, grabber, path](const QImage &i) {
        // The grabber is still emitting its signal here, so it must not be deleted on the spot.
        grabber->deleteLater();
        grabbing = false;
        const QString failure = saveGraphImage(i, path);
        if (failure.isEmpty())
            emit saved(tr("Chart saved to %1").arg(QDir::toNativeSeparators(path)));
        else
            emit problem(failure);
        // Draws what was held back during the grab; grabbing has to be false by now or this would
        // return without drawing.
        refresh();
    });
    grabber->start(view->width());
}
