/*
 * Plays the message server on the local machine and checks the exchange at two levels:
 * UpdateChecker alone, for the request's path and the handling of replies, and the whole window,
 * for when it asks and what it does with the answer. The server's address travels through the
 * settings, so setMessageServer has to run before a request is made. One server object serves
 * several tests, and those that use it first set its status and answer and clear its recorded
 * paths.
 */
#include <QErrorMessage>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include "mw.h"
#include "tst_httpserver.h"
#include "tst_mwsupport.h"
#include "updatechecker.h"

namespace {

void setMessageServer(const QString &address)
{
    // The temporary QSettings writes its change out when it is destroyed at the end of the
    // statement. Organisation and application name have to be the ones the program reads its
    // settings with.
    QSettings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane"))
        .setValue(QStringLiteral("messageServer"), address);
}

} // namespace

// The message server exchange: request contents, reply markers, and the window's reaction.
class TestMwMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void replies_data();
    void replies();
    void unreachableServerIsSilent();
    void windowAsksForItsDrive();
    void windowShowsMessageOnceAndDisconnects();

private:
    testhttp::LoopbackServer server;
};

void TestMwMessages::initTestCase()
{
    // Isolation comes first, so that the address written next lands in the tests' settings.
    mwtest::isolateSettings();
    setMessageServer(server.address());
}

void TestMwMessages::replies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("emitted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("disconnect");

    // Only the marker itself is cut out; the blank behind it stays, so the text begins with a
    // space.
    QTest::newRow("greeting") << 200 << QByteArray("VORLANEREPLY Hello <b>there</b>") << true
                              << " Hello <b>there</b>" << false;
    QTest::newRow("disconnect, no message")
        << 200 << QByteArray("VORLANEREPLYMUSTDISCONNECTNOMESSAGE") << true << "" << true;
    // Each marker goes and the blanks on both sides of it stay, which leaves two spaces between a,
    // b and c and one after c.
    QTest::newRow("markers anywhere, each removed")
        << 200 << QByteArray("a VORLANEREPLY b MUSTDISCONNECT c VORLANEREPLY") << true
        << "a  b  c " << true;
    // The disconnect marker counts only together with the reply marker. Alone it is still passed
    // on as a message, but without the disconnect.
    QTest::newRow("disconnect without reply marker")
        << 200 << QByteArray("MUSTDISCONNECT") << true << "" << false;
    // The length is given because the array would otherwise end at the zero byte: 12 + 2 + 1 + 14
    // = 29. The reply is read only up to that byte, so the text is "hi" and the disconnect marker
    // behind it has no effect.
    QTest::newRow("text after a zero byte")
        << 200 << QByteArray("VORLANEREPLYhi\0MUSTDISCONNECT", 29) << true << "hi" << false;
    QTest::newRow("not found") << 404 << QByteArray("VORLANEREPLYgone") << false << "" << false;
}

