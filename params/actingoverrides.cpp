/*
 * Finds the override pairs of a parameter set whose address reaches a register with an effect, and
 * words that address for messages. actingOverrides builds the name of each slot's address entry
 * and passes it with its value to actingOverride, whose slot 0 means that the pair is not acting.
 */
#include "actingoverrides.h"

#include <QCoreApplication>

#include "registers.h"

namespace {
const QString kAddressPrefix = QStringLiteral("overrideAddr");
constexpr int kSlots = 3;
} // namespace

ActingOverride actingOverride(const QString &name, double address)
{
    ActingOverride acting;
    // "overrideAddr2" leaves "2" and gives slot 2. toInt returns 0 for a tail that is not a
    // number, so the range test below rejects it together with unrelated names.
    const int slot = name.startsWith(kAddressPrefix) ? name.mid(kAddressPrefix.size()).toInt() : 0;
    const qint32 raw = truncateToInt32(address);
    const char *effect = reg::actingRegisterEffect(raw);
    if (slot < 1 || slot > kSlots || !effect)
        return acting;
    acting.slot = slot;
    acting.address = raw;
    acting.reached = reg::reachedRegister(raw);
    acting.effect = QCoreApplication::translate("RegisterEffect", effect);
    return acting;
}

QList<ActingOverride> actingOverrides(const Parameters &set)
{
    QList<ActingOverride> found;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const QString name = kAddressPrefix + QString::number(slot);
        const ActingOverride acting = actingOverride(name, set.byName(name).value);
        if (acting.slot != 0)
            found << acting;
    }
    return found;
}

QString actingAddressText(const ActingOverride &acting)
{
    if (acting.address == acting.reached)
        return QString::number(acting.address);
    return QCoreApplication::translate("ActingOverride", "%1 (register %2)")
        .arg(acting.address)
        .arg(acting.reached);
}
