#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The Debian package built from the install rules, unpacked into a scratch root and run
// from there.
class TestPackage : public QObject
{
    Q_OBJECT

    struct Result {
        int status = -1;
        QString out;
    };

    QTemporaryDir scratch;
    QString deb;
    QString root;

    static Result run(const QString &program, const QStringList &args, int timeoutMs = 120000)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        if (!p.waitForFinished(timeoutMs))
            p.kill();
        p.waitForFinished();
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAll())};
    }
    QString installed(const QString &path) const { return root + path; }

private slots:
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        const QString out = scratch.filePath("package");
        const Result pack = run(QStringLiteral(CPACK_COMMAND),
                                {"--config", QStringLiteral(CPACK_CONFIG), "-B", out}, 280000);
        QVERIFY2(pack.status == 0, qPrintable(pack.out));
        const QStringList debs = QDir(out).entryList({"vorlane_*.deb"}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        deb = QDir(out).filePath(debs.first());
        root = scratch.filePath("root");
        const Result unpack = run("dpkg-deb", {"-x", deb, root});
        QVERIFY2(unpack.status == 0, qPrintable(unpack.out));
    }

    void installedProgramsStart()
    {
        const Result help = run(installed("/usr/bin/vorlanectl"), {"--help"});
        QCOMPARE(help.status, 0);
        QVERIFY2(help.out.contains("scan PORT"), qPrintable(help.out));

        // The installed simulator serves a drive that the installed vorlanectl finds.
        QProcess sim;
        sim.start(installed("/usr/bin/vorlane-drivesim"), {"--drive", "addr=3,type=4000"});
        QVERIFY(sim.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(sim.canReadLine(), 30000);
        const QString port = QString::fromUtf8(sim.readLine()).trimmed();
        const Result scan = run(installed("/usr/bin/vorlanectl"), {"scan", port});
        sim.terminate();
        QVERIFY(sim.waitForFinished(10000));
        QCOMPARE(scan.status, 0);
        QCOMPARE(scan.out.trimmed(), QString("Quillmark PELTON at bus address 3"));
    }

    // The window looks for its folders beside its own program file, so every folder the
    // build puts beside the program must be reachable beside the installed one.
    void windowFindsItsFolders()
    {
        const QFileInfo link(installed("/usr/bin/vorlane"));
        QVERIFY(link.isSymLink());
        const QFileInfo program(link.canonicalFilePath());
        QVERIFY(program.isExecutable());
        QVERIFY(program.absolutePath().startsWith(QFileInfo(root).canonicalFilePath()));
        for (const char *name : {"help", "flot", "translations"}) {
            const QDir built(QStringLiteral(WINDOW_BUILD_DIR) + '/' + name);
            if (!built.exists())
                continue;
            const QDir beside(program.absolutePath() + '/' + name);
            QVERIFY2(beside.exists(), name);
            QCOMPARE(beside.entryList(QDir::Files), built.entryList(QDir::Files));
        }
        // The window's German and Finnish texts.
        for (const char *file : {"vorlane_de.qm", "vorlane_fi.qm"})
            QVERIFY2(QFileInfo(program.absolutePath() + "/translations/" + file).size() > 0, file);
    }

    void desktopIntegration()
    {
        const QString id = "fi.quillmark.Vorlane";
        const QString desktop = installed("/usr/share/applications/" + id + ".desktop");
        const QString metainfo = installed("/usr/share/metainfo/" + id + ".metainfo.xml");
        for (const char *size : {"16", "22", "24", "32", "48", "64", "128", "256"})
            QVERIFY2(QFileInfo::exists(installed(QString("/usr/share/icons/hicolor/%1x%1/apps/")
                                                     .arg(size) + id + ".png")), size);
        QVERIFY(QFileInfo::exists(installed("/usr/share/icons/hicolor/scalable/apps/" + id + ".svg")));
        for (const char *page : {"vorlane", "vorlanectl", "vorlane-drivesim"})
            QVERIFY2(QFileInfo::exists(installed("/usr/share/man/man1/") + page + ".1.gz"), page);

        const Result entry = run("desktop-file-validate", {desktop});
        QVERIFY2(entry.status == 0 && entry.out.isEmpty(), qPrintable(entry.out));
        const Result appstream = run("appstreamcli", {"validate", "--no-net", metainfo});
        QVERIFY2(appstream.status == 0, qPrintable(appstream.out));
    }

    // The rule for the recognised adapters: the desktop user may open them without the serial
    // group, modem managers leave them alone.
    void adapterRuleInstalled()
    {
        QFile rule(installed("/usr/lib/udev/rules.d/60-vorlane-adapters.rules"));
        QVERIFY(rule.open(QIODevice::ReadOnly));
        QStringList rules;
        for (const QString &line : QString::fromUtf8(rule.readAll()).split('\n')) {
            if (!line.trimmed().isEmpty() && !line.trimmed().startsWith('#'))
                rules << line;
        }
        QCOMPARE(rules.size(), 1);
        const QString r = rules.first();
        for (const char *part :
             {"SUBSYSTEM==\"tty\"", "ATTRS{idVendor}==\"0403\"", "ATTRS{idProduct}==\"6001|6015\"",
              "TAG+=\"uaccess\"", "ENV{ID_MM_DEVICE_IGNORE}=\"1\""})
            QVERIFY2(r.contains(QLatin1String(part)), part);
        // The desktop's access rules act on the tag only for rules read before theirs (73).
        QVERIFY(QFileInfo(rule).fileName().left(2).toInt() < 73);
    }

    // cmake --install puts the rule where udev reads it whatever the prefix: the system's
    // rules folder for /usr, the administrator's for any other; where that cannot be written
    // the install goes on and says how to put the rule in place.
    void adapterRuleFollowsThePrefix_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("folder"); // empty: the folder cannot be written
        QTest::newRow("/usr") << "/usr" << "/usr/lib/udev/rules.d";
        QTest::newRow("/usr/local") << "/usr/local" << "/etc/udev/rules.d";
        QTest::newRow("/opt/vorlane/") << "/opt/vorlane/" << "/etc/udev/rules.d";
        QTest::newRow("not writable") << "/opt/vorlane" << "";
    }
    void adapterRuleFollowsThePrefix()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, folder);
        QTemporaryDir destdir;
        if (folder.isEmpty()) { // /etc is a file: nothing can go below it
            QFile blocker(destdir.filePath("etc"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DESTDIR", destdir.path());
        install.setProcessEnvironment(env);
        install.start(QStringLiteral(CMAKE_COMMAND), {"--install", QStringLiteral(BUILD_DIR),
                                                      "--component", "udev", "--prefix", prefix});
        QVERIFY(install.waitForFinished(60000));
        const QString out = QString::fromUtf8(install.readAll());
        QCOMPARE(install.exitCode(), 0);
        QStringList files;
        QDirIterator it(destdir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next().mid(destdir.path().size());
        if (folder.isEmpty()) {
            QCOMPARE(files, QStringList{"/etc"});
            QVERIFY2(out.contains("The udev rule for the bus adapters was not installed"),
                     qPrintable(out));
            return;
        }
        QCOMPARE(files, QStringList{folder + "/60-vorlane-adapters.rules"});
        const QFileInfo rule(destdir.path() + files.first());
        QVERIFY(rule.permission(QFile::ReadOther) && !rule.permission(QFile::WriteOther) &&
                !rule.permission(QFile::ExeOwner));
    }

    // The Qt runtime packages come from the programs' own library needs.
    void dependsOnQtRuntime()
    {
        const Result depends = run("dpkg-deb", {"-f", deb, "Depends"});
        QCOMPARE(depends.status, 0);
        for (const char *package : {"libqt6core6", "libqt6widgets6", "libqt6serialport6",
                                    "libqt6webenginewidgets6"})
            QVERIFY2(depends.out.contains(package), qPrintable(depends.out));
        // Qt's own texts of standard buttons and file dialogs in the window's languages.
        const Result recommends = run("dpkg-deb", {"-f", deb, "Recommends"});
        QVERIFY2(recommends.out.contains("qt6-translations-l10n"), qPrintable(recommends.out));
    }
};

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
