/*
 * Builds the HTML message for a vanished serial adapter, escaping the port name so that characters
 * such as < stay text.
 */
#include "adapterloss.h"

#include <QCoreApplication>

QString adapterLostText(const QString &port)
{
    return QCoreApplication::translate(
               "AdapterLoss",
               "The serial adapter on %1 has gone away (unplugged or without power). The "
               "connection to the drive has ended and nothing was sent to the drive after that. "
               "Plug the adapter in again and connect again.")
        .arg(port.toHtmlEscaped());
}
