#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "parametertable.h"
#include "simbus.h"
#include "tst_cli_support.h"

// vorlanectl run as a process against simulated drives on a pseudo-terminal.
class TestCli : public QObject
{
    Q_OBJECT

    using Result = clitest::Result;

    sim::SimBus bus;

    Result run(const QStringList &args) { return clitest::runVorlanectl(args); }

    // A scan on a busy machine may get a reply after its 25 ms time-out. The tool tells such a
    // late reply from a missing drive and says so; its list then tells nothing about the bus
    // and the scan runs again. A scan that reports no late reply is taken as it is.
    Result scan(const QStringList &args,
                const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
    {
        Result r = clitest::runVorlanectl(args, env);
        for (int again = 0; again < 3 && cameLate(r); ++again)
            r = clitest::runVorlanectl(args, env);
        return r;
    }
    static bool cameLate(const Result &r)
    {
        return r.err.contains(QLatin1String("Replies came late:"));
    }
    // The drive of the tests that pull the adapter, on a bus of their own.
    static void addPeltonAt3(sim::SimBus &bus)
    {
        sim::DriveConfig pelton;
        pelton.address = 3;
        pelton.hwType = 4000;
        bus.addDrive(pelton);
    }
    QString port() const { return QString::fromStdString(bus.path()); }

    // The table parameters a run wrote, by name, in the order the writes went out.
    QStringList parameterWrites()
    {
        const Parameters table = buildParameterTable();
        QStringList names;
        for (const sim::LoggedFrame &f : bus.takeLog()) {
            int address = -1;
            for (const sim::Subcommand &s : f.subcommands) {
                if (s.kind == sim::Subcommand::SetAddress)
                    address = s.value;
                else if (s.kind == sim::Subcommand::Value32) {
                    for (int i = 0; i < table.count(); ++i) {
                        if (table.at(i).addr == address)
                            names << table.at(i).name;
                    }
                }
            }
        }
        return names;
    }

    // Spoils the reply to the first request touching a register of the drive at an address,
    // for one run of the tool.
    Result runWithFault(const QStringList &args, sim::FaultConfig::Kind kind, int address, int reg,
                        int touch = 1, int times = 1)
    {
        sim::FaultConfig faults;
        faults.kind = kind;
        faults.address = address;
        faults.onRegister = reg;
        faults.onRegisterTouch = touch;
        faults.times = times;
        Result r;
        for (int attempt = 0; attempt < 4 && (attempt == 0 || cameLate(r)); ++attempt) {
            bus.setFaults(faults);
            r = run(args);
            bus.setFaults(sim::FaultConfig());
        }
        return r;
    }

private slots:
    void initTestCase()
    {
        sim::DriveConfig varo;
        varo.address = 1;
        varo.hwType = 11001;
        bus.addDrive(varo);
        sim::DriveConfig pelton;
        pelton.address = 3;
        pelton.hwType = 4000;
        bus.addDrive(pelton);
        sim::DriveConfig old;
        old.address = 7;
        old.hwType = 4000;
        old.fwVersion = old.fwCompat = 1080;
        bus.addDrive(old);
        sim::DriveConfig boot;
        boot.address = 255;
        boot.bootloader = true;
        bus.addDrive(boot);
        std::string error;
        QVERIFY2(bus.start(&error), error.c_str());
    }

    void scanListsEveryDrive()
    {
        const Result r = scan({"scan", port()});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out.split('\n', Qt::SkipEmptyParts),
                 QStringList({"Quillmark VARO Pro at bus address 1",
                              "Quillmark PELTON at bus address 3",
                              "Quillmark PELTON at bus address 7",
                              "Quillmark VARO Pro at bus address 255 in firmware upgrade mode"}));
    }

