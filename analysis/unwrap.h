#pragma once

#include <QList>
#include <QPointF>

// A 16-bit sample holds this many codes: a position channel keeps the low 16 bits of the
// drive's longer counter, so its recorded values wrap by this many counts.
constexpr double kSampleCodes = 65536;

// The series made continuous: every move of half the modulus or more from one sample to the
// next is taken as a wrap and taken back. The first sample keeps its value. A real move of
// more than half the modulus within one sample cannot be told from a wrap.
QList<QPointF> unwrapped(const QList<QPointF> &series, double modulus);

// The series moved by the whole number of moduli that brings its first value nearest to the
// first value of reference (a response beside its setpoint, both unwrapped on their own).
QList<QPointF> alignedTo(const QList<QPointF> &series, const QList<QPointF> &reference,
                         double modulus);
