#pragma once

// Helpers of the tests that look into web pages: scripts run in the page, and pictures.

#include <QColor>
#include <QImage>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>
#include <memory>

namespace webtest {

// Runs a script in the view's page and waits for its result; a page replaced meanwhile never
// answers, and the result is then invalid.
inline QVariant evaluate(QWebEngineView *view, const QString &script, int timeoutMs = 20000)
{
    auto result = std::make_shared<QPair<bool, QVariant>>(false, QVariant());
    view->page()->runJavaScript(script, [result](const QVariant &v) {
        result->first = true;
        result->second = v;
    });
    (void)QTest::qWaitFor([&] { return result->first; }, timeoutMs);
    return result->second;
}

inline bool graphsDrawn(QWebEngineView *view)
{
    return evaluate(view, QStringLiteral("window.graphsReady === true"), 2000).toBool();
}

// A page element's box in page coordinates (scrolled by nothing).
inline QRect elementRect(QWebEngineView *view, const QString &selector)
{
    const QVariantList r =
        evaluate(view, QStringLiteral("(function(){ var e = document.querySelector(\"%1\");"
                                      "var r = e.getBoundingClientRect();"
                                      "return [r.left + window.scrollX, r.top + window.scrollY,"
                                      " r.width, r.height]; })()")
                           .arg(selector))
            .toList();
    if (r.size() != 4)
        return QRect();
    return QRect(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt());
}

// Pixels of a series colour: not the grey of axes and grid, not the white background.
inline int colouredPixels(const QImage &image, const QRect &area)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int spread =
                qMax(c.red(), qMax(c.green(), c.blue())) - qMin(c.red(), qMin(c.green(), c.blue()));
            n += spread > 25 ? 1 : 0;
        }
    }
    return n;
}

} // namespace webtest
