#pragma once

// Helpers shared by the main window tests: answering modal dialogs, parameter sets, a
// simulated bus with the window connected to it.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "parameters.h"
#include "parametertable.h"
#include "tst_httpserver.h"

namespace mwtest {

// The documentation site of the window tests: a loopback server with a page for every path.
inline testhttp::LoopbackServer &documentationSiteServer()
{
    static auto *site = new testhttp::LoopbackServer(qApp);
    return *site;
}

// Gives this test program a home of its own, so that the per-user settings it writes (and
// the message server address in them) never reach tests running at the same time. The help
// pane's guide comes from the loopback documentation site.
inline void isolateSettings()
{
    static QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane"))
        .setValue(QStringLiteral("documentationSite"), documentationSiteServer().address());
}

// Waits on the event loop for the next application-modal dialog and hands it to a handler.
// The record keeps what the dialog showed so the test can check it afterwards.
struct ModalRecord
{
    bool seen = false;
    QString text;
    QString informativeText;
    QStringList buttons;
    QStringList rows;
    QPointer<QTimer> timer;
};

// Stops waiting for a dialog that did not come.
inline void disarm(const std::shared_ptr<ModalRecord> &record)
{
    if (record->timer)
        delete record->timer.data();
}

inline std::shared_ptr<ModalRecord>
onNextModal(std::function<void(QDialog *, ModalRecord &)> handler)
{
    auto record = std::make_shared<ModalRecord>();
    auto *timer = new QTimer;
    record->timer = timer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, record, handler]() {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        record->seen = true;
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            record->text = box->text();
            record->informativeText = box->informativeText();
            for (QAbstractButton *b : box->buttons())
                record->buttons << b->text();
        }
        if (auto *list = dialog->findChild<QListWidget *>(QStringLiteral("nodeList"))) {
            for (int i = 0; i < list->count(); ++i)
                record->rows << list->item(i)->text();
        }
        handler(dialog, *record);
    });
    timer->start();
    return record;
}

// Clicks the message box button with this text, mnemonics ignored (or closes the dialog with
// reject()).
inline std::shared_ptr<ModalRecord> answerMessageBox(const QString &buttonText)
{
    return onNextModal([buttonText](QDialog *dialog, ModalRecord &) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            for (QAbstractButton *b : box->buttons()) {
                if (QString(b->text()).remove(QLatin1Char('&')) == buttonText) {
                    b->click();
                    return;
                }
            }
        }
        dialog->reject();
    });
}

// Answers several message boxes in turn, each by the button with the given text; "(escape)"
// presses the Escape key instead.
inline std::shared_ptr<ModalRecord> answerInTurn(QStringList buttonTexts,
                                                 std::shared_ptr<QList<ModalRecord>> seen)
{
    const QString first = buttonTexts.takeFirst();
    return onNextModal([first, buttonTexts, seen](QDialog *dialog, ModalRecord &record) {
        seen->append(record);
        if (!buttonTexts.isEmpty())
            answerInTurn(buttonTexts, seen);
        if (first == QLatin1String("(escape)")) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            for (QAbstractButton *b : box->buttons()) {
                if (QString(b->text()).remove(QLatin1Char('&')) == first) {
                    b->click();
                    return;
                }
            }
        }
        dialog->reject();
    });
}

// Answers the next file dialog with a path, or cancels it for an empty one; the record keeps
// the dialog's title. The dialog lists its folder in the background and may still propose a
// name of its own: the name is typed until the dialog reports the chosen file.
inline std::shared_ptr<ModalRecord> answerFileDialog(const QString &path)
{
    return onNextModal([path](QDialog *dialog, ModalRecord &record) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        record.text = files ? files->windowTitle() : QString();
        if (!files || path.isEmpty()) {
            dialog->reject();
            return;
        }
        files->setDirectory(QFileInfo(path).absolutePath());
        auto *typing = new QTimer(files);
        QObject::connect(typing, &QTimer::timeout, files, [files, path, typing] {
            files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(QFileInfo(path).fileName());
            if (files->selectedFiles() == QStringList{path}) {
                typing->stop();
                static_cast<QDialog *>(files)->accept();
            }
        });
        typing->start(50);
    });
}

// Selects a row of the node dialog and accepts it; row -1 accepts without a selection.
inline std::shared_ptr<ModalRecord> chooseNode(int row)
{
    return onNextModal([row](QDialog *dialog, ModalRecord &) {
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("nodeList"));
        if (list && row >= 0 && row < list->count())
            list->setCurrentRow(row);
        dialog->accept();
    });
}

// The full table with wide ranges, as a drive would report it.
inline Parameters wideRangeSet()
{
    Parameters set = buildParameterTable();
    for (int i = 0; i < set.count(); ++i) {
        Parameter p = set.at(i);
        p.min = -1000000;
        p.max = 1000000;
        set.replaceAt(i, p);
    }
    return set;
}

inline void setValue(Parameters &set, const QString &name, double value)
{
    Parameter p = set.byName(name);
    p.value = value;
    set.replaceByName(p);
}

} // namespace mwtest

#include <QComboBox>
#include <QErrorMessage>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include "mw.h"
#include "simbus.h"

namespace mwtest {

// A started simulated bus with drives at the given addresses, announced to the window
// through the extra-ports variable so that it becomes the selected port.
inline std::unique_ptr<sim::SimBus> startBus(const QList<sim::DriveConfig> &drives)
{
    auto bus = std::make_unique<sim::SimBus>();
    for (const sim::DriveConfig &c : drives)
        bus->addDrive(c);
    std::string error;
    if (!bus->start(&error))
        qFatal("simulated bus did not start: %s", error.c_str());
    qputenv("VORLANE_EXTRA_PORTS", QByteArray::fromStdString(bus->path()));
    // Connected drives are reported to the message server: keep that on this machine.
    QSettings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane"))
        .setValue(QStringLiteral("messageServer"), QStringLiteral("http://127.0.0.1:9"));
    return bus;
}

inline sim::DriveConfig driveAt(int address, int hwType, bool bootloader = false)
{
    sim::DriveConfig c;
    c.address = address;
    c.hwType = hwType;
    c.bootloader = bootloader;
    return c;
}

template <class T> T *widget(QObject *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("widget %s missing", name);
    return found;
}

// Scans, picks a row of the node dialog and waits until the drive's set has been filled in.
inline std::shared_ptr<ModalRecord> connectRow(MW *window, int row)
{
    auto record = chooseNode(row);
    widget<QPushButton>(window, "connect_button")->click();
    return record;
}

// Connects to the drive in a row of the node dialog and waits for the connection; tries again
// when a reply missed its time-out on a loaded machine and the drive was refused.
inline bool connectRowWithRetries(MW *window, int row, int attempts = 3)
{
    auto *disconnect = widget<QPushButton>(window, "disconnect_button");
    for (int i = 0; i < attempts; ++i) {
        connectRow(window, row);
        if (QTest::qWaitFor([&] { return disconnect->isEnabled(); }, 30000))
            return true;
        window->errorMessages()->hide();
    }
    return false;
}

} // namespace mwtest
