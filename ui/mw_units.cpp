/*
 * Turns raw drive values into the machine unit texts shown beside the fields. unitLabels pairs
 * labels with spin boxes by object name, and connectUnitLabels makes a change in one of those
 * boxes rebuild all the labels through updateUnitLabels. The label's suffix then picks the
 * conversion. Positions, velocities and accelerations take their scale from currentScale and their
 * unit from unitName, which on_AXT_currentIndexChanged sets.
 */
#include "mw.h"

#include "ui_mw.h"

#include <QDebug>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>

namespace {
// Each suffix has four characters, and unitLabels cuts off exactly four, so a new one must have
// the same length.
const char *const kUnitSuffixes[] = {"rpos", "racc", "rvel", "hpos", "hvel"};

bool isUnitLabelName(const QString &name)
{
    for (const char *suffix : kUnitSuffixes) {
        if (name.endsWith(QLatin1String(suffix)))
            return true;
    }
    return false;
}

// A unit label and the spin box whose value it shows: the label's name less its suffix.
struct UnitLabel
{
    QLabel *label = nullptr;
    QString base;
    // At most one of the two pointers is set; both stay null when no spin box has the base name.
    QSpinBox *spin = nullptr;
    QDoubleSpinBox *dspin = nullptr;
};

QList<UnitLabel> unitLabels(const QWidget *window)
{
    QList<UnitLabel> out;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        const QString name = label->objectName();
        if (!isUnitLabelName(name))
            continue;
        UnitLabel u;
        u.label = label;
        // For example, HMFrpos gives HMF, the name of the spin box to look for.
        u.base = name.left(name.size() - 4);
        // findChild matches the class as well as the name, and QDoubleSpinBox does not derive from
        // QSpinBox, so a second lookup is needed.
        u.spin = window->findChild<QSpinBox *>(u.base);
        if (!u.spin)
            u.dspin = window->findChild<QDoubleSpinBox *>(u.base);
        out.append(u);
    }
    return out;
}
} // namespace

// Reads the four factors from the widgets, so the labels follow edits that have not been applied
// yet.
UnitScale MW::currentScale() const
{
    UnitScale s;
    s.fbr = ui->FBR->value();
    s.axs = ui->AXS->value();
    s.mul = ui->MUL->value();
    s.div = ui->DIV->value();
    s.freq = loopFrequency;
    return s;
}

double MW::convertHWtoMachineVelocityUnits(double hwunits, bool isSetpoint, bool rawHWscale)
{
    return machineVelocity(currentScale(), hwunits, isSetpoint, rawHWscale);
}

QString MW::convertHWtoMachineVelocityUnitsLabel(double hwunits, bool isSetpoint, bool rawHWscale)
{
    const double v = convertHWtoMachineVelocityUnits(hwunits, isSetpoint, rawHWscale);
    return QLatin1String("= ") + formatG(v, 3) + QLatin1Char(' ') + unitName + QLatin1String("/s");
}

QString MW::convertHWtoMachinePositionUnitsLabel(double hwunits, bool rawHWscale)
{
    const double p = machinePosition(currentScale(), hwunits, rawHWscale);
    return QLatin1String("= ") + formatG(p, 3) + QLatin1Char(' ') + unitName;
}

QString MW::convertHWtoMachineAccelerationUnitsLabel(double hwunits)
{
    const double a = machineAcceleration(currentScale(), hwunits);
    return QLatin1String("= ") + formatG(a, 3) + QLatin1Char(' ') + unitName +
           QStringLiteral("/s²");
}

