/*
 * Routes SIGINT and SIGTERM to a flag that can be polled, and puts the earlier handlers back when
 * the guard is destroyed.
 */
#include "interrupt.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t interruptFlag = 0;

extern "C" void onInterrupt(int)
{
    interruptFlag = 1;
}

} // namespace

InterruptGuard::InterruptGuard()
{
    // Cleared before the handlers go in, so a signal that arrives right after them is kept.
    interruptFlag = 0;
    m_oldInt = std::signal(SIGINT, onInterrupt);
    m_oldTerm = std::signal(SIGTERM, onInterrupt);
}

InterruptGuard::~InterruptGuard()
{
    std::signal(SIGINT, m_oldInt);
    std::signal(SIGTERM, m_oldTerm);
}

bool InterruptGuard::interrupted()
{
    return interruptFlag != 0;
}
