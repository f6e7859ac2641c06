#pragma once
#include <QString>

// The message of a serial adapter that went away while the program used its port (unplugged,
// without power): names the port, says that nothing more reached the drive and how to go on.
// One paragraph, so the command-line tool prints it as one line.
QString adapterLostText(const QString &port);
