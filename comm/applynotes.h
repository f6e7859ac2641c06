#pragma once

#include <QString>
#include <QStringList>

// What the user is told about the parameters of a batched apply when an exchange did not settle
// what the drive took: sentences added to the error report.

// A batched write exchange that got no good reply: whether the drive took its values is not
// known.
QString unsettledBatchNote(const QStringList &names);
// The drive's error flags were up after a batched write exchange, and writing its parameters
// again one per exchange showed no refusal: which write they came from is not known.
QString unexplainedFlagsNote(const QStringList &names);
