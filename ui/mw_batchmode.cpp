// The choice of several parameters per exchange on the Connect page: stored for the next start,
// taken by the worker's next read of all parameters or apply.
#include "mw.h"

#include "batchtransfer.h"
#include "ui_mw.h"

#include <QComboBox>
#include <QSettings>

namespace {

const char kSetting[] = "batchTransfers";

} // namespace

void MW::setUpBatchChoice()
{
    ui->batchMode->addItem(tr("Automatic"), QStringLiteral("auto"));
    ui->batchMode->addItem(tr("Several per exchange"), QStringLiteral("on"));
    ui->batchMode->addItem(tr("One per exchange"), QStringLiteral("off"));
    const QString stored = QSettings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane"))
                               .value(QLatin1String(kSetting))
                               .toString();
    BatchMode mode = BatchMode::Auto;
    const QString code = parseBatchMode(stored, &mode) ? stored : QStringLiteral("auto");
    ui->batchMode->setCurrentIndex(qMax(0, ui->batchMode->findData(code)));
    connection.setBatchMode(mode);
}

void MW::on_batchMode_activated(int index)
{
    const QString code = ui->batchMode->itemData(index).toString();
    BatchMode mode = BatchMode::Auto;
    if (!parseBatchMode(code, &mode))
        return;
    QSettings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane"))
        .setValue(QLatin1String(kSetting), code);
    connection.setBatchMode(mode);
}
