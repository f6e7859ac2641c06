#pragma once

#include <QList>
#include <QString>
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
// Samples held by the selected channels: all of kCaptureSamples after a complete download.
int capturedSamples(const QList<CaptureData> &capture);
bool isCompleteCapture(const QList<CaptureData> &capture);

// The user's note on a download that stopped after samplesRead of the samples.
QString incompleteCaptureText(int samplesRead);
// The user's message when the drive refused the capture settings. With the divider's range
// read from the drive (maxDivider >= minDivider), it says which sample rates the drive takes.
QString captureRefusedText(double requestedRate, int divider, double baseRate, qint32 minDivider,
                           qint32 maxDivider);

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
