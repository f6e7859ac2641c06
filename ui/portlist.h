#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// One serial port as the system enumerates it.
struct PortRecord
{
    QString portName;
    QString physName;
    QString friendlyName;
    QString enumName;
    int vendorId = 0;
    int productId = 0;
};

// Items of the port selector and the index that ends up current (-1 when empty).
struct PortItems
{
    QStringList items;
    int current = -1;
};

// Serial ports present now, in the system's order.
QList<PortRecord> enumerateSerialPorts();

// Applies the adapter recognition rules to the enumerated ports and writes the debug lines.
PortItems portItemsFor(const QList<PortRecord> &ports);

// Appends the device paths listed (':'-separated) in VORLANE_EXTRA_PORTS; the last becomes current.
void appendExtraPorts(PortItems &items, const QString &extraPorts);

// Appends to each item the mark that markOf gives its port (empty: no mark), so ports the user
// cannot open stand out; the port name before the first blank stays as it was.
void markPorts(PortItems &items, const std::function<QString(const QString &port)> &markOf);

// The port name the serial layer uses: the item text up to the first blank.
QString portNameOfItem(const QString &itemText);
