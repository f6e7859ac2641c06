#pragma once
// The worker's diagnostic lines. The category carries the name of Qt's own default one, so
// the lines print and obey filter rules exactly as plain qDebug() lines do; it only adds the
// check that skips formatting a line that is filtered out (a line per bus exchange is a
// noticeable part of a short exchange).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(workerLog)

// The bus layer's trace of every frame, started with the worker: on unless the rule
// "vorlane.bus.debug=false" (QT_LOGGING_RULES) switches it off. The lines themselves are the
// bus layer's, printed as they always are.
Q_DECLARE_LOGGING_CATEGORY(busTraceLog)
