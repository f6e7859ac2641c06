#include <QtTest>

#include "bus.h"
#include "commerrorreport.h"
#include "parameter.h"
#include "sitesettings.h"
#include "tst_settings_support.h"

// The communication error report texts and the site settings they link to.
class TstConnectionReport : public QObject
{
    Q_OBJECT

private:
    // Has to equal the default that documentationSite() falls back to, as the report tests run
    // with nothing stored.
    const QString site = QStringLiteral("https://wiki.quillmark.fi");
    QString link() const
    {
        const QString target = site + "/wiki/Device_connection_troubleshooting";
        return "<br>Disconnected. See troubleshooting at <a href=\"" + target + "\">" + target +
               "</a>";
    }

private slots:
    // The order matters: clear() erases every key of the store, so the isolation has to be in
    // place first.
    void initTestCase()
    {
        testsettings::isolateUserSettings();
        QSettings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane")).clear();
    }

    void report_data()
    {
        QTest::addColumn<int>("busStatus");
        QTest::addColumn<int>("deviceStatus");
        QTest::addColumn<int>("commFaults");
        QTest::addColumn<QString>("expected");

        QTest::newRow("success") << 1 << 0 << 0 << QString();
        QTest::newRow("nothing done") << 0 << 0 << 0 << QString();
        QTest::newRow("no device, comm, data length")
            << 0x2A << 0 << int(kFaultChecksum)
            << "Communication error flags: <br>* NoDevice (interface)<br>"
               "* Communication (cheksum mismatch)<br>* DataLegth (timeout or app error)<br>" +
                   link();
        QTest::newRow("all bus flags in report order")
            << 0x3F << 0 << int(kFaultChecksum)
            << "Communication error flags: <br>* NoDevice (interface)<br>"
               "* InvalidParameter (API)<br>* Communication (cheksum mismatch)<br>"
               "* DataLegth (timeout or app error)<br>* BusError<br>" +
                   link();
        QTest::newRow("device flags only")
            << 1 << 0x0C << 0
            << QStringLiteral("Communication error, disconnected.<br>Device errors: <br>"
                              "* Invalid param value<br>* Value too high<br>");
        QTest::newRow("all device flags")
            << 0 << 0x1F << 0
            << QStringLiteral("Communication error, disconnected.<br>Device errors: <br>"
                              "* Command fail (NACK)<br>* Invalid param address<br>"
                              "* Invalid param value<br>* Value too high<br>* Value too low<br>");
        QTest::newRow("bus and device")
            << 0x09 << 0x10 << int(kFaultChecksum)
            << "Communication error flags: <br>* Communication (cheksum mismatch)<br>" + link() +
                   "<br>Device errors: <br>* Value too low<br>";
        QTest::newRow("unknown bus bit")
            << 0x41 << 0 << 0 << QStringLiteral("Communication error, disconnected.");
        // The checksum line only where a checksum failed.
        QTest::newRow("no reply") << 0x29 << 0 << int(kFaultNoReply)
                                  << "Communication error flags: <br>* Communication (no reply)<br>"
                                     "* DataLegth (timeout or app error)<br>" +
                                         link();
        QTest::newRow("reply cut short")
            << 0x29 << 0 << int(kFaultMalformed)
            << "Communication error flags: <br>* Communication (reply cut short or malformed)<br>"
               "* DataLegth (timeout or app error)<br>" +
                   link();
        QTest::newRow("checksum and no reply")
            << 0x09 << 0 << int(kFaultChecksum | kFaultNoReply)
            << "Communication error flags: <br>* Communication (cheksum mismatch)<br>"
               "* Communication (no reply)<br>" +
                   link();
        QTest::newRow("no reply in time, a late one dropped")
            << 0x29 << 0 << int(kFaultNoReply | kFaultLate)
            << "Communication error flags: <br>* Communication (no reply)<br>"
               "* Communication (replies came late, after the time-out)<br>"
               "* DataLegth (timeout or app error)<br>" +
                   link();
        QTest::newRow("cause not known")
            << 0x09 << 0 << 0 << "Communication error flags: <br>* Communication<br>" + link();
        QTest::newRow("cause without the flag") << 0x21 << 0 << int(kFaultChecksum)
                                                << "Communication error flags: <br>* DataLegth "
                                                   "(timeout or app error)<br>" +
                                                       link();
    }
    void report()
    {
        QFETCH(int, busStatus);
        QFETCH(int, deviceStatus);
        QFETCH(int, commFaults);
        QFETCH(QString, expected);
        QCOMPARE(commErrorReportText(busStatus, deviceStatus, nullptr, commFaults), expected);
    }

