// Saves a PNG of every page of the main window, connected to simulated drives, and of the
// node dialog, with the offline user guide in the help pane, of the graph page with its step
// figures and the previous capture beside it, of the fault history and settings comparison
// dialogs, of the machine's backup, comparison, restore and bus overview dialogs, of the readings
// chart beside the pages, of every guide page, and of every page and dialog and the readings
// chart in German and in Finnish at the window's first size; prints a "cut:" line for each text
// of those that its widget cuts:
// vorlane-screenshots OUTDIR

#include "graphimage.h"
#include "language.h"
#include "mw.h"
#include "settingsfile.h"
#include "simbus.h"
#include "textfit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QErrorMessage>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>
#include <memory>
#include <vector>

namespace {

bool waitUntil(const std::function<bool()> &ready, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!ready()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return true;
}

void settle(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool save(QWidget *widget, const QString &path)
{
    const bool ok = widget->grab().save(path);
    QTextStream(stdout) << (ok ? "saved " : "failed ") << path << Qt::endl;
    for (const QString &cut : cutTexts(widget))
        QTextStream(stdout) << "cut: " << QFileInfo(path).fileName() << ": " << cut << Qt::endl;
    return ok;
}

std::unique_ptr<sim::SimBus> startDrives()
{
    auto bus = std::make_unique<sim::SimBus>();
    for (const auto &[address, type, bootloader] :
         {std::tuple{1, 11001, false}, std::tuple{3, 4000, false}, std::tuple{255, 11001, true}}) {
        sim::DriveConfig config;
        config.address = address;
        config.hwType = type;
        config.bootloader = bootloader;
        bus->addDrive(config);
    }
    std::string error;
    if (!bus->start(&error))
        return nullptr;
    return bus;
}

// Hands the next modal dialog to the handler once it is shown, then accepts it.
void answerNextDialog(const std::function<void(QDialog *)> &handle, bool *done)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, handle, done]() {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        handle(dialog);
        dialog->accept();
        *done = true;
    });
    timer->start(50);
}

// Grabs the node dialog when it opens, then picks the first drive.
void answerNodeDialog(const QString &path, bool *done)
{
    answerNextDialog(
        [path](QDialog *dialog) {
            settle(300);
            if (!path.isEmpty())
                save(dialog, path);
            if (auto *list = dialog->findChild<QListWidget *>(QStringLiteral("nodeList")))
                list->setCurrentRow(0);
        },
        done);
}

// Answers the next file dialog with the path, as a user typing it would.
void answerFileDialog(const QString &path, bool *done)
{
    answerNextDialog(
        [path](QDialog *dialog) {
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(path);
        },
        done);
}

// Connects the first drive of the node dialog (saving a picture of the dialog when a path is
// given) and waits until its parameters are read and the link's health is shown.
bool connectFirstDrive(MW &window, const QString &dialogPath)
{
    bool dialogDone = false;
    answerNodeDialog(dialogPath, &dialogDone);
    window.findChild<QPushButton *>(QStringLiteral("connect_button"))->click();
    auto *kvp = window.findChild<QSpinBox *>(QStringLiteral("KVP"));
    auto *disconnect = window.findChild<QPushButton *>(QStringLiteral("disconnect_button"));
    auto *link = window.findChild<QLabel *>(QStringLiteral("linkHealthLabel"));
    // Connected, parameters read, and the status bar showing the link's health.
    if (!waitUntil(
            [&]() {
                return dialogDone && disconnect->isEnabled() && kvp->maximum() > 0 &&
                       link->isVisible();
            },
            60000)) {
        QTextStream(stderr) << "vorlane-screenshots: the drive did not connect" << Qt::endl;
        return false;
    }
    settle(1500);
    return true;
}

// The file names of the pages, from their English names: page-2-goals.
QStringList pageFileNames(MW &window)
{
    auto *pages = window.findChild<QListWidget *>(QStringLiteral("pageSelector"));
    QStringList names;
    for (int i = 0; i < pages->count(); ++i) {
        QString name = pages->item(i)->text().toLower();
        name.remove(QLatin1Char('!')).replace(QLatin1Char(' '), QLatin1Char('-'));
        names << QStringLiteral("page-%1-%2").arg(i).arg(name);
    }
    return names;
}

