#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "portpermission.h"
#include "simbus.h"

// A serial port the user may not open, made from a pseudo-terminal: as root the checks run as
// the user "nobody", otherwise the terminal is closed to its own owner.
class TestPortPermission : public QObject
{
    Q_OBJECT

    struct Outsider {
        uid_t uid = 0;
        gid_t gid = 0;
        QString name;
    };

    static bool isRoot() { return geteuid() == 0; }

    static Outsider outsider()
    {
        Outsider who;
        if (!isRoot()) {
            who.uid = getuid();
            who.gid = getgid();
            who.name = QString::fromLocal8Bit(getpwuid(getuid())->pw_name);
            return who;
        }
        const passwd *nobody = getpwnam("nobody");
        who.uid = nobody->pw_uid;
        who.gid = nobody->pw_gid;
        who.name = QStringLiteral("nobody");
        return who;
    }

    // Becomes the outsider; for a child process between fork and exec.
    static void becomeOutsider(const Outsider &who)
    {
        if (isRoot() && (setgroups(0, nullptr) != 0 || setgid(who.gid) != 0 || setuid(who.uid) != 0))
            _exit(127);
    }

    // The device's group and mode for a case: "group" lets only the group in, "owner" only
    // the owner, "all" everybody. Returns the group the help should name.
    static QString prepare(const QString &path, const QString &openTo)
    {
        const QByteArray device = path.toLocal8Bit();
        gid_t gid = getgid();
        if (isRoot())
            gid = getgrnam("dialout")->gr_gid;
        // Root's checks run as nobody, so root owning the device keeps it out either way; the
        // owner of a terminal is only kept out when the owner bits are empty.
        const mode_t owner = isRoot() ? 0600 : 0;
        const mode_t mode = openTo == "all" ? 0666 : openTo == "group" ? (owner | 0060) : owner;
        if (chown(device.constData(), geteuid(), gid) != 0 || chmod(device.constData(), mode) != 0)
            return QString();
        return QString::fromLocal8Bit(getgrgid(gid)->gr_name);
    }

    // Runs the two checks as the outsider in a child process; "help\nmark".
    static QString checkAsOutsider(const QString &path)
    {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            return QString();
        const Outsider who = outsider();
        const pid_t child = fork();
        if (child == 0) {
            close(pipeFds[0]);
            becomeOutsider(who);
            const QByteArray text =
                (portPermissionHelp(path) + '\n' + portPermissionMark(path)).toUtf8();
            const ssize_t written = write(pipeFds[1], text.constData(), size_t(text.size()));
            _exit(written == text.size() ? 0 : 1);
        }
        close(pipeFds[1]);
        QByteArray text;
        char buffer[512];
        for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, int(n));
        close(pipeFds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? QString::fromUtf8(text) : "failed";
    }

private slots:
    void helpNamesGroupAndCommand_data()
    {
        QTest::addColumn<QString>("openTo");
        QTest::newRow("group members") << "group";
        QTest::newRow("owner only") << "owner";
        QTest::newRow("everybody") << "all";
    }

    void helpNamesGroupAndCommand()
    {
        QFETCH(QString, openTo);
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
        const QString path = QString::fromLocal8Bit(ptsname(master));
        const QString group = prepare(path, openTo);
        QVERIFY(!group.isEmpty());
        const QStringList result = checkAsOutsider(path).split('\n');
        close(master);
        QCOMPARE(result.size(), 2);
        const QString help = result.at(0);
        const QString mark = result.at(1);
        if (openTo == "all") {
            QCOMPARE(help, QString());
            QCOMPARE(mark, QString());
        } else if (openTo == "group") {
            QVERIFY2(help.contains(path) && help.contains("\"" + group + "\""), qPrintable(help));
            QVERIFY2(help.contains("sudo usermod -aG " + group + " " + outsider().name),
                     qPrintable(help));
            QVERIFY2(help.contains("new login"), qPrintable(help));
            QCOMPARE(mark, "(no permission: group " + group + ")");
        } else {
            QVERIFY2(help.contains(path) && help.contains("administrator"), qPrintable(help));
            QVERIFY(!help.contains("usermod"));
            QCOMPARE(mark, QStringLiteral("(no permission)"));
        }
        // Recognised adapters need no group once the package's device rule is installed.
        if (openTo != "all")
            QVERIFY2(help.contains("0403:6001 or 0403:6015") && help.contains("device rule"),
                     qPrintable(help));
    }

    // vorlanectl run by a user outside the port's group says why and what to do, besides the
    // usual message; a port that is missing gets the usual message alone.
    void vorlanectlExplainsPermission()
    {
        sim::SimBus bus;
        bus.addDrive(sim::DriveConfig());
        std::string error;
        QVERIFY2(bus.start(&error), error.c_str());
        const QString path = QString::fromStdString(bus.path());
        const QString group = prepare(path, "group");
        QVERIFY(!group.isEmpty());

        const Outsider who = outsider();
        QProcess ctl;
        ctl.setChildProcessModifier([who] { becomeOutsider(who); });
        ctl.start(QStringLiteral(VORLANECTL_PATH), {"scan", path});
        QVERIFY(ctl.waitForFinished(120000));
        const QString err = QString::fromUtf8(ctl.readAllStandardError());
        QCOMPARE(ctl.exitCode(), 1);
        QVERIFY2(err.contains("Unable to connect."), qPrintable(err));
        QVERIFY2(err.contains("sudo usermod -aG " + group + " " + who.name), qPrintable(err));
        QVERIFY2(!err.contains("<br>") && !err.contains("&nbsp;"), qPrintable(err));

        QProcess missing;
        missing.start(QStringLiteral(VORLANECTL_PATH), {"scan", "/dev/ttyVORLANE_MISSING"});
        QVERIFY(missing.waitForFinished(120000));
        const QString missingErr = QString::fromUtf8(missing.readAllStandardError());
        QCOMPARE(missing.exitCode(), 1);
        QVERIFY2(missingErr.contains("Unable to connect."), qPrintable(missingErr));
        QVERIFY(!missingErr.contains("permission"));
    }
};

QTEST_GUILESS_MAIN(TestPortPermission)
#include "tst_portpermission.moc"
