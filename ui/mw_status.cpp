/*
 * Shows the restart notice from the drive's status bits and copies the device state page to the
 * clipboard.
 */
#include "mw.h"

#include "statustext.h"
#include "ui_mw.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTextDocument>

void MW::deviceStatusBitsUpdated(int stats, int faults)
{
    Q_UNUSED(faults);
    // The label follows the masked bits at each update, so it hides again once they clear.
    restartNeededLabel->setVisible(stats & statusbit::kPermanentStop);
}

// The device state page as plain text: status, faults and inputs, then both readings.
void MW::on_copyDeviceStateToClipboard_clicked()
{
    const QString html = ui->statusRegister->text() + QLatin1String("<br><br>") +
                         ui->faultRegister->text() + ui->physInputStatus->text() +
                         QLatin1String("<br><br>") + ui->readings1->text() +
                         QLatin1String("<br><br>") + ui->readings2->text();
    // Parsing the joined labels as HTML turns their br tags into line breaks and drops the other
    // markup.
    QTextDocument document;
    document.setHtml(html);
    QGuiApplication::clipboard()->setText(document.toPlainText());
}
