/*
 * Shows one long operation from start to result in a single modal dialog. begin opens it in the
 * running state, the callback made by progress moves the bar, and showResult leaves that state and
 * fills the table and messages. offer and waitForClose then block until the user answers. Stopping
 * is cooperative: stop only sets stopRequested, and the operation learns of it from the false that
 * its next progress call returns.
 */
#include "machinedialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

MachineDialog::MachineDialog(const QString &title, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("machineDialog"));
    setWindowTitle(title);
    setModal(true);
    resize(860, 520);
    summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("machineSummary"));
    summary->setWordWrap(true);
    summary->setTextFormat(Qt::RichText);
    step = new QLabel(this);
    step->setObjectName(QStringLiteral("machineStep"));
    bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("machineProgress"));
    table = new QTableWidget(0, 3, this);
    table->setObjectName(QStringLiteral("machineResultTable"));
    table->setHorizontalHeaderLabels({tr("Bus address"), tr("Drive"), tr("Result")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    // rowAction is looked up at each double-click, so setRowAction may come after construction;
    // while it is empty, a double-click does nothing.
    connect(table, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        if (rowAction)
            rowAction(row);
    });
    messages = new QTextBrowser(this);
    messages->setObjectName(QStringLiteral("machineMessages"));
    messages->setOpenExternalLinks(true);
    messages->hide();
    choiceBox = new QCheckBox(this);
    choiceBox->setObjectName(QStringLiteral("machineChoice"));
    choiceBox->hide();
    auto *buttons = new QDialogButtonBox(this);
    stopButton = buttons->addButton(tr("Stop after this drive"), QDialogButtonBox::RejectRole);
    stopButton->setObjectName(QStringLiteral("machineStop"));
    actionButton = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    actionButton->setObjectName(QStringLiteral("machineAction"));
    actionButton->hide();
    closeButton = buttons->addButton(QDialogButtonBox::Close);
    closeButton->setObjectName(QStringLiteral("machineClose"));
    // Each button is connected by itself and the box's own rejected signal is not used, so Stop,
    // despite its reject role, leaves the dialog open.
    connect(stopButton, &QPushButton::clicked, this, &MachineDialog::stop);
    connect(actionButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(step);
    layout->addWidget(bar);
    layout->addWidget(table, 2);
    layout->addWidget(messages, 1);
    layout->addWidget(choiceBox);
    layout->addWidget(buttons);
}

void MachineDialog::stop()
{
    stopRequested = true;
    stopButton->setEnabled(false);
    step->setText(tr("Stopping after this drive…"));
}

// QDialog brings both Esc and the window's close button here. Without the base call the dialog
// stays visible, so a running operation keeps its display.
void MachineDialog::reject()
{
    if (running)
        stop();
    else
        QDialog::reject();
}

void MachineDialog::setRunning(bool on)
{
    running = on;
    stopButton->setVisible(on);
    stopButton->setEnabled(on);
    closeButton->setEnabled(!on);
    step->setVisible(on);
    bar->setVisible(on);
    if (on)
        actionButton->hide();
}

void MachineDialog::begin(const QString &what)
{
    stopRequested = false;
    summary->setText(what);
    step->clear();
    // An empty range makes the bar a moving busy indicator until the first progress call gives a
    // total.
    bar->setRange(0, 0);
    setRunning(true);
    show();
}

// The callback holds this dialog's pointer, so the dialog must outlive it. With done 3 and total
// 12 the bar stands at 25 %. After a stop request the bar still moves, but the step text is kept
// so that the stopping notice is not overwritten.
MachineProgress MachineDialog::progress()
{
    return [this](int done, int total, const QString &what) {
        bar->setRange(0, total);
        bar->setValue(done);
        if (!stopRequested)
            step->setText(what);
        return !stopRequested;
    };
}

void MachineDialog::showResult(const QList<MachineLine> &lines, const QString &text, bool failed,
                               const QStringList &html)
{
    setRunning(false);
    summary->setText(failed ? QStringLiteral("<b>%1</b>").arg(text) : text);
    // The table owns its items: surplus rows of an earlier result go here, and setItem deletes the
    // item it replaces.
    table->setRowCount(int(lines.size()));
    for (int r = 0; r < lines.size(); ++r) {
        const MachineLine &line = lines.at(r);
        table->setItem(r, 0, new QTableWidgetItem(QString::number(line.address)));
        table->setItem(r, 1, new QTableWidgetItem(line.drive));
        table->setItem(r, 2, new QTableWidgetItem(line.result));
    }
    table->resizeColumnsToContents();
    messages->setHtml(html.join(QStringLiteral("<hr>")));
    messages->setVisible(!html.isEmpty());
}

// Must not be called while running is set: reject would then only ask for a stop, and closing
// could not end exec. The choice starts unchecked each time, and *chosen is written even when the
// dialog was closed.
bool MachineDialog::offer(const QString &button, const QString &choice, bool *chosen)
{
    actionButton->setText(button);
    actionButton->show();
    actionButton->setDefault(true);
    choiceBox->setText(choice);
    choiceBox->setChecked(false);
    choiceBox->setVisible(!choice.isEmpty());
    const bool accepted = exec() == QDialog::Accepted;
    if (chosen)
        *chosen = choiceBox->isChecked();
    choiceBox->hide();
    actionButton->hide();
    if (accepted)
        show(); // exec hid it; the operation goes on in it
    return accepted;
}

// Like offer, this needs showResult to have ended the running state first.
void MachineDialog::waitForClose()
{
    exec();
}
