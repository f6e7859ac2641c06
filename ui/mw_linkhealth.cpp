// The link health indicator in the status bar: shown while a drive is connected.
#include "mw.h"

#include "linkhealth.h"
#include "ui_mw.h"

#include <QLabel>

void MW::setUpLinkHealth()
{
    linkHealthLabel = new QLabel(this);
    linkHealthLabel->setObjectName(QStringLiteral("linkHealthLabel"));
    linkHealthLabel->setMargin(2);
    linkHealthLabel->setTextFormat(Qt::PlainText);
    linkHealthLabel->setToolTip(linkHealthToolTip());
    linkHealthLabel->hide();
    ui->statusBar->addPermanentWidget(linkHealthLabel);
    connect(&connection, &Connection::linkHealthUpdated, this, &MW::linkHealthUpdated);
    connect(&connection, &Connection::statusChanged, linkHealthLabel, [this](bool connected) {
        if (!connected)
            linkHealthLabel->hide();
    });
}

QString MW::linkHealthToolTip() const
{
    return tr("Exchanges with the drive per second, the median time from request to reply over "
              "the last few seconds, and the exchanges without a good reply since connecting. "
              "Failed exchanges point at the line: termination, grounding, cable length.");
}

void MW::linkHealthUpdated(double exchangesPerSecond, double roundTripMs, qint64 failed,
                           double addedMs)
{
    if (!connection.isConnected())
        return;
    const LinkFigures figures{exchangesPerSecond, roundTripMs, failed, addedMs};
    QString text = tr("Link: %1").arg(linkHealthText(figures));
    // An adapter that holds every reply back is named with its delay; the tool tip says how to
    // lower it.
    const QString slow = adapterLatencyNote(figures);
    if (!slow.isEmpty())
        text += QStringLiteral(". ") + slow;
    linkHealthLabel->setText(text);
    // The port the worker uses: the port list may have moved on since the connect.
    const QString advice = latencyAdviceText(figures, connection.portInUse());
    linkHealthLabel->setToolTip(advice.isEmpty()
                                    ? linkHealthToolTip()
                                    : linkHealthToolTip() + QStringLiteral("\n\n") + advice);
    // Failures make the label stand out; a clean line stays quiet.
    linkHealthLabel->setStyleSheet(failed > 0 ? QStringLiteral("color:#a04000;font-weight:bold;")
                                              : QString());
    linkHealthLabel->show();
}
