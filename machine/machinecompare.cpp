#include "machinecompare.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <algorithm>

#include "backupfiles.h"
#include "settingsdifftext.h"

namespace {

// Gives the texts below their context for the window's translations.
struct CompareText
{
    Q_DECLARE_TR_FUNCTIONS(MachineCompare)
};

const NodeType *findNode(const QList<NodeType> &nodes, int address)
{
    for (const NodeType &node : nodes) {
        if (node.address == address)
            return &node;
    }
    return nullptr;
}

// Reads the drive and compares it with its file.
void compareRead(MachineBus &bus, const QString &dir, CompareDrive &c)
{
    bool unanswered = false;
    Parameters set;
    if (!bus.connect(c.address, &unanswered)) {
        c.state = unanswered ? CompareDrive::State::Missing : CompareDrive::State::NotRead;
        c.detail = unanswered ? QString() : CompareText::tr("it could not be connected");
    } else if (bus.upgradeMode()) {
        c.state = CompareDrive::State::InBootloader;
    } else if (!bus.readAll(&set)) {
        c.state = CompareDrive::State::NotRead;
        c.detail = CompareText::tr("the read of its parameters failed");
    } else {
        const DriveIdentity id = bus.identity();
        c.model = id.model;
        c.serial = qint64(set.byName(QStringLiteral("HWSERIAL")).value);
        c.diff = diffSettings(set, QDir(dir).filePath(c.backup.file), modelOfType);
        c.compared = true;
        if (!c.diff.refusal.isEmpty()) {
            c.state = CompareDrive::State::FileRefused;
            c.detail = c.diff.refusal;
        } else if (id.hwType != c.backup.hwType) {
            c.state = CompareDrive::State::OtherModel;
        } else if (c.serial != c.backup.serial) {
            c.state = CompareDrive::State::Replaced;
        } else {
            c.state = c.diff.equal() ? CompareDrive::State::Same : CompareDrive::State::Differs;
        }
    }
    if (!bus.adapterLost())
        bus.disconnect();
}

CompareDrive compareBackupDrive(MachineBus &bus, const QString &dir, const ManifestDrive &b,
                                const QList<NodeType> &nodes, bool scanInDoubt)
{
    CompareDrive c;
    c.address = b.address;
    c.inBackup = true;
    c.backup = b;
    c.detail = backupFileProblem(dir, b);
    const NodeType *node = findNode(nodes, b.address);
    if (!c.detail.isEmpty()) {
        c.state = CompareDrive::State::FileRefused;
    } else if (node && node->upgradeMode) {
        c.state = CompareDrive::State::InBootloader;
    } else if (node) {
        compareRead(bus, dir, c);
    } else if (scanInDoubt) {
        compareRead(bus, dir, c); // its own connect tells whether it is there
    } else {
        c.state = CompareDrive::State::Missing;
    }
    return c;
}

QString indented(const QString &text)
{
    QString out;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        out += QLatin1String("  ") + line + QLatin1Char('\n');
    return out;
}

QString stateKey(CompareDrive::State state)
{
    switch (state) {
    case CompareDrive::State::Same:
        return QStringLiteral("same");
    case CompareDrive::State::Differs:
        return QStringLiteral("differs");
    case CompareDrive::State::Replaced:
        return QStringLiteral("replaced");
    case CompareDrive::State::OtherModel:
        return QStringLiteral("otherModel");
    case CompareDrive::State::Missing:
        return QStringLiteral("missing");
    case CompareDrive::State::Added:
        return QStringLiteral("added");
    case CompareDrive::State::InBootloader:
        return QStringLiteral("bootloader");
    case CompareDrive::State::FileRefused:
        return QStringLiteral("fileRefused");
    case CompareDrive::State::NotRead:
        break;
    }
    return QStringLiteral("notRead");
}

} // namespace

