/*
 * Keeps one row per drive, updates it from each look and renders the table as cells, aligned text
 * or JSON. setDrives has to come before note, since a look finds its row by address among the
 * drives set there. cells and json both ask OverviewRow::answering whether to show measured values
 * and convert them with the same helper, so the two agree on which drives have values. A round
 * ends once each drive outside its bootloader has been looked at since the round before.
 */
#include "busoverview.h"

#include <QJsonArray>
#include <algorithm>

#include "modelname.h"
#include "readings.h"
#include "statustext.h"
#include "texttable.h"

namespace {

// These masks have the same values as their namesakes in watchedbit (monitor/faulthistory.h), so a
// change to one set has to be made in the other.
constexpr qint32 kEnabledBit = 0x0010;
constexpr qint32 kFaultStoppedBit = 0x0020;
constexpr qint32 kSafeTorqueOffBit = 0x0080;

const char kAbsent[] = "-";

// A reading with its decimals; a value that rounds to zero shows no minus sign.
QString fixed(double value, int decimals)
{
    // At one decimal -0.04 formats as "-0.0", which reads back as zero and is replaced by "0.0".
    const QString text = QString::number(value, 'f', decimals);
    return text.toDouble() == 0 ? QString::number(0.0, 'f', decimals) : text;
}

// The look's readings in display units, converted as the device state page converts them.
Readings readingsOf(const DriveSummary &s)
{
    // Only these three registers are filled in, so only the bus voltage, output current and
    // temperature of the result mean anything.
    StatusReadings r;
    r.busVoltage = s.busVoltage;
    r.outputCurrent = s.outputCurrent;
    r.temperature = s.temperature;
    return convertReadings(r, 0);
}

// The names of the fault register's set bits, as the device state page labels them.
QStringList faultNames(qint32 faultWord)
{
    QStringList names;
    for (const RegisterBit &bit : faultRegisterBits()) {
        if (faultWord & bit.bit)
            names << QCoreApplication::translate("StatusDecoder", bit.label);
    }
    return names;
}

QString firmwareText(const DriveSummary &s)
{
    // A negative version counts as not known: fwVersion -1 gives "-" whatever vxFwVersion holds,
    // and fwVersion 12 with vxFwVersion -1 gives "12".
    if (s.fwVersion < 0)
        return QLatin1String(kAbsent);
    if (s.vxFwVersion < 0)
        return QString::number(s.fwVersion);
    return BusOverview::tr("%1 (Vantix %2)").arg(s.fwVersion).arg(s.vxFwVersion);
}

QString faultsText(const DriveSummary &s)
{
    const QString names = faultNames(s.faultWord).join(QStringLiteral(", "));
    // The stop bit and the fault bits are judged separately: a stop without a named fault still
    // shows, and faults without a stop are listed by name alone.
    if (s.statusWord & kFaultStoppedBit)
        return names.isEmpty() ? BusOverview::tr("Fault stopped")
                               : BusOverview::tr("Fault stopped: %1").arg(names);
    return names.isEmpty() ? BusOverview::tr("None") : names;
}

QString yesNo(bool on)
{
    return on ? BusOverview::tr("Yes") : BusOverview::tr("No");
}

} // namespace

void BusOverview::setDrives(const QList<NodeType> &drives)
{
    table.clear();
    for (const NodeType &node : drives) {
        OverviewRow row;
        row.node = node;
        table.append(row);
    }
    std::sort(table.begin(), table.end(), [](const OverviewRow &a, const OverviewRow &b) {
        return a.node.address < b.node.address;
    });
    // Addresses left from the old list would otherwise count towards the first round of the new
    // one.
    lookedThisRound.clear();
    roundCount = 0;
}

bool BusOverview::note(const DriveSummary &look, const QDateTime &when)
{
    // A row in its bootloader is passed over, so a look at its address is refused like one at an
    // unknown address.
    const auto row = std::find_if(table.begin(), table.end(), [&](const OverviewRow &r) {
        return r.node.address == look.address && !r.node.upgradeMode;
    });
    if (row == table.end())
        return false;
    row->looked = true;
    // A failed look replaces the last one too. answering() then turns false and the values are no
    // longer shown, while lastAnswer keeps the time of the last good reply.
    row->last = look;
    row->lastLook = when;
    if (look.reply == DriveSummary::Reply::Answered)
        row->lastAnswer = when;
    lookedThisRound.insert(look.address);
    // The set counts repeated looks at one drive once. With drives 1, 2 and 3, where 3 is in its
    // bootloader, looks at 1, 1 and 2 complete the round at the third look.
    const bool roundDone = std::all_of(table.cbegin(), table.cend(), [&](const OverviewRow &r) {
        return r.node.upgradeMode || lookedThisRound.contains(r.node.address);
    });
    if (roundDone) {
        ++roundCount;
        lookedThisRound.clear();
    }
    return true;
}

bool BusOverview::allAnswering() const
{
    // An empty table gives true, and so does one whose drives are all in their bootloaders; a
    // drive still waiting for its first look gives false.
    return std::all_of(table.cbegin(), table.cend(),
                       [](const OverviewRow &r) { return r.node.upgradeMode || r.answering(); });
}

QStringList BusOverview::headings()
{
    return {tr("Address"), tr("Model"), tr("Firmware"),    tr("State"),       tr("Enabled"),
            tr("Faults"),  tr("STO"),   tr("Bus voltage"), tr("Temperature"), tr("Current")};
}

