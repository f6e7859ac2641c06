/*
 * Builds the main window and runs what belongs to no single page: worker signals, busy state,
 * errors, shortcuts, the apply button and closing. The constructor creates the dialogs and widgets
 * first, then connects the worker, and only at the end has it publish its parameters, so the slots
 * are in place by then. After that, control comes from the worker's signals, from a timer that
 * looks for unapplied changes each second, and from the user. Work for the drive goes back to the
 * worker as tasks, and closing first passes two questions that can each keep the window open.
 */
#include "mw.h"

#include "firmwaredialog.h"
#include "numberinput.h"
#include "programversion.h"
#include "sitesettings.h"
#include "tasks.h"
#include "ui_busydialog.h"
#include "ui_firmwareupgradedlg.h"
#include "ui_mw.h"
#include "ui_overrideparams.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QErrorMessage>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QWebEngineView>

// The Ui objects for the dialogs are allocated here but filled in setUpDialogs, which therefore
// has to come later. The destructor frees them.
MW::MW(bool developerModeSwitch, QWidget *parent) : QMainWindow(parent), ui(new Ui::MW)
{
    ui->setupUi(this);
    overridesUi = new Ui::overrideParams;
    busyUi = new Ui::busyDialog;
    firmwareUi = new Ui::firmwareUpgradeDlg;
    // The casts give the braces one element type, which a loop over a braced list needs.
    for (QWidget *w : {static_cast<QWidget *>(ui->offlineHelpNotification),
                       static_cast<QWidget *>(ui->stimuluspresets), static_cast<QWidget *>(ui->CSD),
                       static_cast<QWidget *>(ui->CSDl), static_cast<QWidget *>(ui->CSDracc),
                       static_cast<QWidget *>(ui->AD), static_cast<QWidget *>(ui->ADl),
                       static_cast<QWidget *>(ui->FUVwarning)})
        w->hide();

    if (developerModeSwitch) {
        developerMode = true;
        connection.setDeveloperMode(true);
    }
    // The current folder is taken as the program's folder when it holds "flot"; otherwise the
    // folder of the executable is. Started in /work with /work/flot present, appDir is /work.
    appDir = QDir::currentPath();
    if (!QFileInfo::exists(appDir + QLatin1String("/flot")))
        appDir = QCoreApplication::applicationDirPath();
    ui->wellcomeText->setText(ui->wellcomeText->text().replace(QLatin1String("%VORLANE_VERSION"),
                                                               QLatin1String(kProgramVersion)));

    setUpDialogs();
    // Runs after setUpDialogs, when the dialogs' fields exist as descendants of this window too.
    guardNumberInput(this);
    // Qt has to know a type before a queued signal can carry it as an argument.
    qRegisterMetaType<Parameters>("Parameters");
    qRegisterMetaType<QList<CaptureData>>("QList <CaptureData>");
    qRegisterMetaType<QList<NodeType>>("QList <NodeType>");
    setUpHelpView();

    initPageSelector();
    setUpStatusBar();
    setUpLinkHealth();
    setUpMonitor();
    setUpTrend();
    setUpLanguageChoice();
    setUpBatchChoice();
    connectWorker();
    runChangeHandlers();
    createShortcuts();
    ui->menuBar->hide();
    ui->mainToolBar->hide();
    if (!developerMode)
        hideDeveloperWidgets();
    setUpUnitLabels();
    setUpPortWatcher();
    setUpMachine();
    fillPortList();
    restoreWindowSettings();
    lastDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    finishConstruction();
}

// Calls the change slots by hand for the first entry: a list that already stands there sends no
// change signal, and what depends on it would miss its starting state.
void MW::runChangeHandlers()
{
    // Both markers are filled in one call, so a percent sign with a digit inside the address is
    // not taken for a marker.
    ui->MThelp->setText(QStringLiteral("<a href=\"%1/wiki/Using_stepping_motor_with_VARO\">%2</a>")
                            .arg(documentationSite(), tr("Stepping motor setup guide")));
    on_FB2D_currentIndexChanged(0);
    on_MT_currentIndexChanged(0);
    on_CRI_currentIndexChanged(0);
    on_HME_currentIndexChanged(0);
    on_AXT_currentIndexChanged(0);
}

