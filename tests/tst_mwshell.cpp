/*
 * Operates the real main window from outside: it calls slots, clicks widgets and answers modal
 * dialogs, then compares labels, visibility and dialog texts. Most tests share one window built in
 * initTestCase, so a test that opens a dialog or makes the window busy also undoes that; tests of
 * the agreement and of the glass style build windows of their own. A modal dialog holds up the
 * call that opens it, so its answer is armed before that call and the record is read after it.
 * QTest runs the slots in declared order, and the check of the initial directory relies on running
 * before the file dialogs change it.
 */
#include <QApplication>
#include <QCheckBox>
#include <QErrorMessage>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWebEngineView>
#include <QtTest>

#include "glassframe.h"
#include "helppage.h"
#include "mw.h"
#include "programoptions.h"
#include "sitesettings.h"
#include "tasks.h"
#include "tst_mwsupport.h"

using mwtest::widget;

// The window shell without a drive: entry switch, agreement, pages, busy state, shortcuts.
class TestMwShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void developerSwitch_data();
    void developerSwitch();
    void agreementAcceptedHidesDeveloperChannels();
    void agreementDeclinedClosesWindow_data();
    void agreementDeclinedClosesWindow();
    void applyFrameFollowsPage_data();
    void applyFrameFollowsPage();
    void busyDialog();
    void escDisablesEvenWhenAmbiguous();
    void setpointLabel_data();
    void setpointLabel();
    void disconnectedWindowNeverPrompts();
    void helpLinksGoToWindow();
    void workerErrorsShowInErrorDialog();
    void errorsOverModalDialogsCanBeClosed_data();
    void errorsOverModalDialogsCanBeClosed();
    void settingsFileDialogs();
    void restartNeededLabelFollowsStatusBit();
    void guideLinksFollowTheDocumentationSite();
    void glassFrameStaysPlainWithoutComposition();
    void glassStyleSheetsParse();

private:
    // Built with true, it starts without an agreement to answer; the tests that need the agreement
    // pass false to a local window.
    MW *window = nullptr;
};

void TestMwShell::initTestCase()
{
    mwtest::isolateSettings();
    qunsetenv("VORLANE_EXTRA_PORTS");
    window = new MW(true);
    window->show();
}

void TestMwShell::cleanupTestCase()
{
    delete window;
}

void TestMwShell::developerSwitch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("on");

    // The switch has to be a whole argument in exactly this case, but may stand anywhere: the
    // second row has it at index 2, between others.
    QTest::newRow("exact") << QStringList{"vorlane", "-developermode"} << true;
    QTest::newRow("among others") << QStringList{"vorlane", "-x", "-developermode", "y"} << true;
    QTest::newRow("other case") << QStringList{"vorlane", "-DeveloperMode"} << false;
    QTest::newRow("two dashes") << QStringList{"vorlane", "--developermode"} << false;
    QTest::newRow("none") << QStringList{"vorlane"} << false;
}

void TestMwShell::developerSwitch()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, on);
    QCOMPARE(developerModeRequested(arguments), on);
}

