#pragma once

#include <QString>
#include <QStringList>

class ReadingsTrend;

// The readings chart's page: the layout and the script that draws whatever readings it is
// handed with trendChartScript, with flot's time axis, one value axis per reading and one for
// the chosen bits, the marks and the stretches without readings; pan and zoom stay on the page.
// Its scripts are found like the graph page's (graphPageBaseUrl).
QString trendChartPage();

// Set by the page's script once it can draw.
constexpr char kTrendReadyFlag[] = "trendReady";

// A call of the page's draw function with the chosen readings (keys of trendChannels, in this
// order; unknown keys are left out) over the kept time up to nowMs. The call evaluates to the
// milliseconds the page took to draw.
QString trendChartScript(const ReadingsTrend &trend, const QStringList &channelKeys, qint64 nowMs);
