/*
 * Holds the fixed table of scope channels and copies it into fresh CaptureData entries for a
 * capture to fill. The bit of each row goes into the channel mask, while scale and signedness
 * decide how raw samples become points. The order of the rows carries through to the list, and
 * samples are dealt out in that order.
 */
#include "capturedata.h"

#include <QCoreApplication>

namespace {

// Drive current units per ampere; the status readings use the same factor.
constexpr double kCurrentScale = 560.0;

// Plain constant data behind one CaptureData; selection and points are left at their defaults when
// it is copied.
struct Channel
{
    const char *label;
    const char *name;
    const char *unit;
    // Factor from raw sample to unit: at 1 / 560, a raw 1120 becomes 2 A.
    double scale;
    const char *group;
    // A single bit that no other row uses, since the mask ORs the selected ones together.
    qint32 bit;
    // Matters from 32768 up: at scale 0.01, a raw 40000 is 400 V unsigned but would read as
    // -255.36 V signed.
    bool unsignedSamples;
};

// Moving a row changes which channel receives which sample, so the order must match the drive's.
const Channel kChannels[] = {
    {QT_TRANSLATE_NOOP("CaptureChannel", "Torque setpoint [A]"), "torqueref", "A",
     1 / kCurrentScale, "Torque", 0x2, false},
    {QT_TRANSLATE_NOOP("CaptureChannel", "Torque achieved [A]"), "torquemeas", "A",
     1 / kCurrentScale, "Torque", 0x4, false},
    {QT_TRANSLATE_NOOP("CaptureChannel", "Velocity setpoint"), "velreference", "vel", 1, "Velocity",
     0x8, false},
    {QT_TRANSLATE_NOOP("CaptureChannel", "Velocity achieved"), "velmeas", "vel", 1, "Velocity",
     0x10, false},
    {QT_TRANSLATE_NOOP("CaptureChannel", "Position setpoint"), "posreference", "cnts", 1,
     "Position", 0x20, false},
    {QT_TRANSLATE_NOOP("CaptureChannel", "Position achieved"), "posmeas", "cnts", 1, "Position",
     0x40, false},
    {QT_TRANSLATE_NOOP("CaptureChannel", "Tracking error"), "posferror", "cnts", 1,
     "PositionFerror", 0x80, false},
    {QT_TRANSLATE_NOOP("CaptureChannel", "Output voltage [%]"), "outputvolt", "%", 100.0 / 16383,
     "Other", 0x100, false},
    {QT_TRANSLATE_NOOP("CaptureChannel", "HV bus voltage [VDC]"), "hvbusvolt", "V", 0.01, "Other",
     0x200, true},
    {"PWM1", "pwm1", "a.u.", 100.0 / 16384, "PWM", 0x10000, false},
    {"PWM2", "pwm2", "a.u.", 100.0 / 16384, "PWM", 0x20000, false},
    {"PWM3", "pwm3", "a.u.", 100.0 / 16384, "PWM", 0x40000, false},
    {QT_TRANSLATE_NOOP("CaptureChannel", "Debug 1"), "debug", "a.u.", 1, "Debug", 0x80000, false},
    {QT_TRANSLATE_NOOP("CaptureChannel", "Debug 2"), "debug2", "a.u.", 1, "Debug", 0x100000, false},
    {QT_TRANSLATE_NOOP("CaptureChannel", "Flux current"), "fluxcurrent", "A", 1 / kCurrentScale,
     "Torque", 0x800000, false},
    {QT_TRANSLATE_NOOP("CaptureChannel", "Flux voltage"), "fluxvoltage", "%", 100.0 / 16383,
     "Other", 0x1000000, false},
};

} // namespace

QList<CaptureData> buildCaptureChannels()
{
    QList<CaptureData> channels;
    for (const Channel &c : kChannels) {
        CaptureData d;
        // The label stays the untranslated source text; QT_TRANSLATE_NOOP only marks it for the
        // translation tools.
        d.label = QString::fromUtf8(c.label);
        d.name = QString::fromLatin1(c.name);
        d.unit = QString::fromLatin1(c.unit);
        d.scale = c.scale;
        d.group = QString::fromLatin1(c.group);
        d.bit = c.bit;
        d.unsignedSamples = c.unsignedSamples;
        channels.append(d);
    }
    return channels;
}

void registerCaptureMetaTypes()
{
    qRegisterMetaType<CaptureData>("CaptureData");
    qRegisterMetaType<QList<CaptureData>>("QList<CaptureData>");
}
