#include <QClipboard>
#include <QErrorMessage>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>
#include <sys/stat.h>

#include "mw.h"
#include "readingscsv.h"
#include "tst_connection_fixture.h"
#include "tst_mwsupport.h"

using mwtest::widget;

// The device state box's fault history and readings record, following the window's own
// status poll of a connected simulated drive.
class TestMwMonitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void historyDialogFollowsFaults();
    void recordWritesEveryPollWithoutExtraExchanges();
    void reconnectionKeepsTheHistoryOfTheSameDrive();
    void recordRefusesAFifo();
    void recordGoesOnAfterALostConnection();

private:
    QTreeWidget *historyList();
    static QStringList fileLines(const QString &path);

    std::unique_ptr<sim::SimBus> bus;
    // A plain pointer, so that cleanupTestCase can delete the window at a fixed point, ahead of
    // the bus it is connected to.
    MW *window = nullptr;
    QTemporaryDir dir;
};

void TestMwMonitor::initTestCase()
{
    mwtest::isolateSettings();
    sim::DriveConfig drive = mwtest::driveAt(1, 11001);
    drive.softEnabled = true;
    bus = mwtest::startBus({drive});
    window = new MW(true);
    window->show();
    QVERIFY(mwtest::connectRowWithRetries(window, 0));
    // The first poll has to be in before the tests start, as the dialog test expects to find
    // exactly one entry.
    QTRY_VERIFY_WITH_TIMEOUT(!window->connectionFaultHistory().events().isEmpty(), 30000);
}

void TestMwMonitor::cleanupTestCase()
{
    delete window;
    bus.reset();
}

QTreeWidget *TestMwMonitor::historyList()
{
    // Gives null when no such list exists, so the caller checks the pointer before using it.
    return window->findChild<QTreeWidget *>(QStringLiteral("faultHistoryList"));
}

QStringList TestMwMonitor::fileLines(const QString &path)
{
    // Opens the file afresh on each call, so it can be read while the window is still writing. A
    // file that does not exist yet gives an empty list, which lets a waiting check try again. Text
    // ending in a newline gives one empty entry at the end: "a\nb\n" makes three.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n');
}

// The dialog lists the newest change first and follows new ones while it is open; the
// clipboard gets the same list as text.
void TestMwMonitor::historyDialogFollowsFaults()
{
    widget<QPushButton>(window, "showFaultHistory")->click();
    QTreeWidget *list = historyList();
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->topLevelItemCount(), 1);
    QVERIFY(list->topLevelItem(0)->text(1).startsWith("First reading, no faults, Enabled on"));

    bus->drive(1)->injectFault(0x0004, 1203);
    QTRY_VERIFY_WITH_TIMEOUT(list->topLevelItemCount() >= 2, 30000);
    QVERIFY2(list->topLevelItem(0)->text(1).startsWith("Over current fault appeared"),
             qPrintable(list->topLevelItem(0)->text(1)));
    QVERIFY(list->topLevelItem(0)->text(1).endsWith("(fault location IDs 1203, 0)"));
    widget<QPushButton>(window, "clear_faults")->click();
    QTRY_VERIFY_WITH_TIMEOUT(list->topLevelItem(0)->text(1).contains("Over current fault cleared"),
                             30000);

    widget<QPushButton>(window, "copyFaultHistory")->click();
    // The newline after the last entry would otherwise count as one more line than the list has.
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), list->topLevelItemCount());
    QVERIFY(lines.first().contains("Over current fault cleared"));
    QVERIFY(lines.last().contains("First reading"));
    window->findChild<QDialog *>(QStringLiteral("faultHistoryDialog"))->close();
}

// Record… asks for a file and writes a row for every poll until it is switched off; it reads
// nothing the poll does not read.
void TestMwMonitor::recordWritesEveryPollWithoutExtraExchanges()
{
    auto *record = widget<QPushButton>(window, "recordReadings");
    QVERIFY(record->isEnabled());
    const QString path = dir.filePath("readings.csv");
    // The answer is armed before the click, which opens the file dialog.
    auto answer = mwtest::answerFileDialog(path);
    QSignalSpy polls(&window->worker(), &Connection::statusPolled);
    bus->takeLog();
    record->click();
    QVERIFY(answer->seen);
    QCOMPARE(answer->text, QStringLiteral("Record readings to file"));
    QVERIFY(record->isChecked());
    // Five entries are the header, three rows and the empty entry after the last newline.
    QTRY_VERIFY_WITH_TIMEOUT(fileLines(path).size() >= 5, 30000);

    // The addresses that the status poll reads. A poll that gains a register needs it added here,
    // or the check below fails.
    const QSet<qint32> pollReads{553, 552, 2534, 8110, 8111, 551,  5011, 128,  2533,
                                 168, 169, 8009, 170,  171,  8008, 900,  901,  8007,
                                 902, 903, 8100, 8101, 8102, 8103, 8104, 8105, 13};
    for (qint32 address : readAddresses(busWrites(bus->takeLog())))
        QVERIFY2(pollReads.contains(address), qPrintable(QString::number(address)));

    record->click();
    QVERIFY(!record->isChecked());
    const QStringList lines = fileLines(path);
    QCOMPARE(lines.first() + '\n', readingsCsvHeader());
    QCOMPARE(lines.last(), QString());
    // Two further polls have to pass before the file is compared, since a comparison straight
    // after the click could miss a row written late.
    const int stoppedAt = int(polls.count());
    QTRY_VERIFY_WITH_TIMEOUT(polls.count() >= stoppedAt + 2, 30000);
    QCOMPARE(fileLines(path), lines);
}

