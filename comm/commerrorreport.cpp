#include "commerrorreport.h"

#include "parameter.h"
#include "sitesettings.h"

namespace {

struct FlagLine
{
    int bit;
    const char *line;
};

// Bus status flags in report order.
const FlagLine kBusLines[] = {
    {0x02, "* NoDevice (interface)<br>"},
    {0x10, "* InvalidParameter (API)<br>"},
    {0x08, "* Communication (cheksum mismatch)<br>"},
    {0x20, "* DataLegth (timeout or app error)<br>"},
    {0x04, "* BusError<br>"},
};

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

QString troubleshootingLink()
{
    const QString link =
        documentationSite() + QStringLiteral("/wiki/Device_connection_troubleshooting");
    return QStringLiteral("<a href=\"") + link + QStringLiteral("\">") + link +
           QStringLiteral("</a>");
}

} // namespace

QString unreliableIdentificationText(int busStatus)
{
    return QStringLiteral("The drive did not answer reliably while it was being identified, so "
                          "it was not connected and nothing was written to it.<br>Communication "
                          "error flags: <br>") +
           flagList(kBusLines, busStatus) +
           QStringLiteral("<br>Try connecting again. If this repeats, see troubleshooting at ") +
           troubleshootingLink();
}

QString commErrorReportText(int busStatus, int deviceStatus, const Parameter *entry)
{
    if (static_cast<unsigned>(busStatus) <= 1 && deviceStatus == 0)
        return QString();
    const QString busList = flagList(kBusLines, busStatus);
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
