#include "statustext.h"

#include <cstddef>

namespace {

struct BitRow
{
    const char *label;
    qint32 bit;
    bool markable;
    bool normallySet;
};

const BitRow kStatusRows[] = {
    {"Initialized", 0x1000, true, true},        {"Error recovering", 0x0004, false, false},
    {"Tracking error warn", 0x0040, false, false}, {"Target reached", 0x0002, false, false},
    {"Enabled", 0x0010, true, true},            {"Run", 0x0008, false, false},
    {"Homing active", 0x0800, false, false},    {"Braking", 0x0400, false, false},
    {"Permanent stop", 0x8000, true, false},    {"Voltages good", 0x2000, true, true},
    {"Fault stopped", 0x0020, true, false},     {"Ready for use", 0x0100, false, false},
    {"STO active", 0x0080, true, false},
};

const BitRow kFaultRows[] = {
    {"Tracking error", 0x0002, true, false},   {"Over velocity", 0x0400, true, false},
    {"Hardware", 0x0200, true, false},         {"Over temperature", 0x0020, true, false},
    {"Feedback", 0x0010, true, false},         {"Over current", 0x0004, true, false},
    {"Internal comm error", 0x8000, true, false}, {"Power stage forced off", 0x4000, true, false},
    {"Under voltage", 0x0040, true, false},    {"Over voltage", 0x0080, true, false},
    {"Motion range", 0x2000, true, false},     {"Firmware error", 0x0100, true, false},
    {"Init", 0x0800, true, false},             {"Motion", 0x1000, true, false},
    {"Ombus", 0x0008, true, false},
};

const BitRow kPhysicalInputRows[] = {
    {"GPI 1", 0x1, false, false},     {"GPI 2", 0x2, false, false},
    {"GPI 3", 0x4, false, false},     {"GPI 4", 0x8, false, false},
    {"GPI 5", 0x10, false, false},    {"GPI 6", 0x100000, false, false},
    {"HSIN 1", 0x20, false, false},   {"HSIN 2", 0x40, false, false},
    {"ANA1 as digital", 0x80, false, false}, {"ANA2 as digital", 0x100, false, false},
    {"ENC A", 0x200, false, false},   {"ENC B", 0x400, false, false},
    {"ENC C", 0x800, false, false},   {"ENC D", 0x1000, false, false},
    {"Hall U", 0x2000, false, false}, {"Hall V", 0x4000, false, false},
    {"Hall W", 0x8000, false, false},
};

const char kMark[] = "<b><font style=\"color:#e00\"> !</font></b>";
const char kLegend[] = "<br><br><font style=\"color:#e00\"><b>!</b> = reasons for inactivity</font>";

template <std::size_t N>
QList<RegisterBit> registerBits(const BitRow (&rows)[N])
{
    QList<RegisterBit> bits;
    for (const BitRow &row : rows)
        bits.append({row.label, row.bit});
    return bits;
}

} // namespace

QList<RegisterBit> statusRegisterBits()
{
    return registerBits(kStatusRows);
}

QList<RegisterBit> faultRegisterBits()
{
    return registerBits(kFaultRows);
}

QString StatusDecoder::bitLine(const QString &label, qint32 word, qint32 bit, bool markable,
                               bool normallySet)
{
    const bool set = (word & bit) != 0;
    QString mark;
    if (!(r.statusWord & statusbit::kRun) && markable && set != normallySet) {
        mark = QLatin1String(kMark);
        marked = true;
    }
    return (set ? QLatin1String("&#9679;&nbsp;&nbsp;") : QLatin1String("&#9675;&nbsp;&nbsp;")) +
           label + mark + QLatin1String("<br>");
}

QString StatusDecoder::physInputsText(bool limitSwitchesUsed)
{
    QString text;
    for (const BitRow &row : kPhysicalInputRows)
        text += bitLine(QLatin1String(row.label), r.digitalInputsWord, row.bit, false, false);
    text += QLatin1String("<br>");
    text += bitLine(QStringLiteral("Soft enable"), r.softEnableWord, 0x01, true, true);
    text += bitLine(QStringLiteral("Phys enable"), r.controlInputsWord, 0x01, true, true);
    text += bitLine(QStringLiteral("Pos feed enable"), r.controlInputsWord, 0x02,
                    limitSwitchesUsed, true);
    text += bitLine(QStringLiteral("Neg feed enable"), r.controlInputsWord, 0x04,
                    limitSwitchesUsed, true);
    text += bitLine(QStringLiteral("Home switch"), r.controlInputsWord, 0x08, false, false);
    text += bitLine(QStringLiteral("Clear faults"), r.controlInputsWord, 0x10, false, false);
    return text;
}

QString StatusDecoder::statusRegisterText()
{
    QString text;
    for (const BitRow &row : kStatusRows)
        text += bitLine(QLatin1String(row.label), r.statusWord, row.bit, row.markable,
                        row.normallySet);
    return text;
}

QString StatusDecoder::faultRegisterText(const QString &documentationSite)
{
    QString text;
    for (const BitRow &row : kFaultRows)
        text += bitLine(QLatin1String(row.label), r.faultWord, row.bit, row.markable,
                        row.normallySet);
    const QString link =
        QStringLiteral(" <a href=%1/wiki/Fault_location>?</a>").arg(documentationSite);
    text += QLatin1String("<br>Fault location ID 1 ") + QString::number(r.faultLocation1) + link;
    text += QLatin1String("<br>Fault location ID 2 ") + QString::number(r.faultLocation2) + link;
    if (marked)
        text += QLatin1String(kLegend);
    return text;
}