CompareResult compareMachine(MachineBus &bus, const QString &dir, const MachineProgress &progress)
{
    CompareResult r;
    MachineManifest m;
    r.problem = machinefile::readManifest(dir, &m);
    r.refusedInput = !r.problem.isEmpty();
    QList<NodeType> nodes;
    QList<int> spoiled;
    int lateMs = 0;
    if (r.problem.isEmpty() && !bus.scan(&nodes, &spoiled, &lateMs))
        r.problem = CompareText::tr("The bus could not be scanned.");
    if (!r.problem.isEmpty())
        return r;
    for (int i = 0; i < m.drives.size(); ++i) {
        const ManifestDrive &b = m.drives.at(i);
        if (progress && !progress(i, int(m.drives.size()), machineDriveName(b.address))) {
            r.problem = CompareText::tr("Stopped before bus address %1.").arg(b.address);
            return r;
        }
        r.drives << compareBackupDrive(bus, dir, b, nodes,
                                       lateMs > 0 || spoiled.contains(b.address));
        if (bus.adapterLost()) {
            r.problem = CompareText::tr("The adapter has gone: the comparison is not complete.");
            return r;
        }
    }
    for (const NodeType &node : std::as_const(nodes)) {
        if (m.drive(node.address))
            continue;
        CompareDrive c;
        c.address = node.address;
        c.state = node.upgradeMode ? CompareDrive::State::InBootloader : CompareDrive::State::Added;
        c.model = deviceModelName(node.hwType, false);
        r.drives << c;
    }
    std::sort(r.drives.begin(), r.drives.end(),
              [](const CompareDrive &a, const CompareDrive &b) { return a.address < b.address; });
    return r;
}

MachineLine compareLine(const CompareDrive &c, const PlainText &plain)
{
    // A drive that was not read is named as the backup has it.
    const bool read = !c.model.isEmpty() && c.state != CompareDrive::State::FileRefused &&
                      c.state != CompareDrive::State::NotRead;
    MachineLine line{c.address,
                     read ? machineDriveLabel(c.model, c.serial)
                          : machineDriveLabel(c.backup.model, c.backup.serial),
                     QString()};
    switch (c.state) {
    case CompareDrive::State::Same:
        line.result = CompareText::tr("the same as %1").arg(c.backup.file);
        break;
    case CompareDrive::State::Differs:
        line.result = CompareText::tr("loading %1 would change:").arg(c.backup.file);
        break;
    case CompareDrive::State::Replaced:
        line.result = CompareText::tr("replaced, the backup's drive there has serial %1")
                          .arg(c.backup.serial);
        break;
    case CompareDrive::State::OtherModel:
        line.result = CompareText::tr("another model than the backup's %1").arg(c.backup.model);
        break;
    case CompareDrive::State::Missing:
        line.result = CompareText::tr("missing, nothing answers there");
        break;
    case CompareDrive::State::Added:
        line.result = CompareText::tr("not in the backup");
        break;
    case CompareDrive::State::InBootloader:
        line.result = c.inBackup ? CompareText::tr("runs its bootloader, not compared")
                                 : CompareText::tr("runs its bootloader, not in the backup");
        break;
    case CompareDrive::State::FileRefused:
        line.result = CompareText::tr("its file is refused: %1").arg(plain(c.detail));
        break;
    case CompareDrive::State::NotRead:
        line.result = CompareText::tr("not compared, %1").arg(plain(c.detail));
        break;
    }
    return line;
}

QString compareDriveText(const CompareDrive &c, const PlainText &plain)
{
    QString text = machineLineText(compareLine(c, plain)) + QLatin1Char('\n');
    if (c.compared && !c.diff.differences.isEmpty())
        text += indented(settingsDiffText(c.diff, CompareText::tr("Drive"), c.backup.file));
    return text;
}

QJsonObject compareResultJson(const CompareResult &r, const PlainText &plain)
{
    QJsonArray drives;
    bool equal = r.problem.isEmpty();
    for (const CompareDrive &c : r.drives) {
        equal = equal && !c.differs();
        QJsonObject o{{"address", c.address}, {"state", stateKey(c.state)}};
        if (!c.model.isEmpty())
            o.insert(QStringLiteral("model"), c.model);
        if (c.serial >= 0)
            o.insert(QStringLiteral("serial"), c.serial);
        if (c.inBackup)
            o.insert(QStringLiteral("backup"), QJsonObject{{"model", c.backup.model},
                                                           {"serial", c.backup.serial},
                                                           {"file", c.backup.file}});
        if (!c.detail.isEmpty())
            o.insert(QStringLiteral("detail"), plain(c.detail));
        if (c.compared)
            o.insert(QStringLiteral("diff"),
                     settingsDiffJson(c.diff, plain(c.diff.refusal), plain(c.diff.warning)));
        drives.append(o);
    }
    QJsonObject o{{"equal", equal}, {"drives", drives}};
    if (!r.problem.isEmpty())
        o.insert(QStringLiteral("problem"), r.problem);
    return o;
}
