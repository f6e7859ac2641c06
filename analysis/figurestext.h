#pragma once

#include <QJsonObject>
#include <QString>

#include "capturefigures.h"

// A figure as the tables show it: three significant digits without trailing zeros, no
// exponent ("8.12", "1234", "0.0512", "50").
QString figureNumber(double value);

// The table shown under the graph page's charts: for each pair a row naming it, then two rows
// per step with units (the figures relative to the setpoint's levels, then relative to the
// response's own initial and final values), or "no step found", and a note saying so; empty
// when the capture holds no pair. A figure not given shows why. With a previous capture, its
// rows follow each pair's rows, marked "previous".
QString figuresHtml(const CaptureFigures &current, const CaptureFigures *previous = nullptr);

// The same table as plain text with aligned columns, for a terminal.
QString figuresText(const CaptureFigures &figures);

// The figures as JSON: times in seconds, overshoot in percent, levels, bands and errors in the
// channel's unit; a figure not given is null and its reason is under "absent" beside it. The
// figures of a step are relative to the setpoint's levels ("relativeTo": "setpoint"); those
// under "response" relative to the response's own initial and final values ("relativeTo":
// "response").
QJsonObject figuresJson(const CaptureFigures &figures);
