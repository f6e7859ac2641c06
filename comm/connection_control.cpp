/*
 * Carries out one drive control task per runControlTask call: plain commands are a single register
 * write, the rest have a body below. Most exchanges OR their status into busStatus, which
 * commErrorReport later turns into a message, while writeParam replaces it. The stimulus crosses
 * the lock: setStimulus stores the wave under queueLock, and stimulusTopUpTask draws samples from
 * it and packs them into the drive's command buffer. streamPosition and stimulusStreaming carry
 * over between top-ups, so the stream is set up once and then only fed.
 */
#include "connection.h"

#include <QDebug>
#include <QMutexLocker>
#include <cmath>

#include "bus.h"
#include "registers.h"
#include "sitesettings.h"
#include "tasks.h"
#include "workerlog.h"

namespace {

// 30 subcommands at 4 bytes each make the 120 bytes, so these two change together.
constexpr int kStreamPacketBytes = 120;
constexpr int kStreamPacketSubcommands = 30;
constexpr int kMinMeasureVantixFw = 1060;
constexpr qint32 kForcedControlInputs = 7;

} // namespace

void Connection::setStimulus(double levelA, double durationA, double levelB, double durationB,
                             bool on)
{
    // One lock over all the fields keeps stimulusSample from pairing an old level with a new
    // duration.
    QMutexLocker locker(&queueLock);
    stimulusLevelA = levelA;
    stimulusDurationA = durationA;
    stimulusLevelB = levelB;
    stimulusDurationB = durationB;
    // Only the change from on to off queues a stop; a repeated off queues nothing. Resetting the
    // time makes the next run begin with level A.
    if (!on && stimulusOn) {
        stimulusTime = 0;
        addTask(task::StopStimulus, false);
    }
    stimulusOn = on;
}

// Drive control tasks; the codes without a body of their own fall through.
void Connection::runControlTask(int code)
{
    switch (code) {
    case task::ClearFaults:
        qCDebug(workerLog) << "clearfaults";
        instantWrite(reg::kFaults, 0);
        break;
    case task::EnableDisable:
        enableTask();
        break;
    case task::StimulusTopUp:
        stimulusTopUpTask();
        break;
    case task::SaveToDrive:
        instantWrite(reg::kSystemCommand, reg::kCmdSave);
        break;
    case task::StartHoming:
        instantWrite(reg::kHoming, 1);
        break;
    case task::AbortHoming:
        instantWrite(reg::kHoming, 0);
        break;
    case task::Restart:
        restartTask();
        break;
    case task::StopStimulus:
        instantWrite(reg::kSystemCommand, reg::kCmdStopStream);
        break;
    case task::AbsoluteSetpoint:
        setpointTask(reg::kAbsoluteSetpoint);
        break;
    case task::IncrementalSetpoint:
        setpointTask(reg::kIncrementalSetpoint);
        break;
    case task::RestartBootloader:
        restartBootloaderTask();
        break;
    case task::Measure:
        measureTask();
        break;
    case task::ControlModeChanged:
        writeParam(reg::kSystemCommand, reg::kCmdControlModeChanged);
        break;
    case task::FastCycleExercise:
        fastCycleTask();
        break;
    default:
        break;
    }
}

void Connection::enableTask()
{
    instantWrite(reg::kEnable, enableRequested ? 1 : 0);
    // Looks at forceEnable alone, so the inputs are written when disabling too.
    if (forceEnable)
        instantWrite(reg::kControlInputs, kForcedControlInputs);
}

void Connection::restartTask()
{
    restartSuggested = false;
    restartPending = false;
    emit busy(true, true);
    instantWrite(reg::kSystemCommand, reg::kCmdRestart);
    // Holds back this task's thread, so its next exchange waits until restartDelayMs has passed,
    // even if the write failed.
    sleepMs(restartDelayMs);
    emit busy(false, true);
}

void Connection::restartBootloaderTask()
{
    emit busy(true, true);
    restartIntoBootloader();
    emit busy(false, true);
}

// Writes the absolute or incremental setpoint and reports what the drive made of it.
void Connection::setpointTask(int address)
{
    // Either kind of setpoint is read back from the absolute register, so the signal carries the
    // resulting setpoint and not the increment.
    writeParam(address, setpointToSend);
    // A read that failed tells nothing: the failure is reported after the task instead.
    if (readParam(reg::kAbsoluteSetpoint, &setpointReadBack) == kStatusOk)
        emit setpointChanged(setpointReadBack);
}

// The next sample of the square wave: level A for duration A, then level B for duration B.
double Connection::stimulusSample()
{
    QMutexLocker locker(&queueLock);
    // Time advances before the sample is taken. At rate 4 with both durations 0.5, the samples
    // fall at 0.25 (A), 0.5 (B), 0.75 (B) and 1.0, which wraps to 0 (A). Two zero durations make
    // fmod return NaN, the comparison fails and level B results.
    stimulusTime += 1.0 / stimulusSampleRate;
    const double p = std::fmod(stimulusTime, stimulusDurationA + stimulusDurationB);
    return stimulusDurationA > p ? stimulusLevelA : stimulusLevelB;
}

