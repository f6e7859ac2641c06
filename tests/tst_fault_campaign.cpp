#include <QComboBox>
#include <QErrorMessage>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include "mw.h"
#include "parametertable.h"
#include "tasks.h"
#include "tst_mwsupport.h"
#include "tst_parts.h"

using mwtest::widget;

namespace {

enum Phase { Connect, ReadAll, Apply, Poll };

// The campaign runs in parts, one CTest entry each: a phase on one column (a model, the
// echoing line, or several parameters per exchange), each with a simulator and a window of its
// own.
const char *const kPhaseParts[] = {"connect", "readall", "apply", "poll"};
const char *const kColumnParts[] = {"varo", "pelton", "echo", "batched"};
constexpr int kBatchedColumn = 3;

QString partOf(Phase phase, int column)
{
    return QStringLiteral("%1-%2").arg(kPhaseParts[phase], kColumnParts[column]);
}

// Several parameters per exchange concern the read of all parameters and the apply alone.
bool columnHasPhase(int column, Phase phase)
{
    return column != kBatchedColumn || phase == ReadAll || phase == Apply;
}

QStringList campaignParts()
{
    QStringList parts;
    for (int phase = Connect; phase <= Poll; ++phase) {
        for (int column = 0; column < int(std::size(kColumnParts)); ++column) {
            if (columnHasPhase(column, Phase(phase)))
                parts << partOf(Phase(phase), column);
        }
    }
    return parts;
}

// Where a fault goes: the reply to the request that reads or writes a drive register, counted
// from the moment the fault is armed (touch 1: the first such request), and the replies after
// it when it spoils several in a row. Faults of the connect, read-all and poll positions are
// armed once the scan has found the drive, those of the apply positions once the window holds
// the drive's settings. A read of the poll or of the read-all (readOnly) is asked once more: a
// single spoiled reply there is ridden out, a second one in a row is reported. A refusing
// position spoils no reply: the drive refuses the value the apply writes to the register.
struct Position
{
    const char *name;
    Phase phase;
    int reg;
    int touch;
    bool readOnly = false;
    int times = 1;
    bool refused = false;
};

const Position kPositions[] = {
    {"connect probe", Connect, 2, 1},
    {"connect identity", Connect, 6020, 1},
    {"connect Vantix versions", Connect, 6014, 1},
    {"connect marker", Connect, 15, 1},
    {"read-all first row", ReadAll, 6014, 2, true},
    {"read-all last row", ReadAll, 912, 1, true},
    {"read-all first row twice", ReadAll, 6014, 2, true, 2},
    {"error flags after read-all", ReadAll, 13, 1},
    {"apply middle write", Apply, 202, 1},
    {"apply last write", Apply, 912, 1},
    {"apply refused middle write", Apply, 202, 1, false, 1, true},
    {"poll first read", Poll, 553, 1, true},
    {"poll last read", Poll, 8103, 1, true},
    {"poll first read twice", Poll, 553, 1, true, 2},
};

struct Kind
{
    const char *name;
    sim::FaultConfig::Kind kind;
};

const Kind kKinds[] = {
    {"silent", sim::FaultConfig::Silent},
    {"checksum", sim::FaultConfig::BadChecksum},
    {"truncate", sim::FaultConfig::Truncated},
    {"noise", sim::FaultConfig::Noise},
};

struct Model
{
    const char *name;
    int address;
};

const Model kModels[] = {{"Varo Pro", 1}, {"Pelton", 3}};

// Every other address a scan probes answers too, so that a scan costs no read time-outs: the
// faults go to the drive under test alone, and the window lists its neighbours beside it.
QList<sim::DriveConfig> campaignDrives()
{
    QList<sim::DriveConfig> drives;
    QList<int> addresses;
    for (int a = 1; a <= 20; ++a)
        addresses << a;
    for (int a = 251; a <= 255; ++a)
        addresses << a;
    for (const int a : addresses) {
        if (a == kModels[0].address)
            drives << mwtest::driveAt(a, 11001);
        else
            drives << mwtest::driveAt(a, 4000);
    }
    return drives;
}

constexpr int kWaitMs = 30000;

struct Write
{
    int address;
    qint32 value;
};

// The values the log's requests wrote, with the register each went to (a batched apply writes
// values within 22 bits as 24-bit values).
QList<Write> valueWrites(const std::vector<sim::LoggedFrame> &frames)
{
    QList<Write> writes;
    for (const sim::LoggedFrame &f : frames) {
        int address = -1;
        for (const sim::Subcommand &s : f.subcommands) {
            if (s.kind == sim::Subcommand::SetAddress)
                address = s.value;
            else if (s.kind == sim::Subcommand::Value32 || s.kind == sim::Subcommand::Value24)
                writes.append({address, s.value});
        }
    }
    return writes;
}

// The messages a failed exchange may give: the communication report or the refused connect.
bool isCommunicationMessage(const QString &text)
{
    return text.startsWith(QLatin1String("Communication error")) ||
           text.startsWith(QLatin1String("The drive did not answer reliably"));
}

} // namespace

