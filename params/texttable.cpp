/*
 * Lays out the rows in two passes, because a column's width is known only after every row has been
 * measured.
 */
#include "texttable.h"

#include <algorithm>

QString alignedColumns(const QList<QStringList> &rows)
{
    QList<int> widths;
    for (const QStringList &cells : rows) {
        // Rows may differ in length; a longer one adds columns of width 0.
        widths.resize(std::max(widths.size(), cells.size()), 0);
        for (int c = 0; c < cells.size(); ++c)
            widths[c] = std::max(widths[c], int(cells.at(c).size()));
    }
    QString text;
    for (const QStringList &cells : rows) {
        QString line;
        for (int c = 0; c < cells.size(); ++c)
            line += cells.at(c).leftJustified(widths.at(c) + 2);
        text += line.trimmed() + QLatin1Char('\n');
    }
    return text;
}
