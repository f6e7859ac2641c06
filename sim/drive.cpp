/*
 * Puts a locked public face on the drive's State: each accessor, setter and bus call takes the
 * mutex, then reads or changes State, which holds the registers, modes and timing. The bus calls
 * first advance State to the time they are given, so their answers reflect that moment, while the
 * plain getters show the drive as of the last advance. The mutex is not recursive: code that State
 * runs during a call must not call back into a public method of the same Drive.
 */
#include "drive.h"
#include "drive_state.h"
#include "model_table.h"

#include "registers.h"

namespace sim {

DriveConfig resolvedConfig(const DriveConfig &config)
{
    DriveConfig c = config;
    const int version = isPeltonType(c.hwType) ? 1090 : 1086;
    // Each version is filled in separately, so a config may set one and leave the others at the
    // family default.
    for (int *v : {&c.fwVersion, &c.fwCompat, &c.vxVersion, &c.vxCompat})
        if (*v == 0)
            *v = version;
    // Adding the address keeps drives on one bus distinguishable: address 3 gets serial 21000003.
    if (c.serial == 0)
        c.serial = 21000000 + c.address;
    if (c.uid == 0)
        c.uid = 0x1A2B0000 + c.address;
    if (c.buildRevision == 0)
        c.buildRevision = 0x2F3A1C;
    if (c.address == 255)
        c.bootloader = true;
    return c;
}

Drive::Drive(const DriveConfig &config) : d_(new State(config)) {}

// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares it.
Drive::~Drive() = default;

int Drive::address() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return d_->busAddress;
}

DriveConfig Drive::config() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return d_->config;
}

bool Drive::hasRegister(int address) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return d_->regs.has(address);
}

std::int32_t Drive::value(int address) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return d_->read(address);
}

// An unknown register gives 0, the same as a real limit of 0; hasRegister() tells them apart.
// maximum() does likewise.
std::int32_t Drive::minimum(int address) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const Register *r = d_->regs.find(address);
    return r ? r->min : 0;
}

std::int32_t Drive::maximum(int address) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const Register *r = d_->regs.find(address);
    return r ? r->max : 0;
}

void Drive::setValue(int address, std::int32_t value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    d_->regs.set(address, value);
    d_->pin(address, value);
    // Other registers are followed by a status refresh; a status word set by hand is not
    // recomputed here.
    if (address != reg::kStatus)
        d_->refreshStatus();
}

void Drive::injectFault(std::int32_t bits, std::int32_t location1, std::int32_t location2)
{
    std::lock_guard<std::mutex> lock(mutex_);
    d_->injectFault(bits, location1, location2);
}

void Drive::setPermanentStop(bool on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    d_->permanentStop = on;
    d_->refreshStatus();
}

void Drive::setSafeTorqueOff(bool on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    d_->safeTorqueOff = on;
    d_->refreshStatus();
}

MotorState Drive::motorState() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return d_->motor.state();
}

void Drive::setRange(int address, std::int32_t min, std::int32_t max)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // An existing register keeps its value, even if the new range excludes it. A missing one is
    // created with value 0.
    if (Register *r = d_->regs.find(address)) {
        r->min = min;
        r->max = max;
    } else {
        d_->regs.define(address, 0, min, max);
    }
}

void Drive::defineRegister(int address, std::int32_t value, std::int32_t min, std::int32_t max,
                           bool readOnly)
{
    std::lock_guard<std::mutex> lock(mutex_);
    d_->regs.define(address, value, min, max, readOnly);
}

void Drive::removeRegister(int address)
{
    std::lock_guard<std::mutex> lock(mutex_);
    d_->regs.remove(address);
}

std::int32_t Drive::storedValue(int address) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Looked up with find, since indexing the map would add an entry; an address without a stored
    // value reads 0.
    auto it = d_->stored.find(address);
    return it == d_->stored.end() ? 0 : it->second;
}

bool Drive::inBootloader() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return d_->mode == State::Mode::Bootloader;
}

bool Drive::restarting() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Compares the drive's own time, not the wall clock, so a restart ends only once the drive is
    // advanced far enough.
    return d_->now < d_->silentUntil;
}