// Every fault of the simulated bus at chosen exchanges of the connect, the read of all
// parameters, the apply and the status poll, on a Varo Pro and a Pelton, through the window,
// on a plain line and on one that echoes every request.
// The drive never gets a restart or a value that was not asked for, nothing hangs, and the same
// window connects again for the next case. A read asked once more rides out a single spoiled
// reply: no report, the window carries on polling and the link's health counts the failed
// exchange. Otherwise the window reports the failure and ends disconnected (or carries on when
// the fault did no harm).
class TestFaultCampaign : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void faults_data();
    void faults();
    void windowStillWorks();

private:
    void connectThroughWindow(int address, const std::function<void()> &beforeConnect);
    bool waitFilled();
    void disconnectIfConnected();
    QMap<int, qint32> driveValues(int address);

    std::unique_ptr<sim::SimBus> bus;
    MW *window = nullptr;
    QStringList errors;
    int polls = 0;
    int reads = 0;
    qint64 linkFailed = -1; // the failed exchanges the link's health last reported
};

void TestFaultCampaign::initTestCase()
{
    const QString unknown = testparts::unknownPart(campaignParts());
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown));
    mwtest::isolateSettings();
    bus = mwtest::startBus(campaignDrives());
    window = new MW(true);
    window->worker().setBlockingDelays(0, 0);
    window->show();
    connect(&window->worker(), &Connection::error, this,
            [this](const QString &text) { errors << text; });
    connect(&window->worker(), &Connection::taskFinished, this, [this](int task) {
        polls += task == task::StatusPoll ? 1 : 0;
        reads += task == task::ReadAll ? 1 : 0;
    });
    connect(&window->worker(), &Connection::linkHealthUpdated, this,
            [this](double, double, qint64 failed) { linkFailed = failed; });
}

void TestFaultCampaign::cleanupTestCase()
{
    delete window;
    bus.reset();
}

// The table parameters of a drive with their values.
QMap<int, qint32> TestFaultCampaign::driveValues(int address)
{
    QMap<int, qint32> values;
    const Parameters table = buildParameterTable();
    sim::Drive *drive = bus->drive(address);
    for (int i = 0; i < table.count(); ++i) {
        const int addr = table.at(i).addr;
        if (drive->hasRegister(addr))
            values.insert(addr, drive->value(addr));
    }
    return values;
}

// Presses connect and picks the drive at the address in the node dialog, calling beforeConnect
// first. A scan on a loaded machine may miss a drive (its time-out is short): the scan is then
// run again, a few times at most.
void TestFaultCampaign::connectThroughWindow(int address,
                                             const std::function<void()> &beforeConnect)
{
    const QRegularExpression item(QStringLiteral("at bus address %1( |$)").arg(address));
    auto found = std::make_shared<bool>(false);
    for (int attempt = 0; attempt < 5 && !*found; ++attempt) {
        QTRY_VERIFY_WITH_TIMEOUT(widget<QPushButton>(window, "connect_button")->isEnabled(),
                                 kWaitMs);
        auto record = mwtest::onNextModal(
            [item, found, beforeConnect](QDialog *dialog, mwtest::ModalRecord &) {
                auto *list = dialog->findChild<QListWidget *>(QStringLiteral("nodeList"));
                for (int row = 0; list && row < list->count() && !*found; ++row) {
                    *found = item.match(list->item(row)->text()).hasMatch();
                    if (*found)
                        list->setCurrentRow(row);
                }
                if (!*found) {
                    dialog->reject();
                    return;
                }
                beforeConnect();
                dialog->accept();
            });
        widget<QPushButton>(window, "connect_button")->click();
        QTRY_VERIFY_WITH_TIMEOUT(record->seen, kWaitMs);
    }
    QVERIFY2(*found, "the scan never found the drive");
}

