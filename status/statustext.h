#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QTime>
#include <QtGlobal>

#include "statusreadings.h"

// Status register bits the program acts on besides showing them.
namespace statusbit {
constexpr qint32 kRun = 0x0008;
constexpr qint32 kPermanentStop = 0x8000;
} // namespace statusbit

// One bit of a drive register with the label the device state page gives it.
struct RegisterBit
{
    const char *label;
    qint32 bit;
};

// The status register's 13 bits and the fault register's 15, in display order.
QList<RegisterBit> statusRegisterBits();
QList<RegisterBit> faultRegisterBits();

// Composes the device state texts of one status poll: one HTML line per register bit, with a
// red mark on the lines that explain why a stopped drive does not run.
class StatusDecoder
{
    Q_DECLARE_TR_FUNCTIONS(StatusDecoder)

public:
    explicit StatusDecoder(const StatusReadings &registers) : r(registers) {}

    // "&#9679;" (set) or "&#9675;" (clear), the label and the mark; a line is marked when the
    // drive is not running, the line is markable and the bit differs from its normal state.
    QString bitLine(const QString &label, qint32 word, qint32 bit, bool markable, bool normallySet);
    // The 17 physical inputs, a blank line and the six control inputs. The feed enables are
    // markable only while the limit switch function (LSF) is in use.
    QString physInputsText(bool limitSwitchesUsed);
    QString statusRegisterText();
    // The fault lines, both fault locations with their help links and, after a mark in any
    // text composed so far, the legend.
    QString faultRegisterText(const QString &documentationSite);

    bool inactivityMarked() const { return marked; }

private:
    const StatusReadings &r;
    bool marked = false;
};

// The device state's note that the command error flags of count status polls may have been
// lost (the last at last): their reply was spoiled after the drive may have cleared them.
QString lostErrorFlagsNote(int count, const QTime &last);
