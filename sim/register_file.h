#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace sim {

// Monotonic time in microseconds; the drive's timed behaviour is computed from it.
using Micros = std::int64_t;

// One drive parameter: its value and the range the drive reports for it.
struct Register
{
    std::int32_t value = 0;
    std::int32_t min = 0;
    std::int32_t max = 0;
    bool readOnly = false;
    bool persistent = false; // kept by the save command, restored by a restart
};

// The drive's parameter memory. Not locked: the owning Drive guards it.
class RegisterFile
{
public:
    void define(int address, std::int32_t value, std::int32_t min, std::int32_t max,
                bool readOnly = false);
    void remove(int address);
    void clear();
    bool has(int address) const;
    Register *find(int address);
    const Register *find(int address) const;
    std::int32_t value(int address) const; // 0 for an address the drive does not have
    // Stores without a range check; defines a register with the full 30-bit range when missing.
    void set(int address, std::int32_t value);
    std::vector<int> addresses() const;

private:
    std::map<int, Register> regs_;
};

// Handed to write hooks: the registers and a way to make something happen later.
class HookContext
{
public:
    using Action = std::function<void(RegisterFile &)>;
    HookContext(RegisterFile &regs, Micros now, std::vector<std::pair<Micros, Action>> &timers)
        : regs(regs), now(now), timers_(timers)
    {
    }
    void after(Micros delayUs, Action action)
    {
        timers_.emplace_back(now + delayUs, std::move(action));
    }

    RegisterFile &regs;
    const Micros now;

private:
    std::vector<std::pair<Micros, Action>> &timers_;
};

// Hooks run on the bus server's thread with the drive locked: they must not call into the
// Drive or the SimBus.
// Runs after a write to its address was accepted and stored (range and read-only checks passed).
using WriteHook = std::function<void(HookContext &ctx, std::int32_t value)>;
// Supplies the value of its address when it is read (for readings that change by themselves).
using ReadHook = std::function<std::int32_t(const RegisterFile &regs, Micros now)>;

} // namespace sim
