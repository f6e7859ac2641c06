/*
 * Measures how well each achieved channel of a capture follows its setpoint. Each pair from
 * channelPairs() is looked up by name among the selected channels and skipped unless both are
 * there. Steps are found in the setpoint alone, then measureStep() reads the achieved samples over
 * the same indexes, so results keep the order of the pair list.
 */
#include "capturefigures.h"

#include <QStringList>

#include "unwrap.h"

namespace {

const CaptureData *selectedChannel(const QList<CaptureData> &capture, const char *name)
{
    // The first selected channel of that name wins. The pointer refers into the caller's list and
    // holds only while that list is unchanged.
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
        {"torqueref", "torquemeas", false},
        {"velreference", "velmeas", false},
        {"posreference", "posmeas", true},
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
        if (!setpoint || !achieved)
            continue;
        PairFigures p;
        p.setpointName = setpoint->name;
        p.achievedName = achieved->name;
        p.setpointLabel = setpoint->label;
        p.achievedLabel = achieved->label;
        p.unit = achieved->unit;
        p.count = achieved->scale;
        p.trackingError = tracking != nullptr;
        QList<QPointF> wanted = setpoint->points;
        QList<QPointF> got = achieved->points;
        if (pair.wraps) {
            // The setpoint goes first because the achieved channel is aligned to its unwrapped
            // result. Each modulus uses its own channel's scale, as the two may differ.
            wanted = unwrapped(wanted, kSampleCodes * setpoint->scale);
            const double modulus = kSampleCodes * achieved->scale;
            got = alignedTo(unwrapped(got, modulus), wanted, modulus);
        }
        for (const SetpointStep &step : findSteps(wanted))
            p.steps.append(measureStep(step, wanted, got, tracking ? &tracking->points : nullptr,
                                       band, p.count));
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
