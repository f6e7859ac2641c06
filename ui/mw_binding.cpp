/*
 * Keeps the parameter set and the window's widgets in step, in both directions. paramsRetreived
 * takes a set from a drive or a file and fills the widgets entry by entry; collectWidgetValues
 * walks the same entries and writes widget values back into params. An entry finds its widget by
 * having the same name, except for FLAGS, HOMING and NOTCHFILT, which are packed words spread over
 * several widgets. Both directions treat these three before the general case, so a change to one
 * side needs its counterpart on the other.
 */
#include "mw.h"

#include "fieldvalue.h"
#include "packedwords.h"
#include "programversion.h"
#include "ui_mw.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>

#include <limits>

namespace {
// Marked here for translation in the context MW and translated by tr() where it is shown, so the
// text follows the language in use at that moment.
const char *const kNotUpdated = QT_TRANSLATE_NOOP("MW", "This info updated only after Connect");
}

void MW::paramsRetreived(Parameters newParams, bool loadedFromFile)
{
    if (workerLent)
        return; // another drive's, read by a machine operation
    params = newParams;
    // A set from a file says nothing about what the drive holds, so the stored overrides and the
    // history follow a drive's own set only.
    if (!loadedFromFile) {
        storedActingOverrides = actingOverrides(newParams);
        historyFollowsDrive(newParams);
    }
    loopFrequency = params.byName(QStringLiteral("PIF")).value;
    requestServerMessage();
    for (int i = 0; i < params.count(); ++i) {
        updateWidgetVisibility();
        fillFromEntry(params.at(i));
    }
    // Widgets may clamp or round what they were given, so params takes over what they now hold.
    // This can set unappliedChanges, which is why the next line settles that mark afterwards: a
    // file's set still has to be applied, a drive's own does not.
    collectWidgetValues();
    unappliedChanges = loadedFromFile;
    // Resolution and scale may change without any unit-labelled value changing after them.
    updateUnitLabels();
}

// The message server hears which program and drive are in use (only for a drive's own set).
void MW::requestServerMessage()
{
    auto valueOf = [this](const char *name) {
        return truncateToInt32(params.byName(QLatin1String(name)).value);
    };
    // Without a positive VXFWVER no request is made.
    if (valueOf("VXFWVER") <= 0)
        return;
    // UID goes out as unsigned: an int of -1 would be sent as 4294967295.
    checker.requestMessage(QLatin1String(kProgramVersion), valueOf("HWTYPE"), valueOf("HWSERIAL"),
                           valueOf("FWVER"), valueOf("VXFWVER"), quint32(valueOf("UID")));
}

// Looked up among the window's widgets once per name (the read-back runs every second, and a
// search of the whole window for each parameter is most of its cost): the window's widgets
// are all made with it and keep their names.
const MW::FieldWidgets &MW::fieldWidgetsOf(const QString &name)
{
    auto found = fieldWidgets.find(name);
    if (found == fieldWidgets.end()) {
        // A name without any widget is stored too, as four null pointers, so the costly search is
        // not repeated for it.
        FieldWidgets field{findChild<QSpinBox *>(name), findChild<QDoubleSpinBox *>(name),
                           findChild<QComboBox *>(name), findChild<QLabel *>(name)};
        found = fieldWidgets.insert(name, field);
    }
    return *found;
}

// Describes how a field limits a value: the second member is the number of decimals, the third the
// number of choices. A null pointer or another kind of widget gives the default shape.
FieldShape MW::fieldShapeOf(const QWidget *field)
{
    if (qobject_cast<const QSpinBox *>(field))
        return {FieldShape::Whole, 0, 0};
    if (auto *dspin = qobject_cast<const QDoubleSpinBox *>(field))
        return {FieldShape::Decimal, dspin->decimals(), 0};
    if (auto *combo = qobject_cast<const QComboBox *>(field))
        return {FieldShape::Choice, 0, combo->count()};
    return {};
}

void MW::fillFromEntry(const Parameter &entry)
{
    if (entry.name == QLatin1String("FLAGS")) {
        setFlagsWidgets(roundHalfAway(entry.value));
        return;
    }
    if (entry.name == QLatin1String("HOMING")) {
        setHomingWidgets(roundHalfAway(entry.value));
        return;
    }
    if (entry.name == QLatin1String("NOTCHFILT")) {
        setNotchWidgets(truncateToInt32(entry.value));
        return;
    }
    if (!entry.widgetBound)
        return;
    // The value each field takes is the one a comparison with a file predicts.
    const FieldWidgets &field = fieldWidgetsOf(entry.name);
    // The range has to be set before the value, since setValue clamps to the range in force and
    // would cut a valid value to the previous entry's limits.
    if (QSpinBox *spin = field.spin) {
        spin->setMaximum(truncateToInt32(entry.max));
        spin->setMinimum(truncateToInt32(entry.min));
        spin->setValue(int(fieldValue(entry, fieldShapeOf(spin))));
    } else if (QDoubleSpinBox *dspin = field.dspin) {
        dspin->setMaximum(entry.max);
        dspin->setMinimum(entry.min);
        dspin->setValue(fieldValue(entry, fieldShapeOf(dspin)));
    } else if (QComboBox *combo = field.combo) {
        combo->setCurrentIndex(int(fieldValue(entry, fieldShapeOf(combo))));
    } else if (QLabel *label = field.label) {
        // HWTYPE and UID have no field of their own name: the first is shown as model and version,
        // the second is passed over silently. Other names without a widget are logged.
        fillDeviceInfoLabel(label, entry);
    } else if (entry.name == QLatin1String("HWTYPE")) {
        showDeviceModel(truncateToInt32(entry.value));
    } else if (entry.name != QLatin1String("UID")) {
        qDebug() << entry.name << " NOT FOUND";
    }
}