// Every page, connected: OUTDIR/NAME<suffix>.png.
int savePages(MW &window, const QString &outDir, const QStringList &names, const QString &suffix)
{
    if (!connectFirstDrive(window, QStringLiteral("%1/node-dialog%2.png").arg(outDir, suffix)))
        return 1;
    auto *pages = window.findChild<QListWidget *>(QStringLiteral("pageSelector"));
    int failures = 0;
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentRow(i);
        settle(700);
        if (!save(&window, QStringLiteral("%1/%2%3.png").arg(outDir, names.value(i), suffix)))
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}

template <class T> T *child(QObject *window, const char *name)
{
    return window->findChild<T *>(QLatin1String(name));
}

// Sets a value on the tuning pages and applies it; true once the drive holds it.
bool applyValue(MW &window, sim::SimBus &bus, const char *name, int address, int value)
{
    child<QSpinBox>(&window, name)->setValue(value);
    child<QPushButton>(&window, "apply_button")->click();
    return waitUntil([&]() { return bus.drive(1)->value(address) == value; }, 20000);
}

// Runs a script in the page and waits for its answer.
QVariant evaluate(QWebEngineView *view, const QString &script)
{
    auto answer = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
    view->page()->runJavaScript(script, [answer](const QVariant &v) { *answer = {true, v}; });
    waitUntil([answer]() { return answer->first; }, 10000);
    return answer->second;
}

// Captures a square-wave test stimulus of the enabled drive; true once its page is drawn.
bool captureStimulus(MW &window)
{
    child<QListWidget>(&window, "pageSelector")->setCurrentRow(6);
    child<QSpinBox>(&window, "stimulusTarget1")->setValue(2000);
    child<QSpinBox>(&window, "stimulusTarget2")->setValue(-2000);
    child<QDoubleSpinBox>(&window, "stimulusDelay1")->setValue(0.4);
    child<QDoubleSpinBox>(&window, "stimulusDelay2")->setValue(0.4);
    child<QPushButton>(&window, "enable_drive")->click();
    child<QCheckBox>(&window, "stimulusEnabled")->setChecked(true);
    for (const char *name : {"ScopeTorqRef", "ScopeTorqMeas", "ScopeVelRef", "ScopeVelMeas",
                             "ScopeOutVoltage", "ScopeHVBus"})
        child<QCheckBox>(&window, name)->setChecked(true);
    child<QComboBox>(&window, "ScopeSampleRate")->setCurrentText(QStringLiteral("500 Hz"));
    child<QComboBox>(&window, "captureTrigger")->setCurrentIndex(3);
    auto *start = child<QPushButton>(&window, "ScopeCaptureNow");
    auto *view = child<QWebEngineView>(&window, "helpView");
    evaluate(view, QStringLiteral("window.graphsReady = false"));
    start->click();
    const bool shown = waitUntil(
        [&]() {
            return evaluate(view, QStringLiteral("window.graphsReady === true")).toBool() &&
                   start->text() == QLatin1String("Start capture");
        },
        60000);
    child<QCheckBox>(&window, "stimulusEnabled")->setChecked(false);
    child<QPushButton>(&window, "disable_drive")->click();
    if (!shown)
        QTextStream(stderr) << "vorlane-screenshots: no graph page" << Qt::endl;
    return shown;
}

// The graph page of a stimulus with its step figures. The acceleration is left unlimited, so
// that the velocity setpoint steps with the square wave.
bool saveGraphPage(MW &window, sim::SimBus &bus, const QString &outDir)
{
    if (!applyValue(window, bus, "CAL", 800, 32767) || !captureStimulus(window))
        return false;
    settle(700);
    return save(&window, outDir + QStringLiteral("/graph-page.png"));
}

