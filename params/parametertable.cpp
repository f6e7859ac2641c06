/*
 * Holds the drive parameters as constant rows and builds a Parameters set from them. Each row's
 * fields are copied into a Parameter, finishRow() adds what the columns cannot express, and the
 * result is appended. An entry's index in the set is therefore its row's position, and inserting
 * or moving a row shifts the indexes after it. Value, min and max keep the default 0. Names should
 * stay unique, because lookup by name stops at the first match.
 */
#include "parametertable.h"

namespace {

// Parameter::existsOnDevice() splits these lists at the commas without trimming, so a space after
// a comma would become part of the prefix to match.
const char *const kAll = "Pelton,Varo,Varo Pro";
const char *const kVaro = "Varo,Varo Pro";
const char *const kPro = "Varo Pro";
const char *const kPelton = "Pelton";

// The rows are filled by position, so the member order here must match the order of the values in
// kRows.
struct Row
{
    const char *name;
    qint32 addr;
    // Drive units per GUI unit, and the divisor on the way back, so it must not be 0. With 1000, a
    // GUI value of 2.5 is sent as 2500. With 0.5, a GUI value of 5 gives 2.5, is rounded to 3 and
    // reads back as 6.
    double scaling;
    // Subtracted after scaling on the way to the drive and added before dividing on the way back.
    double offset;
    bool readonly;
    const char *deviceTypes;
};

// Rows in build order; properties beyond these are set by finishRow().
const Row kRows[] = {
    {"VXFWVER", 6014, 1, 0, true, kAll},
    {"FWVER", 6010, 1, 0, true, kPelton},
    {"HWTYPE", 6020, 1, 0, true, kAll},
    {"HWSERIAL", 6002, 1, 0, true, kAll},
    {"BUILDREVISION", 6016, 1, 0, true, kVaro},
    {"CEI", 573, 1, 0, false, kVaro},
    {"UID", 6003, 1, 0, true, kVaro},
    {"OBO", 14, 1, 0, false, kVaro},
    {"TRF1", 424, 1, 0, false, kPro},
    {"TRF2", 426, 1, 0, false, kPro},
    {"TRA1", 425, 1000, 0, false, kPro},
    {"TRA2", 427, 10.24, 0, false, kPro},
    {"MPP", 571, 1, 0, false, kPro},
    {"NOTCHFILT", 240, 1, 0, false, kPro},
    {"TED", 241, 100, 0, false, kPro},
    {"TEF", 242, 100, 0, false, kPro},
    {"TEI", 243, 100, 0, false, kPro},
    {"FBR", 565, 1, 0, false, kAll},
    {"FBD", 493, 1, 0, false, kAll},
    {"FB2D", 494, 1, 0, false, kAll},
    {"TBW", 490, 1, 0, false, kAll},
    {"KVP", 202, 1, 0, false, kAll},
    {"KVI", 200, 1, 0, false, kAll},
    {"KPP", 201, 1, 0, false, kAll},
    {"VFF", 220, 1, 0, false, kAll},
    {"AFF", 221, 1, 0, false, kAll},
    {"PFF", 222, 10.24, 0, false, kAll},
    {"CM", 559, 1, -1, false, kAll},
    {"MT", 558, 1, 0, false, kAll},
    {"AD", 230, 1, 0, false, kAll},
    {"FLAGS", 567, 1, 0, false, kAll},
    {"MMC", 411, 1000, 0, false, kAll},
    {"MCC", 410, 1000, 0, false, kAll},
    {"FOC", 421, 50.0 / 3.0, 0, false, kAll},
    {"FOV", 569, 100, 0, false, kAll},
    {"FUV", 570, 100, 0, false, kAll},
    {"FPT", 555, 1, 0, false, kAll},
    {"FVT", 556, 1, 0, false, kAll},
    {"FEV", 496, 1, 0, false, kAll},
    {"FMO", 568, 1, 0, false, kAll},
    {"LSF", 498, 1, 0, false, kAll},
    {"AXS", 491, 100000, 0, false, kAll},
    {"AXT", 492, 1, 0, false, kAll},
    {"FFT", 495, 2500, 0, false, kAll},
    {"CRI", 562, 1, 0, false, kAll},
    {"DIV", 561, 1, 0, false, kAll},
    {"PIF", 6055, 1, 0, true, kAll},
    {"MUL", 560, 1, 0, false, kAll},
    {"CAL", 800, 1, 0, false, kAll},
    {"CSD", 801, 1, 0, false, kAll},
    {"CVL", 802, 1, 0, false, kAll},
    {"CRV", 557, 1, 0, false, kAll},
    {"MR", 405, 1000, 0, false, kAll},
    {"ML", 406, 1000, 0, false, kAll},
    {"MTC", 430, 1, 0, false, kAll},
    {"MPC", 566, 0.5, 0, false, kAll},
    {"MMS", 572, 1, 0, false, kAll},
    {"CAO", 563, 163.84, 0, false, kAll},
    {"HOMING", 806, 1, 0, false, kAll},
    {"HMV", 804, 1, 0, false, kAll},
    {"HMA", 803, 1, 0, false, kAll},
    {"HMH", 808, 1, 0, false, kAll},
    {"HMT", 415, 1000, 0, false, kAll},
    {"HHL", 835, 1, 0, false, kAll},
    {"HLL", 836, 1, 0, false, kAll},
    {"HMF", 823, 1, 0, false, kAll},
    {"overrideAddr1", 8120, 1, 0, false, kAll},
    {"overrideAddr2", 8121, 1, 0, false, kAll},
    {"overrideAddr3", 8122, 1, 0, false, kAll},
    {"overrideVal1", 8125, 1, 0, false, kAll},
    {"overrideVal2", 8126, 1, 0, false, kAll},
    {"overrideVal3", 8127, 1, 0, false, kAll},
    {"BED", 911, 1000, 0, false, kAll},
    {"BER", 910, 1000, 0, false, kAll},
    {"BDD", 912, 1, 0, false, kAll},
};

// Group widgets, hidden lists and unbound rows: the few rows that differ from the defaults.
void finishRow(Parameter &p)
{
    // Rows are matched by exact name, so renaming one in kRows without changing it here silently
    // drops its extras. A row that matches no branch stays widget bound, with no group widget and
    // empty hidden lists.
    if (p.name == QLatin1String("FWVER")) {
        p.groupWidget = QStringLiteral("IOFWVERGROUP");
    } else if (p.name == QLatin1String("BUILDREVISION")) {
        p.groupWidget = QStringLiteral("BUILDREVGROUP");
    } else if (p.name == QLatin1String("CEI")) {
        p.groupWidget = QStringLiteral("ELMODE");
    } else if (p.name == QLatin1String("MPP")) {
        p.groupWidget = QStringLiteral("MPPframe");
        // Parameter::appliesTo() compares these numbers with the motor type index, so MPP does not
        // apply at index 4, whatever the model.
        p.hiddenForMotorTypes = {4};
    } else if (p.name == QLatin1String("TED")) {
        p.groupWidget = QStringLiteral("torqueEffectGroup");
        // These are control mode indexes as passed to appliesTo(), not drive values; TED is left
        // out for 0 and 1.
        p.hiddenForControlModes = {0, 1};
    } else if (p.name == QLatin1String("FLAGS") || p.name == QLatin1String("PIF")) {
        p.widgetBound = false;
    }
}

} // namespace

// Each call builds a new, independent set, so changing one does not affect another.
Parameters buildParameterTable()
{
    Parameters set;
    for (const Row &row : kRows) {
        Parameter p;
        p.name = QString::fromLatin1(row.name);
        p.addr = row.addr;
        p.scaling = row.scaling;
        p.offset = row.offset;
        p.readonly = row.readonly;
        p.deviceTypes = QString::fromLatin1(row.deviceTypes);
        // Has to come after the name is set, since it selects by name, and before the append,
        // which stores a copy.
        finishRow(p);
        set.append(p);
    }
    return set;
}
