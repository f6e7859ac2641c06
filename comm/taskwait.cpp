/*
 * Blocks the caller in a nested event loop that ends on the wanted task's finished signal or on
 * the timer; signals of other tasks are ignored, and only the wanted one makes the result true.
 */
#include "taskwait.h"

#include <QEventLoop>
#include <QTimer>

#include "connection.h"

bool waitForTask(Connection &worker, int task, const std::function<void()> &queue, int timeoutMs)
{
    QEventLoop loop;
    bool done = false;
    const auto c = QObject::connect(&worker, &Connection::taskFinished, &loop, [&](int finished) {
        if (finished == task) {
            done = true;
            loop.quit();
        }
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    queue();
    loop.exec();
    QObject::disconnect(c);
    return done;
}
