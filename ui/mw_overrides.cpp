#include "mw.h"

#include "registers.h"
#include "ui_overrideparams.h"

#include <QMessageBox>
#include <QSignalBlocker>
#include <QSpinBox>

// An override is written at every apply: an address whose writing makes the drive act is used
// only after the user confirmed it, told what the register does.
void MW::setUpOverrideChecks()
{
    const QList<QSpinBox *> boxes = {overridesUi->overrideAddr1, overridesUi->overrideAddr2,
                                     overridesUi->overrideAddr3};
    for (QSpinBox *box : boxes) {
        // Only a finished entry counts, not each digit on the way to it.
        box->setKeyboardTracking(false);
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this,
                [this, box](int address) { confirmOverrideAddress(box, address); });
    }
}

void MW::confirmOverrideAddress(QSpinBox *box, int address)
{
    // The window's set holds the address until the next reading of the widgets: a value the
    // set already has (filled from the drive or a file) is asked about no more.
    const double before = params.byName(box->objectName()).value;
    const char *effect = reg::actingRegisterEffect(address);
    if (double(address) == before || !effect)
        return;
    const auto answer = QMessageBox::question(
        overridesDlg, tr("Parameter override"),
        tr("Drive address %1 is %2.\n\nAn override writes it at every apply, and the drive acts "
           "on it each time. Use address %1 as an override?")
            .arg(QString::number(address), QCoreApplication::translate("RegisterEffect", effect)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        return;
    const QSignalBlocker quiet(box);
    box->setValue(int(before));
}