void TestMwShell::agreementAcceptedHidesDeveloperChannels()
{
    // The counterpart to the checks at the end: the shared window does show this channel. isHidden
    // reads the widget's own flag, while isVisible would also be false just because its page is
    // not the current one.
    QVERIFY(!widget<QWidget>(window, "ScopeDebug")->isHidden());

    // Enter alone never agrees: Disagree is the default button.
    QString title;
    QString defaultButton;
    // Title and default button are copied while the dialog is open, as the box may be gone once
    // the constructor returns. The button is found by its text, so the handler does not depend on
    // the button order.
    auto agree = mwtest::onNextModal([&](QDialog *dialog, mwtest::ModalRecord &) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        title = box->windowTitle();
        defaultButton = box->defaultButton()->text();
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == QLatin1String("I Agree"))
                b->click();
        }
    });
    // The agreement runs inside the constructor, so this line returns only after the handler has
    // clicked.
    MW plain(false);
    QVERIFY(agree->seen);
    QCOMPARE(title, QStringLiteral("Vorlane starting up"));
    QCOMPARE(defaultButton, QStringLiteral("Disagree"));
    QVERIFY(agree->text.startsWith(
        QStringLiteral("Welcome to Vorlane servo drive configuration software!")));
    QVERIFY(agree->text.contains(QStringLiteral("<h3>Important safety information</h3>")));
    QVERIFY(agree->text.contains(QStringLiteral("<h3>Limited warranty and liability</h3>")));
    QVERIFY(agree->text.endsWith(QStringLiteral("<br><br>")));
    QCOMPARE(agree->informativeText,
             QStringLiteral(
                 "By clicking <i>I Agree</i> you are agreeing these terms and conditions."));
    // The order of buttons in a message box depends on the platform's style, so the texts are
    // sorted before comparing.
    QStringList buttons = agree->buttons;
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Disagree", "I Agree"}));
    QVERIFY(!plain.isDeveloperMode());
    // The name is passed as the failure message too, so a failing loop tells which channel was
    // still shown.
    for (const char *name : {"ScopeDebug", "ScopeDebug2", "scopeFluxCurrent", "scopeFluxVoltage",
                             "scopePWM1", "scopePWM2", "scopePWM3"})
        QVERIFY2(widget<QWidget>(&plain, name)->isHidden(), name);
}

void TestMwShell::agreementDeclinedClosesWindow_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("Disagree") << "Disagree";
    // This answer is no button text but asks for the dialog to be left by the Escape key; the exit
    // notice must follow just as after a click on Disagree.
    QTest::newRow("Escape counts as Disagree") << "(escape)";
}

void TestMwShell::agreementDeclinedClosesWindow()
{
    // The exit notice follows, then the window closes as soon as it is shown.
    QFETCH(QString, answer);
    auto seen = std::make_shared<QList<mwtest::ModalRecord>>();
    // Both answers are queued up front because both dialogs run within the constructor: two
    // records are there as soon as it returns.
    mwtest::answerInTurn({answer, QStringLiteral("Quit")}, seen);
    MW declined(false);
    QCOMPARE(seen->size(), 2);
    QVERIFY(seen->at(1).text.startsWith(
        QStringLiteral("This software will exit as Disagree button was clicked.")));
    QCOMPARE(seen->at(1).buttons, QStringList{"Quit"});
    // The constructor cannot end the program by closing a window not yet shown, so the closing is
    // seen only after show, once the event loop runs.
    declined.show();
    QTRY_VERIFY_WITH_TIMEOUT(!declined.isVisible(), 10000);
}

void TestMwShell::applyFrameFollowsPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("applyShown");
    QTest::addColumn<QString>("pageObject");

    // The apply group belongs to pages 2 to 5 only. The object name in each row ties the
    // selector's row to the stacked page, so reordering one of the two without the other fails
    // here.
    QTest::newRow("welcome") << 0 << false << "page_welcome";
    QTest::newRow("connect") << 1 << false << "page_connect";
    QTest::newRow("goals") << 2 << true << "page_goals";
    QTest::newRow("machine") << 3 << true << "page_motor";
    QTest::newRow("tuning") << 4 << true << "page_gains";
    QTest::newRow("fault limits") << 5 << true << "page_fault";
    QTest::newRow("testing") << 6 << false << "page_testing";
}

void TestMwShell::applyFrameFollowsPage()
{
    QFETCH(int, page);
    QFETCH(bool, applyShown);
    QFETCH(QString, pageObject);

    widget<QListWidget>(window, "pageSelector")->setCurrentRow(page);
    QCOMPARE(!widget<QWidget>(window, "applyGroup")->isHidden(), applyShown);
    QCOMPARE(widget<QStackedWidget>(window, "pages")->currentWidget()->objectName(), pageObject);
}

