#include "serial_timeouts.h"

SerialTimeouts serialTimeouts(unsigned readTimeoutMs)
{
    SerialTimeouts t{0, 0, readTimeoutMs, kWriteMsPerByte, kWriteMsConstant};
    // With every read time-out at zero a read would wait for ever, not return at once.
    if (readTimeoutMs == 0)
        t.readIntervalMs = kReadReturnAtOnce;
    return t;
}