void Drive::setSilent(bool silent)
{
    std::lock_guard<std::mutex> lock(mutex_);
    d_->forcedSilent = silent;
}

bool Drive::answers() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return d_->answers();
}

int Drive::bufferFree() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return d_->bufferFree();
}

int Drive::saveCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return d_->saves;
}

int Drive::restartCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return d_->restarts;
}

std::vector<std::int32_t> Drive::flashedWords() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The copy is made before the lock is released, so the caller's list is unaffected by later
    // flashing.
    return d_->flashedWords;
}

std::vector<int> Drive::bootloaderCommands() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return d_->bootloaderCommands;
}

void Drive::setClock(std::uint16_t clock)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The offset makes clock() return the given value at the present time. 7000000 us after
    // clockBase is 70000 ticks, 4464 in 16 bits; setting 100 stores 61172, and 70000 + 61172 wraps
    // back to 100.
    const auto ticks = static_cast<std::uint16_t>((d_->now - d_->clockBase) / 100);
    d_->clockOffset = static_cast<std::uint16_t>(clock - ticks);
}

void Drive::setWriteHook(int address, WriteHook hook)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // An empty hook removes the one set for this address; otherwise the new hook replaces it.
    if (hook)
        d_->userWriteHooks[address] = std::move(hook);
    else
        d_->userWriteHooks.erase(address);
}

void Drive::setReadHook(int address, ReadHook hook)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (hook)
        d_->readHooks[address] = std::move(hook);
    else
        d_->readHooks.erase(address);
}

void Drive::advance(Micros now)
{
    std::lock_guard<std::mutex> lock(mutex_);
    d_->advance(now);
}

// One return value per subcommand, carrying the selected parameter as it stands after the
// subcommand ran, in the form the return mode selects at that moment.
std::vector<std::uint8_t> Drive::executeInstant(const std::vector<Subcommand> &subs, Micros now)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Time moves on first, so that whatever falls due by now takes effect before the subcommands
    // run.
    d_->advance(now);
    std::vector<std::uint8_t> out;
    for (const Subcommand &sub : subs) {
        // Subcommands run one at a time with their return value taken in between, so a later one
        // sees the changes of those before it.
        d_->apply(sub, d_->currentAddress);
        appendReturnValue(out, d_->returnMode(), d_->returnValue());
    }
    return out;
}

// Buffered subcommands wait in the command buffer; the reply is immediate.
std::vector<std::uint8_t> Drive::executeBuffered(const std::vector<Subcommand> &subs, Micros now)
{
    std::lock_guard<std::mutex> lock(mutex_);
    d_->advance(now);
    // Outside the firmware mode nothing is queued and the error is raised instead, but the reply
    // still has one value per subcommand.
    if (d_->mode == State::Mode::Firmware)
        d_->store(subs);
    else
        d_->raise(reg::kErrNack);
    std::vector<std::uint8_t> out;
    // The whole list is stored or refused by now, so these values do not show the effect of single
    // subcommands as those of executeInstant do.
    for (std::size_t i = 0; i < subs.size(); ++i)
        appendReturnValue(out, d_->returnMode(), d_->returnValue());
    return out;
}

void Drive::fastCycle(int w1, int w2, int *r1, int *r2, Micros now)
{
    std::lock_guard<std::mutex> lock(mutex_);
    (void)w1;
    (void)w2;
    // Both answers are cut to their low 16 bits after the advance: position 70000 is returned as
    // 4464 and -1 as 65535.
    d_->advance(now);
    *r1 = d_->regs.value(reg::kStatus) & 0xFFFF;
    *r2 = d_->regs.value(reg::kPositionFeedback) & 0xFFFF;
}

std::uint16_t Drive::clock(Micros now)
{
    std::lock_guard<std::mutex> lock(mutex_);
    d_->advance(now);
    // The cast wraps the sum at 65536, which setClock() relies on for its offset.
    return static_cast<std::uint16_t>((d_->now - d_->clockBase) / 100 + d_->clockOffset);
}

} // namespace sim
