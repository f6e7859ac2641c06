#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include "capturedata.h"

// The graph page of a capture: one zoomable chart per signal group of the selected channels,
// the parameter list under the charts, the drive model and the time of the page. With a
// previous capture, each chart also draws that capture's curves of the same channels, dashed
// in the colour of the current curve and labelled as previous.
QString buildGraphPage(const QList<CaptureData> &capture, const QString &parameterHtml,
                       const QString &modelText,
                       const QDateTime &when = QDateTime::currentDateTime(),
                       const QList<CaptureData> *previous = nullptr);

// The channels selected in both captures: what a previous capture can show beside the current.
QStringList sharedChannels(const QList<CaptureData> &capture, const QList<CaptureData> &previous);

// Base address of the page: its scripts are found in the "flot" folder of that directory.
QUrl graphPageBaseUrl(const QString &appDir);

// Set by the page's script once every chart has been drawn.
constexpr char kGraphsReadyFlag[] = "graphsReady";
