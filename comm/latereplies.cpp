/*
 * Builds the translated late-reply warning as one unbroken string, with the scan's time-out filled
 * in as the milliseconds the caller passes.
 */
#include "latereplies.h"

#include <QCoreApplication>

QString lateScanRepliesText(int timeoutMs)
{
    return QCoreApplication::translate(
               "LateReplies",
               "Replies came late: the adapter hands them over after the scan's time-out of "
               "%1 ms (a slow USB bridge, or a USB pass-through into a virtual machine), so "
               "drives may be missing from the list. Lower the adapter's latency or connect it "
               "to this computer directly.")
        .arg(timeoutMs);
}
