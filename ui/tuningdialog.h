#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "tuningrun.h"

class Connection;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;

// The tuning assistant of the Tuning page: what to tune and within which bounds, a screen that
// says how the motor will move, then the run with its progress, the table of its captures, its
// log, Stop, and the result with the choice between keeping the tuned gains and putting back
// the starting ones. Esc stops a run and disables the drive.
class TuningDialog : public QDialog
{
    Q_OBJECT

public:
    // What the window proposes: the loop of the drive's control mode, the step and the delays
    // of the Testing page's stimulus, and how a setpoint reads in machine units.
    struct Proposal
    {
        TuningLoop loop = TuningLoop::Velocity;
        qint32 amplitude = 200;
        double holdS = 0.1;
        double restS = 0.5;
        std::function<QString(double)> unitsOf;
        QString notReady; // why the assistant cannot start now, or empty
    };

    TuningDialog(Connection &worker, QWidget *parent = nullptr);
    ~TuningDialog() override;

    // Back to the first screen with the proposal.
    void propose(const Proposal &proposal);
    TuningRun *run() const { return m_run.get(); }
    // The plan the first screen describes.
    TuningPlan plan() const;

signals:
    // A run starts (the graph page shows its captures as they come, the previous beside the
    // new one) and ends (the graph page shows the first capture beside the last).
    void runStarted();
    void runEnded(const QList<CaptureData> &before, const QList<CaptureData> &after);
    // The tuned gains were kept: the drive's memory differs from what it stores.
    void gainsKept();

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *settingsPage();
    QWidget *confirmPage();
    QWidget *runPage();
    void showConfirmation();
    void startRun();
    void addRow(const TuningRow &row);
    void runFinished();
    void updateAmplitudeUnits();
    bool running() const;

    Connection &m_worker;
    std::unique_ptr<TuningRun> m_run;
    std::function<QString(double)> m_unitsOf;
    QStackedWidget *m_pages = nullptr;
    QComboBox *m_loop = nullptr;
    QComboBox *m_target = nullptr;
    QDoubleSpinBox *m_overshoot = nullptr;
    QDoubleSpinBox *m_factor = nullptr;
    QSpinBox *m_iterations = nullptr;
    QSpinBox *m_amplitude = nullptr;
    QLabel *m_amplitudeUnits = nullptr;
    QDoubleSpinBox *m_hold = nullptr;
    QDoubleSpinBox *m_rest = nullptr;
    QLabel *m_notReady = nullptr;
    QPushButton *m_next = nullptr;
    QLabel *m_confirmation = nullptr;
    QLabel *m_progressText = nullptr;
    QProgressBar *m_progress = nullptr;
    QTableWidget *m_table = nullptr;
    QPlainTextEdit *m_log = nullptr;
    QLabel *m_result = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_keep = nullptr;
    QPushButton *m_putBack = nullptr;
    QPushButton *m_close = nullptr;
};
