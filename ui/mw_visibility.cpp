/*
 * Shows and hides the widgets of the settings pages to suit the choices made there and the drive's
 * features, keeps related fields consistent with each other, and starts loading and saving of
 * settings files. The slots for CM, MT, CRI and the advanced toggle set their own widgets first
 * and then call updateWidgetVisibility, whose pass over the parameters has the last word on the
 * groups it names. File work is only requested here: a slot gives the connection a file name and
 * then adds a task.
 */
#include "mw.h"

#include "sitesettings.h"
#include "tasks.h"
#include "ui_mw.h"

#include <QFileDialog>

namespace {
// Items of the feedback device choice: the resolver, then from this one on the SinCos encoders.
constexpr int kResolverDevice = 3;
constexpr int kFirstSinCosDevice = 6;

// The article goes into the address as it stands, the text is what the user sees. All three values
// are filled in by one arg call, so a "%1" inside one of them is not replaced again.
QString guideLink(const QString &article, const QString &text)
{
    return MW::tr("See guide <a href=\"%1/wiki/%2\">%3</a>")
        .arg(documentationSite(), article, text);
}
} // namespace

void MW::updateWidgetVisibility()
{
    ui->torqueCompensationGroup->setVisible(showAdvanced && connection.identity().varoPro);
    for (QWidget *w : {static_cast<QWidget *>(ui->VFFlabel), static_cast<QWidget *>(ui->VFF),
                       static_cast<QWidget *>(ui->AFFlabel), static_cast<QWidget *>(ui->AFF),
                       static_cast<QWidget *>(ui->advancedSettingsNotice)})
        w->setVisible(showAdvanced);
    ui->notchFilterGroup->setVisible(showAdvanced && connection.hasFeature(feature::NotchFilter));

    const QString model = Connection::modelName(
        truncateToInt32(params.byName(QStringLiteral("HWTYPE")).value), false);
    const int cm = ui->CM->currentIndex();
    const int mt = ui->MT->currentIndex();
    // Comes after the fixed rules above, so a group that a parameter names gets its final state
    // here. If several parameters name the same group, the last one decides.
    for (int i = 0; i < params.count(); ++i) {
        const Parameter entry = params.at(i);
        if (entry.groupWidget.isEmpty())
            continue;
        if (auto *group = findChild<QWidget *>(entry.groupWidget))
            group->setVisible(entry.appliesTo(model, cm, mt));
    }
}

void MW::on_showAdvancedSettings_clicked()
{
    // Flipped first, because both the button text and updateWidgetVisibility read the new value.
    showAdvanced = !showAdvanced;
    ui->showAdvancedSettings->setText(showAdvanced ? tr("Hide advanced settings")
                                                   : tr("Show advanced settings"));
    updateWidgetVisibility();
}

void MW::on_CM_currentIndexChanged(int index)
{
    // Index 2 hides the velocity widgets and only index 0 shows the position ones. Index 1
    // therefore shows velgains but not posgains.
    const bool notTorque = index != 2;
    for (QWidget *w : {static_cast<QWidget *>(ui->motionDynamicsGroup),
                       static_cast<QWidget *>(ui->velgains), static_cast<QWidget *>(ui->FVTl),
                       static_cast<QWidget *>(ui->FVT), static_cast<QWidget *>(ui->FVThvel)})
        w->setVisible(notTorque);
    ui->homingGroup->setVisible(index == 0 || connection.hasFeature(feature::HomingInTorqueMode));
    for (QWidget *w : {static_cast<QWidget *>(ui->errorrec_posonly),
                       static_cast<QWidget *>(ui->posgains), static_cast<QWidget *>(ui->FPTl),
                       static_cast<QWidget *>(ui->FPT), static_cast<QWidget *>(ui->FPThpos)})
        w->setVisible(index == 0);
    updateWidgetVisibility();
}

// Indexes 2 and 3 show the MPC and FBH widgets. Index 4 hides the MTC widgets and shows the help
// text in their place.
void MW::on_MT_currentIndexChanged(int)
{
    const int mt = ui->MT->currentIndex();
    const bool multiPole = mt == 2 || mt == 3;
    const bool stepper = mt == 4;
    for (QWidget *w : {static_cast<QWidget *>(ui->MPC), static_cast<QWidget *>(ui->MPCl),
                       static_cast<QWidget *>(ui->MPCu), static_cast<QWidget *>(ui->FBH),
                       static_cast<QWidget *>(ui->FBHl)})
        w->setVisible(multiPole);
    for (QWidget *w : {static_cast<QWidget *>(ui->MTC), static_cast<QWidget *>(ui->MTCu),
                       static_cast<QWidget *>(ui->MTCl)})
        w->setVisible(!stepper);
    ui->MThelp->setVisible(stepper);
    updateWidgetVisibility();
}

