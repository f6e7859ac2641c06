#include "settingsfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "actingoverrides.h"
#include "programversion.h"
#include "savefile.h"

namespace {

const char kHeader[] = "Header";
const char kArray[] = "QMT3Params";
constexpr int kProgramVersionInt = 11000;

// Values that belong to the drive a file was saved from, never taken from a file.
bool isIdentity(const QString &name)
{
    return name == QLatin1String("FWVER") || name == QLatin1String("VXFWVER") ||
           name == QLatin1String("HWSERIAL") || name == QLatin1String("BUILDREVISION");
}

// The header's file version, its key looked up in any letter case; 0 when missing.
int fileVersion(QSettings &file)
{
    const QStringList keys = file.childKeys();
    for (const QString &key : keys) {
        if (key.compare(QLatin1String("DRCversion"), Qt::CaseInsensitive) == 0)
            return file.value(key).toInt();
    }
    return 0;
}

// A number of an element: a key that is there must hold a finite number ("abc", an empty
// value, "nan" are no value to hand on to a drive); a missing one reads as 0.
bool readNumber(const QSettings &file, const QString &key, double *number)
{
    const QVariant stored = file.value(key);
    bool ok = true;
    *number = stored.isValid() ? stored.toDouble(&ok) : 0;
    return ok && std::isfinite(*number);
}

// The element at the array's current index; false when a value or range is no number.
bool entryFromFile(const QSettings &file, Parameter *p)
{
    p->name = file.value(QStringLiteral("name")).toString();
    p->addr = file.value(QStringLiteral("addr")).toInt();
    p->scaling = file.value(QStringLiteral("scaling")).toDouble();
    p->offset = file.value(QStringLiteral("offset")).toDouble();
    p->readonly = file.value(QStringLiteral("readonly")).toBool();
    const bool numbers = readNumber(file, QStringLiteral("value"), &p->value) &&
                         readNumber(file, QStringLiteral("min"), &p->min) &&
                         readNumber(file, QStringLiteral("max"), &p->max);
    return numbers;
}

// Whether an element holds its value and range: one without them would load them as 0, and
// the page field, its range 0 to 0, would give the drive 0 (a KVP of 321 applied as 0).
bool holdsNumbers(const QSettings &file, const QString &group)
{
    for (const char *key : {"/value", "/min", "/max"}) {
        if (!file.contains(group + QLatin1String(key)))
            return false;
    }
    return true;
}

// The number of elements of the file's array; 0 when the array is not whole. The INI writer
// writes the count last, so a file cut short (in copying, on a full disk) has no count, or a
// count cut to fewer digits: the elements must be numbered exactly 1 to the count, each with
// its name, value and range.
int wholeArraySize(QSettings &file)
{
    file.beginGroup(QLatin1String(kArray));
    const QStringList groups = file.childGroups();
    const int count = file.value(QStringLiteral("size")).toInt();
    bool numbered = count > 0 && groups.size() == count;
    for (const QString &group : groups) {
        bool isNumber = false;
        const int n = group.toInt(&isNumber);
        numbered = numbered && isNumber && n >= 1 && n <= count &&
                   !file.value(group + QStringLiteral("/name")).toString().isEmpty() &&
                   holdsNumbers(file, group);
    }
    file.endGroup();
    return numbered ? count : 0;
}

// An override pair of the file that would write to a register with an effect at every apply:
// the message refusing the file, or an empty text.
QString actingOverrideRefusal(const Parameter &fromFile)
{
    const ActingOverride acting = actingOverride(fromFile.name, fromFile.value);
    if (acting.slot == 0)
        return QString();
    return QCoreApplication::translate("SettingsFile",
                                       "Parameter override %1 in the file aims at drive address "
                                       "%2 (%3). A settings file may not command the drive: "
                                       "nothing was loaded.")
        .arg(QString::number(acting.slot), actingAddressText(acting), acting.effect);
}

// The set's names in order, each with its place in the set (table order among equal names):
// a file entry then finds its entries without a scan of the whole table.
using NameIndex = std::vector<std::pair<QString, int>>;

NameIndex indexByName(const Parameters &set)
{
    NameIndex index;
    index.reserve(std::size_t(set.count()));
    for (int j = 0; j < set.count(); ++j)
        index.emplace_back(set.at(j).name, j);
    std::stable_sort(index.begin(), index.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    return index;
}

// The places of the entries of that name.
std::pair<NameIndex::const_iterator, NameIndex::const_iterator> placesOf(const NameIndex &index,
                                                                         const QString &name)
{
    return std::equal_range(index.begin(), index.end(), std::make_pair(name, 0),
                            [](const auto &a, const auto &b) { return a.first < b.first; });
}

// Where a file type and the set's type were found to differ.
struct TypeMismatch
{
    bool found = false;
    int fileType = 0;
    int currentType = 0;
};

// Takes the file's entry into every entry of that name; the device type is only compared.
void takeEntry(Parameters &work, const Parameters &set, const NameIndex &index,
               const Parameter &fromFile, TypeMismatch &mismatch)
{
    const auto places = placesOf(index, fromFile.name);
    for (auto place = places.first; place != places.second; ++place) {
        const int j = place->second;
        const Parameter current = set.at(j);
        if (current.name == QLatin1String("HWTYPE")) {
            if (current.value != 0 && current.value != fromFile.value) {
                mismatch.found = true;
                mismatch.fileType = truncateToInt32(fromFile.value);
                mismatch.currentType = truncateToInt32(current.value);
            }
            continue;
        }
        // Only the values and ranges come from the file: where and how a value is written
        // stays the table's, so an edited file cannot send a value to another parameter.
        Parameter merged = current;
        merged.value = fromFile.value;
        merged.min = fromFile.min;
        merged.max = fromFile.max;
        work.replaceAt(j, merged);
    }
}

void writeEntries(QSettings &file, const Parameters &set)
{
    file.beginGroup(QLatin1String(kHeader));
    file.setValue(QStringLiteral("DRCVersion"), kSettingsFileVersion);
    file.setValue(QStringLiteral("VorlaneVersion"), QLatin1String(kProgramVersion));
    file.setValue(QStringLiteral("VorlaneVersionInt"), kProgramVersionInt);
    file.endGroup();
    file.beginWriteArray(QLatin1String(kArray));
    for (int i = 0; i < set.count(); ++i) {
        const Parameter p = set.at(i);
        file.setArrayIndex(i);
        file.setValue(QStringLiteral("name"), p.name);
        file.setValue(QStringLiteral("addr"), p.addr);
        file.setValue(QStringLiteral("scaling"), p.scaling);
        file.setValue(QStringLiteral("offset"), p.offset);
        file.setValue(QStringLiteral("readonly"), p.readonly);
        file.setValue(QStringLiteral("value"), p.value);
        file.setValue(QStringLiteral("min"), p.min);
        file.setValue(QStringLiteral("max"), p.max);
    }
    file.endArray();
}

// The new file's text, written by the INI writer into a draft that starts as a copy of the
// old file; empty with the reason when that failed.
QByteArray draftText(const Parameters &set, const QString &path, QString *reason)
{
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        *reason = scratch.errorString();
        return QByteArray();
    }
    const QString draft = scratch.filePath(QStringLiteral("settings.drc"));
    if (QFileInfo(path).isFile()) {
        QFile old(path);
        if (!old.copy(draft)) {
            *reason = old.errorString();
            return QByteArray();
        }
    }
    {
        QSettings file(draft, QSettings::IniFormat);
        writeEntries(file, set);
        file.sync();
        if (file.status() != QSettings::NoError) {
            *reason = file.status() == QSettings::FormatError
                          ? QCoreApplication::translate("SettingsFile", "it is not a settings file")
                          : QCoreApplication::translate("SettingsFile",
                                                        "the settings could not be written");
            return QByteArray();
        }
    }
    QFile text(draft);
    if (!text.open(QIODevice::ReadOnly)) {
        *reason = text.errorString();
        return QByteArray();
    }
    return text.readAll();
}

} // namespace

