/*
 * Decides from a drive's version numbers whether this program can work with it.
 * checkBootloaderVersions handles a drive in its bootloader against fixed limits,
 * checkFirmwareVersions one running firmware against the VersionRow of its family. Each version
 * comes with a compatibility number, and a refusal needs both to lie beyond the same limit. Checks
 * run in order and the first that applies supplies the result; a default GateResult means nothing
 * was found.
 */
#include "versiongate.h"

#include <QCoreApplication>

namespace {

// Both limits are inclusive: 1200 and 1300 themselves are accepted.
constexpr int kMinBootloader = 1200;
constexpr int kMaxBootloader = 1300;

QString note(const QString &site)
{
    // Begins with its own line breaks and is appended after the main text has had its arguments
    // filled in, so a percent sequence in the site address cannot be taken for a placeholder
    // there.
    return QCoreApplication::translate(
               "VersionGate",
               "<br/><br/>Note: it's also possible that this message is caused by connection "
               "instability. For troubleshooting, see %1/wiki/Device_connection_troubleshooting")
        .arg(site);
}

GateResult refuse(const QString &text)
{
    // Fields other than accept and error keep their defaults; the callers that want a bootloader
    // restart set that flag afterwards.
    GateResult r;
    r.accept = false;
    r.error = text;
    return r;
}

GateResult protocolTooOld(int protocol, const QString &site)
{
    return refuse(QCoreApplication::translate(
                      "VersionGate",
                      "Ombus protocol version too old, not supported by this software version. "
                      "Check older Vorlane versions from %1/wiki/Vorlane. Connected OBV2 Version: "
                      "%2")
                      .arg(site, QString::number(protocol)) +
                  note(site));
}

GateResult protocolNewTest(const DriveVersions &v, const QString &site)
{
    // The compatibility number lets a newer drive in: protocol 27 with compatibility 25 passes, 27
    // with 26 is refused.
    if (v.protocol > 25 && v.protocolCompat > 25)
        return refuse(QCoreApplication::translate(
                          "VersionGate",
                          "Ombus protocol version too new, not supported by this software "
                          "version. Check for Vorlane upgrades. Connected OBV2 Version: %1")
                          .arg(v.protocol) +
                      note(site));
    return GateResult();
}

GateResult firmwareTooOld(const DriveVersions &v, const VersionRow &row, bool varo,
                          const QString &site)
{
    // The site fills both %1 places, and passing the values in one arg call keeps a percent
    // sequence in one of them from being replaced by the next.
    QString text = QCoreApplication::translate(
                       "VersionGate",
                       "Device firmware version too old, not supported by this software version. "
                       "Check for firmware upgrades at %1/wiki/Firmware. Connected FW Version is "
                       "%2 and the olders supported FW version is %3.<br/><br/>You <i>may</i> need "
                       "to use older Vorlane version to upgrade firmware. Old Vorlane release can "
                       "be found from %1/wiki/Vorlane")
                       .arg(site, QString::number(v.fw), QString::number(row.minFw));
    if (varo)
        text += QCoreApplication::translate(
            "VersionGate",
            "<br/><br/><b>Device now has been restarted in firmware upgrade mode. Try "
            "connecting again and installing a newer firmware to it.</b>");
    GateResult r = refuse(text + note(site));
    // This function just sets the flag, yet the text speaks of the restart as done, so flag and
    // added paragraph must stay tied to the same condition. The caller has to act on the flag.
    r.restartIntoBootloader = varo;
    return r;
}

GateResult vantixTooOld(const DriveVersions &v, const VersionRow &row, bool varo,
                        const QString &site)
{
    QString text = QCoreApplication::translate(
                       "VersionGate",
                       "Device Vantix firmware version too old, not supported by this software "
                       "version. Check for firmware upgrades at %1/wiki/Firmware. Connected VX FW "
                       "Version is %2 and the olders supported VX FW version is %3.<br/><br/>You "
                       "<i>may</i> need to use older Vorlane version to upgrade firmware. Old "
                       "Vorlane release can be found from %1/wiki/Vorlane")
                       .arg(site, QString::number(v.vantixFw), QString::number(row.minVantixFw));
    if (varo)
        text += QCoreApplication::translate(
            "VersionGate",
            "<br/><br/><b>Device now has been restarted in firmware upgrade mode. Try "
            "connecting again and installing a newer firmware to it</b>.");
    GateResult r = refuse(text + note(site));
    // As in firmwareTooOld, the flag and the restart paragraph both follow varo and must change
    // together.
    r.restartIntoBootloader = varo;
    return r;
}

} // namespace

