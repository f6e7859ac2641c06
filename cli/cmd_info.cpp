/*
 * Prints what the session's worker holds about the connected device as labelled lines on standard
 * output, with labels that depend on whether it is in upgrade mode.
 */
#include "cli.h"

#include "numbers.h"
#include "session.h"

// Model, versions and sample rate of the drive, as identified at connect.
int runInfo(Session &session, const CliArgs &, CliIo &io)
{
    Connection &w = session.worker();
    const bool boot = session.upgradeMode();
    io.out << "Model: " << Connection::modelName(w.hwTypeValue(), true) << '\n'
           << "HW type ID: " << w.hwTypeValue() << '\n'
           << (boot ? "Bootloader version: " : "Firmware version: ") << w.fwVersionValue()
           << '\n';
    // In upgrade mode this line is left out altogether.
    if (!boot)
        io.out << "Vantix firmware version: " << w.vxFwVersionValue() << '\n';
    io.out << "Sample rate: " << formatNumber(w.sampleFrequency()) << " Hz\n"
           << "Mode: " << (boot ? "firmware upgrade" : "normal") << '\n';
    return cliexit::kOk;
}
