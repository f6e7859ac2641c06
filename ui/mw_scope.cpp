#include "mw.h"

#include "capture.h"
#include "capturecsv.h"
#include "graphfigures.h"
#include "graphimage.h"
#include "graphpage.h"
#include "tasks.h"
#include "ui_mw.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QErrorMessage>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QWebEngineView>

void MW::on_ScopeCaptureNow_clicked()
{
    if (!ui->ScopeCaptureNow->isEnabled())
        return;
    if (!ui->repeatCapture->isChecked() && askApplyChanges(0))
        return;
    const double rate = portNameOfItem(ui->ScopeSampleRate->currentText()).toDouble();
    QList<bool> flags;
    for (QCheckBox *box :
         {ui->ScopeTorqRef, ui->ScopeTorqMeas, ui->ScopeVelRef, ui->ScopeVelMeas, ui->ScopePosRef,
          ui->ScopePosMeas, ui->ScopePosFerror, ui->ScopeOutVoltage, ui->ScopeHVBus, ui->scopePWM1,
          ui->scopePWM2, ui->scopePWM3, ui->ScopeDebug, ui->ScopeDebug2, ui->scopeFluxCurrent,
          ui->scopeFluxVoltage})
        flags.append(box->isChecked());
    connection.configureCapture(rate, ui->captureTrigger->currentIndex(), flags);
    connection.addTask(task::StartCapture);
    connection.queueReadDeviceStatus();
}

// A download that stopped early is shown with its note and ends a repeating capture; the
// worker has reported why.
void MW::plotCapture(QList<CaptureData> capture)
{
    previousCaptures = captures;
    captures = capture;
    showGraphPage();
    if (ui->repeatCapture->isChecked() && isCompleteCapture(capture) && !tuningActive)
        on_ScopeCaptureNow_clicked();
}

// Shows the last capture with its step figures and the current parameters, and the capture
// before it while asked to; any zoom starts over.
void MW::showGraphPage()
{
    // On a busy machine the engine now and then fails the load of a page given to it, without
    // an error: the page is then given again, a few times at most.
    graphPageRedraws = 2;
    graphPageRedrawQueued = false;
    drawGraphPage();
}

void MW::drawGraphPage()
{
    // A help page still loading ends here; its failure must not count as being offline.
    helpTimer.stop();
    helpFollowsPage = false;
    const QString page = buildGraphPageWithFigures(captures, previousCaptures, showPreviousCapture,
                                                   params.toHtmlTable(), ui->HWMODEL->text());
    ui->helpView->setHtml(page, graphPageBaseUrl(appDir));
}

// The graph page's link: the previous capture shown beside the last one, or no longer; the
// choice holds for the following captures.
void MW::togglePreviousCapture()
{
    showPreviousCapture = !showPreviousCapture;
    showGraphPage();
}

void MW::saveTestResults_clicked()
{
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save graphs to file"), lastDir + QLatin1String("/graphs.png"),
        tr("Portable Network Graphics (*.png);;Raw data as text file (*.csv)"));
    qDebug() << "Print file name is " << path;
    if (path.isEmpty())
        return;
    switch (graphExportKind(path)) {
    case GraphExportKind::Png:
        saveGraphPicture(path);
        break;
    case GraphExportKind::Csv: {
        const QString problem = writeCaptureCsv(captures, path);
        if (!problem.isEmpty())
            showError(problem);
        break;
    }
    case GraphExportKind::None:
        showError(
            tr("Nothing was saved: the file name must end in .png (picture) or .csv (data)."));
        break;
    }
}

// Renders whatever the web view shows, the whole page, and saves it when done.
void MW::saveGraphPicture(const QString &path)
{
    if (graphGrabber)
        return;
    graphGrabber = new GraphImageGrabber(ui->helpView, this);
    connect(graphGrabber, &GraphImageGrabber::finished, this, [this, path](const QImage &image) {
        graphGrabber->deleteLater();
        graphGrabber = nullptr;
        setCursor(Qt::ArrowCursor);
        const QString problem = saveGraphImage(image, path);
        if (!problem.isEmpty())
            showError(problem);
    });
    setCursor(Qt::BusyCursor);
    graphGrabber->start();
}
