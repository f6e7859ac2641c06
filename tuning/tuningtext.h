#pragma once

#include <QJsonObject>
#include <QString>

#include "gainsearch.h"
#include "stepjudgement.h"
#include "tuninggoal.h"
#include "tuningrun.h"

// The texts of the tuning assistant: the window shows them in its language, vorlanectl in
// English.

// Why the search proposed a capture's gains, for the log and the table.
QString whyText(GainSearch::Why why);
// The drive is in another control mode than the loop is tuned in.
QString wrongModeText(TuningLoop loop);
// One capture in a line of the log: its gains, its figures and the verdict.
QString rowText(const TuningRow &row, const QList<TunedGain> &gains);
// Why a capture could not be judged, and what to do.
QString unjudgedText(const StepJudgement &judgement, const TuningPlan &plan);
// What stopped the run, with the detail that came with it.
QString stopText(TuningRun::StopReason reason, const QString &detail);
// The outcome of a finished run and what the drive holds, as far as is known.
QString resultTextOf(const TuningRun &run);
// What the user confirms before the run: the motor moves, by how much (the step as the caller
// shows it), for how long, and that the key stops it.
QString confirmationText(const TuningPlan &plan, double seconds, const QString &stepText,
                         const QString &stopKey);
// A figure in milliseconds or percent as the table shows it, "-" when it is not given.
QString millisecondsText(const Figure &figure);
QString percentText(const Figure &figure);

// The run's table for a terminal (English): one row per capture.
QString tuningTable(const TuningRun &run);
// The run as JSON: plan, gains with bounds, every capture, outcome and the gains read back.
QJsonObject tuningJson(const TuningRun &run);
