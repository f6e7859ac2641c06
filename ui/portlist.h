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

    bool operator==(const PortRecord &o) const
    {
        return portName == o.portName && physName == o.physName && friendlyName == o.friendlyName &&
               enumName == o.enumName && vendorId == o.vendorId && productId == o.productId;
    }
    bool operator!=(const PortRecord &o) const { return !(*this == o); }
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

// The device paths listed (':'-separated) in VORLANE_EXTRA_PORTS. A symbolic link stands for
// the device it points to now (a virtual port that comes back as another device keeps one
// name this way); a link that points nowhere is left out.
QStringList extraPortPaths(const QString &extraPorts);
// Appends the extra ports' paths; the last becomes current.
void appendExtraPorts(PortItems &items, const QStringList &paths);

// Appends to each item the mark that markOf gives its port (empty: no mark), so ports the user
// cannot open stand out; the port name before the first blank stays as it was.
void markPorts(PortItems &items, const std::function<QString(const QString &port)> &markOf);

// The port name the serial layer uses: the item text up to the first blank.
QString portNameOfItem(const QString &itemText);

// The current item once the machine's ports changed from before to now, items being built
// from now: a recognised adapter that was plugged in meanwhile becomes current (the last one
// in the system's order, as at start); otherwise the port chosen so far stays chosen while
// it is there; otherwise the items' own current one.
int currentAfterChange(const PortItems &items, const QList<PortRecord> &before,
                       const QList<PortRecord> &now, const QString &chosenPort);
