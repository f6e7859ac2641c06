#include "connection.h"

#include <QDebug>
#include <QMutexLocker>

#include "bus.h"
#include "capture.h"
#include "registers.h"
#include "workerlog.h"

namespace {

// Return mode of the sample download: one sample per return value.
constexpr qint32 kScopeReturnMode = 1;

// A task's own message followed by the communication report, when there is one.
QString withReport(const QString &message, const QString &report)
{
    return report.isEmpty() ? message : message + QStringLiteral("<br>") + report;
}

} // namespace

// Task 6: writes channels and divider and checks that the drive took them, then writes the
// trigger unless the next apply writes it. The drive records the selection of this moment;
// the download splits the samples by it, whatever the window selects meanwhile.
void Connection::startCaptureTask()
{
    QList<CaptureData> channels;
    double rate = 0;
    {
        QMutexLocker locker(&queueLock);
        if (selectedCount < 1) {
            emit error(tr("No scope channels selected. Select at least one."));
            return;
        }
        for (CaptureData &c : captureChannels)
            c.points.clear();
        channels = captureChannels;
        rate = requestedRate;
    }
    emit updateCaptureButtonText(tr("Scope waiting.."));

    const double base = sampleFrequencyHz;
    const int divider = captureDivider(base, rate);
    qCDebug(workerLog) << "Samplerate value " << divider;
    busStatus |= queueParameterWrite(busHandle, reg::kScopeChannels, channelMask(channels));
    busStatus |= queueParameterWrite(busHandle, reg::kScopeDivider, divider);
    busStatus |= executeInstant(busHandle, currentNode);
    for (int i = 0; i < 4; ++i)
        busStatus |= nextReturnValue(busHandle, nullptr);
    if (!captureSetUpTaken(rate, divider)) {
        emit updateCaptureButtonText(tr("Start capture"));
        return;
    }
    armedChannels = channels;
    samplePeriod = capturePeriod(divider, base);

    int trigger = 0;
    {
        QMutexLocker locker(&queueLock);
        if (armOnApply)
            return;
        trigger = triggerValue;
    }
    busStatus |= writeParameter(busHandle, currentNode, reg::kScopeTrigger, trigger);
    capturePending = true;
}

// Reads the drive's command error flags after the set-up writes. A refusal (a divider beyond
// the drive's range, say) is reported with the rates the drive takes, and nothing is started:
// a recording at the old settings would be drawn on the wrong time axis.
bool Connection::captureSetUpTaken(double rate, int divider)
{
    if (static_cast<unsigned>(busStatus) <= kStatusOk)
        readDeviceStatus();
    if (static_cast<unsigned>(busStatus) <= kStatusOk && deviceStatus == 0)
        return true;
    {
        QMutexLocker locker(&queueLock);
        armOnApply = false;
    }
    if (static_cast<unsigned>(busStatus) > kStatusOk)
        return false; // the report after the task tells the communication failure
    qint32 range[2] = {0, -1};
    if (readParameters(busHandle, currentNode, reg::kScopeDivider | reg::kAttrMin, &range[0],
                       reg::kScopeDivider | reg::kAttrMax, &range[1]) != kStatusOk)
        range[1] = -1;
    emit error(withReport(captureRefusedText(rate, divider, sampleFrequencyHz, range[0], range[1]),
                          commErrorReport()));
    return false;
}

// Task 7: reads the 2000 samples, 40 to an exchange, and hands the series to the window.
// A batch that fails or comes back short ends the download: the samples before it are whole
// batches in order, so every time step keeps the values of one instant, and the message says
// the capture is incomplete.
void Connection::downloadCaptureTask()
{
    QList<CaptureData> channels = armedChannels;
    qCDebug(workerLog) << "SCOPE INIT SCOPE INIT SCOPE INIT SCOPE INIT SCOPE INIT ";
    int status = queueSubcommand(busHandle, kSetAddress, reg::kReturnMode);
    status |= queueSubcommand(busHandle, kValue24, kScopeReturnMode);
    status |= queueSubcommand(busHandle, kSetAddress, reg::kReturnAddress);
    status |= queueSubcommand(busHandle, kValue24, reg::kScopeSampleValue);
    status |= queueSubcommand(busHandle, kSetAddress, reg::kScopeSampleIndex);
    status |= executeInstant(busHandle, currentNode);
    for (int i = 0; i < 5; ++i)
        status |= nextReturnValue(busHandle, nullptr);
    busStatus |= status;

    qCDebug(workerLog) << "SCOPE READ SCOPE READ SCOPE READ SCOPE READ SCOPE READ SCOPE READ ";
    CaptureAssembler assembler(channels, samplePeriod);
    QList<qint32> samples;
    int read = 0;
    while (status == kStatusOk && read < kCaptureSamples) {
        const int count = qMin(kCaptureBatch, kCaptureSamples - read);
        status = readSampleBatch(read, count, &samples);
        if (status != kStatusOk)
            break; // a batch counts whole or not at all
        for (int i = 0; i < count; ++i)
            assembler.add(read + i, samples.at(i));
        read += count;
    }
    qCDebug(workerLog) << "SCOPE DONE SCOPE DONE SCOPE DONE SCOPE DONE";
    // An adapter that went away gets its own one message when the connection ends.
    if (read < kCaptureSamples && !portLost())
        emit error(withReport(incompleteCaptureText(read), commErrorReport()));
    emit plotReady(channels);
    emit updateCaptureButtonText(tr("Start capture"));
}
