#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include "capturedata.h"
#include "nodetype.h"
#include "parameters.h"

// The communication worker: every byte that reaches a drive goes through this thread.
// The GUI sets a few members and queues small task codes; results come back as signals.
class Connection : public QThread
{
    Q_OBJECT

public:
    explicit Connection(QObject *parent = nullptr);
    ~Connection() override;

    // Queueing (GUI thread; all return at once).
    void addTask(int task, bool takeLock = true);
    void connectNode(const QString &portName, int nodeAddress);
    void scanBus(const QString &portName);
    void queueReadParameters();
    void queueReadDeviceStatus();
    void queueClearFaults();

    // Parameter set exchange.
    void setParameters(const Parameters &params);
    void publishParameters();
    double parameterValue(const QString &name);

    bool isConnected() const;

    // Inputs of tasks, written before the task that reads them is queued.
    void setEnableRequest(bool on);
    void setForceEnable(bool on);
    void setSetpoint(int value);
    void setStimulus(double levelA, double durationA, double levelB, double durationB, bool on);
    void setSettingsFileName(const QString &path);
    void setFirmwareFile(const QString &fileName, bool resetToFactory);
    void setDeveloperMode(bool on);
    void setCustomDisplayAddress(int address);
    void configureCapture(double rate, int triggerIndex, const QList<bool> &flags);

    // Identification of the drive connected last.
    static QString modelName(int hwType, bool withMaker);
    bool hasFeature(int kind) const;
    double sampleFrequency() const;
    int hwTypeValue() const;
    int positionFeedback() const;

signals:
    void statusChanged(bool connecter, QString newstatus);
    void parametersRetreived(Parameters params, bool loadedFromFile);
    void error(QString msg);
    void plotReady(QList<CaptureData> capture);
    void updateCaptureButtonText(QString text);
    void physInputsUpdated(QString label);
    void statusRegisterUpdated(QString label);
    void faultRegisterUpdated(QString label);
    void readings1Updated(QString label);
    void readings2Updated(QString label);
    void availableBusNodes(QList<NodeType> nodes);
    void firmwareUpgradeMsg(QString msg, bool done = false, bool failed = false);
    void suggestDeviceRestart();
    void setpointChanged(double val);
    void busy(bool busy, bool nonBlocking = false);
    void setUnsavedState();
    void controlModeChanged(int newmode);
    void deviceStatusBitsUpdated(int stats, int faults);

public slots:
    void connectionUpdate();

protected:
    void run() override;

private:
    // Worker state and task bodies live below (see the task files of this folder).
};
