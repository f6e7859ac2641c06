/*
 * Looks up, replaces and prints the entries of the ordered parameter set. Lookups hand out copies
 * and fall back to the "NULL" entry, so a caller detects a miss by the name. Changes to an
 * existing entry end in replaceAt(), which checks the index and reports whether the value differs.
 */
#include "parameters.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace {

Parameter nullEntry()
{
    Parameter p;
    p.name = QStringLiteral("NULL");
    return p;
}

// A value from a file can be anything: truncate toward zero, saturating, NaN as 0.
qint64 truncateToInt64(double value)
{
    // 2^63 is exact as a double while the largest qint64 is not, so the comparison with >= catches
    // every value the cast could not hold.
    constexpr double kLimit = 9.2233720368547758e18; // 2^63
    if (std::isnan(value))
        return 0;
    if (value >= kLimit)
        return std::numeric_limits<qint64>::max();
    if (value <= -kLimit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

QString htmlValue(const Parameter &p)
{
    if (p.name == QLatin1String("HWSERIAL"))
        return QString::number(truncateToInt64(p.value));
    // Hexadecimal of the low 30 bits: 4294967295 prints as 3fffffff.
    if (p.name == QLatin1String("UID") || p.name == QLatin1String("BUILDREVISION"))
        return QString::number(truncateToInt64(p.value) & 0x3FFFFFFF, 16);
    // Six significant digits, so 1234567 prints as 1.23457e+06.
    return QString::number(p.value, 'g', 6);
}

} // namespace

Parameter Parameters::at(int index) const
{
    if (index < 0 || index >= entries.size())
        return nullEntry();
    return entries.at(index);
}

Parameter Parameters::byName(const QString &name) const
{
    for (const Parameter &p : entries) {
        if (p.name == name)
            return p;
    }
    return nullEntry();
}

bool Parameters::replaceAt(int index, const Parameter &param)
{
    if (index < 0 || index >= entries.size())
        return false;
    // Compared before the overwrite. Only the value counts: an entry that differs just in min or
    // max is stored, yet the result is false.
    const bool changed = entries.at(index).value != param.value;
    entries[index] = param;
    return changed;
}

bool Parameters::replaceByName(const Parameter &param)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).name == param.name)
            return replaceAt(i, param);
    }
    // False therefore means either no such name or an unchanged value.
    return false;
}

QString Parameters::toHtmlTable() const
{
    QString html = QStringLiteral("<h2>%1</h2><table class=\"paramslist\">")
                       .arg(QCoreApplication::translate("Parameters", "Parameters"));
    QString row;
    for (int i = 0; i < entries.size(); ++i) {
        const Parameter &p = entries.at(i);
        if (i % 4 == 0)
            row = QStringLiteral("<tr>");
        row += QStringLiteral("<td>%1</td><td>%2</td>").arg(p.name, htmlValue(p));
        // Four parameters fill a table row, and the last entry closes a shorter one: with six
        // entries, rows end at index 3 and index 5.
        if (i % 4 == 3 || i == entries.size() - 1) {
            row += QStringLiteral("</tr>");
            html += row + QLatin1Char('\n');
        }
    }
    html += QStringLiteral("</table>");
    return html;
}

void registerParametersMetaType()
{
    qRegisterMetaType<Parameters>("Parameters");
}