// The first argument of setBusy decides the cursor; the second, when true, keeps the dialog from
// opening. So (true, false) gives dialog and busy cursor, and (true, true) the cursor alone.
void TestMwShell::busyDialog()
{
    QDialog *busy = window->busyDialogWidget();
    window->setBusy(true, false);
    QVERIFY(busy->isVisible());
    QCOMPARE(window->cursor().shape(), Qt::BusyCursor);
    // Ending the busy state closes the dialog even with the second argument true, which differs
    // from the call that opened it.
    window->setBusy(false, true);
    QVERIFY(!busy->isVisible());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    window->setBusy(true, true);
    QVERIFY(!busy->isVisible());
    QCOMPARE(window->cursor().shape(), Qt::BusyCursor);
    // Leaves the shared window idle for the tests that follow.
    window->setBusy(false, false);
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

void TestMwShell::escDisablesEvenWhenAmbiguous()
{
    auto *stimulus = widget<QCheckBox>(window, "stimulusEnabled");
    window->activateWindow();
    // Qt delivers shortcuts only to the active window, so the key must not be sent before
    // activation has arrived.
    QVERIFY(QTest::qWaitForWindowActive(window));
    widget<QWidget>(window, "pageSelector")->setFocus();
    {
        // A second shortcut on the same key makes Escape ambiguous. Qt then emits
        // activatedAmbiguously instead of activated, which is why the spy stays at 0, yet the
        // stimulus must still go off. The block ends this shortcut's life before the help pane is
        // tried.
        QShortcut other(QKeySequence(Qt::Key_Escape), window);
        QSignalSpy plain(&other, &QShortcut::activated);
        stimulus->setChecked(true);
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(plain.count(), 0);
        QVERIFY(!stimulus->isChecked());
    }

    // Also while the help pane has the keyboard focus.
    auto *view = widget<QWebEngineView>(window, "helpView");
    // The focus proxy is the inner widget that takes the web view's input. It may not exist at
    // once, so it is waited for before it gets focus and key.
    QTRY_VERIFY_WITH_TIMEOUT(view->focusProxy() != nullptr, 30000);
    view->focusProxy()->setFocus();
    stimulus->setChecked(true);
    QTest::keyClick(view->focusProxy(), Qt::Key_Escape);
    QVERIFY(!stimulus->isChecked());
    // Takes the keyboard focus out of the web view again for the later tests.
    widget<QWidget>(window, "pageSelector")->setFocus();
}

void TestMwShell::setpointLabel_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << 1234.5 << "Setpoint now: 1234.5";
    // Large values switch to exponent form: 1e7 would need eight digits written out, while 1234.5
    // and -250 stay plain and carry no trailing zeros.
    QTest::newRow("exponent") << 1e7 << "Setpoint now: 1e+07";
    QTest::newRow("negative") << -250.0 << "Setpoint now: -250";
}

void TestMwShell::setpointLabel()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    window->setpointChanged(value);
    QCOMPARE(widget<QLabel>(window, "setpointNow")->text(), text);
}

void TestMwShell::disconnectedWindowNeverPrompts()
{
    // The start-up set counts as unapplied, yet without a drive nothing is asked.
    QVERIFY(window->hasUnappliedChanges());
    // No answer is armed, so a prompt opened by any of these three calls would hold up the test
    // instead of going unnoticed.
    QVERIFY(!window->askApplyChanges(0));
    QVERIFY(!window->askSaveToDrive());
    window->on_apply_button_clicked();
    QVERIFY(window->hasUnappliedChanges());
}

