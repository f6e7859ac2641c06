/*
 * Assembles what the graph page adds to its charts: the link first, then the step figures, then
 * the caller's parameter list. One comparing flag governs both the figures table and the charts,
 * so the two agree on whether the previous capture is shown.
 */
#include "graphfigures.h"

#include <QCoreApplication>

#include "capturefigures.h"
#include "figurestext.h"
#include "graphpage.h"

namespace {

QString previousLink(bool showing)
{
    const QString text = showing
                             ? QCoreApplication::translate("GraphPage", "Hide previous capture")
                             : QCoreApplication::translate("GraphPage", "Show previous capture");
    // Both values go in through one arg call, so a percent sign in the text is not taken for a
    // marker.
    return QStringLiteral("<p class=\"previouscapture\"><a href=\"qmext://%1\">%2</a></p>\n")
        .arg(QLatin1String(kPreviousCaptureLink), text.toHtmlEscaped());
}

} // namespace

QString buildGraphPageWithFigures(const QList<CaptureData> &capture,
                                  const QList<CaptureData> &previous, bool showPrevious,
                                  const QString &parameterHtml, const QString &modelText,
                                  const QDateTime &when)
{
    // Without a shared channel neither link nor comparison appears, even when showPrevious is set.
    const bool comparable = !sharedChannels(capture, previous).isEmpty();
    const bool comparing = comparable && showPrevious;
    QString extras = comparable ? previousLink(showPrevious) : QString();
    const CaptureFigures before = comparing ? captureFigures(previous) : CaptureFigures();
    extras += figuresHtml(captureFigures(capture), comparing ? &before : nullptr);
    return buildGraphPage(capture, extras + parameterHtml, modelText, when,
                          comparing ? &previous : nullptr);
}
