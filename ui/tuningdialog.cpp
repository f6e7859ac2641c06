/*
 * Leads the user through a tuning run on three stacked screens: settings, a confirmation and the
 * run itself. propose() fills the first screen, plan() turns its boxes into a TuningPlan, and
 * startRun() builds a TuningRun from that plan and shows what it reports through signals. The
 * dialog owns the run and keeps it after it ends, so its results can still be read until the next
 * start replaces it. While running() holds, proposals are ignored, and Esc or closing the window
 * stops the run instead of closing the dialog.
 */
#include "tuningdialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "connection.h"
#include "tuningtext.h"

namespace {

// The values are indices into m_pages, so their order must match the order in which the
// constructor adds the pages.
enum Page { Settings, Confirm, Running };
constexpr int kExplicitTarget = 3; // the target choice's last item: the limit given below

QLabel *wrapped(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QPushButton *button(const QString &text, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

// The worker is kept by reference for the plan and the run, so it must outlive the dialog.
TuningDialog::TuningDialog(Connection &worker, QWidget *parent) : QDialog(parent), m_worker(worker)
{
    setObjectName(QStringLiteral("tuningDialog"));
    setWindowTitle(tr("Tuning assistant"));
    resize(760, 600);
    m_pages = new QStackedWidget(this);
    // Each of these functions also fills the member pointers of its page, which the other methods
    // use without testing them; all three must therefore run before anything else is called.
    m_pages->addWidget(settingsPage());
    m_pages->addWidget(confirmPage());
    m_pages->addWidget(runPage());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
}

TuningDialog::~TuningDialog() = default;

QWidget *TuningDialog::settingsPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(wrapped(
        tr("The assistant tunes a loop's gains by measuring step responses: it runs the test "
           "stimulus, captures the response, changes the gains within the bounds below and "
           "captures again, to the shortest settling time whose overshoot stays within the "
           "target."),
        page));
    layout->addWidget(wrapped(
        tr("Nothing is saved in the drive's memory unless you press Save afterwards."), page));
    auto *form = new QFormLayout;
    m_loop = new QComboBox(page);
    m_loop->setObjectName(QStringLiteral("tuningLoop"));
    m_loop->addItems(
        {tr("Velocity loop (KVP, KVI)"), tr("Position loop (KPP and the feed-forward gains)")});
    form->addRow(tr("Loop"), m_loop);
    m_target = new QComboBox(page);
    m_target->setObjectName(QStringLiteral("tuningTarget"));
    // The first three entries are picked by position from namedTargets() in plan(), so their order
    // and the limits in their texts must agree with that list.
    m_target->addItems({tr("Smooth: overshoot at most 2 %"), tr("Balanced: overshoot at most 10 %"),
                        tr("Stiff: overshoot at most 20 %"), tr("The overshoot limit below")});
    m_target->setCurrentIndex(1);
    form->addRow(tr("Target"), m_target);
    m_overshoot = new QDoubleSpinBox(page);
    m_overshoot->setObjectName(QStringLiteral("tuningOvershoot"));
    m_overshoot->setRange(0, 99);
    m_overshoot->setDecimals(1);
    m_overshoot->setValue(5);
    m_overshoot->setSuffix(QStringLiteral(" %"));
    // The index was set before the connection below exists, so the first state is given by hand.
    // It fits index 1; only the last entry opens the box.
    m_overshoot->setEnabled(false);
    connect(m_target, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { m_overshoot->setEnabled(index == kExplicitTarget); });
    form->addRow(tr("Overshoot limit"), m_overshoot);
    m_factor = new QDoubleSpinBox(page);
    m_factor->setObjectName(QStringLiteral("tuningMaxFactor"));
    m_factor->setRange(1, 64);
    m_factor->setDecimals(1);
    m_factor->setValue(kDefaultMaxFactor);
    form->addRow(tr("Highest gain, times its start"), m_factor);
    form->addRow(QString(), wrapped(tr("No gain goes below an eighth of its start, nor outside "
                                       "the drive's range. A gain at 0 stays at 0."),
                                    page));
    m_iterations = new QSpinBox(page);
    m_iterations->setObjectName(QStringLiteral("tuningIterations"));
    m_iterations->setRange(1, 200);
    m_iterations->setValue(kDefaultIterations);
    form->addRow(tr("Most captures"), m_iterations);
    m_amplitude = new QSpinBox(page);
    m_amplitude->setObjectName(QStringLiteral("tuningAmplitude"));
    m_amplitude->setRange(2, 1000000);
    m_amplitude->setSingleStep(100);
    m_amplitudeUnits = new QLabel(page);
    connect(m_amplitude, qOverload<int>(&QSpinBox::valueChanged), this,
            &TuningDialog::updateAmplitudeUnits);
    auto *amplitudeRow = new QHBoxLayout;
    amplitudeRow->addWidget(m_amplitude);
    amplitudeRow->addWidget(m_amplitudeUnits, 1);
    form->addRow(tr("Step of the setpoint"), amplitudeRow);
    // Both delays share one set of limits, so the loop fills the two members through their
    // addresses. The boxes keep Qt's two decimals and clamp to the range: a proposed hold of 0.004
    // s becomes 0.02 s.
    for (QDoubleSpinBox **box : {&m_hold, &m_rest}) {
        *box = new QDoubleSpinBox(page);
        (*box)->setRange(0.02, 10);
        (*box)->setSingleStep(0.1);
        (*box)->setSuffix(tr(" s"));
    }
    m_hold->setObjectName(QStringLiteral("tuningHold"));
    m_rest->setObjectName(QStringLiteral("tuningRest"));
    form->addRow(tr("Held above the setpoint"), m_hold);
    form->addRow(tr("Held below the setpoint"), m_rest);
    layout->addLayout(form);
    m_notReady = wrapped(QString(), page);
    // propose() puts the reason here and disables Next as long as there is one.
    m_notReady->setObjectName(QStringLiteral("tuningNotReady"));
    layout->addWidget(m_notReady);
    layout->addStretch();
    auto *buttons = new QDialogButtonBox(page);
    m_next = button(tr("Next"), "tuningNext", page);
    m_next->setDefault(true);
    buttons->addButton(m_next, QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(m_next, &QPushButton::clicked, this, &TuningDialog::showConfirmation);
    // The pointer names the base class, but reject() is virtual, so Cancel ends up in the override
    // of this class.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    return page;
}

QWidget *TuningDialog::confirmPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    m_confirmation = wrapped(QString(), page);
    m_confirmation->setObjectName(QStringLiteral("tuningConfirmation"));
    layout->addWidget(m_confirmation);
    layout->addStretch();
    auto *buttons = new QDialogButtonBox(page);
    QPushButton *start = button(tr("Start"), "tuningStart", page);
    QPushButton *back = button(tr("Back"), "tuningBack", page);
    buttons->addButton(start, QDialogButtonBox::AcceptRole);
    // The role only places the button: the box's rejected signal is not connected on this page, so
    // Back returns to the settings without closing the dialog.
    buttons->addButton(back, QDialogButtonBox::RejectRole);
    connect(start, &QPushButton::clicked, this, &TuningDialog::startRun);
    connect(back, &QPushButton::clicked, this, [this] { m_pages->setCurrentIndex(Settings); });
    layout->addWidget(buttons);
    return page;
}

QWidget *TuningDialog::runPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    m_progressText = new QLabel(page);
    m_progressText->setObjectName(QStringLiteral("tuningProgressText"));
    m_progress = new QProgressBar(page);
    m_progress->setObjectName(QStringLiteral("tuningProgress"));
    layout->addWidget(m_progressText);
    layout->addWidget(m_progress);
    m_table = new QTableWidget(page);
    m_table->setObjectName(QStringLiteral("tuningTable"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    layout->addWidget(m_table, 3);
    layout->addWidget(new QLabel(tr("Log of every write and its reason"), page));
    m_log = new QPlainTextEdit(page);
    m_log->setObjectName(QStringLiteral("tuningLog"));
    m_log->setReadOnly(true);
    layout->addWidget(m_log, 1);
    m_result = wrapped(QString(), page);
    m_result->setObjectName(QStringLiteral("tuningResult"));
    layout->addWidget(m_result);
    auto *buttons = new QDialogButtonBox(page);
    m_stop = button(tr("Stop"), "tuningStop", page);
    m_keep = button(tr("Keep these gains"), "tuningKeep", page);
    m_putBack = button(tr("Put back the starting gains"), "tuningPutBack", page);
    m_close = button(tr("Close"), "tuningClose", page);
    // These buttons act through their own clicked connections below; the action role keeps them
    // from raising the box's accepted or rejected signal.
    for (QPushButton *b : {m_stop, m_keep, m_putBack, m_close})
        buttons->addButton(b, QDialogButtonBox::ActionRole);
    connect(m_stop, &QPushButton::clicked, this, [this] {
        if (m_run)
            m_run->stop(TuningRun::StopReason::User);
    });
    // Keep and Put back need no test for a run: startRun() hides them after creating it, and they
    // come up again when that run asks for the choice.
    connect(m_keep, &QPushButton::clicked, this, [this] { m_run->keep(); });
    connect(m_putBack, &QPushButton::clicked, this, [this] { m_run->putBack(); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons);
    return page;
}

void TuningDialog::propose(const Proposal &proposal)
{
    // A proposal during a run is dropped whole, so the progress and the Stop button stay in view
    // and the settings stay as they are.
    if (running())
        return;
    m_pages->setCurrentIndex(Settings);
    m_loop->setCurrentIndex(proposal.loop == TuningLoop::Velocity ? 0 : 1);
    // Set before the amplitude, because a changed amplitude calls updateAmplitudeUnits() at once,
    // which would otherwise still use the previous function.
    m_unitsOf = proposal.unitsOf;
    m_amplitude->setValue(proposal.amplitude);
    m_hold->setValue(proposal.holdS);
    m_rest->setValue(proposal.restS);
    m_notReady->setText(proposal.notReady);
    m_notReady->setVisible(!proposal.notReady.isEmpty());
    m_next->setEnabled(proposal.notReady.isEmpty());
    // Needed although the amplitude was set above: a spin box sends no valueChanged when the value
    // stays the same. If 200 is proposed twice with different units, this call alone renews the
    // text.
    updateAmplitudeUnits();
}

void TuningDialog::updateAmplitudeUnits()
{
    // An empty function is allowed and leaves the label blank; calling it would throw.
    m_amplitudeUnits->setText(m_unitsOf ? m_unitsOf(m_amplitude->value()) : QString());
}

// Reads the widgets afresh on each call, once for the confirmation text and again for the run. The
// settings cannot be edited in between, as the stack then shows another page, and propose() leads
// back to the first one.
TuningPlan TuningDialog::plan() const
{
    TuningPlan p;
    p.loop = m_loop->currentIndex() == 0 ? TuningLoop::Velocity : TuningLoop::Position;
    // Index 1 takes namedTargets().at(1); index 3 takes the limit box instead, for example 5 %.
    // The named list must hold at least three entries.
    const int target = m_target->currentIndex();
    p.target = target == kExplicitTarget ? overshootTarget(m_overshoot->value())
                                         : namedTargets().at(target);
    p.maxFactor = m_factor->value();
    p.iterations = m_iterations->value();
    p.amplitude = m_amplitude->value();
    p.holdS = m_hold->value();
    p.restS = m_rest->value();
    // Port and node come from the worker at the moment of the call, not from the proposal.
    p.port = m_worker.portInUse();
    p.node = m_worker.nodeInUse();
    return p;
}

void TuningDialog::showConfirmation()
{
    const TuningPlan p = plan();
    QString step = QString::number(p.amplitude);
    if (m_unitsOf)
        step = tr("%1 (%2)").arg(step, m_unitsOf(p.amplitude));
    m_confirmation->setText(
        confirmationText(p, tuningSeconds(p, m_worker.sampleFrequency()), step, tr("Esc")));
    m_pages->setCurrentIndex(Confirm);
}

void TuningDialog::startRun()
{
    // Assigning destroys the previous run, and with it its connections to this dialog. The Start
    // button cannot be reached while a run is going, because propose() does not leave the run page
    // then.
    m_run = std::make_unique<TuningRun>(m_worker, plan());
    TuningRun *run = m_run.get();
    m_table->clear();
    m_table->setRowCount(0);
    // Zero columns is the sign by which addRow() knows that the headings must be built anew, as
    // another loop may have other gains.
    m_table->setColumnCount(0);
    m_log->clear();
    m_result->clear();
    m_progress->setRange(0, run->plan().iterations);
    m_progress->setValue(0);
    m_progressText->setText(tr("Reading the drive's gains..."));
    m_stop->show();
    m_stop->setEnabled(true);
    // Close stays hidden until runFinished(), so during the run the screen offers Stop alone.
    for (QPushButton *b : {m_keep, m_putBack, m_close})
        b->hide();
    connect(run, &TuningRun::logged, m_log, &QPlainTextEdit::appendPlainText);
    connect(run, &TuningRun::progress, this, [this](int iteration, int iterations) {
        m_progressText->setText(tr("Capture %1 of at most %2").arg(iteration).arg(iterations));
        // The bar counts finished captures, not the current one: while capture 3 of 40 is going
        // on, it stands at 2.
        m_progress->setValue(iteration - 1);
    });
    connect(run, &TuningRun::rowAdded, this, &TuningDialog::addRow);
    // The run waits for the user here, so Stop gives way to the two choices; each is handed to the
    // run, whose finished signal then closes the matter in runFinished().
    connect(run, &TuningRun::choiceNeeded, this, [this] {
        m_stop->hide();
        m_keep->show();
        m_putBack->show();
        m_result->setText(tr("The target is met with %1. Keep these gains, or put back the "
                             "starting gains (%2).")
                              .arg(m_run->knownGains(), m_run->startingGains()));
    });
    connect(run, &TuningRun::finished, this, &TuningDialog::runFinished);
    m_pages->setCurrentIndex(Running);
    // Sent before start(), so that listeners are ready when the first capture arrives. The
    // connections above come first for the same reason: whatever start() reports at once is not
    // lost.
    emit runStarted();
    run->start();
}

void TuningDialog::addRow(const TuningRow &row)
{
    const QList<TunedGain> &gains = m_run->gains();
    // The headings wait for the first row, since the number of gains depends on the run. Two gains
    // give 1 + 2 + 4 = 7 columns.
    if (m_table->columnCount() == 0) {
        QStringList headings = {tr("Capture")};
        for (const TunedGain &g : gains)
            headings << g.name;
        headings << tr("Rise") << tr("Overshoot") << tr("Settling") << tr("Verdict");
        m_table->setColumnCount(int(headings.size()));
        m_table->setHorizontalHeaderLabels(headings);
        m_table->horizontalHeader()->setStretchLastSection(true);
    }
    const int r = m_table->rowCount();
    m_table->insertRow(r);
    // The cells must follow the order of the headings: capture, gains, then the four figures. This
    // relies on row.gains having the order and length of the run's gains().
    QStringList cells = {QString::number(row.iteration)};
    for (qint32 v : row.gains)
        cells << QString::number(v);
    const StepJudgement &j = row.judgement;
    cells << millisecondsText(j.figures.riseTime) << percentText(j.overshoot)
          << millisecondsText(j.figures.settlingTime) << verdictText(j.verdict);
    for (int c = 0; c < cells.size(); ++c)
        m_table->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    m_table->resizeColumnsToContents();
    m_table->scrollToBottom();
}

void TuningDialog::runFinished()
{
    m_stop->hide();
    m_keep->hide();
    m_putBack->hide();
    m_close->show();
    m_close->setDefault(true);
    // Fills the bar even if the run ended early: with 12 captures out of at most 40 it goes to 40,
    // while the text gives the real count of 12.
    m_progress->setValue(m_progress->maximum());
    m_progressText->setText(tr("Finished after %1 captures").arg(m_run->rows().size()));
    m_result->setText(m_run->resultText());
    emit runEnded(m_run->firstCapture(), m_run->lastCapture());
    // Follows runEnded, and is sent for the Met outcome alone; a run ending in another way reports
    // no kept gains.
    if (m_run->outcome() == TuningRun::Outcome::Met)
        emit gainsKept();
}

bool TuningDialog::running() const
{
    // The run object outlives its end, so a pointer test is not enough; before the first start
    // there is none at all.
    return m_run && m_run->outcome() == TuningRun::Outcome::Running;
}

// Esc while the motor may move stops the run and disables the drive, as the window's Esc does.
void TuningDialog::reject()
{
    if (running()) {
        // The dialog stays open so that the outcome can be read; once the run has ended, the next
        // Esc closes it.
        m_run->stop(TuningRun::StopReason::Escape);
        return;
    }
    QDialog::reject();
}

void TuningDialog::closeEvent(QCloseEvent *event)
{
    // Has to be tested before QDialog::closeEvent(), which calls reject() itself and would give
    // the run the Escape reason instead of User.
    if (running()) {
        m_run->stop(TuningRun::StopReason::User);
        // Keeps the window open while the run winds down; closing works again as soon as running()
        // is false.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
