#include "connection.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <algorithm>

#include "bus.h"
#include "commerrorreport.h"
#include "modelname.h"
#include "portpermission.h"
#include "registers.h"
#include "sitesettings.h"
#include "transport.h"
#include "workerlog.h"

namespace {

constexpr unsigned kScanTimeoutMs = 25;
constexpr unsigned kConnectTimeoutMs = 1000;
constexpr int kBootloaderAddress = 255;
constexpr int kChecksumMismatchFaults = 0x120;
constexpr int kAddressCount = 256; // bus addresses an address byte can name

const char *const kOpenFailed =
    QT_TRANSLATE_NOOP("Connection", "Unable to connect. Possibly incompatible COM "
                                    "adapter selected or device is already used by "
                                    "another application");

QList<int> scanAddresses()
{
    QList<int> addresses;
    for (int a = 1; a <= 20; ++a)
        addresses.append(a);
    for (int a = 251; a <= 255; ++a)
        addresses.append(a);
    return addresses;
}

double familySampleFrequency(int family, double previous)
{
    switch (family) {
    case 4:
    case 5:
    case 6:
        return 17500;
    case 11:
        return 20000;
    default:
        return previous;
    }
}

} // namespace

// Opens the bus on a port; a port given as a symbolic link (the stable names under
// /dev/serial/by-id/) is opened as the device it points to now.
int Connection::openBus(const QString &port)
{
    const QFileInfo info(port);
    const QString device = info.isSymLink() && info.exists() ? info.canonicalFilePath() : port;
    return busOpen(QFile::encodeName(device).constData());
}

// The message of a port that does not open, with the way out when permission is the reason.
QString Connection::portOpenFailedText(const QString &port)
{
    const QString help = portPermissionHelp(port);
    const QString failed = tr(kOpenFailed);
    return help.isEmpty() ? failed : failed + QLatin1String("<br><br>") + help;
}

void Connection::scanTask()
{
    if (connected)
        return;
    QList<NodeType> nodes;
    setReadTimeout(kScanTimeoutMs);
    qCDebug(workerLog) << "connecting " << currentPort;
    busHandle = openBus(currentPort);
    if (busHandle < 0) {
        emit statusChanged(false, tr("Connect failed"));
        emit error(portOpenFailedText(currentPort));
        return;
    }
    setBusPort(currentPort);
    emit busy(true, true);
    qint32 unused = 0;
    // Wakes the line; its value is not used.
    bool settled = readParameters(busHandle, 1, reg::kDeviceType, &unused) == kStatusOk;

    QList<int> spoiled;
    for (int address : scanAddresses()) {
        if (portLost())
            break;
        qint32 type = 0;
        qint32 probe = 0;
        bool heard = false;
        busStatus = probeAddress(address, &type, &probe, &heard);
        if (busStatus == kStatusOk && !settled)
            busStatus = confirmAnswer(address, type, probe);
        settled = busStatus == kStatusOk;
        qCDebug(workerLog) << "searching" << address;
        if (busStatus == kStatusOk)
            nodes.append({address, address >= 251 || probe == 0, type});
        else if (heard)
            spoiled.append(address);
    }
    emit busy(false, true);
    if (portLost())
        return; // a partial list is never shown; the loss is reported after the task
    if (takeCommFaults(busHandle) & kFaultLate) {
        addLateAnswerers(nodes, &spoiled);
        emit scanRepliesLate(kScanTimeoutMs);
    }
    emit scanSpoiledReplies(spoiled);
    emit availableBusNodes(nodes);
    busClose(busHandle);
    busHandle = -1;
}

// A scanned address whose reply came late, after the probe of a later address had begun, has
// something answering there that the scan did not get: it is in doubt, like a spoiled reply.
void Connection::addLateAnswerers(const QList<NodeType> &nodes, QList<int> *spoiled)
{
    int late[kAddressCount] = {};
    const int n = std::min(takeLateReplyAddresses(busHandle, late, kAddressCount), kAddressCount);
    const QList<int> scanned = scanAddresses();
    for (int i = 0; i < n; ++i) {
        const int a = late[i];
        const bool found = std::any_of(nodes.cbegin(), nodes.cend(),
                                       [a](const NodeType &node) { return node.address == a; });
        if (!found && scanned.contains(a) && !spoiled->contains(a))
            spoiled->append(a);
    }
    std::sort(spoiled->begin(), spoiled->end());
}

