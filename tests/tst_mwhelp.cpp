/*
 * Checks which guide page the window's help pane shows, against a loopback HTTP server and a
 * folder of guide files. A test stores the server's address through openWindow, which then builds
 * the window, changes page or presses F1, and waits with waitOnline or waitOffline. Both waits
 * compare the pane with an entry of the guide tables, so these hold the expectations shared by the
 * tests. initTestCase has to run first, because it sets the working folder under which the offline
 * files are found. Further tests read the guide's files directly and compare their links and ids
 * with the folder and with the window's labels.
 */
#include <QDeadlineTimer>
#include <QDir>
#include <QErrorMessage>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWebEngineView>
#include <QtTest>

#include "helppage.h"
#include "mw.h"
#include "tst_httpserver.h"
#include "tst_mwsupport.h"

using mwtest::widget;

namespace {

// The guide page of each page of the window, online and in the offline copy.
struct GuidePage
{
    // Begins with a slash and is appended to the site's address as it is, so that address must not
    // end in a slash.
    const char *onlinePath;
    // A plain file name with its spaces, not percent-encoded.
    const char *offlineFile;
};
// Indexed by the row of the page selector: entry 0 is what a new window loads first, and the loops
// over pages 1 to 6 rely on the same order. A page added to the window needs an entry here and a
// higher bound in those loops.
const GuidePage kPageGuides[] = {
    {"/wiki/Vorlane_user_guide", "Vorlane.htm"},
    {"/wiki/Vorlane_user_guide/Connect", "Connect tab.htm"},
    {"/wiki/Vorlane_user_guide/Goals", "Goals tab.htm"},
    {"/wiki/Vorlane_user_guide/Machine", "Machine tab.htm"},
    {"/wiki/Vorlane_user_guide/Tuning", "Tuning tab.htm"},
    {"/wiki/Vorlane_user_guide/Fault_limits", "Fault limits tab.htm"},
    {"/wiki/Vorlane_user_guide/Testing", "Testing tab.htm"},
};
// Dialog guides stand apart from the table because F1 brings them up and not a row of the
// selector.
const GuidePage kOverridesGuide = {"/wiki/Vorlane_user_guide/Parameter_overrides",
                                   "Parameter overrides.htm"};
const GuidePage kFirmwareGuide = {"/wiki/Vorlane_user_guide/Firmware_upgrade",
                                  "Firmware upgrade.htm"};

// Gives an empty string when the file cannot be opened, so callers have to test for emptiness.
QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Collects href and src values in document order, duplicates included, by pattern and not by an
// HTML parser. Only double-quoted values match: the single-quoted links of linkPage would be
// passed over.
QStringList linksIn(const QString &html)
{
    QStringList links;
    static const QRegularExpression link(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\""));
    for (auto it = link.globalMatch(html); it.hasNext();)
        links << it.next().captured(1);
    return links;
}

// A page with the graph page's own links and a web link, one below the other.
QString linkPage(const QString &webLink)
{
    // The fixed heights let a click be aimed by its y alone: the save link covers 0 to 150, help
    // 150 to 300 and the web link 300 to 2300. The test clicks at 75, 225 and 400. Without the
    // zero margin these ranges would shift.
    return QStringLiteral(
               "<html><body style='margin:0'>"
               "<a href='qmext://exportpdf' style='display:block;height:150px'>save</a>"
               "<a href='qmext://showhelp' style='display:block;height:150px'>help</a>"
               "<a href='%1' style='display:block;height:2000px'>web</a></body></html>")
        .arg(webLink);
}

} // namespace

// The help pane end to end: online guide from a loopback documentation site, the offline copy
// shipped beside the program, the time-out, graph links, dialog help and the guide's own links.
class TestMwHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void onlineGuideFollowsPages();
    void failedLoadSwitchesOfflineOnce();
    void unansweredLoadTimesOut();
    void graphLinksKeepGuideOnline();
    void dialogsShowTheirGuideOnF1();
    void guideLinksResolve();
    void guideCoversEverySetting();
    void siteLinksFollowTheSetting();