void MW::setUpUnitLabels()
{
    // The direct call gives the labels their first texts; the connections below repeat it whenever
    // one of the four fields changes.
    updateUnitLabels();
    connect(ui->DIV, qOverload<int>(&QSpinBox::valueChanged), this, &MW::updateUnitLabels);
    connect(ui->MUL, qOverload<int>(&QSpinBox::valueChanged), this, &MW::updateUnitLabels);
    connect(ui->AXS, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &MW::updateUnitLabels);
    connect(ui->AXT, qOverload<int>(&QComboBox::currentIndexChanged), this, &MW::updateUnitLabels);
    connectUnitLabels();
}

// The worker's default set, the disconnected state and the last widget adjustments.
void MW::finishConstruction()
{
    connection.publishParameters();
    connectionStatusChanged(false, tr("Not connected"));

    ui->dualfbgroup->hide();
    // The search goes through all descendants, so labels with this name prefix inside the dialogs
    // are hidden as well.
    const QList<QLabel *> labels = findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->objectName().startsWith(QLatin1String("hiddenlabel")))
            label->hide();
    }
    // Appends 24 entries to each list, the sine before the cosine of the same n. In a list that
    // was empty before, Sin(3x) gets index 4 and Cos(3x) index 5.
    for (int n = 1; n <= 12; ++n) {
        for (QComboBox *box : {ui->TRF1, ui->TRF2}) {
            box->addItem(QStringLiteral("Sin(%1x)").arg(n));
            box->addItem(QStringLiteral("Cos(%1x)").arg(n));
        }
    }
    showAdvanced = false;
    updateWidgetVisibility();

    if (!developerMode)
        showStartupAgreement();
}

// The Ui objects are plain classes outside Qt's parent ownership, so they are deleted by hand. The
// widgets they point to are children of the window and go with it afterwards.
MW::~MW()
{
    delete ui;
    delete overridesUi;
    delete busyUi;
    delete firmwareUi;
}

void MW::setUpDialogs()
{
    overridesDlg = new QDialog(this);
    overridesUi->setupUi(overridesDlg);
    setUpOverrideChecks();
    busyDlg = new QDialog(this);
    busyUi->setupUi(busyDlg);
    busyDlg->setWindowModality(Qt::ApplicationModal);
    busyDlg->setModal(true);
    auto *firmware = new FirmwareDialog(this);
    firmwareDlg = firmware;
    firmwareUi->setupUi(firmwareDlg);
    connect(firmwareUi->openFile, &QPushButton::clicked, this, &MW::FWUpgrade_openFile_clicked);
    connect(firmwareUi->close, &QPushButton::clicked, this, &MW::FWUpgrade_close_clicked);
    // A click on a disabled button does nothing, so while the close button is disabled a request
    // to close the dialog is ignored too.
    connect(firmware, &FirmwareDialog::closeRequested, firmwareUi->close, &QPushButton::click);
}

void MW::initPageSelector()
{
    // Connected before the row is set, so that the selection made by the next line already reaches
    // pageChanged.
    connect(ui->pageSelector, &QListWidget::itemSelectionChanged, this, &MW::pageChanged);
    ui->pageSelector->setCurrentRow(0);
    for (int i = 0; i < ui->pageSelector->count(); ++i)
        ui->pageSelector->item(i)->setSizeHint(QSize(79, 96));
    // Extra width goes to the second pane; the first keeps its size when the window grows.
    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 1);
}