void MW::fillDeviceInfoLabel(QLabel *label, const Parameter &entry)
{
    // Written as a negated comparison so that NaN is caught along with zero and negative values.
    if (!(entry.value > 0)) {
        label->setText(tr(kNotUpdated));
        return;
    }
    // A value beyond any integer (from a damaged file) shows as the largest one.
    const qint64 value = entry.value < 9.2e18 ? static_cast<qint64>(entry.value)
                                              : std::numeric_limits<qint64>::max();
    // The revision is shown in upper-case hexadecimal, so 255 reads FF; other values are shown in
    // decimal.
    if (entry.name == QLatin1String("BUILDREVISION"))
        label->setText(QString::number(value, 16).toUpper());
    else
        label->setText(QString::number(value));
}

void MW::showDeviceModel(int hwType)
{
    // Set ahead of the early return, so that an unknown type also replaces the family shown
    // before; negative types count as 0.
    shownFamily = DriveIdentity::of(qMax(0, hwType)).family;
    if (hwType <= 0) {
        ui->HWMODEL->setText(tr(kNotUpdated));
        ui->HWVER->setText(tr(kNotUpdated));
        return;
    }
    ui->HWMODEL->setText(Connection::modelName(hwType, true));
    ui->HWVER->setText(giveDeviceVersion(hwType));
}

QString MW::giveDeviceVersion(int hwtypeid)
{
    // Integer division drops the last digit: 4012 / 10 is 401, and times 10 gives 4010.
    return QString::number(hwtypeid / 10 * 10);
}

void MW::collectWidgetValues()
{
    bool changed = false;
    // The |= operator does not short-circuit, so every entry is read back even after the first
    // change is found.
    for (int i = 0; i < params.count(); ++i)
        changed |= readBackEntry(i);
    // Sets the mark but never clears it, so earlier unapplied edits are not forgotten when this
    // pass finds nothing new.
    if (changed)
        unappliedChanges = true;
}

// Works on a copy of the entry, so params changes only through replaceAt, whose result tells
// collectWidgetValues whether to set the mark. Entries with nothing to read return false and stay
// as they are.
bool MW::readBackEntry(int index)
{
    Parameter entry = params.at(index);
    if (entry.name == QLatin1String("FLAGS")) {
        entry.value = flagsFromWidgets();
    } else if (entry.name == QLatin1String("HOMING")) {
        entry.value = homingFromWidgets();
    } else if (entry.name == QLatin1String("NOTCHFILT")) {
        entry.value = notchFromWidgets();
        qDebug() << "NOTCHFILTER set " << entry.value;
    } else if (!entry.widgetBound) {
        return false;
    } else if (const FieldWidgets &field = fieldWidgetsOf(entry.name); field.spin) {
        entry.value = field.spin->value();
    } else if (field.dspin) {
        entry.value = field.dspin->value();
    } else if (field.combo) {
        entry.value = field.combo->currentIndex();
    } else if (field.label) {
        // Labels only display a value and are not a source for params.
        return false;
    } else {
        if (entry.name != QLatin1String("HWTYPE") && entry.name != QLatin1String("UID"))
            qDebug() << entry.name << " NOT FOUND";
        return false;
    }
    return params.replaceAt(index, entry);
}

// The counterpart of flagsFromWidgets: a field added to one has to be added to the other, or the
// next read-back would drop it from the word.
void MW::setFlagsWidgets(int word)
{
    const FlagsFields f = unpackFlags(word);
    ui->CEN->setChecked(f.cen);
    ui->CED->setChecked(f.ced);
    ui->FBI->setChecked(f.fbi);
    ui->AXI->setChecked(f.axi);
    ui->CEP->setChecked(f.cep);
    ui->CIS->setChecked(f.cis);
    ui->FBH->setCurrentIndex(f.fbh);
    ui->BAP->setChecked(f.bap);
}

int MW::flagsFromWidgets() const
{
    // The word is built from the widgets alone; nothing is carried over from the previous FLAGS
    // value.
    FlagsFields f;
    f.cen = ui->CEN->isChecked();
    f.ced = ui->CED->isChecked();
    f.fbi = ui->FBI->isChecked();
    f.axi = ui->AXI->isChecked();
    f.cep = ui->CEP->isChecked();
    f.cis = ui->CIS->isChecked();
    f.fbh = ui->FBH->currentIndex();
    f.bap = ui->BAP->isChecked();
    return packFlags(f);
}

void MW::setHomingWidgets(int word)
{
    const HomingFields h = unpackHoming(word);
    ui->HME->setCurrentIndex(h.hme);
    ui->HMS->setCurrentIndex(h.hms);
    ui->HMI->setCurrentIndex(h.hmi);
    ui->HFO->setChecked(h.hfo);
}

int MW::homingFromWidgets() const
{
    HomingFields h;
    h.hme = ui->HME->currentIndex();
    h.hms = ui->HMS->currentIndex();
    h.hmi = ui->HMI->currentIndex();
    h.hfo = ui->HFO->isChecked();
    return packHoming(h);
}

// The spin boxes clamp to their own ranges, so a later notchFromWidgets can give a different word
// from the one passed in here.
void MW::setNotchWidgets(int word)
{
    const NotchFields n = unpackNotch(word);
    ui->NFF->setValue(n.frequency);
    ui->NFQ->setValue(n.q);
    ui->NFA->setValue(n.attenuation);
    // A clamped frequency fires no change signal; the dependent fields follow it anyway.
    on_NFF_valueChanged(ui->NFF->value());
}

int MW::notchFromWidgets() const
{
    NotchFields n;
    n.frequency = ui->NFF->value();
    n.q = ui->NFQ->value();
    n.attenuation = ui->NFA->value();
    return packNotch(n);
}
