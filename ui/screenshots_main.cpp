// Saves a PNG of every page of the main window, connected to simulated drives, and of the
// node dialog: vorlane-screenshots OUTDIR

#include "mw.h"
#include "simbus.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <functional>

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

// Grabs the node dialog when it opens, then picks the first drive.
void answerNodeDialog(const QString &path, bool *done)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, path, done]() {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        settle(300);
        save(dialog, path);
        if (auto *list = dialog->findChild<QListWidget *>(QStringLiteral("nodeList")))
            list->setCurrentRow(0);
        dialog->accept();
        *done = true;
    });
    timer->start(50);
}

int takeScreenshots(MW &window, const QString &outDir)
{
    bool dialogDone = false;
    answerNodeDialog(outDir + QStringLiteral("/node-dialog.png"), &dialogDone);
    window.findChild<QPushButton *>(QStringLiteral("connect_button"))->click();
    auto *kvp = window.findChild<QSpinBox *>(QStringLiteral("KVP"));
    auto *disconnect = window.findChild<QPushButton *>(QStringLiteral("disconnect_button"));
    if (!waitUntil([&]() { return dialogDone && disconnect->isEnabled() && kvp->maximum() > 0; },
                   60000)) {
        QTextStream(stderr) << "vorlane-screenshots: the drive did not connect" << Qt::endl;
        return 1;
    }
    settle(1500);
    auto *pages = window.findChild<QListWidget *>(QStringLiteral("pageSelector"));
    int failures = 0;
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentRow(i);
        settle(700);
        QString name = pages->item(i)->text().toLower();
        name.remove(QLatin1Char('!')).replace(QLatin1Char(' '), QLatin1Char('-'));
        if (!save(&window, QStringLiteral("%1/page-%2-%3.png").arg(outDir).arg(i).arg(name)))
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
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
    int result = 0;
    {
        MW window(true);
        window.resize(1600, 1000);
        window.show();
        settle(1000);
        result = takeScreenshots(window, outDir);
        window.findChild<QPushButton *>(QStringLiteral("disconnect_button"))->click();
        settle(500);
    }
    return result;
}
