/*
 * Defines the two logging categories under the names that filter rules match.
 */
#include "workerlog.h"

Q_LOGGING_CATEGORY(workerLog, "default")
Q_LOGGING_CATEGORY(busTraceLog, "vorlane.bus")