private:
    std::unique_ptr<MW> openWindow(const QString &site);
    void selectPage(MW *window, int page);
    void waitOnline(MW *window, const QString &site, const char *path);
    void waitOffline(MW *window, const char *file);
    QUrl clickLink(QWebEngineView *view, int y);
    void pressHelpKey(QDialog *dialog);

    QString helpDir;
    // Becomes the working folder of the whole process. It is a member because QTemporaryDir
    // removes its folder when destroyed, and every test needs it.
    QTemporaryDir workDir;
};

void TestMwHelp::initTestCase()
{
    mwtest::isolateSettings();
    // The macro must be a string literal set by the build. If the folder is missing, the check
    // below fails and Qt Test runs none of the test functions.
    helpDir = QStringLiteral(VORLANE_HELP_BUILD_DIR);
    QVERIFY2(QFileInfo(helpDir).isDir(), qPrintable(helpDir));
    // The window finds "help" in the working folder when that folder also holds "flot".
    QVERIFY(QDir(workDir.path()).mkdir(QStringLiteral("flot")));
    // The pane reports URLs below workDir because of this link, so waitOffline builds its expected
    // URL from workDir and not from helpDir.
    QVERIFY(QFile::link(helpDir, workDir.filePath(QStringLiteral("help"))));
    QVERIFY(QDir::setCurrent(workDir.path()));
}

// Stores the site before it constructs the window, so that the very first guide load already goes
// there. The caller owns the window; the tests declare the server before it, so the server is
// destroyed last. The setting stays stored after the window is gone.
std::unique_ptr<MW> TestMwHelp::openWindow(const QString &site)
{
    QSettings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane"))
        .setValue(QStringLiteral("documentationSite"), site);
    auto window = std::make_unique<MW>(true);
    window->resize(1300, 730);
    window->show();
    return window;
}

// Goes through the selector as a user would, and checks that the page followed, so that a paging
// error is not taken for a help error.
void TestMwHelp::selectPage(MW *window, int page)
{
    widget<QListWidget>(window, "pageSelector")->setCurrentRow(page);
    QCOMPARE(widget<QStackedWidget>(window, "pages")->currentIndex(), page);
}

// Waits for the title, which shows that the document itself has arrived, and only then compares
// the URL. The path /wiki/Vorlane_user_guide/Goals is expected under the title "online
// /wiki/Vorlane_user_guide/Goals".
void TestMwHelp::waitOnline(MW *window, const QString &site, const char *path)
{
    auto *view = widget<QWebEngineView>(window, "helpView");
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("online ") + path, 30000);
    QCOMPARE(view->url().toString(), site + QLatin1String(path));
    // The finished load ends the guard.
    QTRY_VERIFY_WITH_TIMEOUT(!window->helpLoadTimer().isActive(), 30000);
    // isHidden asks for the label's own state, so the result does not depend on whether its
    // parents are on show.
    QVERIFY(widget<QLabel>(window, "offlineHelpNotification")->isHidden());
}

// Expects the file by its URL and then by the title read from the file itself, so the guide's
// titles can change without an edit here.
void TestMwHelp::waitOffline(MW *window, const char *file)
{
    auto *view = widget<QWebEngineView>(window, "helpView");
    const QUrl expected =
        QUrl::fromLocalFile(workDir.path() + QStringLiteral("/help/") + QLatin1String(file));
    QTRY_COMPARE_WITH_TIMEOUT(view->url(), expected, 30000);
    const QString html = readText(expected.toLocalFile());
    // Takes what follows the first opening title tag, then what precedes the closing one. A file
    // that is unreadable or has no title gives an empty string and fails the next check under its
    // name.
    const QString title = html.section(QStringLiteral("<title>"), 1).section(
        QStringLiteral("</title>"), 0, 0);
    QVERIFY2(!title.isEmpty(), file);
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), title, 30000);
    QVERIFY(!window->helpLoadTimer().isActive());
    QVERIFY(!widget<QLabel>(window, "offlineHelpNotification")->isHidden());
}

