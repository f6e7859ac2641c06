#pragma once

#include <QList>
#include <QVector>

#include "capturedata.h"

// Samples the drive keeps for one capture, shared by the selected channels.
constexpr int kCaptureSamples = 2000;
// Sample indexes asked for in one bus exchange.
constexpr int kCaptureBatch = 40;

// Value for the drive's divider register: base / requested - 1, rounded half away from zero,
// never below 0.
int captureDivider(double baseRate, double requestedRate);
// Seconds between two samples of one channel with that divider.
double capturePeriod(int divider, double baseRate);
// OR of the channel bits of the selected channels.
qint32 channelMask(const QList<CaptureData> &channels);
int countSelected(const QList<CaptureData> &channels);

// Hands the downloaded samples to the selected channels in turn: sample k goes to selected
// channel k mod s at time step k div s, read signed or unsigned from its low 16 bits.
class CaptureAssembler
{
public:
    CaptureAssembler(QList<CaptureData> &channels, double period);
    void add(int index, qint32 raw);

private:
    QList<CaptureData> &channels;
    QVector<int> selected;
    double period;
};
