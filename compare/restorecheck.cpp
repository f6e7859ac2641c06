/*
 * Works out what a restore writes, what it leaves out and what did not take. The parameter sets
 * are matched by index, so they must hold the same parameters in the same order. restoreValues
 * comes first, keepOutOfRange then puts the drive's own values back where the file's do not fit,
 * and addDifferences compares the set read back afterwards; the last two can share one report.
 * writesAtLoss sorts the changes of an apply that was cut short.
 */
#include "restorecheck.h"

#include <QCoreApplication>
#include <QSet>

#include "fieldvalue.h"
#include "numbers.h"
#include "settingsfile.h"

bool restorable(const Parameter &p, const QString &model)
{
    return !p.readonly && p.existsOnDevice(model);
}

void NotRestored::add(const QString &name, const QString &line)
{
    // The first reason given for a name wins, so a value already reported as out of range gets no
    // second line for a later difference.
    if (!names.contains(name)) {
        names << name;
        lines << line;
    }
}

Parameters restoreValues(const Parameters &loaded, const QString &path)
{
    QSet<QString> inFile;
    for (const Parameter &entry : settingsFileEntries(path))
        inFile.insert(entry.name);
    Parameters restored = loaded;
    for (int i = 0; i < restored.count(); ++i) {
        Parameter p = restored.at(i);
        // Values the file does not mention pass through untouched, since shaping them as page
        // fields could change them and cause writes nobody asked for.
        if (!inFile.contains(p.name))
            continue;
        p.value = fieldValue(p, pageFieldShape(p.name));
        restored.replaceAt(i, p);
    }
    return restored;
}

void keepOutOfRange(Parameters &restored, const Parameters &loaded, const Parameters &drive,
                    const QString &model, NotRestored &report)
{
    for (int i = 0; i < restored.count(); ++i) {
        Parameter p = restored.at(i);
        const Parameter own = drive.at(i);
        // The range is the drive's, not the one loaded with the file. A NaN fails both comparisons
        // and so counts as out of range.
        if (!restorable(p, model) || (p.value >= own.min && p.value <= own.max))
            continue;
        report.add(p.name, QCoreApplication::translate(
                               "RestoreCheck", "%1: %2 in the file is outside the drive's range %3 "
                                               "to %4")
                               .arg(p.name, formatNumber(loaded.at(i).value), formatNumber(own.min),
                                    formatNumber(own.max)));
        // Value and range are replaced together so that they agree: with 50 in the file, a drive
        // range of 0 to 40 and 30 on the drive, the entry becomes 30 within 0 to 40.
        p.value = own.value;
        p.min = own.min;
        p.max = own.max;
        restored.replaceAt(i, p);
    }
}

void addDifferences(const Parameters &restored, const Parameters &loaded, const Parameters &after,
                    const QString &model, NotRestored &report)
{
    for (int i = 0; i < restored.count(); ++i) {
        const Parameter w = restored.at(i);
        const Parameter a = after.at(i);
        // Comparing after toDrive ignores differences that vanish in the conversion to the drive's
        // integers.
        if (!restorable(w, model) || w.toDrive(w.value) == a.toDrive(a.value))
            continue;
        report.add(
            w.name,
            QCoreApplication::translate("RestoreCheck", "%1: %2 in the file, %3 on the drive")
                .arg(w.name, formatNumber(loaded.at(i).value), formatNumber(a.value)));
    }
}

WritesAtLoss writesAtLoss(const Parameters &wanted, const Parameters &drive, const QString &model,
                          const QStringList &answered, const QStringList &unanswered)
{
    WritesAtLoss w;
    for (int i = 0; i < wanted.count(); ++i) {
        const Parameter p = wanted.at(i);
        const Parameter own = drive.at(i);
        if (!restorable(p, model) || p.toDrive(p.value) == own.toDrive(own.value))
            continue;
        // The answered list is tested first, so a name found in both lists counts as written; a
        // name in neither counts as not written.
        if (answered.contains(p.name))
            w.written << p.name;
        else if (unanswered.contains(p.name))
            w.unanswered << p.name;
        else
            w.notWritten << p.name;
    }
    // The raw override pairs, which are no parameters of the set.
    for (const QString &name : answered + unanswered) {
        // Names the set does hold were sorted or skipped as equal in the loop above, so only names
        // that byName cannot match are added here.
        if (wanted.byName(name).name != name)
            (answered.contains(name) ? w.written : w.unanswered) << name;
    }
    return w;
}
