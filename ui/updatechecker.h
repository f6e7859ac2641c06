#pragma once

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Tells the maker's message server which program and drive are in use and passes on the
// server's message for the user, and its request to disconnect.
class UpdateChecker : public QObject
{
    Q_OBJECT

public:
    explicit UpdateChecker(QObject *parent = nullptr);
    ~UpdateChecker() override;

    void requestMessage(const QString &version, qint32 deviceType, qint32 serial, qint32 fwVersion,
                        qint32 vxFwVersion, quint32 uid);

    // The message and disconnect flag carried by a reply body.
    static QString messageOf(const QByteArray &body, bool *mustDisconnect);

signals:
    void showMessage(QString htmlmessage, bool mustDisconnect);

public slots:
    void readFinished(QNetworkReply *reply);

private:
    QNetworkAccessManager *http = nullptr;
};