void TestMwShell::helpLinksGoToWindow()
{
    auto *view = widget<QWebEngineView>(window, "helpView");
    auto *page = qobject_cast<HelpPage *>(view->page());
    QVERIFY(page);
    // Both spies are connected before the page is set, so neither a load nor a click can be
    // missed.
    QSignalSpy clicked(page, &HelpPage::linkClicked);
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    // The link fills the page's width and is 2000 pixels high with no margin, so a click at (50,
    // 50) hits it whatever the pane's size or font.
    view->setHtml(QStringLiteral("<html><body style='margin:0'><a href='qmext://showhelp' "
                                 "style='display:block;width:100%;height:2000px'>back</a>"
                                 "</body></html>"));
    QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(view->focusProxy() != nullptr, 30000);
    loaded.clear();
    // The first frames may not take clicks yet: click until the link answers.
    QDeadlineTimer deadline(30000);
    // Each round waits up to 300 ms for the signal, which leaves room for about 100 clicks in the
    // 30 seconds.
    while (clicked.isEmpty() && !deadline.hasExpired()) {
        QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(50, 50));
        clicked.wait(300);
    }
    QVERIFY(!clicked.isEmpty());
    QVERIFY(
        clicked.first().first().toUrl().toString().startsWith(QStringLiteral("qmext://showhelp")));
    // The help link brings the guide of the current page back into the pane.
    QTRY_VERIFY_WITH_TIMEOUT(
        view->title().startsWith(QStringLiteral("online /wiki/Vorlane_user_guide")), 30000);
}