// Clicks with the mouse at a height of the view until the page hands a link to the window.
QUrl TestMwHelp::clickLink(QWebEngineView *view, int y)
{
    // The spy has to exist before the first click, or a signal sent at once would be missed.
    QSignalSpy clicked(qobject_cast<HelpPage *>(view->page()), &HelpPage::linkClicked);
    QDeadlineTimer deadline(30000);
    // A click may come before the page reacts to input, so it is repeated after up to 300 ms, for
    // about 30 s in all. Several clicks may thus count, and only the first signal is read.
    while (clicked.isEmpty() && !deadline.hasExpired()) {
        // A web view takes its input in a child widget, its focus proxy; events sent to the view
        // itself would not reach the page.
        QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(50, y));
        clicked.wait(300);
    }
    // An empty URL means that no link was handed over, which makes the caller's comparison fail.
    return clicked.isEmpty() ? QUrl() : clicked.first().first().toUrl();
}

void TestMwHelp::pressHelpKey(QDialog *dialog)
{
    // The window system grants activation in its own time, so the key is sent only once the dialog
    // is the active window.
    dialog->activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), dialog, 10000);
    QTest::keyClick(dialog, Qt::Key_F1);
}

void TestMwHelp::onlineGuideFollowsPages()
{
    testhttp::LoopbackServer site;
    auto window = openWindow(site.address());
    QCOMPARE(window->helpLoadTimer().interval(), 60000);
    waitOnline(window.get(), site.address(), kPageGuides[0].onlinePath);
    for (int page = 1; page < 7; ++page) {
        selectPage(window.get(), page);
        waitOnline(window.get(), site.address(), kPageGuides[page].onlinePath);
    }
    QStringList expected;
    for (const GuidePage &guide : kPageGuides)
        expected << QLatin1String(guide.onlinePath);
    // Compares the requests one by one: a guide loaded twice or out of page order fails here.
    QCOMPARE(site.paths, expected);
    QVERIFY(!window->errorMessages()->isVisible());
}

void TestMwHelp::failedLoadSwitchesOfflineOnce()
{
    testhttp::LoopbackServer site;
    // Stopped before the window opens, so that its first load already fails.
    site.stop();
    auto window = openWindow(site.address());

    // The first failed load does not wait for the time-out.
    QErrorMessage *errors = window->errorMessages();
    QTRY_VERIFY_WITH_TIMEOUT(errors->isVisible(), 30000);
    const QString message = errors->findChild<QTextEdit *>()->toPlainText();
    QVERIFY2(message.startsWith(QStringLiteral(
                 "Loading of online documentation Wiki failed (no internet?), displaying an "
                 "offline copy. It is advised to check out latest documentation at ")),
             qPrintable(message));
    QVERIFY2(message.endsWith(site.address() + QStringLiteral("/wiki.")), qPrintable(message));
    waitOffline(window.get(), kPageGuides[0].offlineFile);
    // done is protected in QErrorMessage but public in QDialog, hence the cast. The box has to be
    // closed here for the last check to show that no later page opened it again.
    static_cast<QDialog *>(errors)->done(QDialog::Accepted);

    // From now on every page loads its offline file at once, without a message.
    for (int page = 1; page < 7; ++page) {
        selectPage(window.get(), page);
        waitOffline(window.get(), kPageGuides[page].offlineFile);
    }
    window->on_actionRaw_parameters_triggered();
    auto *overrides = window->findChild<QDialog *>(QStringLiteral("overrideParams"));
    pressHelpKey(overrides);
    waitOffline(window.get(), kOverridesGuide.offlineFile);
    overrides->hide();
    QVERIFY(!errors->isVisible());
}

