#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "capturedata.h"

// The word of the graph page's link that shows or hides the previous capture.
constexpr char kPreviousCaptureLink[] = "previouscapture";

// The graph page of a capture with what it adds under the charts, before the parameter list:
// the link that shows or hides the previous capture (when that one shares channels with this
// one) and the step response figures. While showPrevious is set, the charts draw the previous
// curves beside the current ones and the figures table lists both captures.
QString buildGraphPageWithFigures(const QList<CaptureData> &capture,
                                  const QList<CaptureData> &previous, bool showPrevious,
                                  const QString &parameterHtml, const QString &modelText,
                                  const QDateTime &when = QDateTime::currentDateTime());
