/*
 * Turns the state of a tuning run into text and JSON. The sentences go through
 * QCoreApplication::translate(), while the table's headings, the outcome names and the JSON keys
 * are fixed strings. resultTextOf() builds its answer from up to three parts: why the run ended,
 * what became of the gains and whether the motion settled. tuningTable() and tuningJson() walk the
 * same rows but differ in units: the table shows times in milliseconds, the JSON in seconds. Gains
 * and their values are separate lists matched by position throughout, so their order must agree.
 */
#include "tuningtext.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "figurestext.h"

namespace {

// Pairs names and values by index and stops at the shorter list. Two gains named A and B with the
// values 120 and 30 give "A 120, B 30".
QString gainValuesText(const QList<TunedGain> &gains, const GainValues &values)
{
    QStringList parts;
    for (int i = 0; i < gains.size() && i < values.size(); ++i)
        parts << QStringLiteral("%1 %2").arg(gains.at(i).name).arg(values.at(i));
    return parts.join(QStringLiteral(", "));
}

} // namespace

QString whyText(GainSearch::Why why)
{
    // The switch has no default, so a compiler that warns about unhandled enumerators points here
    // when a reason is added; until it has a case it would give an empty string. Each text stays a
    // literal inside translate(), because Qt's extraction tool finds only literals.
    switch (why) {
    case GainSearch::Why::Start:
        return QCoreApplication::translate("TuningText", "the starting gains, measured first");
    case GainSearch::Why::ScaleDown:
        return QCoreApplication::translate(
            "TuningText", "all gains lowered together: the response overshot or rang");
    case GainSearch::Why::ScaleUp:
        return QCoreApplication::translate(
            "TuningText", "all gains raised together: the response was too slow to settle");
    case GainSearch::Why::Rescue:
        return QCoreApplication::translate(
            "TuningText",
            "one gain moved alone from its start: scaling all of them together found no "
            "response within the target");
    case GainSearch::Why::Line:
        return QCoreApplication::translate("TuningText", "looking for a shorter settling time");
    case GainSearch::Why::Sweep:
        return QCoreApplication::translate("TuningText", "a gain tried over its whole range");
    case GainSearch::Why::Repeat:
        return QCoreApplication::translate(
            "TuningText", "one of the best, measured again: the median of three captures chooses");
    case GainSearch::Why::Winner:
        return QCoreApplication::translate("TuningText",
                                           "the best, measured last so that the drive holds it");
    }
    return QString();
}

QString wrongModeText(TuningLoop loop)
{
    // Any loop other than Velocity gets the position text, so a third loop would need its own
    // branch here.
    if (loop == TuningLoop::Velocity)
        return QCoreApplication::translate(
            "TuningText",
            "The velocity loop is tuned in velocity control, and the drive is in another "
            "control mode: choose velocity control on the Goals page, apply, and start "
            "again.");
    return QCoreApplication::translate(
        "TuningText",
        "The position loop is tuned in position control, and the drive is in another "
        "control mode: choose position control on the Goals page, apply, and start again.");
}

QString confirmationText(const TuningPlan &plan, double seconds, const QString &stepText,
                         const QString &stopKey)
{
    // The duration is rounded up to whole seconds, so 41.2 is announced as 42. The gain names and
    // the stop key go in with one arg() call, which replaces both places in a single pass: neither
    // text is searched for place markers of the other.
    return QCoreApplication::translate(
               "TuningText",
               "The motor will move. The test stimulus steps the setpoint by %1 around the value "
               "the drive holds (half above it for %2 s, half below it for %3 s) for each of at "
               "most %4 captures, about %5 s in all, while the assistant changes %6. %7 stops it "
               "at once and puts back what was changed.")
        .arg(stepText)
        .arg(plan.holdS)
        .arg(plan.restS)
        .arg(plan.iterations)
        .arg(std::ceil(seconds))
        .arg(loopGainNames(plan.loop).join(QStringLiteral(", ")), stopKey);
}

QString millisecondsText(const Figure &figure)
{
    // The figure is in seconds: 0.025 is handed to figureNumber() as 25. A figure that was not
    // given becomes a dash, so it cannot be taken for a measured zero.
    return figure.given() ? figureNumber(figure.value * 1000) + QStringLiteral(" ms")
                          : QStringLiteral("-");
}

QString percentText(const Figure &figure)
{
    // The value is already a percentage and is not scaled, unlike the times above.
    return figure.given() ? figureNumber(figure.value) + QStringLiteral(" %") : QStringLiteral("-");
}

