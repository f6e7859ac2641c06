/*
 * Pairs each setpoint channel of a capture with the channel that follows it and has the step
 * response code measure the two. captureFigures looks channels up by name, finds the steps in the
 * setpoint curve and measures the achieved curve at each. The pair table drives both this and
 * holdsChannelPair, which checks names alone and ignores selection.
 */
#include "capturefigures.h"

#include <QStringList>

namespace {

// The result points into capture, so it holds only while that list lives unchanged.
const CaptureData *selectedChannel(const QList<CaptureData> &capture, const char *name)
{
    for (const CaptureData &c : capture) {
        if (c.selected && c.name == QLatin1String(name))
            return &c;
    }
    return nullptr;
}

} // namespace

const QList<ChannelPair> &channelPairs()
{
    static const QList<ChannelPair> pairs = {
        {"torqueref", "torquemeas"},
        {"velreference", "velmeas"},
        {"posreference", "posmeas"},
    };
    return pairs;
}

CaptureFigures captureFigures(const QList<CaptureData> &capture, double band)
{
    CaptureFigures figures;
    figures.band = band;
    const CaptureData *tracking = selectedChannel(capture, kTrackingErrorChannel);
    for (const ChannelPair &pair : channelPairs()) {
        const CaptureData *setpoint = selectedChannel(capture, pair.setpoint);
        const CaptureData *achieved = selectedChannel(capture, pair.achieved);
        // A pair needs both curves; if one is missing or unselected, the pair gets no entry.
        if (!setpoint || !achieved)
            continue;
        PairFigures p;
        p.setpointName = setpoint->name;
        p.achievedName = achieved->name;
        p.setpointLabel = setpoint->label;
        p.achievedLabel = achieved->label;
        p.unit = achieved->unit;
        p.trackingError = tracking != nullptr;
        // With no steps the list stays empty, yet the pair is still appended.
        for (const SetpointStep &step : findSteps(setpoint->points))
            p.steps.append(measureStep(step, setpoint->points, achieved->points,
                                       tracking ? &tracking->points : nullptr, band));
        figures.pairs.append(p);
    }
    return figures;
}

bool holdsChannelPair(const QStringList &channelNames)
{
    for (const ChannelPair &pair : channelPairs()) {
        if (channelNames.contains(QLatin1String(pair.setpoint)) &&
            channelNames.contains(QLatin1String(pair.achieved)))
            return true;
    }
    return false;
}
