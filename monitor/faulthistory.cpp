/*
 * Turns successive status polls into a list of change events and renders those events as
 * translated text. note() compares each poll with the fault word and masked status word remembered
 * from the poll before, and appends an event only on a difference. describe() needs nothing but
 * the before and after words stored in the event, so it can be static and run on a kept event at
 * any later time. clear() resets the remembered words, which makes the next poll a first reading
 * again.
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

// The mask only selects; the order and the labels come from statusRegisterBits().
QList<RegisterBit> watchedStatusBits()
{
    QList<RegisterBit> bits;
    for (const RegisterBit &b : statusRegisterBits()) {
        if (b.bit & watchedbit::kAll)
            bits.append(b);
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
    for (const RegisterBit &b : faultRegisterBits()) {
        if (e.faultsAfter & b.bit)
            parts << HistoryText::tr("%1 fault present").arg(bitLabel(b.label));
    }
    if (e.faultsAfter == 0)
        parts << HistoryText::tr("no faults");
    for (const RegisterBit &b : watchedStatusBits())
        parts << onOff(b.label, e.statusAfter & b.bit);
    return parts;
}

QStringList changes(const FaultEvent &e)
{
    QStringList parts;
    // One event can hold several changes, so both registers are walked in full and each differing
    // bit adds its own part.
    for (const RegisterBit &b : faultRegisterBits()) {
        const bool before = e.faultsBefore & b.bit;
        const bool after = e.faultsAfter & b.bit;
        if (before != after)
            parts << (after ? HistoryText::tr("%1 fault appeared")
                            : HistoryText::tr("%1 fault cleared"))
                         .arg(bitLabel(b.label));
    }
    // The XOR leaves the bits that differ: 0x0010 before and 0x0030 after give 0x0020, so only the
    // kFaultStopped bit can be reported.
    for (const RegisterBit &b : watchedStatusBits()) {
        if ((e.statusBefore ^ e.statusAfter) & b.bit)
            parts << onOff(b.label, e.statusAfter & b.bit);
    }
    return parts;
}

} // namespace

bool FaultHistory::note(const StatusReadings &poll, const QDateTime &when)
{
    // Masked before the comparison, so unwatched bits make no event: 0x0011 followed by 0x0010 is
    // 0x0010 both times.
    const qint32 watchedStatus = poll.statusWord & watchedbit::kAll;
    // Without the test of seen, a first poll with both words 0 would equal the initial values and
    // be lost. The fault locations are not compared, so a change in them alone keeps no event.
    if (seen && poll.faultWord == faults && watchedStatus == status)
        return false;
    FaultEvent e;
    e.time = when;
    e.first = !seen;
    e.faultsBefore = faults;
    e.faultsAfter = poll.faultWord;
    e.statusBefore = status;
    e.statusAfter = watchedStatus;
    e.location1 = poll.faultLocation1;
    e.location2 = poll.faultLocation2;
    seen = true;
    faults = poll.faultWord;
    status = watchedStatus;
    // Room is made before the append, so the list never grows past kMaxEvents.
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
    faults = 0;
    status = 0;
}

QString FaultHistory::describe(const FaultEvent &event)
{
    // Locations are added only for newly set fault bits: 0x1 to 0x3 leaves 0x2 and adds them, 0x3
    // to 0x1 leaves 0 and does not. A first event has faultsBefore 0, so a fault already present
    // counts as new.
    QString text = (event.first ? firstState(event) : changes(event)).join(QStringLiteral(", "));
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
    // The lines run from newest to oldest, so this note stands at the end, where the dropped
    // events would have been.
    if (droppedCount > 0)
        out += QCoreApplication::translate("FaultHistory", "(%n older event(s) not kept)", nullptr,
                                           droppedCount) +
               QLatin1Char('\n');
    return out;
}
