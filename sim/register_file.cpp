/*
 * Keeps the drive's parameters in a map ordered by address, with find() as the lookup behind
 * value() and set(). Pointers from find() stay valid while other registers come and go, until
 * their own entry is removed or the map is cleared.
 */
#include "register_file.h"

namespace sim {

void RegisterFile::define(int address, std::int32_t value, std::int32_t min, std::int32_t max,
                          bool readOnly)
{
    // Redefining an existing address replaces its value, range and read-only flag but leaves its
    // persistent flag as it was.
    Register &r = regs_[address];
    r.value = value;
    r.min = min;
    r.max = max;
    r.readOnly = readOnly;
}

void RegisterFile::remove(int address)
{
    regs_.erase(address);
}

void RegisterFile::clear()
{
    regs_.clear();
}

bool RegisterFile::has(int address) const
{
    return regs_.count(address) != 0;
}

Register *RegisterFile::find(int address)
{
    auto it = regs_.find(address);
    return it == regs_.end() ? nullptr : &it->second;
}

const Register *RegisterFile::find(int address) const
{
    auto it = regs_.find(address);
    return it == regs_.end() ? nullptr : &it->second;
}

std::int32_t RegisterFile::value(int address) const
{
    const Register *r = find(address);
    return r ? r->value : 0;
}

void RegisterFile::set(int address, std::int32_t value)
{
    Register *r = find(address);
    if (r)
        r->value = value;
    else
        define(address, value, -(1 << 29), (1 << 29) - 1);
}

std::vector<int> RegisterFile::addresses() const
{
    std::vector<int> out;
    out.reserve(regs_.size());
    for (const auto &entry : regs_)
        out.push_back(entry.first);
    return out;
}

} // namespace sim
