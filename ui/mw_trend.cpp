#include "mw.h"

#include "trendpane.h"
#include "ui_mw.h"

#include <QDockWidget>
#include <QPushButton>
#include <QStatusBar>

namespace {

constexpr int kSavedMessageMs = 8000;

} // namespace

// The readings chart in a dock beside the pages, shown and hidden from the status bar; the
// window's state (saveState) remembers it. It takes every poll the window's status poll makes,
// and every failed one, whether it is shown or not.
void MW::setUpTrend()
{
    trendPane = new TrendPane(readingsTrend, steadyClockMs, appDir, this);
    auto *dock = new QDockWidget(tr("Readings over time"), this);
    dock->setObjectName(QStringLiteral("trendDock"));
    dock->setWidget(trendPane);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();

    auto *toggle = new QPushButton(dock->windowTitle(), this);
    toggle->setObjectName(QStringLiteral("showTrend"));
    toggle->setToolTip(tr("Show or hide the chart of readings over time"));
    toggle->setCheckable(true);
    toggle->setFlat(true);
    toggle->setAutoDefault(false);
    connect(toggle, &QPushButton::toggled, dock, &QDockWidget::setVisible);
    connect(dock->toggleViewAction(), &QAction::toggled, toggle, &QPushButton::setChecked);
    ui->statusBar->addPermanentWidget(toggle);

    connect(&connection, &Connection::statusPolled, this, &MW::trendPolled);
    connect(&connection, &Connection::statusPollFailed, this, &MW::trendGap);
    connect(&connection, &Connection::statusChanged, this, [this](bool connected) {
        if (!connected)
            trendGap();
        trendAwaitsDrive = connected;
    });
    connect(trendPane, &TrendPane::problem, this, &MW::showError);
    connect(trendPane, &TrendPane::saved, this,
            [this](const QString &text) { ui->statusBar->showMessage(text, kSavedMessageMs); });
}

// Runs after the fault history has taken the same poll: its new change, if any, is marked.
// The poll is placed at the time its reads ended, however late the window got it.
void MW::trendPolled(const StatusReadings &readings)
{
    const qint64 now = readings.readAtMs;
    if (std::exchange(trendAwaitsDrive, false)) {
        // The drive's own set, read before the first poll, says which drive it is.
        const double serial = connection.parameterValue(QStringLiteral("HWSERIAL"));
        const QString model = connection.identity().model;
        readingsTrend.startSeries(
            connectedDriveKey(),
            serial > 0 ? tr("%1, serial number %2").arg(model).arg(qint64(serial)) : model, now);
    }
    readingsTrend.addPoll(readings, connection.parameterValue(QStringLiteral("FBR")),
                          connection.hasFeature(feature::PeltonFamily), now,
                          QDateTime::currentDateTime().addMSecs(now - steadyClockMs()));
    const QList<FaultEvent> &events = faultHistory.events();
    if (!events.isEmpty() && events.last().time != lastMarkedFaultTime) {
        lastMarkedFaultTime = events.last().time;
        readingsTrend.markFault(events.last(), now);
    }
    trendPane->refresh();
}

void MW::trendGap()
{
    readingsTrend.addGap(steadyClockMs());
    trendPane->refresh();
}
