/*
 * Renders step figures as an HTML table, a plain text table and JSON. Both tables share one path:
 * headers() gives the columns, tableRows() flattens pairs and steps into rows of finished,
 * translated text, and each writer lays those rows out. JSON bypasses the rows and takes raw
 * values with fixed, untranslated keys. The reasons for absent figures come from one table for all
 * three outputs. Headings and rows must be built with the same tracking flag, or their columns no
 * longer match.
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
    // The context must stay equal to the one in the QT_TRANSLATE_NOOP entries below, or tr() does
    // not find their translations.
    Q_DECLARE_TR_FUNCTIONS(StepFigures)
};

// What the table shows and the JSON names for each reason a figure is not given.
struct AbsenceText
{
    Absence absence;
    const char *text;
    const char *key;
};

// NotMeasured has to stay first, because absenceText() falls back to the first entry. The texts
// are only marked for translation here and translated in reason(), while the keys go into the JSON
// as they are.
const AbsenceText kAbsenceTexts[] = {
    {Absence::NotMeasured, "\u2014", "notMeasured"},
    {Absence::NotReached, QT_TRANSLATE_NOOP("StepFigures", "not reached"), "notReached"},
    {Absence::NotFromRest, QT_TRANSLATE_NOOP("StepFigures", "not from rest"), "notFromRest"},
    {Absence::DidNotSettle, QT_TRANSLATE_NOOP("StepFigures", "did not settle"), "didNotSettle"},
    {Absence::StillMoving, QT_TRANSLATE_NOOP("StepFigures", "still moving"), "stillMoving"},
    {Absence::OutsideBand, QT_TRANSLATE_NOOP("StepFigures", "outside the band"), "outsideBand"},
    {Absence::PeakNotSeen, QT_TRANSLATE_NOOP("StepFigures", "peak not seen"), "peakNotSeen"},
    {Absence::NoMovement, QT_TRANSLATE_NOOP("StepFigures", "no movement"), "noMovement"},
};

const AbsenceText &absenceText(Absence absence)
{
    // A value without an entry, such as Absence::None, ends at the fallback below and reads as not
    // measured.
    for (const AbsenceText &a : kAbsenceTexts) {
        if (a.absence == absence)
            return a;
    }
    return kAbsenceTexts[0];
}

// One line of the table: the pair, the capture it comes from and either a step's cells or
// none (no step found).
struct Row
{
    QString pair;
    // Empty for the current capture. figuresHtml() starts a "previous" heading when this changes
    // within a pair.
    QString capture;
    // Empty when the pair has no step, otherwise one cell per heading: seven, or eight with the
    // tracking error. Both table writers rely on the position of each cell.
    QStringList cells;
    bool response = false; // the conventional figures, under the step's own row
    // Used by the HTML table alone; the text table prints the reason in each of the three cells.
    QString shared;        // why none of the response's three figures is given, when one reason
};

QString withUnit(const QString &number, const QString &unit)
{
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

QString reason(Absence absence)
{
    return FiguresText::tr(absenceText(absence).text);
}

// The figure in the unit, or why it is not given.
QString cell(const Figure &f, const QString &unit, double factor = 1)
{
    // The unit and factor apply to a given value only, so a reason is shown without a unit.
    if (!f.given())
        return reason(f.absence);
    return withUnit(figureNumber(f.value * factor), unit);
}

// Percentages to a tenth: what lies below is the rounding of the levels, not a figure.
QString percent(const Figure &f)
{
    // Rounding comes before figureNumber(), which would otherwise keep three significant digits of
    // a tiny share: 0.04 becomes 0 and shows as "0 %", not "0.04 %".
    return f.given() ? cell(Figure::of(std::round(f.value * 10) / 10), QStringLiteral("%"))
                     : cell(f, QString());
}

QString milliseconds(const Figure &f)
{
    // Figures hold seconds, so 0.00812 shows as "8.12 ms".
    return cell(f, QStringLiteral("ms"), 1000);
}

QString level(const Figure &f)
{
    // Two levels share one cell, so an absent one is a dash instead of a reason. The reason still
    // shows in the row's other figures, which conventional() leaves out when either level is
    // absent.
    return f.given() ? figureNumber(f.value) : QStringLiteral("\u2014");
}

bool anyTrackingError(const CaptureFigures &figures)
{
    // One pair with the channel is enough to add the column for the whole table; pairs without it
    // get a blank cell there.
    for (const PairFigures &p : figures.pairs) {
        if (p.trackingError)
            return true;
    }
    return false;
}

QStringList headers(const CaptureFigures &figures, bool tracking)
{
    // The order here is the order of the cells in setpointCells() and responseRow(), so a new
    // column has to be added in all three, and htmlRow() counts on the positions too. The band is
    // a share: 0.02 reads "2 % band".
    QStringList h{FiguresText::tr("Step"),
                  FiguresText::tr("At"),
                  FiguresText::tr("Levels"),
                  FiguresText::tr("Rise time"),
                  FiguresText::tr("Overshoot"),
                  FiguresText::tr("Settling time (%1 % band)").arg(figures.band * 100),
                  FiguresText::tr("Steady-state error")};
    if (tracking)
        h << FiguresText::tr("Tracking error peak");
    return h;
}

// The step's row, relative to the setpoint's levels.
QStringList setpointCells(const StepFigures &s, int number, const PairFigures &p, bool tracking,
                          const QString &arrow)
{
    QStringList cells{QString::number(number),
                      withUnit(figureNumber(s.time * 1000), QStringLiteral("ms")),
                      withUnit(figureNumber(s.from) + arrow + figureNumber(s.to), p.unit),
                      milliseconds(s.riseTime),
                      percent(s.overshoot),
                      milliseconds(s.settlingTime),
                      cell(s.steadyStateError, p.unit)};
    // The table may have this column because of another pair, so a pair without the channel still
    // adds a blank cell to keep the row as long as the headings.
    if (tracking)
        cells << (p.trackingError ? cell(s.trackingErrorPeak, QStringLiteral("cnts")) : QString());
    return cells;
}

// The row under it, relative to the response's own initial and final values.
Row responseRow(const ResponseFigures &r, const PairFigures &p, bool tracking, const QString &arrow)
{
    Row row;
    row.response = true;
    // The blanks stand under "At" and "Steady-state error", which only the step's own row fills.
    // They keep the later cells in their columns.
    row.cells = QStringList{FiguresText::tr("response"),
                            QString(),
                            withUnit(level(r.initialValue) + arrow + level(r.finalValue), p.unit),
                            milliseconds(r.riseTime),
                            percent(r.overshoot),
                            milliseconds(r.settlingTime),
                            QString()};
    if (tracking)
        row.cells << QString();
    // conventional() gives all three the same reason when the response has no usable initial or
    // final value or did not move, and then one text can stand for them. If only the rise time is
    // absent, the reasons differ and each cell speaks for itself.
    const Absence why = r.riseTime.absence;
    if (why != Absence::None && r.overshoot.absence == why && r.settlingTime.absence == why)
        row.shared = reason(why);
    return row;
}

void addRows(QList<Row> &rows, const PairFigures &p, const QString &capture, bool tracking,
             const QString &arrow)
{
    const QString pair = p.setpointLabel + arrow + p.achievedLabel;
    if (p.steps.isEmpty()) {
        // A pair without steps still yields one row, so its name appears in the output and every
        // pair has at least one row.
        rows.append({pair, capture, {}, false, {}});
        return;
    }
    for (int i = 0; i < p.steps.size(); ++i) {
        const StepFigures &s = p.steps.at(i);
        // Steps are numbered from 1 within each pair and capture. The response row must directly
        // follow, since it carries no number of its own.
        rows.append({pair, capture, setpointCells(s, i + 1, p, tracking, arrow), false, {}});
        Row response = responseRow(s.response, p, tracking, arrow);
        response.pair = pair;
        response.capture = capture;
        rows.append(response);
    }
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
        for (const PairFigures &old : previous->pairs) {
            // Matching goes by the setpoint's channel name. A pair found only in the previous
            // capture is therefore not listed.
            if (old.setpointName == p.setpointName)
                addRows(rows, old, FiguresText::tr("previous"), tracking, arrow);
        }
    }
    return rows;
}

// A long heading as HTML in two lines, broken at the blank nearest its middle: the headings
// keep the table narrow and are as tall at any width.
QString inTwoLines(const QString &heading)
{
    constexpr int kLongHeading = 12;
    if (heading.size() <= kLongHeading)
        return heading.toHtmlEscaped();
    const int middle = int(heading.size()) / 2;
    int at = -1;
    for (int i = 0; i < heading.size(); ++i) {
        // The strict comparison keeps the earlier of two equally near blanks. "Tracking error
        // peak" has 19 characters and its middle at 9; the blanks at 8 and 14 lie 1 and 5 away, so
        // it breaks after "Tracking".
        if (heading.at(i) == QLatin1Char(' ') && (at < 0 || qAbs(i - middle) < qAbs(at - middle)))
            at = i;
    }
    if (at < 0)
        return heading.toHtmlEscaped();
    // Each half is escaped by itself so that the break stays markup. The blank at the break is
    // dropped.
    return heading.left(at).toHtmlEscaped() + QStringLiteral("<br>") +
           heading.mid(at + 1).toHtmlEscaped();
}

// A row of the HTML table: a response row's label over two columns, and its three figures in
// one cell when one reason stands for all of them.
QString htmlRow(const Row &row, int columns)
{
    const auto td = [](const QString &text, int span = 1) {
        // Escaping happens here, so cells must arrive as plain text; text already escaped would
        // show its entities.
        return (span > 1 ? QStringLiteral("<td colspan=\"%1\">").arg(span)
                         : QStringLiteral("<td>")) +
               text.toHtmlEscaped() + QStringLiteral("</td>");
    };
    if (row.cells.isEmpty())
        return QStringLiteral("<tr>") + td(FiguresText::tr("no step found"), columns) +
               QStringLiteral("</tr>\n");
    if (!row.response) {
        QString html = QStringLiteral("<tr>");
        for (const QString &c : row.cells)
            html += td(c);
        return html + QStringLiteral("</tr>\n");
    }
    constexpr int kFigures = 3; // rise time, overshoot, settling time, from the fourth column
    // The label spans "Step" and "At", so the blank cell 1 is not written and the levels in cell 2
    // come next.
    QString html =
        QStringLiteral("<tr class=\"response\">") + td(row.cells.at(0), 2) + td(row.cells.at(2));
    if (!row.shared.isEmpty())
        html += td(row.shared, kFigures);
    // With a shared reason, cells 3 to 5 are already covered by the spanning cell and writing
    // resumes at 6. The row then fills 2 + 1 + 3 + 1 = 7 columns, or 8 with tracking.
    for (int c = 3; c < row.cells.size(); ++c) {
        if (row.shared.isEmpty() || c >= 3 + kFigures)
            html += td(row.cells.at(c));
    }
    return html + QStringLiteral("</tr>\n");
}

// What the two rows of a step are relative to, under the table, one line each.
QStringList relativeNote()
{
    return {FiguresText::tr("The first row of each step is relative to the setpoint's levels "
                            "before and after the step."),
            FiguresText::tr("The row \"response\" is relative to the response's own initial and "
                            "final values, as control textbooks define them."),
            FiguresText::tr("A figure that the capture does not show is not given: the table "
                            "says why."),
            FiguresText::tr("The settling band is never narrower than one count of the signal.")};
}

QJsonValue jsonFigure(const Figure &f)
{
    return f.given() ? QJsonValue(f.value) : QJsonValue();
}

// The figures under their names, and the reasons of those not given under "absent".
QJsonObject figuresObject(const QList<QPair<const char *, const Figure *>> &figures)
{
    // The list holds pointers to figures owned by the caller, which must live until this returns.
    QJsonObject o;
    QJsonObject absent;
    for (const auto &[name, f] : figures) {
        o.insert(QLatin1String(name), jsonFigure(*f));
        if (!f->given())
            absent.insert(QLatin1String(name), QLatin1String(absenceText(f->absence).key));
    }
    // Inserted even when empty, so a reader can look up a reason without first testing for the
    // object.
    o.insert(QStringLiteral("absent"), absent);
    return o;
}

QJsonObject stepJson(const StepFigures &s, bool tracking)
{
    QList<QPair<const char *, const Figure *>> figures = {
        {"riseTime", &s.riseTime},
        {"overshoot", &s.overshoot},
        {"settlingTime", &s.settlingTime},
        {"steadyStateError", &s.steadyStateError}};
    // The flag is that of the pair, not of the whole capture as in the tables: without the channel
    // the key is left out altogether, rather than being null.
    if (tracking)
        figures.append({"trackingErrorPeak", &s.trackingErrorPeak});
    QJsonObject o = figuresObject(figures);
    o.insert(QStringLiteral("time"), s.time);
    o.insert(QStringLiteral("from"), s.from);
    o.insert(QStringLiteral("to"), s.to);
    o.insert(QStringLiteral("band"), s.band);
    o.insert(QStringLiteral("relativeTo"), QStringLiteral("setpoint"));
    // The response repeats names such as "riseTime", "band" and "absent", so it needs an object of
    // its own, nested in the step's. Its initial and final levels are figures that may be null,
    // unlike "from" and "to".
    const ResponseFigures &r = s.response;
    QJsonObject response = figuresObject({{"initial", &r.initialValue},
                                          {"final", &r.finalValue},
                                          {"riseTime", &r.riseTime},
                                          {"overshoot", &r.overshoot},
                                          {"settlingTime", &r.settlingTime}});
    response.insert(QStringLiteral("band"), r.band);
    response.insert(QStringLiteral("relativeTo"), QStringLiteral("response"));
    o.insert(QStringLiteral("response"), response);
    return o;
}

} // namespace

QString figureNumber(double value)
{
    if (std::isnan(value))
        return QStringLiteral("-");
    // Zero and infinity have no finite logarithm, and the conversion to int below needs one.
    if (value == 0 || !std::isfinite(value))
        return QString::number(value);
    constexpr int kSignificant = 3;
    constexpr int kMaxDecimals = 6;
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    // Decimals for three significant digits, within 0 to 6. For 0.0512 the magnitude is -2, giving
    // 2 + 2 = 4 decimals; for 1234 it is 3, giving -1 and so 0, which keeps all digits of the
    // whole number.
    const int decimals = qBound(0, kSignificant - 1 - magnitude, kMaxDecimals);
    const double rounded = std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    // Rounding may cross a power of ten (9.996 -> 10.0): keep three significant digits.
    const int after = int(std::floor(std::log10(std::max(std::fabs(rounded), 1e-300))));
    // A value below half of the last decimal, such as 4e-7, has been rounded to 0 by now. The
    // floor of 1e-300 keeps its logarithm finite, six decimals are printed, and the trimming below
    // leaves "0".
    QString text = QString::number(rounded, 'f', qBound(0, kSignificant - 1 - after, kMaxDecimals));
    // Whole levels read as such: "50", not "50.0".
    if (text.contains(QLatin1Char('.'))) {
        // Only done after a decimal point was found; otherwise "100" would shrink to "1".
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

QString figuresHtml(const CaptureFigures &current, const CaptureFigures *previous)
{
    if (current.pairs.isEmpty())
        return QString();
    // Either capture can bring in the tracking column, since the rows of both stand under the same
    // headings.
    const bool tracking = anyTrackingError(current) || (previous && anyTrackingError(*previous));
    const QStringList head = headers(current, tracking);
    QString html = QStringLiteral("<h2>") + FiguresText::tr("Step response").toHtmlEscaped() +
                   QStringLiteral("</h2><table class=\"stepfigures\">\n<tr>");
    for (const QString &h : head)
        html += QStringLiteral("<th>") + inTwoLines(h) + QStringLiteral("</th>");
    html += QStringLiteral("</tr>\n");
    // Each pair and the previous capture's rows of it head their rows, which keeps the table
    // narrow.
    const auto heading = [&head](const QString &kind, const QString &text) {
        // The text is appended after the arg() calls, so a "%1" inside a label is not taken for a
        // placeholder.
        return QStringLiteral("<tr class=\"%1\"><td colspan=\"%2\">").arg(kind).arg(head.size()) +
               text.toHtmlEscaped() + QStringLiteral("</td></tr>\n");
    };
    QString pair;
    QString capture;
    for (const Row &row : tableRows(current, previous, tracking, QStringLiteral(" \u2192 "))) {
        if (row.pair != pair) {
            pair = row.pair;
            // Forgetting the capture lets each pair start afresh. Otherwise, after the previous
            // rows of one pair, the current rows of the next would differ from the remembered text
            // and get an empty heading.
            capture.clear();
            html += heading(QStringLiteral("pair"), pair);
        }
        if (row.capture != capture) {
            capture = row.capture;
            html += heading(QStringLiteral("previous"), capture);
        }
        html += htmlRow(row, int(head.size()));
    }
    QStringList note;
    for (const QString &line : relativeNote())
        note << line.toHtmlEscaped();
    return html + QStringLiteral("</table>\n<p class=\"stepnote\">") +
           note.join(QStringLiteral("<br>")) + QStringLiteral("</p>\n");
}

QString figuresText(const CaptureFigures &figures)
{
    if (figures.pairs.isEmpty())
        return QString();
    const bool tracking = anyTrackingError(figures);
    const QStringList head = headers(figures, tracking);
    QString text;
    bool anySteps = false;
    for (const PairFigures &p : figures.pairs) {
        // Each pair goes through tableRows() alone, so column widths are fitted per pair. The
        // tracking flag still comes from all pairs, which gives every table the same columns. The
        // default band in this copy is not read.
        CaptureFigures one;
        one.pairs = {p};
        const QList<Row> rows = tableRows(one, nullptr, tracking, QStringLiteral(" -> "));
        text += rows.first().pair + QLatin1Char('\n');
        if (p.steps.isEmpty()) {
            text += QStringLiteral("  ") + FiguresText::tr("no step found") + QLatin1Char('\n');
            continue;
        }
        anySteps = true;
        QList<int> widths;
        for (const QString &h : head)
            widths << int(h.size());
        // Widths start from the headings and grow to the longest cell. This indexing needs rows no
        // longer than the heading list.
        for (const Row &r : rows) {
            for (int c = 0; c < r.cells.size(); ++c)
                widths[c] = std::max(widths[c], int(r.cells.at(c).size()));
        }
        const auto line = [&widths](const QStringList &cells) {
            QString out = QStringLiteral("  ");
            // Two blanks separate the columns. The padding after the last filled cell is cut off
            // below.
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
    // The note explains the two rows of a step, so it is left out when no pair has any.
    return anySteps ? text + QLatin1Char('\n') + relativeNote().join(QLatin1Char('\n')) +
                          QLatin1Char('\n')
                    : text;
}

QJsonObject figuresJson(const CaptureFigures &figures)
{
    QJsonArray pairs;
    for (const PairFigures &p : figures.pairs) {
        QJsonArray steps;
        // A pair without steps keeps its entry with an empty "steps" array.
        for (const StepFigures &s : p.steps)
            steps.append(stepJson(s, p.trackingError));
        pairs.append(QJsonObject{{"setpoint", p.setpointName},
                                 {"achieved", p.achievedName},
                                 {"unit", p.unit},
                                 {"count", p.count},
                                 {"steps", steps}});
    }
    // The overall band is in percent, so 0.02 is written as 2, whereas the "band" of a step is an
    // absolute half-width. A capture without pairs gives an object with an empty array, not an
    // empty result as in the tables.
    return QJsonObject{{"settlingBand", figures.band * 100}, {"pairs", pairs}};
}
