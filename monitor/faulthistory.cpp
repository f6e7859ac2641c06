/*
 * Turns successive status polls into a bounded list of events and words them for display. note
 * compares each poll with the fault word and masked status word kept from the poll before, and
 * appends an event that holds both sides of the change; describe rebuilds the words from those two
 * sides later, so no text is stored. startConnection decides whether the list survives a new
 * connection and has to run before that connection's first poll, because it sets the flag that
 * note consumes.
 */
#include "faulthistory.h"

#include <QCoreApplication>
#include <QStringList>

#include "statustext.h"

namespace {

// Gives the texts below their context for the window's translations.
struct HistoryText
{
    Q_DECLARE_TR_FUNCTIONS(FaultHistory)
};

// The bit's name as the device state page shows it.
QString bitLabel(const char *label)
{
    return QCoreApplication::translate("StatusDecoder", label);
}

QList<RegisterBit> watchedStatusBits()
{
    QList<RegisterBit> bits;
    for (const RegisterBit &b : statusRegisterBits()) {
        if (b.bit & watchedbit::kAll)
            bits.append(b);
    }
    return bits;
}

// Every bit of the fault register with its name as the device state page shows it, or
// "fault bit N" for a bit the page has no name for.
struct FaultBit
{
    qint32 bit;
    QString name;
    bool named;
};

// Named bits come first, in the table's order, then the unnamed ones from the lowest up. The word
// may be a register value or the XOR of two.
QList<FaultBit> faultBits(qint32 word)
{
    QList<FaultBit> bits;
    qint32 named = 0;
    for (const RegisterBit &b : faultRegisterBits()) {
        named |= b.bit;
        if (word & b.bit)
            bits.append({b.bit, bitLabel(b.label), true});
    }
    for (int n = 0; n < 32; ++n) {
        // The shift is done unsigned so that n = 31 reaches the sign bit without shifting a signed
        // value into it.
        const qint32 bit = qint32(quint32(1) << n);
        if ((word & bit) && !(named & bit))
            bits.append({bit, HistoryText::tr("fault bit %1").arg(n), false});
    }
    return bits;
}

QString onOff(const char *label, bool on)
{
    return (on ? HistoryText::tr("%1 on") : HistoryText::tr("%1 off")).arg(bitLabel(label));
}

// The first poll: the faults present and the state of every watched status bit.
QStringList firstState(const FaultEvent &e)
{
    QStringList parts{HistoryText::tr("First reading")};
    for (const FaultBit &b : faultBits(e.faultsAfter))
        parts << (b.named ? HistoryText::tr("%1 fault present") : HistoryText::tr("%1 present"))
                     .arg(b.name);
    if (e.faultsAfter == 0)
        parts << HistoryText::tr("no faults");
    for (const RegisterBit &b : watchedStatusBits())
        parts << onOff(b.label, e.statusAfter & b.bit);
    return parts;
}

QStringList changes(const FaultEvent &e)
{
    QStringList parts;
    // The XOR leaves just the bits that differ: 0x05 before and 0x06 after give 0x03, so bit 0 is
    // worded as cleared and bit 1 as appeared, while the unchanged bit 2 goes unmentioned.
    for (const FaultBit &b : faultBits(e.faultsBefore ^ e.faultsAfter)) {
        const bool after = e.faultsAfter & b.bit;
        if (b.named)
            parts << (after ? HistoryText::tr("%1 fault appeared")
                            : HistoryText::tr("%1 fault cleared"))
                         .arg(b.name);
        else
            parts << (after ? HistoryText::tr("%1 appeared") : HistoryText::tr("%1 cleared"))
                         .arg(b.name);
    }
    for (const RegisterBit &b : watchedStatusBits()) {
        if ((e.statusBefore ^ e.statusAfter) & b.bit)
            parts << onOff(b.label, e.statusAfter & b.bit);
    }
    return parts;
}

} // namespace

bool FaultHistory::note(const StatusReadings &poll, const QDateTime &when)
{
    const qint32 watchedStatus = poll.statusWord & watchedbit::kAll;
    // A first poll makes an event even when both words are zero, and so does the first poll after
    // a reconnection with nothing changed.
    if (seen && !reconnecting && poll.faultWord == faults && watchedStatus == status)
        return false;
    FaultEvent e;
    e.time = when;
    e.first = !seen;
    e.reconnected = seen && reconnecting;
    reconnecting = false;
    // The old values must be copied into the event before faults and status are overwritten below.
    // On a first poll they are zero, so each fault already present counts as new in describe and
    // brings the location IDs with it.
    e.faultsBefore = faults;
    e.faultsAfter = poll.faultWord;
    e.statusBefore = status;
    e.statusAfter = watchedStatus;
    e.location1 = poll.faultLocation1;
    e.location2 = poll.faultLocation2;
    seen = true;
    faults = poll.faultWord;
    status = watchedStatus;
    // The oldest event goes before the new one is added, so the list never grows past kMaxEvents.
    if (kept.size() >= kMaxEvents) {
        kept.removeFirst();
        ++droppedCount;
    }
    kept.append(e);
    return true;
}

void FaultHistory::clear()
{
    kept.clear();
    droppedCount = 0;
    seen = false;
    reconnecting = false;
    connectedDrive.clear();
    faults = 0;
    status = 0;
}

bool FaultHistory::startConnection(const QString &drive)
{
    // An empty key matches nothing, not even another empty one, so a drive that cannot be named
    // starts a new history each time.
    const bool same = !drive.isEmpty() && drive == connectedDrive;
    if (!same)
        clear();
    // This has to follow clear(), which empties connectedDrive.
    connectedDrive = drive;
    // Without an earlier poll there is nothing to compare with, so the next one is then kept as a
    // first reading instead.
    reconnecting = same && seen;
    return same;
}

QString FaultHistory::driveKey(qint64 hwType, qint64 serial, qint64 uid)
{
    // Type 5, serial 1234 and unique id 99 give "5/1234/99"; with a unique id of 0 the key is
    // "5/1234", and with a serial of 0 it is empty.
    if (hwType <= 0 || serial <= 0)
        return QString();
    QString key = QStringLiteral("%1/%2").arg(hwType).arg(serial);
    if (uid > 0)
        key += QStringLiteral("/%1").arg(uid);
    return key;
}

QString FaultHistory::describe(const FaultEvent &event)
{
    QString text = (event.first ? firstState(event) : changes(event)).join(QStringLiteral(", "));
    // What changed while no poll could see it has no time of its own.
    if (event.reconnected)
        text = text.isEmpty()
                   ? HistoryText::tr("Connected again, no change since the last poll before")
                   : HistoryText::tr("Connected again, since the last poll before: %1").arg(text);
    // Where a fault came from helps only when one is there.
    if (event.faultsAfter & ~event.faultsBefore)
        text += QLatin1Char(' ') + HistoryText::tr("(fault location IDs %1, %2)")
                                       .arg(event.location1)
                                       .arg(event.location2);
    return text;
}

QString FaultHistory::timeText(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

QString FaultHistory::line(const FaultEvent &event)
{
    return timeText(event.time) + QStringLiteral("  ") + describe(event);
}

QString FaultHistory::text() const
{
    QString out;
    for (auto e = kept.crbegin(); e != kept.crend(); ++e)
        out += line(*e) + QLatin1Char('\n');
    // The count passed last fills %n and lets a translation pick its plural form.
    if (droppedCount > 0)
        out += QCoreApplication::translate("FaultHistory", "(%n older event(s) not kept)", nullptr,
                                           droppedCount) +
               QLatin1Char('\n');
    return out;
}
