#include "drivesim_options.h"
#include "qmf_writer.h"
#include "simbus.h"

#include <csignal>
#include <cstdio>
#include <pthread.h>

int main(int argc, char **argv)
{
    if (argc > 1 && std::string(argv[1]) == "qmf")
        return sim::runQmfTool(std::vector<std::string>(argv + 2, argv + argc));
    sim::DrivesimOptions options;
    std::string error;
    if (!sim::parseDrivesimOptions(std::vector<std::string>(argv + 1, argv + argc), &options,
                                   &error)) {
        std::fprintf(stderr, "vorlane-drivesim: %s\n(see --help)\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(sim::drivesimUsage(), stdout);
        return 0;
    }

    // Only the main thread takes the stop signals; the server thread inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    sim::SimBus bus;
    for (const sim::DriveConfig &drive : options.drives)
        bus.addDrive(drive);
    bus.setLineTimeEmulation(options.lineTime, options.turnaroundUs);
    bus.setFaults(options.faults);
    bus.setAdapter(options.adapter);
    // After a replug the new device's path follows as a line of its own.
    bus.setPathListener([](const std::string &path) {
        if (path.empty())
            return; // pulled out: the next line is the device of the replug
        std::printf("%s\n", path.c_str());
        std::fflush(stdout);
    });
    bus.setLogLimit(0);
    if (!bus.start(&error)) {
        std::fprintf(stderr, "vorlane-drivesim: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", bus.path().c_str());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    bus.stop();
    return 0;
}
