/*
 * Turns the bus status bits, the fault bits behind the communication flag and the drive's command
 * error flags into translated HTML for the user. Tables pair bits with lines of text, and their
 * order sets the order in the message. flagList walks one table, busFlagList joins the bus tables
 * with the causes of a communication error, and both public functions build their text from that
 * list.
 */
#include "commerrorreport.h"

#include "bus.h"
#include "parameter.h"
#include "sitesettings.h"

#include <QCoreApplication>

namespace {

// Holds the source text, merely marked for translation; flagList looks the translation up at each
// call, so the tables can stay constant.
struct FlagLine
{
    int bit;
    const char *line;
};

constexpr int kCommunicationFlag = kStatusCommError;

// Bus status flags in report order; the communication flag is told by its faults.
const FlagLine kBusLinesBefore[] = {
    {0x02, QT_TRANSLATE_NOOP("CommErrorReport", "* NoDevice (interface)<br>")},
    {0x10, QT_TRANSLATE_NOOP("CommErrorReport", "* InvalidParameter (API)<br>")},
};
// Separate from the first table so that busFlagList can put the communication lines between the
// two.
const FlagLine kBusLinesAfter[] = {
    {0x20, QT_TRANSLATE_NOOP("CommErrorReport", "* DataLegth (timeout or app error)<br>")},
    {0x04, QT_TRANSLATE_NOOP("CommErrorReport", "* BusError<br>")},
};

// What failed behind the communication flag (bus CommFault bits).
const FlagLine kCommunicationLines[] = {
    {kFaultChecksum,
     QT_TRANSLATE_NOOP("CommErrorReport", "* Communication (cheksum mismatch)<br>")},
    {kFaultNoReply, QT_TRANSLATE_NOOP("CommErrorReport", "* Communication (no reply)<br>")},
    {kFaultMalformed,
     QT_TRANSLATE_NOOP("CommErrorReport", "* Communication (reply cut short or malformed)<br>")},
    {kFaultLate, QT_TRANSLATE_NOOP("CommErrorReport",
                                   "* Communication (replies came late, after the time-out)<br>")},
};
// Fallback for a set communication flag whose fault bits match no row above.
const char *const kCommunicationLine = QT_TRANSLATE_NOOP("CommErrorReport", "* Communication<br>");

// The drive's command error flags (address 13) in report order.
const FlagLine kDeviceLines[] = {
    {0x01, QT_TRANSLATE_NOOP("CommErrorReport", "* Command fail (NACK)<br>")},
    {0x02, QT_TRANSLATE_NOOP("CommErrorReport", "* Invalid param address<br>")},
    {0x04, QT_TRANSLATE_NOOP("CommErrorReport", "* Invalid param value<br>")},
    {0x08, QT_TRANSLATE_NOOP("CommErrorReport", "* Value too high<br>")},
    {0x10, QT_TRANSLATE_NOOP("CommErrorReport", "* Value too low<br>")},
};

// Bits without a row add nothing. With kDeviceLines, flags 0x05 match 0x01 and 0x04 and give the
// NACK line, then the invalid value line.
template <std::size_t N> QString flagList(const FlagLine (&lines)[N], int flags)
{
    QString list;
    for (const FlagLine &l : lines) {
        if (flags & l.bit)
            list += QCoreApplication::translate("CommErrorReport", l.line);
    }
    return list;
}

QString busFlagList(int busStatus, int commFaults)
{
    QString list = flagList(kBusLinesBefore, busStatus);
    // Fault bits count only while this flag is set; alone they add no line.
    if (busStatus & kCommunicationFlag) {
        const QString causes = flagList(kCommunicationLines, commFaults);
        list += causes.isEmpty()
                    ? QCoreApplication::translate("CommErrorReport", kCommunicationLine)
                    : causes;
    }
    return list + flagList(kBusLinesAfter, busStatus);
}

QString troubleshootingLink()
{
    const QString link =
        documentationSite() + QStringLiteral("/wiki/Device_connection_troubleshooting");
    return QStringLiteral("<a href=\"") + link + QStringLiteral("\">") + link +
           QStringLiteral("</a>");
}

} // namespace

QString unreliableIdentificationText(int busStatus, int commFaults)
{
    return QCoreApplication::translate(
               "CommErrorReport",
               "The drive did not answer reliably while it was being identified, so it was not "
               "connected and nothing was written to it.<br>Communication error flags: <br>%1<br>"
               "Try connecting again. If this repeats, see troubleshooting at %2")
        .arg(busFlagList(busStatus, commFaults), troubleshootingLink());
}

QString commErrorReportText(int busStatus, int deviceStatus, const Parameter *entry, int commFaults)
{
    // Bus status 0 and 1 both count as no error. The cast turns a negative status into a huge
    // number, so -1 is still reported.
    if (static_cast<unsigned>(busStatus) <= 1 && deviceStatus == 0)
        return QString();
    const QString busList = busFlagList(busStatus, commFaults);
    const QString deviceList = flagList(kDeviceLines, deviceStatus);
    QString text;
    if (!busList.isEmpty()) {
        text = QCoreApplication::translate(
                   "CommErrorReport",
                   "Communication error flags: <br>%1<br>Disconnected. See troubleshooting at %2")
                   .arg(busList, troubleshootingLink());
    } else {
        // Reached when no bus bit has a line. Bus status 0 with device flag 0x08 gives this
        // sentence, then the device errors with "Value too high".
        text = QCoreApplication::translate("CommErrorReport", "Communication error, disconnected.");
    }
    if (!deviceList.isEmpty())
        text += QCoreApplication::translate("CommErrorReport", "<br>Device errors: <br>%1")
                    .arg(deviceList);
    if (entry) {
        // The HW value is computed from the GUI value by toDrive, not read back from the drive.
        // The four-argument arg() fills all places in one pass, so a percent sequence in the name
        // cannot take a later value.
        text +=
            QCoreApplication::translate("CommErrorReport",
                                        "Occurred while accessing parameter: name=%1, "
                                        "addr=%2, GUI value=%3, HW value=%4")
                .arg(entry->name, QString::number(entry->addr),
                     QString::number(entry->value, 'g', 6),
                     QString::number(static_cast<double>(entry->toDrive(entry->value)), 'g', 6));
    }
    return text;
}
