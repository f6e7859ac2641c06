/*
 * Explains to the user why a serial port cannot be opened for lack of permission. Both public
 * functions obtain a PortAccess through accessOf and return an empty string if access is
 * permitted. portPermissionHelp produces HTML with the command to run, portPermissionMark a short
 * plain text.
 */
#include "portpermission.h"

#include "port_access.h"

#include <QCoreApplication>

namespace {

// Recognised bus adapters need no group where the package's device rule is installed.
QString adapterRuleNote()
{
    // The leading line break lets the note be appended straight to either help text.
    return QLatin1String("<br>") +
           QCoreApplication::translate(
               "PortPermission",
               "A recognised bus adapter (USB 0403:6001 or 0403:6015) needs no group: with the "
               "Vorlane package installed, its device rule lets the user logged in at the desktop "
               "open it. Unplug the adapter and plug it in again once the package is installed.");
}

PortAccess accessOf(const QString &port)
{
    // An empty name is not looked up and gets a default PortAccess. The temporary byte array lives
    // until the call returns, so the pointer is valid just that long.
    return port.isEmpty() ? PortAccess() : portAccess(port.toLocal8Bit().constData());
}

} // namespace

QString portPermissionHelp(const QString &port)
{
    const PortAccess access = accessOf(port);
    if (access.permitted)
        return QString();
    // The help is HTML, so port, group and user names are escaped before they go in; a "<" in a
    // name would otherwise be read as markup.
    const QString device = port.toHtmlEscaped();
    if (access.group.empty())
        return QCoreApplication::translate(
                   "PortPermission",
                   "You have no permission to open the port %1, and no group may use "
                   "it. Ask the administrator of this computer for access to it.")
                   .arg(device) +
               adapterRuleNote();
    const QString group = QString::fromStdString(access.group).toHtmlEscaped();
    const QString user = QString::fromStdString(access.user).toHtmlEscaped();
    return QCoreApplication::translate(
               "PortPermission",
               "You have no permission to open the port %1: it belongs to the group "
               "\"%2\". Add yourself to the group with the command<br>"
               "&nbsp;&nbsp;sudo usermod -aG %2 %3<br>"
               "then log out and log in again: the new group takes effect only with "
               "a new login.")
               .arg(device, group, user) +
           adapterRuleNote();
}

QString portPermissionMark(const QString &port)
{
    const PortAccess access = accessOf(port);
    if (access.permitted)
        return QString();
    if (access.group.empty())
        return QCoreApplication::translate("PortPermission", "(no permission)");
    // No escaping here, because the mark is plain text.
    return QCoreApplication::translate("PortPermission", "(no permission: group %1)")
        .arg(QString::fromStdString(access.group));
}