// After an exchange that got no answer, an answer may be that one's late reply. The address is
// asked again, once the line has been quiet for a whole read time-out, in a request of its own
// shape (three reads) that no earlier probe's late reply can pass for; the answer must be the
// same.
int Connection::confirmAnswer(int address, qint32 type, qint32 probe)
{
    purge(busHandle, true);
    qint32 again[3] = {0, 0, 0};
    int status = readWithRetries([&] {
        return readParameters(busHandle, address, reg::kDeviceType, &again[0],
                              reg::kBootloaderProbe, &again[1], reg::kDeviceType, &again[2]);
    });
    int left = 0;
    returnBytesLeft(busHandle, &left);
    if (left != 0 || again[0] != type || again[1] != probe || again[2] != type)
        status |= kStatusCommError;
    return status;
}

// Reads the device type and the bootloader probe of one scanned address; *heard tells whether
// anything at all came back.
int Connection::probeAddress(int address, qint32 *type, qint32 *probe, bool *heard)
{
    return readWithRetries([&] {
        const int status = readParameters(busHandle, address, reg::kDeviceType, type,
                                          reg::kBootloaderProbe, probe);
        *heard = *heard || replyHeard(busHandle);
        return status;
    });
}

void Connection::connectTask()
{
    if (busHandle >= 0) {
        // A connect while connected drops the old connection: no stale handle, and no
        // connected state without a handle should the port fail to open.
        busClose(busHandle);
        busHandle = -1;
        connected = false;
    }
    forceEnable = false;
    connectUnanswered = false;
    lostFlagReads = lostFlagReadsInARow = 0;
    faultLinkSite = documentationSite();
    qCDebug(workerLog) << "connecting " << currentPort;
    setReadTimeout(kConnectTimeoutMs);
    busHandle = openBus(currentPort);
    restartSuggested = false;
    if (busHandle < 0) {
        qCDebug(workerLog) << "connect failed";
        emit statusChanged(false, tr("Connect failed"));
        emit error(portOpenFailedText(currentPort));
        return;
    }
    setBusPort(currentPort);
    stimulusStreaming = false;
    qCDebug(workerLog) << "connected " << busHandle;
    capturePending = false;

    int probeStatus = 0; // not read
    if (currentNode == kBootloaderAddress) {
        firmwareUpgradeMode = true;
    } else {
        qint32 probe = 0;
        probeStatus = readParam(reg::kBootloaderProbe, &probe);
        firmwareUpgradeMode = probe == 0;
    }
    if (!identifyDrive(probeStatus)) {
        if (portLost())
            return; // ended and reported after the task
        busClose(busHandle);
        busHandle = -1;
        connected = false;
        firmwareUpgradeMode = false;
        return;
    }
    connected = true;
    driveSetRead = false;
    {
        QMutexLocker locker(&queueLock); // a set handed over before the connect is not its own
        handOverPending = false;
    }
    if (!firmwareUpgradeMode)
        restartPending = false; // the drive runs its firmware again, however it got there
    emit statusChanged(true, tr("Connected"));
    emit updateCaptureButtonText(tr("Start capture"));
    if (firmwareUpgradeMode)
        reportUpgradeMode();
    else
        writeParam(reg::kConnectMarker, 0);
}

