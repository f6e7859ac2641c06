#pragma once

#include <QList>

// Queues a task by the worker's ordering rules: a disable (task 11 without an enable request)
// goes to the head; a disconnect empties the queue first unless a restart (25 or 29) is queued.
void enqueueTask(QList<int> &queue, int code, bool enableRequested);