// The suffix names the quantity and the scale: rvel and hvel are both velocities, but only hvel
// asks for the raw hardware scale. A name with none of the five suffixes gives ERROR.
QString MW::convertHWtoMachineUnitsLabel(double hwunits, QString labelname)
{
    if (labelname.endsWith(QLatin1String("rpos"))) {
        // These three use the raw scale only on drives with RawSoftLimits; elsewhere they are
        // converted like the other rpos labels.
        const bool rawName = labelname == QLatin1String("HHLrpos") ||
                             labelname == QLatin1String("HLLrpos") ||
                             labelname == QLatin1String("HMFrpos");
        return convertHWtoMachinePositionUnitsLabel(
            hwunits, rawName && connection.hasFeature(feature::RawSoftLimits));
    }
    if (labelname.endsWith(QLatin1String("rvel")))
        return convertHWtoMachineVelocityUnitsLabel(hwunits, false, false);
    if (labelname.endsWith(QLatin1String("racc")))
        return convertHWtoMachineAccelerationUnitsLabel(hwunits);
    if (labelname.endsWith(QLatin1String("hpos")))
        return convertHWtoMachinePositionUnitsLabel(hwunits, true);
    if (labelname.endsWith(QLatin1String("hvel")))
        return convertHWtoMachineVelocityUnitsLabel(hwunits, false, true);
    return QStringLiteral("ERROR");
}

QString MW::convertHWrefToUnitsLabel(double ref)
{
    // The control mode decides what a setpoint means: position for 0, velocity for 1, current for
    // 2.
    const int mode = truncateToInt32(connection.parameterValue(QStringLiteral("CM")));
    switch (mode) {
    case 0:
        return convertHWtoMachinePositionUnitsLabel(ref, false);
    case 1: {
        // A ref of 16384 gives exactly CVL: with CVL at 3000, 8192 becomes 1500 before the
        // conversion to machine units.
        const double v = connection.parameterValue(QStringLiteral("CVL")) * ref / 16384;
        return convertHWtoMachineVelocityUnitsLabel(v, true, false);
    }
    case 2: {
        // MUL and DIV are applied here because no UnitScale is involved. With MMC 10, ref 4096,
        // MUL 1 and DIV 2 the result is 2.5 times one half, 1.25 A. As ref is a double, nothing is
        // lost to integer division.
        const double i = connection.parameterValue(QStringLiteral("MMC")) * ref / 16384 *
                         ui->MUL->value() / ui->DIV->value();
        return QLatin1String("= ") + formatG(i, 6) + QLatin1String(" A");
    }
    default:
        return tr("no mode");
    }
}

void MW::updateUnitLabels()
{
    for (const UnitLabel &u : unitLabels(this)) {
        if (u.spin)
            u.label->setText(convertHWtoMachineUnitsLabel(u.spin->value(), u.label->objectName()));
        else if (u.dspin)
            u.label->setText(convertHWtoMachineUnitsLabel(u.dspin->value(), u.label->objectName()));
        else
            qDebug() << "spinbox named " << u.base << " not found!";
    }
    // The names TSR1r and TSR2r carry none of the suffixes, so the loop above passes them by.
    // Their texts also depend on the control mode.
    ui->TSR1r->setText(convertHWrefToUnitsLabel(ui->stimulusTarget1->value()));
    ui->TSR2r->setText(convertHWrefToUnitsLabel(ui->stimulusTarget2->value()));
    const int mul = ui->MUL->value();
    const int div = ui->DIV->value();
    // The 100.0 makes this a floating-point division: 3/8 shows as 37.5%.
    ui->SCALINGr->setText(tr("Setpoint scaling factor:\n%1/%2=%3%")
                              .arg(mul)
                              .arg(div)
                              .arg(formatG(mul * 100.0 / div, 6)));
}

void MW::on_AXT_currentIndexChanged(int index)
{
    // Stored before the texts below, which are built from it. Labels not set here take the new
    // unit when updateUnitLabels next runs.
    unitName = unitNameForAxisType(index);
    ui->AXSr->setText(tr("%1 per motor revolution").arg(unitName));
    ui->CVLrvel->setText(QStringLiteral("%1/s").arg(unitName));
    ui->CALracc->setText(QStringLiteral("%1/s²").arg(unitName));
}

// Meant to run once, after the widgets exist: a second call would add the connections again and
// run the update twice for each change. Labels without a spin box are skipped.
void MW::connectUnitLabels()
{
    for (const UnitLabel &u : unitLabels(this)) {
        if (u.spin)
            connect(u.spin, qOverload<int>(&QSpinBox::valueChanged), this, &MW::updateUnitLabels);
        else if (u.dspin)
            connect(u.dspin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                    &MW::updateUnitLabels);
    }
}
