#include "batchtransfer.h"

#include "bus.h"
#include "frame.h"
#include "registers.h"

namespace {

// Bytes of the subcommands: a set-address, a 24-bit and a 32-bit value.
constexpr int kAddressBytes = 2;
constexpr int kValue24Bytes = 3;
constexpr int kValue32Bytes = 4;
constexpr int kWidestReturnBytes = 4;
// One-byte returns: the return mode the apply sets.
constexpr int kOneByteReturns = 3;
constexpr int kFullReturns = 0;

// The reads: return mode and return address set once, then three 24-bit values per parameter.
constexpr int kReadHeaderBytes = kAddressBytes + kValue24Bytes + kAddressBytes;
constexpr int kReadHeaderReturns = 3;
constexpr int kReturnsPerRange = 3;
static_assert(kReadHeaderBytes + kRangeReadsPerExchange * kReturnsPerRange * kValue24Bytes <=
                  kMaxPayload,
              "the reads fit the command payload");
static_assert((kReadHeaderReturns + kRangeReadsPerExchange * kReturnsPerRange) *
                      kWidestReturnBytes <=
                  kMaxPayload,
              "their values fit the reply, in their widest form");

// The writes: the return mode when it was not set just before, the command error flags as the
// returns' value, then a set-address and a value per write.
constexpr int kModeBytes = kAddressBytes + kValue24Bytes;
constexpr int kFlagsBytes = kAddressBytes + kValue24Bytes;

// A value within 22 signed bits goes as a 24-bit value subcommand; the drive stores the same.
bool fitsValue24(qint32 value)
{
    return value >= -(1 << 21) && value < (1 << 21);
}

int writeBytes(qint32 value)
{
    return kAddressBytes + (fitsValue24(value) ? kValue24Bytes : kValue32Bytes);
}

int queueValue(int handle, qint32 value)
{
    return queueSubcommand(handle, fitsValue24(value) ? kValue24 : kValue32, value);
}

// The rest of the reply holds more than was asked for: its values cannot be matched to the
// subcommands.
int nothingLeft(int handle)
{
    int left = 0;
    returnBytesLeft(handle, &left);
    return left == 0 ? kStatusOk : kStatusDataLength;
}

} // namespace

bool parseBatchMode(const QString &text, BatchMode *mode)
{
    if (text == QLatin1String("auto"))
        *mode = BatchMode::Auto;
    else if (text == QLatin1String("on"))
        *mode = BatchMode::On;
    else if (text == QLatin1String("off"))
        *mode = BatchMode::Off;
    else
        return false;
    return true;
}

int readRanges(int handle, int node, const QList<int> &addresses, QList<RangeValues> *out)
{
    out->clear();
    int status = queueSubcommand(handle, kSetAddress, reg::kReturnMode) |
                 queueSubcommand(handle, kValue24, kFullReturns) |
                 queueSubcommand(handle, kSetAddress, reg::kReturnAddress);
    for (const int address : addresses) {
        status |= queueSubcommand(handle, kValue24, address) |
                  queueSubcommand(handle, kValue24, address | reg::kAttrMin) |
                  queueSubcommand(handle, kValue24, address | reg::kAttrMax);
    }
    status |= executeInstant(handle, node);
    qint32 ignored = 0;
    for (int i = 0; i < kReadHeaderReturns; ++i)
        status |= nextReturnValue(handle, &ignored);
    QList<RangeValues> values;
    for (int i = 0; i < addresses.size(); ++i) {
        RangeValues v;
        status |= nextReturnValue(handle, &v.value) | nextReturnValue(handle, &v.min) |
                  nextReturnValue(handle, &v.max);
        values.append(v);
    }
    status |= nothingLeft(handle);
    // A value after a missing one cannot be told from its neighbour's: none is taken.
    if (status == kStatusOk)
        *out = values;
    return status;
}

int writesThatFit(const QList<BatchWrite> &writes, int first, bool setReturnMode)
{
    int bytes = kFlagsBytes + (setReturnMode ? kModeBytes : 0);
    // One-byte returns, the first one in whatever form the drive used before.
    int replyBytes = kWidestReturnBytes + 1 + (setReturnMode ? 2 : 0);
    int count = 0;
    for (int i = first; i < writes.size(); ++i) {
        bytes += writeBytes(writes.at(i).value);
        replyBytes += 2;
        if (bytes > kMaxPayload || replyBytes > kMaxPayload)
            break;
        ++count;
    }
    return count > 0 ? count : 1;
}

int writeBatch(int handle, int node, const QList<BatchWrite> &writes, int first, int count,
               bool setReturnMode, qint32 *flags)
{
    *flags = 0;
    int status = 0;
    if (setReturnMode) {
        status |= queueSubcommand(handle, kSetAddress, reg::kReturnMode) |
                  queueSubcommand(handle, kValue24, kOneByteReturns);
    }
    status |= queueSubcommand(handle, kSetAddress, reg::kReturnAddress) |
              queueSubcommand(handle, kValue24, reg::kCommandErrors);
    for (int i = first; i < first + count; ++i) {
        status |= queueSubcommand(handle, kSetAddress, writes.at(i).address) |
                  queueValue(handle, writes.at(i).value);
    }
    status |= executeInstant(handle, node);
    qint32 value = 0;
    // The returns before the return address selects the flags carry something else.
    for (int i = 0; i < (setReturnMode ? 3 : 1); ++i)
        status |= nextReturnValue(handle, &value);
    for (int i = 0; i < 1 + 2 * count; ++i) {
        const int taken = nextReturnValue(handle, &value);
        status |= taken;
        if (taken == kStatusOk)
            *flags |= value;
    }
    return status | nothingLeft(handle);
}
