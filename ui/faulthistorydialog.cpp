/*
 * Lists the changes in a drive's faults, with long descriptions wrapped to the window. Each
 * showHistory() call rebuilds the whole list from the history it is given and stores the same
 * history as plain text, which the copy button later puts on the clipboard. The list depends on
 * three settings working together: word wrap, no eliding, and a delegate that measures the last
 * column at its real width.
 */
#include "faulthistorydialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The change column wraps its lines to the column's width and rows grow to hold them; the
// time column keeps one line.
class WrapLastColumn : public QStyledItemDelegate
{
public:
    explicit WrapLastColumn(QTreeView *view) : QStyledItemDelegate(view), view(view) {}

    // The base class computes a wrapped height from the rectangle's width, so the last column gets
    // its current width; the height of 1 is only a placeholder. The other column drops the wrap
    // flag and is measured as one line.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem wrapped(option);
        if (index.column() == view->header()->count() - 1)
            wrapped.rect = QRect(0, 0, view->columnWidth(index.column()), 1);
        else
            wrapped.features &= ~QStyleOptionViewItem::WrapText;
        return QStyledItemDelegate::sizeHint(wrapped, index);
    }

private:
    // Also the delegate's parent, so the view outlives it.
    QTreeView *view;
};

} // namespace

FaultHistoryDialog::FaultHistoryDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("faultHistoryDialog"));
    setWindowTitle(tr("Fault history"));
    resize(720, 360);
    list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("faultHistoryList"));
    list->setRootIsDecorated(false);
    list->setHeaderLabels({tr("Time"), tr("Change")});
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // A first reading names every stop bit: the line wraps instead of losing its end.
    list->setWordWrap(true);
    list->setTextElideMode(Qt::ElideNone);
    list->setItemDelegate(new WrapLastColumn(list));
    // Row heights depend on the column width, so a resized column needs a new layout or the rows
    // would keep their old heights.
    connect(list->header(), &QHeaderView::sectionResized, list, [this] { list->doItemsLayout(); });
    note = new QLabel(this);
    note->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *copy = buttons->addButton(tr("Copy to clipboard"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copyFaultHistory"));
    // Copies the text of the latest showHistory() call, not the rows selected in the list.
    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(text); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(list);
    layout->addWidget(buttons);
}

void FaultHistoryDialog::showHistory(const FaultHistory &history)
{
    text = history.text();
    list->clear();
    const QList<FaultEvent> &events = history.events();
    // Walks backwards so that the last event in the history becomes the top row. The list owns the
    // items added.
    for (auto e = events.crbegin(); e != events.crend(); ++e)
        list->addTopLevelItem(
            new QTreeWidgetItem({FaultHistory::timeText(e->time), FaultHistory::describe(*e)}));
    if (events.isEmpty())
        note->setText(tr("No status poll has been read on this connection yet."));
    else
        note->setText(tr("Changes of the drive's faults and of the status bits that stop it "
                         "(enabled, fault stopped, permanent stop, STO), newest first. Kept "
                         "across reconnections to the same drive, until another drive is "
                         "connected."));
}
