#include "cli.h"

#include "modelname.h"
#include "session.h"
#include "settingsfile.h"

// Every parameter of the drive, read in this run, into a settings file; nothing is written
// when a read failed.
int runBackup(Session &session, const CliArgs &args, CliIo &io)
{
    Parameters set;
    if (!session.readParameters(&set))
        return cliexit::kFailed;
    const QString path = args.arguments.first();
    QString reason;
    const QString problem = saveSettings(set, path, &reason);
    if (!problem.isEmpty()) {
        io.err << problem << ": " << reason << '\n';
        return cliexit::kFailed;
    }
    const int type = session.worker().identity().hwType;
    io.out << "Saved the settings of " << deviceModelName(type, true)
           << " at bus address " << args.node << " to " << path << '\n';
    return cliexit::kOk;
}
