/*
 * Runs a connection from the port list through the bus search and the node choice to the
 * disconnect. A click queues a disconnect and a scan; the list of nodes opens a dialog, and the
 * chosen node goes to connectToNode, which queues the connect and the reads. The flags
 * scanInFlight, choosingNode and connectingNode mark the stages in between. While one of them is
 * set, or a drive is connected, the port list stays still, so updatePortWatching has to be called
 * after each change of these flags.
 */
#include "mw.h"

#include "latereplies.h"
#include "portpermission.h"
#include "sitesettings.h"
#include "tasks.h"
#include "ui_firmwareupgradedlg.h"
#include "ui_mw.h"
#include "ui_selectbusnode.h"

#include <QDebug>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <utility>

// The ports the watcher found when it started: the machine is enumerated once at start-up.
void MW::fillPortList()
{
    // Needs setUpPortWatcher to have run, since portWatch is used without a check.
    fillPortList(portWatch->ports());
}

void MW::fillPortList(const QList<PortRecord> &ports)
{
    const QStringList extra = extraPortPaths(qEnvironmentVariable("VORLANE_EXTRA_PORTS"));
    showPortItems(portItemsOf(ports, extra));
    // What is on show is remembered so that followPorts can tell a real change from a repeated
    // report.
    shownPorts = ports;
    shownExtraPorts = extra;
}

PortItems MW::portItemsOf(const QList<PortRecord> &ports, const QStringList &extraPorts) const
{
    PortItems items = portItemsFor(ports);
    appendExtraPorts(items, extraPorts);
    // Marking comes last so that it covers the extra ports as well as the watched ones.
    markPorts(items, portPermissionMark);
    return items;
}

void MW::showPortItems(const PortItems &items)
{
    ui->communicationInterface->clear();
    ui->communicationInterface->addItems(items.items);
    // With a negative index the combo box keeps its own choice, which is the first item after a
    // refill.
    if (items.current >= 0)
        ui->communicationInterface->setCurrentIndex(items.current);
}

// While disconnected the port list follows adapters being plugged in and pulled out.
void MW::setUpPortWatcher()
{
    portWatch = new PortWatcher(this);
    connect(portWatch, &PortWatcher::portsChanged, this, &MW::followPorts);
}

bool MW::portListFollows() const
{
    return !connection.isConnected() && !scanInFlight && !choosingNode && !connectingNode &&
           !workerLent;
}

// From the start of a search until the disconnect the watcher does not look; once the list
// follows again it looks at once (a vanished adapter leaves the list then) and catches up.
void MW::updatePortWatching()
{
    // Status changes may arrive before the watcher has been made.
    if (!portWatch)
        return;
    if (!portListFollows()) {
        portWatch->pause();
        return;
    }
    portWatch->resume();
    followPorts(portWatch->ports());
}

void MW::followPorts(QList<PortRecord> ports)
{
    const QStringList extra = portWatch->extraPorts();
    // An unchanged list is left alone, so an open or chosen entry is not disturbed by a refill.
    if (!portListFollows() || (ports == shownPorts && extra == shownExtraPorts))
        return;
    // Read before showPortItems clears the box, and reduced to the port name because the item text
    // can carry more than that.
    const QString chosen = portNameOfItem(ui->communicationInterface->currentText());
    PortItems items = portItemsOf(ports, extra);
    // Compares the old ports with the new ones, so shownPorts must not be updated until after this
    // call.
    items.current = currentAfterChange(items, shownPorts, ports, chosen);
    showPortItems(items);
    shownPorts = ports;
    shownExtraPorts = extra;
}

// The search is over, with a list of drives or without one (its port did not open or went
// away): the button says Connect again and the port list catches up.
void MW::scanEnded()
{
    scanInFlight = false;
    ui->connect_button->setText(tr("Connect to drive"));
    updatePortWatching();
}

void MW::on_connect_button_clicked()
{
    if (!ui->connect_button->isEnabled())
        return;
    qDebug() << "attempt connecting";
    stopStimulus();
    // Queued ahead of the scan, so that an existing connection is given up before the bus is
    // searched.
    connection.addTask(task::Disconnect);
    connection.scanBus(portNameOfItem(ui->communicationInterface->currentText()));
    ui->connect_button->setText(tr("Searching devices..."));
    scanInFlight = true;
    connectingNode = false; // a new search supersedes a connect that never ran
    updatePortWatching();
}

