/*
 * Builds sentences for the error report of a batched apply, each opening with an HTML line break
 * so it can be appended to earlier text.
 */
#include "applynotes.h"

#include <QCoreApplication>

namespace {

QString names(const QStringList &list)
{
    return list.join(QLatin1String(", "));
}

} // namespace

QString unsettledBatchNote(const QStringList &list)
{
    // The names go in after translation, so the lookup key stays constant.
    return QCoreApplication::translate(
               "ApplyNotes",
               "<br>The exchange that wrote %1 got no good reply: whether the drive took these "
               "values is not known.")
        .arg(names(list));
}

QString unexplainedFlagsNote(const QStringList &list)
{
    // Like the note above, this lists the whole exchange, since no single write can be blamed.
    return QCoreApplication::translate(
               "ApplyNotes",
               "<br>The drive's error flags were up after the exchange that wrote %1. Written "
               "again one per exchange, none of them was refused: which write the flags came "
               "from is not known.")
        .arg(names(list));
}
