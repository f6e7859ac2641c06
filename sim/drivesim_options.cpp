/*
 * Turns the command-line words into a DrivesimOptions and supplies the help text. One pass from
 * left to right takes each option and its value; list values are split at commas, and each setting
 * is checked against its range before it is written to its target. The first refusal ends the
 * parse with a message, and what was stored up to then stays in the result. Order matters, because
 * a --motor attaches to the latest --drive. Defaults that depend on the whole line, namely the
 * fault rate, the single default drive and the shared motor, are filled in after the pass.
 */
#include "drivesim_options.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace sim {

namespace {

// Base 0 lets the user write decimal, 0x hex or octal with a leading 0, so "0x10" gives 16 and
// "010" gives 8. The limits are inclusive, and *out keeps its old value on failure. Callers pass
// limits that fit an int, which keeps the narrowing cast exact.
bool toInt(const std::string &text, long min, long max, int *out)
{
    // strtol would return 0 for an empty text with end already at the terminator, so "addr=" style
    // input would pass as 0 wherever 0 is in range.
    if (text.empty())
        return false;
    char *end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would reject a good number.
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 0);
    // A leftover character means only a prefix was a number: "12x" stops at the x and is refused.
    if (errno != 0 || *end != '\0' || v < min || v > max)
        return false;
    *out = static_cast<int>(v);
    return true;
}

// Same contract as toInt, for fractions: inclusive limits, and *out is written only on success.
bool toDouble(const std::string &text, double min, double max, double *out)
{
    char *end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The range test is written as a negation so that "nan", which strtod accepts, fails: both
    // comparisons are false for it. An overflow comes back as infinity and fails the upper limit,
    // so errno is not needed here.
    if (text.empty() || *end != '\0' || !(v >= min && v <= max))
        return false;
    *out = v;
    return true;
}

// One item of a comma-separated settings list: key=value, or a bare key.
struct Setting
{
    // The text as typed, kept for error messages.
    std::string item;
    std::string key;
    std::string value;
    // Tells "enabled" from "enabled=", which both have an empty value.
    bool bare = false;
};

// "addr=3,bootloader" gives key "addr" with value "3", then the bare key "bootloader". An empty
// list gives no settings and a trailing comma adds none, but "a,,b" has an empty item in the
// middle, which matches no known key and is refused later.
std::vector<Setting> settingsOf(const std::string &list)
{
    std::vector<Setting> settings;
    std::istringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
        // Only the first '=' separates, so "a=b=c" has the value "b=c". Without one, find returns
        // npos and substr(0, npos) takes the whole item as the key.
        const auto eq = item.find('=');
        const bool bare = eq == std::string::npos;
        settings.push_back(
            {item, item.substr(0, eq), bare ? std::string() : item.substr(eq + 1), bare});
    }
    return settings;
}

// "inertia=20,friction=0.1,resonance=300,damping=0.05,noise=0.5,seed=7"
bool takeMotorSetting(const Setting &s, MotorPlant *motor)
{
    // Settings that are plain fractions share this table; resonance and seed need extra steps and
    // follow it.
    struct Field
    {
        const char *name;
        double *target;
        double min;
        double max;
    };
    const Field fields[] = {
        {"inertia", &motor->inertia, MotorPlant::kMinInertia, MotorPlant::kMaxInertia},
        {"friction", &motor->friction, 0, MotorPlant::kMaxFriction},
        {"damping", &motor->damping, 0, 1},
        {"noise", &motor->noise, 0, MotorPlant::kMaxNoise},
    };
    // A known key returns at once, whether or not its value was good, so a bad value is never
    // tried under another key.
    for (const Field &f : fields)
        if (s.key == f.name)
            return toDouble(s.value, f.min, f.max, f.target);
    double hz = 0;
    if (s.key == "resonance" && toDouble(s.value, 0, MotorPlant::kMaxResonanceHz, &hz) &&
        (hz == 0 || hz >= MotorPlant::kMinResonanceHz)) {
        motor->resonanceHz = hz;
        return true;
    }
    // The seed field is unsigned while toInt writes an int; the limit 0x7FFFFFFF fits both.
    int seed = 0;
    if (s.key == "seed" && toInt(s.value, 0, 0x7FFFFFFF, &seed)) {
        motor->seed = static_cast<unsigned>(seed);
        return true;
    }
    // Reached by unknown keys and by a refused resonance or seed.
    return false;
}

// Settings are applied in order on top of what the motor already holds, so a repeated key takes
// its last value, and a second --motor for the same drive changes only the keys it names.
bool parseMotor(const std::string &settings, MotorPlant *motor, std::string *error)
{
    for (const Setting &s : settingsOf(settings)) {
        if (!takeMotorSetting(s, motor)) {
            *error = "invalid motor setting \"" + s.item + "\" in --motor " + settings;
            return false;
        }
    }
    return true;
}