void TestMwShell::workerErrorsShowInErrorDialog()
{
    // Holds only until a file dialog is accepted; settingsFileDialogs, declared later, moves this
    // directory.
    QCOMPARE(window->lastDirectory(),
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // With an empty record list the missing device is the only entry, so connecting has to fail.
    // The variable is read during fillPortList and can be unset right after it.
    qputenv("VORLANE_EXTRA_PORTS", "/dev/vorlane-no-such-port");
    window->fillPortList({});
    qunsetenv("VORLANE_EXTRA_PORTS");
    widget<QPushButton>(window, "connect_button")->click();
    QErrorMessage *errors = window->errorMessages();
    QTRY_VERIFY_WITH_TIMEOUT(errors->isVisible(), 30000);
    QVERIFY(errors->minimumWidth() >= 460 && errors->minimumHeight() >= 340);
    auto *text = errors->findChild<QTextEdit *>();
    QVERIFY(text);
    // The search runs in the worker, so the message, the status and the button text are each
    // waited for instead of read once.
    QTRY_VERIFY_WITH_TIMEOUT(text->toPlainText().contains(QStringLiteral("Unable to connect")),
                             30000);
    QTRY_COMPARE_WITH_TIMEOUT(widget<QLabel>(window, "statusLabel")->text(),
                              QStringLiteral("Connect failed"), 30000);
    // The search is over: the button says so again.
    QTRY_COMPARE_WITH_TIMEOUT(widget<QPushButton>(window, "connect_button")->text(),
                              QStringLiteral("Connect to drive"), 30000);
    // The next test waits for this dialog to become visible and must not find it still open.
    errors->hide();
}

// An error that arrives while a modal dialog is open comes up over it and its OK closes it;
// the dialog underneath takes input again.
void TestMwShell::errorsOverModalDialogsCanBeClosed_data()
{
    QTest::addColumn<bool>("firmware");
    QTest::newRow("firmware dialog") << true;
    QTest::newRow("busy dialog") << false;
}

void TestMwShell::errorsOverModalDialogsCanBeClosed()
{
    QFETCH(bool, firmware);
    if (firmware)
        window->firmwareUpgradeMsg(QStringLiteral("Connected to device in firmware upgrade mode"),
                                   false, false);
    else
        window->setBusy(true, false);
    // The casts give both branches of the conditional the same pointer type.
    QWidget *modal = firmware ? static_cast<QWidget *>(window->firmwareDialogWidget())
                              : static_cast<QWidget *>(window->busyDialogWidget());
    QTRY_VERIFY_WITH_TIMEOUT(modal->isVisible(), 10000);
    // The error must arrive when the dialog is already the active modal one; sooner, the test
    // would not show that it comes up over it.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), modal, 10000);

    // Emitted by hand on the worker's behalf, so the error path to the dialog runs without an
    // adapter.
    emit window->worker().error(QStringLiteral("The adapter is gone."));
    QErrorMessage *errors = window->errorMessages();
    QTRY_VERIFY_WITH_TIMEOUT(errors->isVisible(), 10000);
    QVERIFY(errors->findChild<QTextEdit *>()->toPlainText().contains("The adapter is gone."));
    QPushButton *ok = nullptr;
    for (QPushButton *b : errors->findChildren<QPushButton *>()) {
        // A style may put a mnemonic mark into the text, so "&OK" has to match as well.
        if (QString(b->text()).remove('&') == QLatin1String("OK"))
            ok = b;
    }
    QVERIFY(ok);
    // Through the window, as a user's click comes: a window under a modal dialog drops it.
    QTest::mouseClick(errors->windowHandle(), Qt::LeftButton, {},
                      ok->mapTo(errors, ok->rect().center()));
    QTRY_VERIFY_WITH_TIMEOUT(!errors->isVisible(), 10000);
    // Closing the error must hand input back to the dialog underneath, not close that one too.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), modal, 10000);

    // Each dialog is taken down by the counterpart of the call that opened it, leaving nothing
    // modal for the next test.
    if (firmware)
        window->FWUpgrade_close_clicked();
    else
        window->setBusy(false, false);
    QTRY_VERIFY_WITH_TIMEOUT(!modal->isVisible(), 10000);
}

void TestMwShell::settingsFileDialogs()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString startDir = window->lastDirectory();
    QString title;
    QStringList filters;
    QStringList proposed;
    // The proposed name is read before selectFile replaces it with a path in the temporary folder.
    auto save = mwtest::onNextModal([&](QDialog *d, mwtest::ModalRecord &) {
        auto *files = qobject_cast<QFileDialog *>(d);
        title = d->windowTitle();
        filters = files->nameFilters();
        proposed = files->selectedFiles();
        files->selectFile(dir.filePath(QStringLiteral("axis1.drc")));
        d->accept();
    });
    // Connected before the slot is called, since the worker could finish before a later spy
    // listens.
    QSignalSpy finished(&window->worker(), &Connection::taskFinished);
    window->on_save_settings_to_file_clicked();
    QVERIFY(save->seen);
    // The worker writes the file: waited for, so that no late error of it outlives the folder.
    QTRY_VERIFY_WITH_TIMEOUT(finished.contains(QVariantList{int(task::SaveSettingsFile)}), 30000);
    // The folder starts empty, so exactly one file with content shows that the save went to the
    // chosen place.
    const QFileInfoList saved = QDir(dir.path()).entryInfoList({"*.drc"}, QDir::Files);
    QCOMPARE(saved.size(), 1);
    QVERIFY(saved.first().size() > 0);
    QCOMPARE(title, QStringLiteral("Save settings to file"));
    QCOMPARE(filters, QStringList{"Drive settings (*.drc)"});
    // The dialog falls back to the working directory when the documents folder is missing.
    QCOMPARE(proposed.size(), 1);
    QCOMPARE(QFileInfo(proposed.first()).fileName(), QStringLiteral("settings.drc"));
    if (QFileInfo::exists(startDir))
        QCOMPARE(proposed.first(), startDir + "/settings.drc");
    // Accepting the dialog makes the file's folder the remembered one; the open dialog below must
    // start there.
    QCOMPARE(window->lastDirectory(), dir.path());

    QString openDir;
    auto load = mwtest::onNextModal([&](QDialog *d, mwtest::ModalRecord &) {
        title = d->windowTitle();
        openDir = qobject_cast<QFileDialog *>(d)->directory().absolutePath();
        // Cancelling must load nothing new into the remembered directory, which is compared once
        // more at the end.
        d->reject();
    });
    window->on_load_settings_from_file_clicked();
    QVERIFY(load->seen);
    QCOMPARE(title, QStringLiteral("Open settings file"));
    QCOMPARE(openDir, dir.path());
    QCOMPARE(window->lastDirectory(), dir.path());
}

