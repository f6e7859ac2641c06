/*
 * Converts a requested sample rate to the drive's divider and back to a sample period, and deals
 * downloaded raw samples out to the selected channels. CaptureAssembler fixes the selection when
 * it is built and appends scaled points to the caller's own list, which must outlive it.
 * Completeness is judged afterwards by counting the stored points.
 */
#include "capture.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

int captureDivider(double baseRate, double requestedRate)
{
    // A base of 20000 Hz and a request of 3000 Hz give round(5.67) = 6; a positive base with a
    // request of 0 gives infinity, which the upper clamp catches before the cast.
    const double divider = std::round(baseRate / requestedRate - 1.0);
    if (!(divider > 0)) // also catches NaN
        return 0;
    if (divider >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(divider);
}

double capturePeriod(int divider, double baseRate)
{
    // Adding 1.0 keeps the sum in double, so the largest int divider cannot overflow.
    return (divider + 1.0) / baseRate;
}

qint32 channelMask(const QList<CaptureData> &channels)
{
    qint32 mask = 0;
    for (const CaptureData &c : channels) {
        if (c.selected)
            mask |= c.bit;
    }
    return mask;
}

int countSelected(const QList<CaptureData> &channels)
{
    int n = 0;
    for (const CaptureData &c : channels)
        n += c.selected ? 1 : 0;
    return n;
}

CaptureAssembler::CaptureAssembler(QList<CaptureData> &channels, double period)
    : channels(channels), period(period)
{
    for (int i = 0; i < channels.size(); ++i) {
        if (channels.at(i).selected)
            selected.append(i);
    }
}

void CaptureAssembler::add(int index, qint32 raw)
{
    const int s = selected.size();
    if (s == 0 || index < 0)
        return;
    // With three channels selected, index 7 goes to the second (7 % 3 = 1) at time step 2 (7 / 3).
    CaptureData &c = channels[selected.at(index % s)];
    const double value =
        c.unsignedSamples ? double(quint16(raw & 0xFFFF)) : double(qint16(raw & 0xFFFF));
    c.points.append(QPointF(period * (index / s), value * c.scale));
}

int capturedSamples(const QList<CaptureData> &capture)
{
    int n = 0;
    for (const CaptureData &c : capture) {
        if (c.selected)
            n += int(c.points.size());
    }
    return n;
}

bool isCompleteCapture(const QList<CaptureData> &capture)
{
    // Three channels share 2000 samples as 667, 667 and 666, so the total is compared, not the
    // lengths.
    return capturedSamples(capture) == kCaptureSamples;
}

QString incompleteCaptureText(int samplesRead)
{
    return QCoreApplication::translate(
               "Capture", "Incomplete capture: the download stopped after %1 of %2 "
                          "samples, so only the time steps read before that are shown.")
        .arg(samplesRead)
        .arg(kCaptureSamples);
}

QString captureRefusedText(double requestedRate, int divider, double baseRate, qint32 minDivider,
                           qint32 maxDivider)
{
    QString text = QCoreApplication::translate(
                       "Capture", "The drive refused the capture settings (%1 Hz, sample-rate "
                                  "divider %2), so no capture was started.")
                       .arg(QString::number(requestedRate, 'g', 6))
                       .arg(divider);
    // The largest divider gives the lowest rate; requiring minDivider >= 0 keeps both divisors at
    // 1 or more.
    if (maxDivider >= minDivider && minDivider >= 0) {
        text += QLatin1Char(' ') +
                QCoreApplication::translate("Capture",
                                            "This drive takes sample rates from %1 Hz to %2 Hz.")
                    .arg(QString::number(baseRate / (maxDivider + 1.0), 'g', 6),
                         QString::number(baseRate / (minDivider + 1.0), 'g', 6));
    }
    return text;
}
