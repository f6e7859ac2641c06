#include "machinebackup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "latereplies.h"
#include "manifest.h"
#include "parametertable.h"
#include "programversion.h"
#include "savefile.h"
#include "savefolder.h"
#include "settingsfile.h"

namespace {

// Gives the texts below their context for the window's translations.
struct BackupText
{
    Q_DECLARE_TR_FUNCTIONS(MachineBackup)
};

QString addressList(const QList<int> &addresses)
{
    QStringList list;
    for (int a : addresses)
        list << QString::number(a);
    return list.join(QStringLiteral(", "));
}

// The file just saved, read back as a load would read it: a file cut short on a full disk
// must not pass for a backup.
QString readBackProblem(const QString &path, QString *sha256)
{
    Parameters check = buildParameterTable();
    bool loaded = false;
    loadSettings(check, path, {}, &loaded);
    if (!loaded)
        return BackupText::tr("the saved file does not read back whole");
    QString why;
    *sha256 = machinefile::fileSha256(path, &why);
    return sha256->isEmpty() ? why : QString();
}

// Reads one drive and saves its file into the draft: the manifest's entry, or the failure.
BackupDrive backupDrive(MachineBus &bus, const NodeType &node, const FolderDraft &draft,
                        ManifestDrive *entry)
{
    BackupDrive d;
    d.address = node.address;
    d.outcome = BackupDrive::Outcome::Failed;
    bool unanswered = false;
    const bool connected = bus.connect(node.address, &unanswered);
    Parameters set;
    if (!connected) {
        d.detail = unanswered ? BackupText::tr("no drive answers there any more")
                              : BackupText::tr("it could not be connected");
    } else if (bus.upgradeMode()) {
        d.detail = BackupText::tr("it runs its bootloader now");
    } else if (!bus.readAll(&set)) {
        d.detail = BackupText::tr("the read of its parameters failed");
    } else {
        const DriveIdentity id = bus.identity();
        d.model = id.model;
        d.serial = qint64(set.byName(QStringLiteral("HWSERIAL")).value);
        d.file = machinefile::driveFileName(d.address, d.model, d.serial);
        *entry = {d.address,      d.model, id.hwType, d.serial, bus.firmwareVersion(),
                  id.vxFwVersion, d.file,  QString()};
        QString reason;
        const QString path = draft.filePath(d.file);
        if (!saveSettings(set, path, &reason).isEmpty())
            d.detail = BackupText::tr("its file could not be saved: %1").arg(reason);
        else
            d.detail = readBackProblem(path, &entry->sha256);
        if (d.detail.isEmpty())
            d.outcome = BackupDrive::Outcome::Saved;
    }
    if (!bus.adapterLost())
        bus.disconnect();
    return d;
}

// The drives of the scan; the problem that stops the backup, or empty.
QString scanned(MachineBus &bus, QList<NodeType> *nodes, BackupResult &r)
{
    QList<int> spoiled;
    int lateMs = 0;
    if (!bus.scan(nodes, &spoiled, &lateMs))
        return BackupText::tr("The bus could not be scanned.");
    if (lateMs > 0)
        return lateScanRepliesText(lateMs);
    if (!spoiled.isEmpty())
        return BackupText::tr(
                   "Spoiled replies from bus addresses %1 during the scan: a drive there would be "
                   "missing from the backup.")
            .arg(addressList(spoiled));
    bool running = false;
    for (const NodeType &node : std::as_const(*nodes)) {
        running = running || !node.upgradeMode;
        if (node.upgradeMode) {
            BackupDrive d;
            d.address = node.address;
            d.model = deviceModelName(node.hwType, false);
            d.outcome = BackupDrive::Outcome::InBootloader;
            r.drives << d;
        }
    }
    return running
               ? QString()
               : BackupText::tr("No drive that runs its firmware answered on %1.").arg(bus.port());
}

// The manifest saved beside the files, and the folder put in place.
QString committed(FolderDraft &draft, const MachineManifest &m, bool replace)
{
    const QString why = saveFileContents(draft.filePath(QLatin1String(machinefile::kManifestName)),
                                         machinefile::manifestJson(m));
    if (!why.isEmpty())
        return BackupText::tr("machine.json could not be saved: %1").arg(why);
    const QString commit = draft.commit(replace);
    return commit.isEmpty()
               ? QString()
               : BackupText::tr("the backup folder could not be put in place: %1").arg(commit);
}

} // namespace

QString backupTargetProblem(const QString &dir, bool replace)
{
    const QFileInfo info(dir);
    const QString shown = QDir::toNativeSeparators(dir);
    if (!info.exists())
        return QFileInfo(info.absolutePath()).isDir()
                   ? QString()
                   : BackupText::tr("The folder %1 would go in does not exist.").arg(shown);
    if (!info.isDir())
        return BackupText::tr("%1 is not a folder.").arg(shown);
    if (QDir(dir).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return QString();
    if (!replace)
        return BackupText::tr("%1 is not empty.").arg(shown);
    if (!QFileInfo(QDir(dir).filePath(QLatin1String(machinefile::kManifestName))).isFile())
        return BackupText::tr("%1 holds other files than a machine backup: it is never replaced.")
            .arg(shown);
    return QString();
}

BackupResult backupMachine(MachineBus &bus, const QString &dir, bool replace,
                           const MachineProgress &progress)
{
    BackupResult r;
    r.problem = backupTargetProblem(dir, replace);
    r.targetRefused = !r.problem.isEmpty();
    QList<NodeType> nodes;
    if (r.problem.isEmpty())
        r.problem = scanned(bus, &nodes, r);
    FolderDraft draft(dir);
    if (r.problem.isEmpty())
        r.problem = draft.start();
    if (!r.problem.isEmpty())
        return r;
    MachineManifest m{
        QDateTime::currentDateTimeUtc(), QLatin1String(kProgramVersion), bus.port(), {}};
    QList<NodeType> running;
    for (const NodeType &node : std::as_const(nodes)) {
        if (!node.upgradeMode)
            running << node;
    }
    for (int i = 0; i < running.size(); ++i) {
        const NodeType &node = running.at(i);
        if (progress && !progress(i, int(running.size()), machineDriveName(node.address))) {
            r.problem = BackupText::tr("Stopped before bus address %1.").arg(node.address);
            return r;
        }
        ManifestDrive entry;
        const BackupDrive d = backupDrive(bus, node, draft, &entry);
        r.drives << d;
        if (d.outcome != BackupDrive::Outcome::Saved) {
            r.problem = QStringLiteral("%1: %2").arg(machineDriveName(d.address, d.model, d.serial),
                                                     d.detail);
            return r;
        }
        m.drives << entry;
    }
    r.problem = committed(draft, m, replace);
    r.complete = r.problem.isEmpty();
    std::stable_sort(
        r.drives.begin(), r.drives.end(),
        [](const BackupDrive &a, const BackupDrive &b) { return a.address < b.address; });
    return r;
}

MachineLine backupLine(const BackupDrive &d)
{
    MachineLine line{d.address, machineDriveLabel(d.model, d.serial), QString()};
    switch (d.outcome) {
    case BackupDrive::Outcome::Saved:
        line.result = BackupText::tr("saved to %1").arg(d.file);
        break;
    case BackupDrive::Outcome::InBootloader:
        line.result = BackupText::tr("runs its bootloader, no settings to save");
        break;
    case BackupDrive::Outcome::Failed:
        line.result = BackupText::tr("not saved, %1").arg(d.detail);
        break;
    case BackupDrive::Outcome::NotReached:
        line.result = BackupText::tr("not saved");
        break;
    }
    return line;
}
