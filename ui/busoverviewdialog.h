#pragma once

#include <QDialog>
#include <QList>

#include "busoverview.h"

class QLabel;
class QTableWidget;

// The bus overview in the window: a line for every drive of the last scan, refreshed by the
// worker's looks while the dialog is open. A drive that stops answering keeps its line,
// marked. Double-clicking a line asks to connect to that drive. Not modal.
class BusOverviewDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BusOverviewDialog(QWidget *parent = nullptr);

    // The drives of the scan on the port; the looks so far are forgotten.
    void setDrives(const QString &port, const QList<NodeType> &drives);
    const BusOverview &overview() const { return table; }

public slots:
    void noteLook(const DriveSummary &look);

signals:
    void connectRequested(int address);

private:
    void showRow(int row);

    BusOverview table;
    QTableWidget *view = nullptr;
    QLabel *note = nullptr;
};
