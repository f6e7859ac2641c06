#include <QErrorMessage>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextEdit>
#include <QtTest>

#include "mw.h"
#include "tst_mwsupport.h"
#include "updatechecker.h"

namespace {

// A one-page HTTP server: answers every request with the status and body it is given and
// remembers the requested paths.
class MessageServer : public QObject
{
public:
    MessageServer()
    {
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *socket = server.nextPendingConnection())
                serve(socket);
        });
    }
    QString address() const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    }

    int status = 200;
    QByteArray body;
    QStringList paths;

private:
    void serve(QTcpSocket *socket)
    {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket]() {
            request += socket->readAll();
            if (!request.contains("\r\n\r\n"))
                return;
            paths << QString::fromLatin1(request.split(' ').value(1));
            request.clear();
            QByteArray head = "HTTP/1.1 " + QByteArray::number(status) +
                              " X\r\nContent-Length: " + QByteArray::number(body.size()) +
                              "\r\nConnection: close\r\n\r\n";
            socket->write(head + body);
            socket->disconnectFromHost();
        });
    }

    QTcpServer server;
    QByteArray request;
};

} // namespace

// The message server exchange: request contents, reply markers, and the window's reaction.
class TestMwMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void replies_data();
    void replies();
    void windowAsksForItsDrive();

private:
    MessageServer server;
};

void TestMwMessages::initTestCase()
{
    mwtest::isolateSettings();
    QSettings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane"))
        .setValue(QStringLiteral("messageServer"), server.address());
}

void TestMwMessages::replies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("emitted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("disconnect");

    QTest::newRow("greeting") << 200 << QByteArray("VORLANEREPLY Hello <b>there</b>") << true
                              << " Hello <b>there</b>" << false;
    QTest::newRow("disconnect, no message")
        << 200 << QByteArray("VORLANEREPLYMUSTDISCONNECTNOMESSAGE") << true << "" << true;
    QTest::newRow("disconnect without reply marker")
        << 200 << QByteArray("MUSTDISCONNECT") << true << "" << false;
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
    server.body = body;
    server.paths.clear();
    UpdateChecker checker;
    QSignalSpy shown(&checker, &UpdateChecker::showMessage);
    QSignalSpy finished(checker.findChild<QNetworkAccessManager *>(),
                        &QNetworkAccessManager::finished);
    checker.requestMessage(QStringLiteral("1.10.0-BETA1"), 11001, 42, 0, 1086, 7);
    QTRY_COMPARE_WITH_TIMEOUT(server.paths.size(), 1, 30000);
    QCOMPARE(server.paths.first(),
             QStringLiteral(
                 "/vorlanemessage.php?vv=1.10.0-BETA1&did=11001&snr=42&fwv=0&vxfwv=1086&uid=7"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QCOMPARE(shown.count(), emitted ? 1 : 0);
    if (!emitted)
        return;
    QCOMPARE(shown.first().at(0).toString(), text);
    QCOMPARE(shown.first().at(1).toBool(), disconnect);
}

void TestMwMessages::windowAsksForItsDrive()
{
    server.status = 200;
    server.body = "VORLANEREPLY<p>New firmware for your drive</p>";
    server.paths.clear();
    MW window(true);

    // The start-up set and a set without a Vantix version ask nothing.
    Parameters set = mwtest::wideRangeSet();
    mwtest::setValue(set, "VXFWVER", -1);
    window.paramsRetreived(set, true);

    mwtest::setValue(set, "VXFWVER", 1086);
    mwtest::setValue(set, "HWTYPE", 11001);
    mwtest::setValue(set, "HWSERIAL", 21000001);
    mwtest::setValue(set, "FWVER", 0);
    mwtest::setValue(set, "UID", -1);
    window.paramsRetreived(set, false);
    QTRY_COMPARE_WITH_TIMEOUT(server.paths.size(), 1, 30000);
    QCOMPARE(server.paths.first(), QStringLiteral("/vorlanemessage.php?vv=1.10.0-BETA1&did=11001&"
                                                  "snr=21000001&fwv=0&vxfwv=1086&uid=4294967295"));
    QErrorMessage *errors = window.errorMessages();
    QTRY_VERIFY_WITH_TIMEOUT(errors->isVisible(), 30000);
    QVERIFY(
        errors->findChild<QTextEdit *>()->toPlainText().contains("New firmware for your drive"));
}

QTEST_MAIN(TestMwMessages)
#include "tst_mwmessages.moc"
