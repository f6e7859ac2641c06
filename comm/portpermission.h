#pragma once
#include <QString>

// Help for a serial port that the user may not open: the port, the group that owns it and the
// command that adds the user to that group. Empty when permission is not what stops the open.
QString portPermissionHelp(const QString &port);

// A short mark for the port list, such as "(no permission: group dialout)"; empty when the
// user may open the port.
QString portPermissionMark(const QString &port);
