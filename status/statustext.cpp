/*
 * Turns the register words of one status poll into HTML text, driven by tables of bits and labels.
 * The status and fault tables feed both the bit lists handed to callers and the text methods, so
 * labels and order agree in both. Each text method passes its rows to bitLine, which sets one
 * shared flag when it marks a line. That flag is not cleared again, so faultRegisterText has to
 * run after the other text methods if its legend is to cover their marks too.
 */
#include "statustext.h"

#include <cstddef>

namespace {

// One table row; the label stays an untranslated literal here and goes through tr() only when a
// line is composed.
struct BitRow
{
    const char *label;
    qint32 bit;
    // A row that is not markable is shown without a mark whatever its state.
    bool markable;
    // The state that needs no explanation: true marks the line when the bit is clear, false when
    // it is set.
    bool normallySet;
};

// Rows stand in display order, not bit order. The Run row is not markable because its bit decides
// whether marks appear at all.
const BitRow kStatusRows[] = {
    {QT_TRANSLATE_NOOP("StatusDecoder", "Initialized"), 0x1000, true, true},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Error recovering"), 0x0004, false, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Tracking error warn"), 0x0040, false, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Target reached"), 0x0002, false, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Enabled"), 0x0010, true, true},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Run"), 0x0008, false, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Homing active"), 0x0800, false, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Braking"), 0x0400, false, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Permanent stop"), 0x8000, true, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Voltages good"), 0x2000, true, true},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Fault stopped"), 0x0020, true, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Ready for use"), 0x0100, false, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "STO active"), 0x0080, true, false},
};

// Each fault row is markable and normally clear, so a set fault bit gets a mark whenever Run is
// clear.
const BitRow kFaultRows[] = {
    {QT_TRANSLATE_NOOP("StatusDecoder", "Tracking error"), 0x0002, true, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Over velocity"), 0x0400, true, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Hardware"), 0x0200, true, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Over temperature"), 0x0020, true, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Feedback"), 0x0010, true, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Over current"), 0x0004, true, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Internal comm error"), 0x8000, true, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Power stage forced off"), 0x4000, true, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Under voltage"), 0x0040, true, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Over voltage"), 0x0080, true, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Motion range"), 0x2000, true, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Firmware error"), 0x0100, true, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Init"), 0x0800, true, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Motion"), 0x1000, true, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "Ombus"), 0x0008, true, false},
};

// GPI 6 uses bit 0x100000, out of sequence with GPI 1 to 5. Plain literals are not collected for
// translation, so tr() shows them as they stand unless a translation exists.
const BitRow kPhysicalInputRows[] = {
    {"GPI 1", 0x1, false, false},
    {"GPI 2", 0x2, false, false},
    {"GPI 3", 0x4, false, false},
    {"GPI 4", 0x8, false, false},
    {"GPI 5", 0x10, false, false},
    {"GPI 6", 0x100000, false, false},
    {"HSIN 1", 0x20, false, false},
    {"HSIN 2", 0x40, false, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "ANA1 as digital"), 0x80, false, false},
    {QT_TRANSLATE_NOOP("StatusDecoder", "ANA2 as digital"), 0x100, false, false},
    {"ENC A", 0x200, false, false},
    {"ENC B", 0x400, false, false},
    {"ENC C", 0x800, false, false},
    {"ENC D", 0x1000, false, false},
    {"Hall U", 0x2000, false, false},
    {"Hall V", 0x4000, false, false},
    {"Hall W", 0x8000, false, false},
};

const char kMark[] = "<b><font style=\"color:#e00\"> !</font></b>";
const char *const kLegend = QT_TRANSLATE_NOOP(
    "StatusDecoder", "<br><br><font style=\"color:#e00\"><b>!</b> = reasons for inactivity</font>");

// Taking the array by reference lets the compiler deduce N, so a table can grow without a separate
// count.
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
    // With status word 0x3000, Run and Enabled are both clear: Enabled is normally set, so its
    // line is marked. With 0x3008 Run is set and no line is marked.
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
    // Physical inputs are passed as not markable, so the two flags in their table have no effect
    // here.
    for (const BitRow &row : kPhysicalInputRows)
        text += bitLine(tr(row.label), r.digitalInputsWord, row.bit, false, false);
    text += QLatin1String("<br>");
    // Soft enable has a register of its own; the five lines after it share the control inputs
    // word.
    text += bitLine(tr("Soft enable"), r.softEnableWord, 0x01, true, true);
    text += bitLine(tr("Phys enable"), r.controlInputsWord, 0x01, true, true);
    text += bitLine(tr("Pos feed enable"), r.controlInputsWord, 0x02, limitSwitchesUsed, true);
    text += bitLine(tr("Neg feed enable"), r.controlInputsWord, 0x04, limitSwitchesUsed, true);
    text += bitLine(tr("Home switch"), r.controlInputsWord, 0x08, false, false);
    text += bitLine(tr("Clear faults"), r.controlInputsWord, 0x10, false, false);
    return text;
}

QString StatusDecoder::statusRegisterText()
{
    QString text;
    for (const BitRow &row : kStatusRows)
        text += bitLine(tr(row.label), r.statusWord, row.bit, row.markable, row.normallySet);
    return text;
}

QString StatusDecoder::faultRegisterText(const QString &documentationSite)
{
    QString text;
    for (const BitRow &row : kFaultRows)
        text += bitLine(tr(row.label), r.faultWord, row.bit, row.markable, row.normallySet);
    // The link is appended outside tr(), so translators see only the text and its number.
    const QString link =
        QStringLiteral(" <a href=%1/wiki/Fault_location>?</a>").arg(documentationSite);
    text += tr("<br>Fault location ID 1 %1").arg(r.faultLocation1) + link;
    text += tr("<br>Fault location ID 2 %1").arg(r.faultLocation2) + link;
    // The flag may stem from an earlier call on the same decoder, so a legend can appear with no
    // fault bit set.
    if (marked)
        text += tr(kLegend);
    return text;
}

// A free function has no tr() of its own, so it names the StatusDecoder context to keep its text
// with the others. An invalid time gives an empty string in the brackets.
QString lostErrorFlagsNote(int count, const QTime &last)
{
    return QCoreApplication::translate(
               "StatusDecoder",
               "Command error flags possibly lost: %1 (last at %2). The reply to a status poll's "
               "read and clear of the drive's command error flags was spoiled, so flags the drive "
               "raised just before may have been cleared unseen; the next poll reads the flags "
               "raised since.")
        .arg(count)
        .arg(last.toString(QStringLiteral("HH:mm:ss")));
}