// "addr=3,type=4000,fw=1090,bootloader"
bool takeDriveSetting(const Setting &s, DriveConfig *drive)
{
    // Flags count only as bare keys. "bootloader=1" does not match here, is not in the number
    // table either, and so is refused.
    const std::pair<const char *, bool *> flags[] = {{"bootloader", &drive->bootloader},
                                                     {"verifyfail", &drive->verifyFails},
                                                     {"enabled", &drive->softEnabled},
                                                     {"permstop", &drive->permanentStop},
                                                     {"sto", &drive->safeTorqueOff}};
    // The return statement assigns as well: it sets the flag through the pointer and reports
    // success.
    for (const auto &[name, target] : flags)
        if (s.key == name && s.bare)
            return *target = true;
    struct Field
    {
        const char *name;
        int *target;
        long min;
        long max;
    };
    // These two are parsed into locals and copied to the drive below, after the parse has
    // succeeded.
    int serial = 0;
    int measure = 0;
    // Limits are inclusive and values may be hex, so "faults=0x4" stores 4. The fault locations
    // span -0x20000000 to 0x1FFFFFFF, the signed 30-bit range that the model table calls kMin30
    // and kMax30.
    const Field fields[] = {
        {"addr", &drive->address, 1, 255},
        {"type", &drive->hwType, 0, 0x3FFFFFFF},
        {"fw", &drive->fwVersion, 1, 65535},
        {"fwcompat", &drive->fwCompat, 1, 65535},
        {"vx", &drive->vxVersion, 1, 65535},
        {"vxcompat", &drive->vxCompat, 1, 65535},
        {"proto", &drive->protocolVersion, 0, 65535},
        {"protocompat", &drive->protocolCompat, 0, 65535},
        {"blver", &drive->bootloaderVersion, 0, 65535},
        {"serial", &serial, 1, 0x1FFFFFFF},
        {"measure", &measure, -32768, 32767},
        {"faults", &drive->faults, 0, 0xFFFF},
        {"faultloc1", &drive->faultLocation1, -0x20000000, 0x1FFFFFFF},
        {"faultloc2", &drive->faultLocation2, -0x20000000, 0x1FFFFFFF},
        {"inputs", &drive->inputs, 0, 0x1FFFFFFF},
        {"ctrlinputs", &drive->controlInputs, 0, 0xFF},
        {"volts", &drive->busVolts, 0, 400},
        {"coreflash", &drive->coreFlashMs, 0, 600000},
    };
    // Stays false when no key matches, which is how an unknown setting is refused.
    bool ok = false;
    for (const Field &f : fields)
        if (s.key == f.name)
            ok = toInt(s.value, f.min, f.max, f.target);
    // The key has to be tested along with ok, since ok is also true after "addr=3", when the local
    // serial is still 0.
    if (s.key == "serial" && ok)
        drive->serial = serial;
    if (s.key == "measure" && ok)
        drive->measureResult = measure;
    return ok;
}

// Works like parseMotor. The message quotes both the refused item and the whole list, so the user
// can find it among several --drive options.
bool parseDrive(const std::string &settings, DriveConfig *drive, std::string *error)
{
    for (const Setting &s : settingsOf(settings)) {
        if (!takeDriveSetting(s, drive)) {
            *error = "invalid drive setting \"" + s.item + "\" in --drive " + settings;
            return false;
        }
    }
    return true;
}

// No word selects FaultConfig::None; leaving out --fault does that. An unknown word leaves *kind
// as it was.
bool parseFaultKind(const std::string &text, FaultConfig::Kind *kind)
{
    if (text == "silent")
        *kind = FaultConfig::Silent;
    else if (text == "checksum")
        *kind = FaultConfig::BadChecksum;
    else if (text == "truncate")
        *kind = FaultConfig::Truncated;
    else if (text == "noise")
        *kind = FaultConfig::Noise;
    else if (text == "short")
        *kind = FaultConfig::ShortReply;
    else
        return false;
    return true;
}

