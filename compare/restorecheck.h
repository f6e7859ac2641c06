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

// What a restore writes of the settings file at path loaded onto the drive's set: each value the
// file holds as the window's page field takes it and its apply writes it (whole numbers
// truncated, decimals rounded, clamped by the file's range, packed words through their fields),
// the drive's own values as they are. So a restore writes what the window's load and apply
// would of the file, and diff predicts both.
Parameters restoreValues(const Parameters &loaded, const QString &path);

// Values the drive would refuse are not sent: the drive keeps its own value, and the entry is
// reported as not restored. restored holds what the restore writes, loaded the file's values
// for the report.
void keepOutOfRange(Parameters &restored, const Parameters &loaded, const Parameters &drive,
                    const QString &model, NotRestored &report);

// Entries whose value read back differs from what the restore wrote, compared as the drive's
// integers; the report gives the file's value.
void addDifferences(const Parameters &restored, const Parameters &loaded, const Parameters &after,
                    const QString &model, NotRestored &report);

// After the adapter went away during the apply of a restore: which values that differ from the
// drive's reached it. answered: the writes the drive answered; unanswered: the one sent as the
// adapter went away (its reply never came). Values equal to the drive's are the same either way.
struct WritesAtLoss
{
    QStringList written;
    QStringList unanswered; // may or may not have taken effect
    QStringList notWritten; // the drive keeps its old value

    bool anyWrite() const { return !written.isEmpty() || !unanswered.isEmpty(); }
};
WritesAtLoss writesAtLoss(const Parameters &wanted, const Parameters &drive, const QString &model,
                          const QStringList &answered, const QStringList &unanswered);
