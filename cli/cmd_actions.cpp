#include "cli.h"

#include "session.h"
#include "tasks.h"

// Drive actions: one worker task each.

namespace {

// The task, then the drive's error flags: a command the drive refused is a failure too.
int runTask(Session &session, int task)
{
    return session.run(task) && session.run(task::ReadDeviceStatus) ? cliexit::kOk
                                                                      : cliexit::kFailed;
}

int runEnableTask(Session &session, bool enable)
{
    session.worker().setEnableRequest(enable);
    session.worker().setForceEnable(false);
    return runTask(session, task::EnableDisable);
}

} // namespace

int runSave(Session &session, const CliArgs &, CliIo &)
{
    return runTask(session, task::SaveToDrive);
}

int runEnable(Session &session, const CliArgs &, CliIo &)
{
    return runEnableTask(session, true);
}

int runDisable(Session &session, const CliArgs &, CliIo &)
{
    return runEnableTask(session, false);
}

int runClearFaults(Session &session, const CliArgs &, CliIo &)
{
    return runTask(session, task::ClearFaults);
}

int runRestart(Session &session, const CliArgs &, CliIo &)
{
    return runTask(session, task::Restart);
}