    // Spoiled replies are not an empty address: the scan says where they came from, what it
    // found goes to standard error as an incomplete list, and it fails; with retries that
    // resolve them the list is whole.
    void scanWithSpoiledReplies()
    {
        sim::FaultConfig noise;
        noise.kind = sim::FaultConfig::Noise;
        noise.address = 3;
        noise.everyNth = 1;
        bus.setFaults(noise);
        Result r = scan({"scan", port()});
        bus.setFaults(sim::FaultConfig());
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(
            r.err.split('\n', Qt::SkipEmptyParts),
            QStringList({"Quillmark VARO Pro at bus address 1", "Quillmark PELTON at bus address 7",
                         "Quillmark VARO Pro at bus address 255 in firmware upgrade mode",
                         "Spoiled replies from 1 bus address (3): what answers there is not "
                         "known. Noise on the line? Scan again with --retries 3."}));

        r = runWithFault({"scan", port(), "--retries", "1"}, sim::FaultConfig::BadChecksum, 3,
                         6020);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains("Quillmark PELTON at bus address 3\n"), qPrintable(r.out));
        QVERIFY(r.err.isEmpty());
    }

    void scanBehindALateAdapter_data()
    {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("late, echo, 3 retries") << "late=30,echo" << QStringList{"--retries", "3"};
        QTest::newRow("late, 3 retries") << "late=30" << QStringList{"--retries", "3"};
        QTest::newRow("late") << "late=30" << QStringList{};
    }

    // A bridge that hands every byte over after the scan's time-out: neither a request's late
    // echo nor a drive's late reply passes for the answer of the address probed next, so the
    // scan lists only the drives that are there, each once; a drive whose reply came too late is
    // named as in doubt, and the scan says that replies came late.
    void scanBehindALateAdapter()
    {
        QFETCH(QString, kinds);
        QFETCH(QStringList, options);
        sim::AdapterConfig adapter;
        std::string error;
        QVERIFY2(sim::parseAdapterKinds(kinds.toStdString(), &adapter, &error), error.c_str());
        bus.setAdapter(adapter);
        const Result r = run(QStringList{"scan", port()} + options);
        bus.setAdapter(sim::AdapterConfig());
        const QMap<int, QString> there{
            {1, "Quillmark VARO Pro at bus address 1"},
            {3, "Quillmark PELTON at bus address 3"},
            {7, "Quillmark PELTON at bus address 7"},
            {255, "Quillmark VARO Pro at bus address 255 in firmware upgrade mode"}};
        static const QRegularExpression listed("^.* at bus address (\\d+)");
        static const QRegularExpression inDoubt("^Spoiled replies from .*\\(([\\d, ]+)\\)");
        QSet<int> accounted;
        for (const QString &line : (r.out + r.err).split('\n', Qt::SkipEmptyParts)) {
            QList<int> addresses;
            if (const auto m = listed.match(line); m.hasMatch()) {
                addresses << m.captured(1).toInt();
                QCOMPARE(line, there.value(addresses.first()));
            } else if (const auto d = inDoubt.match(line); d.hasMatch()) {
                for (const QString &a : d.captured(1).split(QStringLiteral(", ")))
                    addresses << a.toInt();
            }
            for (int a : addresses) {
                QVERIFY2(there.contains(a) && !accounted.contains(a), qPrintable(r.out + r.err));
                accounted.insert(a);
            }
        }
        // Each of these has a later probe during which its late reply arrives.
        for (int a : {1, 3, 7})
            QVERIFY2(accounted.contains(a), qPrintable(r.out + r.err));
        QVERIFY2(r.err.contains("Replies came late: the adapter hands them over after the scan's "
                                "time-out of 25 ms"),
                 qPrintable(r.err));
        QCOMPARE(r.status, r.err.contains("Spoiled replies") ? 1 : 0);
    }

    // Behind an adapter slower than even the connect's time-out the drive did answer, too late:
    // it is refused as unreliable, saying so, not taken for an empty address, and nothing is
    // written to it.
    void connectBehindAnAdapterSlowerThanItsTimeOut()
    {
        sim::AdapterConfig adapter;
        adapter.lateMs = 1200;
        adapter.echo = true;
        bus.setAdapter(adapter);
        bus.takeLog();
        const Result r = run({"info", port(), "1"});
        bus.setAdapter(sim::AdapterConfig());
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.startsWith("The drive did not answer reliably while it was being "
                                  "identified, so it was not connected and nothing was written "
                                  "to it."),
                 qPrintable(r.err));
        QVERIFY2(r.err.contains("* Communication (replies came late, after the time-out)\n"),
                 qPrintable(r.err));
        QCOMPARE(parameterWrites(), QStringList());
    }

    // A port given by a symbolic link (the stable names under /dev/serial/by-id/) is opened as
    // the device it points to.
    void portGivenAsASymbolicLink()
    {
        QTemporaryDir dir;
        const QString link = dir.filePath("usb-Quillmark_Ombus_adapter-if00-port0");
        QVERIFY(QFile::link(port(), link));
        const Result info = run({"info", link, "1"});
        QCOMPARE(info.status, 0);
        QVERIFY2(info.out.startsWith("Model: Quillmark VARO Pro\n"), qPrintable(info.err));
        const Result found = scan({"scan", link});
        QCOMPARE(found.status, 0);
        QVERIFY2(found.out.startsWith("Quillmark VARO Pro at bus address 1\n"),
                 qPrintable(found.err));
    }

    // The texts it shares with the window are translated there, never here: scripts read them.
    void outputStaysEnglishInEveryLanguage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("scan") << QStringList{"scan", port()};
        QTest::newRow("refused firmware") << QStringList{"info", port(), "7"};
        QTest::newRow("status") << QStringList{"status", port(), "3"};
    }

    void outputStaysEnglishInEveryLanguage()
    {
        QFETCH(QStringList, args);
        QProcessEnvironment english = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANGUAGE", "LANG", "LC_ALL", "LC_MESSAGES"})
            english.remove(name);
        const Result reference = scan(args, english);
        QVERIFY(!(reference.out + reference.err).isEmpty());
        for (const char *code : {"de", "fi"}) {
            QProcessEnvironment local = english;
            const QString lang = QStringLiteral("%1_%2.UTF-8").arg(code, QString(code).toUpper());
            local.insert("LANGUAGE", code);
            local.insert("LANG", lang);
            local.insert("LC_MESSAGES", lang);
            const Result translated = scan(args, local);
            QCOMPARE(translated.status, reference.status);
            // Live readings may move between runs; their words may not.
            static const QRegularExpression figures(QStringLiteral("[-+]?[0-9][0-9.]*"));
            QCOMPARE(QString(translated.out).remove(figures),
                     QString(reference.out).remove(figures));
            QCOMPARE(QString(translated.err).remove(figures),
                     QString(reference.err).remove(figures));
        }
    }

    void scanOfASilentBusFails()
    {
        sim::FaultConfig silent;
        silent.kind = sim::FaultConfig::Silent;
        silent.everyNth = 1;
        bus.setFaults(silent);
        const Result r = run({"scan", port()});
        bus.setFaults(sim::FaultConfig());
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(r.err.trimmed(), "No drive answered on " + port());
    }

    void paramsAsTextPrintIntegersWhole()
    {
        const Result r = run({"params", port(), "1"});
        QCOMPARE(r.status, 0);
        const QString serial = QString::number(bus.drive(1)->value(6002));
        QVERIFY(serial.size() >= 8);
        QVERIFY2(r.out.contains(QRegularExpression("\\nHWSERIAL +6002 +" + serial + " ")),
                 qPrintable(r.out));
    }

    // --batch on reads every parameter several per exchange, with the same output as --batch
    // off, which keeps one per exchange.
    void paramsBatchedOrNot()
    {
        bus.takeLog();
        const Result batched = run({"params", port(), "1", "--batch", "on"});
        const std::size_t batchedFrames = bus.takeLog().size();
        const Result single = run({"params", port(), "1", "--batch", "off"});
        const std::size_t singleFrames = bus.takeLog().size();
        QCOMPARE(batched.status, 0);
        QCOMPARE(single.status, 0);
        QCOMPARE(batched.out, single.out);
        QVERIFY2(batchedFrames + 50 < singleFrames,
                 qPrintable(QStringLiteral("%1 %2").arg(batchedFrames).arg(singleFrames)));
    }

    // A read that fails part-way (its reply spoiled, and again when asked once more) leaves
    // standard output empty: no JSON that looks complete, and the error said once. A single
    // spoiled reply is asked again by itself; more retries allowed ride out the second one.
    void paramsJsonWholeOrNothing()
    {
        const QStringList args{"params", port(), "1", "--json"};
        const Result failed = runWithFault(args, sim::FaultConfig::BadChecksum, 1, 202, 1, 2);
        QCOMPARE(failed.status, 1);
        QVERIFY2(failed.out.isEmpty(), qPrintable(failed.out));
        QCOMPARE(failed.err.count("Communication error flags:"), 1);
        QVERIFY2(failed.err.contains("* Communication (cheksum mismatch)"), qPrintable(failed.err));

        for (const QStringList &more : {QStringList(), QStringList{"--retries", "2"}}) {
            const Result retried = runWithFault(args + more, sim::FaultConfig::BadChecksum, 1, 202,
                                                1, more.isEmpty() ? 1 : 2);
            QCOMPARE(retried.status, 0);
            QVERIFY(retried.err.isEmpty());
            const QJsonArray rows = QJsonDocument::fromJson(retried.out.toUtf8()).array();
            QVERIFY(rows.size() > 60);
        }
    }

    // --stats reports the link on standard error at the end: a clean run, and a run whose one
    // spoiled reply was read again (as a read of all parameters does by itself), which counts
    // as one failed exchange.
    void statsReportTheLink()
    {
        // The round trip is measured: on a busy machine it may pass the slow adapter's mark,
        // and the advice then follows the figures.
        const QRegularExpression link(
            "(^|\\n)link: [0-9.]+ exchanges/s, round trip [0-9.]+ ms, "
            "(\\d+) failed\\n(link: The adapter adds about [^\\n]*\\n)?$");
        const QStringList args{"params", port(), "1", "--json", "--stats"};
        const Result clean = run(args);
        QCOMPARE(clean.status, 0);
        QVERIFY2(link.match(clean.err).captured(2) == "0", qPrintable(clean.err));
        QVERIFY(!clean.out.contains("link:"));

        const Result retried = runWithFault(args, sim::FaultConfig::BadChecksum, 1, 202);
        QCOMPARE(retried.status, 0);
        QVERIFY2(link.match(retried.err).captured(2) == "1", qPrintable(retried.err));

        const Result scanned = scan({"scan", port(), "--stats"});
        QCOMPARE(scanned.status, 0);
        QVERIFY2(scanned.err.endsWith("link: no drive was connected\n"), qPrintable(scanned.err));
    }

    void verboseShowsTheDiagnostics_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("frames");
        QTest::addColumn<bool>("workerLines");
        QTest::newRow("as they are") << QString() << true << true;
        QTest::newRow("frame trace off") << "vorlane.bus.debug=false" << false << true;
        QTest::newRow("worker's lines off") << "default.debug=false" << true << false;
    }
    // --verbose shows the worker's debug lines and the frame trace; the logging rules switch
    // either off, the other staying as it is.
    void verboseShowsTheDiagnostics()
    {
        QFETCH(QString, rules);
        QFETCH(bool, frames);
        QFETCH(bool, workerLines);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_LOGGING_RULES", rules);
        const Result r = clitest::runVorlanectl({"info", port(), "1", "--verbose"}, env);
        QCOMPARE(r.status, 0);
        const QString frame = port() + ": > OBCMD_INSTANT_CMD (id=36, addr=1, payload=";
        QCOMPARE(r.err.contains(frame), frames);
        QCOMPARE(r.err.contains("\nTask  1\n"), workerLines);
    }

    // A lost reply while the drive is identified refuses the drive and leaves it as it was;
    // with a retry allowed the same fault is ridden out.
    void infoWithALostReply()
    {
        const QStringList args{"info", port(), "1"};
        const Result refused = runWithFault(args, sim::FaultConfig::Silent, 1, 6014);
        QCOMPARE(refused.status, 1);
        QVERIFY(refused.out.isEmpty());
        QVERIFY2(refused.err.startsWith("The drive did not answer reliably"), qPrintable(refused.err));
        QVERIFY(!bus.drive(1)->inBootloader());
        QCOMPARE(bus.drive(1)->restartCount(), 0);

        const Result retried =
            runWithFault(args + QStringList{"--retries", "1"}, sim::FaultConfig::Silent, 1, 6014);
        QCOMPARE(retried.status, 0);
        QVERIFY(retried.out.contains("Vantix firmware version: 1086"));
    }

    // Where nothing answers the tool says so, not that an unknown device was refused.
    void infoWhereNothingAnswers()
    {
        const Result r = run({"info", port(), "9"});
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(r.err, "No drive answers at bus address 9\n");
    }

    void adapterPulledEndsWithOneLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("countFrom");
        QTest::addColumn<int>("request");
        // What the command's own lines before the loss begin with (none when empty).
        QTest::addColumn<QString>("ownLines");
        QTest::newRow("scan") << QStringList{"scan"} << -1 << 3 << QString();
        // During the connect the worker's messages are held until it is known whether anything
        // answered: the adapter's is told all the same.
        QTest::newRow("info, with the first request")
            << QStringList{"info", "3"} << -1 << 1 << QString();
        QTest::newRow("info, while connecting") << QStringList{"info", "3"} << -1 << 3 << QString();
        QTest::newRow("params, while reading")
            << QStringList{"params", "3", "--json"} << 202 << 1 << QString();
        QTest::newRow("monitor, polling")
            << QStringList{"monitor", "3", "--duration", "3600"} << 553 << 3 << "monitor: ";
    }

    // The adapter goes in the middle of the command: one line on standard error that names
    // the port and nothing after it, nothing on standard output, exit status 1, nothing sent
    // after the loss.
    void adapterPulledEndsWithOneLine()
    {
        QFETCH(QStringList, args);
        QFETCH(int, countFrom);
        QFETCH(int, request);
        QFETCH(QString, ownLines);
        sim::SimBus pulled;
        addPeltonAt3(pulled);
        sim::AdapterConfig adapter;
        adapter.unplugAfter = request;
        adapter.unplugCountFrom = countFrom;
        pulled.setAdapter(adapter);
        std::string error;
        QVERIFY2(pulled.start(&error), error.c_str());
        const QString path = QString::fromStdString(pulled.path());
        args.insert(1, path);
        const Result r = run(args);
        QCOMPARE(r.status, 1);
        QVERIFY2(r.out.isEmpty(), qPrintable(r.out));
        QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        const QString last = lines.takeLast();
        QVERIFY2(last.contains(path) && last.contains("gone away"), qPrintable(r.err));
        for (const QString &line : lines)
            QVERIFY2(!ownLines.isEmpty() && line.startsWith(ownLines), qPrintable(r.err));
        QVERIFY(!pulled.plugged());
        const std::vector<sim::LoggedFrame> log = pulled.takeLog();
        QCOMPARE(int(sim::requestsCountedFrom(log, countFrom)), request);
    }

    // The adapter goes after some writes: after its one line, what became of each value, as
    // far as is known: answered, sent without a reply (may or may not have taken effect), or
    // not sent. The unplug counts from the first write of countFrom (-2: of the first value a
    // restore writes); V1..V3 stand for the first three parameters a restore writes, which
    // differ from the drive's (a restore lists only those).
    void adapterPulledAfterWrites_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("countFrom");
        QTest::addColumn<int>("request");
        QTest::addColumn<QStringList>("after");
        // Of the first three values the restore writes, those from this one on differ.
        QTest::addColumn<int>("firstChanged");
        QTest::newRow("set, checking the write")
            << QStringList{"set", "3", "KVP=10"} << 13 << 1
            << QStringList{"KVP was written before the adapter went away"} << 0;
        QTest::newRow("set, during the first write")
            << QStringList{"set", "3", "KVP=10", "KVI=5"} << 202 << 1
            << QStringList{"KVP was sent as the adapter went away and its reply never came: it "
                           "may or may not have taken effect",
                           "KVI was not written"}
            << 0;
        QTest::newRow("restore, during the apply")
            << QStringList{"restore", "3", "FILE"} << -2 << 2
            << QStringList{"The drive now holds a mix of old and new settings:",
                           "  written before the adapter went away: V1",
                           "  sent as the adapter went away, its reply never came (it may or may "
                           "not have taken effect): V2",
                           "  not written, the drive keeps its old value: V3"}
            << 0;
        // Several parameters per exchange: the exchange the adapter went with carried all three.
        QTest::newRow("restore batched, during the apply")
            << QStringList{"restore", "3", "FILE", "--batch", "on"} << -2 << 1
            << QStringList{"The drive now holds a mix of old and new settings:",
                           "  sent as the adapter went away, its reply never came (it may or may "
                           "not have taken effect): V1, V2, V3"}
            << 0;
        // The adapter goes with the first write, of a value the drive holds already.
        QTest::newRow("restore, before a value that differs")
            << QStringList{"restore", "3", "FILE"} << -2 << 1
            << QStringList{"None of the values of the file that differ from the drive's (V3) "
                           "was written before the adapter went away: the drive keeps its old "
                           "settings"}
            << 2;
    }
    void adapterPulledAfterWrites()
    {
        QFETCH(QStringList, args);
        QFETCH(int, countFrom);
        QFETCH(int, request);
        QFETCH(QStringList, after);
        QFETCH(int, firstChanged);
        sim::SimBus pulled;
        addPeltonAt3(pulled);
        std::string error;
        QVERIFY2(pulled.start(&error), error.c_str());
        const QString path = QString::fromStdString(pulled.path());
        QTemporaryDir dir;
        const QString file = dir.filePath("pelton.drc");
        QCOMPARE(run({"backup", path, "3", file}).status, 0);
        // The first three values the restore writes now differ on the drive.
        QStringList names;
        const Parameters table = buildParameterTable();
        for (int i = 0; i < table.count() && names.size() < 3; ++i) {
            const Parameter p = table.at(i);
            if (p.readonly || !p.existsOnDevice(QStringLiteral("PELTON")))
                continue;
            if (names.isEmpty() && countFrom == -2)
                countFrom = p.addr;
            if (names.size() >= firstChanged)
                pulled.drive(3)->setValue(p.addr, pulled.drive(3)->value(p.addr) + 1);
            names << p.name;
        }
        for (int i = 0; i < names.size(); ++i)
            after.replaceInStrings(QStringLiteral("V%1").arg(i + 1), names.at(i));
        args.replaceInStrings("FILE", file);
        sim::AdapterConfig adapter;
        adapter.unplugAfter = request;
        adapter.unplugCountFrom = countFrom;
        adapter.unplugCountFromWrite = true;
        pulled.setAdapter(adapter);
        args.insert(1, path);
        const Result r = run(args);
        QCOMPARE(r.status, 1);
        QVERIFY2(r.out.isEmpty(), qPrintable(r.out));
        QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.size() > after.size(), qPrintable(r.err));
        QVERIFY2(lines.at(lines.size() - after.size() - 1).contains("gone away"),
                 qPrintable(r.err));
        QCOMPARE(lines.mid(lines.size() - after.size()), after);
    }

    // An adapter that holds every reply back is named in the statistics, with what to do about
    // it for the port given (a pseudo-terminal here: what serves it adds the delay).
    void statsAdviseOnASlowAdapter()
    {
        sim::SimBus slow;
        sim::DriveConfig varo;
        slow.addDrive(varo);
        sim::AdapterConfig adapter;
        adapter.latencyUs = 16000;
        slow.setAdapter(adapter);
        std::string error;
        QVERIFY2(slow.start(&error), error.c_str());
        const Result r = run({"info", QString::fromStdString(slow.path()), "1", "--stats"});
        QCOMPARE(r.status, 0);
        const QRegularExpression advice(
            "\nlink: The adapter adds about \\d+ ms to every exchange\\. The port " +
            QRegularExpression::escape(QString::fromStdString(slow.path())) +
            " is no serial adapter's device [^\\n]*\\n$");
        QVERIFY2(advice.match(r.err).hasMatch(), qPrintable(r.err));
    }

    void portFailureKeepsStandardOutputClean()
    {
        const Result r = run({"params", "/dev/pts/999999", "1", "--json"});
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY(r.err.contains("unable to open comport"));
        QVERIFY(r.err.contains("Unable to connect."));
    }

    void paramsAsJsonHoldTheDrivesValuesAndRanges()
    {
        const Result r = run({"params", port(), "3", "--json"});
        QCOMPARE(r.status, 0);
        const QJsonArray rows = QJsonDocument::fromJson(r.out.toUtf8()).array();
        const Parameters table = buildParameterTable();
        QStringList names;
        for (const QJsonValue &v : rows) {
            const QJsonObject o = v.toObject();
            const Parameter p = table.byName(o["name"].toString());
            names << p.name;
            const int addr = p.addr;
            QCOMPARE(o["value"].toDouble(), p.fromDrive(bus.drive(3)->value(addr)));
            QCOMPARE(o["min"].toDouble(), p.fromDrive(bus.drive(3)->minimum(addr)));
            QCOMPARE(o["max"].toDouble(), p.fromDrive(bus.drive(3)->maximum(addr)));
        }
        QVERIFY(names.contains("KVP"));
        QVERIFY(!names.contains("TRF1"));   // a Varo-only row
    }

    // Only the named parameters are written, each once, and their read-back is printed.
    void setWritesOnlyTheNamedParameters()
    {
        const int kvp = bus.drive(1)->value(202) == 40 ? 41 : 40;
        const int kvi = bus.drive(1)->value(200) == 7 ? 8 : 7;
        bus.takeLog();
        const Result r = run({"set", port(), "1", QStringLiteral("KVI=%1").arg(kvi),
                              QStringLiteral("KVP=%1").arg(kvp)});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QStringLiteral("KVI = %1\nKVP = %2\n").arg(kvi).arg(kvp));
        QCOMPARE(parameterWrites(), QStringList({"KVP", "KVI"}));
        QCOMPARE(bus.drive(1)->value(202), kvp);
        QCOMPARE(bus.drive(1)->value(200), kvi);
    }

    // Overrides stored in the drive stay stored: a later set never writes them again, not even
    // one aimed at the system command (stored only with --yes).
    void setNeverReplaysOverrides()
    {
        QCOMPARE(run({"set", port(), "3", "overrideAddr1=554", "overrideVal1=2", "--yes"}).status,
                 0);
        QCOMPARE(bus.drive(3)->value(8120), 554);
        bus.takeLog();
        const Result r = run({"set", port(), "3", "FBR=2000"});
        const QStringList written = parameterWrites();
        QCOMPARE(run({"set", port(), "3", "overrideAddr1=0", "overrideVal1=0"}).status, 0);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QStringLiteral("FBR = 2000\n"));
        QCOMPARE(written, QStringList({"FBR"}));
        QCOMPARE(bus.drive(3)->value(565), 2000);
    }

    // A write whose reply is lost ends the run: the next one never goes out and nothing is
    // printed as if it had worked.
    void setStopsAtTheFirstFailedWrite()
    {
        const int kvp = bus.drive(1)->value(202) == 40 ? 41 : 40;
        const int kvi = bus.drive(1)->value(200);
        bus.takeLog();
        // The first request touching KVP reads it; the second writes it.
        const Result r = runWithFault({"set", port(), "1", QStringLiteral("KVP=%1").arg(kvp),
                                       QStringLiteral("KVI=%1").arg(kvi + 1)},
                                      sim::FaultConfig::Silent, 1, 202, 2);
        QCOMPARE(r.status, 1);
        QVERIFY2(r.out.isEmpty(), qPrintable(r.out));
        QVERIFY2(r.err.contains("Communication error"), qPrintable(r.err));
        QCOMPARE(parameterWrites(), QStringList({"KVP"}));
        QCOMPARE(bus.drive(1)->value(200), kvi);
    }

    void setRefusesBadEditsWithoutWriting_data()
    {
        QTest::addColumn<QString>("assignment");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown") << "XYZ=1" << "Unknown parameter XYZ";
        QTest::newRow("read-only") << "HWTYPE=4000" << "Parameter HWTYPE is read-only";
        QTest::newRow("range") << "KVP=99999999" << "outside the drive's range";
        QTest::newRow("syntax") << "KVP" << "Expected NAME=VALUE";
        QTest::newRow("repeated name") << "KVI=8"
                                       << "KVI is given more than once";
        QTest::newRow("empty") << "KVP=" << "Expected NAME=VALUE";
        QTest::newRow("nan") << "FBR=nan" << "not a finite number";
        QTest::newRow("-nan") << "FBR=-nan" << "Expected NAME=VALUE";
        QTest::newRow("inf") << "FBR=inf" << "not a finite number";
        QTest::newRow("-inf") << "FBR=-inf" << "not a finite number";
        QTest::newRow("overflow") << "FBR=1e400" << "not a finite number";
        QTest::newRow("fraction of an integer") << "CM=1.5" << "must be a whole number";
        // Stored, it would restart the drive at every apply of the window: only with --yes.
        QTest::newRow("override at the system command")
            << "overrideAddr1=554"
            << "overrideAddr1=554 aims at drive address 554, the system command: saves, "
               "restarts, restarts into the bootloader or measures the motor. Every apply of the "
               "window or of restore writes the override, and the drive acts on it each time. "
               "Run again with --yes to store it.";
        QTest::newRow("override at the enable")
            << "overrideAddr3=2533" << "aims at drive address 2533, the enable";
    }
    void setRefusesBadEditsWithoutWriting()
    {
        QFETCH(QString, assignment);
        QFETCH(QString, message);
        const std::int32_t before = bus.drive(1)->value(202);
        bus.takeLog();
        const Result r = run({"set", port(), "1", "KVI=7", assignment});
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(parameterWrites(), QStringList());
        QCOMPARE(bus.drive(1)->value(202), before);
    }

    void oldFirmwareIsRefusedWithTheGateMessage()
    {
        const Result r = run({"info", port(), "7"});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("Device firmware version too old, not supported by this software "
                                "version."),
                 qPrintable(r.err));
        QVERIFY(r.err.contains("Connected FW Version is 1080"));
        QVERIFY(!r.err.contains("<br"));
        QVERIFY2(!r.err.contains("OBCMD_") && !r.err.contains("Task "), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    void infoOnABootloader()
    {
        const Result r = run({"info", port(), "255"});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains("Mode: firmware upgrade"), qPrintable(r.out));
        QVERIFY(r.out.contains("Bootloader version: 1250"));
    }

    void usage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("node 0") << QStringList{"params", "PORT", "0"};
        QTest::newRow("unknown command") << QStringList{"frobnicate", "PORT"};
        QTest::newRow("no command") << QStringList{};
        QTest::newRow("option of another command") << QStringList{"scan", "PORT", "--json"};
        QTest::newRow("unknown option") << QStringList{"scan", "PORT", "--fast"};
        QTest::newRow("retries not a number") << QStringList{"info", "PORT", "1", "--retries", "x"};
        QTest::newRow("batch neither on, off nor auto")
            << QStringList{"params", "PORT", "1", "--batch", "always"};
        QTest::newRow("set without an edit") << QStringList{"set", "PORT", "1"};
        QTest::newRow("set a name twice") << QStringList{"set", "PORT", "1", "KVP=1", "KVP=2"};
        QTest::newRow("set without a value") << QStringList{"set", "PORT", "1", "KVP"};
        QTest::newRow("capture without a file")
            << QStringList{"capture", "PORT", "1", "--channels", "velmeas"};
        QTest::newRow("extra argument") << QStringList{"info", "PORT", "1", "2"};
        // An empty name would save nothing and say nothing.
        QTest::newRow("capture into an empty name")
            << QStringList{"capture", "PORT", "1", "--channels", "velmeas", "--csv", ""};
        QTest::newRow("monitor into an empty name")
            << QStringList{"monitor", "PORT", "1", "--duration", "1", "--csv", ""};
        QTest::newRow("flash backup into an empty name")
            << QStringList{"flash", "PORT", "1", "firmware.qmf", "--backup", ""};
    }
    void usage()
    {
        QFETCH(QStringList, args);
        args.replaceInStrings("PORT", port());
        bus.takeLog();
        const Result r = run(args);
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.isEmpty());
        // The problem in one line, and where to read the usage.
        const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.first().startsWith("vorlanectl: "), qPrintable(r.err));
        QCOMPARE(lines.last(), "See vorlanectl --help");
        QVERIFY(bus.takeLog().empty()); // nothing reached the bus
    }

    // Every number an option takes is refused, before the bus is touched, when it cannot be
    // honoured: beyond what the clocks and timers hold, below their step, not finite.
    void numbersThatCannotBeHonoured_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("accepted");
        const QStringList capture{"capture", "PORT", "1", "--channels", "velmeas", "--csv", "c"};
        const QStringList metrics{"capture",  "PORT", "1", "--channels", "velreference,velmeas",
                                  "--metrics"};
        const QStringList stimulus = capture + QStringList{"--stimulus"};
        const QString seconds = "seconds from 0.001 to 31536000";
        QTest::newRow("timeout 1e300") << capture + QStringList{"--timeout", "1e300"} << seconds;
        QTest::newRow("timeout 1e-300") << capture + QStringList{"--timeout", "1e-300"} << seconds;
        QTest::newRow("timeout negative") << capture + QStringList{"--timeout", "-1"} << seconds;
        QTest::newRow("timeout nan") << capture + QStringList{"--timeout", "nan"} << seconds;
        QTest::newRow("rate inf") << capture + QStringList{"--rate", "inf"} << "positive number";
        QTest::newRow("rate 1e400")
            << capture + QStringList{"--rate", "1e400"} << "positive number";
        QTest::newRow("band nan") << metrics + QStringList{"--band", "nan"} << "percentage";
        QTest::newRow("targets 1e300")
            << stimulus + QStringList{"--targets", "1e300,1"} << "two whole numbers";
        QTest::newRow("delays 1e300")
            << stimulus + QStringList{"--delays", "1e300,1"} << "from 0.02 to 99.99";
        QTest::newRow("delays beyond the Testing page")
            << stimulus + QStringList{"--delays", "0.1,100"} << "from 0.02 to 99.99";
        QTest::newRow("delays inf") << stimulus + QStringList{"--delays", "inf,1"} << "0.02";
        QTest::newRow("duration 1e-300")
            << QStringList{"monitor", "PORT", "1", "--duration", "1e-300"} << seconds;
        QTest::newRow("interval 1e-300")
            << QStringList{"monitor", "PORT", "1", "--interval", "1e-300"} << seconds;
        QTest::newRow("interval negative")
            << QStringList{"monitor", "PORT", "1", "--interval", "-0.5"} << seconds;
        QTest::newRow("watch 1e300")
            << QStringList{"status", "PORT", "all", "--watch", "1e300"} << seconds;
        QTest::newRow("watch 1e-300")
            << QStringList{"status", "PORT", "all", "--watch", "1e-300"} << seconds;
        QTest::newRow("watch beyond a year")
            << QStringList{"status", "PORT", "all", "--watch", "31536001"} << seconds;
        QTest::newRow("retries 1e300")
            << QStringList{"info", "PORT", "1", "--retries", "1e300"} << "0 to 100";
        QTest::newRow("retries negative")
            << QStringList{"scan", "PORT", "--retries", "-1"} << "0 to 100";
        QTest::newRow("replaced 256")
            << QStringList{"restore", "PORT", "all", "dir", "--replaced", "256"} << "1 to 255";
    }
    void numbersThatCannotBeHonoured()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, accepted);
        args.replaceInStrings(QRegularExpression("^PORT$"), port());
        bus.takeLog();
        const Result r =
            clitest::runVorlanectl(args, QProcessEnvironment::systemEnvironment(), 20000);
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.isEmpty());
        const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.first().startsWith("vorlanectl: Invalid value"), qPrintable(r.err));
        QVERIFY2(lines.first().contains(accepted), qPrintable(r.err));
        QVERIFY(bus.takeLog().empty());
    }

    void helpDocumentsTheExitStatus()
    {
        const Result r = run({"--help"});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.contains("0  success\n  1  the drive or the port failed the request\n"
                               "  2  bad usage, a bad value or a refused input file\n"));
        QVERIFY(r.err.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
