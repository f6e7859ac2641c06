/*
 * Saves, compares and restores the settings of the drives found by a bus scan, and shows them in
 * an overview. rememberScan keeps the port and nodes that the rest works on. Backup, compare and
 * restore each ask for a folder, take the worker with lendWorker, run over a WorkerBus and turn
 * the result into lines for a MachineDialog. While workerLent is set, their buttons are disabled
 * and the window ignores firmware messages and status polls. Each path after a successful
 * lendWorker therefore has to reach giveWorkerBack.
 */
#include "mw.h"

#include "busoverviewdialog.h"
#include "machinebackup.h"
#include "machinecompare.h"
#include "machinedialog.h"
#include "machinerestore.h"
#include "settingsdiffdialog.h"
#include "tasks.h"
#include "ui_mw.h"
#include "workerbus.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTextDocumentFragment>

// Every drive on the bus at once: a machine operation borrows the window's worker (the
// connected drive is let go with the questions a disconnect asks, and connected again once the
// operation is over) and runs in a dialog of its own; the bus overview reads beside the
// connected drive's poll.

namespace {

// Handed as a function to compareLine, restoreCheckLine and restoreOutcomeLine, for texts that
// come as HTML.
QString plainText(const QString &html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

void MW::setUpMachine()
{
    // overviewDlg is null until the overview is first opened; a summary that arrives before then
    // is dropped.
    connect(&connection, &Connection::driveSummaryRead, this, [this](const DriveSummary &look) {
        if (overviewDlg)
            overviewDlg->noteLook(look);
    });
    updateMachineButtons();
}

void MW::rememberScan(const QString &port, const QList<NodeType> &nodes)
{
    scannedPort = port;
    scannedNodes = nodes;
    updateMachineButtons();
    // An open overview follows the new scan: its rows and the drives the connection reads for it
    // change together. A hidden one gets the list when it is next opened.
    if (overviewDlg && overviewDlg->isVisible()) {
        overviewDlg->setDrives(scannedPort, scannedNodes);
        connection.setBusOverview(scannedPort, scannedNodes);
    }
}

// The machine's buttons work on the drives of a scan, and one at a time.
void MW::updateMachineButtons()
{
    // Depends on both scannedNodes and workerLent, so code that changes either has to call this
    // again.
    const bool usable = !scannedNodes.isEmpty() && !workerLent;
    for (QPushButton *b :
         {ui->backupAllButton, ui->compareAllButton, ui->restoreAllButton, ui->busOverviewButton}) {
        b->setEnabled(usable);
        if (scannedNodes.isEmpty())
            b->setToolTip(tr("Scan the bus first: Connect to drive lists its drives"));
    }
}

// False means the user cancelled a question: the drive stays connected and workerLent stays unset.
// After true the caller owes a giveWorkerBack. reconnectNode holds the address to return to, 0 for
// none: with node 5 connected at the start, giveWorkerBack connects node 5 again.
bool MW::lendWorker()
{
    reconnectNode = 0;
    if (connection.isConnected()) {
        if (askApplyChanges(0) || askSaveToDrive())
            return false;
        reconnectNode = connectedNode;
        stopStimulus();
    }
    // Closing a visible overview emits its finished signal, which hands the connection an empty
    // overview list before the operation starts.
    if (overviewDlg)
        overviewDlg->close();
    workerLent = true;
    updateMachineButtons();
    updatePortWatching();
    return true;
}

void MW::giveWorkerBack()
{
    // Cleared before connecting again, so that the status polls of the returning drive are no
    // longer ignored.
    workerLent = false;
    updateMachineButtons();
    updatePortWatching();
    if (reconnectNode != 0)
        connectToNode(scannedPort, reconnectNode);
    reconnectNode = 0;
}

void MW::on_backupAllButton_clicked()
{
    const QString dir = QFileDialog::getSaveFileName(
        this, tr("Back up all drives into a new folder"),
        QDir(lastDir).filePath(
            QStringLiteral("machine-backup-%1").arg(QDate::currentDate().toString(Qt::ISODate))));
    if (dir.isEmpty())
        return;
    lastDir = QFileInfo(dir).absolutePath();
    bool replace = false;
    // The folder is tested twice, first as a new target and then as one that may be replaced. A
    // problem in both tests refuses it; a problem in the first alone means an earlier backup,
    // which is replaced only after a Yes.
    if (!backupTargetProblem(dir, false).isEmpty()) {
        const QString problem = backupTargetProblem(dir, true);
        if (!problem.isEmpty()) {
            showError(problem);
            return;
        }
        if (QMessageBox::question(this, tr("Back up all drives"),
                                  tr("%1 holds an earlier machine backup. Replace it with the "
                                     "new one?")
                                      .arg(native(dir))) != QMessageBox::Yes)
            return;
        replace = true;
    }
    // Comes after the folder questions, so cancelling one of those leaves the connected drive
    // alone.
    if (!lendWorker())
        return;
    MachineDialog dialog(tr("Back up all drives"), this);
    dialog.begin(
        tr("Saving the settings of every drive on %1 into %2…").arg(scannedPort, native(dir)));
    WorkerBus bus(connection, scannedPort);
    bus.disconnect();
    const BackupResult r = backupMachine(bus, dir, replace, dialog.progress());
    QList<MachineLine> lines;
    for (const BackupDrive &d : r.drives)
        lines << backupLine(d);
    dialog.showResult(lines,
                      r.complete
                          ? tr("Every drive was saved into %1, with machine.json.").arg(native(dir))
                          : tr("%1 Nothing was saved.").arg(r.problem),
                      !r.complete, bus.takeMessages());
    // Ahead of the wait, so the drive is being connected again while the user still reads the
    // result.
    giveWorkerBack();
    dialog.waitForClose();
}

void MW::on_compareAllButton_clicked()
{
    const QString dir = QFileDialog::getExistingDirectory(
        this, tr("Compare all drives with a machine backup"), lastDir);
    // The order matters: lendWorker, which may ask questions, runs only once a folder was chosen.
    if (dir.isEmpty() || !lendWorker())
        return;
    MachineDialog dialog(tr("Compare all with backup"), this);
    dialog.begin(tr("Comparing every drive on %1 with %2…").arg(scannedPort, native(dir)));
    WorkerBus bus(connection, scannedPort);
    bus.disconnect();
    const CompareResult r = compareMachine(bus, dir, dialog.progress());
    QList<MachineLine> lines;
    int differing = 0;
    for (const CompareDrive &d : r.drives) {
        lines << compareLine(d, plainText);
        // Adds 1 for a drive that differs and 0 for one that does not: two differing drives out of
        // three give 2.
        differing += d.differs();
    }
    const QString summary =
        !r.problem.isEmpty() ? r.problem
        : differing == 0     ? tr("Every drive is the same as the backup.")
                             : tr("%n drive(s) differ from the backup. Nothing was written to any "
                                      "drive; double-click a drive that was compared to see its "
                                      "settings against its file.",
                                  nullptr, differing);
    dialog.showResult(lines, summary, !r.problem.isEmpty(), bus.takeMessages());
    // The action holds r and dialog by reference, which works because waitForClose keeps this
    // method running while the dialog is open. A row number serves as an index into r.drives,
    // since the lines were added in that order.
    dialog.setRowAction([&](int row) {
        if (row < 0 || row >= r.drives.size() || !r.drives.at(row).compared)
            return;
        const CompareDrive &d = r.drives.at(row);
        SettingsDiffDialog diff(&dialog);
        diff.showDiff(d.diff, d.backup.file, {}, true);
        diff.exec();
    });
    giveWorkerBack();
    dialog.waitForClose();
}

namespace {

QList<MachineLine> checkLines(const RestorePlan &plan)
{
    QList<MachineLine> lines;
    for (const RestoreDrive &d : plan.drives)
        lines << restoreCheckLine(d, plainText);
    for (const NodeType &node : plan.added)
        lines << MachineLine{node.address, deviceModelName(node.hwType, false),
                             node.upgradeMode
                                 ? MW::tr("runs its bootloader, not in the backup, left alone")
                                 : MW::tr("not in the backup, left alone")};
    return lines;
}

// Appends the addresses of replaced drives before choosing the sentence, so the list is filled
// whichever text is returned. A problem of the whole plan is told ahead of the results of single
// drives.
QString checkSummary(const RestorePlan &plan, QList<int> *replaced)
{
    for (const RestoreDrive &d : plan.drives) {
        if (d.check == RestoreDrive::Check::Replaced)
            *replaced << d.address();
    }
    if (!plan.problem.isEmpty())
        return MW::tr("%1 Nothing was written to any drive.").arg(plan.problem);
    if (plan.passed())
        return MW::tr("Every drive and file passed its checks. Nothing has been written yet.");
    if (plan.onlyReplacedRefused())
        return MW::tr("The other drives passed their checks, but %n drive(s) were replaced: their "
                      "files are restored only when you say so. Nothing has been written yet.",
                      nullptr, int(replaced->size()));
    return MW::tr("Not every drive and file passed its checks. Nothing was written to any drive.");
}

} // namespace

// Nothing is written unless a plan passes. The first check is given no replaced drives to accept;
// if they are the only ones refused, the user may agree to include them. With a replaced drive at
// address 3, replaced becomes [3], the offer names the replaced drives, and the second check runs
// with [3].
void MW::on_restoreAllButton_clicked()
{
    const QString dir = QFileDialog::getExistingDirectory(
        this, tr("Restore all drives from a machine backup"), lastDir);
    if (dir.isEmpty() || !lendWorker())
        return;
    MachineDialog dialog(tr("Restore all from backup"), this);
    dialog.begin(
        tr("Checking every drive and file of %1 before anything is written…").arg(native(dir)));
    WorkerBus bus(connection, scannedPort);
    bus.disconnect();
    RestorePlan plan = checkRestore(bus, dir, {}, dialog.progress());
    QList<int> replaced;
    const QString checked = checkSummary(plan, &replaced);
    dialog.showResult(checkLines(plan), checked, !plan.passed() && !plan.onlyReplacedRefused(),
                      bus.takeMessages());
    // Refusals other than replaced drives cannot be agreed to, so the restore ends here without an
    // offer.
    if (!plan.passed() && !plan.onlyReplacedRefused()) {
        giveWorkerBack();
        dialog.waitForClose();
        return;
    }
    bool store = false;
    if (!dialog.offer(plan.passed() ? tr("Restore all drives")
                                    : tr("Restore, the replaced drives included"),
                      tr("Store the parameters in each drive's non-volatile memory"), &store)) {
        giveWorkerBack(); // closed: nothing written
        return;
    }
    dialog.begin(tr("Restoring every drive from %1…").arg(native(dir)));
    // The first plan still refuses the replaced drives, so a new one is made with their addresses
    // accepted. It can fail too; then runRestore is skipped and the check lines are shown in place
    // of outcomes.
    if (!plan.passed())
        plan = checkRestore(bus, dir, replaced, dialog.progress());
    QList<MachineLine> lines;
    if (plan.passed()) {
        runRestore(bus, plan, store, dialog.progress());
        for (const RestoreDrive &d : plan.drives)
            lines << restoreOutcomeLine(d, plainText);
    }
    dialog.showResult(plan.passed() ? lines : checkLines(plan),
                      plan.passed() ? restoreSummaryText(plan) : checkSummary(plan, &replaced),
                      !plan.restored(), bus.takeMessages());
    giveWorkerBack();
    dialog.waitForClose();
}

void MW::on_busOverviewButton_clicked()
{
    // Made once and kept, so its signals are connected a single time however often it is opened.
    if (!overviewDlg) {
        overviewDlg = new BusOverviewDialog(this);
        connect(overviewDlg, &QDialog::finished, this,
                [this] { connection.setBusOverview(scannedPort, {}); });
        connect(overviewDlg, &BusOverviewDialog::connectRequested, this, &MW::connectFromOverview);
    }
    overviewDlg->setDrives(scannedPort, scannedNodes);
    connection.setBusOverview(scannedPort, scannedNodes);
    overviewDlg->show();
    overviewDlg->raise();
}

// A drive double-clicked in the overview is connected the way the node dialog connects one.
void MW::connectFromOverview(int address)
{
    // A double-click on the drive already connected does nothing, and a cancelled question keeps
    // the present connection.
    if (connection.isConnected()) {
        if (address == connectedNode)
            return;
        if (askApplyChanges(0) || askSaveToDrive())
            return;
        stopStimulus();
        // Queued before connectToNode, so the old drive is let go before the new one is connected.
        connection.addTask(task::Disconnect);
    }
    connectToNode(scannedPort, address);
}
