// Measures what the window costs while it is connected and left alone: the window runs in a
// process of its own (headless), connects through its Connect button to a simulated drive
// with line-time emulation served by this program, shows a page and is then left idle. The
// CPU time of its process and of the helper processes it started (QtWebEngine's), children
// included, over the measured span is reported as a share of one core (target below 2 %),
// once on the Welcome page and once on the Testing page, whose device state is on screen.
//   bench_idle [--seconds N] [--settle N]   the measurement (60 s each, after 5 s to settle)
//   bench_idle --child PAGE                 the window (used by the measurement)

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

#include "mw.h"
#include "proctree.h"
#include "report.h"
#include "simbus.h"
#include "tst_httpserver.h"
#include "workerbench.h"

namespace {

constexpr int kTurnaroundUs = 50;
constexpr char kReady[] = "ready";
constexpr char kCounts[] = "polls";

// Runs the event loop until done() holds or the time is up; whether it holds.
bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QTimer wake;
    wake.start(20);
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return done();
}

// Accepts the first drive of the node dialog whenever it is open.
void chooseFirstNode()
{
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    auto *list = dialog ? dialog->findChild<QListWidget *>(QStringLiteral("nodeList")) : nullptr;
    if (!list || list->count() == 0)
        return;
    list->setCurrentRow(0);
    dialog->accept();
}

// Connects the way a user does (Connect, then the drive in the node dialog); tries again
// when a reply missed its time-out on a loaded machine and the drive was refused.
bool connectWindow(MW &window)
{
    auto *connectButton = window.findChild<QPushButton *>(QStringLiteral("connect_button"));
    auto *model = window.findChild<QLabel *>(QStringLiteral("HWMODEL"));
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, &chooseFirstNode);
    chooser.start(50);
    for (int attempt = 0; attempt < 3; ++attempt) {
        waitFor([&] { return connectButton->isEnabled(); }, 30000);
        connectButton->click();
        if (waitFor([&] { return window.worker().isConnected() && !model->text().isEmpty(); },
                    30000))
            return true;
    }
    return false;
}

// The window's process: connects, shows the page, says so, and idles; each line on standard
// input asks for its counts so far, and the end of the input ends it.
int runWindow(int argc, char *argv[], int page)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    MW window(true); // the developer switch skips the start-up agreement
    window.resize(1300, 730);
    window.show();
    if (!connectWindow(window)) {
        std::fprintf(stderr, "the window did not connect\n");
        return 1;
    }
    window.findChild<QListWidget *>(QStringLiteral("pageSelector"))->setCurrentRow(page);
    if (QApplication::activeModalWidget()) {
        std::fprintf(stderr, "a dialog is open after connecting\n");
        return 1;
    }
    int polls = 0, errors = 0;
    QObject::connect(&window.worker(), &Connection::statusPolled, [&] { ++polls; });
    QObject::connect(&window.worker(), &Connection::error, [&] { ++errors; });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[64];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            app.quit();
            return;
        }
        std::printf("%s %d errors %d connected %d\n", kCounts, polls, errors,
                    int(window.worker().isConnected()));
        std::fflush(stdout);
    });
    std::printf("%s\n", kReady);
    std::fflush(stdout);
    return app.exec();
}

// Runs the event loop until the child printed a line holding text; that line, or empty.
QByteArray lineFrom(QProcess &child, const QByteArray &text, int timeoutMs)
{
    QByteArray found;
    waitFor(
        [&] {
            while (child.canReadLine()) {
                const QByteArray line = child.readLine().trimmed();
                if (line.contains(text))
                    found = line;
            }
            return !found.isEmpty() || child.state() == QProcess::NotRunning;
        },
        timeoutMs);
    return found;
}

// The child's poll count so far, or -1 when it did not stay connected without errors.
int pollsOf(QProcess &child)
{
    child.write("\n");
    const QList<QByteArray> words = lineFrom(child, kCounts, 30000).split(' ');
    if (words.size() < 6 || words[3] != "0" || words[5] != "1")
        return -1;
    return words[1].toInt();
}

