#pragma once
#include <string>

namespace sim {

// The master side of a pseudo-terminal, raw from the start. The simulator keeps one slave
// descriptor open for its whole life so the master never sees a hang-up when the program
// closes and reopens the port.
class Pty
{
public:
    Pty() = default;
    ~Pty() { close(); }
    Pty(const Pty &) = delete;
    Pty &operator=(const Pty &) = delete;

    bool open(std::string *error);
    void close();
    int master() const { return master_; }
    const std::string &path() const { return path_; }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string path_;
};

} // namespace sim
