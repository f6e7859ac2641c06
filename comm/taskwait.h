#pragma once

#include <functional>

class Connection;

// Queues a task through the given call and runs an event loop until the worker reports that
// task finished, or the time is up: true when it finished. The call comes only once the wait
// is set up, since the worker may finish before the next line runs.
bool waitForTask(Connection &worker, int task, const std::function<void()> &queue, int timeoutMs);
