/*
 * Formats the selected channels as text rows, saves them through the shared file writer, and picks
 * an export kind from a path's suffix. The failure message is built in one place for all exports
 * here.
 */
#include "capturecsv.h"

#include <QCoreApplication>
#include <QDir>

#include "savefile.h"

namespace {

QString number(double v)
{
    return QString::number(v, 'g', 6);
}

} // namespace

QString captureCsvText(const QList<CaptureData> &capture)
{
    QList<const CaptureData *> selected;
    for (const CaptureData &c : capture) {
        if (c.selected)
            selected.append(&c);
    }
    QString text = QStringLiteral("Time");
    for (const CaptureData *c : selected)
        text += QLatin1Char(';') + c->label;
    text += QLatin1Char('\n');

    // Rows stop at the shortest channel: lengths of 667, 667 and 666 give 666 rows. With nothing
    // selected, only the "Time" line is written.
    int n = selected.isEmpty() ? 0 : int(selected.last()->points.size());
    for (const CaptureData *c : selected)
        n = qMin(n, int(c->points.size()));
    for (int i = 0; i < n; ++i) {
        // The first channel's times serve the whole row, because the assembler gives point i of
        // each channel the same time.
        text += number(selected.first()->points.at(i).x());
        for (const CaptureData *c : selected)
            text += QLatin1Char(';') + number(c->points.at(i).y());
        text += QLatin1Char('\n');
    }
    return text;
}

QString writeCaptureCsv(const QList<CaptureData> &capture, const QString &path)
{
    // Text mode turns each "\n" into the platform's line end.
    const QString reason =
        saveFileContents(path, captureCsvText(capture).toLocal8Bit(), QIODevice::Text);
    return reason.isEmpty() ? QString() : exportFailureMessage(path, reason);
}

GraphExportKind graphExportKind(const QString &path)
{
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return GraphExportKind::Png;
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return GraphExportKind::Csv;
    return GraphExportKind::None;
}

QString exportFailureMessage(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("GraphExport", "Could not save %1: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}
