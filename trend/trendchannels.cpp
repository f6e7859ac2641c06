/*
 * Turns a stored poll into the values, names and units of the chart's channels. A channel for a
 * measured value holds the index of its row in a fixed table, through which its name, unit and
 * value are found; a channel for a register bit holds the bit's mask and the index -1.
 * trendChannels() builds the whole list from the table and the two registers' bits, and a channel
 * is found again by its key. Whether two neighbouring values belong to one line is decided here as
 * well.
 */
#include "trendchannels.h"

#include <QCoreApplication>

#include "statustext.h"

namespace {

constexpr qint32 kTemperatureNotRead = -100; // the poll's marker on models without it

// The measured values. Names and units are those of the device state page.
struct ReadingRow
{
    const char *key;
    // Null for the debug rows, whose names name() makes from their number.
    const char *name; // in the context "Readings"
    const char *unit;
    // Counter makes joins() look for a wrap between two polls; a Value is joined whatever its
    // jump.
    TrendChannel::Kind kind;
    double (*read)(const TrendPoll &);
};

// A channel refers to its row by index, and trendChannels() lists the rows in this order. The six
// debug rows have to stay last, because kFirstDebug is counted back from the end.
const ReadingRow kReadings[] = {
    {"busVoltage", QT_TRANSLATE_NOOP("Readings", "HV bus voltage"), "VDC", TrendChannel::Value,
     [](const TrendPoll &p) { return double(p.values.busVoltage); }},
    {"temperature", QT_TRANSLATE_NOOP("Readings", "Device temperature"), "\u00b0C",
     TrendChannel::Value, [](const TrendPoll &p) { return double(p.values.temperature); }},
    {"outputCurrent", QT_TRANSLATE_NOOP("Readings", "Output current"), "A", TrendChannel::Value,
     [](const TrendPoll &p) { return double(p.values.outputCurrent); }},
    {"currentLimit", QT_TRANSLATE_NOOP("Readings", "Actual current limit"), "A",
     TrendChannel::Value, [](const TrendPoll &p) { return double(p.values.currentLimit); }},
    {"velocity", QT_TRANSLATE_NOOP("Readings", "Velocity feedback"), "r/s", TrendChannel::Value,
     [](const TrendPoll &p) { return p.values.velocity; }},
    {"setpoint", QT_TRANSLATE_NOOP("Readings", "Setpoint value"), "", TrendChannel::Counter,
     [](const TrendPoll &p) { return double(p.values.setpoint); }},
    {"position", QT_TRANSLATE_NOOP("Readings", "Position feedback"), "", TrendChannel::Counter,
     [](const TrendPoll &p) { return double(p.values.position); }},
    {"analogIn1", QT_TRANSLATE_NOOP("Readings", "Analog in 1"), "V", TrendChannel::Value,
     [](const TrendPoll &p) { return double(p.values.analogIn1); }},
    {"analogIn2", QT_TRANSLATE_NOOP("Readings", "Analog in 2"), "V", TrendChannel::Value,
     [](const TrendPoll &p) { return double(p.values.analogIn2); }},
    {"analogEncA", QT_TRANSLATE_NOOP("Readings", "Analog Enc A"), "V", TrendChannel::Value,
     [](const TrendPoll &p) { return double(p.values.analogEncA); }},
    {"analogEncB", QT_TRANSLATE_NOOP("Readings", "Analog Enc B"), "V", TrendChannel::Value,
     [](const TrendPoll &p) { return double(p.values.analogEncB); }},
    {"custom", QT_TRANSLATE_NOOP("TrendChannel", "Custom parameter"), "", TrendChannel::Counter,
     [](const TrendPoll &p) { return double(p.values.customValue); }},
    {"debug1", nullptr, "", TrendChannel::Counter,
     [](const TrendPoll &p) { return double(p.values.debug[0]); }},
    {"debug2", nullptr, "", TrendChannel::Counter,
     [](const TrendPoll &p) { return double(p.values.debug[1]); }},
    {"debug3", nullptr, "", TrendChannel::Counter,
     [](const TrendPoll &p) { return double(p.values.debug[2]); }},
    {"debug4", nullptr, "", TrendChannel::Counter,
     [](const TrendPoll &p) { return double(p.values.debug[3]); }},
    {"debug5", nullptr, "", TrendChannel::Counter,
     [](const TrendPoll &p) { return double(p.values.debug[4]); }},
    {"debug6", nullptr, "", TrendChannel::Counter,
     [](const TrendPoll &p) { return double(p.values.debug[5]); }},
};
constexpr int kReadingCount = int(sizeof kReadings / sizeof kReadings[0]);
// With 18 rows this is 12, so row 12 is named "Debug 1" and row 17 "Debug 6".
constexpr int kFirstDebug = kReadingCount - 6;

const ReadingRow &row(int reading)
{
    // The index is clamped, so the -1 of a bit channel would give the first row: callers rule out
    // bits before they use the result.
    return kReadings[qBound(0, reading, kReadingCount - 1)];
}

QString bitKey(const char *word, qint32 bit)
{
    // Pads the mask to four hex digits: 0x10 of the status word becomes "status/0x0010". The
    // default channels are built the same way, so that their keys match those in the list.
    return QStringLiteral("%1/0x%2").arg(QLatin1String(word)).arg(bit, 4, 16, QLatin1Char('0'));
}

bool isKey(const TrendChannel &c, const char *key)
{
    // Without the test for a negative index each bit channel would pass for the bus voltage, the
    // first row.
    return c.reading >= 0 && qstrcmp(row(c.reading).key, key) == 0;
}

} // namespace

