#include "modelname.h"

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
    if (name.isEmpty())
        return QStringLiteral("Unknown device type: ") + QString::number(hwType);
    return withMaker ? QStringLiteral("Quillmark ") + name : name;
}

bool deviceHasFeature(int hwType, int vxFwVersion, int kind)
{
    const QString name = deviceModelName(hwType, false).toUpper();
    switch (kind) {
    case 0:
    case 1:
    case 2:
    case 3:
        return name.contains(QLatin1String("VARO"));
    case 4:
        return name.contains(QLatin1String("PELTON"));
    case 5:
    case 6:
        return name.contains(QLatin1String("VARO PRO")) && vxFwVersion > 1084;
    case 7:
    case 8:
        return name.contains(QLatin1String("VARO PRO")) && vxFwVersion > 1085;
    default:
        return false;
    }
}
