/*
 * Splits clicked links between the pane and the window, and turns the end of a load into a single
 * success or failure signal.
 */
#include "helppage.h"

#include <QWebEngineLoadingInfo>

HelpPage::HelpPage(QObject *parent) : QWebEnginePage(parent)
{
    connect(this, &QWebEnginePage::loadingChanged, this, &HelpPage::loadingChanged);
}

bool HelpPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    // Loads started by code have another navigation type, so a web address can still be opened
    // here that way.
    if (type == NavigationTypeLinkClicked && !url.isLocalFile()) {
        emit linkClicked(url);
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

void HelpPage::loadingChanged(const QWebEngineLoadingInfo &info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        emit helpLoadFinished(true);
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        emit helpLoadFinished(false);
        break;
    default:
        break;
    }
}
