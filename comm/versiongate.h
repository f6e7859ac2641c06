#pragma once

#include <QList>
#include <QString>

// Firmware versions this program supports for one device family.
struct VersionRow
{
    int family;
    int minVantixFw;
    int maxVantixFw;
    int minFw;
    int maxFw;
    int recommended;
};

QList<VersionRow> buildVersionTable();
// First row of the family, or nullptr when the family is not supported.
const VersionRow *findVersionRow(const QList<VersionRow> &table, int family);

// Versions a drive reported at connect.
struct DriveVersions
{
    int fw = 0; // firmware version; the bootloader's version in upgrade mode
    int fwCompat = 0;
    int vantixFw = 0;
    int vantixCompat = 0;
    int protocol = 0;
    int protocolCompat = 0;
};

// Outcome of the version check: an error text for the user (may be set on acceptance too)
// and whether a drive of the Varo family is to be restarted into its bootloader.
struct GateResult
{
    bool accept = true;
    QString error;
    bool restartIntoBootloader = false;
};

GateResult checkBootloaderVersions(const DriveVersions &v, const QString &site);
GateResult checkFirmwareVersions(const DriveVersions &v, const VersionRow &row, bool varoFamily,
                                 const QString &site);
