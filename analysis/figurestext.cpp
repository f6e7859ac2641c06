/*
 * Turns measured step figures into an HTML table, an aligned text table or JSON. Both tables take
 * the same path: headers gives the column titles, tableRows expands pairs into rows through
 * addRows and stepCells, and the caller lays the strings out. Titles and cells are matched by
 * position alone, so a column added to one must be added to the other at the same place. The
 * tracking flag is settled once per table and handed to both, which keeps their counts equal. JSON
 * bypasses the rows and keeps unrounded numbers.
 */
#include "figurestext.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QStringList>
#include <cmath>

namespace {

// Gives the texts below their context for the window's translations.
struct FiguresText
{
    Q_DECLARE_TR_FUNCTIONS(StepFigures)
};

// One line of the table: the pair, the capture it comes from and either the step's cells or
// none (no step found).
struct Row
{
    QString pair;
    QString capture;
    QStringList cells;
};

QString withUnit(const QString &number, const QString &unit)
{
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

// Seconds become a rounded figure in ms, 0.0123 giving "12.3 ms"; NaN gives the missing text,
// without a unit.
QString milliseconds(double seconds, const QString &missing = QString())
{
    if (std::isnan(seconds))
        return missing;
    return withUnit(figureNumber(seconds * 1000), QStringLiteral("ms"));
}

bool anyTrackingError(const CaptureFigures &figures)
{
    for (const PairFigures &p : figures.pairs) {
        if (p.trackingError)
            return true;
    }
    return false;
}

QStringList headers(const CaptureFigures &figures, bool tracking, bool comparing)
{
    QStringList h{FiguresText::tr("Signals")};
    if (comparing)
        h << FiguresText::tr("Capture");
    h << FiguresText::tr("Step") << FiguresText::tr("At") << FiguresText::tr("Setpoint")
      << FiguresText::tr("Rise time") << FiguresText::tr("Overshoot")
      << FiguresText::tr("Settling time (%1 % band)").arg(figures.band * 100)
      << FiguresText::tr("Steady-state error");
    if (tracking)
        h << FiguresText::tr("Tracking error peak");
    return h;
}

QStringList stepCells(const StepFigures &s, int number, const PairFigures &p, bool tracking,
                      const QString &arrow)
{
    QStringList cells{QString::number(number),
                      milliseconds(s.time),
                      withUnit(figureNumber(s.from) + arrow + figureNumber(s.to), p.unit),
                      milliseconds(s.riseTime, FiguresText::tr("not reached")),
                      withUnit(figureNumber(s.overshoot), QStringLiteral("%")),
                      milliseconds(s.settlingTime, FiguresText::tr("not settled")),
                      withUnit(figureNumber(s.steadyStateError), p.unit)};
    // The column exists once one pair has the channel; a pair without it gets an empty cell, so
    // the row still has one cell per title.
    if (tracking)
        cells << (p.trackingError
                      ? withUnit(figureNumber(s.trackingErrorPeak), QStringLiteral("cnts"))
                      : QString());
    return cells;
}

void addRows(QList<Row> &rows, const PairFigures &p, const QString &capture, bool tracking,
             const QString &arrow)
{
    const QString pair = p.setpointLabel + arrow + p.achievedLabel;
    // A pair without steps still yields one row, whose empty cells tell the callers to write the
    // no-step text; figuresText relies on there being a first row.
    if (p.steps.isEmpty()) {
        rows.append({pair, capture, {}});
        return;
    }
    for (int i = 0; i < p.steps.size(); ++i)
        rows.append({pair, capture, stepCells(p.steps.at(i), i + 1, p, tracking, arrow)});
}

// The pairs of the current capture, each followed by the same pair of the previous one.
QList<Row> tableRows(const CaptureFigures &current, const CaptureFigures *previous, bool tracking,
                     const QString &arrow)
{
    QList<Row> rows;
    for (const PairFigures &p : current.pairs) {
        addRows(rows, p, QString(), tracking, arrow);
        if (!previous)
            continue;
        // Pairs match by setpoint channel name, not by label. A pair found only in the previous
        // capture gets no rows.
        for (const PairFigures &old : previous->pairs) {
            if (old.setpointName == p.setpointName)
                addRows(rows, old, FiguresText::tr("previous"), tracking, arrow);
        }
    }
    return rows;
}

QJsonValue jsonFigure(double value)
{
    return std::isnan(value) ? QJsonValue() : QJsonValue(value);
}

QJsonObject stepJson(const StepFigures &s, bool tracking)
{
    QJsonObject o{{"time", s.time},
                  {"from", s.from},
                  {"to", s.to},
                  {"riseTime", jsonFigure(s.riseTime)},
                  {"overshoot", jsonFigure(s.overshoot)},
                  {"settlingTime", jsonFigure(s.settlingTime)},
                  {"steadyStateError", jsonFigure(s.steadyStateError)}};
    // Without the channel the key is left out altogether, while null means that the channel is
    // there but gave no peak.
    if (tracking)
        o.insert(QStringLiteral("trackingErrorPeak"), jsonFigure(s.trackingErrorPeak));
    return o;
}

} // namespace

QString figureNumber(double value)
{
    if (std::isnan(value))
        return QStringLiteral("-");
    // Zero and infinity have no finite logarithm, so they leave before the magnitude is taken.
    if (value == 0 || !std::isfinite(value))
        return QString::number(value);
    constexpr int kSignificant = 3;
    constexpr int kMaxDecimals = 6;
    // The power of ten of the leading digit sets the decimals: 0.0512 gives -2 and so 4 decimals,
    // 1234 gives 3 and so none, keeping its whole digits. The cap of 6 costs tiny values some
    // digits: 0.00001234 becomes 0.000012.
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    const int decimals = qBound(0, kSignificant - 1 - magnitude, kMaxDecimals);
    // A magnitude below half a millionth rounds to 0 here; the 1e-300 floor in the next step keeps
    // log10 finite for it.
    const double rounded = std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    // Rounding may cross a power of ten (9.996 -> 10.0): keep three significant digits.
    const int after = int(std::floor(std::log10(std::max(std::fabs(rounded), 1e-300))));
    // For 9.996 the power moves from 0 to 1, so one decimal is written instead of two, and the
    // trimming below turns "10.0" into "10".
    QString text = QString::number(rounded, 'f', qBound(0, kSignificant - 1 - after, kMaxDecimals));
    // Whole levels read as such: "50", not "50.0".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

QString figuresHtml(const CaptureFigures &current, const CaptureFigures *previous)
{
    // The current capture alone decides: without pairs there is no table, even when previous holds
    // some.
    if (current.pairs.isEmpty())
        return QString();
    const bool tracking = anyTrackingError(current) || (previous && anyTrackingError(*previous));
    QStringList head = headers(current, tracking, previous != nullptr);
    head.removeFirst(); // each pair heads its own rows, which keeps the table narrow
    QString html = QStringLiteral("<h2>") + FiguresText::tr("Step response").toHtmlEscaped() +
                   QStringLiteral("</h2><table class=\"stepfigures\">\n<tr>");
    for (const QString &h : head)
        html += QStringLiteral("<th>") + h.toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>\n");
    const QString arrow = QStringLiteral(" \u2192 ");
    QString pair;
    for (const Row &row : tableRows(current, previous, tracking, arrow)) {
        // A heading row is written only when the label text changes, so the previous capture's
        // rows fall under the same heading while the labels agree.
        if (row.pair != pair) {
            pair = row.pair;
            html += QStringLiteral("<tr class=\"pair\"><td colspan=\"%1\">").arg(head.size()) +
                    pair.toHtmlEscaped() + QStringLiteral("</td></tr>\n");
        }
        html += QStringLiteral("<tr>");
        if (previous)
            html += QStringLiteral("<td>") + row.capture.toHtmlEscaped() + QStringLiteral("</td>");
        if (row.cells.isEmpty()) {
            // Spans the columns left in the row: with a tracking column and a previous capture,
            // head has 9 entries and the capture cell took one, leaving 8.
            html += QStringLiteral("<td colspan=\"%1\">").arg(head.size() - (previous ? 1 : 0)) +
                    FiguresText::tr("no step found").toHtmlEscaped() + QStringLiteral("</td>");
        }
        for (const QString &cell : row.cells)
            html += QStringLiteral("<td>") + cell.toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString figuresText(const CaptureFigures &figures)
{
    if (figures.pairs.isEmpty())
        return QString();
    const bool tracking = anyTrackingError(figures);
    QStringList head = headers(figures, tracking, false);
    head.removeFirst(); // the pair heads its own block
    QString text;
    for (const PairFigures &p : figures.pairs) {
        CaptureFigures one;
        // Wrapping a single pair lets tableRows serve one block, with column widths of its own.
        one.pairs = {p};
        const QList<Row> rows = tableRows(one, nullptr, tracking, QStringLiteral(" -> "));
        text += rows.first().pair + QLatin1Char('\n');
        if (p.steps.isEmpty()) {
            text += QStringLiteral("  ") + FiguresText::tr("no step found") + QLatin1Char('\n');
            continue;
        }
        QList<int> widths;
        for (const QString &h : head)
            widths << int(h.size());
        for (const Row &r : rows) {
            for (int c = 0; c < r.cells.size(); ++c)
                widths[c] = std::max(widths[c], int(r.cells.at(c).size()));
        }
        // Pads each cell to its column's width plus two spaces, then trims the end of the line. It
        // reads widths by reference, so they must be final before the first call.
        const auto line = [&widths](const QStringList &cells) {
            QString out = QStringLiteral("  ");
            for (int c = 0; c < cells.size(); ++c)
                out += cells.at(c).leftJustified(widths.at(c) + 2);
            while (out.endsWith(QLatin1Char(' ')))
                out.chop(1);
            return out + QLatin1Char('\n');
        };
        text += line(head);
        for (const Row &r : rows)
            text += line(r.cells);
    }
    return text;
}

QJsonObject figuresJson(const CaptureFigures &figures)
{
    QJsonArray pairs;
    for (const PairFigures &p : figures.pairs) {
        QJsonArray steps;
        for (const StepFigures &s : p.steps)
            steps.append(stepJson(s, p.trackingError));
        pairs.append(QJsonObject{{"setpoint", p.setpointName},
                                 {"achieved", p.achievedName},
                                 {"unit", p.unit},
                                 {"steps", steps}});
    }
    // The band goes out in percent, 2 for 0.02, unlike the share held in the struct.
    return QJsonObject{{"settlingBand", figures.band * 100}, {"pairs", pairs}};
}
