#include "graphimage.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImageWriter>
#include <QPainter>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>

#include "capturecsv.h"
#include "graphpage.h"
#include "savefile.h"

namespace {

// Height of one grab in screen pixels: below the tallest picture a GL surface holds (4096
// pixels offscreen); on a scaled screen that is fewer page pixels.
constexpr int kTileScreenPixels = 4000;
// The charts follow a width change within the resize plug-in's 200 ms poll: grabs taken
// further apart than that and still equal show the settled page.
constexpr int kSettleAfterResizeMs = 260;
constexpr int kSettleAfterScrollMs = 60;
constexpr int kSettleTriesMax = 40;
constexpr int kFitTriesMax = 200;
constexpr int kPollMs = 20;
// Longest wait for the charts of a loaded page.
constexpr int kReadyWaitMs = 10000;

} // namespace

GraphImageGrabber::GraphImageGrabber(QWebEngineView *view, QObject *parent)
    : QObject(parent), view(view)
{
}

void GraphImageGrabber::start(int maxWidth)
{
    if (running)
        return;
    if (!view) {
        QTimer::singleShot(0, this, [this] { emit finished(QImage()); });
        return;
    }
    running = true;
    this->maxWidth = qMax(1, maxWidth);
    savedSize = view->size();
    evaluate(QStringLiteral("[window.scrollX, window.scrollY]"), [this](const QVariant &v) {
        savedScroll = v;
        measure();
    });
}

void GraphImageGrabber::evaluate(const QString &script, const Then &then)
{
    if (!view) {
        finish(false);
        return;
    }
    QPointer<GraphImageGrabber> self(this);
    view->page()->runJavaScript(script, [self, then](const QVariant &v) {
        if (self)
            then(v);
    });
}

// The page's width without scroll bars, at most the widest picture, then its height there.
void GraphImageGrabber::measure()
{
    const QString hideBars = QStringLiteral("document.documentElement.style.overflow = 'hidden';"
                                            "document.documentElement.scrollWidth");
    evaluate(hideBars, [this](const QVariant &v) {
        width = qBound(1, v.toInt(), maxWidth);
        fitView(width, savedSize.height(), [this] {
            evaluate(QStringLiteral("document.documentElement.scrollHeight"),
                     [this](const QVariant &h) {
                         height = qMax(1, h.toInt());
                         const qreal ratio = qMax<qreal>(1, view->devicePixelRatioF());
                         tileHeight = qMin(height, qMax(1, int(kTileScreenPixels / ratio)));
                         fitView(width, tileHeight, [this] {
                             // One picture pixel per page pixel, whatever the screen's scaling.
                             image = QImage(QSize(width, height), QImage::Format_ARGB32);
                             image.fill(Qt::white);
                             tileTop = 0;
                             settleTries = 0;
                             previousGrab = QImage();
                             grabTile();
                         });
                     });
        });
    });
}

// Resizes the view and waits until the page reports the new viewport.
void GraphImageGrabber::fitView(int w, int h, const std::function<void()> &then, int tries)
{
    if (!view) {
        finish(false);
        return;
    }
    if (tries == 0)
        view->resize(w, h);
    evaluate(QStringLiteral("[window.innerWidth, window.innerHeight]"), [this, w, h, then,
                                                                         tries](const QVariant &v) {
        const QVariantList size = v.toList();
        const bool fitted = size.size() == 2 && size.at(0).toInt() == w && size.at(1).toInt() == h;
        if (fitted || tries >= kFitTriesMax) {
            then();
            return;
        }
        QTimer::singleShot(kPollMs, this,
                           [this, w, h, then, tries] { fitView(w, h, then, tries + 1); });
    });
}

// Grabs until two grabs in a row agree, so a redraw in progress is never captured.
void GraphImageGrabber::waitUntilDrawn(const std::function<void()> &then)
{
    const int interval = tileTop == 0 ? kSettleAfterResizeMs : kSettleAfterScrollMs;
    QTimer::singleShot(interval, this, [this, then] {
        if (!view) {
            finish(false);
            return;
        }
        const QImage grab = view->grab().toImage();
        const bool settled = !previousGrab.isNull() && grab == previousGrab;
        previousGrab = grab;
        if (settled || ++settleTries >= kSettleTriesMax) {
            settleTries = 0;
            then();
            return;
        }
        waitUntilDrawn(then);
    });
}