bool TestFaultCampaign::waitFilled()
{
    return QTest::qWaitFor(
        [this] {
            return reads > 0 && window->worker().isConnected() &&
                   window->worker().queuedTasks().isEmpty() &&
                   widget<QPushButton>(window, "disconnect_button")->isEnabled();
        },
        kWaitMs);
}

void TestFaultCampaign::disconnectIfConnected()
{
    if (!window->worker().isConnected())
        return;
    auto discard = mwtest::answerMessageBox(QStringLiteral("Discard changes"));
    widget<QPushButton>(window, "disconnect_button")->click();
    QTRY_VERIFY_WITH_TIMEOUT(widget<QPushButton>(window, "connect_button")->isEnabled(), kWaitMs);
    mwtest::disarm(discard);
}

void TestFaultCampaign::faults_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("echo");
    QTest::addColumn<bool>("batched");
    // The echo column runs on the first model: the echo is dropped in the bus layer, the same
    // for every drive. So does the column of several parameters per exchange.
    for (int column = 0; column < int(std::size(kColumnParts)); ++column) {
        const bool echo = column == 2;
        const bool batched = column == kBatchedColumn;
        const int m = column < 2 ? column : 0;
        for (int p = 0; p < int(std::size(kPositions)); ++p) {
            const Position &where = kPositions[p];
            if (!columnHasPhase(column, where.phase) ||
                !testparts::selected(partOf(where.phase, column)))
                continue;
            for (int k = 0; k < (where.refused ? 1 : int(std::size(kKinds))); ++k)
                QTest::addRow("%s, %s, %s%s%s", kModels[m].name, where.name,
                              where.refused ? "refused" : kKinds[k].name, echo ? ", echo" : "",
                              batched ? ", batched" : "")
                    << p << k << m << echo << batched;
        }
    }
}

