#include "cli.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "capture.h"
#include "capturecsv.h"
#include "capturefigures.h"
#include "figurestext.h"
#include "graphfigures.h"
#include "graphimage.h"
#include "graphpage.h"
#include "session.h"
#include "tasks.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Trigger names and the trigger selector's index they stand for.
const QList<QPair<QString, int>> &triggerNames()
{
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
constexpr double kDefaultRate = 2500;
// Extra seconds for the trigger when --timeout is not given.
constexpr double kDefaultTriggerWaitS = 10;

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
        if (QFileInfo::exists(dir + QStringLiteral("/flot/jquery.flot.js")))
            return QDir::cleanPath(dir);
    }
    return program;
}

// Arms the capture and, once the drive has taken its settings, says that it waits for it: the
// button texts tell the progress, plotReady brings the result. False when the trigger did not
// fire in time or the worker reported an error, also one after a download that delivered only
// part of the samples.
bool captureOnce(Connection &worker, double waitS, double recordingS, QList<CaptureData> *capture,
                 QTextStream &err)
{
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool received = false;
    bool failed = false;
    QList<QMetaObject::Connection> links;
    links << QObject::connect(&worker, &Connection::updateCaptureButtonText, &loop,
                              [&](const QString &text) {
                                  if (text != QLatin1String("Downloading.."))
                                      return;
                                  err << "capture: downloading\n";
                                  err.flush();
                                  deadline.start(kDownloadTimeoutS * 1000);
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
            err << "capture: waiting for the trigger and a recording of " << recordingS << " s\n";
            err.flush();
        }
        if (task == task::DownloadCapture && received)
            loop.quit();
    });
    links << QObject::connect(&worker, &Connection::error, &loop, [&] {
        failed = true;
        loop.quit();
    });
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(static_cast<int>(std::ceil(waitS * 1000)));
    worker.addTask(task::StartCapture); // only now: a fast capture may be back at once
    loop.exec();
    for (const QMetaObject::Connection &link : links)
        QObject::disconnect(link);
    if (!received && !failed)
        err << "No capture: the trigger did not fire and the recording did not complete within "
            << waitS << " s\n";
    return received && !failed;
}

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

QString captureChannelNames()
{
    QStringList names;
    for (const CaptureData &c : buildCaptureChannels())
        names << c.name;
    return names.join(QLatin1Char(','));
}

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
    const double band = args.isSet(QStringLiteral("band"))
                            ? args.value(QStringLiteral("band")).toDouble() / 100
                            : kDefaultSettlingBand;
    const CaptureFigures figures = captureFigures(capture, band);
    if (args.isSet(QStringLiteral("json")))
        io.out << QJsonDocument(figuresJson(figures)).toJson(QJsonDocument::Indented);
    else
        io.out << figuresText(figures);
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
    Connection &worker = session.worker();
    const double base = worker.sampleFrequency();
    const double rate = args.isSet(QStringLiteral("rate"))
                            ? args.value(QStringLiteral("rate")).toDouble()
                            : kDefaultRate;
    if (rate > base) {
        io.err << "--rate can be at most the drive's sample rate, " << base << " Hz\n";
        return cliexit::kUsage;
    }
    int trigger = 0;
    for (const auto &t : triggerNames()) {
        if (t.first == args.value(QStringLiteral("trigger")))
            trigger = t.second;
    }
    const QList<bool> flags = channelFlags(args.value(QStringLiteral("channels")));
    const int selected = int(std::count(flags.begin(), flags.end(), true));
    const int steps = (kCaptureSamples + selected - 1) / selected;
    const double recordingS = steps * capturePeriod(captureDivider(base, rate), base);
    const double waitS = args.isSet(QStringLiteral("timeout"))
                             ? args.value(QStringLiteral("timeout")).toDouble()
                             : recordingS + kDefaultTriggerWaitS;

    worker.configureCapture(rate, trigger, flags);
    QList<CaptureData> capture;
    if (!captureOnce(worker, waitS, recordingS, &capture, io.err))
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
        saved << "Saved " << kCaptureSamples / selected << " time steps of " << selected
              << (selected == 1 ? " channel" : " channels") << " to "
              << QDir::toNativeSeparators(png.isEmpty() ? csv : png) << '\n';
    }
    if (args.isSet(QStringLiteral("metrics")))
        printFigures(capture, args, io);
    return cliexit::kOk;
}