// A lower velocity gain, a capture again, and the previous capture shown beside it: the whole
// page as its PNG export renders it.
bool saveComparedGraphPage(MW &window, sim::SimBus &bus, const QString &outDir)
{
    if (!applyValue(window, bus, "KVP", 202, 600) || !captureStimulus(window))
        return false;
    auto *view = child<QWebEngineView>(&window, "helpView");
    const QVariantList box =
        evaluate(view, QStringLiteral("(function () { var e = document.querySelector("
                                      "\"a[href^='qmext://previouscapture']\");"
                                      "e.scrollIntoView({block: 'center'});"
                                      "var r = e.getBoundingClientRect();"
                                      "return [r.left + r.width / 2, r.top + r.height / 2]; })()"))
            .toList();
    if (box.size() != 2) {
        QTextStream(stderr) << "vorlane-screenshots: no previous capture link" << Qt::endl;
        return false;
    }
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {},
                      QPoint(box.at(0).toInt(), box.at(1).toInt()));
    const QString shown =
        QStringLiteral("window.graphsReady === true && document.querySelector(\"a[href^='qmext://"
                       "previouscapture']\").textContent === 'Hide previous capture'");
    if (!waitUntil([&]() { return evaluate(view, shown).toBool(); }, 30000)) {
        QTextStream(stderr) << "vorlane-screenshots: previous capture not shown" << Qt::endl;
        return false;
    }
    settle(700);
    QImage image;
    GraphImageGrabber grabber(view);
    QObject::connect(&grabber, &GraphImageGrabber::finished,
                     [&image](const QImage &result) { image = result; });
    grabber.start();
    waitUntil([&image]() { return !image.isNull(); }, 60000);
    const QString path = outDir + QStringLiteral("/graph-page-compare.png");
    const bool ok = saveGraphImage(image, path).isEmpty();
    QTextStream(stdout) << (ok ? "saved " : "failed ") << path << Qt::endl;
    return ok;
}

// The dialogs beside the specified controls: the fault history of this connection, and a
// settings file compared with the pages.
int saveAddedDialogs(MW &window, const QString &outDir, const QString &suffix = QString())
{
    int failures = 0;
    child<QPushButton>(&window, "showFaultHistory")->click();
    auto *history = child<QDialog>(&window, "faultHistoryDialog");
    settle(500);
    if (!history || !save(history, QStringLiteral("%1/fault-history%2.png").arg(outDir, suffix)))
        ++failures;
    if (history)
        history->close();

    Parameters set = window.parameterCopy();
    for (const auto &[name, value] : {std::pair{"KVP", 1500.0}, std::pair{"KVI", 350.0}}) {
        Parameter p = set.byName(QLatin1String(name));
        p.value = value;
        set.replaceByName(p);
    }
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("tuned.drc"));
    bool answered = false;
    if (saveSettings(set, path).isEmpty()) {
        answerFileDialog(path, &answered);
        child<QPushButton>(&window, "compare_settings_with_file")->click();
    }
    QDialog *compare = nullptr;
    const bool shown = waitUntil(
        [&]() {
            compare = child<QDialog>(&window, "settingsDiffDialog");
            return answered && compare && compare->isVisible();
        },
        10000);
    settle(500);
    if (!shown || !save(compare, QStringLiteral("%1/compare-settings%2.png").arg(outDir, suffix)))
        ++failures;
    if (compare)
        compare->close();
    return failures;
}

// Answers the next folder dialog with the folder: it shows the folder, then chooses it.
void answerFolderDialog(const QString &path, bool *done)
{
    answerNextDialog(
        [path](QDialog *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            if (!files)
                return;
            files->setDirectory(path);
            waitUntil([files, path]() { return files->selectedFiles() == QStringList{path}; },
                      10000);
        },
        done);
}

// Once the machine dialog shows its result, saves its picture and presses one of its buttons.
void onMachineResult(const QString &path, const char *button, bool *done)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, path, button, done]() {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("machineDialog") ||
            !child<QPushButton>(dialog, "machineClose")->isEnabled())
            return;
        timer->stop();
        timer->deleteLater();
        settle(300);
        save(dialog, path);
        *done = true;
        child<QPushButton>(dialog, button)->click();
    });
    timer->start(50);
}