// One subcommand of the stream: five set-up subcommands first, then setpoint samples.
void Connection::queueStreamSubcommand()
{
    // The order matters: a value goes to the address set last, so the setpoint address comes last
    // and the samples follow without one. The first packet holds 5 set-up subcommands and 25
    // samples, later ones 30 samples.
    switch (streamPosition) {
    case 0:
        busStatus |= queueSubcommand(busHandle, kSetAddress, reg::kReturnAddress);
        break;
    case 1:
        busStatus |= queueSubcommand(busHandle, kValue24, reg::kBufferFree);
        break;
    case 2:
        busStatus |= queueSubcommand(busHandle, kSetAddress, reg::kReturnMode);
        break;
    case 3:
        busStatus |= queueSubcommand(busHandle, kValue24, 2);
        break;
    case 4:
        busStatus |= queueSubcommand(busHandle, kSetAddress, reg::kAbsoluteSetpoint);
        break;
    default:
        busStatus |= queueSubcommand(busHandle, kValue32, truncateToInt32(stimulusSample()));
        stimulusStreaming = true;
        break;
    }
    ++streamPosition;
}

// Keeps about five seconds of stimulus samples waiting in the drive's command buffer.
void Connection::stimulusTopUpTask()
{
    // Until a first sample has been queued, each top-up starts the set-up again from position 0.
    if (!stimulusStreaming)
        streamPosition = 0;
    const bool setUp = streamPosition == 0;
    if (setUp)
        busStatus |= queueParameterWrite(busHandle, reg::kBufferRate,
                                         static_cast<qint32>(10000 / stimulusSampleRate));
    busStatus |= queueParameterRead(busHandle, reg::kBufferFree);
    busStatus |= executeInstant(busHandle, currentNode);
    qint32 value = 0;
    // Returns arrive in queue order: two calls for the rate write, then four for the read. Without
    // this skip the free space would be taken from the wrong replies.
    for (int i = 0; setUp && i < 2; ++i)
        busStatus |= nextReturnValue(busHandle, &value);
    qint32 freeBytes = 0;
    for (int i = 0; i < 4; ++i)
        busStatus |= nextReturnValue(busHandle, &freeBytes);
    // No sample of this stream is waiting yet, so the free space counts as the whole buffer.
    if (setUp)
        driveBufferSize = freeBytes;
    qCDebug(workerLog) << "buffree " << freeBytes;

    // With a buffer of 8000, a lead of 5 and a rate of 200, the threshold is 8000 - 4000 = 4000.
    // Starting from 4300 free, three packets go out and 3940 remain. The floor of 120 keeps a
    // packet from being sent into less room than it needs.
    const int threshold =
        qMax(120, truncateToInt32(driveBufferSize - 4 * stimulusLead * stimulusSampleRate));
    while (freeBytes >= threshold) {
        freeBytes -= kStreamPacketBytes;
        for (int i = 0; i < kStreamPacketSubcommands; ++i) {
            queueStreamSubcommand();
            if (busStatus != kStatusOk)
                qCDebug(workerLog) << "stat " << busStatus;
        }
        const int executed = executeBuffered(busHandle, currentNode);
        busStatus |= executed;
        int left = 0;
        // Drains the stream's returns so that they are not left for the next exchange; the values
        // are dropped and their status stays out of busStatus.
        while (returnBytesLeft(busHandle, &left) == kStatusOk && left >= 2) {
            if (nextReturnValue(busHandle, &value) != kStatusOk)
                break;
        }
        if (executed != kStatusOk)
            break; // the drive stopped answering: report now rather than after every packet
    }
    int clock = 0;
    busStatus |= readClock(busHandle, currentNode, &clock);
}

void Connection::measureTask()
{
    // Both refusals return before busy is raised; after that, busy is lowered before any outcome
    // is handled.
    if (driveIdentity.family != DriveFamily::Varo) {
        emit error(tr("Measure function is available only in VARO drive models"));
        return;
    }
    if (driveIdentity.vxFwVersion < kMinMeasureVantixFw) {
        emit error(tr("Measure function requires newer firmware version"));
        return;
    }
    emit busy(true, false);
    writeParam(reg::kSystemCommand, reg::kCmdMeasure);
    // The result is read once, not polled, so measureDelayMs has to outlast the measurement.
    sleepMs(measureDelayMs);
    qint32 result = 0;
    const int read = readParam(reg::kMeasureResult, &result);
    emit busy(false, false);
    if (read != kStatusOk)
        return; // no verdict on a result that was not read: the failure is reported instead
    if (result == reg::kMeasureOk) {
        addTask(task::ReadAll);
        emit setUnsavedState();
    } else {
        emit error(tr("Measurement failed. Ensure that all required conditions are met. See "
                      "<i>%1/wiki/Measure_motor_resistance_and_inductance_in_Vorlane</i>")
                       .arg(documentationSite()));
    }
}

// Exercises the fast update cycle with a sine and a ramp.
void Connection::fastCycleTask()
{
    ++fastCycleCounter;
    // The first call gives sin(0.1) * 4000, cut to 399; a full sine takes about 63 calls.
    const int w1 = static_cast<int>(std::sin(fastCycleCounter * 0.1) * 4000);
    // Wraps at 16 bits: 65500 + 500 becomes 464.
    fastCycleWord2 = static_cast<quint16>(fastCycleWord2 + 500);
    int r1 = 0;
    int r2 = 0;
    // The same two words are sent 20 times, and only the last replies are logged.
    for (int i = 0; i < 20; ++i)
        busStatus |= fastUpdateCycle(busHandle, currentNode, w1, fastCycleWord2, &r1, &r2);
    qCDebug(workerLog) << "fast" << r1 << r2;
}
