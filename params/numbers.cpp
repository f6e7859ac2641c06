#include "numbers.h"

#include <QLocale>
#include <cmath>

namespace {
// Beyond 2^53 not every integer is a double; such values keep the shortest exact form.
constexpr double kExactIntegers = 9007199254740992.0;
} // namespace

QString formatNumber(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) <= kExactIntegers)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