// The machine's dialogs against the simulated drives: a backup of every drive, a comparison
// after a change, the checks of a restore that meet a replaced drive and the restore itself,
// and the bus overview with a drive that has gone silent.
int saveMachineDialogs(MW &window, sim::SimBus &bus, const QString &outDir)
{
    QTemporaryDir files;
    const QString backup = files.filePath(QStringLiteral("machine-backup"));
    bool asked = false, shown = false;
    answerFileDialog(backup, &asked);
    onMachineResult(outDir + QStringLiteral("/machine-backup.png"), "machineClose", &shown);
    child<QPushButton>(&window, "backupAllButton")->click();
    int failures = asked && shown ? 0 : 1;

    bus.drive(3)->setValue(202, 2400); // KVP of the Pelton
    asked = shown = false;
    answerFolderDialog(backup, &asked);
    onMachineResult(outDir + QStringLiteral("/machine-compare.png"), "machineClose", &shown);
    child<QPushButton>(&window, "compareAllButton")->click();
    failures += asked && shown ? 0 : 1;

    sim::DriveConfig replaced;
    replaced.address = 3;
    replaced.hwType = 4000;
    replaced.serial = 21000777;
    bus.replaceDrive(replaced);
    bool checked = false;
    asked = shown = false;
    answerFolderDialog(backup, &asked);
    onMachineResult(outDir + QStringLiteral("/machine-restore-checks.png"), "machineAction",
                    &checked);
    auto *again = new QTimer; // the restore's result comes after its checks
    QObject::connect(again, &QTimer::timeout, [&, again]() {
        if (!checked)
            return;
        again->stop();
        again->deleteLater();
        onMachineResult(outDir + QStringLiteral("/machine-restore.png"), "machineClose", &shown);
    });
    again->start(50);
    child<QPushButton>(&window, "restoreAllButton")->click();
    failures += asked && checked && shown ? 0 : 1;
    waitUntil(
        [&window]() {
            return !window.isWorkerLent() &&
                   child<QPushButton>(&window, "disconnect_button")->isEnabled();
        },
        30000);

    child<QPushButton>(&window, "busOverviewButton")->click();
    QDialog *overview = child<QDialog>(&window, "busOverviewDialog");
    auto *table = overview ? child<QTableWidget>(overview, "busOverviewTable") : nullptr;
    bus.drive(3)->setSilent(true);
    const bool marked =
        table &&
        waitUntil(
            [table]() {
                return table->rowCount() == 3 &&
                       table->item(0, 3)->text() == QLatin1String("Connected") &&
                       table->item(1, 3)->text().startsWith(QLatin1String("Not answering since"));
            },
            20000);
    settle(500);
    if (!marked || !save(overview, outDir + QStringLiteral("/bus-overview.png")))
        ++failures;
    bus.drive(3)->setSilent(false);
    if (overview)
        overview->close();
    return failures;
}

// The readings chart beside the pages, with a fault that came and went marked on its time axis;
// hidden again afterwards.
int saveReadingsChart(MW &window, sim::SimBus &bus, const QString &outDir, const QString &suffix)
{
    auto *toggle = child<QPushButton>(&window, "showTrend");
    toggle->click();
    const int marks = window.readingsOverTime().marks().size();
    bus.drive(1)->injectFault(0x0004, 1203);
    bool shown =
        waitUntil([&]() { return window.readingsOverTime().marks().size() > marks; }, 30000);
    child<QPushButton>(&window, "clear_faults")->click();
    shown =
        shown &&
        waitUntil([&]() { return window.readingsOverTime().marks().size() > marks + 1; }, 30000);
    settle(1500);
    if (!shown)
        QTextStream(stderr) << "vorlane-screenshots: no fault marked on the chart" << Qt::endl;
    const bool ok =
        shown && save(&window, QStringLiteral("%1/readings-chart%2.png").arg(outDir, suffix));
    toggle->click();
    return ok ? 0 : 1;
}

// The Tuning page's assistant on the Varo Pro's velocity loop: its first screen, the screen
// that says how the motor will move, the run's table at its end (the starting gains put back,
// so that the drive is left as it was) and the graph page with the first capture beside the
// last: tuning-assistant, tuning-confirm, tuning-result and tuning-graph-page.
int saveTuningAssistant(MW &window, sim::SimBus &bus, const QString &outDir, const QString &suffix)
{
    const qint32 kvp = bus.drive(1)->value(202);
    const qint32 kvi = bus.drive(1)->value(200);
    child<QSpinBox>(&window, "stimulusTarget1")->setValue(500);
    child<QSpinBox>(&window, "stimulusTarget2")->setValue(-500);
    child<QDoubleSpinBox>(&window, "stimulusDelay1")->setValue(0.2);
    child<QDoubleSpinBox>(&window, "stimulusDelay2")->setValue(0.1);
    child<QPushButton>(&window, "enable_drive")->click();
    child<QListWidget>(&window, "pageSelector")->setCurrentRow(4); // the Tuning page
    child<QPushButton>(&window, "tuningAssistant")->click();
    auto *dialog = child<QDialog>(&window, "tuningDialog");
    int failures = 0;
    settle(500);
    const auto shot = [&](const char *name) {
        settle(300);
        if (!save(dialog, QStringLiteral("%1/%2%3.png").arg(outDir, QLatin1String(name), suffix)))
            ++failures;
    };
    child<QSpinBox>(dialog, "tuningIterations")->setValue(12);
    shot("tuning-assistant");
    child<QPushButton>(dialog, "tuningNext")->click();
    shot("tuning-confirm");
    child<QPushButton>(dialog, "tuningStart")->click();
    auto *putBack = child<QPushButton>(dialog, "tuningPutBack");
    auto *close = child<QPushButton>(dialog, "tuningClose");
    if (!waitUntil([&]() { return putBack->isVisible() || close->isVisible(); }, 120000)) {
        QTextStream(stderr) << "vorlane-screenshots: the tuning run did not end" << Qt::endl;
        ++failures;
    }
    shot("tuning-choice");
    if (putBack->isVisible())
        putBack->click();
    waitUntil([&]() { return close->isVisible(); }, 60000);
    shot("tuning-result");
    close->click();
    child<QPushButton>(&window, "disable_drive")->click();
    settle(1500);
    if (!save(&window, QStringLiteral("%1/tuning-graph-page%2.png").arg(outDir, suffix)))
        ++failures;
    if (bus.drive(1)->value(202) != kvp || bus.drive(1)->value(200) != kvi) {
        QTextStream(stderr) << "vorlane-screenshots: the starting gains are not back" << Qt::endl;
        ++failures;
    }
    return failures;
}

