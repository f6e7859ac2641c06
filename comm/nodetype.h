#pragma once

#include <QList>
#include <QMetaType>
#include <QtGlobal>

// One drive found by a bus scan.
struct NodeType
{
    qint32 address = 0;       // bus address, 1..20 or 251..255
    bool upgradeMode = false; // answered as a bootloader
    qint32 hwType = 0;        // device type id (HWTYPE)
};

Q_DECLARE_METATYPE(NodeType)