QString rowText(const TuningRow &row, const QList<TunedGain> &gains)
{
    const StepJudgement &j = row.judgement;
    // The five texts are filled in by one arg() call. Chained calls would search text already
    // inserted, so a gain name or verdict containing something like %5 would be replaced in turn.
    return QCoreApplication::translate("TuningText",
                                       "capture %1 with %2: rise %3, overshoot %4, settling %5: %6")
        .arg(row.iteration)
        .arg(gainValuesText(gains, row.gains), millisecondsText(j.figures.riseTime),
             percentText(j.overshoot), millisecondsText(j.figures.settlingTime),
             verdictText(j.verdict));
}

QString unjudgedText(const StepJudgement &j, const TuningPlan &plan)
{
    // Only the verdicts that mean the capture could not be judged have a text. The others reach
    // the default and give an empty string, which tells a caller that there is nothing to explain.
    switch (j.verdict) {
    case StepJudgement::NoStep:
        return QCoreApplication::translate(
            "TuningText",
            "The capture holds no clean step of the setpoint, so the response cannot be "
            "judged: the setpoint ramps for too long (the acceleration limit CAL), or the "
            "stimulus's step did not come while the scope captured.");
    case StepJudgement::TooCoarse: {
        // A step of zero or fewer counts is reckoned as one count, which keeps the division below
        // from dividing by zero. The message still shows the measured count.
        const double counts = j.stepCounts > 0 ? j.stepCounts : 1;
        // Scales the amplitude on the assumption that the response grows in proportion to it, and
        // rounds up so that the suggestion does not fall short. If kFewestStepCounts were 20, an
        // amplitude of 100 that moved the response by 7 counts would give 100 * 20 / 7 = 285.7, so
        // 286.
        const qint64 enough = qint64(std::ceil(plan.amplitude * kFewestStepCounts / counts));
        return QCoreApplication::translate(
                   "TuningText",
                   "The step of %1 moved the response by %2 counts of the scope only; at least "
                   "%3 are needed to judge an overshoot. Choose a larger amplitude, about %4.")
            .arg(plan.amplitude)
            .arg(figureNumber(j.stepCounts))
            .arg(kFewestStepCounts)
            .arg(enough);
    }
    case StepJudgement::Incomplete:
        return QCoreApplication::translate("TuningText", "The capture came back incomplete.");
    default:
        break;
    }
    return QString();
}

QString stopText(TuningRun::StopReason reason, const QString &detail)
{
    // The first four reasons explain themselves, and the detail is dropped for them. The three
    // failures share one branch, because there the detail says what happened; without it a general
    // sentence stands in.
    switch (reason) {
    case TuningRun::StopReason::User:
        return QCoreApplication::translate("TuningText", "Stopped by the user.");
    case TuningRun::StopReason::Escape:
        return QCoreApplication::translate("TuningText",
                                           "Stopped with Esc: the drive is disabled.");
    case TuningRun::StopReason::Interrupt:
        return QCoreApplication::translate("TuningText", "Stopped by Ctrl+C.");
    case TuningRun::StopReason::AdapterLost:
        return QCoreApplication::translate("TuningText", "Stopped: the adapter is gone.");
    case TuningRun::StopReason::Fault:
    case TuningRun::StopReason::CaptureFailed:
    case TuningRun::StopReason::ConnectionLost:
        return detail.isEmpty()
                   ? QCoreApplication::translate("TuningText", "Stopped: the run failed.")
                   : QCoreApplication::translate("TuningText", "Stopped. %1").arg(detail);
    // Without a reason the detail is passed on as it came, and it may be empty.
    case TuningRun::StopReason::None:
        break;
    }
    return detail;
}

