#pragma once

#include <QList>
#include <QString>

#include "parameters.h"

// An override pair whose address reaches a register that makes the drive act: written at
// every apply, it makes the drive act at every apply.
struct ActingOverride
{
    int slot = 0;       // 1 to 3
    qint32 address = 0; // as stored, attribute bits included
    int reached = 0;    // the register a write to it reaches
    QString effect;     // what that register does, in the program's language
};

// The acting override of an address entry ("overrideAddr1" to "overrideAddr3" with its value);
// slot 0 when the entry is no override address or the register it reaches has no such effect.
ActingOverride actingOverride(const QString &name, double address);

// The set's override pairs that are acting, in slot order.
QList<ActingOverride> actingOverrides(const Parameters &set);

// The address as the messages name it: "554", or "16938 (register 554)" when its attribute
// bits make it reach another register than its value reads.
QString actingAddressText(const ActingOverride &acting);