void MW::setUpStatusBar()
{
    savePdfButton = new QPushButton(tr("Save as PDF"), ui->helpView);
    savePdfButton->hide();
    errorDialog = new QErrorMessage(this);
    errorDialog->setMinimumSize(460, 340);
    statusLabel = new QLabel(tr("Not connected"), this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setMargin(2);
    restartNeededLabel = new QLabel(
        tr("<b>Drive needs to be restarted to continue operation. You may restart manually from "
           "the Connect tab.</b>"),
        this);
    restartNeededLabel->setObjectName(QStringLiteral("restartNeededLabel"));
    restartNeededLabel->setStyleSheet(
        QStringLiteral("background-color:#ffcc00;padding-left:5px;padding-right:5px;"));
    restartNeededLabel->hide();
    // Permanent widgets stay visible while the status bar shows a temporary message.
    ui->statusBar->addPermanentWidget(statusLabel);
    ui->statusBar->addPermanentWidget(restartNeededLabel);
    // Unapplied changes are found by looking once a second, so the button may lag behind an edit
    // by up to that long.
    applyStateTimer.setInterval(1000);
    connect(&applyStateTimer, &QTimer::timeout, this, &MW::updateApplyButtonState);
    applyStateTimer.start();
}

void MW::connectWorker()
{
    Connection *w = &connection;
    connect(w, &Connection::statusChanged, this, &MW::connectionStatusChanged);
    connect(w, &Connection::error, this, [this](const QString &text) {
        if (!workerLent) // a machine operation shows the messages of its own run
            showError(text);
    });
    connect(w, &Connection::parametersRetreived, this, &MW::paramsRetreived);
    connect(w, &Connection::plotReady, this, &MW::plotCapture);
    connect(w, &Connection::updateCaptureButtonText, this, &MW::changeScopeButtonText);
    // These signals carry finished text and go straight to their labels, without a slot of the
    // window in between.
    connect(w, &Connection::physInputsUpdated, ui->physInputStatus, &QLabel::setText);
    connect(w, &Connection::statusRegisterUpdated, ui->statusRegister, &QLabel::setText);
    connect(w, &Connection::faultRegisterUpdated, ui->faultRegister, &QLabel::setText);
    connect(w, &Connection::readings1Updated, ui->readings1, &QLabel::setText);
    connect(w, &Connection::readings2Updated, ui->readings2, &QLabel::setText);
    connect(w, &Connection::availableBusNodes, this, &MW::availableBusNodesListReceived);
    connect(w, &Connection::scanRepliesLate, this, [this](int ms) { lateScanTimeoutMs = ms; });
    connect(w, &Connection::firmwareUpgradeMsg, this, &MW::firmwareUpgradeMsg);
    connect(w, &Connection::suggestDeviceRestart, this, &MW::suggestDeviceRestart);
    connect(w, &Connection::setpointChanged, this, &MW::setpointChanged);
    connect(w, &Connection::busy, this, &MW::setBusy);
    connect(w, &Connection::setUnsavedState, this, &MW::setUnsavedStatus);
    connect(w, &Connection::controlModeChanged, this, &MW::deviceControlModeChanged);
    connect(w, &Connection::deviceStatusBitsUpdated, this, &MW::deviceStatusBitsUpdated);
    connect(w, &Connection::taskFinished, this, &MW::workerTaskFinished);
    connect(&checker, &UpdateChecker::showMessage, this, &MW::handleUpdateCheckerMessage);
}

// A new shortcut needs only a row in the table, provided its slot takes no arguments. The
// shortcuts have Qt's default window context: they act while this window is active, not while one
// of its dialogs is.
void MW::createShortcuts()
{
    const struct
    {
        const char *keys;
        void (MW::*slot)();
    } table[] = {
        {"Esc", &MW::on_disable_drive_clicked},
        {"Ctrl+P", &MW::on_actionRaw_parameters_triggered},
        {"Alt+A", &MW::on_apply_button_clicked},
        {"Alt+1", &MW::on_setAbs1_clicked},
        {"Alt+2", &MW::on_setAbs2_clicked},
        {"Alt+3", &MW::on_setInc1_clicked},
        {"Alt+4", &MW::on_setInc2_clicked},
        {"Alt+0", &MW::on_setZero_clicked},
        {"Alt+R", &MW::on_clear_faults_clicked},
        {"Alt+S", &MW::on_ScopeCaptureNow_clicked},
        {"Ctrl+S", &MW::on_save_settings_to_file_clicked},
        {"Ctrl+O", &MW::on_load_settings_from_file_clicked},
        {"Alt+O", &MW::on_connect_button_clicked},
        {"Alt+D", &MW::on_disconnect_button_clicked},
    };
    for (const auto &entry : table) {
        auto *shortcut = new QShortcut(QKeySequence(QString::fromLatin1(entry.keys)), this);
        connect(shortcut, &QShortcut::activated, this, entry.slot);
        // When another active shortcut uses the same key, Qt sends activatedAmbiguously instead of
        // activated. Esc has to disable the drive in that case too, so both signals are connected.
        if (entry.slot == &MW::on_disable_drive_clicked)
            connect(shortcut, &QShortcut::activatedAmbiguously, this, entry.slot);
    }
}

void MW::hideDeveloperWidgets()
{
    for (QWidget *w :
         {static_cast<QWidget *>(ui->ScopeDebug), static_cast<QWidget *>(ui->ScopeDebug2),
          static_cast<QWidget *>(ui->scopeFluxCurrent),
          static_cast<QWidget *>(ui->scopeFluxVoltage), static_cast<QWidget *>(ui->scopePWM1),
          static_cast<QWidget *>(ui->scopePWM2), static_cast<QWidget *>(ui->scopePWM3)})
        w->hide();
}

// On a first start the stored value is empty, restoreGeometry returns false and the default size
// applies. The setting names must match those written in closeEvent. restoreState finds tool bars
// and docks by object name, so it runs after they have been made.
void MW::restoreWindowSettings()
{
    QSettings settings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane"));
    if (!restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray()))
        resize(1300, 730);
    restoreState(settings.value(QStringLiteral("windowState")).toByteArray());
}

