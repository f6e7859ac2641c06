// Measures the window's cold start: from starting the program's process to the first frame
// of the main window, rendered headless (offscreen platform). The median of several starts
// is reported.
//   bench_startup            runs the measurement
//   bench_startup --child    one start of the window (used by the measurement)

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <cstdio>
#include <unistd.h>

#include "mw.h"
#include "report.h"

namespace {

constexpr int kStarts = 5;
constexpr char kShown[] = "first frame";

// Announces the window's first paint and ends the process at once: what follows is teardown.
class FirstFrame : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            std::printf("%s\n", kShown);
            std::fflush(stdout);
            _exit(0);
        }
        return QObject::eventFilter(watched, event);
    }
};

int startWindow(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    MW window(true); // the developer switch skips the start-up agreement
    FirstFrame watcher;
    window.installEventFilter(&watcher);
    window.show();
    return app.exec();
}

// Milliseconds from starting the process to its first frame, or a negative value.
double oneStart(const QString &program)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (geteuid() == 0)
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(program, {QStringLiteral("--child")});
    while (child.waitForReadyRead(60000)) {
        if (child.readAll().contains(kShown)) {
            const double ms = clock.nsecsElapsed() / 1e6;
            child.waitForFinished(); // it ends itself right after the frame
            return ms;
        }
    }
    child.kill();
    child.waitForFinished();
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return startWindow(argc, argv);
    QCoreApplication app(argc, argv);
    std::vector<double> starts;
    for (int i = 0; i < kStarts; ++i) {
        const double ms = oneStart(QCoreApplication::applicationFilePath());
        if (ms < 0) {
            std::fprintf(stderr, "the window did not show a frame\n");
            return 1;
        }
        starts.push_back(ms);
    }
    std::printf("window cold start to its first frame (offscreen): median %.0f ms of %d starts, "
                "fastest %.0f ms\n", bench::median(starts), kStarts,
                *std::min_element(starts.begin(), starts.end()));
    bench::report("cold_start", bench::median(starts), "ms");
    return 0;
}
