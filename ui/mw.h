#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include "actingoverrides.h"
#include "capturedata.h"
#include "connection.h"
#include "faulthistory.h"
#include "fieldvalue.h"
#include "helptopics.h"
#include "nodetype.h"
#include "parameters.h"
#include "portlist.h"
#include "portwatcher.h"
#include "readingsrecorder.h"
#include "readingstrend.h"
#include "tuningdialog.h"
#include "unitconversion.h"
#include "updatechecker.h"

class BusOverviewDialog;
class FaultHistoryDialog;
class GraphImageGrabber;
class SettingsDiffDialog;
class TrendPane;
class QComboBox;
class QDialog;
class QDoubleSpinBox;
class QErrorMessage;
class QLabel;
class QPushButton;
class QSpinBox;

namespace Ui {
// Only pointers to these forms are kept here, so a source file includes the generated header of
// just the forms it touches.
class MW;
class busyDialog;
class overrideParams;
class firmwareUpgradeDlg;
} // namespace Ui

// The program's main window: pages bound to the drive's parameters, and the owner of the worker.
class MW : public QMainWindow
{
    Q_OBJECT

public:
    explicit MW(bool developerMode = false, QWidget *parent = nullptr);
    ~MW() override;

    // Reads from portWatch, so setUpPortWatcher must have run first.
    void fillPortList();
    // Rebuilds the list without looking at the connection state, unlike followPorts, and records
    // what it showed so that followPorts can recognise an unchanged set.
    void fillPortList(const QList<PortRecord> &ports);
    // Follows the machine's ports while no drive is connected (tests give it their ports).
    PortWatcher &portWatcher() { return *portWatch; }

    // Reads the widgets into the parameter copy. It can raise unappliedChanges but does not lower
    // it, so a caller that wants the flag clear must clear it afterwards.
    void collectWidgetValues();
    void updateWidgetVisibility();
    void connectUnitLabels();
    // Shows its warnings in the error dialog and returns the same text, or an empty string when
    // there are none. It does not stop an Apply.
    QString sanityCheck();
    // True means the user chose Abort and the caller must give up its action. Mode 0 offers Abort,
    // mode 1 asks yes or no and returns false either way, and other modes return false without a
    // question.
    bool askApplyChanges(int mode);
    // Has the same result convention as askApplyChanges: true only for Abort, false when there is
    // nothing to ask.
    bool askSaveToDrive();
    void stopStimulus();
    void showStartupAgreement();
    // Where the desktop composes windows: one sheet of glass with readable panes; true if so.
    bool applyGlassFrame();
    void applyGlassStyle();

    // Read access for diagnostics and tests.
    const FaultHistory &connectionFaultHistory() const { return faultHistory; }
    const ReadingsTrend &readingsOverTime() const { return readingsTrend; }
    TrendPane *readingsChart() const { return trendPane; }
    Connection &worker() { return connection; }
    const Parameters &parameterCopy() const { return params; }
    bool hasUnappliedChanges() const { return unappliedChanges; }
    bool isSavedToDrive() const { return savedToDrive; }
    bool isDeveloperMode() const { return developerMode; }
    double updateFrequency() const { return loopFrequency; }
    QString lastDirectory() const { return lastDir; }
    QErrorMessage *errorMessages() const { return errorDialog; }
    QDialog *busyDialogWidget() const { return busyDlg; }
    QDialog *firmwareDialogWidget() const { return firmwareDlg; }
    BusOverviewDialog *busOverviewDialog() const { return overviewDlg; }
    // A machine operation has the worker: the window leaves the worker's signals to it.
    bool isWorkerLent() const { return workerLent; }
    // Guards an online help load; tests shorten it.
    QTimer &helpLoadTimer() { return helpTimer; }

public slots:
    // Shell.
    void setBusy(bool busy, bool nonBlocking);
    void setUnsavedStatus();
    void updateApplyButtonState();
    void changeScopeButtonText(QString text);
    void pageChanged();
    void deviceStatusBitsUpdated(int stats, int faults);
    // Qt's generated setupUi links slots named on_object_signal by matching names at run time, so
    // renaming a widget or its slot breaks the link without a compile error.
    void on_copyDeviceStateToClipboard_clicked();
    void handleUpdateCheckerMessage(QString html, bool mustDisconnect);
    // Shows an error in the error dialog, over any modal dialog that is open.
    void showError(const QString &text);
    void on_actionRaw_parameters_triggered();

