// Measures the step response figures of a capture of all 16 channels (125 points each, a
// square wave on every setpoint): the time from the capture to the figures and their table for
// the graph page. Runs many times; the median is reported.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cmath>
#include <cstdio>

#include "capture.h"
#include "capturefigures.h"
#include "figurestext.h"
#include "report.h"

namespace {

constexpr int kRuns = 200;

// Every channel selected; setpoints step every 25 time steps, the others follow them with a
// first-order lag and a little ripple.
QList<CaptureData> fullCapture()
{
    QList<CaptureData> channels = buildCaptureChannels();
    for (CaptureData &c : channels)
        c.selected = true;
    const int s = int(channels.size());
    CaptureAssembler assembler(channels, 1 / 2500.0);
    for (int k = 0; k < kCaptureSamples; ++k) {
        const int step = k / s;
        const double level = (step / 25) % 2 ? -8000 : 8000;
        const double lag = 1 - 2 * std::exp(-(step % 25) / 4.0);
        const bool setpoint = (k % s) % 2 == 0;
        const double value = setpoint ? level : level * lag + 50 * std::sin(step * 0.7);
        assembler.add(k, static_cast<qint32>(std::lround(value)));
    }
    return channels;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QList<CaptureData> capture = fullCapture();
    std::vector<double> ms;
    int steps = 0;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        const CaptureFigures figures = captureFigures(capture);
        const QString html = figuresHtml(figures, &figures);
        ms.push_back(clock.nsecsElapsed() / 1e6);
        steps = 0;
        for (const PairFigures &p : figures.pairs)
            steps += int(p.steps.size());
        if (html.isEmpty())
            return 1;
    }
    std::printf("16 channels, %d steps found in %d pairs\n", steps, 3);
    bench::report("step_figures_16ch", bench::median(ms), "ms");
    return 0;
}