void TestMwShell::restartNeededLabelFollowsStatusBit()
{
    auto *label = widget<QLabel>(window, "restartNeededLabel");
    QVERIFY(label->isHidden());
    // The label follows bit 0x8000 of the first argument: 0x8001 contains it, 0x0001 does not. The
    // 0x10 in the second argument must not bring the label back.
    window->deviceStatusBitsUpdated(0x8001, 0);
    QVERIFY(!label->isHidden());
    QVERIFY(label->text().contains(QStringLiteral("Drive needs to be restarted")));
    window->deviceStatusBitsUpdated(0x0001, 0x10);
    QVERIFY(label->isHidden());
    // Shown again first, so that the disconnect is what hides it: a restart request must not
    // outlast the connection.
    window->deviceStatusBitsUpdated(0x8000, 0);
    window->connectionStatusChanged(false, QStringLiteral("Not connected"));
    QVERIFY(label->isHidden());
    QCOMPARE(widget<QLabel>(window, "statusLabel")->text(), QStringLiteral("Not connected"));
}

void TestMwShell::guideLinksFollowTheDocumentationSite()
{
    const QString site = documentationSite();
    // The tests run against a local site. The links below are then compared with this value, which
    // shows that they are built from the setting and not fixed to one host.
    QVERIFY(site.startsWith(QStringLiteral("http://127.0.0.1:")));
    QVERIFY(widget<QLabel>(window, "MThelp")
                ->text()
                .contains(site + QStringLiteral("/wiki/Using_stepping_motor_with_VARO")));
    QString troubleshooting;
    auto nodes = mwtest::onNextModal([&](QDialog *d, mwtest::ModalRecord &) {
        // The text is copied inside the handler because the label can be reached only while the
        // dialog is open.
        troubleshooting = d->findChild<QLabel *>(QStringLiteral("label_2"))->text();
        d->reject();
    });
    // An empty node list still opens the dialog, with no rows but with the troubleshooting link.
    window->availableBusNodesListReceived({});
    QVERIFY(nodes->seen);
    QVERIFY(nodes->rows.isEmpty());
    QVERIFY(troubleshooting.contains(site +
                                     QStringLiteral("/wiki/Device_connection_troubleshooting")));
}

void TestMwShell::glassFrameStaysPlainWithoutComposition()
{
    // This desktop has no window manager composition: the window keeps its plain frame.
    QVERIFY(!isCompositionEnabled());
    // Taken before the call, so that a refused glass frame can be shown to leave the margins as
    // they were.
    const QMargins margins = window->contentsMargins();
    QVERIFY(!window->applyGlassFrame());
    QCOMPARE(window->contentsMargins(), margins);
    QVERIFY(!window->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(widget<QSplitter>(window, "splitter")->widget(0)->styleSheet().isEmpty());
    QVERIFY(widget<QLabel>(window, "wellcomeText")->styleSheet().isEmpty());

    // Without the window manager the frame call touches nothing of the widget.
    QWidget probe;
    // Set beforehand, so the check can tell an attribute left alone from one that was cleared.
    probe.setAttribute(Qt::WA_TranslucentBackground);
    QVERIFY(!extendFrameIntoClientArea(&probe, -1, -1, -1, -1));
    QVERIFY(probe.testAttribute(Qt::WA_TranslucentBackground));
    // Asking a widget for its window handle sets this attribute, so its absence shows that the
    // call gave up before that.
    QVERIFY(!probe.testAttribute(Qt::WA_NativeWindow));
}

void TestMwShell::glassStyleSheetsParse()
{
    // Qt reports a malformed style sheet only as a warning and carries on; this turns such a
    // warning into a failure of the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("parse")));
    // A window of its own, because the style would stay on the shared one.
    MW glassy(true);
    // Applied directly, since applyGlassFrame refuses on a desktop without composition and the
    // sheets would never be set.
    glassy.applyGlassStyle();
    glassy.show();
    // Showing the window polishes its widgets, so the sheets have been put to use before the test
    // ends.
    QVERIFY(QTest::qWaitForWindowExposed(&glassy));
    QVERIFY(widget<QLabel>(&glassy, "wellcomeText")->styleSheet().contains(
        QStringLiteral("rgba(255,255,255,192)")));
}

QTEST_MAIN(TestMwShell)
#include "tst_mwshell.moc"
