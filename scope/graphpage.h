#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include "capturedata.h"

// The graph page of a capture: one zoomable chart per signal group of the selected channels,
// the parameter list under the charts, the drive model and the time of the page.
QString buildGraphPage(const QList<CaptureData> &capture, const QString &parameterHtml,
                       const QString &modelText,
                       const QDateTime &when = QDateTime::currentDateTime());

// Base address of the page: its scripts are found in the "flot" folder of that directory.
QUrl graphPageBaseUrl(const QString &appDir);

// Set by the page's script once every chart has been drawn.
constexpr char kGraphsReadyFlag[] = "graphsReady";