    // Connect page.
    void on_connect_button_clicked();
    // Asks about unapplied and then about unsaved changes; an Abort in either question keeps the
    // connection.
    void on_disconnect_button_clicked();
    // Blocks in a modal dialog until the user picks a node or cancels, while other slots can still
    // run.
    void availableBusNodesListReceived(QList<NodeType> list);
    // Enables the controls that need a drive and locks the port choice while connected. On a
    // disconnection it also clears the device details and lets the port list catch up.
    void connectionStatusChanged(bool connected, QString text);
    void workerTaskFinished(int task);
    // Rebuilds the port list for the ports present now, unless a drive is connected or being
    // chosen.
    void followPorts(QList<PortRecord> ports);

    // Parameter binding.
    void paramsRetreived(Parameters newParams, bool loadedFromFile);
    void on_showAdvancedSettings_clicked();
    void on_CM_currentIndexChanged(int index);
    void on_MT_currentIndexChanged(int index);
    void on_CRI_currentIndexChanged(int index);
    void on_HME_currentIndexChanged(int index);
    void on_FB2D_currentIndexChanged(int index);
    void on_FBD_currentTextChanged(const QString &text);
    void on_NFF_valueChanged(double value);
    void on_MPC_editingFinished();
    void on_MMC_editingFinished();
    void on_MCC_editingFinished();
    void on_HHL_editingFinished();
    void on_HLL_editingFinished();
    // Rounds the type number down to a multiple of ten: 4017 / 10 is 401 in integer division, so
    // the text is 4010.
    QString giveDeviceVersion(int hwtypeid);
    void on_load_settings_from_file_clicked();
    void on_save_settings_to_file_clicked();
    void on_compare_settings_with_file_clicked();

    // Machine units.
    double convertHWtoMachineVelocityUnits(double hwunits, bool isSetpoint = false,
                                           bool rawHWscale = false);
    QString convertHWtoMachineVelocityUnitsLabel(double hwunits, bool isSetpoint = false,
                                                 bool rawHWscale = false);
    QString convertHWtoMachinePositionUnitsLabel(double hwunits, bool rawHWscale = false);
    QString convertHWtoMachineAccelerationUnitsLabel(double hwunits);
    QString convertHWtoMachineUnitsLabel(double hwunits, QString labelname);
    QString convertHWrefToUnitsLabel(double ref);
    void updateUnitLabels();
    void on_AXT_currentIndexChanged(int index);

    // Apply, save and restart.
    void on_apply_button_clicked();
    // Offers to apply pending edits first; an Abort there means that no save is queued.
    void on_saveToFlash_clicked();
    void suggestDeviceRestart();

    // Testing page and drive actions.
    void on_stimulusTarget1_editingFinished();
    void on_stimulusDelay1_editingFinished();
    void on_stimulusTarget2_editingFinished();
    void on_stimulusDelay2_editingFinished();
    void on_stimulusEnabled_stateChanged(int state);
    void on_stimulusTarget1_valueChanged(int value);
    void on_stimulusTarget2_valueChanged(int value);
    void on_setAbs1_clicked();
    void on_setAbs2_clicked();
    void on_setInc1_clicked();
    void on_setInc2_clicked();
    void on_setZero_clicked();
    void setpointChanged(double val);
    void on_enable_drive_clicked();
    void on_force_enable_clicked();
    void on_disable_drive_clicked();
    void on_clear_faults_clicked();
    void on_measureRLbutton_clicked();
    void on_start_homing_clicked();
    void on_abort_homing_clicked();
    void on_FUV_valueChanged(double value);
    void deviceControlModeChanged(int newmode);
    void on_ScopeCaptureNow_clicked();
    void plotCapture(QList<CaptureData> capture);
    void on_tuningAssistant_clicked();
    void saveTestResults_clicked();

