/*
 * Builds the window in English, German or Finnish and checks the texts it shows, the values it
 * writes to a simulated drive and whether a text is too large for its widget. windowIn installs
 * the translations and then constructs the window, an order on which the tests depend. applyIn
 * makes the same edits in a given language and returns the writes and the registers, so that the
 * languages can be compared. CutTextFinder walks through pages and dialogs and gathers what
 * cutTexts reports. The installed language and the stored choice outlast a window, so cleanup puts
 * both back after a test.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QErrorMessage>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include "language.h"
#include "mw.h"
#include "parametertable.h"
#include "readings.h"
#include "registers.h"
#include "tasks.h"
#include "textfit.h"
#include "tst_drc_builder.h"
#include "tst_keyboard.h"
#include "tst_mwsupport.h"

using mwtest::widget;

namespace {

// The register at which errorReportTranslated silences the drive; it has to be the one that an
// edit of the KVP field writes.
const int kKvpAddr = 202;
// Counted from 0, so this is the seventh and last row of the page selector.
const int kTestingPage = 6;

// A window built with the language's translations installed, as the program starts it.
std::unique_ptr<MW> windowIn(const QString &code, bool developerMode = true)
{
    // The install has to come before the constructor, as the window takes its texts while it is
    // built.
    const QString problem = language::install(code, QStringLiteral(TRANSLATIONS_DIR));
    // An empty string means success. The QVERIFY macros return without a value and so cannot be
    // used in a function that returns a window; qFatal ends the whole run instead.
    if (!problem.isEmpty())
        qFatal("%s", qPrintable(problem));
    auto window = std::make_unique<MW>(developerMode);
    window->show();
    return window;
}

QStringList pageNames(MW *window)
{
    auto *pages = widget<QListWidget>(window, "pageSelector");
    QStringList names;
    for (int i = 0; i < pages->count(); ++i)
        names << pages->item(i)->text();
    return names;
}

// The parameter writes of the drive's frames, in the order they went out.
QStringList writesIn(const std::vector<sim::LoggedFrame> &log)
{
    QStringList writes;
    for (const sim::LoggedFrame &f : log) {
        // Starts anew with each frame: a value belongs to the last address set before it in the
        // same frame, and -1 marks a value with none. Address 202 followed by the value 1500 gives
        // "202=1500".
        int address = -1;
        for (const sim::Subcommand &s : f.subcommands) {
            if (s.kind == sim::Subcommand::SetAddress)
                address = s.value;
            else if (s.kind == sim::Subcommand::Value32)
                writes << QStringLiteral("%1=%2").arg(address).arg(s.value);
        }
    }
    return writes;
}

// Looks for the texts a window cuts, and keeps each once, saying where it was seen first.
struct CutTextFinder
{
    // Grows over all the windows and dialogs one finder looks at; noTextIsCut passes only if it is
    // still empty at the end.
    QStringList cuts;

    void look(QWidget *w, const QString &where)
    {
        // Handling one event can post another, such as a resize after a layout change, so several
        // passes run before the sizes are measured.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        for (const QString &cut : cutTexts(w)) {
            if (!cuts.contains(cut)) {
                cuts << cut;
                // Logged at once, so the cuts found so far are known even when a later step fails.
                qWarning("%s: %s", qPrintable(where), qPrintable(cut));
            }
        }
    }

    // The Testing page offers to apply what was changed: not now.
    void showPage(MW *window, int page)
    {
        // Armed before the row changes, because the prompt is modal. It does not come up on every
        // page, so an unused handler is disarmed afterwards; otherwise it would reject the next
        // dialog, for instance the node dialog that connect wants to accept.
        auto prompt =
            mwtest::onNextModal([](QDialog *dialog, mwtest::ModalRecord &) { dialog->reject(); });
        widget<QListWidget>(window, "pageSelector")->setCurrentRow(page);
        mwtest::disarm(prompt);
    }

    void walkPages(MW *window, const QString &state)
    {
        // Counted from the selector, so a page added to the window is walked too.
        const int count = widget<QListWidget>(window, "pageSelector")->count();
        for (int i = 0; i < count; ++i) {
            showPage(window, i);
            look(window, QStringLiteral("%1, page %2").arg(state).arg(i));
        }
    }

    // Connects the drive of a row of the node dialog, looking at the dialog on the way, and
    // waits for its parameters and for a status poll to fill in the device state.
    bool connect(MW *window, int row)
    {
        // Armed before the click that leads to the dialog. The dialog is measured before a row is
        // chosen and accepted, as it is gone afterwards.
        auto record = mwtest::onNextModal([this, row](QDialog *dialog, mwtest::ModalRecord &) {
            look(dialog, QStringLiteral("node dialog"));
            dialog->findChild<QListWidget *>(QStringLiteral("nodeList"))->setCurrentRow(row);
            dialog->accept();
        });
        widget<QPushButton>(window, "connect_button")->click();
        auto *kvp = widget<QSpinBox>(window, "KVP");
        auto *readings = widget<QLabel>(window, "readings1");
        // Waits for three signs together: a KVP maximum above 0 for the parameters, no unapplied
        // changes for fields that agree with the drive, and a line break in the readings for a
        // finished poll. Gives false if they do not all hold within 30 s.
        return QTest::qWaitFor(
            [&] {
                return kvp->maximum() > 0 && !window->hasUnappliedChanges() &&
                       readings->text().contains(QLatin1String("<br>"));
            },
            30000);
    }

    // The dialogs of a connected window, each as it opens.
    bool lookAtDialogs(MW *window)
    {
        widget<QPushButton>(window, "showFaultHistory")->click();
        look(window->findChild<QDialog *>(QStringLiteral("faultHistoryDialog")),
             QStringLiteral("fault history"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tuned.drc"));
        // Only the copy is changed and written to the file; the window's own fields stay as they
        // are, so that KVP can differ in the comparison.
        Parameters tuned = window->parameterCopy();
        mwtest::setValue(tuned, QStringLiteral("KVP"), 1500);
        if (!DrcBuilder().entries(tuned).write(path))
            return false;
        auto answer = mwtest::answerFileDialog(path);
        widget<QPushButton>(window, "compare_settings_with_file")->click();
        auto *compare = window->findChild<QDialog *>(QStringLiteral("settingsDiffDialog"));
        // A dialog that did not open is told to the caller by false, since the QVERIFY macros
        // cannot be used in a function that returns bool.
        if (!compare || !compare->isVisible())
            return false;
        look(compare, QStringLiteral("settings comparison"));
        widget<QPushButton>(window, "tuningAssistant")->click();
        auto *tuning = window->findChild<QDialog *>(QStringLiteral("tuningDialog"));
        if (!tuning || !tuning->isVisible())
            return false;
        look(tuning, QStringLiteral("tuning assistant"));
        tuning->reject();
        window->on_actionRaw_parameters_triggered();
        look(window->findChild<QDialog *>(QStringLiteral("overrideParams")),
             QStringLiteral("parameter overrides"));
        // Shown directly, without an upgrade or a long task behind them, because only their texts
        // matter here. The object name tells the two apart in the log.
        for (QDialog *dialog : {window->firmwareDialogWidget(), window->busyDialogWidget()}) {
            dialog->show();
            look(dialog, dialog->objectName());
            dialog->hide();
        }
        // The readings chart beside the pages, its buttons and the status bar's.
        widget<QPushButton>(window, "showTrend")->click();
        look(window, QStringLiteral("readings chart"));
        return true;
    }
};

} // namespace

// The window in German and Finnish: its texts and Qt's own translated, what goes to the drive
// the same as in English, and a newly chosen language taking effect at the next start.
class TestMwLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void chosenLanguage_data();
    void chosenLanguage();
    void windowTexts_data();
    void windowTexts();
    void agreementBox_data();
    void agreementBox();
    void applyWritesTheSameInEveryLanguage();
    void errorReportTranslated_data();
    void errorReportTranslated();
    void settingsFileOfAnotherModelLoads();
    void faultHistoryTranslated_data();
    void faultHistoryTranslated();
    void languageChoiceTakesEffectAtNextStart();
    void noTextIsCut_data();
    void noTextIsCut();
    void cutTextsNoticeEachKind_data();
    void cutTextsNoticeEachKind();

private:
    QStringList applyIn(const QString &code, mwtest::ModalRecord *prompt);
};

void TestMwLanguage::initTestCase()
{
    mwtest::isolateSettings();
    // A value inherited from the surrounding environment must not reach the windows built here.
    qunsetenv("VORLANE_EXTRA_PORTS");
}

// Qt Test calls this after each test function and after each data row, even a failed one, so no
// language or stored choice is carried into the next.
void TestMwLanguage::cleanup()
{
    language::install(QStringLiteral("en"), QString());
    language::store(QString());
}

// The rows set the order of precedence: the -lang option, the stored setting, the first available
// system language, then English. An option or setting that names an unavailable language gives
// English at once, without a look at the next source, and its code comes back in the last column.
void TestMwLanguage::chosenLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("unknown");

    const QStringList plain{"vorlane"};
    QTest::newRow("system German") << plain << "" << QStringList{"de-DE", "en-US"} << "de"
                                   << "";
    QTest::newRow("system Finnish tag") << plain << "" << QStringList{"fi_FI"} << "fi"
                                        << "";
    // Swedish is not available, so the search goes on to fi-FI; the German entry after it no
    // longer counts.
    QTest::newRow("first system language available")
        << plain << "" << QStringList{"sv-SE", "fi-FI", "de"} << "fi"
        << "";
    QTest::newRow("no system language available") << plain << "" << QStringList{"sv-SE"} << "en"
                                                  << "";
    QTest::newRow("C locale") << plain << "" << QStringList{"C"} << "en"
                              << "";
    QTest::newRow("setting over system") << plain << "fi" << QStringList{"de-DE"} << "fi"
                                         << "";
    QTest::newRow("English setting on German system")
        << plain << "en" << QStringList{"de-DE"} << "en"
        << "";
    QTest::newRow("option over setting")
        << QStringList{"vorlane", "-lang", "de"} << "fi" << QStringList{"fi-FI"} << "de"
        << "";
    QTest::newRow("English option") << QStringList{"vorlane", "-developermode", "-lang", "en"} << ""
                                    << QStringList{"de-DE"} << "en"
                                    << "";
    // With nothing after it, -lang counts as not given, so the setting decides and not the
    // system's German.
    QTest::newRow("option without code")
        << QStringList{"vorlane", "-lang"} << "fi" << QStringList{"de-DE"} << "fi"
        << "";
    // Neither the German setting nor the German system is used here: the failed option goes
    // straight to English.
    QTest::newRow("unknown option")
        << QStringList{"vorlane", "-lang", "sv"} << "de" << QStringList{"de-DE"} << "en"
        << "sv";
    QTest::newRow("unknown setting") << plain << "xx" << QStringList{"de-DE"} << "en"
                                     << "xx";
}

void TestMwLanguage::chosenLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, setting);
    QFETCH(QStringList, system);
    QFETCH(QString, chosen);
    QFETCH(QString, unknown);

    // Starts out empty, so the rows with an empty last column also show that choose reports
    // nothing when the language was found.
    QString notAvailable;
    QCOMPARE(language::choose(arguments, setting, system, &notAvailable), chosen);
    QCOMPARE(notAvailable, unknown);
}

void TestMwLanguage::windowTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("cancel");

    // QString reads these char literals as UTF-8, so this source has to be saved in that encoding.
    // The page names stand in the order of the selector.
    QTest::newRow("en") << "en" << QStringList{"Welcome!", "Connect",      "Goals",  "Machine",
                                               "Tuning",   "Fault limits", "Testing"}
                        << "[KVP] Velocity P gain"
                        << "Not connected"
                        << "Cancel";
    QTest::newRow("de") << "de" << QStringList{"Start",  "Verbinden", "Ziele", "Maschine",
                                               "Regler", "Grenzen",   "Test"}
                        << "[KVP] P-Verstärkung Geschwindigkeit"
                        << "Nicht verbunden"
                        << "Abbrechen";
    QTest::newRow("fi") << "fi" << QStringList{"Tervetuloa!", "Yhdistä",   "Tavoitteet", "Kone",
                                               "Viritys",     "Vikarajat", "Testaus"}
                        << "[KVP] Nopeuden P-vahvistus"
                        << "Ei yhteyttä"
                        << "Peru";
}

void TestMwLanguage::windowTexts()
{
    QFETCH(QString, code);
    QFETCH(QStringList, pages);
    QFETCH(QString, label);
    QFETCH(QString, status);
    QFETCH(QString, cancel);

    auto window = windowIn(code);
    QCOMPARE(language::current(), code);
    QCOMPARE(pageNames(window.get()), pages);
    QCOMPARE(widget<QLabel>(window.get(), "KVPl")->text(), label);
    QCOMPARE(widget<QLabel>(window.get(), "statusLabel")->text(), status);
    // Qt's own texts come in the same language.
    QMessageBox box;
    // The box is not opened; creating the standard button is enough to fetch its text from Qt's
    // own translations, which the install must therefore have loaded too.
    box.setStandardButtons(QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel);
}

void TestMwLanguage::agreementBox_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("agree");
    QTest::addColumn<QString>("heading");

    QTest::newRow("de") << "de"
                        << "Ich stimme zu"
                        << "<h3>Wichtige Sicherheitshinweise</h3>";
    QTest::newRow("fi") << "fi"
                        << "Hyväksyn"
                        << "<h3>Tärkeitä turvallisuustietoja</h3>";
}

// The start-up agreement in the window's language; its title stays as it is.
void TestMwLanguage::agreementBox()
{
    QFETCH(QString, code);
    QFETCH(QString, agree);
    QFETCH(QString, heading);

    QString title;
    // Armed before the window is built, because the box is modal and comes up within windowIn: the
    // record is checked straight after that call, without a wait.
    auto record = mwtest::onNextModal([&](QDialog *dialog, mwtest::ModalRecord &) {
        title = dialog->windowTitle();
        auto *box = qobject_cast<QMessageBox *>(dialog);
        for (QAbstractButton *b : box->buttons()) {
            // The button is found by its text, so this click depends on the translation as well.
            if (b->text() == agree)
                b->click();
        }
    });
    // Without developer mode the window asks for agreement first; the other tests keep the default
    // and arm nothing for such a box.
    auto window = windowIn(code, false);
    QVERIFY(record->seen);
    QCOMPARE(title, QStringLiteral("Vorlane starting up"));
    QVERIFY2(record->text.contains(heading), qPrintable(record->text));
    // The text quotes the button in italics, so both translations must use the same words:
    // "Hyväksyn" on the button needs "Hyväksyn" in the text.
    QVERIFY2(record->informativeText.contains(QStringLiteral("<i>%1</i>").arg(agree)),
             qPrintable(record->informativeText));
    QCOMPARE(record->buttons.size(), 2);
    QVERIFY(record->buttons.contains(agree));
    QVERIFY(window->isVisible());
}

// Connects a fresh drive, makes the same edits (one typed into a decimal field), answers the
// Testing page's prompt with its No button and applies; returns the parameter writes.
QStringList TestMwLanguage::applyIn(const QString &code, mwtest::ModalRecord *prompt)
{
    // Each call has a bus of its own, so that values written in one language are not there when
    // the next one runs.
    auto bus = mwtest::startBus({mwtest::driveAt(1, 11001)});
    auto window = windowIn(code);
    // One parameter per exchange in every language: a busy machine holds replies back, so the
    // automatic choice could batch in one language and not in another.
    window->worker().setBatchMode(BatchMode::Off);
    // Made before connecting, so that the tasks of each retry are recorded too.
    QSignalSpy connecting(&window->worker(), &Connection::taskFinished);
    // A failure comes back as a list of one text. It cannot equal a successful run, which has a
    // line for each parameter, and so it shows up in the caller's checks.
    if (!mwtest::connectRowWithRetries(window.get(), 0))
        return {QStringLiteral("not connected")};
    auto *kvp = widget<QSpinBox>(window.get(), "KVP");
    // The last connect's own read of the error flags (which clears them) has run too.
    const auto flagsReadAfterLastConnect = [&connecting] {
        // Goes through the finished tasks in order: a connect clears the flag and a status read
        // sets it. Connect, read, connect gives false; one more read gives true.
        bool read = false;
        for (const QList<QVariant> &args : connecting) {
            const int code = args.at(0).toInt();
            if (code == task::Connect || code == task::ReadDeviceStatus)
                read = code == task::ReadDeviceStatus;
        }
        return read;
    };
    // All of this has to hold before the edits are made. A status read still to come would add its
    // write to the log of the apply, at a place that differs from run to run.
    if (!QTest::qWaitFor(
            [&] {
                return kvp->maximum() > 0 && !window->hasUnappliedChanges() &&
                       flagsReadAfterLastConnect();
            },
            30000))
        return {QStringLiteral("no parameters")};

    // Relative to the value just read, so that the edit is a change whatever the drive held.
    kvp->setValue(kvp->value() + 7);
    // The boxes are set by index because the texts of their entries differ between the languages.
    widget<QComboBox>(window.get(), "HME")->setCurrentIndex(1);
    widget<QComboBox>(window.get(), "HMI")->setCurrentIndex(2);
    widget<QCheckBox>(window.get(), "CEN")->setChecked(true);
    widget<QComboBox>(window.get(), "FBH")->setCurrentIndex(2);
    // One number is typed with a comma and one with a point. Both have to reach the drive as the
    // same values in every language, whatever decimal sign belongs to it.
    keyboard::type(widget<QDoubleSpinBox>(window.get(), "MMC"), QStringLiteral("2,5"));
    keyboard::type(widget<QDoubleSpinBox>(window.get(), "MCC"), QStringLiteral("1.25"));

    // The button is asked for by its standard role, since its text is translated.
    auto record = mwtest::onNextModal([](QDialog *dialog, mwtest::ModalRecord &) {
        qobject_cast<QMessageBox *>(dialog)->button(QMessageBox::No)->click();
    });
    // The prompt opens and closes within this call, so the record is complete when it is copied
    // for the caller.
    widget<QListWidget>(window.get(), "pageSelector")->setCurrentRow(6);
    *prompt = *record;
    widget<QListWidget>(window.get(), "pageSelector")->setCurrentRow(4);

    // A new spy, because tasks that finished while connecting must not count as part of the apply.
    QSignalSpy finished(&window->worker(), &Connection::taskFinished);
    // Drops the frames logged so far, so that the next takeLog holds only what the apply sends.
    bus->takeLog();
    window->on_apply_button_clicked();
    // The window's apply ends with the read of the drive's error flags, which clears them (a
    // write): the log is taken once that has run, not at the end of the writes alone.
    if (!QTest::qWaitFor(
            [&] {
                // A status read counts only after the apply: the sequence read, apply is not yet
                // enough, while read, apply, read ends the wait.
                bool applied = false;
                for (const QList<QVariant> &args : finished) {
                    const int code = args.at(0).toInt();
                    applied = applied || code == task::Apply;
                    if (applied && code == task::ReadDeviceStatus)
                        return true;
                }
                return false;
            },
            30000))
        return {QStringLiteral("apply did not finish")};
    QStringList writes = writesIn(bus->takeLog());
    // And what the drive holds afterwards.
    const Parameters table = buildParameterTable();
    // Lists each parameter of the table, not just the edited ones, so a write that landed in a
    // wrong register shows up as a difference too.
    for (int i = 0; i < table.count(); ++i)
        writes << QStringLiteral("held %1=%2")
                      .arg(table.at(i).addr)
                      .arg(bus->drive(1)->value(table.at(i).addr));
    return writes;
}

// Texts differ by language; the drive's registers must not.
void TestMwLanguage::applyWritesTheSameInEveryLanguage()
{
    mwtest::ModalRecord enPrompt, dePrompt, fiPrompt;
    const QStringList english = applyIn(QStringLiteral("en"), &enPrompt);
    // A failed run returns a single text, so a list longer than 20 shows that the comparisons
    // below have real writes behind them.
    QVERIFY2(english.size() > 20, qPrintable(english.join(QLatin1Char(' '))));
    QVERIFY(enPrompt.seen);
    QCOMPARE(enPrompt.informativeText,
             QStringLiteral("Do you wish to apply changes to drive now?"));

    // Comparing the lists covers the order as well: the same writes in another sequence would
    // fail.
    QCOMPARE(applyIn(QStringLiteral("de"), &dePrompt), english);
    QVERIFY(dePrompt.seen);
    QCOMPARE(dePrompt.informativeText,
             QStringLiteral("Änderungen jetzt in den Antrieb übernehmen?"));
    QCOMPARE(dePrompt.buttons.size(), 2);
    // The ampersand marks the shortcut letter and belongs to the button's text.
    QVERIFY(dePrompt.buttons.contains(QStringLiteral("&Ja")));
    QVERIFY(dePrompt.buttons.contains(QStringLiteral("&Nein")));

    QCOMPARE(applyIn(QStringLiteral("fi"), &fiPrompt), english);
    QVERIFY(fiPrompt.seen);
    QVERIFY2(fiPrompt.text.startsWith(QStringLiteral("Parametreja on muutettu")),
             qPrintable(fiPrompt.text));
    QVERIFY(fiPrompt.buttons.contains(QStringLiteral("&Kyllä")));
}

void TestMwLanguage::errorReportTranslated_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("status");

    QTest::newRow("de") << "de"
                        << "Kommunikationsfehler-Flags:"
                        << "Getrennt";
    QTest::newRow("fi") << "fi"
                        << "Tiedonsiirron virheliput:"
                        << "Yhteys katkaistu";
}

// A drive that stops answering during an apply: the worker's report in the window's language.
void TestMwLanguage::errorReportTranslated()
{
    QFETCH(QString, code);
    QFETCH(QString, report);
    QFETCH(QString, status);

    auto bus = mwtest::startBus({mwtest::driveAt(1, 11001)});
    auto window = windowIn(code);
    QVERIFY(mwtest::connectRowWithRetries(window.get(), 0));
    auto *kvp = widget<QSpinBox>(window.get(), "KVP");
    // The parameters must have been read before the fault is set, or the connection itself would
    // run into the silence.
    QTRY_VERIFY_WITH_TIMEOUT(kvp->maximum() > 0 && !window->hasUnappliedChanges(), 30000);
    // The drive stops answering at the KVP register, so it is the apply that loses it, after a
    // connection that worked.
    sim::FaultConfig silent;
    silent.kind = sim::FaultConfig::Silent;
    silent.address = 1;
    silent.onRegister = kKvpAddr;
    bus->setFaults(silent);
    // Gives the apply a changed value to write to the silenced register.
    kvp->setValue(kvp->value() + 1);
    window->on_apply_button_clicked();

    auto *text = window->errorMessages()->findChild<QTextEdit *>();
    QVERIFY(text);
    // Only the heading is looked for, because the report goes on with details that the test leaves
    // open.
    QTRY_VERIFY_WITH_TIMEOUT(text->toPlainText().contains(report), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(widget<QLabel>(window.get(), "statusLabel")->text(), status, 30000);
}

// The worker takes a file with a warning by what the loader tells, not by the message's words.
void TestMwLanguage::settingsFileOfAnotherModelLoads()
{
    auto bus = mwtest::startBus({mwtest::driveAt(1, 11001)});
    auto window = windowIn(QStringLiteral("de"));
    QVERIFY(mwtest::connectRowWithRetries(window.get(), 0));
    auto *kvp = widget<QSpinBox>(window.get(), "KVP");
    QTRY_VERIFY_WITH_TIMEOUT(kvp->maximum() > 0 && !window->hasUnappliedChanges(), 30000);
    // Starts from the connected drive's values, so just two entries are set: the device type,
    // which brings the warning, and KVP, which shows that the file was taken all the same.
    Parameters fromPelton = window->parameterCopy();
    mwtest::setValue(fromPelton, QStringLiteral("HWTYPE"), 4000);
    // Has to differ from the value on show, or the wait below would end before the file was
    // loaded. If the drive holds 2345, the file gets 2346.
    const int wanted = kvp->value() == 2345 ? 2346 : 2345;
    mwtest::setValue(fromPelton, QStringLiteral("KVP"), wanted);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pelton.drc"));
    QVERIFY(DrcBuilder().entries(fromPelton).write(path));

    // The path is set before the task is queued, since the worker may begin with it at once.
    window->worker().setSettingsFileName(path);
    window->worker().addTask(task::LoadSettingsFile);
    QTRY_COMPARE_WITH_TIMEOUT(kvp->value(), wanted, 30000);
    // Loading fills the fields but does not write to the drive, so the changes are still to be
    // applied.
    QVERIFY(window->hasUnappliedChanges());
    auto *text = window->errorMessages()->findChild<QTextEdit *>();
    QTRY_VERIFY_WITH_TIMEOUT(text->toPlainText().startsWith(QStringLiteral(
                                 "Warnung: Die geladene Datei wurde für den Gerätetyp PELTON")),
                             30000);
}

void TestMwLanguage::faultHistoryTranslated_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("appeared");
    QTest::addColumn<QString>("location");

    QTest::newRow("de") << "de"
                        << "Störungsverlauf"
                        << "Erste Ablesung, keine Störungen, Freigegeben ein"
                        << "Störung Überstrom aufgetreten"
                        << "(Störungsort-IDs 1203, 0)";
    QTest::newRow("fi") << "fi"
                        << "Vikahistoria"
                        << "Ensimmäinen lukema, ei vikoja, Käyntilupa päällä"
                        << "Vika Ylivirta ilmeni"
                        << "(vian sijainnin tunnukset 1203, 0)";
}

// The fault history's lines are composed outside the window (vorlanectl prints them in
// English); in the window they and the register bits they name are in its language.
void TestMwLanguage::faultHistoryTranslated()
{
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(QString, first);
    QFETCH(QString, appeared);
    QFETCH(QString, location);

    sim::DriveConfig drive = mwtest::driveAt(1, 11001);
    // Gives the first reading an enabled state to name, which the expected first line contains.
    drive.softEnabled = true;
    auto bus = mwtest::startBus({drive});
    auto window = windowIn(code);
    QVERIFY(mwtest::connectRowWithRetries(window.get(), 0));
    // The first event comes from a status reading after the connect. With an empty list, item 0
    // below would be a null pointer.
    QTRY_VERIFY_WITH_TIMEOUT(!window->connectionFaultHistory().events().isEmpty(), 30000);
    widget<QPushButton>(window.get(), "showFaultHistory")->click();
    auto *dialog = window->findChild<QDialog *>(QStringLiteral("faultHistoryDialog"));
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), title);
    auto *list = widget<QTreeWidget>(window.get(), "faultHistoryList");
    QVERIFY2(list->topLevelItem(0)->text(1).startsWith(first),
             qPrintable(list->topLevelItem(0)->text(1)));

    // The bit 0x0004 is the one expected as an overcurrent fault, and 1203 comes back as the first
    // of the two location ids.
    bus->drive(1)->injectFault(0x0004, 1203);
    QTRY_VERIFY_WITH_TIMEOUT(list->topLevelItemCount() >= 2, 30000);
    // The newest event stands at the top, so item 0 is now the fault and no longer the first
    // reading.
    const QString change = list->topLevelItem(0)->text(1);
    // Only the beginning and the end are compared; what stands between them is left open.
    QVERIFY2(change.startsWith(appeared) && change.endsWith(location), qPrintable(change));
}

// The choice is stored at once, says that it needs a new start, and the next start follows it.
void TestMwLanguage::languageChoiceTakesEffectAtNextStart()
{
    auto window = windowIn(QStringLiteral("en"));
    auto *choice = widget<QComboBox>(window.get(), "languageChoice");
    auto *note = widget<QLabel>(window.get(), "languageNote");
    // Entry 0 is the system's language, and choosing it is stored as an empty setting.
    QCOMPARE(choice->currentIndex(), 0);
    QVERIFY(note->isHidden());

    // Found by the code kept as the entry's data, which does not depend on the order or the
    // language of the entries.
    const int german = choice->findData(QStringLiteral("de"));
    choice->setCurrentIndex(german);
    // QComboBox sends activated only for a choice made by the user and not for setCurrentIndex, so
    // the test sends the signal itself.
    emit choice->activated(german);
    QCOMPARE(language::storedSetting(), QStringLiteral("de"));
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(),
             QStringLiteral("Vorlane shows the new language when it is started again."));
    // The window that is open keeps its English texts.
    QCOMPARE(pageNames(window.get()).at(1), QStringLiteral("Connect"));

    // Back to the language it started with: nothing waits for a new start.
    choice->setCurrentIndex(0);
    emit choice->activated(0);
    QCOMPARE(language::storedSetting(), QString());
    QVERIFY(note->isHidden());

    // The box itself still stands at entry 0 here: what gets stored follows the signal's argument
    // and not the current index.
    emit choice->activated(german);
    // The old window goes before the next one is built, as at a real restart. The assignment alone
    // would have both alive for a moment.
    window.reset();
    // With no option and an English system, the stored choice is the only thing that can lead to
    // German.
    const QString next = language::choose({QStringLiteral("vorlane")}, language::storedSetting(),
                                          {QStringLiteral("en-US")});
    QCOMPARE(next, QStringLiteral("de"));
    window = windowIn(next);
    QCOMPARE(pageNames(window.get()).at(1), QStringLiteral("Verbinden"));
    choice = widget<QComboBox>(window.get(), "languageChoice");
    QCOMPARE(choice->currentData().toString(), QStringLiteral("de"));
    QCOMPARE(choice->itemText(0), QStringLiteral("Systemsprache"));
    QVERIFY(widget<QLabel>(window.get(), "languageNote")->isHidden());
}

void TestMwLanguage::noTextIsCut_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("en") << "en";
    QTest::newRow("de") << "de";
    QTest::newRow("fi") << "fi";
}

// Every page in the states that show different rows, and every dialog, at the window's first
// size and the default font: no text wider or taller than the room its widget gives it.
// Every page in the states that show different rows (three control modes with the advanced
// settings, a stepping motor, a PELTON), the device state with each limit reason, and every
// dialog, at the window's first size and the default font: no text wider or taller than the
// room its widget gives it, and no page to scroll sideways.
void TestMwLanguage::noTextIsCut()
{
    QFETCH(QString, code);
    // The node dialog is expected to list the drives in this order: row 0 is the one at address 1,
    // row 1 the one at address 3.
    auto bus = mwtest::startBus({mwtest::driveAt(1, 11001), mwtest::driveAt(3, 4000)});
    // One finder serves both windows, so a text cut in each of them is reported once.
    CutTextFinder finder;
    auto window = windowIn(code);
    finder.walkPages(window.get(), QStringLiteral("not connected"));
    QVERIFY(finder.connect(window.get(), 0));
    window->on_showAdvancedSettings_clicked();
    auto *mode = widget<QComboBox>(window.get(), "CM");
    // Changing the mode leaves unapplied changes, so the Testing page may prompt on each walk;
    // showPage turns that down and the edits stay in the window.
    for (int cm = 0; cm < mode->count(); ++cm) {
        mode->setCurrentIndex(cm);
        finder.walkPages(window.get(), QStringLiteral("VARO Pro, control mode %1").arg(cm));
    }
    widget<QComboBox>(window.get(), "MT")->setCurrentIndex(4);
    finder.walkPages(window.get(), QStringLiteral("VARO Pro, stepping motor"));

    finder.showPage(window.get(), kTestingPage);
    auto *readings = widget<QLabel>(window.get(), "readings1");
    for (int reason = 1; reason <= 6; ++reason) {
        // The reason is set in the drive and reaches the label with a later poll. The wait for its
        // text has to come before the look, or the previous reason would be measured.
        bus->drive(1)->setValue(reg::kLimitReason, reason);
        QTRY_VERIFY_WITH_TIMEOUT(readings->text().contains(limitReasonText(reason)), 30000);
        finder.look(window.get(), QStringLiteral("limit reason %1").arg(reason));
    }
    QVERIFY(finder.lookAtDialogs(window.get()));

    // Destroyed before its successor is built, so the two windows are not connected to the bus at
    // the same time.
    window.reset();
    window = windowIn(code);
    QVERIFY(finder.connect(window.get(), 1));
    finder.walkPages(window.get(), QStringLiteral("PELTON"));
    // Checked once at the end, so that one run lists every cut and not just the first. value(0) is
    // used because it gives an empty text for an empty list, where first() would not be valid.
    QVERIFY2(finder.cuts.isEmpty(),
             qPrintable(QString::number(finder.cuts.size()) +
                        QStringLiteral(" texts cut (listed above), the first: ") +
                        finder.cuts.value(0)));
}

void TestMwLanguage::cutTextsNoticeEachKind_data()
{
    QTest::addColumn<QString>("kind");
    // The names are matched in the test below. A new kind needs its own branch there, as a name
    // that none of them knows ends in the last one, which builds a tree.
    for (const char *kind : {"label", "button", "check box", "group box", "drop-down", "spin box",
                             "list", "heading", "cell", "page"})
        QTest::newRow(kind) << kind;
}

// The check itself: each kind of widget, too narrow for its text and then roomy enough.
void TestMwLanguage::cutTextsNoticeEachKind()
{
    QFETCH(QString, kind);
    const QString text = QStringLiteral("A text far too long for a narrow widget");
    // The text does not fit into 60 pixels but does into 600, so each kind is tried both for a cut
    // that must be noticed and for a false report.
    for (const int width : {60, 600}) {
        // Made anew for each width; the probe is its child and is destroyed with it.
        QWidget window;
        window.resize(800, 300);
        QWidget *probe = nullptr;
        if (kind == QLatin1String("label")) {
            probe = new QLabel(text, &window);
        } else if (kind == QLatin1String("button")) {
            probe = new QPushButton(text, &window);
        } else if (kind == QLatin1String("check box")) {
            probe = new QCheckBox(text, &window);
        } else if (kind == QLatin1String("group box")) {
            probe = new QGroupBox(text, &window);
        } else if (kind == QLatin1String("drop-down")) {
            auto *combo = new QComboBox(&window);
            // The short entry is the current one, so the long text is in the list but not on show
            // while the box is measured.
            combo->addItems({QStringLiteral("Short"), text});
            probe = combo;
        } else if (kind == QLatin1String("spin box")) {
            auto *spin = new QSpinBox(&window);
            // A spin box shows this text while its value is the minimum, and a new one starts at
            // its minimum of 0, so the long text is on show.
            spin->setSpecialValueText(text);
            probe = spin;
        } else if (kind == QLatin1String("list")) {
            auto *list = new QListWidget(&window);
            // In icon mode an item takes the size of its hint. The width under test is therefore
            // given to the item, and the list is left without a fixed width.
            list->setViewMode(QListView::IconMode);
            (new QListWidgetItem(text, list))->setSizeHint(QSize(width, 40));
            probe = list;
        } else if (kind == QLatin1String("page")) {
            auto *page = new QScrollArea(&window);
            // The area fits the label to its viewport, but not below the width of the label's
            // text, so at 60 the page would have to scroll sideways.
            page->setWidgetResizable(true);
            // The label has no parent here, because setWidget takes ownership of it.
            page->setWidget(new QLabel(text));
            probe = page;
        } else {
            auto *tree = new QTreeWidget(&window);
            // The long text goes either to the header or to the cell, never to both, so that a
            // single report must come from the kind under test.
            tree->setHeaderLabels({kind == QLatin1String("heading") ? text : QStringLiteral("H"),
                                   QStringLiteral("Rest")});
            tree->addTopLevelItem(new QTreeWidgetItem(
                {kind == QLatin1String("cell") ? text : QStringLiteral("C"), QString()}));
            // The column is what is made narrow; the tree keeps 700 pixels, so the view itself
            // does not limit the text.
            tree->header()->resizeSection(0, width);
            tree->setFixedWidth(700);
            probe = tree;
        }
        // The check below looks for this name in the report, to be sure that it is about the
        // probe.
        probe->setObjectName(QStringLiteral("probe"));
        // The list is limited through its item and the tree through its column; the other kinds
        // take the width themselves.
        if (kind != QLatin1String("list") && kind != QLatin1String("heading") &&
            kind != QLatin1String("cell"))
            probe->setFixedWidth(width);
        window.show();
        // The widgets get their final sizes from the events that show() posts, so these have to
        // run before the measuring.
        QCoreApplication::processEvents();
        // At 60 exactly one report is expected, except for a page, whose label may be reported
        // beside it; at 600 there must be none.
        const QStringList cuts = cutTexts(&window);
        // A page too narrow for its rows cuts the rows' texts as well.
        if (width < 100)
            QVERIFY2(!cuts.isEmpty() && cuts.first().contains(QLatin1String("probe")) &&
                         (cuts.size() == 1 || kind == QLatin1String("page")),
                     qPrintable(cuts.join(QLatin1Char('\n'))));
        else
            QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));
    }
}

QTEST_MAIN(TestMwLanguage)
#include "tst_mwlanguage.moc"