struct IdleFigures
{
    double sharePercent = -1;
    double pollsPerSecond = 0;
};

// One window on a page: its CPU share over the measured span.
IdleFigures measurePage(int page, int settleS, int seconds)
{
    QProcess child;
    child.setStandardErrorFile(QProcess::nullDevice()); // its debug lines, as from a launcher
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), QString::number(page)});
    IdleFigures figures;
    if (lineFrom(child, kReady, 120000).isEmpty()) {
        std::fprintf(stderr, "the window did not connect\n");
        child.kill();
        child.waitForFinished();
        return figures;
    }
    QEventLoop settle;
    QTimer::singleShot(settleS * 1000, &settle, &QEventLoop::quit);
    settle.exec();

    const int pollsBefore = pollsOf(child);
    const QList<bench::ProcessCpu> before = bench::processTreeCpu(int(child.processId()));
    QElapsedTimer clock;
    clock.start();
    QEventLoop idle;
    QTimer::singleShot(seconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
    const QList<bench::ProcessCpu> after = bench::processTreeCpu(int(child.processId()));
    const double wallS = clock.nsecsElapsed() / 1e9;
    const int pollsAfter = pollsOf(child);
    child.closeWriteChannel();
    child.waitForFinished();
    if (pollsBefore < 0 || pollsAfter < 0) {
        std::fprintf(stderr, "the window did not stay connected without errors\n");
        return figures;
    }
    figures.sharePercent = (bench::totalSeconds(after) - bench::totalSeconds(before)) / wallS * 100;
    figures.pollsPerSecond = (pollsAfter - pollsBefore) / wallS;
    for (const bench::ProcessCpu &p : after) {
        double was = 0;
        for (const bench::ProcessCpu &q : before)
            was = q.pid == p.pid ? q.seconds : was;
        std::printf("  process %d (%s): %.2f %% of a core\n", p.pid, qPrintable(p.name),
                    (p.seconds - was) / wallS * 100);
    }
    return figures;
}

int optionValue(const QStringList &args, const QString &name, int fallback)
{
    const int at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : fallback;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (argc > 2 && QByteArray(argv[1]) == "--child")
        return runWindow(argc, argv, QByteArray(argv[2]).toInt());

    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int seconds = optionValue(args, QStringLiteral("--seconds"), 60);
    const int settleS = optionValue(args, QStringLiteral("--settle"), 5);

    // The window's settings, documentation site and message server are this program's.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    testhttp::LoopbackServer site;
    QSettings settings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane"));
    settings.setValue(QStringLiteral("documentationSite"), site.address());
    settings.setValue(QStringLiteral("messageServer"), site.address());
    settings.sync();

    sim::SimBus bus;
    bus.addDrive(sim::DriveConfig());
    const QString port = bench::startLineTimeBus(bus, kTurnaroundUs);
    if (port.isEmpty())
        return 1;
    qputenv("VORLANE_EXTRA_PORTS", port.toLocal8Bit());

    const struct
    {
        int page;
        const char *name;
        const char *key;
    } pages[] = {{0, "Welcome", "idle_cpu_welcome"}, {6, "Testing", "idle_cpu_testing"}};
    int failed = 0;
    for (const auto &p : pages) {
        std::printf("connected and idle on the %s page, %d s after %d s to settle:\n", p.name,
                    seconds, settleS);
        const IdleFigures f = measurePage(p.page, settleS, seconds);
        if (f.sharePercent < 0) {
            ++failed;
            continue;
        }
        std::printf("  window and helpers: %.2f %% of one core, %.2f status polls a second\n",
                    f.sharePercent, f.pollsPerSecond);
        bench::report(p.key, f.sharePercent, "percent_core");
    }
    return failed == 0 ? 0 : 1;
}
