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

} // namespace

// Task 6: writes channels and divider, then the trigger unless the next apply writes it.
// Holds the lock throughout, so the window's settings cannot change half-way.
void Connection::startCaptureTask()
{
    QMutexLocker locker(&queueLock);
    if (selectedCount < 1) {
        emit error(tr("No scope channels selected. Select at least one."));
        return;
    }
    emit updateCaptureButtonText(tr("Scope waiting.."));

    for (CaptureData &c : captureChannels)
        c.points.clear();
    const qint32 mask = channelMask(captureChannels);
    const int divider = captureDivider(sampleFrequencyHz, requestedRate);
    samplePeriod = capturePeriod(divider, sampleFrequencyHz);
    qCDebug(workerLog) << "Samplerate value " << divider;

    busStatus |= queueParameterWrite(busHandle, reg::kScopeChannels, mask);
    busStatus |= queueParameterWrite(busHandle, reg::kScopeDivider, divider);
    busStatus |= executeInstant(busHandle, currentNode);
    for (int i = 0; i < 4; ++i)
        busStatus |= nextReturnValue(busHandle, nullptr);

    if (!armOnApply) {
        busStatus |= writeParameter(busHandle, currentNode, reg::kScopeTrigger, triggerValue);
        capturePending = true;
        armOnApply = false;
    }
}

// Task 7: reads the 2000 samples, 40 to an exchange, and hands the series to the window.
// An exchange that fails ends the download: what was read is delivered, nothing made up.
void Connection::downloadCaptureTask()
{
    QList<CaptureData> channels;
    double period = 0;
    {
        QMutexLocker locker(&queueLock);
        channels = captureChannels;
        period = samplePeriod;
    }
    qCDebug(workerLog) << "SCOPE INIT SCOPE INIT SCOPE INIT SCOPE INIT SCOPE INIT ";
    busStatus |= queueSubcommand(busHandle, kSetAddress, reg::kReturnMode);
    busStatus |= queueSubcommand(busHandle, kValue24, kScopeReturnMode);
    busStatus |= queueSubcommand(busHandle, kSetAddress, reg::kReturnAddress);
    busStatus |= queueSubcommand(busHandle, kValue24, reg::kScopeSampleValue);
    busStatus |= queueSubcommand(busHandle, kSetAddress, reg::kScopeSampleIndex);
    int executed = executeInstant(busHandle, currentNode);
    busStatus |= executed;
    for (int i = 0; i < 5; ++i)
        busStatus |= nextReturnValue(busHandle, nullptr);

    qCDebug(workerLog) << "SCOPE READ SCOPE READ SCOPE READ SCOPE READ SCOPE READ SCOPE READ ";
    CaptureAssembler assembler(channels, period);
    for (int first = 0; first < kCaptureSamples && executed == kStatusOk; first += kCaptureBatch) {
        QList<qint32> samples;
        executed = readSampleBatch(first, qMin(kCaptureBatch, kCaptureSamples - first), &samples);
        for (int i = 0; i < samples.size(); ++i)
            assembler.add(first + i, samples.at(i));
    }
    qCDebug(workerLog) << "SCOPE DONE SCOPE DONE SCOPE DONE SCOPE DONE";
    {
        QMutexLocker locker(&queueLock);
        captureChannels = channels;
    }
    emit plotReady(channels);
    emit updateCaptureButtonText(tr("Start capture"));
}