// Handles the options that take one plain value. False means either an unknown name or a refused
// value, and the caller reports both with the same message.
bool parseOption(const std::string &opt, const std::string &value, DrivesimOptions *out)
{
    int n = 0;
    if (opt == "--turnaround-us")
        return toInt(value, 0, 1000000, &out->turnaroundUs);
    if (opt == "--fault")
        return parseFaultKind(value, &out->faults.kind);
    // Starts at 1 because 0 stands for "not given" when the default rate is chosen at the end of
    // parsing.
    if (opt == "--fault-every")
        return toInt(value, 1, 1000000, &out->faults.everyNth);
    if (opt == "--fault-probability")
        return toDouble(value, 0, 1, &out->faults.probability);
    // 0 is refused, since the fault injector reads address 0 as every drive.
    if (opt == "--fault-address" && toInt(value, 1, 255, &n)) {
        out->faults.address = n;
        return true;
    }
    // Negative numbers are refused because a negative register means that no register was chosen.
    if (opt == "--fault-on-register")
        return toInt(value, 0, 0x3FFF, &out->faults.onRegister);
    if (opt == "--seed" && toInt(value, 0, 0x7FFFFFFF, &n)) {
        out->faults.seed = static_cast<unsigned>(n);
        return true;
    }
    return false;
}

} // namespace

bool parseDrivesimOptions(const std::vector<std::string> &args, DrivesimOptions *out,
                          std::string *error)
{
    // A --motor belongs to the --drive before it; one before any --drive is every drive's
    // that has none of its own.
    MotorPlant everyMotor;
    // Runs parallel to out->drives, one entry for each drive at the same index. This needs
    // out->drives to be empty on entry, and every place that adds a drive must add an entry here.
    std::vector<bool> ownMotor;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &opt = args[i];
        // Parsing goes on after --help, so a later mistake on the line is still reported as an
        // error.
        if (opt == "--help" || opt == "-h") {
            out->help = true;
            continue;
        }
        // Options without a value must be handled before the next check, which would refuse them
        // as the last word.
        if (opt == "--line-time") {
            out->lineTime = true;
            continue;
        }
        if (opt.rfind("--", 0) != 0 || i + 1 >= args.size()) {
            *error = "unknown option or missing value: " + opt;
            return false;
        }
        // Takes the next word whatever it looks like: in "--fault --seed 5" the value of --fault
        // is "--seed", which is then refused.
        const std::string &value = args[++i];
        // The new drive is appended first and parsed in place, so it starts from the defaults of
        // DriveConfig.
        if (opt == "--drive" && !parseDrive(value, &out->drives.emplace_back(), error))
            return false;
        if (opt == "--drive")
            ownMotor.push_back(false);
        if (opt == "--motor") {
            // The pointer is used up within this pass of the loop, before another --drive can make
            // the vector move its elements.
            MotorPlant *motor = out->drives.empty() ? &everyMotor : &out->drives.back().motor;
            if (!parseMotor(value, motor, error))
                return false;
            // Even an empty settings list marks the motor as the drive's own, which then keeps its
            // defaults.
            if (!out->drives.empty())
                ownMotor.back() = true;
            continue;
        }
        if (opt == "--adapter" && !parseAdapterKinds(value, &out->adapter, error))
            return false;
        if (opt == "--adapter-link") {
            out->adapter.linkPath = value;
            continue;
        }
        // --drive and --adapter were handled above without a continue, so they are excluded here;
        // parseOption does not know them.
        if (opt != "--drive" && opt != "--adapter" && !parseOption(opt, value, out)) {
            *error = "invalid option: " + opt + " " + value;
            return false;
        }
    }
    // A fault kind without any rate would never strike, so "--fault silent" alone becomes every
    // reply. With a register, a rate or a probability given, that choice stands.
    if (out->faults.kind != FaultConfig::None && out->faults.everyNth == 0 &&
        out->faults.probability == 0.0 && out->faults.onRegister < 0)
        out->faults.everyNth = 1;
    if (out->drives.empty()) {
        out->drives.push_back(DriveConfig());
        ownMotor.push_back(false);
    }
    // Waits until the end because a drive's own --motor comes after it. In "--motor inertia=20
    // --drive addr=1 --drive addr=2 --motor noise=0.5" drive 1 gets inertia 20, while drive 2 has
    // noise 0.5 on default inertia: the shared motor replaces a whole motor and is not merged.
    for (std::size_t d = 0; d < out->drives.size(); ++d)
        if (!ownMotor[d])
            out->drives[d].motor = everyMotor;
    return true;
}

