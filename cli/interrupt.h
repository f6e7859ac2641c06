#pragma once

// Ctrl+C and a termination, taken while a command runs so that it can end in order (a record
// closed, a stimulus switched off) instead of being killed. Within the guard's life the
// signals only set the flag.
class InterruptGuard
{
public:
    InterruptGuard();
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard &) = delete;
    InterruptGuard &operator=(const InterruptGuard &) = delete;

    // An interrupt or a termination came since the guard was made.
    static bool interrupted();

private:
    void (*m_oldInt)(int);
    void (*m_oldTerm)(int);
};

// How often a command's waiting loop looks for an interrupt.
constexpr int kInterruptCheckMs = 100;
