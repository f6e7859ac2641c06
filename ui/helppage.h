#pragma once

#include <QList>
#include <QUrl>
#include <QWebEnginePage>

class QWebEngineLoadingInfo;

// Page of the help pane: local files open in the pane, every other clicked link goes to the window.
class HelpPage : public QWebEnginePage
{
    Q_OBJECT

public:
    explicit HelpPage(QObject *parent = nullptr);

signals:
    // A clicked link the page refused, handed over once the engine has ended the load the link
    // began (when it began none, once the engine is done with the click).
    void linkClicked(const QUrl &url);
    // A load ran to its end, successfully or not. A navigation that was stopped, or refused
    // because its link went to the window, is no answer from a site and is left out.
    void helpLoadFinished(bool ok);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    void loadingChanged(const QWebEngineLoadingInfo &info);
    void handOverLinks();

    QList<QUrl> refusedLinks;
};
