#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Parameter transfers with as many parameters per exchange as the 120-byte limits allow: the
// read of all parameters and the apply on a link whose exchanges are latency-bound, where the
// number of exchanges, not the bytes, sets the time. On any other link the transfers keep one
// parameter per exchange.

// Whether transfers are batched: always, never, or on a latency-bound link (the default).
enum class BatchMode { Auto, On, Off };

// "auto", "on" or "off"; false for anything else.
bool parseBatchMode(const QString &text, BatchMode *mode);

// Value, minimum and maximum of one parameter, as the drive holds them.
struct RangeValues
{
    qint32 value = 0;
    qint32 min = 0;
    qint32 max = 0;
};

// Parameters whose value, minimum and maximum one exchange reads: each value is one return
// value of four bytes at most, and a reply holds 120 bytes.
constexpr int kRangeReadsPerExchange = 9;

// Reads value, minimum and maximum of each address in one instant command on the node: the
// return mode and the return address are set once, then each read is one 24-bit value
// written to the return address. *out gets the values only when every one of them came
// back, and no more than were asked for; otherwise it stays empty and the status says why.
int readRanges(int handle, int node, const QList<int> &addresses, QList<RangeValues> *out);

// One write of an apply: a drive register and its integer.
struct BatchWrite
{
    int address = 0;
    qint32 value = 0;
};

// How many of writes, from first on, one exchange carries (at least one). setReturnMode: the
// exchange sets the one-byte return mode itself (it was not set just before).
int writesThatFit(const QList<BatchWrite> &writes, int first, bool setReturnMode);

// Writes count writes from first on in one instant command on the node. The exchange selects
// the drive's command error flags as the value every return carries, so *flags gets the OR of
// the flags the drive showed during the exchange: not 0 when it refused something, or had
// refused something before. setReturnMode: the exchange sets the one-byte return mode first.
int writeBatch(int handle, int node, const QList<BatchWrite> &writes, int first, int count,
               bool setReturnMode, qint32 *flags);
