#include "commerrorreport.h"

#include "bus.h"
#include "parameter.h"
#include "sitesettings.h"

namespace {

struct FlagLine
{
    int bit;
    const char *line;
};

constexpr int kCommunicationFlag = kStatusCommError;

// Bus status flags in report order; the communication flag is told by its faults.
const FlagLine kBusLinesBefore[] = {
    {0x02, "* NoDevice (interface)<br>"},
    {0x10, "* InvalidParameter (API)<br>"},
};
const FlagLine kBusLinesAfter[] = {
    {0x20, "* DataLegth (timeout or app error)<br>"},
    {0x04, "* BusError<br>"},
};

// What failed behind the communication flag (bus CommFault bits).
const FlagLine kCommunicationLines[] = {
    {kFaultChecksum, "* Communication (cheksum mismatch)<br>"},
    {kFaultNoReply, "* Communication (no reply)<br>"},
    {kFaultMalformed, "* Communication (reply cut short or malformed)<br>"},
};
const char *const kCommunicationLine = "* Communication<br>";

// The drive's command error flags (address 13) in report order.
const FlagLine kDeviceLines[] = {
    {0x01, "* Command fail (NACK)<br>"}, {0x02, "* Invalid param address<br>"},
    {0x04, "* Invalid param value<br>"}, {0x08, "* Value too high<br>"},
    {0x10, "* Value too low<br>"},
};

template <std::size_t N> QString flagList(const FlagLine (&lines)[N], int flags)
{
    QString list;
    for (const FlagLine &l : lines) {
        if (flags & l.bit)
            list += QLatin1String(l.line);
    }
    return list;
}

QString busFlagList(int busStatus, int commFaults)
{
    QString list = flagList(kBusLinesBefore, busStatus);
    if (busStatus & kCommunicationFlag) {
        const QString causes = flagList(kCommunicationLines, commFaults);
        list += causes.isEmpty() ? QLatin1String(kCommunicationLine) : causes;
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
    return QStringLiteral("The drive did not answer reliably while it was being identified, so "
                          "it was not connected and nothing was written to it.<br>Communication "
                          "error flags: <br>") +
           busFlagList(busStatus, commFaults) +
           QStringLiteral("<br>Try connecting again. If this repeats, see troubleshooting at ") +
           troubleshootingLink();
}

QString commErrorReportText(int busStatus, int deviceStatus, const Parameter *entry, int commFaults)
{
    if (static_cast<unsigned>(busStatus) <= 1 && deviceStatus == 0)
        return QString();
    const QString busList = busFlagList(busStatus, commFaults);
    const QString deviceList = flagList(kDeviceLines, deviceStatus);
    QString text;
    if (!busList.isEmpty()) {
        text = QStringLiteral("Communication error flags: <br>") + busList +
               QStringLiteral("<br>Disconnected. See troubleshooting at ") + troubleshootingLink();
    } else {
        text = QStringLiteral("Communication error, disconnected.");
    }
    if (!deviceList.isEmpty())
        text += QStringLiteral("<br>Device errors: <br>") + deviceList;
    if (entry) {
        text +=
            QStringLiteral("Occurred while accessing parameter: name=%1, addr=%2, GUI value=%3, "
                           "HW value=%4")
                .arg(entry->name, QString::number(entry->addr),
                     QString::number(entry->value, 'g', 6),
                     QString::number(static_cast<double>(entry->toDrive(entry->value)), 'g', 6));
    }
    return text;
}
