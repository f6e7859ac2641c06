#include "cli.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <cstdio>
#include <unistd.h>

#include "firmwarefile.h"
#include "firmwareinstaller.h"
#include "modelname.h"
#include "plaintext.h"
#include "session.h"
#include "settingsfile.h"
#include "tasks.h"

// Installs a firmware file: checks the file, restarts a drive that runs its firmware into its
// bootloader (after --yes), installs with a progress bar on standard error and looks for the
// new firmware at its one-time bus address.

namespace {

constexpr int kStartedAddress = 16;
constexpr int kBootloaderAddress = 255;
constexpr int kBarWidth = 30;
const QString kUploaded = QStringLiteral("Uploaded bytes: ");

// The upload's progress from the installation's lines: a bar redrawn in place on a terminal,
// a line per tenth elsewhere; every other line is shown as plain text.
class FlashProgress
{
public:
    FlashProgress(QTextStream &err, qint64 ioBytes, qint64 coreBytes)
        : err(err), ioBytes(ioBytes), totalBytes(ioBytes + coreBytes),
          terminal(isatty(STDERR_FILENO) != 0)
    {
    }

    void line(const QString &html)
    {
        if (html.startsWith(QLatin1String("<b>STEP2")))
            coreStep = true;
        if (html.startsWith(kUploaded)) {
            const qint64 bytes = html.mid(kUploaded.size()).toLongLong();
            show((coreStep ? ioBytes : 0) + bytes);
            return;
        }
        endBar();
        err << terminalText(html) << '\n';
        err.flush();
    }

    void endBar()
    {
        if (barShown)
            err << '\n';
        barShown = false;
    }

private:
    void show(qint64 done)
    {
        const int percent = totalBytes > 0 ? int(qMin<qint64>(100, 100 * done / totalBytes)) : 100;
        if (terminal) {
            const int filled = percent * kBarWidth / 100;
            err << "\r[" << QString(filled, QLatin1Char('#'))
                << QString(kBarWidth - filled, QLatin1Char(' ')) << "] " << percent << "% " << done
                << " of " << totalBytes << " bytes";
            barShown = true;
        } else if (percent / 10 != lastTenth) {
            err << "Uploaded " << done << " of " << totalBytes << " bytes (" << percent << "%)\n";
        }
        lastTenth = percent / 10;
        err.flush();
    }

