#include "mw.h"

#include "ui_mw.h"

#include <QDebug>
#include <QErrorMessage>
#include <QListWidget>
#include <QStackedWidget>
#include <QWebEngineView>

namespace {
const char kWelcomeHelp[] =
    "<html><head><meta charset=\"utf-8\"><title>Vorlane</title>"
    "<style>body{font-family:sans-serif;margin:16px;color:#222}h1{font-size:20px}"
    "li{margin:4px 0}</style></head><body>"
    "<h1>Vorlane user guide</h1>"
    "<p>Configure, tune and test Pelton and Varo drives on the Ombus V2 bus.</p>"
    "<ol><li>Connect the USB adapter to the drive bus and power the drives.</li>"
    "<li>On the <b>Connect</b> page choose the port and press <i>Connect to drive</i>.</li>"
    "<li>Pick a drive from the list of found drives.</li>"
    "<li>Edit the <b>Goals</b>, <b>Machine</b>, <b>Tuning</b> and <b>Fault limits</b> pages "
    "and press <i>Apply</i>.</li>"
    "<li>Store the settings with <i>Save settings on drive non-volatile memory</i>.</li></ol>"
    "<p>Keyboard: Esc disables the drive, Alt+A applies, Alt+O connects, Alt+D disconnects.</p>"
    "</body></html>";
}

void MW::showWelcomeHelp()
{
    ui->helpView->setHtml(QString::fromUtf8(kWelcomeHelp), QUrl(QStringLiteral("file:///")));
}

void MW::pageChanged()
{
    const QList<QListWidgetItem *> selected = ui->pageSelector->selectedItems();
    if (selected.isEmpty())
        return;
    const int index = ui->pageSelector->row(selected.first());
    ui->pages->setCurrentIndex(index);
    currentPage = index;
    const bool noApply = index == 0 || index == 1 || index == 6;
    ui->applyGroup->setVisible(!noApply);
    if (!noApply)
        updateApplyButtonState();
    if (!helpFollowsPage)
        return;
    helpTimer.stop();
    if (index == 6)
        askApplyChanges(1);
}

void MW::helpViewLoadFinished(bool ok)
{
    qDebug() << "   help load finished, success=" << (ok ? "true" : "false");
    helpTimer.stop();
}

void MW::helpLoadingTimeouted()
{
    qDebug() << "   LOAD TIMEOUTED";
    offlineHelp = true;
    ui->helpView->stop();
    pageChanged();
}

void MW::browserLinkClicked(QUrl url)
{
    const QString text = url.toString();
    qDebug() << text;
    if (text.contains(QLatin1String("exportpdf"))) {
        saveTestResults_clicked();
        return;
    }
    if (text.contains(QLatin1String("reloadplots"))) {
        showGraphPage();
        return;
    }
    if (text.contains(QLatin1String("showhelp"))) {
        helpFollowsPage = true;
        showWelcomeHelp();
        pageChanged();
        return;
    }
    ui->helpView->load(url);
}
