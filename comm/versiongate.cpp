#include "versiongate.h"

namespace {

constexpr int kMinBootloader = 1200;
constexpr int kMaxBootloader = 1300;

QString note(const QString &site)
{
    return QStringLiteral("<br/><br/>Note: it's also possible that this message is caused by "
                          "connection instability. For troubleshooting, see ") +
           site + QStringLiteral("/wiki/Device_connection_troubleshooting");
}

GateResult refuse(const QString &text)
{
    GateResult r;
    r.accept = false;
    r.error = text;
    return r;
}

GateResult protocolTooOld(int protocol, const QString &site)
{
    return refuse(QStringLiteral("Ombus protocol version too old, not supported by this software "
                                 "version. Check older Vorlane versions from ") +
                  site + QStringLiteral("/wiki/Vorlane. Connected OBV2 Version: ") +
                  QString::number(protocol) + note(site));
}

GateResult protocolNewTest(const DriveVersions &v, const QString &site)
{
    if (v.protocol > 25 && v.protocolCompat > 25)
        return refuse(QStringLiteral("Ombus protocol version too new, not supported by this "
                                     "software version. Check for Vorlane upgrades. Connected "
                                     "OBV2 Version: ") +
                      QString::number(v.protocol) + note(site));
    return GateResult();
}

QString olderReleaseText(const QString &site)
{
    return QStringLiteral(".<br/><br/>You <i>may</i> need to use older Vorlane version to upgrade "
                          "firmware. Old Vorlane release can be found from ") +
           site + QStringLiteral("/wiki/Vorlane");
}

GateResult firmwareTooOld(const DriveVersions &v, const VersionRow &row, bool varo,
                          const QString &site)
{
    QString text = QStringLiteral("Device firmware version too old, not supported by this software "
                                  "version. Check for firmware upgrades at ") +
                   site + QStringLiteral("/wiki/Firmware. Connected FW Version is ") +
                   QString::number(v.fw) +
                   QStringLiteral(" and the olders supported FW version is ") +
                   QString::number(row.minFw) + olderReleaseText(site);
    if (varo)
        text += QStringLiteral("<br/><br/><b>Device now has been restarted in firmware upgrade "
                               "mode. Try connecting again and installing a newer firmware to "
                               "it.</b>");
    GateResult r = refuse(text + note(site));
    r.restartIntoBootloader = varo;
    return r;
}

GateResult vantixTooOld(const DriveVersions &v, const VersionRow &row, bool varo,
                        const QString &site)
{
    QString text = QStringLiteral("Device Vantix firmware version too old, not supported by this "
                                  "software version. Check for firmware upgrades at ") +
                   site + QStringLiteral("/wiki/Firmware. Connected VX FW Version is ") +
                   QString::number(v.vantixFw) +
                   QStringLiteral(" and the olders supported VX FW version is ") +
                   QString::number(row.minVantixFw) + olderReleaseText(site);
    if (varo)
        text += QStringLiteral("<br/><br/><b>Device now has been restarted in firmware upgrade "
                               "mode. Try connecting again and installing a newer firmware to "
                               "it</b>.");
    GateResult r = refuse(text + note(site));
    r.restartIntoBootloader = varo;
    return r;
}

} // namespace

QList<VersionRow> buildVersionTable()
{
    return {
        {4, 1090, 1090, 1090, 1090, 1090},
        {11, 1086, 1086, 1086, 1086, 1086},
    };
}

const VersionRow *findVersionRow(const QList<VersionRow> &table, int family)
{
    for (const VersionRow &row : table) {
        if (row.family == family)
            return &row;
    }
    return nullptr;
}

GateResult checkBootloaderVersions(const DriveVersions &v, const QString &site)
{
    if (v.fw > kMaxBootloader && v.fwCompat > kMaxBootloader)
        return refuse(
            QStringLiteral("Bootloader version too new, not supported by this software "
                           "version. Check for Vorlane upgrades. Connected BL Version: ") +
            QString::number(v.fw) + note(site));
    if (v.fw < kMinBootloader && v.fwCompat < kMinBootloader)
        return refuse(QStringLiteral("Bootloader version too old, not supported by this software "
                                     "version. Check older Vorlane versions from ") +
                      site + QStringLiteral("/wiki/Vorlane. Connected BL Version: ") +
                      QString::number(v.fw) + note(site));
    if (v.protocol <= 19 && v.protocolCompat <= 19)
        return protocolTooOld(v.protocol, site);
    if (v.protocol >= 20)
        return protocolNewTest(v, site);
    return GateResult();
}

GateResult checkFirmwareVersions(const DriveVersions &v, const VersionRow &row, bool varoFamily,
                                 const QString &site)
{
    if (v.fw > row.maxFw && v.fwCompat > row.maxFw)
        return refuse(QStringLiteral("Device firmware version too new, not supported by this "
                                     "software version. Check for Vorlane upgrades from ") +
                      site + QStringLiteral("/wiki/Vorlane. Connected FW version: ") +
                      QString::number(v.fw) + note(site));
    if (v.fw < row.minFw && v.fwCompat < row.minFw)
        return firmwareTooOld(v, row, varoFamily, site);
    if (v.vantixFw > row.maxVantixFw && v.vantixCompat > row.maxVantixFw)
        return refuse(QStringLiteral("Device Vantix firmware version too new, not supported by "
                                     "this software version. Check for Vorlane upgrades from ") +
                      site + QStringLiteral("/wiki/Vorlane. Connected VX FW version: ") +
                      QString::number(v.vantixFw) + note(site));
    if (v.vantixFw < row.minVantixFw && v.vantixCompat < row.minVantixFw)
        return vantixTooOld(v, row, varoFamily, site);
    if (v.vantixFw < row.recommended) {
        GateResult r;
        r.error = QStringLiteral("Connected device firmware version is outdated, an upgrade is "
                                 "recommended. Download the latest FW from <i>") +
                  site + QStringLiteral("/wiki/Firmware</i>");
        return r;
    }
    if (v.protocol <= 24 && v.protocolCompat <= 24)
        return protocolTooOld(v.protocol, site);
    if (v.protocol >= 25)
        return protocolNewTest(v, site);
    return GateResult();
}
