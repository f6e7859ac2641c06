#include "connection.h"

#include <QDebug>
#include <QMutexLocker>

#include "bus.h"
#include "readings.h"
#include "registers.h"
#include "statustext.h"
#include "tasks.h"
#include "workerlog.h"

namespace {

constexpr qint32 kTemperatureNotRead = -100;

} // namespace

// Reads the status, fault and input registers and the readings in a few exchanges.
void Connection::readStatusRegisters()
{
    StatusReadings &r = readings;
    readParam3(reg::kStatus, &r.statusWord, reg::kFaults, &r.faultWord, reg::kControlInputs,
               &r.controlInputsWord);
    readParam3(reg::kFaultLocation1, &r.faultLocation1, reg::kFaultLocation2, &r.faultLocation2,
               reg::kAbsoluteSetpoint, &r.setpointValue);
    readParam3(reg::kScopeTrigger, &r.scopeState, reg::kDigitalInputs, &r.digitalInputsWord,
               reg::kEnable, &r.softEnableWord);
    r.customAddress = customDisplayAddress;
    if (r.customAddress != 0)
        readParam(r.customAddress, &r.customValue);
    readParam3(reg::kAnalogIn1, &r.analogIn1, reg::kAnalogIn2, &r.analogIn2, reg::kLimitReason,
               &r.limitReason);
    readParam3(reg::kAnalogEncA, &r.analogEncA, reg::kAnalogEncB, &r.analogEncB, reg::kCurrentLimit,
               &r.currentLimit);
    if (driveIdentity.hasFeature(feature::PeltonFamily)) {
        readParam2(reg::kBusVoltage, &r.busVoltage, reg::kOutputCurrent, &r.outputCurrent);
        r.temperature = kTemperatureNotRead;
    } else {
        readParam3(reg::kBusVoltage, &r.busVoltage, reg::kOutputCurrent, &r.outputCurrent,
                   reg::kTemperature, &r.temperature);
    }
    readParam2(reg::kVelocityFeedback, &r.velocityFeedback, reg::kPositionFeedback,
               &r.positionFeedback);
    readParam3(reg::kDebug1, &r.debug[0], reg::kDebug1 + 1, &r.debug[1], reg::kDebug1 + 2,
               &r.debug[2]);
    readParam3(reg::kDebug1 + 3, &r.debug[3], reg::kDebug1 + 4, &r.debug[4], reg::kDebug1 + 5,
               &r.debug[5]);
    positionFeedbackValue = r.positionFeedback;
    r.readAtMs = steadyClockMs();
}

void Connection::statusPollTask()
{
    readStatusRegisters();
    const StatusReadings &r = readings;
    if ((r.statusWord & statusbit::kPermanentStop) && !restartSuggested &&
        parameterValue(QStringLiteral("MT")) != 0) {
        restartSuggested = true;
        emit suggestDeviceRestart();
    }
    qCDebug(workerLog) << "stats " << r.statusWord << " faults " << r.faultWord << " digital ins "
                       << r.digitalInputsWord;
    inactivityMarked = false;
    if (busStatus != kStatusOk) {
        const QString none = tr("No connection, no data");
        emit physInputsUpdated(none);
        emit statusRegisterUpdated(none);
        emit faultRegisterUpdated(none);
        emit readings1Updated(none);
        emit readings2Updated(QString());
        emit setpointChanged(0);
        emit deviceStatusBitsUpdated(0, 0);
        emit statusPollFailed();
    } else {
        {
            QMutexLocker locker(&queueLock);
            lastGoodReadings = r;
        }
        emitDeviceState();
        qCDebug(workerLog) << "Pend scope " << (capturePending ? "true" : "false") << r.scopeState;
        if (capturePending && r.scopeState == 0) {
            capturePending = false;
            emit updateCaptureButtonText(tr("Downloading.."));
            addTask(task::DownloadCapture);
        }
    }
    if (overviewOn)
        emitPollSummary(busStatus == kStatusOk);
    // Known as the poll's own only when nothing queued meanwhile goes ahead of it.
    QMutexLocker locker(&queueLock);
    pollFlagsNext = taskQueue.isEmpty();
    addTask(task::ReadDeviceStatus, false);
}

// The poll's read and clear of the drive's command error flags. When its reply is spoiled the
// clear may have taken effect, so it is never asked again (flags raised since would be cleared
// unseen): the failure, counted in the link health, is said in the device state and the next
// poll reads the flags raised since. A second one in a row is reported like any failed read.
void Connection::readPollErrorFlags()
{
    const int before = busStatus;
    busStatus = 0;
    readDeviceStatus();
    if (busStatus == kStatusOk || portLost() || lostFlagReadsInARow > 0) {
        lostFlagReadsInARow = busStatus == kStatusOk ? 0 : lostFlagReadsInARow;
        busStatus |= before;
        return;
    }
    busStatus = before;
    deviceStatus = 0; // from a reply that did not come through whole
    if (takeCommFaults(busHandle) == 0)
        linkHealth.countSpoiled(); // a whole frame, but short of values
    ++lostFlagReadsInARow;
    ++lostFlagReads;
    lastLostFlagsAt = QTime::currentTime();
    emit errorFlagsLost(lostErrorFlagsNote(lostFlagReads, lastLostFlagsAt));
}

// The decoded registers and readings of a successful poll, in the order the window expects.
void Connection::emitDeviceState()
{
    const StatusReadings &r = readings;
    StatusDecoder decoder(r);
    emit physInputsUpdated(decoder.physInputsText(parameterValue(QStringLiteral("LSF")) != 0));
    emit statusRegisterUpdated(decoder.statusRegisterText());
    QString faults = decoder.faultRegisterText(faultLinkSite);
    if (lostFlagReads > 0)
        faults += QLatin1String("<br><br>") +
                  lostErrorFlagsNote(lostFlagReads, lastLostFlagsAt).toHtmlEscaped();
    emit faultRegisterUpdated(faults);
    inactivityMarked = decoder.inactivityMarked();
    const Readings values = convertReadings(r, parameterValue(QStringLiteral("FBR")));
    const bool pelton = driveIdentity.hasFeature(feature::PeltonFamily);
    emit readings1Updated(readingsText(0, values, pelton));
    emit readings2Updated(readingsText(1, values, pelton));
    emit deviceStatusBitsUpdated(r.statusWord, r.faultWord);
    emit setpointChanged(r.setpointValue);
    emit statusPolled(r);
}