QString BusOverview::stateText(const OverviewRow &row)
{
    if (row.node.upgradeMode)
        return tr("In its bootloader");
    // This has to be tested before last.reply is read, because until a look arrives last holds
    // nothing learned from the drive.
    if (!row.looked)
        return tr("Waiting for its first reply");
    if (row.answering())
        return row.last.connectedDrive ? tr("Connected") : tr("Answering");
    const QString why =
        row.last.reply == DriveSummary::Reply::Spoiled ? tr("Spoiled reply") : tr("Not answering");
    // The time shown further down is that of the last good reply, not of the first look that
    // failed, so without such a reply only the reason is given.
    if (!row.lastAnswer.isValid())
        return why;
    return tr("%1 since %2").arg(why, row.lastAnswer.toString(QStringLiteral("HH:mm:ss")));
}

QStringList BusOverview::cells(const OverviewRow &row)
{
    // The firmware is taken from the last look whether or not it was answered, whereas the values
    // further down need an answer.
    QStringList cells{QString::number(row.node.address), deviceModelName(row.node.hwType, false),
                      row.looked ? firmwareText(row.last) : QLatin1String(kAbsent), stateText(row)};
    if (!row.answering()) {
        // Each row must have as many cells as there are headings; here the four cells above are
        // followed by six dashes.
        while (cells.size() < headings().size())
            cells << QLatin1String(kAbsent);
        return cells;
    }
    const DriveSummary &s = row.last;
    const Readings r = readingsOf(s);
    // The cells follow the order of headings() from "Enabled" on, so the two have to be changed
    // together.
    cells << yesNo(s.statusWord & kEnabledBit) << faultsText(s)
          << yesNo(s.statusWord & kSafeTorqueOffBit) << tr("%1 V").arg(fixed(r.busVoltage, 1))
          << (s.temperatureRead ? tr("%1 °C").arg(fixed(r.temperature, 1)) : QLatin1String(kAbsent))
          << tr("%1 A").arg(fixed(r.outputCurrent, 2));
    return cells;
}

QString BusOverview::text() const
{
    QList<QStringList> lines{headings()};
    for (const OverviewRow &row : table)
        lines << cells(row);
    return alignedColumns(lines);
}

namespace {

// Fixed, untranslated words, so that a program reading the JSON can compare them in any language.
// The cases are tested in the same order as in stateText.
QString stateKey(const OverviewRow &row)
{
    if (row.node.upgradeMode)
        return QStringLiteral("bootloader");
    if (!row.looked)
        return QStringLiteral("waiting");
    if (row.answering())
        return row.last.connectedDrive ? QStringLiteral("connected") : QStringLiteral("answering");
    return row.last.reply == DriveSummary::Reply::Spoiled ? QStringLiteral("spoiled")
                                                          : QStringLiteral("silent");
}

// The values of a look that answered, as numbers in display units.
void insertValues(QJsonObject &o, const DriveSummary &s)
{
    const Readings r = readingsOf(s);
    // Going through text drops the digits a float gains when widened to double: 0.1f would
    // otherwise come out as 0.10000000149011612.
    const auto shown = [](float v) { return QString::number(v, 'g', 7).toDouble(); };
    QJsonArray faults;
    for (const QString &name : faultNames(s.faultWord))
        faults.append(name);
    o.insert(QStringLiteral("enabled"), bool(s.statusWord & kEnabledBit));
    o.insert(QStringLiteral("faultStopped"), bool(s.statusWord & kFaultStoppedBit));
    o.insert(QStringLiteral("faults"), faults);
    // The raw word goes along with the names, so set bits that have no name can still be seen.
    o.insert(QStringLiteral("faultWord"), s.faultWord);
    o.insert(QStringLiteral("statusWord"), s.statusWord);
    o.insert(QStringLiteral("safeTorqueOff"), bool(s.statusWord & kSafeTorqueOffBit));
    o.insert(QStringLiteral("busVoltage"), shown(r.busVoltage));
    o.insert(QStringLiteral("current"), shown(r.outputCurrent));
    if (s.temperatureRead)
        o.insert(QStringLiteral("temperature"), shown(r.temperature));
}

} // namespace

QJsonObject BusOverview::json(const QDateTime &when) const
{
    QJsonArray drives;
    for (const OverviewRow &row : table) {
        QJsonObject o{{"address", row.node.address},
                      {"model", deviceModelName(row.node.hwType, false)},
                      {"hwType", row.node.hwType},
                      {"state", stateKey(row)}};
        // A value that is not known has its key left out and is not written as null, so a reader
        // has to test for the key.
        if (row.looked && row.last.fwVersion >= 0)
            o.insert(QStringLiteral("firmware"), row.last.fwVersion);
        if (row.looked && row.last.vxFwVersion >= 0)
            o.insert(QStringLiteral("vantixFirmware"), row.last.vxFwVersion);
        if (row.lastAnswer.isValid())
            o.insert(QStringLiteral("lastAnswer"), row.lastAnswer.toString(Qt::ISODateWithMs));
        if (row.answering())
            insertValues(o, row.last);
        drives.append(o);
    }
    return QJsonObject{{"time", when.toString(Qt::ISODateWithMs)}, {"drives", drives}};
}