QList<VersionRow> buildVersionTable()
{
    // The first number of a row is the family, the device type id divided by 1000: 11201 belongs
    // to row 11. The limits within a row are all equal, so a new release means changing the whole
    // row.
    return {
        {4, 1090, 1090, 1090, 1090, 1090},
        {11, 1086, 1086, 1086, 1086, 1086},
    };
}

// Returns a pointer into the caller's list, so the list must outlive it and stay unmodified;
// passing a temporary table leaves it dangling. A family without a row gives null, which must be
// tested before checkFirmwareVersions takes the row by reference.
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
    // In this mode fw and fwCompat hold the bootloader's version. A bootloader 1310 that declares
    // compatibility 1290 passes.
    if (v.fw > kMaxBootloader && v.fwCompat > kMaxBootloader)
        return refuse(QCoreApplication::translate(
                          "VersionGate",
                          "Bootloader version too new, not supported by this software version. "
                          "Check for Vorlane upgrades. Connected BL Version: %1")
                          .arg(v.fw) +
                      note(site));
    if (v.fw < kMinBootloader && v.fwCompat < kMinBootloader)
        return refuse(QCoreApplication::translate(
                          "VersionGate",
                          "Bootloader version too old, not supported by this software version. "
                          "Check older Vorlane versions from %1/wiki/Vorlane. Connected BL "
                          "Version: %2")
                          .arg(site, QString::number(v.fw)) +
                      note(site));
    // Protocol 18 with compatibility 20 is not refused: it misses this test and the next one, and
    // ends at the default result below.
    if (v.protocol <= 19 && v.protocolCompat <= 19)
        return protocolTooOld(v.protocol, site);
    if (v.protocol >= 20)
        return protocolNewTest(v, site);
    return GateResult();
}

GateResult checkFirmwareVersions(const DriveVersions &v, const VersionRow &row, bool varoFamily,
                                 const QString &site)
{
    // The firmware is judged before the Vantix firmware, so a drive with both out of range is told
    // about the first one.
    if (v.fw > row.maxFw && v.fwCompat > row.maxFw)
        return refuse(QCoreApplication::translate(
                          "VersionGate",
                          "Device firmware version too new, not supported by this software "
                          "version. Check for Vorlane upgrades from %1/wiki/Vorlane. Connected FW "
                          "version: %2")
                          .arg(site, QString::number(v.fw)) +
                      note(site));
    // Only the two "too old" refusals can ask for a bootloader restart, and they do so for the
    // Varo family alone.
    if (v.fw < row.minFw && v.fwCompat < row.minFw)
        return firmwareTooOld(v, row, varoFamily, site);
    if (v.vantixFw > row.maxVantixFw && v.vantixCompat > row.maxVantixFw)
        return refuse(QCoreApplication::translate(
                          "VersionGate",
                          "Device Vantix firmware version too new, not supported by this "
                          "software version. Check for Vorlane upgrades from %1/wiki/Vorlane. "
                          "Connected VX FW version: %2")
                          .arg(site, QString::number(v.vantixFw)) +
                      note(site));
    if (v.vantixFw < row.minVantixFw && v.vantixCompat < row.minVantixFw)
        return vantixTooOld(v, row, varoFamily, site);
    // Advice rather than refusal: error is filled but accept keeps its default, so callers must
    // not treat a text as a rejection. This is reached below the minimum too if the compatibility
    // number sufficed: with limits of 1086, version 1080 with compatibility 1086 gets this advice.
    if (v.vantixFw < row.recommended) {
        GateResult r;
        r.error = QCoreApplication::translate(
                      "VersionGate",
                      "Connected device firmware version is outdated, an upgrade is recommended. "
                      "Download the latest FW from <i>%1/wiki/Firmware</i>")
                      .arg(site);
        return r;
    }
    // Firmware needs a newer protocol than the bootloader: 24 is too old here, whereas
    // checkBootloaderVersions accepts anything from 20.
    if (v.protocol <= 24 && v.protocolCompat <= 24)
        return protocolTooOld(v.protocol, site);
    if (v.protocol >= 25)
        return protocolNewTest(v, site);
    // Reached with protocol 24 or lower when the compatibility number is at least 25.
    return GateResult();
}
