#include "graphpage.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>

#include "capture.h"

namespace {

// The previous capture's series are named after the current ones with this in front.
constexpr char kPreviousPrefix[] = "previous_";

// A previous curve takes the colour of the current curve it follows. The colour is set once
// flot has handed out its own, so the current curves keep the colours they have on a page
// without a previous capture (a series given a colour up front shifts everyone else's).
constexpr char kPreviousColours[] =
    "    options.hooks = { processRawData: [function (plot, s) {\n"
    "        if (s.follows !== undefined) s.color = plot.getData()[s.follows].color;\n"
    "    }] };\n";

QString piece(const char *name)
{
    QFile file(QStringLiteral(":/resourceSource/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("graph page piece %s missing from the resources", name);
    return QString::fromLatin1(file.readAll());
}

// The page's own words, shown in the window's language; the pieces are written in English.
QString translatedPiece(const char *name)
{
    static const char *const kWords[] = {
        QT_TRANSLATE_NOOP("GraphPage", "Vorlane servo scope"),
        QT_TRANSLATE_NOOP("GraphPage", "Save as file"),
        QT_TRANSLATE_NOOP("GraphPage", "Restore zoom"),
        QT_TRANSLATE_NOOP("GraphPage", "Switch to help browser"),
        QT_TRANSLATE_NOOP("GraphPage", "Click and drag on graph to zoom"),
    };
    QString text = piece(name);
    for (const char *words : kWords)
        text.replace(QLatin1String(words), QCoreApplication::translate("GraphPage", words));
    return text;
}

QString number(double v)
{
    return QString::number(v, 'g', 6);
}

QList<const CaptureData *> selectedChannels(const QList<CaptureData> &capture)
{
    QList<const CaptureData *> out;
    for (const CaptureData &c : capture) {
        if (c.selected)
            out.append(&c);
    }
    return out;
}

QString seriesVariable(const QString &name, const QList<QPointF> &points, int count)
{
    QString text = QStringLiteral("var ") + name + QStringLiteral("=[");
    const int n = qMin(count, int(points.size()));
    for (int i = 0; i < n; ++i) {
        const QPointF &p = points.at(i);
        if (i > 0)
            text += QLatin1Char(',');
        text +=
            QLatin1Char('[') + number(p.x()) + QLatin1Char(',') + number(p.y()) + QLatin1Char(']');
    }
    return text + QStringLiteral("];\n");
}

// The current curves of a group, then the previous curves of the same channels.
QString seriesList(const QList<const CaptureData *> &selected, const QString &group,
                   const QStringList &previousNames)
{
    QStringList items;
    QStringList previousItems;
    for (const CaptureData *c : selected) {
        if (c->group != group)
            continue;
        const QString channel = QCoreApplication::translate("CaptureChannel", c->label.toUtf8());
        if (previousNames.contains(c->name)) {
            const QString label =
                QCoreApplication::translate("GraphPage", "%1 (previous)").arg(channel);
            previousItems << QStringLiteral("{ data: %1%2, label: \"%3\", follows: %4, "
                                            "lines: { dashes: [6, 4] }} ")
                                 .arg(QLatin1String(kPreviousPrefix), c->name, label)
                                 .arg(items.size());
        }
        items << QStringLiteral("{ data: ") + c->name + QStringLiteral(", label: \"") + channel +
                     QStringLiteral("\"} ");
    }
    items << previousItems;
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// The number of points written for a capture: that of its last selected channel.
int pointCount(const QList<const CaptureData *> &selected)
{
    return selected.isEmpty() ? 0 : int(selected.last()->points.size());
}

// The variables of the previous curves, and the colour rule they need.
QString previousSeries(const QList<CaptureData> &previous, const QStringList &names)
{
    const QList<const CaptureData *> selected = selectedChannels(previous);
    const int count = pointCount(selected);
    QString text;
    for (const CaptureData *c : selected) {
        if (names.contains(c->name))
            text += seriesVariable(QLatin1String(kPreviousPrefix) + c->name, c->points, count);
    }
    return text.isEmpty() ? text : text + QLatin1String(kPreviousColours);
}

// A capture whose download stopped early says so above its charts.
QString captureNote(const QList<CaptureData> &capture)
{
    if (isCompleteCapture(capture))
        return QString();
    return QStringLiteral("<p id=\"captureNote\" style=\"color:#a00000;font-weight:bold\">") +
           incompleteCaptureText(capturedSamples(capture)).toHtmlEscaped() +
           QStringLiteral("</p>\n");
}

} // namespace

QStringList sharedChannels(const QList<CaptureData> &capture, const QList<CaptureData> &previous)
{
    QStringList before;
    for (const CaptureData *c : selectedChannels(previous))
        before << c->name;
    QStringList names;
    for (const CaptureData *c : selectedChannels(capture)) {
        if (before.contains(c->name))
            names << c->name;
    }
    return names;
}

QString buildGraphPage(const QList<CaptureData> &capture, const QString &parameterHtml,
                       const QString &modelText, const QDateTime &when,
                       const QList<CaptureData> *previous)
{
    const QList<const CaptureData *> selected = selectedChannels(capture);
    const QStringList previousNames = previous ? sharedChannels(capture, *previous) : QStringList();
    QString page = translatedPiece("begin.html");

    QSet<QString> seen;
    for (const CaptureData *c : selected) {
        if (seen.contains(c->group))
            continue;
        seen.insert(c->group);
        page += QStringLiteral("<div id=\"") + c->group +
                QStringLiteral("\" style=\"width:100%;height:400px;\"></div>\n");
    }

    page += piece("middle.html");
    const int count = pointCount(selected);
    for (const CaptureData *c : selected)
        page += seriesVariable(c->name, c->points, count);
    if (previous)
        page += previousSeries(*previous, previousNames);

    // A group split by another one is drawn again with the same series: the later chart wins.
    const QString zoom = piece("zoomfunction.html");
    QString lastGroup;
    for (int i = 0; i < selected.size(); ++i) {
        const QString &group = selected.at(i)->group;
        if (i > 0 && group == lastGroup)
            continue;
        lastGroup = group;
        const QString series = seriesList(selected, group, previousNames);
        page += QStringLiteral("var ") + group + QStringLiteral("=$.plot($(\"#") + group +
                QStringLiteral("\"),") + series + QStringLiteral(", options);\n");
        page += zoom.arg(group, series);
    }

    QString end = piece("end.html");
    page += end.replace(QStringLiteral("%1"), parameterHtml);
    page.replace(QStringLiteral("%CAPTURENOTE%"), captureNote(capture));
    page.replace(QStringLiteral("%DRIVEMODEL%"), modelText);
    page.replace(QStringLiteral("%DATETIME%"),
                 when.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    return page;
}

QUrl graphPageBaseUrl(const QString &appDir)
{
    return QUrl::fromLocalFile(appDir + QStringLiteral("/flot/examples/"));
}
