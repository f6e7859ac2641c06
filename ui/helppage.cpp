#include "helppage.h"

#include <QWebEngineLoadingInfo>
#include <utility>

HelpPage::HelpPage(QObject *parent) : QWebEnginePage(parent)
{
    connect(this, &QWebEnginePage::loadingChanged, this, &HelpPage::loadingChanged);
}

// A refused link still begins a load, mostly begun by the time of this call, that the engine
// ends a little later as stopped. A page the window loaded before that end would be taken into
// that load, and its own end never reported: the link is held until no load is running.
bool HelpPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (type == NavigationTypeLinkClicked && !url.isLocalFile()) {
        refusedLinks.append(url);
        // A link that begins no load is handed over once the engine is done with the click.
        QMetaObject::invokeMethod(this, &HelpPage::handOverLinks, Qt::QueuedConnection);
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

void HelpPage::loadingChanged(const QWebEngineLoadingInfo &info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        return;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        emit helpLoadFinished(true);
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        emit helpLoadFinished(false);
        break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        break;
    }
    handOverLinks();
}

// While the engine loads (its own state, asked at the moment: a load begun and not yet reported
// would still take a page loaded meanwhile into it), the links wait for the report of that
// load's end. Each link goes once: the list is emptied first.
void HelpPage::handOverLinks()
{
    if (isLoading())
        return;
    for (const QUrl &url : std::exchange(refusedLinks, {}))
        emit linkClicked(url);
}
