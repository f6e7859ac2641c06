/*
 * Builds the header and the rows of a semicolon-separated record of status polls. Both functions
 * walk the same status and fault bit tables and then add the remaining cells in matching order, so
 * a column added, removed or moved in one has to change in the other too. The names are written
 * untranslated, which keeps the header the same in whatever language the program runs.
 */
#include "readingscsv.h"

#include <QRegularExpression>
#include <QStringList>

#include "statustext.h"

namespace {

// Headings for the cells that follow the soft enable bit, in the order readingsCsvRow writes them.
// The row writes one cell for each value in the debug array, so that array has to hold six values
// to match.
const char *const kReadingColumns[] = {
    "Analog in 1 [V]",
    "Analog in 2 [V]",
    "Analog Enc A [V]",
    "Analog Enc B [V]",
    "HV bus voltage [VDC]",
    "Device temperature [C]",
    "Actual current limit [A]",
    "Last limit reason",
    "Output current [A]",
    "Velocity feedback [r/s]",
    "Velocity feedback (raw)",
    "Position feedback",
    "Setpoint value",
    "Debug 1",
    "Debug 2",
    "Debug 3",
    "Debug 4",
    "Debug 5",
    "Debug 6",
};

QString number(double v)
{
    // Seven significant digits, about what a float carries: 48.123456 is written as 48.12346.
    return QString::number(v, 'g', 7);
}

void addBits(QStringList &cells, qint32 word, const QList<RegisterBit> &bits)
{
    // The word is written as a signed decimal, so one with bit 31 set reads as negative.
    cells << QString::number(word);
    for (const RegisterBit &b : bits)
        cells << QString::number((word & b.bit) ? 1 : 0);
}

// The limit reason's words, without the page's markup ("I2t").
QString plain(const QString &html)
{
    // Matches from "<" to the next ">", so "I<sub>2</sub>t" becomes "I2t". It is static so that
    // the pattern is built once and not for every row.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return QString(html).remove(tags);
}

} // namespace

QString readingsCsvHeader()
{
    QStringList names{QStringLiteral("Time"), QStringLiteral("Seconds"),
                      QStringLiteral("Status word")};
    for (const RegisterBit &b : statusRegisterBits())
        names << QLatin1String(b.label);
    names << QStringLiteral("Fault word");
    for (const RegisterBit &b : faultRegisterBits())
        names << QLatin1String(b.label);
    names << QStringLiteral("Fault location ID 1") << QStringLiteral("Fault location ID 2")
          << QStringLiteral("Digital inputs word") << QStringLiteral("Control inputs word")
          << QStringLiteral("Soft enable");
    for (const char *column : kReadingColumns)
        names << QLatin1String(column);
    return names.join(QLatin1Char(';')) + QLatin1Char('\n');
}

QString readingsCsvRow(const QDateTime &time, double seconds, const StatusReadings &r,
                       const Readings &v, bool pelton)
{
    // A local time is written with its offset from UTC (ISO 8601), so rows read the same
    // anywhere and across a change to or from summer time.
    const QDateTime withOffset = time.toOffsetFromUtc(time.offsetFromUtc());
    QStringList cells{withOffset.toString(Qt::ISODateWithMs), QString::number(seconds, 'f', 3)};
    addBits(cells, r.statusWord, statusRegisterBits());
    addBits(cells, r.faultWord, faultRegisterBits());
    cells << QString::number(r.faultLocation1) << QString::number(r.faultLocation2)
          << QString::number(r.digitalInputsWord) << QString::number(r.controlInputsWord)
          << QString::number(r.softEnableWord & 1);
    // Without a temperature the cell is still written, but empty, so that the cells after it stay
    // under their headings.
    cells << number(v.analogIn1) << number(v.analogIn2) << number(v.analogEncA)
          << number(v.analogEncB) << number(v.busVoltage)
          << (pelton ? QString() : number(v.temperature)) << number(v.currentLimit)
          << QString::number(r.limitReason) + QLatin1String(": ") + plain(v.limitReason)
          << number(v.outputCurrent) << number(v.velocity) << QString::number(v.velocityRaw)
          << QString::number(v.position) << QString::number(v.setpoint);
    for (qint32 d : v.debug)
        cells << QString::number(d);
    return cells.join(QLatin1Char(';')) + QLatin1Char('\n');
}