// The documentation site cannot be reached: the window says so once and shows the offline guide.
int saveOfflineNotice(MW &window, const QString &outDir)
{
    QErrorMessage *notice = window.errorMessages();
    if (!waitUntil([notice]() { return notice->isVisible(); }, 30000)) {
        QTextStream(stderr) << "vorlane-screenshots: no offline guide notice" << Qt::endl;
        return 1;
    }
    settle(300);
    const bool ok = save(notice, outDir + QStringLiteral("/offline-guide-notice.png"));
    static_cast<QDialog *>(notice)->done(QDialog::Accepted);
    return ok ? 0 : 1;
}

// The parameter overrides and firmware upgrade dialogs with their file names; the overrides
// dialog is opened as its shortcut does.
std::vector<std::pair<QDialog *, const char *>> toolDialogs(MW &window)
{
    window.on_actionRaw_parameters_triggered();
    return {{window.findChild<QDialog *>(QStringLiteral("overrideParams")), "parameter-overrides"},
            {window.firmwareDialogWidget(), "firmware-upgrade"}};
}

// F1 in a dialog shows the dialog's guide page in the window's help pane.
int saveDialogGuides(MW &window, const QString &outDir)
{
    int failures = 0;
    for (const auto &[dialog, name] : toolDialogs(window)) {
        dialog->show();
        dialog->activateWindow();
        if (!waitUntil([dialog = dialog]() { return QApplication::activeWindow() == dialog; },
                       5000)) {
            QTextStream(stderr) << "vorlane-screenshots: dialog " << name << " not active"
                                << Qt::endl;
            ++failures;
        }
        QTest::keyClick(dialog, Qt::Key_F1);
        settle(700);
        dialog->hide();
        if (!save(&window, QStringLiteral("%1/help-%2.png").arg(outDir, QLatin1String(name))))
            ++failures;
    }
    return failures;
}

// Every page of the offline guide at full length, as wide as a roomy help pane.
int saveGuidePages(const QString &helpDir, const QString &outDir)
{
    const QStringList pages = QDir(helpDir).entryList({QStringLiteral("*.htm")}, QDir::Files);
    QWebEngineView view;
    view.show();
    int failures = pages.isEmpty() ? 1 : 0;
    for (const QString &page : pages) {
        // Measured in a short view: a page is never shorter than the view that shows it.
        view.resize(720, 200);
        bool loaded = false;
        QObject::connect(
            view.page(), &QWebEnginePage::loadFinished, &view, [&loaded](bool) { loaded = true; },
            Qt::SingleShotConnection);
        view.load(QUrl::fromLocalFile(helpDir + QLatin1Char('/') + page));
        int height = 0;
        waitUntil([&loaded]() { return loaded; }, 30000);
        view.page()->runJavaScript(QStringLiteral("document.documentElement.scrollHeight"),
                                   [&height](const QVariant &v) { height = v.toInt(); });
        waitUntil([&height]() { return height > 0; }, 10000);
        view.resize(720, qBound(200, height, 16000));
        settle(700);
        QString name = page.toLower();
        name.chop(4);
        name.replace(QLatin1Char(' '), QLatin1Char('-'));
        if (!save(&view, QStringLiteral("%1/guide-%2.png").arg(outDir, name)))
            ++failures;
    }
    return failures;
}