// Disconnecting ends the record and keeps the history readable; connecting again starts a
// new one.
void TestMwMonitor::reconnectionKeepsTheHistoryOfTheSameDrive()
{
    auto *record = widget<QPushButton>(window, "recordReadings");
    auto answer = mwtest::answerFileDialog(dir.filePath("short.csv"));
    record->click();
    QVERIFY(record->isChecked());
    QVERIFY(window->connectionFaultHistory().events().size() >= 3);
    widget<QPushButton>(window, "disconnect_button")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->worker().isConnected(), 30000);
    QTRY_VERIFY(!record->isChecked());
    QVERIFY(!record->isEnabled());
    QVERIFY(window->connectionFaultHistory().events().size() >= 3);

    // The same drive again: its history goes on, the reconnection noted.
    const int before = window->connectionFaultHistory().events().size();
    QVERIFY(mwtest::connectRowWithRetries(window, 0));
    QTRY_COMPARE_WITH_TIMEOUT(window->connectionFaultHistory().events().size(), before + 1, 30000);
    QVERIFY(window->connectionFaultHistory().events().last().reconnected);
    QVERIFY(window->connectionFaultHistory().events().first().first);

    // Another drive at the same address (another serial number) starts a new history.
    widget<QPushButton>(window, "disconnect_button")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->worker().isConnected(), 30000);
    bus->drive(1)->setValue(6002, bus->drive(1)->value(6002) + 1);
    QVERIFY(mwtest::connectRowWithRetries(window, 0));
    QTRY_COMPARE_WITH_TIMEOUT(window->connectionFaultHistory().events().size(), 1, 30000);
    QVERIFY(window->connectionFaultHistory().events().first().first);
}

// A FIFO is refused at once with the reason: the window never waits for a reader.
void TestMwMonitor::recordRefusesAFifo()
{
    const QString fifo = dir.filePath("pipe.csv");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto *record = widget<QPushButton>(window, "recordReadings");
    auto answer = mwtest::answerFileDialog(fifo);
    // The file dialog asks whether to replace what is there.
    QTimer replace;
    connect(&replace, &QTimer::timeout, this, [&replace] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            replace.stop();
            box->button(QMessageBox::Yes)->click();
        }
    });
    replace.start(20);
    record->click();
    QVERIFY(answer->seen);
    QVERIFY(!replace.isActive());
    QVERIFY(!record->isChecked());
    QErrorMessage *errors = window->errorMessages();
    QTRY_VERIFY_WITH_TIMEOUT(errors->isVisible(), 30000);
    QCOMPARE(errors->findChild<QTextEdit *>()->toPlainText(),
             "Could not record to " + fifo + ": it is not a regular file");
    errors->accept();
}

// A connection that ends by itself stops the record, and the error box says so; when the same
// drive is connected again the window offers to go on in the same file, after its rows.
void TestMwMonitor::recordGoesOnAfterALostConnection()
{
    auto *record = widget<QPushButton>(window, "recordReadings");
    if (!window->worker().isConnected())
        QVERIFY(mwtest::connectRowWithRetries(window, 0));
    const QString path = dir.filePath("interrupted.csv");
    auto answer = mwtest::answerFileDialog(path);
    record->click();
    QVERIFY(record->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(fileLines(path).size() >= 4, 30000);

    bus->drive(1)->setSilent(true);
    QTRY_VERIFY_WITH_TIMEOUT(!record->isEnabled(), 30000);
    QVERIFY(!record->isChecked());
    const int rows = int(fileLines(path).size()) - 2;
    QErrorMessage *errors = window->errorMessages();
    auto *text = errors->findChild<QTextEdit *>();
    const QString note =
        QStringLiteral("Recording readings to %1 stopped when the connection "
                       "ended, after %2 row(s). Connect the same drive again to go "
                       "on recording into the same file.")
            .arg(path)
            .arg(rows);
    QTRY_VERIFY_WITH_TIMEOUT(errors->isVisible(), 30000);
    // The loss's own message first, then the note about the record.
    for (int i = 0; i < 5 && text->toPlainText() != note; ++i)
        errors->accept();
    QCOMPARE(text->toPlainText(), note);
    errors->accept();

    bus->drive(1)->setSilent(false);
    QVERIFY(mwtest::connectRowWithRetries(window, 0));
    auto offer = mwtest::answerMessageBox("Yes");
    QTRY_VERIFY_WITH_TIMEOUT(offer->seen, 30000);
    QCOMPARE(offer->text, "Go on recording readings into " + path + "?");
    QVERIFY(record->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(fileLines(path).size() >= rows + 2 + 2, 30000);
    const QStringList lines = fileLines(path);
    QCOMPARE(lines.first() + '\n', readingsCsvHeader());
    QCOMPARE(lines.filter("Time;").size(), 1);
    record->click();
    QVERIFY(!record->isChecked());
}

QTEST_MAIN(TestMwMonitor)
#include "tst_mwmonitor.moc"
