/*
 * Builds and fills a dialog that sets the values of a settings file beside those of a base, either
 * the pages or a drive. The constructor lays the widgets out once and leaves both tables without
 * rows. Each showDiff call then replaces the title, the summary and the rows left by the call
 * before. It hands the two lists of the diff to fillTable, which takes its cells from
 * settingDifferenceCells and puts the caller's wording into the two value columns.
 */
#include "settingsdiffdialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "settingsdifftext.h"

SettingsDiffDialog::SettingsDiffDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("settingsDiffDialog"));
    resize(860, 480);
    summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("settingsDiffSummary"));
    summary->setWordWrap(true);
    summary->setTextFormat(Qt::RichText);
    // Five columns, one for each heading that fillTable sets; the rows come with the diff.
    const auto newTable = [this](const char *name) {
        auto *t = new QTableWidget(0, 5, this);
        t->setObjectName(QLatin1String(name));
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->verticalHeader()->hide();
        t->horizontalHeader()->setStretchLastSection(true);
        return t;
    };
    table = newTable("settingsDiffTable");
    notWrittenLabel = new QLabel(notWrittenHeading(), this);
    notWrittenLabel->setWordWrap(true);
    notWrittenTable = newTable("settingsDiffNotWritten");
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    // Spare height is shared three to one between the tables; while the lower one is hidden, the
    // upper one takes all of it.
    layout->addWidget(table, 3);
    layout->addWidget(notWrittenLabel);
    layout->addWidget(notWrittenTable, 1);
    layout->addWidget(buttons);
}

void SettingsDiffDialog::showDiff(const SettingsDiff &diff, const QString &fileName,
                                  const ValueText &valueText, bool againstDrive)
{
    setWindowTitle(tr("Compare with %1").arg(fileName));
    QStringList notes;
    if (!diff.refusal.isEmpty())
        notes << tr("<b>Loading this file would be refused:</b> %1").arg(diff.refusal);
    if (!diff.warning.isEmpty())
        notes << diff.warning;
    const int differing = int(diff.differences.size());
    // An empty list counts as agreement only without a refusal; with one, the refusal stands
    // without a verdict on the values.
    if (diff.differences.isEmpty() && diff.refusal.isEmpty())
        notes << (againstDrive ? tr("The file holds the same settings as the drive.")
                               : tr("The file holds the same settings as the pages."));
    else if (againstDrive && differing > 0)
        notes << tr("%n parameter(s) of the file differ from the drive. Nothing has been "
                    "written.",
                    nullptr, differing);
    else if (differing > 0)
        notes << tr("%n parameter(s) of the file differ from the pages. Nothing has been loaded.",
                    nullptr, differing);
    summary->setText(notes.join(QStringLiteral("<br><br>")));

    // Must be set before the first fillTable call, which reads it to head column 1.
    baseIsDrive = againstDrive;
    table->setVisible(diff.refusal.isEmpty());
    fillTable(table, diff.differences, diff, fileName, valueText);
    notWrittenLabel->setVisible(!diff.notWritten.isEmpty());
    notWrittenTable->setVisible(!diff.notWritten.isEmpty());
    fillTable(notWrittenTable, diff.notWritten, diff, fileName, valueText);
}

void SettingsDiffDialog::fillTable(QTableWidget *target, const QList<SettingDifference> &rows,
                                   const SettingsDiff &diff, const QString &fileName,
                                   const ValueText &valueText)
{
    target->setHorizontalHeaderLabels(
        {tr("Name"), baseIsDrive ? tr("On the drive") : tr("On the pages"), fileName, tr("Range"),
         tr("Not applied")});
    target->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const SettingDifference &row = rows.at(r);
        QStringList cells = settingDifferenceCells(row, diff.baseModel);
        // Choices read as the page shows them, the number after the text.
        for (auto [column, value] : {std::pair{1, row.base}, std::pair{2, row.file}}) {
            // NaN or a missing callback gives no text, and the cell then keeps what
            // settingDifferenceCells wrote. Otherwise the text "Off" for a cell "0" makes "Off
            // (0)".
            const QString shown =
                std::isnan(value) || !valueText ? QString() : valueText(row.name, value);
            if (!shown.isEmpty())
                cells[column] = shown + QStringLiteral(" (") + cells.at(column) + QLatin1Char(')');
        }
        // The table owns its items and deletes the one it replaces, so refilling needs no clearing
        // first.
        for (int c = 0; c < cells.size(); ++c)
            target->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    }
    target->resizeColumnsToContents();
}
