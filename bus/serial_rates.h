#pragma once

// The line rates the bus transport supports, each with its device-control string
// ("baud=R data=8 parity=N stop=1"); nullptr for a rate that is not supported.
const char *deviceControlString(int baud);