// Returns a string literal, which the caller must not free. The ranges and defaults in it are
// typed by hand, so a change to the tables above or to the option defaults has to be repeated
// here.
const char *drivesimUsage()
{
    return "Usage: vorlane-drivesim [options]\n"
           "Simulated Ombus V2 drives behind a pseudo-terminal. The first line of output is the\n"
           "terminal's path; the simulator serves until interrupted (SIGINT or SIGTERM).\n"
           "\n"
           "  --drive SETTINGS        add a drive; SETTINGS is a comma-separated list of\n"
           "                          addr=N        bus address 1..255 (default 1; 255 is a "
           "bootloader)\n"
           "                          type=N        device type id (default 11001, Varo Pro)\n"
           "                          fw=N fwcompat=N vx=N vxcompat=N\n"
           "                                        firmware and Vantix versions (family "
           "defaults)\n"
           "                          proto=N protocompat=N  protocol versions (default 25)\n"
           "                          bootloader    the drive runs its bootloader\n"
           "                          blver=N       bootloader version (default 1250)\n"
           "                          serial=N      serial number\n"
           "                          measure=N     motor measurement result (800 = success)\n"
           "                          verifyfail    the bootloader fails the firmware "
           "verification\n"
           "                          coreflash=N   milliseconds the bootloader's core flash takes "
           "(20000)\n"
           "                        drive state at power-on:\n"
           "                          enabled       soft enable on (the motor follows the "
           "setpoint)\n"
           "                          faults=N      fault register bits, e.g. 0x4 over current "
           "(Fault stopped)\n"
           "                          faultloc1=N faultloc2=N  fault location IDs of those "
           "faults\n"
           "                          permstop      permanent stop until a restart\n"
           "                          sto           safe torque off input active\n"
           "                          inputs=N      digital input levels (default 0x1: GPI 1)\n"
           "                          ctrlinputs=N  control inputs (default 0x7: enable and "
           "both feed enables)\n"
           "                          volts=N       DC bus supply voltage (default 48)\n"
           "                          e.g. --drive addr=3,type=4000,faults=0x4,faultloc1=1203\n"
           "                               --drive addr=255,bootloader\n"
           "                          Without --drive: one Varo Pro at address 1.\n"
           "  --motor SETTINGS        the mechanics behind the motor of the --drive before it\n"
           "                          (given before any --drive: of every drive without one of "
           "its own);\n"
           "                          SETTINGS is a comma-separated list of\n"
           "                          inertia=F     factor of the default inertia, 0.05 to 50 "
           "(default 1)\n"
           "                          friction=F    Coulomb friction as a fraction of the rated "
           "current,\n"
           "                                        0 to 0.5 (default 0)\n"
           "                          resonance=HZ  a two-mass resonance at HZ, 5 to 3000 "
           "(default 0: rigid)\n"
           "                          damping=Z     its damping ratio, 0 to 1 (default 0.05)\n"
           "                          noise=F       encoder noise in counts, standard deviation "
           "(default 0)\n"
           "                          seed=N        seed of that noise (default 1): the same seed, "
           "the same run\n"
           "                          the gains KVP, KVI, KPP, VFF, AFF and PFF act on it; "
           "FPT, FVT\n"
           "                          and FFT set when a lasting deviation raises the tracking "
           "error\n"
           "                          fault, e.g. --drive addr=1,enabled --motor "
           "inertia=20,friction=0.1\n"
           "  --line-time             replies take the wire time of 460800 baud\n"
           "  --turnaround-us N       drive turnaround added with --line-time (default 50)\n"
           "  --fault KIND            silent, checksum, truncate, noise or short (a reply\n"
           "                          one return value short, with a good checksum)\n"
           "  --fault-every N         fault every N-th reply (default 1 with --fault)\n"
           "  --fault-probability P   fault with probability P (0..1) instead\n"
           "  --fault-address N       only the drive at this address\n"
           "  --fault-on-register R   only the reply to the first request that reads or\n"
           "                          writes drive register R\n"
           "  --seed N                seed of the random faults\n"
           "  --adapter KIND[,KIND...]  the serial adapter between the program and the bus:\n"
           "                          ideal         bytes reach the program as they arrive "
           "(default)\n"
           "                          usb-1ms       a USB bridge: replies come in packets, at "
           "most one a\n"
           "                                        millisecond\n"
           "                          usb-16ms      a USB bridge with its default latency timer: "
           "a packet\n"
           "                                        leaves when 62 bytes wait or 16 ms after its "
           "first byte\n"
           "                          echo          every byte sent comes back at once, ahead of "
           "the reply\n"
           "                          late=MS       every byte reaches the program MS "
           "milliseconds after it\n"
           "                                        reached the adapter (a slow bridge, a USB "
           "pass-through\n"
           "                                        into a virtual machine)\n"
           "                          unplug-after=N  the adapter vanishes with the N-th "
           "request (its\n"
           "                                        reply is lost; the device path goes away)\n"
           "                          replug-after=MS a new device appears MS milliseconds "
           "later; its path\n"
           "                                        is printed as a new line of output\n"
           "                          they combine with --line-time and the faults, e.g.\n"
           "                          --adapter usb-16ms,echo or --adapter late=30,echo\n"
           "  --adapter-link PATH     keep a symbolic link PATH pointing at the current "
           "device\n"
           "  --help                  this text\n"
           "\n"
           "vorlane-drivesim qmf FILE [options] writes a firmware file for the simulated drives\n"
           "(vorlane-drivesim qmf --help).\n";
}

} // namespace sim
