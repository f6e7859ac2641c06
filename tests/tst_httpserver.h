#pragma once

// A small HTTP server on the loopback interface that stands in for the documentation site and
// the message server: it answers every GET with a page of its own making (or a given status),
// can stay silent, or stop listening so that the port refuses connections.

#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

namespace testhttp {

class LoopbackServer : public QObject
{
public:
    explicit LoopbackServer(QObject *parent = nullptr) : QObject(parent)
    {
        server.listen(QHostAddress::LocalHost);
        port = server.serverPort();
        connect(&server, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *socket = server.nextPendingConnection())
                serve(socket);
        });
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }

    // Stops listening: from now on the address refuses connections.
    void stop() { server.close(); }

    // A page whose title names the path, as the documentation site would have one per path.
    static QByteArray pageFor(const QString &path)
    {
        return "<html><head><title>online " + path.toUtf8() + "</title></head><body><h1>" +
               path.toUtf8() + "</h1></body></html>";
    }

    int status = 200;
    std::function<QByteArray(const QString &path)> answer = pageFor;
    // Requests are taken but never answered.
    bool silent = false;
    // Every requested path in order; the browser's icon requests are left out.
    QStringList paths;

private:
    void serve(QTcpSocket *socket)
    {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket]() {
            QByteArray request = socket->property("request").toByteArray() + socket->readAll();
            socket->setProperty("request", request);
            if (!request.contains("\r\n\r\n"))
                return;
            const QString path = QString::fromLatin1(request.split(' ').value(1));
            socket->setProperty("request", QByteArray());
            if (path == QLatin1String("/favicon.ico")) {
                reply(socket, 404, QByteArray());
                return;
            }
            paths << path;
            if (!silent)
                reply(socket, status, answer(path));
        });
    }

    static void reply(QTcpSocket *socket, int code, const QByteArray &body)
    {
        socket->write("HTTP/1.1 " + QByteArray::number(code) +
                      " X\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer server;
    quint16 port = 0;
};

} // namespace testhttp