    QTextStream &err;
    const qint64 ioBytes;
    const qint64 totalBytes;
    const bool terminal;
    bool coreStep = false;
    bool barShown = false;
    int lastTenth = -1;
};

qint64 paddedBytes(qsizetype words)
{
    const qint64 blocks =
        (qint64(words) + FirmwareInstaller::kBlockWords - 1) / FirmwareInstaller::kBlockWords;
    return 2 * blocks * FirmwareInstaller::kBlockWords;
}

// Enough for the pauses and every block, with a wide margin; a failing exchange ends the
// installation at once, so the bound only matters for a task that hangs.
int installTimeoutMs(const FirmwareFile &file)
{
    const qint64 blocks = (paddedBytes(file.ioImage.size()) + paddedBytes(file.coreImage.size())) /
                          (2 * FirmwareInstaller::kBlockWords);
    const qint64 pauses =
        FirmwareWaits::kEraseMs + FirmwareWaits::kCoreFlashMs + FirmwareWaits::kStartMs;
    return int(qMin<qint64>(pauses + 50 * blocks + 60000, 3600000));
}

// A new name beside the firmware file, so that no earlier backup is overwritten.
QString defaultBackupPath(const QString &firmwarePath, int node)
{
    const QFileInfo firmware(firmwarePath);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    return firmware.absoluteDir().filePath(
        QStringLiteral("drive%1-before-%2-%3.drc").arg(node).arg(firmware.completeBaseName(), stamp));
}

// Saves the settings of the running drive before the update, which may reset them. Without a
// complete backup the drive is not restarted.
bool backUpSettings(Session &session, const CliArgs &args, int node, CliIo &io)
{
    if (args.isSet(QStringLiteral("no-backup")))
        return true;
    const QString path = args.isSet(QStringLiteral("backup"))
                             ? args.value(QStringLiteral("backup"))
                             : defaultBackupPath(args.arguments.at(1), node);
    Parameters set;
    QString problem;
    QString reason;
    if (!session.readParameters(&set))
        problem = QStringLiteral("the drive's settings could not be read");
    else if (!(problem = saveSettings(set, path, &reason)).isEmpty())
        problem += QStringLiteral(": ") + reason;
    if (!problem.isEmpty()) {
        io.err << "No backup of the settings (" << problem << "); the drive was not restarted. "
               << "--backup FILE saves them elsewhere, --no-backup goes ahead without.\n";
        return false;
    }
    io.err << "Settings of the drive at bus address " << node << " saved to " << path << '\n';
    return true;
}

// Looks for the restarted drive in its bootloader: at the address it ran at, else at 255, where
// a bootloader waits that has no address of its own (as after a start at the one-time address).
bool findBootloader(Session &session, const QString &port, int node, int hwType, CliIo &io)
{
    const QList<int> addresses =
        node == kBootloaderAddress ? QList<int>{node} : QList<int>{node, kBootloaderAddress};
    for (int address : addresses) {
        bool unanswered = false;
        if (session.adapterLost())
            return false;
        if (!session.tryConnect(port, address, &unanswered))
            continue;
        if (session.upgradeMode() && session.worker().hwTypeValue() == hwType) {
            io.err << "The drive runs its bootloader at bus address " << address << '\n';
            return true;
        }
        session.disconnect();
    }
    io.err << "The drive at bus address " << node << " did not come back in its bootloader: no "
           << Connection::modelName(hwType, true) << " in its bootloader answers at bus address "
           << node << " or " << kBootloaderAddress << ". vorlanectl scan " << port
           << " lists what answers.\n";
    return false;
}

// The drive runs its firmware: back up its settings, restart it into its bootloader and
// connect to the bootloader.
bool restartIntoBootloader(Session &session, const CliArgs &args, int node, CliIo &io)
{
    if (!args.isSet(QStringLiteral("yes"))) {
        io.err << "The drive at bus address " << node
               << " runs its firmware: it restarts into its bootloader for the update, and its "
                  "settings may be reset. Run again with --yes to go ahead.\n";
        return false;
    }
    if (!backUpSettings(session, args, node, io))
        return false;
    io.err << "Restarting the drive into its bootloader...\n";
    io.err.flush();
    const int hwType = session.worker().hwTypeValue();
    if (!session.run(task::RestartBootloader))
        return false;
    session.disconnect();
    return findBootloader(session, args.port, node, hwType, io);
}

// Looks for the freshly started firmware; a started drive may need a moment to answer.
bool findStartedDrive(Session &session, const QString &port, CliIo &io)
{
    for (int attempt = 0; attempt < 3 && !session.adapterLost(); ++attempt) {
        bool ok = false;
        for (const NodeType &node : session.scan(port, &ok)) {
            if (node.address == kStartedAddress && !node.upgradeMode) {
                io.out << "The drive now answers as " << nodeDescription(node) << '\n';
                return true;
            }
        }
        QThread::msleep(1000);
    }
    io.err << "The drive did not answer at bus address " << kStartedAddress
           << " after the installation\n";
    return false;
}

// Reads and checks the firmware file, and that the backup would not replace it, before the
// bus is touched.
int readFirmwareFile(const CliArgs &args, FirmwareFile *file, CliIo &io)
{
    const QString path = args.arguments.at(1);
    const QString problem = file->loadForItsOwnFamily(path);
    if (!problem.isEmpty()) {
        io.err << path << ": " << problem << '\n';
        return cliexit::kRefusedFile;
    }
    if (args.isSet(QStringLiteral("backup")) &&
        QFileInfo(args.value(QStringLiteral("backup"))) == QFileInfo(path))
        return usageError(QStringLiteral("--backup names the firmware file %1 itself; give the "
                                         "backup another name")
                              .arg(path),
                          io.err);
    return cliexit::kOk;
}

} // namespace

int runFlash(Session &session, const CliArgs &args, CliIo &io)
{
    int node = 0;
    const QString badNode = nodeProblem(args.arguments.at(0), &node);
    if (!badNode.isEmpty())
        return usageError(badNode, io.err);
    const QString path = args.arguments.at(1);
    FirmwareFile file;
    const int refused = readFirmwareFile(args, &file, io);
    if (refused != cliexit::kOk)
        return refused;
    if (!session.connectTo(args.port, node))
        return cliexit::kFailed;
    const int hwType = session.worker().hwTypeValue();
    if (deviceFamily(file.deviceTypeId) != deviceFamily(hwType)) {
        io.err << "Selected firmware file not meant for the connected device type (the file is "
                  "for device type "
               << file.deviceTypeId << ", the drive is " << Connection::modelName(hwType, true)
               << ")\n";
        return cliexit::kRefusedFile;
    }
    if (!session.upgradeMode() && !restartIntoBootloader(session, args, node, io))
        return cliexit::kFailed;

    const bool pelton = session.worker().identity().family == DriveFamily::Pelton;
    if (pelton && args.isSet(QStringLiteral("factory-reset")))
        io.err << "--factory-reset has no effect on a drive of the Pelton family\n";
    FlashProgress progress(io.err, paddedBytes(file.ioImage.size()),
                           pelton ? paddedBytes(file.coreImage.size()) : 0);
    bool succeeded = false;
    QString final;
    QObject context;
    QObject::connect(&session.worker(), &Connection::firmwareUpgradeMsg, &context,
                     [&](const QString &msg, bool done, bool failed) {
                         if (!done)
                             return progress.line(msg);
                         succeeded = !failed;
                         final = terminalText(msg);
                     });
    session.worker().setFirmwareFile(QFileInfo(path).absoluteFilePath(),
                                     args.isSet(QStringLiteral("factory-reset")));
    const bool ran = session.run(task::InstallFirmware, installTimeoutMs(file));
    progress.endBar();
    (succeeded ? io.out : io.err) << final << '\n';
    if (!ran || !succeeded)
        return cliexit::kFailed;
    session.disconnect();
    return findStartedDrive(session, args.port, io) ? cliexit::kOk : cliexit::kFailed;
}