    // Firmware dialog and restarts.
    void firmwareUpgradeMsg(QString msg, bool done, bool failed);
    void FWUpgrade_openFile_clicked();
    void FWUpgrade_close_clicked();
    void on_restartToDFUMode_clicked();
    void on_restartDrive_clicked();

    // Link health indicator.
    void linkHealthUpdated(double exchangesPerSecond, double roundTripMs, qint64 failed,
                           double addedMs);

    // Fault history and readings record of the device state box.
    void deviceStatusPolled(StatusReadings readings);
    void on_recordReadings_toggled(bool on);
    void on_showFaultHistory_clicked();

    // Every drive on the bus (mw_machine.cpp).
    void on_backupAllButton_clicked();
    void on_compareAllButton_clicked();
    void on_restoreAllButton_clicked();
    void on_busOverviewButton_clicked();

    // Language of the next start.
    void on_languageChoice_activated(int index);
    void on_batchMode_activated(int index);

    // Help pane.
    void browserLinkClicked(QUrl url);
    void helpViewLoadFinished(bool ok);
    void helpLoadingTimeouted();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    enum class ModeChoice { Unset, Always, Never };

    void setUpDialogs();
    void setUpOverrideChecks();
    void confirmOverrideAddress(QSpinBox *box, int address);
    bool confirmStoredOverrides();
    void runChangeHandlers();
    void setUpHelpView();
    void setUpUnitLabels();
    void finishConstruction();
    void setUpStatusBar();
    void setUpLinkHealth();
    void setUpMonitor();
    void historyFollowsDrive(const Parameters &driveSet);
    void showRecording(bool on);
    void endRecordAtDisconnect();
    void offerToGoOnRecording();
    QString connectedDriveKey();
    void setUpTrend();
    void trendPolled(const StatusReadings &readings);
    void trendGap();
    void setUpLanguageChoice();
    void setUpBatchChoice();
    void setUpPortWatcher();
    // The port list follows the machine's ports only while no drive is connected, searched
    // for or being connected to, and no machine operation has the worker; the watcher looks
    // only then.
    bool portListFollows() const;
    void updatePortWatching();
    QString linkHealthToolTip() const;
    PortItems portItemsOf(const QList<PortRecord> &ports, const QStringList &extraPorts) const;
    void showPortItems(const PortItems &items);
    void scanEnded();
    void setUpMachine();
    void updateMachineButtons();
    bool lendWorker();
    void giveWorkerBack();
    void connectToNode(const QString &port, int address);
    void connectFromOverview(int address);
    void rememberScan(const QString &port, const QList<NodeType> &nodes);
    void connectWorker();
    void createShortcuts();
    void initPageSelector();
    void hideDeveloperWidgets();
    void restoreWindowSettings();
    void requestServerMessage();
    // The widgets of the window named after a parameter, by kind (none: null).
    struct FieldWidgets
    {
        QPointer<QSpinBox> spin;
        QPointer<QDoubleSpinBox> dspin;
        QPointer<QComboBox> combo;
        QPointer<QLabel> label;
    };
    const FieldWidgets &fieldWidgetsOf(const QString &name);
    void fillFromEntry(const Parameter &entry);
    // How a page field holds a value (the kinds of spin boxes and lists).
    static FieldShape fieldShapeOf(const QWidget *field);
    void fillDeviceInfoLabel(QLabel *label, const Parameter &entry);
    bool readBackEntry(int index);
    void setFlagsWidgets(int word);
    void setHomingWidgets(int word);
    void setNotchWidgets(int word);
    int flagsFromWidgets() const;
    int homingFromWidgets() const;
    int notchFromWidgets() const;
    void showDeviceModel(int hwType);
    UnitScale currentScale() const;
    void sendStimulus();
    void jog(int value, int code);
    void restartWith(int code);
    void showGraphPage();
    void drawGraphPage();
    TuningDialog::Proposal tuningProposal();
    void togglePreviousCapture();
    void saveGraphPicture(const QString &path);
    void loadHelp(HelpTopic topic);
    void stopHelpLoad();

