/*
 * Sends program and drive details in a GET request and turns the reply into a showMessage signal.
 * The reply arrives asynchronously through readFinished, which uses messageOf to separate the
 * user's text from the control words.
 */
#include "updatechecker.h"

#include "sitesettings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

UpdateChecker::UpdateChecker(QObject *parent)
    : QObject(parent), http(new QNetworkAccessManager(this))
{
    connect(http, &QNetworkAccessManager::finished, this, &UpdateChecker::readFinished);
}

UpdateChecker::~UpdateChecker()
{
    delete http;
}

void UpdateChecker::requestMessage(const QString &version, qint32 deviceType, qint32 serial,
                                   qint32 fwVersion, qint32 vxFwVersion, quint32 uid)
{
    const QString address =
        messageServer() +
        QStringLiteral("/vorlanemessage.php?vv=%1&did=%2&snr=%3&fwv=%4&vxfwv=%5&uid=%6")
            .arg(version)
            .arg(deviceType)
            .arg(serial)
            .arg(fwVersion)
            .arg(vxFwVersion)
            .arg(uid);
    http->get(QNetworkRequest(QUrl(address)));
}

// Text without the VORLANEREPLY marker is dropped entirely. "VORLANEREPLYMUSTDISCONNECTStop" gives
// "Stop" and sets the flag.
QString UpdateChecker::messageOf(const QByteArray &body, bool *mustDisconnect)
{
    const int end = body.indexOf('\0');
    QString text = QString::fromLatin1(end < 0 ? body : body.left(end));
    if (text.contains(QLatin1String("VORLANEREPLY")))
        text.remove(QStringLiteral("VORLANEREPLY"));
    else
        text.clear();
    *mustDisconnect = text.contains(QLatin1String("MUSTDISCONNECT"));
    text.remove(QStringLiteral("MUSTDISCONNECT"));
    // This clears only the text; a disconnect request found above still stands.
    if (text.contains(QLatin1String("NOMESSAGE")))
        text.clear();
    return text;
}

void UpdateChecker::readFinished(QNetworkReply *reply)
{
    // The reply is still emitting its signal here, so deletion waits for the event loop.
    // Scheduling it first also covers the early return.
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200)
        return;
    bool mustDisconnect = false;
    const QString text = messageOf(reply->readAll(), &mustDisconnect);
    // Emitted even when the text is empty, so receivers must handle a flag without a message.
    emit showMessage(text, mustDisconnect);
}
