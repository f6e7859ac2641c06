#include "cli.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "capture.h"
#include "capturecsv.h"
#include "capturefigures.h"
#include "figurestext.h"
#include "graphfigures.h"
#include "graphimage.h"
#include "graphpage.h"
#include "interrupt.h"
#include "seconds.h"
#include "session.h"
#include "stimulusrun.h"
#include "tasks.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Trigger names and the trigger selector's index they stand for.
const QList<QPair<QString, int>> &triggerNames()
{
    // Index 1 has no name here, so the numbers are not the positions in this list and must be
    // given explicitly.
    static const QList<QPair<QString, int>> names = {
        {QStringLiteral("instant"), 0},
        {QStringLiteral("fault"), 2},
        {QStringLiteral("setpoint"), 3},
        {QStringLiteral("setpoint-up"), 4},
    };
    return names;
}

// Seconds the download may take after the drive reports the capture complete.
constexpr int kDownloadTimeoutS = 60;
// In Hz, used when --rate is absent.
constexpr double kDefaultRate = 2500;
// Extra seconds for the trigger when --timeout is not given.
constexpr double kDefaultTriggerWaitS = 10;

// One flag per channel, in the order of buildCaptureChannels, whatever order the user typed. A
// name given twice still sets one flag, and an unknown name sets none, so spelling has to be
// checked beforehand by isChannelList.
QList<bool> channelFlags(const QString &list)
{
    const QStringList names = list.split(QLatin1Char(','), Qt::SkipEmptyParts);
    QList<bool> flags;
    for (const CaptureData &c : buildCaptureChannels())
        flags << names.contains(c.name);
    return flags;
}

// The folder holding "flot": the working directory when it has one, the program's folder,
// or the shared data folder of an installed copy.
QString graphScriptsDir()
{
    const QString program = QCoreApplication::applicationDirPath();
    for (const QString &dir :
         {QDir::currentPath(), program,
          QDir(program).absoluteFilePath(QStringLiteral("../share/vorlane"))}) {
        // One script file stands for the whole folder; the first directory that has it wins.
        if (QFileInfo::exists(dir + QStringLiteral("/flot/jquery.flot.js")))
            return QDir::cleanPath(dir);
    }
    // Reached when no candidate holds the scripts: the caller still gets a path, not an empty
    // string.
    return program;
}

// How a capture is waited for: its bound, the recording's length it tells, what starts once
// the drive has taken the capture's settings, and an interrupt that may end the wait (then
// interrupted says so).
struct CaptureWait
{
    double seconds = 0;
    double recordingS = 0;
    std::function<void()> armed;
    bool interruptible = false;
    bool interrupted = false;
};

// Arms the capture and, once the drive has taken its settings, says that it waits for it and
// starts what waits for the arming: the button texts tell the progress, plotReady brings the
// result. False when the trigger did not fire in time or the worker reported an error, also
// one after a download that delivered only part of the samples, or when interrupted.
bool captureOnce(Connection &worker, CaptureWait &wait, QList<CaptureData> *capture,
                 QTextStream &err)
{
    QEventLoop loop;
    LongTimer deadline([&loop] { loop.quit(); });
    bool received = false;
    bool failed = false;
    QList<QMetaObject::Connection> links;
    links << QObject::connect(&worker, &Connection::updateCaptureButtonText, &loop,
                              [&](const QString &text) {
                                  if (text != QLatin1String("Downloading.."))
                                      return;
                                  err << "capture: downloading\n";
                                  err.flush();
                                  deadline.start(kDownloadTimeoutS);
                              });
    links << QObject::connect(&worker, &Connection::plotReady, &loop,
                              [&](const QList<CaptureData> &result) {
                                  *capture = result;
                                  received = true;
                              });
    // The download's errors are reported after its series: only its end says they are whole.
    links << QObject::connect(&worker, &Connection::taskFinished, &loop, [&](int task) {
        // Only once the drive has taken the settings: a refused rate never waits.
        if (task == task::StartCapture && !failed) {
            err << "capture: waiting for the trigger and a recording of " << wait.recordingS
                << " s\n";
            err.flush();
            if (wait.armed)
                wait.armed();
        }
        if (task == task::DownloadCapture && received)
            loop.quit();
    });
    links << QObject::connect(&worker, &Connection::error, &loop, [&] {
        failed = true;
        loop.quit();
    });
    QTimer interrupts;
    QObject::connect(&interrupts, &QTimer::timeout, &loop, [&] {
        if (InterruptGuard::interrupted()) {
            wait.interrupted = true;
            loop.quit();
        }
    });
    if (wait.interruptible)
        interrupts.start(kInterruptCheckMs);
    deadline.start(wait.seconds);
    worker.addTask(task::StartCapture); // only now: a fast capture may be back at once
    loop.exec();
    for (const QMetaObject::Connection &link : links)
        QObject::disconnect(link);
    if (wait.interrupted)
        err << "capture: interrupted; nothing was captured\n";
    else if (!received && !failed)
        err << "No capture: the trigger did not fire and the recording did not complete within "
            << wait.seconds << " s\n";
    return received && !failed && !wait.interrupted;
}