    bool showAdvanced = false;
    bool unappliedChanges = false;
    bool savedToDrive = true;
    bool helpFollowsPage = true;
    Ui::MW *ui = nullptr;
    Ui::overrideParams *overridesUi = nullptr;
    QDialog *overridesDlg = nullptr;
    Ui::busyDialog *busyUi = nullptr;
    QDialog *busyDlg = nullptr;
    Ui::firmwareUpgradeDlg *firmwareUi = nullptr;
    QDialog *firmwareDlg = nullptr;
    int currentPage = 0;
    Connection connection;
    double loopFrequency = 2500.0;
    QPushButton *savePdfButton = nullptr;
    QLabel *statusLabel = nullptr;
    QErrorMessage *errorDialog = nullptr;
    Parameters params;
    QList<CaptureData> captures;
    QList<CaptureData> previousCaptures;
    bool showPreviousCapture = false;
    GraphImageGrabber *graphGrabber = nullptr;
    QString unitName;
    QString lastDir;
    QTimer applyStateTimer;
    QTimer helpTimer;
    // While the graph page's own load runs: how many times more it is drawn when that load
    // fails; -1 while another page loads.
    int graphPageRedraws = -1;
    bool graphPageRedrawQueued = false; // a failed graph page is given again soon
    UpdateChecker checker;
    QString appDir;
    QLabel *restartNeededLabel = nullptr;
    QLabel *linkHealthLabel = nullptr;
    FaultHistory faultHistory;
    ReadingsRecorder readingsRecorder;
    FaultHistoryDialog *historyDlg = nullptr;
    // The readings chart beside the pages and the last ten minutes of polls it draws.
    ReadingsTrend readingsTrend;
    TrendPane *trendPane = nullptr;
    bool trendAwaitsDrive = false;   // connected, no poll yet
    QDateTime lastMarkedFaultTime; // the fault history's change marked last
    SettingsDiffDialog *diffDlg = nullptr;
    TuningDialog *tuningDlg = nullptr;
    bool tuningActive = false; // the assistant's captures come: no repeating capture of ours
    bool historyConnected = false;
    bool historyAwaitsDrive = false; // connected, the drive's set not read yet
    // Override pairs of the drive's own set, as last read, that make it act: asked about
    // before the next apply, then forgotten.
    QList<ActingOverride> storedActingOverrides;
    QString recordingDrive;   // the drive the readings record follows
    QString interruptedDrive; // the drive of a record a lost connection stopped; empty: none
    QHash<QString, FieldWidgets> fieldWidgets;
    PortWatcher *portWatch = nullptr;
    QList<PortRecord> shownPorts; // the ports the list was built from
    QStringList shownExtraPorts;  // and the extra ports
    bool scanInFlight = false;    // from Connect until the scan has ended
    bool choosingNode = false;    // the node dialog is open
    bool connectingNode = false;  // from the node chosen until its connect task has finished
    int lateScanTimeoutMs = 0;    // the scan's replies came later than its time-out
    QList<NodeType> scannedNodes; // what the last scan found, on scannedPort
    QString scannedPort;
    int connectedNode = 0;  // the drive the window connected to last
    int reconnectNode = 0;  // the drive to connect again once a machine operation is over
    bool workerLent = false;
    BusOverviewDialog *overviewDlg = nullptr;
    bool developerMode = false;
    bool fwUpgradeSucceeded = false;
    bool offlineHelp = false;
    HelpTopic shownHelpTopic = HelpTopic::Welcome;
    ModeChoice controlModeChoice = ModeChoice::Unset;
    QString languageAtStart;
    // Family of the model shown on the Connect page; unknown while no model is shown.
    DriveFamily shownFamily = DriveFamily::Unknown;
};
