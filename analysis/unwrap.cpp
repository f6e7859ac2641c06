/*
 * Shifts samples by whole multiples of a nonzero modulus, first within one series, then a whole
 * series towards another.
 */
#include "unwrap.h"

#include <cmath>

QList<QPointF> unwrapped(const QList<QPointF> &series, double modulus)
{
    QList<QPointF> out = series;
    double shift = 0;
    for (int i = 1; i < out.size(); ++i) {
        const double jump = series.at(i).y() - series.at(i - 1).y();
        // Jumps are measured on the raw series, so the shift accumulates: with modulus 65536,
        // 65530 followed by 5 rounds to -1 and gives 65541.
        shift -= modulus * std::round(jump / modulus);
        out[i].setY(series.at(i).y() + shift);
    }
    return out;
}

QList<QPointF> alignedTo(const QList<QPointF> &series, const QList<QPointF> &reference,
                         double modulus)
{
    if (series.isEmpty() || reference.isEmpty())
        return series;
    const double shift =
        modulus * std::round((reference.first().y() - series.first().y()) / modulus);
    QList<QPointF> out = series;
    for (QPointF &p : out)
        p.setY(p.y() + shift);
    return out;
}