void TestMwMessages::replies()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, emitted);
    QFETCH(QString, text);
    QFETCH(bool, disconnect);

    server.status = status;
    // The body is captured by value, since the server keeps this function after the test row and
    // its variables are gone.
    server.answer = [body](const QString &) { return body; };
    server.paths.clear();
    UpdateChecker checker;
    QSignalSpy shown(&checker, &UpdateChecker::showMessage);
    // The network manager's own signal tells that the reply is in. Without it, a reply that
    // rightly shows nothing could not be told from one still on its way.
    QSignalSpy finished(checker.findChild<QNetworkAccessManager *>(),
                        &QNetworkAccessManager::finished);
    checker.requestMessage(QStringLiteral("1.10.0-BETA1"), 11001, 42, 0, 1086, 7);
    QTRY_COMPARE_WITH_TIMEOUT(server.paths.size(), 1, 30000);
    // The arguments appear in the order of the call: 11001 as did, 42 as snr, 0 as fwv, 1086 as
    // vxfwv and 7 as uid.
    QCOMPARE(server.paths.first(),
             QStringLiteral(
                 "/vorlanemessage.php?vv=1.10.0-BETA1&did=11001&snr=42&fwv=0&vxfwv=1086&uid=7"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QCOMPARE(shown.count(), emitted ? 1 : 0);
    // Without an emitted signal the spy is empty and has no arguments to compare.
    if (!emitted)
        return;
    QCOMPARE(shown.first().at(0).toString(), text);
    QCOMPARE(shown.first().at(1).toBool(), disconnect);
}

void TestMwMessages::unreachableServerIsSilent()
{
    testhttp::LoopbackServer closed;
    // Starting a server and stopping it again yields an address at which nothing answers.
    closed.stop();
    setMessageServer(closed.address());
    UpdateChecker checker;
    QSignalSpy shown(&checker, &UpdateChecker::showMessage);
    QSignalSpy finished(checker.findChild<QNetworkAccessManager *>(),
                        &QNetworkAccessManager::finished);
    checker.requestMessage(QStringLiteral("1.10.0-BETA1"), -1, -2, -3, 1086, 0);
    // Qt emits finished for failed requests too, so the wait ends here as well.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QCOMPARE(shown.count(), 0);
    setMessageServer(server.address());
}

void TestMwMessages::windowAsksForItsDrive()
{
    server.status = 200;
    server.answer = [](const QString &) {
        return QByteArray("VORLANEREPLY<p>New firmware for your drive</p>");
    };
    server.paths.clear();
    MW window(true);

    // The start-up set and a set without a Vantix version ask nothing.
    Parameters set = mwtest::wideRangeSet();
    mwtest::setValue(set, "VXFWVER", -1);
    window.paramsRetreived(set, true);

    mwtest::setValue(set, "VXFWVER", 1086);
    mwtest::setValue(set, "HWTYPE", 11001);
    mwtest::setValue(set, "HWSERIAL", -21000001);
    mwtest::setValue(set, "FWVER", 0);
    // The uid goes out as an unsigned 32-bit number, so -1 becomes 4294967295, while the serial
    // number keeps its minus sign.
    mwtest::setValue(set, "UID", -1);
    window.paramsRetreived(set, false);
    QTRY_COMPARE_WITH_TIMEOUT(server.paths.size(), 1, 30000);
    // The one recorded path carries the second set's values, which shows that the first set asked
    // nothing.
    QCOMPARE(server.paths.first(), QStringLiteral("/vorlanemessage.php?vv=1.10.0-BETA1&did=11001&"
                                                  "snr=-21000001&fwv=0&vxfwv=1086&uid=4294967295"));
    QErrorMessage *errors = window.errorMessages();
    QTRY_VERIFY_WITH_TIMEOUT(errors->isVisible(), 30000);
    QVERIFY(
        errors->findChild<QTextEdit *>()->toPlainText().contains("New firmware for your drive"));
}

void TestMwMessages::windowShowsMessageOnceAndDisconnects()
{
    auto bus = mwtest::startBus({mwtest::driveAt(1, 11001)});
    setMessageServer(server.address());
    server.status = 200;
    server.answer = [](const QString &) {
        return QByteArray("VORLANEREPLY<p>This drive is recalled.</p>MUSTDISCONNECT");
    };
    server.paths.clear();
    MW window(true);
    window.show();
    auto record = mwtest::connectRow(&window, 0);
    QTRY_VERIFY_WITH_TIMEOUT(record->seen, 30000);

    // The drive's own set asks once; the answer disconnects it.
    QTRY_COMPARE_WITH_TIMEOUT(server.paths.size(), 1, 30000);
    QVERIFY(server.paths.first().contains(QStringLiteral("&did=11001&")));
    auto *status = mwtest::widget<QLabel>(&window, "statusLabel");
    // The disconnect follows the server's reply, so it is waited for and not checked at once.
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Disconnected"), 30000);
    QVERIFY(!window.worker().isConnected());

    QErrorMessage *errors = window.errorMessages();
    QTRY_VERIFY_WITH_TIMEOUT(errors->isVisible(), 30000);
    const QString shown = errors->findChild<QTextEdit *>()->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("This drive is recalled.")), qPrintable(shown));
    QVERIFY(!shown.contains(QStringLiteral("MUSTDISCONNECT")));
    // Nothing else waits behind it: once dismissed, the dialog stays closed.
    static_cast<QDialog *>(errors)->done(QDialog::Accepted);
    // QErrorMessage opens the next queued message when it is dismissed, so staying closed means
    // the queue was empty. The call goes through QDialog because done is protected in
    // QErrorMessage.
    QVERIFY(!errors->isVisible());
    QCOMPARE(server.paths.size(), 1);
}

QTEST_MAIN(TestMwMessages)
#include "tst_mwmessages.moc"
