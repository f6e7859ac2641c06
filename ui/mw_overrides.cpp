#include "mw.h"

#include "registers.h"
#include "ui_overrideparams.h"

#include <QMessageBox>
#include <QPushButton>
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

// Override pairs read from the drive (stored by vorlanectl or another tool) that make it act
// are executed by every apply: before the first apply after the drive's set was read, while
// the pages still hold them, the user chooses to apply with them, without them (their
// addresses written as 0) or not at all. False: nothing is applied.
bool MW::confirmStoredOverrides()
{
    QList<ActingOverride> pending;
    QStringList lines;
    for (const ActingOverride &o : actingOverrides(params)) {
        for (const ActingOverride &stored : storedActingOverrides) {
            if (stored.slot == o.slot && stored.address == o.address) {
                pending << o;
                lines << tr("Override %1: drive address %2, %3.")
                             .arg(QString::number(o.slot), actingAddressText(o), o.effect);
            }
        }
    }
    if (pending.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Parameter override"),
                    tr("The drive holds parameter overrides that make it act:\n%1")
                        .arg(lines.join(QLatin1Char('\n'))),
                    QMessageBox::NoButton, this);
    box.setInformativeText(tr("An apply writes every override, and the drive acts on it each "
                              "time. Apply without them (their addresses are written as 0), "
                              "apply with them, or cancel the apply?"));
    QPushButton *without = box.addButton(tr("Apply without them"), QMessageBox::AcceptRole);
    QPushButton *with = box.addButton(tr("Apply with them"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() != without && box.clickedButton() != with)
        return false;
    storedActingOverrides.clear();
    if (box.clickedButton() == without) {
        for (const ActingOverride &o : pending) {
            if (auto *spin = overridesDlg->findChild<QSpinBox *>(
                    QStringLiteral("overrideAddr%1").arg(o.slot)))
                spin->setValue(0);
        }
        collectWidgetValues();
    }
    return true;
}