namespace {

// What became of the gains: back, partly back, or not known, with the starting gains.
QString gainsOutcome(const TuningRun &run)
{
    // The order of the tests matters, since each sentence relies on the earlier ones being ruled
    // out. Untouched gains need no word about restoring, and restored ones need no word about
    // failure.
    if (!run.gainsWritten())
        return QCoreApplication::translate("TuningText", "No gain was changed.");
    if (run.startingGainsBack())
        return QCoreApplication::translate(
                   "TuningText", "The starting gains are back: %1 (read back from the drive).")
            .arg(run.knownGains());
    // Tested before the read back, so a lost adapter is named as the cause even if the run holds
    // values read earlier. The wording is "may hold", because without the adapter the drive cannot
    // be asked.
    if (run.adapterLost())
        return QCoreApplication::translate(
                   "TuningText",
                   "The starting gains could not be written back without the adapter: the drive "
                   "may hold %1. Its starting gains were %2.")
            .arg(run.knownGains(), run.startingGains());
    // readBack() is an optional, tested here only for being present. With it the text can state
    // what the drive holds; without it the last return can only say what it may hold.
    if (run.readBack())
        return QCoreApplication::translate(
                   "TuningText",
                   "The starting gains could not all be put back: the drive holds %1 (read "
                   "back). Its starting gains were %2.")
            .arg(run.knownGains(), run.startingGains());
    return QCoreApplication::translate(
               "TuningText",
               "The starting gains could not be written back or read back: the drive may hold "
               "%1. Its starting gains were %2.")
        .arg(run.knownGains(), run.startingGains());
}

QString motionOutcome(const TuningRun &run)
{
    // At most one warning is given. A stimulus that may still run comes first, because the
    // setpoints in the buffer keep moving the drive and the user has to act; the setpoint is
    // mentioned only when that is ruled out. With neither, the result is empty.
    QStringList parts;
    if (run.stimulusMayRun())
        parts << QCoreApplication::translate(
            "TuningText",
            "The test stimulus could not be switched off: the drive goes on through "
            "the setpoints waiting in its buffer for a few seconds. Disable the drive.");
    else if (run.setpointNotBack())
        parts << QCoreApplication::translate("TuningText",
                                             "The setpoint could not be put back to %1.")
                     .arg(run.setpointBefore());
    return parts.join(QLatin1Char(' '));
}

} // namespace

QString resultTextOf(const TuningRun &run)
{
    // Met returns at once, since the tuned gains are meant to stay and the sentences about
    // restoring the starting ones do not apply. NotMet, PutBack and Stopped only set the head and
    // go on to the common ending. Any other outcome uses the text the run itself carries.
    QString head;
    switch (run.outcome()) {
    case TuningRun::Outcome::Met:
        return QCoreApplication::translate(
                   "TuningText",
                   "The target is met: %1 (read back from the drive). The gains are in the "
                   "drive's working memory only: save them to keep them after a power-off.")
            .arg(run.knownGains());
    case TuningRun::Outcome::NotMet:
        // Counts the captures recorded in the rows, which can be fewer than the plan's iterations.
        head = QCoreApplication::translate(
                   "TuningText", "The target was not met within the bounds in %1 captures.")
                   .arg(run.rows().size());
        break;
    case TuningRun::Outcome::PutBack:
        head = QCoreApplication::translate("TuningText",
                                           "The starting gains were put back, as asked.");
        break;
    case TuningRun::Outcome::Stopped:
        head = stopText(run.stopReason(), run.stopDetail());
        break;
    default:
        return run.resultText();
    }
    QStringList parts = {head, gainsOutcome(run)};
    const QString motion = motionOutcome(run);
    // An empty part would still be joined and leave a space at the end.
    if (!motion.isEmpty())
        parts << motion;
    return parts.join(QLatin1Char(' '));
}

// The table and the JSON are for vorlanectl alone: English.

namespace {

// These names go into the JSON untranslated, so changing one changes what a program reading it
// sees. tuningJson() wraps them as Latin-1, which plain ASCII satisfies.
const char *outcomeName(TuningRun::Outcome outcome)
{
    switch (outcome) {
    case TuningRun::Outcome::Met:
        return "met";
    case TuningRun::Outcome::NotMet:
        return "not met";
    case TuningRun::Outcome::PutBack:
        return "put back";
    case TuningRun::Outcome::Stopped:
        return "stopped";
    case TuningRun::Outcome::Refused:
        return "refused";
    case TuningRun::Outcome::Running:
        break;
    }
    return "running";
}

// A default QJsonValue is null, so a missing figure keeps its key and stays distinct from a
// measured 0. The value is passed on unscaled, which is why the overshoot in percent can use this
// too.
QJsonValue secondsOrNull(const Figure &f)
{
    return f.given() ? QJsonValue(f.value) : QJsonValue();
}

} // namespace

