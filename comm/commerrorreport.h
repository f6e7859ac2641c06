#pragma once

#include <QString>

struct Parameter;

// The user's message for accumulated bus status flags and drive command error flags, with the
// parameter being accessed when one is given; empty when nothing went wrong. commFaults (the
// bus CommFault bits) tell what lies behind the communication flag: the checksum line only
// where a checksum failed.
QString commErrorReportText(int busStatus, int deviceStatus, const Parameter *entry,
                            int commFaults);

// The refusal of a drive whose identification reads did not all come through, with the
// communication error flags of those reads.
QString unreliableIdentificationText(int busStatus, int commFaults);
