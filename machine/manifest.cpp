/*
 * Writes and reads a backup's JSON manifest and computes the checksums of its files. Reading is
 * strict: one bad or repeated drive entry refuses the whole manifest, so a restore does not work
 * from half a list. Each entry passes through driveFromJson, which checks number bounds, file name
 * and checksum form before the entry is added. Functions that can fail report the reason as
 * translated text, and the caller's manifest is filled only on success.
 */
#include "manifest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("MachineManifest", source);
}

QJsonObject driveJson(const ManifestDrive &d)
{
    return QJsonObject{{"address", d.address},    {"model", d.model},
                       {"hwType", d.hwType},      {"serial", d.serial},
                       {"firmware", d.fwVersion}, {"vantixFirmware", d.vxFwVersion},
                       {"file", d.file},          {"sha256", d.sha256}};
}

// A whole number of the object within the bounds; false when it is missing or anything else.
bool wholeNumber(const QJsonObject &o, const char *key, qint64 min, qint64 max, qint64 *out)
{
    // JSON numbers arrive as doubles, so 12.5 is refused because its whole part, 12, differs from
    // it. A missing value or a string fails isDouble. *out is left alone on failure.
    const QJsonValue v = o.value(QLatin1String(key));
    const double d = v.toDouble(-1.5);
    if (!v.isDouble() || d != qint64(d) || d < min || d > max)
        return false;
    *out = qint64(d);
    return true;
}

// A file name that stays inside the backup folder.
bool plainFileName(const QString &name)
{
    // With no slash or backslash allowed, the name cannot lead into another folder, and a leading
    // dot is refused separately.
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_.()-]+\\.drc$"));
    return allowed.match(name).hasMatch() && !name.startsWith(QLatin1Char('.'));
}

bool driveFromJson(const QJsonObject &o, ManifestDrive *d)
{
    qint64 address = 0, hwType = 0, fw = 0, vx = 0;
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    d->model = o.value(QLatin1String("model")).toString();
    d->file = o.value(QLatin1String("file")).toString();
    d->sha256 = o.value(QLatin1String("sha256")).toString();
    // The tests stop at the first failure, by which time *d is partly filled, so callers must drop
    // it when this returns false. The serial number's bounds take in both signed and unsigned
    // 32-bit values, from -2147483648 to 4294967295.
    const bool ok = wholeNumber(o, "address", 1, 255, &address) &&
                    wholeNumber(o, "hwType", 0, 0x7FFFFFFF, &hwType) &&
                    wholeNumber(o, "serial", -0x80000000LL, 0xFFFFFFFFLL, &d->serial) &&
                    wholeNumber(o, "firmware", -0x80000000LL, 0x7FFFFFFF, &fw) &&
                    wholeNumber(o, "vantixFirmware", -0x80000000LL, 0x7FFFFFFF, &vx) &&
                    plainFileName(d->file) && hex.match(d->sha256).hasMatch();
    // The bounds above make these narrowing casts lossless.
    d->address = int(address);
    d->hwType = int(hwType);
    d->fwVersion = int(fw);
    d->vxFwVersion = int(vx);
    return ok;
}

} // namespace

// The pointer leads into drives and holds only until that list changes. A null pointer means no
// entry, which readManifest also uses to find repeated addresses.
const ManifestDrive *MachineManifest::drive(int address) const
{
    for (const ManifestDrive &d : drives) {
        if (d.address == address)
            return &d;
    }
    return nullptr;
}

namespace machinefile {

QString driveFileName(int address, const QString &model, qint64 serial)
{
    QString name = model;
    // A run of other characters becomes one underscore, so "A/B. 2" gives "A_B_2". That keeps the
    // name within what plainFileName accepts and free of percent signs, which the later arg calls
    // could take for place markers.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9()-]+")), QStringLiteral("_"));
    return QStringLiteral("%1-%2-%3.drc")
        .arg(address, 3, 10, QLatin1Char('0'))
        .arg(name)
        .arg(serial);
}

QByteArray manifestJson(const MachineManifest &m)
{
    QJsonArray drives;
    for (const ManifestDrive &d : m.drives)
        drives.append(driveJson(d));
    const QJsonObject o{{"format", QLatin1String(kFormat)},
                        {"version", kVersion},
                        {"created", m.created.toUTC().toString(Qt::ISODate)},
                        {"programVersion", m.programVersion},
                        {"port", m.port},
                        {"drives", drives}};
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

QString readManifest(const QString &dir, MachineManifest *out)
{
    const QString path = QDir(dir).filePath(QLatin1String(kManifestName));
    if (!QFileInfo(path).isFile())
        return text(QT_TRANSLATE_NOOP("MachineManifest", "%1 holds no machine.json: it is no "
                                                         "machine backup"))
            .arg(QDir::toNativeSeparators(dir));
    QFile file(path);
    QJsonParseError parse;
    // A file that cannot be opened gives an empty document, which the object test below refuses
    // like broken JSON.
    const QJsonDocument doc = file.open(QIODevice::ReadOnly)
                                  ? QJsonDocument::fromJson(file.readAll(), &parse)
                                  : QJsonDocument();
    const QJsonObject o = doc.object();
    const QString unreadable =
        text(QT_TRANSLATE_NOOP("MachineManifest", "%1 cannot be read as a machine backup's "
                                                  "manifest"))
            .arg(QDir::toNativeSeparators(path));
    if (!doc.isObject() || o.value(QLatin1String("format")).toString() != QLatin1String(kFormat))
        return unreadable;
    // A missing version reads as 0 and is refused here too.
    if (o.value(QLatin1String("version")).toInt() != kVersion)
        return text(QT_TRANSLATE_NOOP("MachineManifest", "%1 is of another version of the "
                                                         "machine backup: try a later Vorlane"))
            .arg(QDir::toNativeSeparators(path));
    MachineManifest m;
    m.created = QDateTime::fromString(o.value(QLatin1String("created")).toString(), Qt::ISODate);
    m.programVersion = o.value(QLatin1String("programVersion")).toString();
    m.port = o.value(QLatin1String("port")).toString();
    for (const QJsonValue &v : o.value(QLatin1String("drives")).toArray()) {
        ManifestDrive d;
        // The order matters: the entry is converted only if it is an object, and its address is
        // looked up only once it is valid.
        if (!v.isObject() || !driveFromJson(v.toObject(), &d) || m.drive(d.address))
            return unreadable;
        m.drives.append(d);
    }
    // toArray gives an empty list for anything but an array, so the loop is skipped and the
    // refusal happens here.
    if (m.drives.isEmpty() || !o.value(QLatin1String("drives")).isArray())
        return unreadable;
    *out = m;
    return QString();
}

QString fileSha256(const QString &path, QString *problem)
{
    QFile file(path);
    // Only a regular file: a FIFO or a device would block the reader or never end.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        *problem =
            QFileInfo(path).exists()
                ? (file.error() != QFileDevice::NoError
                       ? file.errorString()
                       : text(QT_TRANSLATE_NOOP("MachineManifest", "it is not a regular file")))
                : text(QT_TRANSLATE_NOOP("MachineManifest", "it is missing"));
        return QString();
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Hashes the file from the open device, so it need not be held in memory as a whole.
    if (!hash.addData(&file)) {
        *problem = file.errorString();
        return QString();
    }
    // toHex writes lower-case digits, the form driveFromJson demands of a stored checksum.
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace machinefile