void MW::availableBusNodesListReceived(QList<NodeType> list)
{
    // While the worker is lent, the result belongs to someone else: no dialog opens, and the
    // pending note is dropped so that it cannot turn up under a later scan.
    if (workerLent) {
        lateScanTimeoutMs = 0; // a machine operation's scan, with its note
        return;
    }
    rememberScan(portNameOfItem(ui->communicationInterface->currentText()), list);
    QDialog dialog;
    Ui::selectBusNode form;
    form.setupUi(&dialog);
    form.label_2->setText(
        tr("<html><head/><body><p>Choose device to connect. Device doesn't appear? See <a "
           "href=\"%1/wiki/Device_connection_troubleshooting\"><span style=\" text-decoration: "
           "underline; color:#0057ae;\">troubleshooting</span></a>.</p></body></html>")
            .arg(documentationSite()));
    ui->connect_button->setText(tr("Connect to drive"));
    // Items are added in the order of the list, which lets the chosen row serve as an index into
    // it further down.
    for (const NodeType &node : list) {
        form.nodeList->addItem(nodeDescription(node));
    }
    // The note of this scan, under the list: it may miss drives.
    if (const int lateMs = std::exchange(lateScanTimeoutMs, 0); lateMs > 0) {
        auto *late = new QLabel(lateScanRepliesText(lateMs), &dialog);
        late->setObjectName(QStringLiteral("lateReplies"));
        late->setWordWrap(true);
        form.verticalLayout->insertWidget(form.verticalLayout->indexOf(form.nodeList) + 1, late);
    }
    connect(form.nodeList, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    // exec() runs its own event loop, so workerTaskFinished may clear scanInFlight while the
    // dialog is open. This flag keeps the port list still meanwhile, so the port read afterwards
    // is the one that was searched.
    choosingNode = true;
    const int answer = dialog.exec();
    choosingNode = false;
    const int row = form.nodeList->currentRow();
    // Accepting without a selected drive counts as a cancel. The range test guards list.at(row),
    // as currentRow() is -1 when there is no current item.
    if (answer != QDialog::Accepted || row < 0 || row >= list.size() ||
        form.nodeList->selectedItems().isEmpty()) {
        updatePortWatching();
        return;
    }
    connectToNode(portNameOfItem(ui->communicationInterface->currentText()), list.at(row).address);
}

// Connects to a drive of the bus as a choice in the node dialog does.
void MW::connectToNode(const QString &port, int address)
{
    FWUpgrade_close_clicked();
    connectedNode = address;
    // Set before the watcher is updated, so that it stays paused between the end of the dialog and
    // the end of the Connect task.
    connectingNode = true;
    updatePortWatching();
    // The connect comes first, as the parameter and status reads depend on it.
    connection.connectNode(port, address);
    connection.queueReadParameters();
    // Collecting can set unappliedChanges from values left in the widgets, so the mark is cleared
    // after it; nothing has been edited for this drive yet.
    collectWidgetValues();
    unappliedChanges = false;
    connection.queueReadDeviceStatus();
    updateUnitLabels();
}

void MW::workerTaskFinished(int task)
{
    // The parameter has the same name as the namespace, but a name before :: is looked up among
    // namespaces and types only, so task::ScanBus still finds the constant.
    if (task == task::ScanBus)
        scanEnded();
    if (task == task::Connect) {
        // Once this is cleared, isConnected() decides whether the port list follows again: it does
        // if no connection came about.
        connectingNode = false;
        updatePortWatching();
    }
}

void MW::on_disconnect_button_clicked()
{
    if (!ui->disconnect_button->isEnabled())
        return;
    // Apply is asked before save, and an Abort at the first question skips the second.
    if (askApplyChanges(0) || askSaveToDrive())
        return;
    stopStimulus();
    connection.addTask(task::Disconnect);
}

void MW::connectionStatusChanged(bool connected, QString text)
{
    statusLabel->setText(text);
    if (!connected)
        restartNeededLabel->hide();
    // The casts give the braced list one element type, which the loop needs because the widgets
    // are of different classes.
    for (QWidget *w :
         {static_cast<QWidget *>(ui->driveControlsGroup),
          static_cast<QWidget *>(ui->disconnect_button), static_cast<QWidget *>(ui->applyGroup),
          static_cast<QWidget *>(ui->start_homing), static_cast<QWidget *>(ui->abort_homing),
          static_cast<QWidget *>(ui->ScopeCaptureNow), static_cast<QWidget *>(ui->setAbs1),
          static_cast<QWidget *>(ui->setAbs2), static_cast<QWidget *>(ui->setInc1),
          static_cast<QWidget *>(ui->setInc2), static_cast<QWidget *>(ui->clear_faults_2),
          static_cast<QWidget *>(ui->measureRLbutton), static_cast<QWidget *>(ui->tuningAssistant)})
        w->setEnabled(connected);
    ui->connect_button->setEnabled(!connected);
    ui->communicationInterface->setEnabled(!connected);

    ui->restartToDFUMode->setVisible(connection.hasFeature(feature::BootloaderRestart));
    ui->measureRLbutton->setVisible(connection.hasFeature(feature::MotorMeasurement));
    firmwareUi->resetToFactoryState->setVisible(connection.hasFeature(feature::FactoryReset));

    if (connected) {
        const double rate = connection.sampleFrequency();
        qDebug() << "max rate" << rate;
        // The last entry stands for the drive's highest rate and is renamed to it, for example
        // 20000 Hz. An empty box gives -1 and is skipped.
        const int last = ui->ScopeSampleRate->count() - 1;
        if (last >= 0)
            ui->ScopeSampleRate->setItemText(last,
                                             QString::number(rate, 'g', 6) + QLatin1String(" Hz"));
    } else {
        // Without a drive, the details of the previous one must not stay on show.
        for (QLabel *label :
             {ui->HWMODEL, ui->HWVER, ui->HWSERIAL, ui->VXFWVER, ui->FWVER, ui->BUILDREVISION})
            label->clear();
        shownFamily = DriveFamily::Unknown;
    }
    updatePortWatching();
}
