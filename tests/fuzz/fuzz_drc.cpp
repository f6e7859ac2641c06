// Feeds arbitrary bytes to the settings file loader as the contents of a ".drc" file, loaded
// into the whole parameter table. Built as a libFuzzer target and also run by the corpus
// replay test.

#include "parametertable.h"
#include "registers.h"
#include "settingsfile.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool isIdentity(const QString &name)
{
    return name == QLatin1String("FWVER") || name == QLatin1String("VXFWVER") ||
           name == QLatin1String("HWSERIAL") || name == QLatin1String("BUILDREVISION");
}

// Every entry with a value and range of its own, connected to a Varo Pro.
Parameters connectedSet()
{
    Parameters set = buildParameterTable();
    for (int i = 0; i < set.count(); ++i) {
        Parameter p = set.at(i);
        p.value = p.name == QLatin1String("HWTYPE") ? 11001 : i * 1.5 + 0.1;
        p.min = -i - 0.3;
        p.max = 1e6 + i / 7.0;
        set.replaceAt(i, p);
    }
    return set;
}

// A load never moves a value to another address or conversion, never takes the device type
// from the file, never takes an override aimed at a register with an effect, and a refused
// file leaves the set as it was.
void checkLoad(const Parameters &before, const Parameters &after, const QString &message)
{
    require(after.count() == before.count());
    const bool taken = message.isEmpty() || message.startsWith(QLatin1String("Warning"));
    for (int i = 0; i < before.count(); ++i) {
        const Parameter b = before.at(i);
        const Parameter a = after.at(i);
        require(a.name == b.name && a.addr == b.addr && a.readonly == b.readonly);
        require(same(a.scaling, b.scaling) && same(a.offset, b.offset));
        if (!taken || b.name == QLatin1String("HWTYPE")) {
            require(same(a.value, b.value) && same(a.min, b.min) && same(a.max, b.max));
        } else if (isIdentity(b.name)) {
            require(same(a.value, b.value) || a.value == -1);
        } else if (b.name.startsWith(QLatin1String("overrideAddr")) && !same(a.value, b.value)) {
            require(reg::actingRegisterEffect(truncateToInt32(a.value)) == nullptr);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QTemporaryDir dir;
    static const Parameters before = connectedSet();
    static qint64 serial = 0;
    require(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("input.drc"));
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        require(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
        // The INI reader keeps what it read of a path until the file's size or time changes.
        require(file.setFileTime(QDateTime::fromMSecsSinceEpoch(++serial * 1000, Qt::UTC),
                                 QFileDevice::FileModificationTime));
    }
    Parameters set = before;
    const QString message = loadSettings(set, path, nullptr);
    checkLoad(before, set, message);
    return 0;
}
