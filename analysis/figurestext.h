#pragma once

#include <QJsonObject>
#include <QString>

#include "capturefigures.h"

// A figure as the tables show it: three significant digits without trailing zeros, no
// exponent ("8.12", "1234", "0.0512", "50").
QString figureNumber(double value);

// The table shown under the graph page's charts: for each pair a row naming it, then one row
// per step with units, or "no step found"; empty when the capture holds no pair. With a
// previous capture, its rows follow each pair's rows, marked "previous".
QString figuresHtml(const CaptureFigures &current, const CaptureFigures *previous = nullptr);

// The same table as plain text with aligned columns, for a terminal.
QString figuresText(const CaptureFigures &figures);

// The figures as JSON: times in seconds, overshoot in percent, errors in the channel's unit,
// null for a figure that does not exist.
QJsonObject figuresJson(const CaptureFigures &figures);