// A blocking call shows the application-modal busy dialog, a nonblocking one only changes the
// cursor. Calls are not counted: a single false ends the busy state, however many true calls came
// before it.
void MW::setBusy(bool busy, bool nonBlocking)
{
    qDebug() << "BUSY " << (busy ? "true" : "false");
    if (busy) {
        if (!nonBlocking)
            busyDlg->show();
        setCursor(Qt::BusyCursor);
    } else {
        busyDlg->hide();
        setCursor(Qt::ArrowCursor);
    }
}

void MW::setUnsavedStatus()
{
    savedToDrive = false;
}

// collectWidgetValues runs first so that unappliedChanges is judged on what the fields hold now.
// With automatic apply on, the change is applied at once and the button's text is left as it is
// until a later tick.
void MW::updateApplyButtonState()
{
    collectWidgetValues();
    if (unappliedChanges) {
        if (ui->autoApply->isChecked()) {
            on_apply_button_clicked();
            return;
        }
        ui->apply_button->setDefault(true);
        ui->apply_button->setText(tr("Apply settings (parameters changed)"));
    } else {
        ui->apply_button->setDefault(false);
        ui->apply_button->setText(tr("Apply settings [Alt+A]"));
    }
}

void MW::changeScopeButtonText(QString text)
{
    ui->ScopeCaptureNow->setText(text);
}

// An error dialog under an open modal dialog could not be closed: while one is open, the error
// dialog becomes modal itself and so comes up over it, taking the input until it is closed.
void MW::showError(const QString &text)
{
    QWidget *modal = QApplication::activeModalWidget();
    // The error dialog may itself be the active modal one; it then needs no change and simply
    // takes the next message.
    const bool overModal = modal != nullptr && modal != errorDialog;
    if (overModal && !errorDialog->isModal()) {
        // Qt ignores a change of modality on a visible window, so a dialog already on screen is
        // hidden, changed and shown again.
        const bool shown = errorDialog->isVisible();
        errorDialog->hide();
        errorDialog->setWindowModality(Qt::ApplicationModal);
        if (shown)
            errorDialog->show();
    } else if (modal == nullptr && errorDialog->isModal() && !errorDialog->isVisible()) {
        // The dialog goes back to nonmodal only when no modal window is open and it is hidden
        // itself, so an error being read is not disturbed.
        errorDialog->setWindowModality(Qt::NonModal);
    }
    // Returns at once. A message that arrives while another is shown waits its turn, and one the
    // user chose not to see again is dropped.
    errorDialog->showMessage(text);
}

// showError does not wait for the user, so the disconnect task is given to the worker while the
// message is still on screen.
void MW::handleUpdateCheckerMessage(QString html, bool mustDisconnect)
{
    showError(html);
    qDebug() << "mustdisconnect" << (mustDisconnect ? "true" : "false");
    if (mustDisconnect)
        connection.addTask(task::Disconnect);
}

// The dialog is nonmodal and may already be open behind the window, where show alone would not
// bring it forward.
void MW::on_actionRaw_parameters_triggered()
{
    overridesDlg->show();
    overridesDlg->raise();
}

// A true from either question means the window stays open. Unapplied changes are asked about
// first, and if that answer keeps the window open, the question about saving to the drive is not
// put. The layout is stored only when the window really closes.
void MW::closeEvent(QCloseEvent *event)
{
    qDebug() << "Close";
    if (askApplyChanges(0) || askSaveToDrive()) {
        event->ignore();
        return;
    }
    QSettings settings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane"));
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("windowState"), saveState());
    event->accept();
}
