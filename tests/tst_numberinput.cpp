/*
 * Types text into spin boxes watched by guardNumberInput() and compares the resulting value and
 * text with the expected ones under several locales. The _data methods supply the locale, the keys
 * and the results; the tests configure a fresh box, guard its window, show it and only then type.
 * In decimal fields point and comma both work as the separator, whichever the locale uses.
 */
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QtTest>

#include "numberinput.h"
#include "tst_keyboard.h"

// Number fields read back what was typed, in every number format.
class TestNumberInput : public QObject
{
    Q_OBJECT

private slots:
    void decimalField_data();
    void decimalField();
    void integerField_data();
    void integerField();
    void specialTextAndSuffixStay();
};

void TestNumberInput::decimalField_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");

    for (const char *locale : {"C", "en_US", "de_DE", "de_CH", "fi_FI"}) {
        // The expected text comes from the locale with three decimals, matching setDecimals(3) in
        // the test: 1.5 is shown as 1.500 under C and as 1,500 under de_DE.
        auto row = [&](const char *typed, double value) {
            QTest::addRow("%s %s", locale, typed)
                << locale << typed << value
                << QLocale(QLatin1String(locale)).toString(value, 'f', 3);
        };
        row("1.5", 1.5);
        row("1,5", 1.5);
        row("12.25", 12.25);
        row("-0,75", -0.75);
        // A second separator is refused as it is typed: what stays is what was shown.
        row("1.234,5", 1.234);
        // The digit after the refused point still counts: 1,2 and then 5 give 1.25. In the row
        // above, the last 5 would be a fourth decimal.
        row("1,2.5", 1.25);
    }
}

void TestNumberInput::decimalField()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, shown);

    QWidget window;
    auto *box = new QDoubleSpinBox(&window);
    box->setLocale(QLocale(locale));
    box->setDecimals(3);
    box->setRange(-100000, 100000);
    // No row expects 7, so a field that ignored the typing cannot pass.
    box->setValue(7);
    guardNumberInput(&window);
    window.show();
    keyboard::type(box, typed);
    QCOMPARE(box->value(), value);
    QCOMPARE(box->text(), shown);
}

void TestNumberInput::integerField_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");

    for (const char *locale : {"C", "de_DE", "fi_FI"}) {
        // A separator is refused as it is typed, so the field never shows "1,5" meaning 15.
        QTest::addRow("%s 1,5", locale) << locale << "1,5" << 15;
        QTest::addRow("%s 1.5", locale) << locale << "1.5" << 15;
        QTest::addRow("%s -250", locale) << locale << "-250" << -250;
    }
}

void TestNumberInput::integerField()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(int, value);

    QWidget window;
    auto *box = new QSpinBox(&window);
    box->setLocale(QLocale(locale));
    box->setRange(-100000, 100000);
    box->setValue(7);
    guardNumberInput(&window);
    window.show();
    auto *edit = box->findChild<QLineEdit *>();
    // Selecting the old 7 lets the first key replace it.
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // Checked before Enter, so the separator must be kept out during typing and not only when the
    // box commits.
    QCOMPARE(edit->text(), QString::number(value));
    QTest::keyClick(edit, Qt::Key_Enter);
    QCOMPARE(box->value(), value);
}

void TestNumberInput::specialTextAndSuffixStay()
{
    QWidget window;
    auto *box = new QDoubleSpinBox(&window);
    box->setLocale(QLocale(QStringLiteral("de_DE")));
    box->setDecimals(1);
    box->setRange(1, 409.5);
    box->setSuffix(QStringLiteral(" Hz"));
    box->setSpecialValueText(QStringLiteral("Filter disabled"));
    // A spin box shows its special text only at the minimum, here 1.
    box->setValue(1);
    guardNumberInput(&window);
    window.show();
    QCOMPARE(box->text(), QStringLiteral("Filter disabled"));
    keyboard::type(box, QStringLiteral("50.5"));
    QCOMPARE(box->value(), 50.5);
    QCOMPARE(box->text(), QStringLiteral("50,5 Hz"));
}

QTEST_MAIN(TestNumberInput)
#include "tst_numberinput.moc"
