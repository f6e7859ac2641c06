/*
 * Compares the output of formatNumber and htmlToPlainText with expected strings. Each slot ending
 * in _data fills a table, and Qt Test runs the slot of the same name without that ending once per
 * row. A separate loop parses printed numbers back into doubles.
 */
#include <QtTest>
#include <limits>

#include "numbers.h"
#include "plaintext.h"

// How vorlanectl writes numbers and the worker's HTML messages.
class TestCliText : public QObject
{
    Q_OBJECT

private slots:
    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("serial") << 21000001.0 << "21000001";
        QTest::newRow("notch word") << 1234567.0 << "1234567";
        QTest::newRow("negative") << -2147483648.0 << "-2147483648";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("tenth") << 0.1 << "0.1";
        QTest::newRow("scaled") << 1234.5678 << "1234.5678";
        QTest::newRow("beyond exact integers") << 1e300 << "1e+300";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "nan";
    }
    void numbers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(formatNumber(value), text);
    }

    // Whatever is printed reads back as the same value.
    void numbersReadBack()
    {
        // Six significant digits would turn 1/3 into 0.333333, far outside the tolerance of
        // QCOMPARE for doubles (about one part in 10^12), so a short format fails here.
        for (double v : {1.0 / 3.0, 2.0 / 3.0 * 1e-7, 10.24 * 3, 1.0 / 163.84, 123456789.125}) {
            bool ok = false;
            QCOMPARE(formatNumber(v).toDouble(&ok), v);
            QVERIFY(ok);
        }
    }

    void plainText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        // Text directly after a closing link tag starts a new line; otherwise the words would run
        // together as troubleshootingOccurred.
        QTest::newRow("sentence after a link")
            << "See troubleshooting at <a href=\"x\">troubleshooting</a>Occurred while accessing"
            << "See troubleshooting at troubleshooting\nOccurred while accessing";
        // The space before the first break is dropped, so the line ends at the colon.
        QTest::newRow("line breaks") << "flags: <br>* BusError<br/>done" << "flags:\n* BusError\ndone";
        QTest::newRow("inline tags stay inline")
            << "You <i>may</i> need <b>Backup</b> from <i>site</i>."
            << "You may need Backup from site.";
        QTest::newRow("entities") << "a &lt;b&gt; &amp; &quot;c&quot;" << "a <b> & \"c\"";
        // The entity after the break yields an ampersand that joins #9675; into what looks like
        // another entity; a second decoding pass would turn it into a circle.
        QTest::newRow("numbered entities, each decoded once")
            << "&#9679;&nbsp;&nbsp;Enabled<br>&#38;#9675; &#176;C"
            << QStringLiteral("\u25CF  Enabled\n&#9675; \u00B0C");
    }
    void plainText()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(htmlToPlainText(html), text);
    }
};

QTEST_APPLESS_MAIN(TestCliText)
#include "tst_cli_text.moc"
