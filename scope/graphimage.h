#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>

class QWebEngineView;

// Widest picture of a graph page, in pixels.
constexpr int kGraphImageMaxWidth = 1100;

// Renders everything a web view's page holds, not only what fits in the view, into one image
// at most maxWidth pixels wide, as the page is shown (zoomed charts stay zoomed). The view is
// resized for the rendering, grabbed in tiles (a single tall grab can come out blank) and
// given its size back afterwards.
class GraphImageGrabber : public QObject
{
    Q_OBJECT

public:
    explicit GraphImageGrabber(QWebEngineView *view, QObject *parent = nullptr);
    // Starts the rendering; finished() follows once, with a null image when the view went away.
    void start(int maxWidth = kGraphImageMaxWidth);

signals:
    void finished(const QImage &image);

private:
    using Then = std::function<void(const QVariant &)>;
    void evaluate(const QString &script, const Then &then);
    void measure();
    void fitView(int width, int height, const std::function<void()> &then, int tries = 0);
    void waitUntilDrawn(const std::function<void()> &then);
    void grabTile();
    void finish(bool ok);

    QPointer<QWebEngineView> view;
    QSize savedSize;
    QVariant savedScroll;
    int width = 0;
    int height = 0;
    int tileHeight = 0;
    int tileTop = 0;
    int maxWidth = kGraphImageMaxWidth;
    QImage image;
    QImage previousGrab;
    int settleTries = 0;
    bool running = false;
};

// Loads a page into an offscreen view, waits until its charts are drawn and renders it as
// above. Blocks in a local event loop. A page that did not load, or whose charts were not drawn
// (the scripts missing), gives a null image and the reason in *problem.
QImage renderGraphPage(const QString &html, const QUrl &baseUrl, QString *problem = nullptr,
                       int timeoutMs = 30000);

// Saves the picture as PNG; the file appears only when complete. Returns an empty text on
// success, otherwise the message for the user.
QString saveGraphImage(const QImage &image, const QString &path);