    // The HW value is the GUI value times the scaling, so 2.5 at 1000 gives 2500.
    void reportWithEntry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("addr");
        QTest::addColumn<double>("scaling");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("read failure")
            << "undefined" << 565 << 1.0 << -1.0
            << "Occurred while accessing parameter: name=undefined, addr=565, GUI value=-1, "
               "HW value=-1";
        QTest::newRow("scaled entry")
            << "MMC" << 411 << 1000.0 << 2.5
            << "Occurred while accessing parameter: name=MMC, addr=411, GUI value=2.5, "
               "HW value=2500";
        // The product is 1234567.89. Rounded to six significant digits it switches to exponent
        // form, while 12.3456789 becomes 12.3457.
        QTest::newRow("six significant digits")
            << "AXS" << 491 << 100000.0 << 12.3456789
            << "Occurred while accessing parameter: name=AXS, addr=491, GUI value=12.3457, "
               "HW value=1.23457e+06";
    }
    void reportWithEntry()
    {
        QFETCH(QString, name);
        QFETCH(int, addr);
        QFETCH(double, scaling);
        QFETCH(double, value);
        QFETCH(QString, sentence);
        Parameter p;
        p.name = name;
        p.addr = addr;
        p.scaling = scaling;
        p.value = value;
        // The parameter sentence closes the report, after the device errors here and straight
        // after the link in the next check.
        QCOMPARE(commErrorReportText(1, 0x08, &p, 0),
                 "Communication error, disconnected.<br>Device errors: <br>* Value too high<br>" +
                     sentence);
        QVERIFY(commErrorReportText(0x08, 0, &p, kFaultNoReply).endsWith("</a>" + sentence));
        // A parameter alone is no error, so the text stays empty.
        QCOMPARE(commErrorReportText(1, 0, &p, 0), QString());
    }

    // A refused value gives the default site as a whole; no attempt is made to keep a usable part
    // of it.
    void siteSettings_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("site");
        QTest::newRow("default") << QString() << "https://wiki.quillmark.fi";
        QTest::newRow("own host") << "http://docs.example.test:8080"
                                  << "http://docs.example.test:8080";
        QTest::newRow("trailing slash dropped") << "https://docs.example.test/"
                                                << "https://docs.example.test";
        QTest::newRow("script refused") << "javascript:alert(1)"
                                        << "https://wiki.quillmark.fi";
        QTest::newRow("local file refused") << "file:///etc"
                                            << "https://wiki.quillmark.fi";
        // The site ends up inside a quoted link attribute, where a quotation mark would end the
        // attribute early.
        QTest::newRow("markup refused") << "https://x.test/\"><b"
                                        << "https://wiki.quillmark.fi";
        // Page paths are appended to the site, so after a question mark they would become part of
        // the query.
        QTest::newRow("query refused") << "https://x.test/?page="
                                       << "https://wiki.quillmark.fi";
    }
    void siteSettings()
    {
        QFETCH(QString, stored);
        QFETCH(QString, site);
        QSettings settings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane"));
        // A null string stands for a missing key, which is a different case from storing an empty
        // value.
        if (stored.isNull())
            settings.remove("documentationSite");
        else
            settings.setValue("documentationSite", stored);
        // Writes the change out before documentationSite() looks the setting up.
        settings.sync();
        QCOMPARE(documentationSite(), site);
        settings.remove("documentationSite");
        QCOMPARE(messageServer(), QStringLiteral("https://messages.quillmark.fi"));
    }
};

QTEST_APPLESS_MAIN(TstConnectionReport)
#include "tst_connection_report.moc"
