#include "connection.h"

#include <QMutexLocker>

#include "modelname.h"
#include "settingsfile.h"

QString Connection::settingsFile() const
{
    QMutexLocker locker(&queueLock);
    return settingsFileName;
}

void Connection::saveSettingsTask()
{
    const QString result = saveSettings(takeHandedOverParameters(), settingsFile());
    if (!result.isEmpty())
        emit error(result);
}

// The file's values replace the worker's set and go to the window, not yet to the drive.
void Connection::loadSettingsTask()
{
    Parameters set = snapshotParameters();
    bool loaded = false;
    const QString result = loadSettings(
        set, settingsFile(), [](int type) { return deviceModelName(type, false); }, &loaded);
    if (!result.isEmpty())
        emit error(result);
    if (!loaded)
        return;
    {
        QMutexLocker locker(&queueLock);
        params = set;
    }
    emit parametersRetreived(set, true);
}
