#include "mw.h"

#include <utility>

#include "graphfigures.h"
#include "helppage.h"
#include "helptopics.h"
#include "sitesettings.h"
#include "ui_mw.h"

#include <QDialog>
#include <QErrorMessage>
#include <QLabel>
#include <QListWidget>
#include <QLoggingCategory>
#include <QShortcut>
#include <QStackedWidget>
#include <QWebEngineView>
#include <utility>

Q_LOGGING_CATEGORY(lcHelp, "vorlane.help")

void MW::setUpHelpView()
{
    auto *page = new HelpPage(ui->helpView);
    ui->helpView->setPage(page);
    helpTimer.setInterval(60000);
    helpTimer.setSingleShot(true);
    connect(&helpTimer, &QTimer::timeout, this, &MW::helpLoadingTimeouted);
    // The page hands a link over from inside the engine's report that the link's own navigation
    // has ended: the window acts on it once that report is done.
    connect(page, &HelpPage::linkClicked, this, &MW::browserLinkClicked, Qt::QueuedConnection);
    connect(page, &HelpPage::helpLoadFinished, this, &MW::helpViewLoadFinished);

    // The links to the documentation site follow its address setting.
    const QString site = documentationSite().toHtmlEscaped();
    for (QLabel *label : {ui->wellcomeText, ui->offlineHelpNotification})
        label->setText(label->text().replace(QLatin1String("%DOCUMENTATION_SITE"), site));

    // F1 in a dialog shows the dialog's guide page in the help pane.
    for (const auto &[dialog, topic] : {std::pair{overridesDlg, HelpTopic::Overrides},
                                        std::pair{firmwareDlg, HelpTopic::Firmware}}) {
        auto *key = new QShortcut(QKeySequence::HelpContents, dialog);
        connect(key, &QShortcut::activated, this, [this, topic = topic]() {
            helpFollowsPage = true;
            loadHelp(topic);
        });
    }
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
    stopHelpLoad();
    if (index == 6)
        askApplyChanges(1);
    loadHelp(helpTopicOfPage(index));
}

void MW::stopHelpLoad()
{
    graphPageRedraws = -1;
    graphPageRedrawQueued = false;
    helpTimer.stop();
    ui->helpView->stop();
}

// Online while the documentation site answers, guarded by the help timer; offline for good after.
void MW::loadHelp(HelpTopic topic)
{
    stopHelpLoad();
    shownHelpTopic = topic;
    ui->helpView->load(offlineHelp ? offlineHelpUrl(appDir, topic)
                                   : onlineHelpUrl(documentationSite(), topic));
    qCDebug(lcHelp) << "   start loading";
    if (offlineHelp) {
        ui->offlineHelpNotification->show();
        return;
    }
    qCDebug(lcHelp) << "   try online";
    helpTimer.start();
    ui->offlineHelpNotification->hide();
}

void MW::helpViewLoadFinished(bool ok)
{
    qCDebug(lcHelp).noquote() << QStringLiteral("   help load finished, success=") +
                                     QLatin1String(ok ? "true" : "false");
    const int redraws = std::exchange(graphPageRedraws, -1);
    if (redraws >= 0) {
        // Given again once the engine is done reporting this load: a page given from inside the
        // report would be taken into the load that ends and its own end never reported.
        if (!ok && redraws > 0) {
            graphPageRedraws = redraws - 1;
            graphPageRedrawQueued = true;
            QTimer::singleShot(0, this, [this] {
                if (std::exchange(graphPageRedrawQueued, false))
                    drawGraphPage();
            });
        }
        return;
    }
    if (!ok && !offlineHelp && helpTimer.isActive())
        helpLoadingTimeouted();
    helpTimer.stop();
}

void MW::helpLoadingTimeouted()
{
    qCDebug(lcHelp) << "   LOAD TIMEOUTED";
    offlineHelp = true;
    showError(
        tr("Loading of online documentation Wiki failed (no internet?), displaying an offline "
           "copy. It is advised to check out latest documentation at <a>") +
        documentationSite() + QLatin1String("/wiki</a>."));
    ui->helpView->stop();
    // A dialog's guide page (F1) comes back as that page; otherwise the selected page's.
    if (helpFollowsPage && shownHelpTopic != helpTopicOfPage(currentPage))
        loadHelp(shownHelpTopic);
    else
        pageChanged();
}

void MW::browserLinkClicked(QUrl url)
{
    const QString text = url.toString();
    qCDebug(lcHelp).noquote() << QLatin1Char('"') + text + QLatin1Char('"');
    // The graph page's links: "Save as file", "Restore zoom" and "Switch to help browser".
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
        pageChanged();
        return;
    }
    // Its link that shows or hides the previous capture beside the last one.
    if (text.contains(QLatin1String(kPreviousCaptureLink))) {
        togglePreviousCapture();
        return;
    }
    graphPageRedraws = -1;
    graphPageRedrawQueued = false;
    ui->helpView->load(url);
}