// The parameter overrides and firmware upgrade dialogs, as they open.
int saveToolDialogs(MW &window, const QString &outDir, const QString &suffix)
{
    int failures = 0;
    for (const auto &[dialog, name] : toolDialogs(window)) {
        dialog->show();
        settle(500);
        if (!save(dialog, QStringLiteral("%1/%2%3.png").arg(outDir, QLatin1String(name), suffix)))
            ++failures;
        dialog->hide();
    }
    return failures;
}

// Every page and dialog connected, in a language other than English, at the window's first
// size: NAME-CODE.png.
int saveTranslatedWindow(const QString &code, const QString &outDir, const QStringList &names,
                         sim::SimBus &bus)
{
    const QString problem = language::install(code, QCoreApplication::applicationDirPath() +
                                                        QStringLiteral("/translations"));
    int result = 0;
    if (!problem.isEmpty()) {
        QTextStream(stderr) << "vorlane-screenshots: " << problem << Qt::endl;
        result = 1;
    } else {
        MW window(true);
        window.show();
        settle(1000);
        const QString suffix = QLatin1Char('-') + code;
        result = savePages(window, outDir, names, suffix);
        if (result == 0) {
            result |= saveAddedDialogs(window, outDir, suffix) == 0 ? 0 : 1;
            result |= saveReadingsChart(window, bus, outDir, suffix);
            result |= saveTuningAssistant(window, bus, outDir, suffix) == 0 ? 0 : 1;
            result |= saveToolDialogs(window, outDir, suffix) == 0 ? 0 : 1;
        }
        window.findChild<QPushButton *>(QStringLiteral("disconnect_button"))->click();
        settle(500);
    }
    language::install(QStringLiteral("en"), QString());
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    // Settings of its own: the user's stay untouched, the drive is reported to no server, and
    // the documentation site is a closed port, so that the pictures show the offline guide.
    QTemporaryDir settingsHome;
    qputenv("XDG_CONFIG_HOME", settingsHome.path().toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        QTextStream(stderr) << "usage: vorlane-screenshots OUTDIR" << Qt::endl;
        return 2;
    }
    const QString outDir = QDir(app.arguments().at(1)).absolutePath();
    QDir().mkpath(outDir);
    std::unique_ptr<sim::SimBus> bus = startDrives();
    if (!bus) {
        QTextStream(stderr) << "vorlane-screenshots: the simulated bus did not start" << Qt::endl;
        return 1;
    }
    qputenv("VORLANE_EXTRA_PORTS", QByteArray::fromStdString(bus->path()));
    QSettings settings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane"));
    settings.setValue(QStringLiteral("documentationSite"), QStringLiteral("http://127.0.0.1:9"));
    settings.setValue(QStringLiteral("messageServer"), QStringLiteral("http://127.0.0.1:9"));
    settings.sync();
    int result = 0;
    QStringList pageNames;
    {
        MW window(true);
        window.resize(1600, 1000);
        window.show();
        settle(1000);
        result = saveOfflineNotice(window, outDir);
        pageNames = pageFileNames(window);
        result |= savePages(window, outDir, pageNames, QString());
        if (result == 0 &&
            (!saveGraphPage(window, *bus, outDir) || !saveComparedGraphPage(window, *bus, outDir)))
            result = 1;
        result |= saveAddedDialogs(window, outDir) == 0 ? 0 : 1;
        result |= saveReadingsChart(window, *bus, outDir, QString());
        result |= saveTuningAssistant(window, *bus, outDir, QString()) == 0 ? 0 : 1;
        result |= saveDialogGuides(window, outDir) == 0 ? 0 : 1;
        // The gains applied for the graphs are saved, so that disconnecting asks nothing.
        window.findChild<QPushButton *>(QStringLiteral("saveToFlash"))->click();
        settle(500);
        result |= saveMachineDialogs(window, *bus, outDir) == 0 ? 0 : 1;
        window.findChild<QPushButton *>(QStringLiteral("disconnect_button"))->click();
        settle(500);
    }
    for (const char *code : {"de", "fi"})
        result |= saveTranslatedWindow(QLatin1String(code), outDir, pageNames, *bus);
    result |= saveGuidePages(QCoreApplication::applicationDirPath() + QStringLiteral("/help"),
                             outDir) == 0
                  ? 0
                  : 1;
    return result;
}
