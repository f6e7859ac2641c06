/*
 * Shows a bus scan as a table and keeps it current. setDrives() starts a new set of rows, then
 * each noteLook() passes one drive's reading to the BusOverview model and redraws the rows with
 * its address. The model holds the data and the widget only mirrors it row for row, so the view
 * must not be sorted or reordered by itself. A double-click sends the address out as a signal; the
 * dialog itself opens no connection.
 */
#include "busoverviewdialog.h"

#include <QBrush>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Columns of the state and the faults: marked when the drive does not answer or is stopped.
constexpr int kStateColumn = 3;
// Both column numbers must follow the order of BusOverview::cells().
constexpr int kFaultsColumn = 5;
constexpr qint32 kFaultStoppedBit = 0x0020;

} // namespace

BusOverviewDialog::BusOverviewDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("busOverviewDialog"));
    setWindowTitle(tr("Bus overview"));
    resize(1000, 320);
    note = new QLabel(this);
    note->setWordWrap(true);
    view = new QTableWidget(0, int(BusOverview::headings().size()), this);
    view->setObjectName(QStringLiteral("busOverviewTable"));
    view->setHorizontalHeaderLabels(BusOverview::headings());
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    // The row is looked up in the model, not in the cell's text, and checked against its size
    // first.
    connect(view, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        if (row >= 0 && row < table.rows().size())
            emit connectRequested(table.rows().at(row).node.address);
    });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(view);
    layout->addWidget(buttons);
}

void BusOverviewDialog::setDrives(const QString &port, const QList<NodeType> &drives)
{
    table.setDrives(drives);
    note->setText(tr("Every drive the last scan found on %1, read in turn between the connected "
                     "drive's polls; nothing is written to them. Double-click a drive to connect "
                     "to it.")
                      .arg(port));
    // The model is filled first because the row count comes from it.
    view->setRowCount(int(table.rows().size()));
    for (int row = 0; row < table.rows().size(); ++row)
        showRow(row);
    view->resizeColumnsToContents();
}

void BusOverviewDialog::noteLook(const DriveSummary &look)
{
    // When the model returns false, the table is left as it is.
    if (!table.note(look, QDateTime::currentDateTime()))
        return;
    for (int row = 0; row < table.rows().size(); ++row) {
        if (table.rows().at(row).node.address == look.address)
            showRow(row);
    }
    view->resizeColumnsToContents(); // a look's values are wider than the waiting row's
}

void BusOverviewDialog::showRow(int row)
{
    const OverviewRow &r = table.rows().at(row);
    const QStringList cells = BusOverview::cells(r);
    // The status word counts only while the drive answers; a silent drive's last one may be out of
    // date.
    const bool stopped = r.answering() && (r.last.statusWord & kFaultStoppedBit);
    for (int c = 0; c < cells.size(); ++c) {
        // Items are created once and then reused; the table owns them after setItem().
        auto *item = view->item(row, c);
        if (!item) {
            item = new QTableWidgetItem;
            view->setItem(row, c, item);
        }
        item->setText(cells.at(c));
        // A drive not yet looked at is not marked as silent.
        const bool marked =
            (c == kStateColumn && r.looked && !r.answering()) || (c == kFaultsColumn && stopped);
        // The empty brush restores the normal colour once a drive recovers.
        item->setForeground(marked ? QBrush(QColor(0xcc, 0, 0)) : QBrush());
        QFont font = item->font();
        font.setBold(marked);
        item->setFont(font);
    }
}
