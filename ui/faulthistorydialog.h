#pragma once

#include <QDialog>

#include "faulthistory.h"

class QLabel;
class QTreeWidget;

// The fault history of the connection, newest first, with a button that copies it to the
// clipboard. Not modal: it follows the history while it is open.
class FaultHistoryDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FaultHistoryDialog(QWidget *parent = nullptr);
    void showHistory(const FaultHistory &history);

private:
    QTreeWidget *list = nullptr;
    QLabel *note = nullptr;
    QString text;
};
