/*
 * Runs a firmware installation over the worker's open bus connection. The task copies the drive's
 * identity and the requested file and waits into locals, then hands FirmwareInstaller a host
 * object. Through that host the installer's calls become bus exchanges and signals of the worker,
 * and raw bus calls collect their status in busStatus.
 */
#include "connection.h"

#include <QMutexLocker>

#include "bus.h"
#include "firmwareinstaller.h"
#include "modelname.h"

// The installation's view of the worker: its bus routines on the connected drive, its error
// report and its firmwareUpgradeMsg signal.
class ConnectionFirmwareHost : public FirmwareInstallHost
{
public:
    explicit ConnectionFirmwareHost(Connection &worker) : c(worker) {}

    void writeParam(int address, qint32 value) override { c.writeParam(address, value); }
    qint32 readParam(int address) override
    {
        // A read that stores nothing returns 0, and the caller gets no status with it.
        qint32 value = 0;
        c.readParam(address, &value);
        return value;
    }
    void queueSubcommand(int kind, qint32 value) override
    {
        // The :: is needed because the plain name would find this method instead. OR-ing keeps
        // earlier failure bits, so a later success cannot hide them.
        c.busStatus |= ::queueSubcommand(c.busHandle, kind, value);
    }
    void executeInstant() override { c.busStatus |= ::executeInstant(c.busHandle, c.currentNode); }
    void nextReturnValue() override
    {
        qint32 unused = 0;
        c.busStatus |= ::nextReturnValue(c.busHandle, &unused);
    }
    void readDeviceStatus() override { c.readDeviceStatus(); }
    QString commErrorReport() override { return c.commErrorReport(); }
    bool adapterLost() override { return c.portLost(); }
    void message(const QString &text, bool done, bool failed) override
    {
        emit c.firmwareUpgradeMsg(text, done, failed);
    }
    void sleepMs(int ms) override { c.sleepMs(ms); }

private:
    Connection &c;
};

// Takes effect at the next installation, as a running one works on its own copy.
void Connection::setFirmwareWaits(const FirmwareWaits &waits)
{
    QMutexLocker locker(&queueLock);
    firmwareWaits = waits;
}

// Task 24: installs the file chosen in the upgrade dialog into the connected bootloader.
bool Connection::installFirmware()
{
    const DriveIdentity drive = identity();
    FirmwareTarget target;
    target.hwType = drive.hwType;
    target.fwVersion = fwVersion;
    target.pelton = drive.family == DriveFamily::Pelton;
    target.varo = drive.family == DriveFamily::Varo;
    target.developerMode = developerMode;
    QString fileName;
    bool reset = false;
    FirmwareWaits waits;
    {
        // Held just for the copies, so setFirmwareWaits() need not wait out the installation.
        QMutexLocker locker(&queueLock);
        fileName = firmwareFileName;
        reset = resetToFactory;
        waits = firmwareWaits;
    }
    ConnectionFirmwareHost host(*this);
    return FirmwareInstaller(host, target, waits).installFirmware(fileName, reset);
}
