#pragma once

#include <QString>
#include <QStringList>

#include "parameters.h"

// What a restore of a settings file into a drive leaves out and what did not take: one line a
// parameter, in table order, each parameter named once.
struct NotRestored
{
    QStringList names;
    QStringList lines;

    void add(const QString &name, const QString &line);
    bool isEmpty() const { return lines.isEmpty(); }
};

// The entries a restore writes: writable ones that the drive's model has.
bool restorable(const Parameter &p, const QString &model);

// File values the drive would refuse are not sent: the drive keeps its own value, and the entry
// is reported as not restored.
void keepOutOfRange(Parameters &restored, const Parameters &drive, const QString &model,
                    NotRestored &report);

// Entries whose value read back differs from the file's, compared as the drive's integers.
void addDifferences(const Parameters &wanted, const Parameters &after, const QString &model,
                    NotRestored &report);
