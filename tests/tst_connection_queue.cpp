/*
 * Checks where enqueueTask() puts a new code among the pending ones and how the task predicates
 * sort the codes. Each ordering row gives a starting list, a code and the enable flag, then the
 * list expected after the call, which edits it in place. The classification test repeats the rules
 * by hand, so a new code must be entered here too.
 */
#include <QtTest>

#include "taskqueue.h"
#include "tasks.h"

// Ordering rules of the worker's task queue and the classification of task codes.
class TstConnectionQueue : public QObject
{
    Q_OBJECT

private slots:
    void ordering_data()
    {
        QTest::addColumn<QList<int>>("pending");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("enableRequested");
        QTest::addColumn<QList<int>>("expected");

        // Parentheses make ten copies; braces would make a list of two numbers.
        const QList<int> tenPolls(10, task::StatusPoll);
        QTest::newRow("disable overtakes ten polls")
            << tenPolls << 11 << false << (QList<int>{11} + tenPolls);
        QTest::newRow("disable overtakes apply and capture")
            << QList<int>{3, 6} << 11 << false << QList<int>{11, 3, 6};
        // The flag decides for code 11: false puts it first, true puts it last.
        QTest::newRow("enable queues behind apply and capture")
            << QList<int>{3, 6} << 11 << true << QList<int>{3, 6, 11};
        QTest::newRow("disconnect drops apply and poll")
            << QList<int>{3, 5} << 2 << false << QList<int>{2};
        QTest::newRow("disconnect on empty queue") << QList<int>{} << 2 << false << QList<int>{2};
        // A pending 25 or 29 stops the disconnect from clearing the queue; it is appended instead.
        QTest::newRow("disconnect stays behind restart")
            << QList<int>{25} << 2 << false << QList<int>{25, 2};
        QTest::newRow("disconnect keeps everything behind a bootloader restart")
            << QList<int>{3, 29, 5} << 2 << false << QList<int>{3, 29, 5, 2};
        QTest::newRow("disconnect after disconnect")
            << QList<int>{2} << 2 << false << QList<int>{2};
        QTest::newRow("other tasks append") << QList<int>{5} << 4 << false << QList<int>{5, 4};
        QTest::newRow("invalid codes append") << QList<int>{5} << 40 << false << QList<int>{5, 40};
    }
    void ordering()
    {
        QFETCH(QList<int>, pending);
        QFETCH(int, code);
        QFETCH(bool, enableRequested);
        QFETCH(QList<int>, expected);
        enqueueTask(pending, code, enableRequested);
        QCOMPARE(pending, expected);
    }

    void classification()
    {
        const QList<int> withoutConnection{0, 1, 8, 21, 22, 23};
        // Runs past both ends of the valid codes. Invalid ones still count as needing a
        // connection.
        for (int code = -2; code <= 40; ++code) {
            QCOMPARE(task::needsConnection(code), !withoutConnection.contains(code));
            const bool invalid = code < 0 || code > 32 || (code >= 17 && code <= 20);
            QCOMPARE(task::isInvalid(code), invalid);
            const bool passes = code == 24 || code == 9 || code == 8 || code == 2;
            QCOMPARE(task::passesUpgradeMode(code), passes);
        }
    }
};

QTEST_APPLESS_MAIN(TstConnectionQueue)
#include "tst_connection_queue.moc"
