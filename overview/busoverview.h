#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QStringList>

#include "drivesummary.h"
#include "nodetype.h"

// One drive's row of the bus overview.
struct OverviewRow
{
    NodeType node;
    bool looked = false;  // looked at at least once
    DriveSummary last;    // the last look; its values count only when it answered
    QDateTime lastAnswer; // when the drive last answered; invalid: never
    QDateTime lastLook;

    bool answering() const { return looked && last.reply == DriveSummary::Reply::Answered; }
};

// The table of every drive a scan found, fed with the worker's looks: a drive that stops
// answering keeps its row, marked, with no values (what was not read is not shown).
class BusOverview
{
    Q_DECLARE_TR_FUNCTIONS(BusOverview)

public:
    // One row per drive, in address order; the looks so far are forgotten.
    void setDrives(const QList<NodeType> &drives);
    // Takes a look into its drive's row; false when the look is about no drive of the list.
    bool note(const DriveSummary &look, const QDateTime &when);

    const QList<OverviewRow> &rows() const { return table; }
    // Rounds completed: every drive that runs its firmware looked at once more.
    int rounds() const { return roundCount; }
    // Every drive that runs its firmware answered its last look.
    bool allAnswering() const;

    static QStringList headings();
    // The row's cells under the headings: a value that was not read is "-".
    static QStringList cells(const OverviewRow &row);
    static QString stateText(const OverviewRow &row);
    // The table in aligned columns under its headings, for a terminal.
    QString text() const;
    QJsonObject json(const QDateTime &when) const;

private:
    QList<OverviewRow> table;
    QSet<int> lookedThisRound;
    int roundCount = 0;
};
