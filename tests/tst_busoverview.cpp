/*
 * Feeds hand-made drive looks to a BusOverview and compares the cells, state text and JSON that
 * come out, with no bus or worker involved. look() gives a plausible full set of readings, and
 * each data row changes only the fields its case is about. The drive list has to be set before a
 * look is noted, since a look is matched to a listed address. One test checks single looks in
 * fresh overviews; the other carries one overview through several looks, so its steps depend on
 * their order.
 */
#include <QtTest>

#include "busoverview.h"

// The bus overview's rows from the worker's looks: what a look shows, and that what was not
// read is shown as absent.
class TestBusOverview : public QObject
{
    Q_OBJECT

    static DriveSummary look(int address, int hwType, DriveSummary::Reply reply)
    {
        DriveSummary s;
        s.address = address;
        s.hwType = hwType;
        s.reply = reply;
        s.fwVersion = 1086;
        s.vxFwVersion = 1086;
        // With this word the rows expect enabled and no STO; 0x00A0 further down gives the
        // reverse, plus a fault stop.
        s.statusWord = 0x3010;
        // Hundredths of a volt: 4815 is 48.15 V, expected as 48.2 V.
        s.busVoltage = 4815;
        // Just below zero on purpose: the cell must read 0.00 A, without a minus sign. The faulted
        // row's 1120 reads 2.00 A, so 560 units make one ampere.
        s.outputCurrent = -1;
        s.temperature = 3550;
        // The temperature stays filled in for type 4000 too, so the dash expected there can only
        // come from this flag.
        s.temperatureRead = hwType != 4000;
        return s;
    }

private slots:
    void cells_data()
    {
        using Reply = DriveSummary::Reply;
        QTest::addColumn<DriveSummary>("look");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("enabled, no fault")
            << look(1, 11001, Reply::Answered)
            << QStringList{"1",         "VARO Pro", "1086 (Vantix 1086)",
                           "Answering", "Yes",      "None",
                           "No",        "48.2 V",   "35.5 °C",
                           "0.00 A"};
        DriveSummary faulted = look(2, 11001, Reply::Answered);
        faulted.statusWord = 0x00A0;
        // Two bits at once, so the cell has to list both faults, separated by a comma.
        faulted.faultWord = 0x0004 | 0x0040;
        faulted.outputCurrent = 1120;
        QTest::newRow("fault stopped, STO")
            << faulted
            << QStringList{"2",         "VARO Pro", "1086 (Vantix 1086)",
                           "Answering", "No",       "Fault stopped: Over current, Under voltage",
                           "Yes",       "48.2 V",   "35.5 °C",
                           "2.00 A"};
        QTest::newRow("Pelton: no temperature")
            << look(3, 4000, Reply::Answered)
            << QStringList{
                   "3", "PELTON", "1086 (Vantix 1086)", "Answering", "Yes", "None", "No", "48.2 V",
                   "-", "0.00 A"};
        DriveSummary connected = look(4, 11001, Reply::Answered);
        connected.connectedDrive = true;
        QTest::newRow("the connected drive")
            << connected << QStringList{"4",         "VARO Pro", "1086 (Vantix 1086)",
                                        "Connected", "Yes",      "None",
                                        "No",        "48.2 V",   "35.5 °C",
                                        "0.00 A"};
        // The look still carries voltage, current and status, so the dashes show that the reply
        // state suppresses them; the versions remain.
        QTest::newRow("never answered")
            << look(5, 11001, Reply::Silent)
            << QStringList{
                   "5", "VARO Pro", "1086 (Vantix 1086)", "Not answering", "-", "-", "-", "-",
                   "-", "-"};
        DriveSummary spoiled = look(6, 11001, Reply::Spoiled);
        // -1 stands for a version that was not read.
        spoiled.fwVersion = spoiled.vxFwVersion = -1;
        QTest::newRow("spoiled, versions not read")
            << spoiled
            << QStringList{"6", "VARO Pro", "-", "Spoiled reply", "-", "-", "-", "-", "-", "-"};
    }

    // One look into an empty row: its cells under the headings.
    void cells()
    {
        QFETCH(DriveSummary, look);
        QFETCH(QStringList, expected);
        BusOverview overview;
        overview.setDrives({{look.address, false, look.hwType}});
        QVERIFY(overview.note(look, QDateTime::currentDateTime()));
        QCOMPARE(BusOverview::cells(overview.rows().first()), expected);
        QCOMPARE(expected.size(), BusOverview::headings().size());
    }

    // A drive that answered and then stops keeps its row, marked with the time of its last
    // answer and without values; rounds count once every drive in its firmware was looked
    // at, the bootloader not waited for; a look at a drive the list lacks is not taken.
    void silenceRoundsAndStrangers()
    {
        using Reply = DriveSummary::Reply;
        BusOverview overview;
        // Listed out of order: the rows are expected by address, which puts 1 first and the
        // bootloader at index 2.
        overview.setDrives({{2, false, 11001}, {1, false, 11001}, {255, true, 11001}});
        QCOMPARE(overview.rows().first().node.address, 1);
        const QDateTime first = QDateTime::fromString("2026-03-01T10:00:00", Qt::ISODate);
        QVERIFY(overview.note(look(1, 11001, Reply::Answered), first));
        QCOMPARE(overview.rounds(), 0);
        QVERIFY(overview.note(look(2, 11001, Reply::Answered), first));
        QCOMPARE(overview.rounds(), 1);
        QVERIFY(overview.allAnswering());
        // Noted five seconds later, yet the text below must still say 10:00:00.
        QVERIFY(overview.note(look(1, 11001, Reply::Silent), first.addSecs(5)));
        QVERIFY(!overview.allAnswering());
        const OverviewRow &row = overview.rows().first();
        QCOMPARE(BusOverview::stateText(row), QStringLiteral("Not answering since 10:00:00"));
        // Cell 7 is the bus voltage, which the silent look still holds as 4815.
        QCOMPARE(BusOverview::cells(row).at(7), QStringLiteral("-"));
        QVERIFY(!overview.note(look(9, 11001, Reply::Answered), first));
        // Address 255 is in the list, but as a bootloader, and such a row takes no look either.
        QVERIFY(!overview.note(look(255, 11001, Reply::Answered), first));
        const QJsonObject json = overview.json(first);
        const QJsonObject silent = json["drives"].toArray().at(0).toObject();
        QCOMPARE(silent["state"].toString(), QStringLiteral("silent"));
        // A value that is not known is left out of the JSON altogether, not written as a dash or
        // zero.
        QVERIFY(!silent.contains("busVoltage"));
        QCOMPARE(silent["lastAnswer"].toString(), QStringLiteral("2026-03-01T10:00:00.000"));
        QCOMPARE(json["drives"].toArray().at(2).toObject()["state"].toString(),
                 QStringLiteral("bootloader"));
    }
};

QTEST_APPLESS_MAIN(TestBusOverview)
#include "tst_busoverview.moc"
