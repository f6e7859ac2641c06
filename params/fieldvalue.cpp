/*
 * Works out the value each parameter has after passing through its field on the page, without
 * needing the widgets. appliedValues goes through a copy of the set, looks up the shape of each
 * entry's field by name and lets fieldValue round, clamp or repack the value accordingly. A name
 * that is not in kShapes is treated as a whole number, so a row with another kind of field needs
 * an entry there.
 */
#include "fieldvalue.h"

#include <algorithm>
#include <cmath>

#include "packedwords.h"

namespace {

struct Shaped
{
    const char *name;
    FieldShape shape;
};

constexpr FieldShape decimal(int digits)
{
    return {FieldShape::Decimal, digits, 0};
}

constexpr FieldShape choice(int entries)
{
    return {FieldShape::Choice, 0, entries};
}

// Every row whose field is not an integer spin box; the decimals and list lengths are the
// widgets' (the two feedback-tone lists get 24 entries at start-up).
const Shaped kShapes[] = {
    {"VXFWVER", {}},
    {"FWVER", {}},
    {"HWTYPE", {}},
    {"HWSERIAL", {}},
    {"BUILDREVISION", {}},
    {"UID", {}},
    {"PIF", {}},
    {"CEI", choice(3)},
    {"TRF1", choice(26)},
    {"TRF2", choice(26)},
    {"TRA1", decimal(2)},
    {"TRA2", decimal(2)},
    {"NOTCHFILT", {FieldShape::Notch, 0, 0}},
    {"TED", decimal(2)},
    {"TEF", decimal(2)},
    {"TEI", decimal(2)},
    {"FBD", choice(9)},
    {"FB2D", choice(9)},
    {"TBW", choice(12)},
    {"PFF", decimal(1)},
    {"CM", choice(3)},
    {"MT", choice(5)},
    {"AD", choice(7)},
    {"FLAGS", {FieldShape::Flags, 0, 0}},
    {"MMC", decimal(3)},
    {"MCC", decimal(3)},
    {"FOC", choice(7)},
    {"FOV", decimal(2)},
    {"FUV", decimal(2)},
    {"LSF", choice(4)},
    {"AXS", decimal(5)},
    {"AXT", choice(5)},
    {"FFT", decimal(3)},
    {"CRI", choice(7)},
    {"MR", decimal(3)},
    {"ML", decimal(3)},
    {"CAO", decimal(2)},
    {"HOMING", {FieldShape::Homing, 0, 0}},
    {"HMT", decimal(3)},
    {"BED", decimal(3)},
    {"BER", decimal(3)},
};

// The order is frequency, Q, attenuation; notchValue pairs the ranges with the unpacked fields by
// index.
const NotchFieldRange kNotchRanges[] = {
    {"NFF", 1.0, 409.5, 1},
    {"NFQ", 0.1, 25.5, 1},
    {"NFA", -25.5, -0.1, 1},
};

// A spin box's range: the maximum is set first, then the minimum, which lifts a lower maximum.
double clampToField(double value, double min, double max)
{
    // std::clamp requires min <= max, which raising the maximum ensures: with min 5 and max 2 the
    // result is 5 for any value.
    return std::clamp(value, min, std::max(min, max));
}

// A decimal spin box keeps its values, bounds included, at its number of decimals.
double roundToDecimals(double value, int decimals)
{
    return QString::number(value, 'f', decimals).toDouble();
}

double decimalField(double value, double min, double max, int decimals)
{
    // Bounds are rounded before the clamp as well: at two decimals, 2.346 with a maximum of 2.344
    // first becomes 2.35 and then 2.34.
    return clampToField(roundToDecimals(value, decimals), roundToDecimals(min, decimals),
                        roundToDecimals(max, decimals));
}

int notchValue(double word)
{
    // Each of the three fields is limited on its own, so one out of range does not disturb the
    // others; a frequency of 0 becomes 1.0.
    NotchFields n = unpackNotch(truncateToInt32(word));
    double *fields[] = {&n.frequency, &n.q, &n.attenuation};
    for (int i = 0; i < 3; ++i)
        *fields[i] = decimalField(*fields[i], kNotchRanges[i].min, kNotchRanges[i].max,
                                  kNotchRanges[i].decimals);
    return packNotch(n);
}

} // namespace

FieldShape pageFieldShape(const QString &name)
{
    for (const Shaped &s : kShapes) {
        if (name == QLatin1String(s.name))
            return s.shape;
    }
    return {FieldShape::Whole, 0, 0};
}

const NotchFieldRange *notchFieldRanges()
{
    return kNotchRanges;
}

double fieldValue(const Parameter &entry, const FieldShape &shape)
{
    switch (shape.kind) {
    case FieldShape::Unshown:
        return entry.value;
    case FieldShape::Whole:
        return clampToField(truncateToInt32(entry.value), truncateToInt32(entry.min),
                            truncateToInt32(entry.max));
    case FieldShape::Decimal:
        return decimalField(entry.value, entry.min, entry.max, shape.decimals);
    case FieldShape::Choice: {
        // An index outside the list is not clamped but becomes -1, which Qt's combo boxes use for
        // no selection: with three entries 2 stays 2 and 3 gives -1.
        const int index = roundHalfAway(entry.value);
        return index >= 0 && index < shape.choices ? index : -1;
    }
    case FieldShape::Flags:
        // Only what survives unpacking and packing again is kept, as the page holds the unpacked
        // parts and not the word.
        return packFlags(unpackFlags(roundHalfAway(entry.value)));
    case FieldShape::Homing:
        return packHoming(unpackHoming(roundHalfAway(entry.value)));
    case FieldShape::Notch:
        return notchValue(entry.value);
    }
    // Reached only when the kind matches no case above; the value then stays as it is.
    return entry.value;
}

Parameters appliedValues(const Parameters &loaded)
{
    Parameters applied = loaded;
    for (int i = 0; i < applied.count(); ++i) {
        // p is a copy, so the new value takes effect only through replaceAt.
        Parameter p = applied.at(i);
        p.value = fieldValue(p, pageFieldShape(p.name));
        applied.replaceAt(i, p);
    }
    return applied;
}
