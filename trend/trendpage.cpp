#include "trendpage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include "readingstrend.h"

#include <algorithm>

namespace {

// A colour for each drawn reading in turn; the axis of a reading takes its colour.
const char *const kColours[] = {"#1f6fb4", "#d62728", "#2c9f2c", "#e67e00", "#8a5cc2",
                                "#8c564b", "#d3499d", "#138d9c", "#6f6f6f", "#a1a11a"};
constexpr int kColourCount = int(sizeof kColours / sizeof kColours[0]);

// The height of a bit's step within its lane of the bits axis.
constexpr double kBitHeight = 0.7;

struct TrendPageText
{
    Q_DECLARE_TR_FUNCTIONS(TrendChart)
};

QByteArray json(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray number(double v)
{
    return QByteArray::number(v, 'g', 7);
}

// The points of a reading: [x,y] pairs, null where the line breaks; bits are lifted into
// their lane.
QByteArray points(const QList<std::optional<QPointF>> &series, int lane)
{
    QByteArray out("[");
    out.reserve(series.size() * 24 + 2);
    for (const std::optional<QPointF> &p : series) {
        if (out.size() > 1)
            out += ',';
        if (!p) {
            out += "null";
            continue;
        }
        const double y = lane < 0 ? p->y() : lane + p->y() * kBitHeight;
        out += '[' + QByteArray::number(qint64(p->x())) + ',' + number(y) + ']';
    }
    return out + ']';
}

QByteArray axis(int index, const QString &label, const char *colour, const QByteArray &extra)
{
    return "{\"position\":\"" + QByteArray(index % 2 == 0 ? "left" : "right") +
           "\",\"label\":" + json(label) + ",\"color\":\"" + colour + '"' + extra + '}';
}

// The bits share one axis, a lane each from the bottom up, named by its ticks. The axis's ends
// get ticks without a name, so that flot gives every named one its room.
QByteArray bitsAxis(int index, const QList<TrendChannel> &bits)
{
    const QByteArray bottom = number(-0.3);
    const QByteArray top = number(bits.size() - 0.1);
    QByteArray ticks = "[[" + bottom + ",\"\"]";
    for (int lane = 0; lane < bits.size(); ++lane)
        ticks += ",[" + number(lane + kBitHeight / 2) + ',' + json(bits.at(lane).name()) + ']';
    ticks += ",[" + top + ",\"\"]]";
    return axis(index, TrendPageText::tr("Bits"), "#444",
                ",\"ticks\":" + ticks + ",\"min\":" + bottom + ",\"max\":" + top);
}

// A drawn reading; its axis is hidden when it has no point to scale it by.
struct Drawn
{
    QByteArray series;
    bool anyPoint = false;
};

Drawn drawn(const ReadingsTrend &trend, const TrendChannel &c, int axisIndex, int lane,
            const char *colour)
{
    const TrendPoll *latest = trend.latestPoll();
    QString label = c.title();
    if (c.key == QLatin1String("custom") && latest && latest->registers.customAddress != 0)
        label = QCoreApplication::translate("Readings", "Param %1")
                    .arg(latest->registers.customAddress);
    const QString absent = latest ? c.absentReason(*latest) : QString();
    const QList<std::optional<QPointF>> line = trend.series(c);
    Drawn out;
    out.anyPoint = std::any_of(line.cbegin(), line.cend(),
                               [](const std::optional<QPointF> &p) { return p.has_value(); });
    out.series = "{\"label\":" + json(label) + ",\"color\":\"" + colour +
                 "\",\"axis\":" + QByteArray::number(axisIndex) +
                 ",\"steps\":" + (c.isBit() ? "true" : "false") + ",\"absent\":" + json(absent) +
                 ",\"data\":" + points(line, lane) + '}';
    return out;
}

QByteArray marks(const ReadingsTrend &trend)
{
    QByteArray out("[");
    for (const TrendMark &m : trend.marks()) {
        if (out.size() > 1)
            out += ',';
        out += "{\"x\":" + QByteArray::number(trend.chartTime(m.ms)) + ",\"kind\":\"" +
               (m.kind == TrendMark::Drive ? "drive" : "fault") + "\",\"text\":" + json(m.text) +
               ",\"detail\":" + json(m.detail) + '}';
    }
    return out + ']';
}

QByteArray spans(const ReadingsTrend &trend, qint64 nowMs)
{
    QByteArray out("[");
    for (const TrendSpan &s : trend.unmeasured(nowMs)) {
        if (out.size() > 1)
            out += ',';
        out += "{\"from\":" + QByteArray::number(trend.chartTime(s.fromMs)) +
               ",\"to\":" + QByteArray::number(trend.chartTime(s.toMs)) + '}';
    }
    return out + ']';
}

QString note(const ReadingsTrend &trend, bool chosen)
{
    if (!trend.hasPolls())
        return TrendPageText::tr("No readings yet: the chart fills with the status polls of a "
                                 "connected drive.");
    return chosen ? QString() : TrendPageText::tr("No reading chosen: choose them under Readings.");
}

// The chosen readings that exist, each once: the values, then the bits.
void chosen(const QStringList &keys, QList<TrendChannel> *values, QList<TrendChannel> *bits)
{
    QStringList seen;
    for (const QString &key : keys) {
        const std::optional<TrendChannel> c = trendChannel(key);
        if (!c || seen.contains(key))
            continue;
        seen << key;
        (c->isBit() ? bits : values)->append(*c);
    }
}

QByteArray joined(const QList<QByteArray> &items)
{
    QByteArray out;
    for (const QByteArray &item : items)
        out += (out.isEmpty() ? "" : ",") + item;
    return out;
}

} // namespace

QString trendChartPage()
{
    QFile file(QStringLiteral(":/resourceSource/trendchart.html"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("readings chart page missing from the resources");
    return QString::fromUtf8(file.readAll());
}

QString trendChartScript(const ReadingsTrend &trend, const QStringList &channelKeys, qint64 nowMs)
{
    QList<TrendChannel> values, bits;
    chosen(channelKeys, &values, &bits);
    QList<QByteArray> axes, lines;
    for (int i = 0; i < values.size(); ++i) {
        const char *colour = kColours[i % kColourCount];
        const Drawn d = drawn(trend, values.at(i), i, -1, colour);
        // The axis is named by the unit (the legend by the whole title), so that the name fits
        // beside a low chart; a reading without a unit is named.
        const QString unit = values.at(i).unit();
        axes << axis(i, unit.isEmpty() ? values.at(i).name() : unit, colour,
                     d.anyPoint ? "" : ",\"hidden\":true");
        lines << d.series;
    }
    for (int lane = 0; lane < bits.size(); ++lane)
        lines << drawn(trend, bits.at(lane), values.size(), lane,
                       kColours[(values.size() + lane) % kColourCount])
                     .series;
    if (!bits.isEmpty())
        axes << bitsAxis(values.size(), bits);
    // Before the first poll the axis ends at the present time.
    const QDateTime wall = QDateTime::currentDateTime();
    const qint64 now = trend.hasPolls()
                           ? trend.chartTime(nowMs)
                           : wall.toMSecsSinceEpoch() + wall.offsetFromUtc() * qint64(1000);
    const qint64 first =
        trend.entries().empty() ? now : trend.chartTime(trend.entries().front().ms);
    QByteArray data = "{\"now\":" + QByteArray::number(now);
    data += ",\"first\":" + QByteArray::number(first);
    data += ",\"keptMs\":" + QByteArray::number(ReadingsTrend::kKeptMs);
    data += ",\"axes\":[" + joined(axes) + "],\"series\":[" + joined(lines) + ']';
    data += ",\"marks\":" + marks(trend) + ",\"spans\":" + spans(trend, nowMs);
    data += ",\"note\":" + json(note(trend, !values.isEmpty() || !bits.isEmpty()));
    data += ",\"texts\":{\"noData\":" + json(TrendPageText::tr("No readings")) + "}}";
    return QStringLiteral("trend.show(") + QString::fromUtf8(data) + QLatin1Char(')');
}
