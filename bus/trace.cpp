/*
 * Writes formatted messages, prefixed with the port name, to the stream set by setTrace; without a
 * stream nothing is written.
 */
#include "bus.h"
#include "bus_internal.h"

#include <cstdarg>

namespace {

constexpr int kTraceBufferSize = 1023;

int g_verbosity = 4;
std::FILE *g_stream = nullptr;

} // namespace

void setTrace(int verbosity, std::FILE *stream)
{
    g_verbosity = verbosity;
    g_stream = stream;
}

void busTrace(const BusHandle *b, int level, const char *format, ...)
{
    if (b == nullptr || !b->open || g_stream == nullptr || level > g_verbosity)
        return;
    // Longer text is cut to 1022 characters plus the terminating zero.
    char message[kTraceBufferSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    std::fprintf(g_stream, "%s: %s", b->portName, message);
}