QString tuningTable(const TuningRun &run)
{
    // Works in two passes, because a column's width is known only once every cell exists: first
    // all the cells as text, then the widths and the padded lines.
    const QList<TunedGain> &gains = run.gains();
    QStringList header = {QStringLiteral("#")};
    for (const TunedGain &g : gains)
        header << g.name;
    header << QStringLiteral("rise") << QStringLiteral("overshoot") << QStringLiteral("settling")
           << QStringLiteral("verdict");
    QList<QStringList> lines = {header};
    for (const TuningRow &row : run.rows()) {
        QStringList cells = {QString::number(row.iteration)};
        // Each row must carry as many values as there are gains. The cells have no names of their
        // own, and the widths below have one entry per header cell.
        for (qint32 v : row.gains)
            cells << QString::number(v);
        const StepJudgement &j = row.judgement;
        cells << millisecondsText(j.figures.riseTime) << percentText(j.overshoot)
              << millisecondsText(j.figures.settlingTime) << verdictText(j.verdict);
        lines << cells;
    }
    // The header is the first of the lines, so a column is at least as wide as its title. The
    // title "rise" over "12 ms" and "105 ms" gives a width of 6.
    QList<int> widths(header.size(), 0);
    for (const QStringList &l : lines) {
        for (int i = 0; i < l.size(); ++i)
            widths[i] = std::max(widths.at(i), int(l.at(i).size()));
    }
    QString out;
    for (const QStringList &l : lines) {
        QStringList padded;
        // The last cell of a line is not padded, so no line ends in filler spaces.
        for (int i = 0; i < l.size(); ++i)
            padded << (i + 1 < l.size() ? l.at(i).leftJustified(widths.at(i)) : l.at(i));
        out += padded.join(QStringLiteral("  ")) + QLatin1Char('\n');
    }
    return out;
}

QJsonObject tuningJson(const TuningRun &run)
{
    const TuningPlan &plan = run.plan();
    QJsonObject target{{QStringLiteral("name"), plan.target.name},
                       {QStringLiteral("overshoot_limit_percent"), plan.target.overshootLimit}};
    QJsonArray gains;
    for (const TunedGain &g : run.gains())
        gains.append(QJsonObject{{QStringLiteral("name"), g.name},
                                 {QStringLiteral("start"), g.start},
                                 {QStringLiteral("low"), g.low},
                                 {QStringLiteral("high"), g.high}});
    QJsonArray rows;
    for (const TuningRow &row : run.rows()) {
        QJsonObject values;
        // Here the values are keyed by name instead of position, so the names must differ:
        // inserting a name twice would keep only the later value.
        for (int i = 0; i < row.gains.size() && i < run.gains().size(); ++i)
            values.insert(run.gains().at(i).name, row.gains.at(i));
        const StepJudgement &j = row.judgement;
        // The figures keep the units their keys name: times in seconds, not the milliseconds of
        // the log and the table, and the overshoot in percent. The verdict and the reason are the
        // same texts the log uses, so they follow the installed translation.
        rows.append(
            QJsonObject{{QStringLiteral("iteration"), row.iteration},
                        {QStringLiteral("gains"), values},
                        {QStringLiteral("rise_s"), secondsOrNull(j.figures.riseTime)},
                        {QStringLiteral("overshoot_percent"), secondsOrNull(j.overshoot)},
                        {QStringLiteral("settling_s"), secondsOrNull(j.figures.settlingTime)},
                        {QStringLiteral("verdict"), verdictText(j.verdict)},
                        {QStringLiteral("why"), whyText(row.why)}});
    }
    // Stays null unless the run has values read back from the drive, so a reader can tell "not
    // read" from an object of gains.
    QJsonValue readBack;
    if (const auto values = run.readBack()) {
        QJsonObject o;
        for (int i = 0; i < values->size() && i < run.gains().size(); ++i)
            o.insert(run.gains().at(i).name, values->at(i));
        readBack = o;
    }
    // QJsonObject keeps its keys sorted, so the order written here does not show in the output.
    // The outcome reads "running" if this is called before the run has ended.
    return QJsonObject{{QStringLiteral("loop"), loopName(plan.loop)},
                       {QStringLiteral("target"), target},
                       {QStringLiteral("amplitude"), plan.amplitude},
                       {QStringLiteral("gains"), gains},
                       {QStringLiteral("iterations"), rows},
                       {QStringLiteral("outcome"), QLatin1String(outcomeName(run.outcome()))},
                       {QStringLiteral("gains_read_back"), readBack},
                       {QStringLiteral("starting_gains_back"), run.startingGainsBack()},
                       {QStringLiteral("result"), run.resultText()},
                       {QStringLiteral("seconds"), run.elapsedSeconds()}};
}
