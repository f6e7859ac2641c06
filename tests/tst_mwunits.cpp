/*
 * Feeds parameter sets straight into a window that is neither shown nor connected, and compares
 * its unit labels with worked values. init() rebuilds the base set before each test function and
 * data row, so changes made by one do not reach the next. The tests alter base, pass it to
 * paramsRetreived() and read labels by object name; the setpoint test also gives the worker a set
 * of its own.
 */
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QStandardPaths>
#include <QtTest>

#include "mw.h"
#include "tst_mwsupport.h"

// Machine-unit labels next to the drive-unit spin boxes.
class TestMwUnits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void labels_data();
    void labels();
    void scalingText();
    void degreesEverywhere();
    void setpointLabels_data();
    void setpointLabels();

private:
    QString text(const char *label)
    {
        return window->findChild<QLabel *>(QString::fromLatin1(label))->text();
    }
    Parameters base;
    MW *window = nullptr;
};

void TestMwUnits::initTestCase()
{
    mwtest::isolateSettings();
    window = new MW(true);
}

void TestMwUnits::cleanupTestCase()
{
    delete window;
}

void TestMwUnits::init()
{
    // The wide limits leave room for test values such as -3200 or 8000.
    base = mwtest::wideRangeSet();
    // With these values 8000 counts, four times FBR, make one revolution of AXS = 5 mm.
    mwtest::setValue(base, "FBR", 2000);
    mwtest::setValue(base, "AXS", 5);
    mwtest::setValue(base, "PIF", 2500);
    mwtest::setValue(base, "MUL", 1);
    mwtest::setValue(base, "DIV", 1);
    mwtest::setValue(base, "AXT", 0);
}

void TestMwUnits::labels_data()
{
    QTest::addColumn<QString>("param");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");

    // 100 * 2500 * 5 / 8000 = 156.25, shown with three significant digits.
    QTest::newRow("velocity") << "CVL" << 100.0 << "CVLrvel" << QStringLiteral("= 156 mm/s");
    // The factor 2500 enters twice: 10 * 1.5625 * 2500 = 39062.5.
    QTest::newRow("acceleration") << "CAL" << 10.0 << "CALracc"
                                  << QStringLiteral("= 3.91e+04 mm/s²");
    QTest::newRow("tracking error in counts")
        << "FPT" << 8000.0 << "FPThpos" << QStringLiteral("= 5 mm");
    // Same factor as the velocity row: 64 * 1.5625 = 100.
    QTest::newRow("over speed raw") << "FEV" << 64.0 << "FEVhvel" << QStringLiteral("= 100 mm/s");
    // The sign is kept: -3200 / 8000 * 5 = -2.
    QTest::newRow("soft limit") << "HHL" << -3200.0 << "HHLrpos" << QStringLiteral("= -2 mm");
}

void TestMwUnits::labels()
{
    QFETCH(QString, param);
    QFETCH(double, value);
    QFETCH(QString, label);
    QFETCH(QString, expected);

    mwtest::setValue(base, param, value);
    window->paramsRetreived(base, false);
    // The velocity and acceleration rows rest on this rate, which equals PIF here.
    QCOMPARE(window->updateFrequency(), 2500.0);
    // The temporary byte array lives until the comparison ends, so the pointer stays valid.
    QCOMPARE(text(label.toLatin1().constData()), expected);
}

void TestMwUnits::scalingText()
{
    mwtest::setValue(base, "MUL", 3);
    mwtest::setValue(base, "DIV", 7);
    window->paramsRetreived(base, false);
    QVERIFY(text("SCALINGr").endsWith(QStringLiteral("3/7=42.8571%")));
    QVERIFY(text("SCALINGr").startsWith(QStringLiteral("Setpoint scaling factor:\n")));

    // A divider of 2 halves every setpoint-scaled position but leaves raw counts alone.
    mwtest::setValue(base, "MUL", 1);
    mwtest::setValue(base, "DIV", 2);
    mwtest::setValue(base, "FPT", 8000);
    mwtest::setValue(base, "HMF", 8000);
    window->paramsRetreived(base, false);
    QCOMPARE(text("FPThpos"), QStringLiteral("= 5 mm"));
    // 8000 / 8000 * 5 mm, times MUL / DIV = 1/2, gives 2.5 mm.
    QCOMPARE(text("HMFrpos"), QStringLiteral("= 2.5 mm"));
}

void TestMwUnits::degreesEverywhere()
{
    mwtest::setValue(base, "AXT", 4);
    window->paramsRetreived(base, false);
    QCOMPARE(text("AXSr"), QStringLiteral("degs per motor revolution"));
    QVERIFY(text("CVLrvel").endsWith(QStringLiteral(" degs/s")));
    QVERIFY(text("CALracc").endsWith(QStringLiteral(" degs/s²")));
    QVERIFY(text("HMFrpos").endsWith(QStringLiteral(" degs")));
    // Changing the combo box alone must relabel the page, without a new parameter set.
    window->findChild<QComboBox *>(QStringLiteral("AXT"))->setCurrentIndex(2);
    QCOMPARE(text("AXSr"), QStringLiteral("inches per motor revolution"));
    QVERIFY(text("CVLrvel").endsWith(QStringLiteral(" inches/s")));
}

void TestMwUnits::setpointLabels_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("div");
    QTest::addColumn<double>("ref");
    QTest::addColumn<QString>("expected");

    // 1638 / 16384 * 10 (MMC) = 0.999756.
    QTest::newRow("torque") << 2 << 1 << 1638.0 << QStringLiteral("= 0.999756 A");
    // 8192 is a quarter of 32768: 100 / 4 * 1.5625 = 39.06, halved by DIV 2 to 19.53. With the
    // page's CVL of 999 it would be about 195.
    QTest::newRow("velocity") << 1 << 2 << 8192.0 << QStringLiteral("= 19.5 mm/s");
    QTest::newRow("position") << 0 << 1 << 8000.0 << QStringLiteral("= 5 mm");
    // A mode without a conversion yields a fixed text instead of a number.
    QTest::newRow("unknown mode") << 5 << 1 << 100.0 << QStringLiteral("no mode");
}

void TestMwUnits::setpointLabels()
{
    QFETCH(int, mode);
    QFETCH(int, div);
    QFETCH(double, ref);
    QFETCH(QString, expected);

    // The setpoint conversion uses the worker's applied values, not the page's.
    Parameters workerSet = base;
    // workerSet was copied before the row's DIV goes into base, so it keeps DIV 1.
    mwtest::setValue(workerSet, "CM", mode);
    mwtest::setValue(workerSet, "MMC", 10);
    mwtest::setValue(workerSet, "CVL", 100);
    window->worker().setParameters(workerSet);
    mwtest::setValue(base, "DIV", div);
    // Differs from the worker's 100, so a conversion that read the page's value would fail the
    // velocity row.
    mwtest::setValue(base, "CVL", 999);
    window->paramsRetreived(base, false);
    QCOMPARE(window->convertHWrefToUnitsLabel(ref), expected);

    // The same number entered as a target must give the same text. The row values are whole, so
    // the cast loses nothing.
    window->findChild<QSpinBox *>(QStringLiteral("stimulusTarget1"))->setValue(int(ref));
    QCOMPARE(text("TSR1r"), expected);
}

QTEST_MAIN(TestMwUnits)
#include "tst_mwunits.moc"
