#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Rows of cells as text for a terminal: every column as wide as its widest cell and two blanks,
// one line a row, without trailing blanks.
QString alignedColumns(const QList<QStringList> &rows);