void TestMwHelp::unansweredLoadTimesOut()
{
    testhttp::LoopbackServer site;
    site.silent = true;
    auto window = openWindow(site.address());
    // With the request on record the load is under way, so the guard can be checked; the silent
    // server keeps it from ending.
    QTRY_COMPARE_WITH_TIMEOUT(site.paths.size(), 1, 30000);
    QVERIFY(window->helpLoadTimer().isActive());
    QCOMPARE(window->helpLoadTimer().interval(), 60000);
    // Setting the interval of a running QTimer restarts it, so the time-out comes one second from
    // now and not after a minute.
    window->helpLoadTimer().setInterval(1000);

    QErrorMessage *errors = window->errorMessages();
    QTRY_VERIFY_WITH_TIMEOUT(errors->isVisible(), 30000);
    waitOffline(window.get(), kPageGuides[0].offlineFile);
    // Still one request: the change to the offline copy makes no second try at the site.
    QCOMPARE(site.paths.size(), 1);
}

void TestMwHelp::graphLinksKeepGuideOnline()
{
    testhttp::LoopbackServer site;
    auto window = openWindow(site.address());
    auto *view = widget<QWebEngineView>(window.get(), "helpView");
    selectPage(window.get(), 3);
    waitOnline(window.get(), site.address(), kPageGuides[3].onlinePath);

    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    view->setHtml(linkPage(site.address() + QStringLiteral("/wiki/Elsewhere")));
    // clickLink sends its mouse events to the focus proxy, so that must exist as well as the page.
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty() && view->focusProxy(), 30000);

    // The graph links are the window's; refusing them to the page is no failed load.
    loaded.clear();
    // Armed before the click, because a modal dialog can only be answered while it is open.
    auto save = mwtest::onNextModal([](QDialog *dialog, mwtest::ModalRecord &) {
        dialog->reject();
    });
    QVERIFY(clickLink(view, 75).toString().startsWith(QStringLiteral("qmext://exportpdf")));
    QTRY_VERIFY_WITH_TIMEOUT(save->seen, 30000);
    QVERIFY(clickLink(view, 225).toString().startsWith(QStringLiteral("qmext://showhelp")));
    // Waits for the refused link's result, so that the checks after it run with that result
    // already delivered.
    QTRY_VERIFY_WITH_TIMEOUT(loaded.contains(QVariantList{false}), 30000);
    waitOnline(window.get(), site.address(), kPageGuides[3].onlinePath);
    QVERIFY(!window->errorMessages()->isVisible());

    // A web link of a page opens inside the pane, in a load of its own begun once the refused
    // link's load has ended: begun before, it would be taken into that one and its end lost.
    loaded.clear();
    view->setHtml(linkPage(site.address() + QStringLiteral("/wiki/Elsewhere")));
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
    loaded.clear();
    QCOMPARE(clickLink(view, 400), QUrl(site.address() + QStringLiteral("/wiki/Elsewhere")));
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("online /wiki/Elsewhere"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty() && loaded.last() == QVariantList{true}, 30000);
    // The order is false, then true: first the navigation refused to the page, then the window's
    // own load of the same address.
    QCOMPARE(loaded.first(), QVariantList{false});
    QVERIFY(!window->errorMessages()->isVisible());
}

void TestMwHelp::dialogsShowTheirGuideOnF1()
{
    testhttp::LoopbackServer site;
    auto window = openWindow(site.address());
    waitOnline(window.get(), site.address(), kPageGuides[0].onlinePath);

    window->on_actionRaw_parameters_triggered();
    auto *overrides = window->findChild<QDialog *>(QStringLiteral("overrideParams"));
    pressHelpKey(overrides);
    waitOnline(window.get(), site.address(), kOverridesGuide.onlinePath);
    overrides->hide();

    QDialog *firmware = window->firmwareDialogWidget();
    firmware->show();
    pressHelpKey(firmware);
    waitOnline(window.get(), site.address(), kFirmwareGuide.onlinePath);
    firmware->hide();

    // Choosing a page brings the page's guide back.
    selectPage(window.get(), 2);
    waitOnline(window.get(), site.address(), kPageGuides[2].onlinePath);
}

