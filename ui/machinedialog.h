#pragma once

#include <QDialog>
#include <QList>
#include <functional>

#include "machineresult.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTextBrowser;

// The window's dialog of a machine operation (back up, compare or restore every drive): its
// progress while it runs, with a Stop that takes effect between two drives, then a line a
// drive and the worker's messages. It stays open until the user closes it.
class MachineDialog : public QDialog
{
    Q_OBJECT

public:
    MachineDialog(const QString &title, QWidget *parent);

    // Shows the dialog running; the progress callback for the machine operation updates it
    // and returns false once Stop was pressed.
    void begin(const QString &what);
    MachineProgress progress();
    // The result: a line a drive, a summary above them (rich text) and the worker's messages
    // (HTML) below; failed marks the summary as a failure.
    void showResult(const QList<MachineLine> &lines, const QString &summary, bool failed,
                    const QStringList &messages);
    // A row's double-click, for the lines that have more to show.
    void setRowAction(const std::function<void(int row)> &action) { rowAction = action; }
    // Offers to go on (the restore after its checks) and waits for the user: true when the
    // button was pressed, false when the dialog was closed. The choice box, when its text is
    // not empty, is asked with it (*chosen).
    bool offer(const QString &button, const QString &choice, bool *chosen);
    // Waits until the user closes the dialog.
    void waitForClose();

protected:
    // While the operation runs, closing the dialog (Esc, its close button) asks it to stop.
    void reject() override;

private:
    void setRunning(bool on);
    void stop();

    QLabel *summary = nullptr;
    QLabel *step = nullptr;
    QProgressBar *bar = nullptr;
    QTableWidget *table = nullptr;
    QTextBrowser *messages = nullptr;
    QCheckBox *choiceBox = nullptr;
    QPushButton *stopButton = nullptr;
    QPushButton *actionButton = nullptr;
    QPushButton *closeButton = nullptr;
    std::function<void(int row)> rowAction;
    bool stopRequested = false;
    bool running = false;
};
