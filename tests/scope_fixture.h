#pragma once

// Builds captures for the scope tests: the drive's channel table with some channels selected,
// filled as a download would fill it.

#include <QStringList>
#include <cmath>
#include <functional>

#include "capture.h"

namespace scopetest {

// The channel table with the named channels selected.
inline QList<CaptureData> channelsNamed(const QStringList &names)
{
    QList<CaptureData> channels = buildCaptureChannels();
    for (CaptureData &c : channels)
        c.selected = names.contains(c.name);
    return channels;
}

// A sine of a different phase for each sample slot, so every chart has a visible curve.
inline qint32 wave(int k)
{
    return qint32(std::lround(std::sin(k * 0.02) * 8000.0));
}

// The named channels after a download of all samples at that sample period.
inline QList<CaptureData> captureOf(const QStringList &names, double period = 0.0004,
                                    const std::function<qint32(int)> &sample = wave)
{
    QList<CaptureData> channels = channelsNamed(names);
    CaptureAssembler assembler(channels, period);
    for (int k = 0; k < kCaptureSamples; ++k)
        assembler.add(k, sample(k));
    return channels;
}

} // namespace scopetest
