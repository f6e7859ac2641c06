#include "portpermission.h"

#include "port_access.h"

#include <QCoreApplication>

namespace {

PortAccess accessOf(const QString &port)
{
    return port.isEmpty() ? PortAccess() : portAccess(port.toLocal8Bit().constData());
}

} // namespace

QString portPermissionHelp(const QString &port)
{
    const PortAccess access = accessOf(port);
    if (access.permitted)
        return QString();
    const QString device = port.toHtmlEscaped();
    if (access.group.empty())
        return QCoreApplication::translate(
                   "PortPermission",
                   "You have no permission to open the port %1, and no group may use "
                   "it. Ask the administrator of this computer for access to it.")
            .arg(device);
    const QString group = QString::fromStdString(access.group).toHtmlEscaped();
    const QString user = QString::fromStdString(access.user).toHtmlEscaped();
    return QCoreApplication::translate(
               "PortPermission",
               "You have no permission to open the port %1: it belongs to the group "
               "\"%2\". Add yourself to the group with the command<br>"
               "&nbsp;&nbsp;sudo usermod -aG %2 %3<br>"
               "then log out and log in again: the new group takes effect only with "
               "a new login.")
        .arg(device, group, user);
}

QString portPermissionMark(const QString &port)
{
    const PortAccess access = accessOf(port);
    if (access.permitted)
        return QString();
    if (access.group.empty())
        return QCoreApplication::translate("PortPermission", "(no permission)");
    return QCoreApplication::translate("PortPermission", "(no permission: group %1)")
        .arg(QString::fromStdString(access.group));
}
