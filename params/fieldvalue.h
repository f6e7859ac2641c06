#pragma once

#include <QString>

#include "parameters.h"

// How the page field of a parameter holds its value. A load fills the field (its range, then
// its value) and an apply writes what the field then holds, so a value of a file reaches the
// drive rounded, clamped and packed the way the field does it.
struct FieldShape
{
    enum Kind {
        Unshown, // no field (labels, unbound rows): the value stays as it is
        Whole,   // an integer spin box: truncated, clamped to the range
        Decimal, // a decimal spin box: rounded to its decimals, clamped to the range
        Choice,  // a drop-down list: the nearest index, none (-1) outside the list
        Flags,   // the option word spread over check boxes and a list
        Homing,  // the homing word spread over lists and a check box
        Notch,   // the notch filter word spread over three decimal spin boxes
    };
    Kind kind = Unshown;
    int decimals = 0; // Decimal
    int choices = 0;  // Choice: the number of entries
};

// The shape of a parameter's field on the window's pages (the window's tests hold it to the
// widgets themselves).
FieldShape pageFieldShape(const QString &name);

// The range a field of the notch filter word takes, as its spin box has it.
struct NotchFieldRange
{
    const char *name; // "NFF", "NFQ", "NFA"
    double min;
    double max;
    int decimals;
};
const NotchFieldRange *notchFieldRanges(); // three entries

// The value a field of that shape holds once filled with the entry: what an apply writes.
double fieldValue(const Parameter &entry, const FieldShape &shape);

// The set as its page fields would hold it after a load: every entry's value through its field.
Parameters appliedValues(const Parameters &loaded);
