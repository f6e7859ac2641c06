/*
 * Builds a window with a note, a two-column list and two buttons, and refills it from the history
 * passed to showHistory. No reference to that history is kept: showHistory stores its plain text
 * in a member, which the copy button later puts on the clipboard. List and clipboard thus come
 * from the same call, and a caller has to call again to bring in newer events.
 */
#include "faulthistorydialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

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
    note = new QLabel(this);
    note->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *copy = buttons->addButton(tr("Copy to clipboard"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copyFaultHistory"));
    // The member is read at the click, so the copy matches the latest showHistory.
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
    // Without this a repeated call would append the whole history again.
    list->clear();
    const QList<FaultEvent> &events = history.events();
    // Walks backwards: events stored as A, B, C become the rows C, B, A.
    for (auto e = events.crbegin(); e != events.crend(); ++e)
        list->addTopLevelItem(
            new QTreeWidgetItem({FaultHistory::timeText(e->time), FaultHistory::describe(*e)}));
    if (events.isEmpty())
        note->setText(tr("No status poll has been read on this connection yet."));
    else
        note->setText(tr("Changes of the drive's faults and of the status bits that stop it "
                         "(enabled, fault stopped, permanent stop, STO), newest first. Kept "
                         "until the next connection."));
}