void GraphImageGrabber::grabTile()
{
    const int target = qMin(tileTop, height - tileHeight);
    evaluate(QStringLiteral("window.scrollTo(0, %1); window.scrollY").arg(target),
             [this, target](const QVariant &v) {
                 const int top = v.toInt();
                 if (top != target && settleTries++ < kFitTriesMax) {
                     QTimer::singleShot(kPollMs, this, [this] { grabTile(); });
                     return;
                 }
                 settleTries = 0;
                 previousGrab = QImage();
                 waitUntilDrawn([this, top] {
                     // A grab on a scaled screen holds more pixels than the page: scaled down.
                     QPainter painter(&image);
                     painter.setRenderHint(QPainter::SmoothPixmapTransform);
                     painter.drawImage(QRect(0, top, width, tileHeight), previousGrab);
                     painter.end();
                     tileTop += tileHeight;
                     if (tileTop >= height)
                         finish(true);
                     else
                         grabTile();
                 });
             });
}

// Gives the view its scroll bars, scroll position and size back.
void GraphImageGrabber::finish(bool ok)
{
    if (!running)
        return;
    running = false;
    if (view) {
        const QVariantList scroll = savedScroll.toList();
        view->page()->runJavaScript(QStringLiteral("document.documentElement.style.overflow = '';"
                                                   "window.scrollTo(%1, %2);")
                                        .arg(scroll.value(0).toInt())
                                        .arg(scroll.value(1).toInt()));
        view->resize(savedSize);
    }
    emit finished(ok ? image : QImage());
}

namespace {

// Runs a script and waits for its result in the local loop; callbacks arriving after the
// wait has given up find the shared state, never a dead stack frame.
QVariant evaluateBlocking(QWebEngineView &view, const QString &script, QEventLoop &loop)
{
    struct Result
    {
        QVariant value;
        bool done = false;
        QPointer<QEventLoop> loop;
    };
    auto result = std::make_shared<Result>();
    result->loop = &loop;
    view.page()->runJavaScript(script, [result](const QVariant &v) {
        result->value = v;
        result->done = true;
        if (result->loop)
            result->loop->quit();
    });
    if (!result->done)
        loop.exec();
    return result->value;
}

} // namespace

QImage renderGraphPage(const QString &html, const QUrl &baseUrl, QString *problem, int timeoutMs)
{
    const auto fail = [problem](const QString &reason) {
        if (problem)
            *problem = reason;
        return QImage();
    };
    QWebEngineView view;
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(kGraphImageMaxWidth, 800);
    view.show();

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);

    bool loaded = false;
    QObject::connect(&view, &QWebEngineView::loadFinished, &loop, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    view.setHtml(html, baseUrl);
    loop.exec();
    if (!loaded)
        return fail(QStringLiteral("the graph page did not load"));

    // The charts are drawn by the page's ready function; without the scripts they never are.
    const QString ready = QStringLiteral("window.%1 === true").arg(QLatin1String(kGraphsReadyFlag));
    QElapsedTimer waited;
    waited.start();
    bool drawn = false;
    while (deadline.isActive() && waited.elapsed() < kReadyWaitMs &&
           !(drawn = evaluateBlocking(view, ready, loop).toBool())) {
        QTimer::singleShot(kPollMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!drawn)
        return fail(QStringLiteral("the charts were not drawn (graph scripts missing from %1)")
                        .arg(baseUrl.resolved(QUrl(QStringLiteral(".."))).toLocalFile()));

    QImage image;
    GraphImageGrabber grabber(&view);
    QObject::connect(&grabber, &GraphImageGrabber::finished, &loop, [&](const QImage &result) {
        image = result;
        loop.quit();
    });
    grabber.start();
    loop.exec();
    if (image.isNull())
        return fail(QStringLiteral("the graph page could not be rendered in time"));
    return image;
}

QString saveGraphImage(const QImage &image, const QString &path)
{
    if (image.isNull())
        return exportFailureMessage(path, QStringLiteral("the graphs could not be rendered"));
    // Encoded in memory first: the encoder names a failed write only as "Unknown error".
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return exportFailureMessage(path, writer.errorString());
    const QString reason = saveFileContents(path, png);
    return reason.isEmpty() ? QString() : exportFailureMessage(path, reason);
}
