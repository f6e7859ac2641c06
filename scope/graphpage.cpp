#include "graphpage.h"

#include <QFile>
#include <QSet>

namespace {

QString piece(const char *name)
{
    QFile file(QStringLiteral(":/resourceSource/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("graph page piece %s missing from the resources", name);
    return QString::fromLatin1(file.readAll());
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

QString seriesVariable(const CaptureData &c, int count)
{
    QString text = QStringLiteral("var ") + c.name + QStringLiteral("=[");
    const int n = qMin(count, int(c.points.size()));
    for (int i = 0; i < n; ++i) {
        const QPointF &p = c.points.at(i);
        if (i > 0)
            text += QLatin1Char(',');
        text +=
            QLatin1Char('[') + number(p.x()) + QLatin1Char(',') + number(p.y()) + QLatin1Char(']');
    }
    return text + QStringLiteral("];\n");
}

QString seriesList(const QList<const CaptureData *> &selected, const QString &group)
{
    QStringList items;
    for (const CaptureData *c : selected) {
        if (c->group == group)
            items << QStringLiteral("{ data: ") + c->name + QStringLiteral(", label: \"") +
                         c->label + QStringLiteral("\"} ");
    }
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace

QString buildGraphPage(const QList<CaptureData> &capture, const QString &parameterHtml,
                       const QString &modelText, const QDateTime &when)
{
    const QList<const CaptureData *> selected = selectedChannels(capture);
    QString page = piece("begin.html");

    QSet<QString> seen;
    for (const CaptureData *c : selected) {
        if (seen.contains(c->group))
            continue;
        seen.insert(c->group);
        page += QStringLiteral("<div id=\"") + c->group +
                QStringLiteral("\" style=\"width:100%;height:400px;\"></div>\n");
    }

    page += piece("middle.html");
    const int count = selected.isEmpty() ? 0 : int(selected.last()->points.size());
    for (const CaptureData *c : selected)
        page += seriesVariable(*c, count);

    // A group split by another one is drawn again with the same series: the later chart wins.
    const QString zoom = piece("zoomfunction.html");
    QString previous;
    for (int i = 0; i < selected.size(); ++i) {
        const QString &group = selected.at(i)->group;
        if (i > 0 && group == previous)
            continue;
        previous = group;
        const QString series = seriesList(selected, group);
        page += QStringLiteral("var ") + group + QStringLiteral("=$.plot($(\"#") + group +
                QStringLiteral("\"),") + series + QStringLiteral(", options);\n");
        page += zoom.arg(group, series);
    }

    QString end = piece("end.html");
    page += end.replace(QStringLiteral("%1"), parameterHtml);
    page.replace(QStringLiteral("%DRIVEMODEL%"), modelText);
    page.replace(QStringLiteral("%DATETIME%"),
                 when.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    return page;
}

QUrl graphPageBaseUrl(const QString &appDir)
{
    return QUrl::fromLocalFile(appDir + QStringLiteral("/flot/examples/"));
}