QString saveSettings(const Parameters &set, const QString &path, QString *reason)
{
    QString why;
    const QByteArray text = draftText(set, path, &why);
    if (why.isEmpty())
        why = saveFileContents(path, text);
    if (why.isEmpty())
        return QString();
    if (reason)
        *reason = why;
    return QCoreApplication::translate("SettingsFile", "Error writing settings to file %1")
        .arg(path);
}

QString loadSettings(Parameters &set, const QString &path, const DeviceNamer &modelName,
                     bool *loaded)
{
    if (loaded)
        *loaded = false;
    const QString cannotRead =
        QCoreApplication::translate("SettingsFile", "Error reading settings from file %1.")
            .arg(path);
    // A FIFO or a device would block the reader or never end: only regular files are read.
    if (!QFileInfo(path).isFile())
        return cannotRead;
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QLatin1String(kHeader));
    const int version = fileVersion(file);
    const QString savedWith = file.value(QStringLiteral("VorlaneVersion")).toString();
    file.endGroup();
    const QString note = savedWith.isEmpty()
                             ? QString()
                             : QCoreApplication::translate(
                                   "SettingsFile", " File was saved with Vorlane version %1.")
                                   .arg(savedWith);
    const QString readError = cannotRead + note;
    // A file that cannot be opened at all is a read error, not an unknown file version.
    if (!QFile(path).open(QIODevice::ReadOnly))
        return readError;
    if (version != kSettingsFileVersion && version != kSettingsFileOldVersion)
        return QCoreApplication::translate(
                   "SettingsFile",
                   "Unsupported file type or version. Try with later Vorlane version.") +
               note;

    Parameters work = set;
    const NameIndex index = indexByName(set);
    TypeMismatch mismatch;
    // A file with no entries, or fewer than its count, was cut short: nothing of it is taken.
    const int size = wholeArraySize(file);
    if (size == 0)
        return readError;
    file.beginReadArray(QLatin1String(kArray));
    for (int i = 0; i < size; ++i) {
        file.setArrayIndex(i);
        Parameter fromFile;
        if (!entryFromFile(file, &fromFile))
            return readError;
        if (isIdentity(fromFile.name))
            fromFile.value = -1;
        const auto places = placesOf(index, fromFile.name);
        if (places.first == places.second || fromFile.name == QLatin1String("NULL"))
            return QCoreApplication::translate("SettingsFile",
                                               "Attempt to load a file with unknown parameter %1. "
                                               "Possibly Vorlane version too old, try later "
                                               "version.")
                       .arg(fromFile.name) +
                   note;
        const QString acting = actingOverrideRefusal(fromFile);
        if (!acting.isEmpty())
            return acting;
        takeEntry(work, set, index, fromFile, mismatch);
    }
    file.endArray();
    if (file.status() != QSettings::NoError)
        return readError;
    set = work;
    if (loaded)
        *loaded = true;
    if (!mismatch.found)
        return QString();
    const auto name = [&modelName](int type) {
        return modelName ? modelName(type) : QString::number(type);
    };
    return QCoreApplication::translate(
               "SettingsFile",
               "Warning: the loaded file is saved on different device type <b>%1</b> while "
               "connected device type is <b>%2</b>. Some settings and their value ranges may be "
               "incompatible. Apply button might cause connection error if any parameter value is "
               "out of supported bounds.")
        .arg(name(mismatch.fileType), name(mismatch.currentType));
}

QList<Parameter> settingsFileEntries(const QString &path)
{
    QList<Parameter> entries;
    // Only regular files, as for a load: a FIFO or a device would block or never end.
    if (!QFileInfo(path).isFile() || !QFile(path).open(QIODevice::ReadOnly))
        return entries;
    QSettings file(path, QSettings::IniFormat);
    const int size = wholeArraySize(file);
    file.beginReadArray(QLatin1String(kArray));
    for (int i = 0; i < size; ++i) {
        file.setArrayIndex(i);
        Parameter p;
        entryFromFile(file, &p); // a value that is no number lists as 0; the load refuses it
        entries.append(p);
    }
    file.endArray();
    return entries;
}

bool isIdentityParameter(const QString &name)
{
    return isIdentity(name);
}
