/*
 * Shows the terms in a modal box and returns if the user agrees; any other answer leads to a
 * second notice and a queued close of the main window.
 */
#include "mw.h"

#include <QDebug>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {
QString agreementText()
{
    // The English text is also the lookup key for translations, so an edit here leaves existing
    // translations unmatched until they are updated too.
    return MW::tr(
        "Welcome to Vorlane servo drive configuration software!"
        "<h3>Important safety information</h3>"
        "Operating a servo drive requires knowledge of its electrical and mechanical hazards. "
        "Only persons with sufficient electrical and machinery safety skills may install and "
        "commission the devices configured with this software.<br><br>"
        "Quillmark is not responsible for any damage caused by improper installation or use."
        "<h3>Limited warranty and liability</h3>"
        "Quillmark is not liable for any damage or losses caused directly or indirectly by its "
        "products. The user is responsible for the safety of the complete system.<br><br>"
        "The warranty covers the products only.<br><br>");
}
} // namespace

void MW::showStartupAgreement()
{
    QMessageBox box;
    box.setWindowIcon(QIcon(QStringLiteral(":/icons/resourceSource/qmIconLarge.png")));
    box.setWindowTitle(QStringLiteral("Vorlane starting up"));
    box.setTextFormat(Qt::RichText);
    box.setText(agreementText());
    box.setInformativeText(
        tr("By clicking <i>I Agree</i> you are agreeing these terms and conditions."));
    QPushButton *disagree = box.addButton(tr("Disagree"), QMessageBox::RejectRole);
    QPushButton *agree = box.addButton(tr("I Agree"), QMessageBox::AcceptRole);
    // Disagree is both the default and the escape button, so Enter straight away, Esc or closing
    // the box all count as declining.
    box.setDefaultButton(disagree);
    box.setEscapeButton(disagree);
    box.exec();
    // With custom buttons the result of exec is not a usable button code, so the clicked button is
    // compared instead.
    if (box.clickedButton() == agree)
        return;
    QMessageBox notice;
    notice.setWindowTitle(QStringLiteral("Vorlane"));
    notice.setText(tr("This software will exit as Disagree button was clicked. You may contact "
                      "Quillmark Oy to obtain customized agreement."));
    QPushButton *quit = notice.addButton(tr("Quit"), QMessageBox::AcceptRole);
    notice.setDefaultButton(quit);
    notice.exec();
    // The zero timer delays the close until the event loop runs again, after the caller has
    // finished. Passing this as context drops the call if the window is destroyed first.
    QTimer::singleShot(0, this, &QWidget::close);
    qDebug() << "disagree";
}
