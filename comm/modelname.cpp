/*
 * Derives a drive's name, family and features from its numeric type id. plainModelName is the
 * common source: deviceModelName adds the maker or an unknown-type text to it, and
 * DriveIdentity::of searches it for the family. hasFeature then answers from the stored family,
 * varoPro flag and firmware version, so a new model name also decides which features are offered.
 */
#include "modelname.h"

#include "nodetype.h"

#include <QCoreApplication>

namespace {

QString varoName(int digit)
{
    switch (digit) {
    case 0:
        return QStringLiteral("VARO");
    case 1:
        return QStringLiteral("VARO Pro");
    default:
        return QStringLiteral("VARO Unknown submodel");
    }
}

QString varoHcName(int digit)
{
    switch (digit) {
    case 0:
        return QStringLiteral("VARO HC");
    case 1:
        return QStringLiteral("VARO Pro HC");
    default:
        return QStringLiteral("VARO Unknown HC submodel");
    }
}

QString plainModelName(int hwType)
{
    // The id splits into a model group and a last digit for the submodel; the tens digit is
    // ignored. For 11201 the group is 112 and the digit 1, which selects case 1 of varoHcName.
    const int digit = hwType % 10;
    switch (hwType / 100) {
    case 40:
        return QStringLiteral("PELTON");
    case 50:
        return QStringLiteral("PELTON R");
    case 60:
        return QStringLiteral("PELTON S");
    case 110:
        return varoName(digit);
    case 112:
        return varoHcName(digit);
    case 114:
        return QStringLiteral("VARO Pro (ID 11400)");
    default:
        return QString();
    }
}

} // namespace

QString deviceModelName(int hwType, bool withMaker)
{
    const QString name = plainModelName(hwType);
    // An empty name is the signal for an unknown group. Unknown submodels do not come this way,
    // since they have a name of their own.
    if (name.isEmpty())
        return QCoreApplication::translate("ModelName", "Unknown device type: %1").arg(hwType);
    return withMaker ? QStringLiteral("Quillmark ") + name : name;
}

DriveIdentity DriveIdentity::of(int hwType, int vxFwVersion)
{
    DriveIdentity id;
    id.hwType = hwType;
    id.vxFwVersion = vxFwVersion;
    id.model = deviceModelName(hwType, false);
    // Names are compared without regard to letter case, and never in a translated text.
    const QString upper = plainModelName(hwType).toUpper();
    if (upper.contains(QLatin1String("VARO")))
        id.family = DriveFamily::Varo;
    else if (upper.contains(QLatin1String("PELTON")))
        id.family = DriveFamily::Pelton;
    id.varoPro = upper.contains(QLatin1String("VARO PRO"));
    return id;
}

bool DriveIdentity::hasFeature(int kind) const
{
    switch (kind) {
    case feature::BootloaderRestart:
    case feature::MotorMeasurement:
    case feature::FactoryReset:
    case feature::VaroFamily:
        return family == DriveFamily::Varo;
    case feature::PeltonFamily:
        return family == DriveFamily::Pelton;
    case feature::HomingInTorqueMode:
    case feature::RawSoftLimits:
        // The comparison is strict: version 1085 has these features, while the next group starts
        // at 1086. An identity made with the default version 0 has neither.
        return varoPro && vxFwVersion > 1084;
    case feature::NotchFilter:
    case feature::VaroProVantix1086:
        return varoPro && vxFwVersion > 1085;
    default:
        return false;
    }
}

bool deviceHasFeature(int hwType, int vxFwVersion, int kind)
{
    // Builds a fresh identity on each call; callers with several questions about one drive can
    // keep a DriveIdentity instead.
    return DriveIdentity::of(hwType, vxFwVersion).hasFeature(kind);
}

QString nodeDescription(const NodeType &node)
{
    QString line = QCoreApplication::translate("ModelName", "%1 at bus address %2")
                       .arg(deviceModelName(node.hwType, true), QString::number(node.address));
    if (node.upgradeMode)
        line += QCoreApplication::translate("ModelName", " in firmware upgrade mode");
    return line;
}