// Reads the identification registers and applies the version gate. probeStatus is the status
// of the bootloader probe read before, 0 when it was not read.
bool Connection::identifyDrive(int probeStatus)
{
    DriveVersions v;
    qint32 type = 0;
    const int idStatus = readParam3(reg::kDeviceType, &type, reg::kFirmwareVersion, &v.fw,
                                    reg::kFirmwareCompat, &v.fwCompat);
    const int protocolStatus =
        readParam2(reg::kProtocolVersion, &v.protocol, reg::kProtocolCompat, &v.protocolCompat);
    if (portLost())
        return false; // nothing can be told about a drive behind an adapter that went away
    // A drive that answered some reads but not all is refused before anything is decided on
    // its values: a lost reply must not pass for a version and send the drive into its
    // bootloader. A drive that answered nothing is refused as the unknown device 0 below; one
    // whose replies came too late to be taken did answer.
    const bool answered = probeStatus == kStatusOk || idStatus == kStatusOk ||
                          protocolStatus == kStatusOk || (peekCommFaults(busHandle) & kFaultLate);
    const bool failed = (probeStatus != 0 && probeStatus != kStatusOk) || idStatus != kStatusOk ||
                        protocolStatus != kStatusOk;
    if (answered && failed)
        return refuseUnreliable();
    connectUnanswered = !answered;
    setIdentity(DriveIdentity::of(type, driveIdentity.vxFwVersion));
    fwVersion = v.fw;
    sampleFrequencyHz = familySampleFrequency(deviceFamily(type), sampleFrequencyHz);

    const VersionRow *row = findVersionRow(versionTable, deviceFamily(type));
    if (!row) {
        emit statusChanged(false, tr("Unsupported device connected, try upgrading Vorlane"));
        emit error(tr("Unsupported device model connected. Try upgrading Vorlane to latest "
                      "version. Connected device ID %1")
                       .arg(type));
        return false;
    }
    const QString site = documentationSite();
    GateResult gate;
    if (firmwareUpgradeMode) {
        gate = checkBootloaderVersions(v, site);
    } else {
        if (readParam2(reg::kVantixVersion, &v.vantixFw, reg::kVantixCompat, &v.vantixCompat) !=
            kStatusOk)
            return portLost() ? false : refuseUnreliable();
        setIdentity(DriveIdentity::of(type, v.vantixFw));
        gate = checkFirmwareVersions(v, *row, driveIdentity.family == DriveFamily::Varo, site);
    }
    if (!gate.error.isEmpty())
        emit error(gate.error);
    if (gate.restartIntoBootloader)
        restartIntoBootloader();
    return gate.accept;
}

// Refuses a drive whose identification did not come through whole; its identity is unknown.
bool Connection::refuseUnreliable()
{
    setIdentity(DriveIdentity::of(0, driveIdentity.vxFwVersion));
    emit error(unreliableIdentificationText(busStatus, takeCommFaults(busHandle)));
    return false;
}

// The bootloader's greeting, with a note when the drive reports faults.
void Connection::reportUpgradeMode()
{
    qint32 faults = 0;
    readParam(reg::kFaults, &faults);
    emit firmwareUpgradeMsg(
        tr("Connected to device in firmware upgrade mode (bootloader version %1). To begin "
           "upgrading, select file from the button below. Upgrading starts immediately after file "
           "opened.<br><br> <b>Backup</b> your settings before upgrade as all parameters will be "
           "reset to defaults!<br><br><b>Ensure</b> that you have a firmware file designed for "
           "your hardware type and version!")
            .arg(fwVersion.load()));
    if (faults != 0) {
        const QString meaning = faults == kChecksumMismatchFaults
                                    ? tr(" = chip firmware memory checksum mismatch")
                                    : QString();
        emit firmwareUpgradeMsg(
            tr("<br><b>Note:</b> The device seem to have some fault bits active (%1 hex%2). This "
               "could mean that the last upgrade of firmware has failed, or internal memory of "
               "device has corrupted. If this happens randomly, check voltage supply stability "
               "and EMI noise. You may continue FW upgrade normally.")
                .arg(QString::number(static_cast<quint32>(faults), 16), meaning));
    }
    errorReported = false;
}

void Connection::disconnectTask()
{
    if (!firmwareUpgradeMode && !restartPending)
        writeParam(reg::kConnectMarker, 0, true);
    qCDebug(workerLog) << "disconnecting " << busHandle;
    closeConnection();
    emit statusChanged(false, tr("Disconnected"));
}

// Closes the port and leaves the worker without a drive.
void Connection::closeConnection()
{
    busClose(busHandle);
    busHandle = -1;
    connected = false;
    stimulusStreaming = false;
    firmwareUpgradeMode = false;
    restartSuggested = false;
    writesAnswered.clear();
    writesUnanswered.clear();
    {
        QMutexLocker locker(&queueLock);
        Parameter type = params.byName(QStringLiteral("HWTYPE"));
        type.value = 0;
        params.replaceByName(type);
    }
    forceEnable = false;
}

void Connection::setIdentity(const DriveIdentity &identity)
{
    QMutexLocker locker(&queueLock);
    driveIdentity = identity;
}

// Commands the drive into its bootloader and waits for it to restart.
void Connection::restartIntoBootloader()
{
    restartPending = true;
    restartSuggested = false;
    busStatus |= writeParameter(busHandle, currentNode, reg::kSystemCommand, reg::kCmdBootloader);
    qCDebug(workerLog) << "waiting reset";
    sleepMs(restartDelayMs);
}
