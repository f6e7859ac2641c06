/*
 * Defines the one category object behind the worker's diagnostic lines.
 */
#include "workerlog.h"

Q_LOGGING_CATEGORY(workerLog, "default")