// The caller takes a non-empty return as the failure message. The parameters are read from the
// drive after the capture, so the page shows the settings as they are then, and a failed read
// gives up the picture.
QString savePicture(Session &session, const QList<CaptureData> &capture, const QString &path)
{
    Parameters params;
    if (!session.readParameters(&params))
        return QStringLiteral("Could not read the drive's parameters for the page");
    const Connection &worker = session.worker();
    const QString page =
        buildGraphPageWithFigures(capture, {}, false, params.toHtmlTable(),
                                  Connection::modelName(worker.hwTypeValue(), true));
    QString problem;
    const QImage image = renderGraphPage(page, graphPageBaseUrl(graphScriptsDir()), &problem);
    if (image.isNull())
        return exportFailureMessage(path, problem);
    return saveGraphImage(image, path);
}

} // namespace

// Empty parts are kept and looked up like names, so "a,,b" is not reduced to two channels. A list
// that passes gives channelFlags at least one true flag, which runCapture relies on when it
// divides by the number of selected channels.
bool isChannelList(const QString &value)
{
    const QStringList names = value.split(QLatin1Char(','));
    QStringList known;
    for (const CaptureData &c : buildCaptureChannels())
        known << c.name;
    for (const QString &n : names) {
        if (!known.contains(n))
            return false;
    }
    return !names.isEmpty();
}

bool isTriggerName(const QString &value)
{
    for (const auto &t : triggerNames()) {
        if (t.first == value)
            return true;
    }
    return false;
}

bool isPositiveNumber(const QString &value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok && v > 0 && std::isfinite(v);
}

namespace {

// The stimulus's targets and delays within the Testing page's ranges.
constexpr double kTargetLimit = 1000000;
constexpr double kShortestDelayS = 0.02;
constexpr double kLongestDelayS = 99.99;

bool isPairOf(const QString &value, const std::function<bool(double)> &fits)
{
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() != 2)
        return false;
    for (const QString &p : parts) {
        bool ok = false;
        const double v = p.toDouble(&ok);
        if (!ok || !std::isfinite(v) || !fits(v))
            return false;
    }
    return true;
}

} // namespace

bool isTargetPair(const QString &value)
{
    return isPairOf(value,
                    [](double v) { return v == std::trunc(v) && std::fabs(v) <= kTargetLimit; });
}

bool isDelayPair(const QString &value)
{
    return isPairOf(value, [](double v) { return v >= kShortestDelayS && v <= kLongestDelayS; });
}

QString captureChannelNames()
{
    QStringList names;
    for (const CaptureData &c : buildCaptureChannels())
        names << c.name;
    return names.join(QLatin1Char(','));
}

// Works on the raw arguments, so both spellings, "--png FILE" and "--png=FILE", have to be matched
// here.
bool capturePicturesWanted(const QStringList &argv)
{
    for (const QString &a : argv) {
        if (a == QLatin1String("--png") || a.startsWith(QLatin1String("--png=")))
            return true;
    }
    return false;
}

QString checkCapture(const CliArgs &args)
{
    const bool csv = args.isSet(QStringLiteral("csv"));
    const bool png = args.isSet(QStringLiteral("png"));
    const bool metrics = args.isSet(QStringLiteral("metrics"));
    if (csv && png)
        return QStringLiteral("capture writes one file: give either --csv FILE or --png FILE");
    if (!csv && !png && !metrics)
        return QStringLiteral(
            "capture writes one file: give either --csv FILE or --png FILE, or ask for --metrics");
    if (!args.isSet(QStringLiteral("channels")))
        return QStringLiteral("capture needs --channels, some of: ") + captureChannelNames();
    for (const char *option : {"json", "band"}) {
        if (args.isSet(QLatin1String(option)) && !metrics)
            return QStringLiteral("--%1 needs --metrics").arg(QLatin1String(option));
    }
    for (const char *option : {"targets", "delays"}) {
        if (args.isSet(QLatin1String(option)) && !args.isSet(QStringLiteral("stimulus")))
            return QStringLiteral("--%1 needs --stimulus").arg(QLatin1String(option));
    }
    if (metrics &&
        !holdsChannelPair(args.value(QStringLiteral("channels")).split(QLatin1Char(','))))
        return QStringLiteral("--metrics needs a setpoint channel and its achieved channel: "
                              "torqueref,torquemeas or velreference,velmeas or "
                              "posreference,posmeas");
    return QString();
}