void TestMwHelp::guideLinksResolve()
{
    QStringList shipped;
    for (const GuidePage &guide : kPageGuides)
        shipped << QLatin1String(guide.offlineFile);
    shipped << QLatin1String(kOverridesGuide.offlineFile)
            << QLatin1String(kFirmwareGuide.offlineFile);
    for (const QString &file : shipped)
        QVERIFY2(QFileInfo::exists(helpDir + QLatin1Char('/') + file), qPrintable(file));

    const QStringList pages = QDir(helpDir).entryList({QStringLiteral("*.htm")}, QDir::Files);
    QVERIFY(pages.size() >= shipped.size());
    for (const QString &page : pages) {
        const QString html = readText(helpDir + QLatin1Char('/') + page);
        QVERIFY2(html.contains(QStringLiteral("href=\"Vorlane.htm\"")), qPrintable(page));
        for (const QString &link : linksIn(html)) {
            const QString where = page + QStringLiteral(": ") + link;
            // The offline copy is for when the site cannot be reached: it links only itself.
            const QUrl url(link);
            // A link that begins with two slashes has no scheme but does have a host, so both are
            // tested.
            QVERIFY2(url.scheme().isEmpty() && url.host().isEmpty(), qPrintable(where));
            // A link such as #KVP has an empty path and points into its own page. Otherwise the
            // decoded path is looked up, so Goals%20tab.htm means the file "Goals tab.htm".
            const QString target = url.path().isEmpty()
                                       ? page
                                       : QUrl::fromPercentEncoding(url.path().toUtf8());
            const QString targetPath = helpDir + QLatin1Char('/') + target;
            QVERIFY2(QFileInfo(targetPath).isFile(), qPrintable(where));
            if (url.hasFragment())
                QVERIFY2(readText(targetPath).contains(QStringLiteral("id=\"%1\"")
                                                           .arg(url.fragment())),
                         qPrintable(where));
        }
    }
}

void TestMwHelp::guideCoversEverySetting()
{
    // Rows that the window never shows have no place in the guide.
    const QStringList neverShown = {"CSD", "AD", "FB2D", "FB2R", "FB2I"};
    MW window(true);
    auto *pages = widget<QStackedWidget>(&window, "pages");
    // Captures the name at the start of a label: "[KVP] Velocity P gain" gives KVP, which then
    // needs an element with that id in the page's guide.
    static const QRegularExpression bracketed(QStringLiteral("^\\[(\\w+)\\]"));
    int settings = 0;
    for (int page = 1; page < 7; ++page) {
        const QString html =
            readText(helpDir + QLatin1Char('/') + QLatin1String(kPageGuides[page].offlineFile));
        QVERIFY(!html.isEmpty());
        // findChildren searches all levels, so labels inside nested boxes are found too.
        for (QLabel *label : pages->widget(page)->findChildren<QLabel *>()) {
            const QRegularExpressionMatch match = bracketed.match(label->text());
            if (!match.hasMatch() || neverShown.contains(match.captured(1)))
                continue;
            ++settings;
            const QString id = QStringLiteral("id=\"%1\"").arg(match.captured(1));
            QVERIFY2(html.contains(id), qPrintable(kPageGuides[page].offlineFile + (" " + id)));
        }
    }
    // Keeps the test from passing on nothing: if the labels' form changed, no label would match
    // and no id would be looked for. It is a lower bound, not the exact count.
    QVERIFY(settings > 70);
}

void TestMwHelp::siteLinksFollowTheSetting()
{
    testhttp::LoopbackServer site;
    auto window = openWindow(site.address());
    for (const char *name : {"wellcomeText", "offlineHelpNotification"}) {
        const QStringList links = linksIn(widget<QLabel>(window.get(), name)->text());
        QVERIFY2(!links.isEmpty(), name);
        // The slash in the prefix stops an address that merely begins alike, such as one with a
        // longer port number, from passing.
        for (const QString &link : links)
            QVERIFY2(link.startsWith(site.address() + QLatin1Char('/')), qPrintable(link));
    }
}

QTEST_MAIN(TestMwHelp)
#include "tst_mwhelp.moc"
