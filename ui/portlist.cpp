/*
 * Turns the serial ports of the system and the extra paths into the texts of the port selector,
 * and works out which one is current. portItemsFor builds the items, and appendExtraPorts and
 * markPorts extend them. The text is also the key: portNameOfItem reads the port back from it, so
 * whatever is added after the name must start with a blank.
 */
#include "portlist.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QSerialPortInfo>

QList<PortRecord> enumerateSerialPorts()
{
    QList<PortRecord> ports;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        PortRecord rec;
        rec.portName = info.portName();
        rec.physName = info.systemLocation();
        rec.friendlyName = info.description();
        rec.enumName = info.manufacturer();
        rec.vendorId = info.hasVendorIdentifier() ? info.vendorIdentifier() : 0;
        rec.productId = info.hasProductIdentifier() ? info.productIdentifier() : 0;
        ports.append(rec);
    }
    return ports;
}

static bool isBusAdapter(const PortRecord &port)
{
    return port.vendorId == 0x0403 && (port.productId == 0x6001 || port.productId == 0x6015);
}

// The last call with makeCurrent wins. With COM1, an adapter on COM5 and then COM7, the current
// index ends at 1; without an adapter it stays 0.
static void addItem(PortItems &out, const QString &text, bool makeCurrent)
{
    out.items.append(text);
    // The selector makes its first item current as soon as it has one.
    if (makeCurrent || out.current < 0)
        out.current = out.items.size() - 1;
}

static void logPortDetails(const PortRecord &port)
{
    qDebug() << "friendly name:" << port.friendlyName;
    qDebug() << "physical name:" << port.physName;
    qDebug() << "enumerator name:" << port.enumName;
    qDebug() << "vendor ID:" << QString::number(port.vendorId, 16);
    qDebug() << "product ID:" << QString::number(port.productId, 16);
    // Passed as a plain C string because qDebug puts quotes around a QString.
    qDebug() << QString(35, QLatin1Char('=')).toUtf8().constData();
}

PortItems portItemsFor(const QList<PortRecord> &ports)
{
    PortItems out;
    qDebug() << "List of ports:";
    for (const PortRecord &port : ports) {
        qDebug() << "port name:" << port.portName;
        // COM ports are listed by name, tty ports by their system location. A port with neither in
        // its name gets no item but is still logged.
        if (port.portName.contains(QLatin1String("COM"))) {
            if (isBusAdapter(port))
                addItem(out,
                        port.portName +
                            QCoreApplication::translate("PortList", " Ombus V2 adapter"),
                        true);
            else
                addItem(out, port.portName, false);
        }
        if (port.portName.contains(QLatin1String("tty"))) {
            // Decided by the name alone, without the vendor and product IDs, hence "Possibly" in
            // the text.
            if (port.portName.contains(QLatin1String("ttyUSB")))
                addItem(out,
                        port.physName +
                            QCoreApplication::translate("PortList", " Possibly Ombus V2 adapter"),
                        true);
            else
                addItem(out, port.physName, false);
        }
        logPortDetails(port);
    }
    return out;
}

QStringList extraPortPaths(const QString &extraPorts)
{
    QStringList paths;
    for (const QString &path : extraPorts.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QFileInfo info(path);
        // A plain path is kept even if nothing exists there. For a link, exists() looks at its
        // target, which canonicalFilePath needs in order to give a path.
        if (!info.isSymLink())
            paths << path;
        else if (info.exists())
            paths << info.canonicalFilePath();
    }
    return paths;
}

void appendExtraPorts(PortItems &items, const QStringList &paths)
{
    // Each one is made current, so an extra port takes precedence over a recognised adapter.
    for (const QString &path : paths)
        addItem(items, path + QCoreApplication::translate("PortList", " Virtual port"), true);
}

QString portNameOfItem(const QString &itemText)
{
    // "COM5 Ombus V2 adapter" gives "COM5"; a text without a blank is returned whole.
    return itemText.section(QLatin1Char(' '), 0, 0);
}

// The port name of a recognised adapter's item; empty for other ports.
static QString recognisedAdapterPort(const PortRecord &port)
{
    // Must return the same form of name that portItemsFor puts into the item, or itemOfPort will
    // not find it.
    if (port.portName.contains(QLatin1String("ttyUSB")))
        return port.physName;
    if (port.portName.contains(QLatin1String("COM")) && isBusAdapter(port))
        return port.portName;
    return QString();
}

static int itemOfPort(const PortItems &items, const QString &portName)
{
    for (int i = 0; i < items.items.size(); ++i) {
        if (portNameOfItem(items.items.at(i)) == portName)
            return i;
    }
    return -1;
}

int currentAfterChange(const PortItems &items, const QList<PortRecord> &before,
                       const QList<PortRecord> &now, const QString &chosenPort)
{
    int plugged = -1;
    for (const PortRecord &port : now) {
        const QString name = recognisedAdapterPort(port);
        // Whole records are compared, so an adapter that returns under the same name but with
        // another description also counts as plugged in. Later matches overwrite earlier ones.
        if (!name.isEmpty() && !before.contains(port) && itemOfPort(items, name) >= 0)
            plugged = itemOfPort(items, name);
    }
    if (plugged >= 0)
        return plugged;
    const int chosen = chosenPort.isEmpty() ? -1 : itemOfPort(items, chosenPort);
    // May still be -1 if there are no items.
    return chosen >= 0 ? chosen : items.current;
}

void markPorts(PortItems &items, const std::function<QString(const QString &port)> &markOf)
{
    for (QString &item : items.items) {
        // markOf gets the bare port name, without the adapter or virtual port text.
        const QString mark = markOf(portNameOfItem(item));
        if (!mark.isEmpty())
            item += QLatin1Char(' ') + mark;
    }
}