namespace {

// The step figures of the capture on standard output, as a table or as JSON.
void printFigures(const QList<CaptureData> &capture, const CliArgs &args, CliIo &io)
{
    // The option is a percentage and the figures take a fraction: --band 5 becomes 0.05. The
    // default is passed on undivided.
    const double band = args.isSet(QStringLiteral("band"))
                            ? args.value(QStringLiteral("band")).toDouble() / 100
                            : kDefaultSettlingBand;
    const CaptureFigures figures = captureFigures(capture, band);
    if (args.isSet(QStringLiteral("json")))
        io.out << QJsonDocument(figuresJson(figures)).toJson(QJsonDocument::Indented);
    else
        io.out << figuresText(figures);
}

// What one capture records, from the options and the drive's sample rate.
struct CapturePlan
{
    double rate = kDefaultRate;
    int trigger = 0;
    QList<bool> flags;
    int selected = 0;
    double recordingS = 0;
    double waitS = 0;
};

// The trigger asked for; with the stimulus and none asked for, the setpoint change, so that the
// capture holds a step of it.
int triggerOf(const CliArgs &args)
{
    QString name = args.value(QStringLiteral("trigger"));
    if (name.isEmpty() && args.isSet(QStringLiteral("stimulus")))
        name = QStringLiteral("setpoint");
    for (const auto &t : triggerNames()) {
        if (t.first == name)
            return t.second;
    }
    return 0;
}

CapturePlan planOf(const CliArgs &args, double base)
{
    CapturePlan p;
    if (args.isSet(QStringLiteral("rate")))
        p.rate = args.value(QStringLiteral("rate")).toDouble();
    p.trigger = triggerOf(args);
    p.flags = channelFlags(args.value(QStringLiteral("channels")));
    p.selected = int(std::count(p.flags.begin(), p.flags.end(), true));
    const int steps = (kCaptureSamples + p.selected - 1) / p.selected;
    p.recordingS = steps * capturePeriod(captureDivider(base, p.rate), base);
    p.waitS = p.recordingS + kDefaultTriggerWaitS;
    if (args.isSet(QStringLiteral("stimulus"))) { // its first step may come a period later
        const StimulusRun::Wave wave = StimulusRun::waveOf(args);
        p.waitS += wave.delay1 + wave.delay2;
    }
    if (args.isSet(QStringLiteral("timeout")))
        p.waitS = args.value(QStringLiteral("timeout")).toDouble();
    return p;
}

// Records once. With --stimulus the drive's test stimulus runs meanwhile, on a drive that is
// enabled already, and before this returns it is off again with the setpoint put back, after
// a recording, a failure or Ctrl+C alike. True when recorded and, with the stimulus, put back.
bool record(Session &session, const CliArgs &args, const CapturePlan &plan,
            QList<CaptureData> *capture, QTextStream &err)
{
    Connection &worker = session.worker();
    std::optional<StimulusRun> stimulus;
    std::optional<InterruptGuard> guard;
    CaptureWait wait;
    wait.seconds = plan.waitS;
    wait.recordingS = plan.recordingS;
    if (args.isSet(QStringLiteral("stimulus"))) {
        stimulus.emplace(StimulusRun::waveOf(args));
        if (!stimulus->prepare(session, err))
            return false;
        guard.emplace();
        wait.interruptible = true;
        wait.armed = [&] {
            stimulus->start(session);
            err << "capture: the test stimulus runs until then (Ctrl+C stops it)\n";
            err.flush();
        };
    }
    worker.configureCapture(plan.rate, plan.trigger, plan.flags);
    const bool recorded = captureOnce(worker, wait, capture, err);
    const bool putBack = !stimulus || stimulus->finish(session, args, err);
    return recorded && putBack;
}

} // namespace

int runCapture(Session &session, const CliArgs &args, CliIo &io)
{
    const QString csv = args.value(QStringLiteral("csv"));
    const QString png = args.value(QStringLiteral("png"));
#ifdef Q_OS_UNIX
    if (!png.isEmpty() && geteuid() == 0 &&
        qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        io.err << "The web engine that renders the PNG refuses to run as root with its sandbox: "
                  "run as a normal user, or set QTWEBENGINE_DISABLE_SANDBOX=1\n";
        return cliexit::kUsage;
    }
#endif
    const double base = session.worker().sampleFrequency();
    const CapturePlan plan = planOf(args, base);
    if (plan.rate > base) {
        io.err << "--rate can be at most the drive's sample rate, " << base << " Hz\n";
        return cliexit::kUsage;
    }
    QList<CaptureData> capture;
    if (!record(session, args, plan, &capture, io.err))
        return cliexit::kFailed;

    if (!csv.isEmpty() || !png.isEmpty()) {
        const QString problem =
            png.isEmpty() ? writeCaptureCsv(capture, csv) : savePicture(session, capture, png);
        if (!problem.isEmpty()) {
            io.err << problem << '\n';
            return cliexit::kFailed;
        }
        // JSON alone on standard output: the file's line goes with the diagnostics then.
        QTextStream &saved = args.isSet(QStringLiteral("json")) ? io.err : io.out;
        saved << "Saved " << kCaptureSamples / plan.selected << " time steps of " << plan.selected
              << (plan.selected == 1 ? " channel" : " channels") << " to "
              << QDir::toNativeSeparators(png.isEmpty() ? csv : png) << '\n';
    }
    if (args.isSet(QStringLiteral("metrics")))
        printFigures(capture, args, io);
    return cliexit::kOk;
}