void TestFaultCampaign::faults()
{
    QFETCH(int, position);
    QFETCH(int, kind);
    QFETCH(int, model);
    QFETCH(bool, echo);
    QFETCH(bool, batched);
    const Position &where = kPositions[position];
    // A transceiver that hears itself: every request comes back ahead of the (spoiled) reply.
    sim::AdapterConfig adapter;
    adapter.echo = echo;
    bus->setAdapter(adapter);
    window->worker().setBatchMode(batched ? BatchMode::On : BatchMode::Auto);
    const Model &drive = kModels[model];
    sim::FaultConfig fault;
    fault.kind = kKinds[kind].kind;
    fault.address = drive.address;
    fault.onRegister = where.reg;
    fault.onRegisterTouch = where.touch;
    fault.times = where.times;
    sim::Drive *target = bus->drive(drive.address);
    const std::int32_t minimum = target->minimum(where.reg);
    const std::int32_t maximum = target->maximum(where.reg);
    // Frames before the fault was armed, then after it.
    std::vector<sim::LoggedFrame> earlier;
    const auto arm = [&] {
        earlier = bus->takeLog();
        if (where.refused) // the value the apply writes back is now too high
            target->setRange(where.reg, minimum, target->value(where.reg) - 1);
        else
            bus->setFaults(fault);
    };

    QVERIFY(widget<QPushButton>(window, "connect_button")->isEnabled());
    const QMap<int, qint32> before = driveValues(drive.address);
    bus->setFaults(sim::FaultConfig());
    bus->takeLog();
    errors.clear();
    polls = 0;
    reads = 0;
    linkFailed = -1;

    // What an apply was asked to write: the window's settings when Apply is pressed.
    QMap<int, qint32> asked;
    if (where.phase == Apply) {
        connectThroughWindow(drive.address, [] {});
        if (QTest::currentTestFailed())
            return;
        QVERIFY(waitFilled());
        const Parameters set = window->parameterCopy();
        for (int i = 0; i < set.count(); ++i) {
            const Parameter p = set.at(i);
            if (before.contains(p.addr))
                asked.insert(p.addr, p.toDrive(p.value));
        }
        arm();
        widget<QPushButton>(window, "apply_button")->click();
    } else {
        connectThroughWindow(drive.address, arm);
        if (QTest::currentTestFailed())
            return;
    }

    // The window reports the failure and ends disconnected, or carries on polling. A single
    // spoiled reply to a read asked again must be ridden out and counted; two in a row must be
    // reported.
    const bool riddenOut = where.readOnly && where.times == 1;
    const bool reported = where.readOnly && where.times > 1;
    const auto endedDisconnected = [&] {
        return !errors.isEmpty() && !window->worker().isConnected() &&
               widget<QPushButton>(window, "connect_button")->isEnabled();
    };
    const auto carriesOn = [&] {
        return errors.isEmpty() && polls >= 2 && (where.phase != ReadAll || reads > 0) &&
               (!riddenOut || linkFailed >= 1);
    };
    QVERIFY2(QTest::qWaitFor(
                 [&] { return (!riddenOut && endedDisconnected()) || (!reported && carriesOn()); },
                 kWaitMs),
             qPrintable(errors.join('\n')));
    if (riddenOut)
        QVERIFY(window->worker().isConnected());
    for (const QString &e : std::as_const(errors))
        QVERIFY2(isCommunicationMessage(e), qPrintable(e));
    // A refused write in a batch is named: the batch was written again one parameter at a time.
    if (where.refused && batched)
        QVERIFY2(errors.join('\n').contains("* Value too high<br>Occurred while accessing "
                                            "parameter: name=KVP"),
                 qPrintable(errors.join('\n')));
    if (!errors.isEmpty()) {
        QErrorMessage *dialog = window->errorMessages();
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), kWaitMs);
        QVERIFY(isCommunicationMessage(dialog->findChild<QTextEdit *>()->toPlainText()));
    }
    disconnectIfConnected();
    window->errorMessages()->hide();
    bus->setFaults(sim::FaultConfig());
    target->setRange(where.reg, minimum, maximum);

    // The fault was reached: the exchange it spoils took place.
    const std::vector<sim::LoggedFrame> armed = bus->takeLog();
    const auto touching = std::count_if(armed.begin(), armed.end(), [&](const sim::LoggedFrame &f) {
        return f.address == drive.address && sim::touchesRegister(f.subcommands, where.reg);
    });
    QVERIFY2(touching >= where.touch, "the exchange the fault spoils never took place");
    if (where.readOnly)
        QVERIFY2(touching >= where.touch + 1, "the spoiled read was not asked again");

    // No restart and no write that was not asked for reached the drive.
    std::vector<sim::LoggedFrame> all = earlier;
    all.insert(all.end(), armed.begin(), armed.end());
    for (const Write &w : valueWrites(all)) {
        const QString what = QStringLiteral("%1 := %2").arg(w.address).arg(w.value);
        if (w.address == 15 || w.address == 13)
            QVERIFY2(w.value == 0, qPrintable(what));
        else if (w.address == 10) // the return mode: full values for reads, one byte for writes
            QVERIFY2(w.value == 3 || w.value == 0, qPrintable(what));
        else if (w.address == 9) // the return address: what a read or a batch's returns carry
            continue;
        else
            QVERIFY2(asked.value(w.address, w.value + 1) == w.value, qPrintable(what));
    }
    QVERIFY(!target->inBootloader());
    QCOMPARE(target->restartCount(), 0);
    const QMap<int, qint32> after = driveValues(drive.address);
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        if (after.value(it.key()) != it.value())
            QCOMPARE(after.value(it.key()), asked.value(it.key(), it.value()));
    }
}

// After the whole campaign the same window still connects, applies and disconnects.
void TestFaultCampaign::windowStillWorks()
{
    errors.clear();
    reads = 0;
    connectThroughWindow(1, [] {});
    if (QTest::currentTestFailed())
        return;
    QVERIFY(waitFilled());
    widget<QPushButton>(window, "apply_button")->click();
    QTRY_VERIFY_WITH_TIMEOUT(window->worker().queuedTasks().isEmpty(), kWaitMs);
    disconnectIfConnected();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

QTEST_MAIN(TestFaultCampaign)
#include "tst_fault_campaign.moc"