QString TrendChannel::name() const
{
    if (isBit()) {
        const QList<RegisterBit> bits =
            kind == StatusBit ? statusRegisterBits() : faultRegisterBits();
        for (const RegisterBit &b : bits) {
            if (b.bit == bit)
                return QCoreApplication::translate("StatusDecoder", b.label);
        }
        // A bit that the register's list does not hold shows its key instead of a label.
        return key;
    }
    if (reading >= kFirstDebug)
        return QCoreApplication::translate("Readings", "Debug %1").arg(reading - kFirstDebug + 1);
    const ReadingRow &r = row(reading);
    // The context has to be the one the row's text was marked with in the table, or its
    // translation is not found.
    return QCoreApplication::translate(isKey(*this, "custom") ? "TrendChannel" : "Readings",
                                       r.name);
}

QString TrendChannel::unit() const
{
    return isBit() ? QString() : QString::fromUtf8(row(reading).unit);
}

QString TrendChannel::title() const
{
    const QString u = unit();
    return u.isEmpty() ? name() : QStringLiteral("%1 [%2]").arg(name(), u);
}

std::optional<double> TrendChannel::valueIn(const TrendPoll &poll) const
{
    // Bits come straight from the raw register words and are never absent. A status word of 0x0030
    // gives 1 for the mask 0x0010 and 0 for 0x0040.
    if (kind == StatusBit)
        return (poll.registers.statusWord & bit) ? 1.0 : 0.0;
    if (kind == FaultBit)
        return (poll.registers.faultWord & bit) ? 1.0 : 0.0;
    // The reason doubles as the flag: an empty text means that the reading is there.
    if (!absentReason(poll).isEmpty())
        return std::nullopt;
    return row(reading).read(poll);
}

QString TrendChannel::absentReason(const TrendPoll &poll) const
{
    if (isKey(*this, "temperature") &&
        (poll.pelton || poll.registers.temperature == kTemperatureNotRead))
        return QCoreApplication::translate("TrendChannel", "not reported by this model");
    if (isKey(*this, "custom") && poll.registers.customAddress == 0)
        return QCoreApplication::translate("TrendChannel", "no parameter address chosen");
    return QString();
}

bool TrendChannel::joins(const TrendPoll &before, double valueBefore, const TrendPoll &after,
                         double valueAfter) const
{
    constexpr double kHalfRange = 2147483648.0; // of a 32-bit count
    // Values read from two different addresses are different quantities, so no line runs between
    // them, however close they are.
    if (isKey(*this, "custom") && before.registers.customAddress != after.registers.customAddress)
        return false;
    // A count going from 2147483647 to -2147483648 differs by 4294967295, more than half the
    // range, and is taken as wrapped. The difference is taken in double, where it cannot overflow
    // as it would in 32 bits.
    return kind != Counter || qAbs(valueAfter - valueBefore) <= kHalfRange;
}

QList<TrendChannel> trendChannels()
{
    QList<TrendChannel> out;
    for (int i = 0; i < kReadingCount; ++i) {
        TrendChannel c;
        c.key = QLatin1String(kReadings[i].key);
        c.kind = kReadings[i].kind;
        c.reading = i;
        out << c;
    }
    for (const RegisterBit &b : statusRegisterBits())
        out << TrendChannel{bitKey("status", b.bit), TrendChannel::StatusBit, b.bit, -1};
    for (const RegisterBit &b : faultRegisterBits())
        out << TrendChannel{bitKey("fault", b.bit), TrendChannel::FaultBit, b.bit, -1};
    return out;
}

std::optional<TrendChannel> trendChannel(const QString &key)
{
    // The list is built anew for each search; an unknown key gives no channel.
    for (const TrendChannel &c : trendChannels()) {
        if (c.key == key)
            return c;
    }
    return std::nullopt;
}

QStringList defaultTrendChannels()
{
    // The plain names have to equal keys in the table, or trendChannel() finds nothing for them.
    return {QStringLiteral("busVoltage"),    QStringLiteral("temperature"),
            QStringLiteral("outputCurrent"), QStringLiteral("velocity"),
            QStringLiteral("setpoint"),      bitKey("status", 0x0010),
            bitKey("status", 0x0020)};
}
