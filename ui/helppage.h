#pragma once

#include <QUrl>
#include <QWebEnginePage>

// Page of the help pane: local files open in the pane, every other clicked link goes to the window.
class HelpPage : public QWebEnginePage
{
    Q_OBJECT

public:
    explicit HelpPage(QObject *parent = nullptr);

signals:
    void linkClicked(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
};
