#pragma once
#include <QString>

// The note of a bus scan whose replies came late: frames of earlier exchanges arrived while
// later ones were awaited, so the adapter is slower than the scan's time-out and the list may
// miss drives. One paragraph, so the command-line tool prints it as one line.
QString lateScanRepliesText(int timeoutMs);
