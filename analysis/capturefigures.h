#pragma once

#include <QList>
#include <QString>

#include "capturedata.h"
#include "stepresponse.h"

// A setpoint channel and the channel that achieves it, by channel name.
struct ChannelPair
{
    const char *setpoint;
    const char *achieved;
    bool wraps; // the samples keep the low 16 bits of a longer counter (positions)
};

// Torque, velocity and position: the pairs whose step responses are measured, in channel order.
const QList<ChannelPair> &channelPairs();

// The channel whose peak is reported for every step.
constexpr char kTrackingErrorChannel[] = "posferror";

// The step figures of one pair of a capture.
struct PairFigures
{
    QString setpointName;
    QString achievedName;
    QString setpointLabel;
    QString achievedLabel;
    QString unit;
    double count = 0;           // one count of the achieved channel, in its unit
    QList<StepFigures> steps;   // empty: the setpoint holds no clean step
    bool trackingError = false; // the capture holds the tracking error channel
};

struct CaptureFigures
{
    QList<PairFigures> pairs; // empty: no pair is in the capture
    double band = kDefaultSettlingBand;
};

// The figures of every pair whose both channels are selected in the capture. Position
// channels are unwrapped first, the achieved one beside its setpoint.
CaptureFigures captureFigures(const QList<CaptureData> &capture,
                              double band = kDefaultSettlingBand);

// True when the named channels hold at least one pair.
bool holdsChannelPair(const QStringList &channelNames);
