#pragma once

#include <QString>

struct Parameter;

// The user's message for accumulated bus status flags and drive command error flags, with the
// parameter being accessed when one is given; empty when nothing went wrong.
QString commErrorReportText(int busStatus, int deviceStatus, const Parameter *entry);

// The refusal of a drive whose identification reads did not all come through, with the
// communication error flags of those reads.
QString unreliableIdentificationText(int busStatus);
