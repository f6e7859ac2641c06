// Feeds arbitrary bytes to the firmware file reader as the contents of a file.
// Built as a libFuzzer target and also run by a bounded test driver.

#include "firmwarefile.h"

#include <QBuffer>
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Stops the run when the reader breaks one of its promises.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    require(buffer.open(QIODevice::ReadOnly));
    // The drive's type is mostly the file's own, so that inputs get past the family check.
    const qint32 connected = size > 8 && data[8] % 4 != 0 ? (data[6] | data[7] << 8) : 11000;
    FirmwareFile file;
    const QString message = file.load(buffer, connected);
    // Nothing is read that the file does not hold, and a file is accepted only whole and with
    // firmware in it.
    require(2 * std::size_t(file.ioImage.size() + file.coreImage.size()) + 20 <= size ||
            (file.ioImage.isEmpty() && file.coreImage.isEmpty()));
    if (message.isEmpty())
        require(size >= 20 && file.formatVersion == 300 && !file.ioImage.isEmpty());
    return 0;
}
