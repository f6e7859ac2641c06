#include "connection.h"

#include <QDebug>
#include <QMutexLocker>

#include "bus.h"
#include "registers.h"
#include "tasks.h"

namespace {

constexpr int kPermanentStop = 0x8000;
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
    const int custom = customDisplayAddress;
    if (custom != 0)
        readParam(custom, &r.customValue);
    readParam3(reg::kAnalogIn1, &r.analogIn1, reg::kAnalogIn2, &r.analogIn2, reg::kLimitReason,
               &r.limitReason);
    readParam3(reg::kAnalogEncA, &r.analogEncA, reg::kAnalogEncB, &r.analogEncB, reg::kCurrentLimit,
               &r.currentLimit);
    if (hasFeature(4)) {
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
}

void Connection::statusPollTask()
{
    readStatusRegisters();
    const StatusReadings &r = readings;
    if ((r.statusWord & kPermanentStop) && !restartSuggested &&
        parameterValue(QStringLiteral("MT")) != 0) {
        restartSuggested = true;
        emit suggestDeviceRestart();
    }
    qDebug() << "stats " << r.statusWord << " faults " << r.faultWord << " digital ins "
             << r.digitalInputsWord;
    inactivityMarked = false;
    if (busStatus != kStatusOk) {
        const QString none = QStringLiteral("No connection, no data");
        emit physInputsUpdated(none);
        emit statusRegisterUpdated(none);
        emit faultRegisterUpdated(none);
        emit readings1Updated(none);
        emit readings2Updated(QString());
        emit setpointChanged(0);
        emit deviceStatusBitsUpdated(0, 0);
    } else {
        emit deviceStatusBitsUpdated(r.statusWord, r.faultWord);
        emit setpointChanged(r.setpointValue);
        qDebug() << "Pend scope " << (capturePending ? "true" : "false") << r.scopeState;
        if (capturePending && r.scopeState == 0) {
            capturePending = false;
            emit updateCaptureButtonText(QStringLiteral("Downloading.."));
            addTask(task::DownloadCapture);
        }
    }
    addTask(task::ReadDeviceStatus);
}