void MW::on_CRI_currentIndexChanged(int index)
{
    const bool absolute = index == 3 || index == 4;
    ui->absInSettingGroup->setVisible(absolute);
    // A value entered under index 3 or 4 must not stay in force under another choice, so CAO
    // returns to 0.
    if (!absolute)
        ui->CAO->setValue(0);
    updateWidgetVisibility();
}

void MW::on_HME_currentIndexChanged(int index)
{
    ui->homingSettingsGroup->setVisible(index != 0);
}

void MW::on_FB2D_currentIndexChanged(int index)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->FB2I), static_cast<QWidget *>(ui->FB2R),
                       static_cast<QWidget *>(ui->FB2Il), static_cast<QWidget *>(ui->FB2Rl),
                       static_cast<QWidget *>(ui->FB2Ru)})
        w->setVisible(index != 0);
}

// Chosen by the item, not by its text, which is translated.
void MW::on_FBD_currentTextChanged(const QString &)
{
    const int device = ui->FBD->currentIndex();
    // Every index from 6 up counts as SinCos, so an item appended to the list gets that link too.
    // Other items, such as 4 and 5, and no selection (-1) leave the help empty.
    if (device >= kFirstSinCosDevice)
        ui->FBDhelp->setText(
            guideLink(QStringLiteral("Using_SinCos_encoder"), tr("Using SinCos encoder")));
    else if (device == kResolverDevice)
        ui->FBDhelp->setText(
            guideLink(QStringLiteral("Using_resolver_feedback_device"), tr("Using resolver")));
    else
        ui->FBDhelp->clear();
}

void MW::on_NFF_valueChanged(double value)
{
    // The limit itself does not count: at exactly 1.0 both fields are disabled.
    ui->NFA->setEnabled(value > 1.0);
    ui->NFQ->setEnabled(value > 1.0);
}

void MW::on_MPC_editingFinished()
{
    // Integer division drops an odd remainder: 7 becomes 6, while 8 stays 8. Done when editing
    // ends, so that half-typed numbers are left alone.
    ui->MPC->setValue(ui->MPC->value() / 2 * 2);
}

// Together with on_MCC_editingFinished this keeps MCC at or below MMC, and the field edited last
// wins. Lowering MMC to 5 with MCC at 8 pulls MCC down to 5. setValue does not emit
// editingFinished, so the two slots do not set each other off.
void MW::on_MMC_editingFinished()
{
    if (ui->MCC->value() > ui->MMC->value())
        ui->MCC->setValue(ui->MMC->value());
}

void MW::on_MCC_editingFinished()
{
    // The other direction: raising MCC to 8 with MMC at 5 lifts MMC to 8.
    if (ui->MMC->value() < ui->MCC->value())
        ui->MMC->setValue(ui->MCC->value());
}

// The same scheme keeps HLL at or below HHL. Here HHL was edited, so HLL gives way.
void MW::on_HHL_editingFinished()
{
    if (ui->HHL->value() < ui->HLL->value())
        ui->HLL->setValue(ui->HHL->value());
}

void MW::on_HLL_editingFinished()
{
    if (ui->HHL->value() < ui->HLL->value())
        ui->HHL->setValue(ui->HLL->value());
}

void MW::on_load_settings_from_file_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open settings file"), lastDir,
                                                      tr("Drive settings (*.drc)"));
    // A cancelled dialog returns an empty path; the last folder and the connection's file name
    // then stay as they were.
    if (path.isEmpty())
        return;
    lastDir = path.left(path.lastIndexOf(QLatin1Char('/')));
    // The task is added without a path, so the file name has to be set before it.
    connection.setSettingsFileName(path);
    connection.addTask(task::LoadSettingsFile);
}

void MW::on_save_settings_to_file_clicked()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save settings to file"),
                                                      lastDir + QLatin1String("/settings.drc"),
                                                      tr("Drive settings (*.drc)"));
    if (path.isEmpty())
        return;
    lastDir = path.left(path.lastIndexOf(QLatin1Char('/')));
    // The order matters: params takes up the values on the pages, then goes to the connection, and
    // only then is the save task added.
    collectWidgetValues();
    connection.setParameters(params);
    connection.setSettingsFileName(path);
    connection.addTask(task::SaveSettingsFile);
}
