/*
 * Loads parameter sets into one real window, then checks what its widgets show, hide or warn about
 * and which values the window would hand back. A typical test takes a wide-range set, changes a
 * few entries, passes it to paramsRetreived and compares widgets found by object name with
 * parameterCopy. Tests of edits go on to change a widget, and some call collectWidgetValues to
 * bring the edit into the copy at once. The window is built once and shared, so its state carries
 * over from one test to the next. Two tests instead hold the pages against the shapes and values
 * that pageFieldShape and appliedValues give without a window.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QtTest>
#include <cmath>
#include <limits>

#include "fieldvalue.h"
#include "mw.h"
#include "tst_mwsupport.h"

// Filling the pages from a parameter set and reading them back.
class TestMwBinding : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these slots in the order of declaration, and a slot ending in _data supplies
    // the rows for the test of the same name.
    void initTestCase();
    void cleanupTestCase();
    // Has to stay ahead of the tests that load a set: it looks at the window as construction left
    // it, and the first paramsRetreived call replaces that state.
    void defaultSetHoldsSpinBoxesAtZero();
    void choiceItems_data();
    void choiceItems();
    void packedWords_data();
    void packedWords();
    void notchWordRoundTrip();
    void deviceInfoLabels();
    void outOfRangeValuesSaturate();
    void fieldShapesAreThePages();
    void pagesHoldWhatAComparisonPredicts_data();
    void pagesHoldWhatAComparisonPredicts();
    void unappliedStateFollowsSource();
    void groupVisibilityFollowsModelAndMode();
    void advancedSwitch();
    void motorTypeRows_data();
    void motorTypeRows();
    void setpointInputHidesOffset();
    void valueCouplings_data();
    void valueCouplings();
    void overrideFieldsInTheirDialog();
    void actingOverrideAddressAsksFirst_data();
    void actingOverrideAddressAsksFirst();
    void feedbackGuideLink_data();
    void feedbackGuideLink();
    void underVoltageWarning_data();
    void underVoltageWarning();

private:
    // Looks a widget up by object name and class together, so a widget that exists under the name
    // but has another class counts as missing too. The QVERIFY macros return without a value and
    // cannot be used in a function that returns one, hence qFatal, which ends the whole run and
    // not just the current test.
    template <class T> T *w(const char *name)
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("widget %s missing", name);
        return found;
    }
    // Reads the window's parameter copy, not the widget. Right after a load the copy already holds
    // the values read back from the fields; after an edit, call collectWidgetValues first or wait
    // for the window to catch up.
    double copyValue(const char *name)
    {
        return window->parameterCopy().byName(QString::fromLatin1(name)).value;
    }

    // Owned by the test object from initTestCase to cleanupTestCase. A test that depends on a
    // certain value must load or set it itself, because earlier tests leave theirs behind.
    MW *window = nullptr;
};

void TestMwBinding::initTestCase()
{
    // Comes before the window is built, so that the constructor already runs with the settings
    // isolated.
    mwtest::isolateSettings();
    window = new MW(true);
}

void TestMwBinding::cleanupTestCase()
{
    delete window;
}

void TestMwBinding::defaultSetHoldsSpinBoxesAtZero()
{
    // The worker's start-up set has zero ranges and counts as unapplied.
    QCOMPARE(w<QSpinBox>("KVP")->maximum(), 0);
    // A fresh QSpinBox has a maximum of 99, so 0 here shows that the start-up set's range really
    // reached the field.
    QCOMPARE(w<QSpinBox>("KVP")->value(), 0);
    QCOMPARE(w<QDoubleSpinBox>("MMC")->maximum(), 0.0);
    QVERIFY(window->hasUnappliedChanges());
    // The disconnected state set last in construction leaves the device labels empty.
    QVERIFY(w<QLabel>("HWMODEL")->text().isEmpty());
}

// The order of the texts matters as much as their wording, because parameters and other tests
// address the entries by index. FBD 7, for example, is "SinCos Encoder 64X" and CRI 4 is "Analog".
void TestMwBinding::choiceItems_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("items");

    // Shared by FBD and FB2D, which differ only in their entry 0. A device therefore has the same
    // index in both boxes: "Resolver" is 3 in each.
    const QStringList devices{"Quadrature encoder 1", "Quadrature encoder 2", "Resolver",
                              "SSI Encoder",          "BiSS Encoder",         "SinCos Encoder 16X",
                              "SinCos Encoder 64X",   "SinCos Encoder 256X"};
    // Gives 26 entries: after the two fixed ones, Sin(nx) sits at index 2n and Cos(nx) at 2n + 1,
    // so Sin(1x) is 2 and Cos(12x) is 25.
    QStringList harmonics{"None", "Constant"};
    for (int n = 1; n <= 12; ++n)
        harmonics << QStringLiteral("Sin(%1x)").arg(n) << QStringLiteral("Cos(%1x)").arg(n);

    QTest::newRow("CM") << "CM"
                        << QStringList{"Position control", "Velocity control", "Torque control"};
    QTest::newRow("CEI") << "CEI" << QStringList{"Standard", "VARODECK (4 axis / CNC)", "Korabase"};
    QTest::newRow("CRI") << "CRI"
                         << QStringList{"Serial only", "Pulse train & Direction", "Quadrature",
                                        "Pulse Width Modulation", "Analog",
                                        "(Reserved for future 1)", "(Reserved for future 2)"};
    QTest::newRow("HME") << "HME"
                         << QStringList{"Disabled", "Homing on external command",
                                        "Homing on power-on"};
    QTest::newRow("HMS") << "HMS" << QStringList{"No home switch search", "Negative", "Positive"};
    QTest::newRow("HMI") << "HMI"
                         << QStringList{"No index pulse search", "Negative direction",
                                        "Positive direction"};
    QTest::newRow("AXT") << "AXT"
                         << QStringList{"Linear [mm]", QStringLiteral("Linear [µm]"),
                                        "Linear [inch]", "Rotary [revolution]",
                                        "Rotary [degrees]"};
    QTest::newRow("MT") << "MT"
                        << QStringList{"None", "Brush DC", "2 phase AC or BLDC",
                                       "3 phase AC or BLDC", "Stepping motor"};
    QTest::newRow("FBD") << "FBD" << QStringList{"None"} + devices;
    QTest::newRow("FBH") << "FBH"
                         << QStringList{"Off", "Enabled (non-inverted)", "Enabled (inverted)"};
    QTest::newRow("FB2D") << "FB2D" << QStringList{"Same as position feedback device"} + devices;
    QTest::newRow("TBW") << "TBW"
                         << QStringList{"100 Hz",  "150 Hz",  "220 Hz",  "330 Hz",
                                        "470 Hz",  "680 Hz",  "1000 Hz", "1500 Hz",
                                        "2200 Hz", "3300 Hz", "4700 Hz", "Unlimited"};
    QTest::newRow("AD") << "AD"
                        << QStringList{"Off", "Very low", "Low", "Medium", "High", "Very high",
                                       "Maximum"};
    QTest::newRow("TRF1") << "TRF1" << harmonics;
    QTest::newRow("TRF2") << "TRF2" << harmonics;
    QTest::newRow("FOC") << "FOC"
                         << QStringList{"Minimum", "Very low", "Low", "Medium", "High",
                                        "Very high", "Maximum"};
    QTest::newRow("LSF") << "LSF"
                         << QStringList{"Do nothing", "Disable torque", "Fault stop",
                                        "Servo stop"};
}

void TestMwBinding::choiceItems()
{
    QFETCH(QString, box);
    QFETCH(QStringList, items);

    // The temporary byte array lives until the end of this statement, which is long enough because
    // w turns the name into a QString before it returns.
    auto *combo = w<QComboBox>(box.toLatin1().constData());
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    // Comparing whole lists catches a missing, extra or moved entry as well as a changed text.
    QCOMPARE(shown, items);
}

// Each row loads one word, names a widget that shows part of it, and gives the word expected back.
// The two words differ where bits have no meaning on the pages or depend on another bit that is
// clear.
void TestMwBinding::packedWords_data()
{
    QTest::addColumn<QString>("param");
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("readBack");

    // Bit 0x2000 counts only together with 0x4000. Alone it shows "Off" and is gone from the word
    // read back, while 0x6000 shows "Enabled (inverted)" and survives.
    QTest::newRow("FLAGS inverted-Hall bit alone") << "FLAGS" << 0x2000 << "FBH" << 0 << 0;
    QTest::newRow("FLAGS Hall enabled") << "FLAGS" << 0x4000 << "FBH" << 1 << 0x4000;
    QTest::newRow("FLAGS Hall inverted") << "FLAGS" << 0x6000 << "FBH" << 2 << 0x6000;
    // The loaded word is 0x8F7F. The bits in 0x883D have a place on the pages and come back; those
    // that only 0x0742 adds are lost.
    QTest::newRow("FLAGS unlisted bits dropped")
        << "FLAGS" << (0x883D | 0x0742) << "CEN" << 1 << 0x883D;
    // Bit 0x20 selects power-on homing only when 0x80 is set as well: 0x80 gives index 1, 0xA0
    // gives index 2, and 0x20 alone gives index 0 and reads back as 0.
    QTest::newRow("HOMING bit 5 alone") << "HOMING" << 0x20 << "HME" << 0 << 0;
    QTest::newRow("HOMING on power-on") << "HOMING" << 0xA0 << "HME" << 2 << 0xA0;
    QTest::newRow("HOMING external command") << "HOMING" << 0x80 << "HME" << 1 << 0x80;
    // With 0x80 clear homing is off, yet the switch and index choices are kept, so the word comes
    // back unchanged.
    QTest::newRow("HOMING switch and index, homing off") << "HOMING" << 0x5E << "HMS" << 2 << 0x5E;
    QTest::newRow("HOMING index negative") << "HOMING" << 0x90 << "HMI" << 1 << 0x90;
}

void TestMwBinding::packedWords()
{
    QFETCH(QString, param);
    QFETCH(int, word);
    QFETCH(QString, widget);
    QFETCH(int, shown);
    QFETCH(int, readBack);

    Parameters set = mwtest::wideRangeSet();
    mwtest::setValue(set, param, word);
    // Fills the fields and also refreshes the parameter copy from them, which is why the read-back
    // below needs no collectWidgetValues call.
    window->paramsRetreived(set, false);

    // The widget column may name a combo box or a check box. If no combo box has the name, w looks
    // for a check box, whose state is compared as 0 or 1.
    if (auto *box = window->findChild<QComboBox *>(widget))
        QCOMPARE(box->currentIndex(), shown);
    else
        QCOMPARE(int(w<QCheckBox>(widget.toLatin1().constData())->isChecked()), shown);
    QCOMPARE(int(window->parameterCopy().byName(param).value), readBack);
}

// The word holds the frequency in tenths in its upper 16 bits, then a byte with NFQ in tenths,
// then a byte with the tenths of NFA above -25.5. Both directions are checked, along with the
// special case of a zero word.
void TestMwBinding::notchWordRoundTrip()
{
    Parameters set = mwtest::wideRangeSet();
    mwtest::setValue(set, "NOTCHFILT", 0);
    window->paramsRetreived(set, false);
    QCOMPARE(w<QDoubleSpinBox>("NFF")->value(), 1.0);
    QCOMPARE(w<QDoubleSpinBox>("NFF")->text(), QStringLiteral("Filter disabled"));
    QCOMPARE(w<QDoubleSpinBox>("NFQ")->value(), 0.1);
    QCOMPARE(w<QDoubleSpinBox>("NFA")->value(), -25.5);
    // A zero word does not come back as zero. The fields cannot go below 1.0, 0.1 and -25.5, which
    // pack as 10, 1 and 0, so the copy holds 655616.
    QCOMPARE(copyValue("NOTCHFILT"), 10.0 * 65536 + 1 * 256 + 0);
    // NFA is locked while NFF reads "Filter disabled" and is free again once a real frequency is
    // set, as checked after the edit below.
    QVERIFY(!w<QDoubleSpinBox>("NFA")->isEnabled());

    w<QDoubleSpinBox>("NFF")->setValue(50.0);
    w<QDoubleSpinBox>("NFQ")->setValue(0.7);
    w<QDoubleSpinBox>("NFA")->setValue(-3.0);
    window->collectWidgetValues();
    // 50.0 packs as 500, 0.7 as 7 and -3.0 as 225, since -3.0 lies 22.5 above -25.5. So 500 *
    // 65536 + 7 * 256 + 225 = 32770017, which is the 0x01F407E1 loaded below.
    QCOMPARE(copyValue("NOTCHFILT"), 32770017.0);
    QVERIFY(w<QDoubleSpinBox>("NFA")->isEnabled());

    mwtest::setValue(set, "NOTCHFILT", 0x01F407E1);
    window->paramsRetreived(set, false);
    QCOMPARE(w<QDoubleSpinBox>("NFF")->value(), 50.0);
    QCOMPARE(w<QDoubleSpinBox>("NFQ")->value(), 0.7);
    QCOMPARE(w<QDoubleSpinBox>("NFA")->value(), -3.0);
}

void TestMwBinding::deviceInfoLabels()
{
    Parameters set = mwtest::wideRangeSet();
    mwtest::setValue(set, "HWTYPE", 11001);
    mwtest::setValue(set, "HWSERIAL", 123456);
    mwtest::setValue(set, "VXFWVER", 1086);
    // A negative version stands for "not known", and the label then shows a hint in place of a
    // number.
    mwtest::setValue(set, "FWVER", -1);
    mwtest::setValue(set, "BUILDREVISION", 0xBEEF12);
    window->paramsRetreived(set, true);
    QVERIFY(w<QLabel>("HWMODEL")->text().endsWith(QStringLiteral("VARO Pro")));
    QCOMPARE(w<QLabel>("HWVER")->text(), QStringLiteral("11000"));
    QCOMPARE(w<QLabel>("HWSERIAL")->text(), QStringLiteral("123456"));
    QCOMPARE(w<QLabel>("VXFWVER")->text(), QStringLiteral("1086"));
    QCOMPARE(w<QLabel>("FWVER")->text(), QStringLiteral("This info updated only after Connect"));
    // The build revision is shown in upper-case hexadecimal without a prefix, unlike the decimal
    // numbers above.
    QCOMPARE(w<QLabel>("BUILDREVISION")->text(), QStringLiteral("BEEF12"));
    // The version drops the last digit of the hardware type to zero: 4019 gives 4010, just as
    // 11001 was shown as 11000.
    QCOMPARE(window->giveDeviceVersion(4019), QStringLiteral("4010"));
}

// The shapes a comparison with a file assumes are the page fields' own: kind, decimals, list
// length, and the ranges of the notch filter's fields.
void TestMwBinding::fieldShapesAreThePages()
{
    const Parameters table = buildParameterTable();
    for (int i = 0; i < table.count(); ++i) {
        const QString name = table.at(i).name;
        const FieldShape shape = pageFieldShape(name);
        // May be null, or a widget that is not an input field, such as a label. The casts below
        // then all give null and the last branch applies, which demands that the shape claims none
        // of the three input kinds.
        QWidget *field = window->findChild<QWidget *>(name);
        if (auto *spin = qobject_cast<QSpinBox *>(field)) {
            QVERIFY2(shape.kind == FieldShape::Whole, qPrintable(name));
        } else if (auto *dspin = qobject_cast<QDoubleSpinBox *>(field)) {
            QVERIFY2(shape.kind == FieldShape::Decimal, qPrintable(name));
            QCOMPARE(shape.decimals, dspin->decimals());
        } else if (auto *combo = qobject_cast<QComboBox *>(field)) {
            QVERIFY2(shape.kind == FieldShape::Choice, qPrintable(name));
            QCOMPARE(shape.choices, combo->count());
        } else {
            QVERIFY2(shape.kind != FieldShape::Whole && shape.kind != FieldShape::Decimal &&
                         shape.kind != FieldShape::Choice,
                     qPrintable(name));
        }
    }
    // The notch fields share one packed parameter, so the loop over the table does not reach them
    // by name; their limits and decimals are compared here.
    for (int i = 0; i < 3; ++i) {
        const NotchFieldRange range = notchFieldRanges()[i];
        auto *field = w<QDoubleSpinBox>(range.name);
        QCOMPARE(field->minimum(), range.min);
        QCOMPARE(field->maximum(), range.max);
        QCOMPARE(field->decimals(), range.decimals);
    }
}

// Filled with hostile values, every field holds, and an apply would write, what a comparison
// with a file predicts for it.
void TestMwBinding::pagesHoldWhatAComparisonPredicts_data()
{
    // Entries must match the column type exactly, so whole numbers are written with a decimal
    // point here; a plain 50 would be an int and be rejected by Qt Test.
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::newRow("fractions") << 12.34567 << 0.0 << 100.0;
    // A value halfway between two whole numbers shows whether the field and the prediction round
    // ties the same way; the next row does so below zero.
    QTest::newRow("halves") << 2.5 << -100.0 << 100.0;
    QTest::newRow("negative fractions") << -7.5 << -100.0 << 100.0;
    QTest::newRow("above the range") << 150.7 << 0.0 << 100.0;
    QTest::newRow("below the range") << -3.0 << 0.0 << 100.0;
    QTest::newRow("range upside down") << 5.0 << 50.0 << 10.0;
    QTest::newRow("no range in the file") << 321.0 << 0.0 << 0.0;
    // 65535 sets all of the low 16 bits, and the maximum of 70000 keeps the range from cutting the
    // value down first.
    QTest::newRow("unknown bits of the packed words") << 65535.0 << 0.0 << 70000.0;
    QTest::newRow("zero") << 0.0 << 0.0 << 100.0;
}

void TestMwBinding::pagesHoldWhatAComparisonPredicts()
{
    QFETCH(double, value);
    QFETCH(double, min);
    QFETCH(double, max);
    Parameters set = buildParameterTable();
    for (int i = 0; i < set.count(); ++i) {
        // A copy of the entry, so the changes take effect only through replaceAt.
        Parameter p = set.at(i);
        p.value = value;
        p.min = min;
        p.max = max;
        set.replaceAt(i, p);
    }
    window->paramsRetreived(set, true);
    // Worked out from the set alone, without the window, so the two results are reached by
    // separate routes.
    const Parameters predicted = appliedValues(set);
    for (int i = 0; i < set.count(); ++i) {
        const QString name = set.at(i).name;
        // Compared with == because QCOMPARE treats nearly equal doubles as equal. The message
        // names the parameter, as the loop would otherwise not tell which one failed.
        QVERIFY2(window->parameterCopy().at(i).value == predicted.at(i).value,
                 qPrintable(QStringLiteral("%1: pages %2, predicted %3")
                                .arg(name)
                                .arg(window->parameterCopy().at(i).value)
                                .arg(predicted.at(i).value)));
    }
}

void TestMwBinding::outOfRangeValuesSaturate()
{
    // Ranges and values beyond any integer (a scaled drive range, a damaged file) saturate.
    Parameters set = mwtest::wideRangeSet();
    Parameter mpc = set.byName(QStringLiteral("MPC"));
    mpc.min = -1e12;
    // Twice the largest int. A plain conversion of such a double to int is undefined in C++, so
    // the limits and the value must be clamped before they reach the spin box.
    mpc.max = 4294967294.0;
    mpc.value = 1e15;
    set.replaceByName(mpc);
    mwtest::setValue(set, "HWTYPE", 1e10);
    mwtest::setValue(set, "HWSERIAL", 1e30);
    mwtest::setValue(set, "VXFWVER", std::nan(""));
    mwtest::setValue(set, "FBD", 1e10);
    window->paramsRetreived(set, true);
    QCOMPARE(w<QSpinBox>("MPC")->maximum(), std::numeric_limits<int>::max());
    QCOMPARE(w<QSpinBox>("MPC")->minimum(), std::numeric_limits<int>::min());
    // 2147483647 is odd, so this also shows that a load does not apply the even pole count that
    // valueCouplings expects after an edit.
    QCOMPARE(w<QSpinBox>("MPC")->value(), std::numeric_limits<int>::max());
    // The serial number is clamped to the largest signed 64-bit integer, not to the int limit used
    // for the spin box.
    QCOMPARE(w<QLabel>("HWSERIAL")->text(), QStringLiteral("9223372036854775807"));
    // Not-a-number cannot be clamped to either end, so it is shown like an unknown version.
    QCOMPARE(w<QLabel>("VXFWVER")->text(), QStringLiteral("This info updated only after Connect"));
    // An index beyond the list selects nothing; it is not moved to the last entry.
    QCOMPARE(w<QComboBox>("FBD")->currentIndex(), -1);
}

void TestMwBinding::unappliedStateFollowsSource()
{
    Parameters set = mwtest::wideRangeSet();
    mwtest::setValue(set, "KVP", 120);
    // With false as second argument the set counts as what is already applied. The same set passed
    // with true further down counts as a change, although no field value differs.
    window->paramsRetreived(set, false);
    window->updateApplyButtonState();
    QVERIFY(!window->hasUnappliedChanges());
    auto *apply = w<QPushButton>("apply_button");
    QCOMPARE(apply->text(), QStringLiteral("Apply settings [Alt+A]"));

    window->paramsRetreived(set, true);
    // Keeps the event loop running until the text changes or 15 seconds pass, because here the
    // window has to update the button by itself. The direct updateApplyButtonState calls elsewhere
    // avoid that wait.
    QTRY_COMPARE_WITH_TIMEOUT(apply->text(), QStringLiteral("Apply settings (parameters changed)"),
                              15000);
    QVERIFY(apply->isDefault());

    window->paramsRetreived(set, false);
    window->updateApplyButtonState();
    QCOMPARE(apply->text(), QStringLiteral("Apply settings [Alt+A]"));
    w<QSpinBox>("KVP")->setValue(121);
    QTRY_COMPARE_WITH_TIMEOUT(apply->text(), QStringLiteral("Apply settings (parameters changed)"),
                              15000);
    // No collectWidgetValues call here: the window's own update has already taken the edit into
    // the copy.
    QCOMPARE(copyValue("KVP"), 121.0);
}

void TestMwBinding::groupVisibilityFollowsModelAndMode()
{
    Parameters set = mwtest::wideRangeSet();
    mwtest::setValue(set, "HWTYPE", 11001); // a Varo Pro
    mwtest::setValue(set, "CM", 2);
    window->paramsRetreived(set, false);
    // isHidden is used instead of isVisible because a child of a window that is not on screen is
    // never visible, while isHidden still tells whether the widget itself was hidden.
    QVERIFY(!w<QWidget>("torqueEffectGroup")->isHidden());
    QVERIFY(!w<QWidget>("BUILDREVGROUP")->isHidden());
    QVERIFY(w<QWidget>("IOFWVERGROUP")->isHidden());
    QVERIFY(w<QWidget>("motionDynamicsGroup")->isHidden());
    QVERIFY(w<QWidget>("velgains")->isHidden());

    // Changing the box must switch the groups at once, without a new load. Index 1 is velocity
    // control, which shows velgains but not posgains; index 0 is position control, which adds
    // posgains and homing.
    w<QComboBox>("CM")->setCurrentIndex(1);
    QVERIFY(w<QWidget>("torqueEffectGroup")->isHidden());
    QVERIFY(!w<QWidget>("velgains")->isHidden());
    QVERIFY(w<QWidget>("posgains")->isHidden());
    w<QComboBox>("CM")->setCurrentIndex(0);
    QVERIFY(w<QWidget>("torqueEffectGroup")->isHidden());
    QVERIFY(!w<QWidget>("posgains")->isHidden());
    QVERIFY(!w<QWidget>("homingGroup")->isHidden());

    mwtest::setValue(set, "HWTYPE", 4000); // a Pelton: no electrical mode, firmware group shown
    window->paramsRetreived(set, false);
    QVERIFY(w<QWidget>("ELMODE")->isHidden());
    QVERIFY(!w<QWidget>("IOFWVERGROUP")->isHidden());
    QVERIFY(w<QWidget>("BUILDREVGROUP")->isHidden());
    // Rows hidden at construction stay hidden whatever set arrives.
    for (const char *name : {"CSD", "CSDl", "CSDracc", "AD", "ADl", "dualfbgroup"})
        QVERIFY2(w<QWidget>(name)->isHidden(), name);
}

void TestMwBinding::advancedSwitch()
{
    // Without an identified drive the model-dependent advanced boxes stay hidden.
    auto *button = w<QPushButton>("showAdvancedSettings");
    QCOMPARE(button->text(), QStringLiteral("Show advanced settings"));
    QVERIFY(w<QWidget>("VFF")->isHidden());
    // The button text names what the next click does, so it changes together with the fields. The
    // second click below puts the switch back for the tests that follow.
    button->click();
    QCOMPARE(button->text(), QStringLiteral("Hide advanced settings"));
    for (const char *name : {"VFFlabel", "VFF", "AFFlabel", "AFF", "advancedSettingsNotice"})
        QVERIFY2(!w<QWidget>(name)->isHidden(), name);
    QVERIFY(w<QWidget>("notchFilterGroup")->isHidden());
    QVERIFY(w<QWidget>("torqueCompensationGroup")->isHidden());
    button->click();
    QCOMPARE(button->text(), QStringLiteral("Show advanced settings"));
    QVERIFY(w<QWidget>("AFF")->isHidden());
    QVERIFY(w<QWidget>("advancedSettingsNotice")->isHidden());
}

void TestMwBinding::motorTypeRows_data()
{
    // The number is the index in the MT list, and each bool says whether a row should be shown,
    // which is why the test compares it with the negated isHidden.
    QTest::addColumn<int>("motorType");
    QTest::addColumn<bool>("poles");
    QTest::addColumn<bool>("thermal");
    QTest::addColumn<bool>("stepperHelp");
    QTest::addColumn<bool>("peakPower");

    QTest::newRow("brush DC") << 1 << false << true << false << true;
    QTest::newRow("3 phase") << 3 << true << true << false << true;
    QTest::newRow("stepping motor") << 4 << false << false << true << false;
}

void TestMwBinding::motorTypeRows()
{
    QFETCH(int, motorType);
    QFETCH(bool, poles);
    QFETCH(bool, thermal);
    QFETCH(bool, stepperHelp);
    QFETCH(bool, peakPower);

    Parameters set = mwtest::wideRangeSet();
    mwtest::setValue(set, "HWTYPE", 11001);
    mwtest::setValue(set, "MT", motorType);
    window->paramsRetreived(set, false);
    QCOMPARE(!w<QWidget>("MPC")->isHidden(), poles);
    QCOMPARE(!w<QWidget>("FBH")->isHidden(), poles);
    QCOMPARE(!w<QWidget>("MTC")->isHidden(), thermal);
    QCOMPARE(!w<QWidget>("MThelp")->isHidden(), stepperHelp);
    QCOMPARE(!w<QWidget>("MPPframe")->isHidden(), peakPower);
}

void TestMwBinding::setpointInputHidesOffset()
{
    Parameters set = mwtest::wideRangeSet();
    // Index 4 is the analog input, the choice here that shows the offset group, so the loaded 12.5
    // is kept.
    mwtest::setValue(set, "CRI", 4);
    mwtest::setValue(set, "CAO", 12.5);
    window->paramsRetreived(set, false);
    QVERIFY(!w<QWidget>("absInSettingGroup")->isHidden());
    QCOMPARE(w<QDoubleSpinBox>("CAO")->value(), 12.5);
    w<QComboBox>("CRI")->setCurrentIndex(1);
    QVERIFY(w<QWidget>("absInSettingGroup")->isHidden());
    // Leaving the analog input also clears the offset, so no value stays in force in a field the
    // user can no longer see.
    QCOMPARE(w<QDoubleSpinBox>("CAO")->value(), 0.0);
}

// The edited field wins: if the pair would contradict each other, its partner is moved to the same
// value. Setting MMC to 5 with MCC at 8 pulls MCC down to 5, while MCC at 4 under an MMC of 8
// changes nothing.
void TestMwBinding::valueCouplings_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<double>("editedValue");
    QTest::addColumn<QString>("other");
    QTest::addColumn<double>("otherBefore");
    QTest::addColumn<double>("editedAfter");
    QTest::addColumn<double>("otherAfter");

    // 7 poles become 6. MMS takes no part in this and only fills the columns for the second field.
    QTest::newRow("odd pole count") << "MPC" << 7.0 << "MMS" << 0.0 << 6.0 << 0.0;
    QTest::newRow("peak below continuous") << "MMC" << 5.0 << "MCC" << 8.0 << 5.0 << 5.0;
    QTest::newRow("continuous above peak") << "MCC" << 10.0 << "MMC" << 8.0 << 10.0 << 10.0;
    QTest::newRow("continuous within peak") << "MCC" << 4.0 << "MMC" << 8.0 << 4.0 << 8.0;
    QTest::newRow("high limit below low") << "HHL" << -500.0 << "HLL" << 100.0 << -500.0 << -500.0;
    QTest::newRow("low limit above high") << "HLL" << 900.0 << "HHL" << 100.0 << 900.0 << 900.0;
}

void TestMwBinding::valueCouplings()
{
    QFETCH(QString, edited);
    QFETCH(double, editedValue);
    QFETCH(QString, other);
    QFETCH(double, otherBefore);
    QFETCH(double, editedAfter);
    QFETCH(double, otherAfter);

    Parameters set = mwtest::wideRangeSet();
    mwtest::setValue(set, other, otherBefore);
    window->paramsRetreived(set, false);
    auto valueOf = [this](const QString &name) {
        if (auto *spin = window->findChild<QSpinBox *>(name))
            return double(spin->value());
        return window->findChild<QDoubleSpinBox *>(name)->value();
    };
    // The common base class of both spin box kinds, and the one that declares editingFinished.
    auto *editedBox = window->findChild<QAbstractSpinBox *>(edited);
    if (auto *spin = qobject_cast<QSpinBox *>(editedBox))
        spin->setValue(int(editedValue));
    else
        qobject_cast<QDoubleSpinBox *>(editedBox)->setValue(editedValue);
    // setValue does not send this signal; Qt does so when the user presses Enter or leaves the
    // field. It is sent by hand here to complete the edit.
    emit editedBox->editingFinished();
    QCOMPARE(valueOf(edited), editedAfter);
    QCOMPARE(valueOf(other), otherAfter);
}

void TestMwBinding::overrideFieldsInTheirDialog()
{
    Parameters set = mwtest::wideRangeSet();
    mwtest::setValue(set, "overrideAddr1", 202);
    mwtest::setValue(set, "overrideVal3", -42);
    window->paramsRetreived(set, false);
    auto *addr1 = w<QSpinBox>("overrideAddr1");
    // The field belongs to another top-level window, yet w finds it because that dialog is a
    // descendant of the main window.
    QVERIFY(addr1->window() != window);
    QCOMPARE(addr1->value(), 202);
    QCOMPARE(w<QSpinBox>("overrideVal3")->value(), -42);
    w<QSpinBox>("overrideVal3")->setValue(7);
    window->collectWidgetValues();
    QCOMPARE(copyValue("overrideVal3"), 7.0);
    QVERIFY(window->hasUnappliedChanges());

    // The call must return with the dialog still open; one that waited for the dialog to close
    // would never reach the check below.
    window->on_actionRaw_parameters_triggered();
    QVERIFY(addr1->window()->isVisible());
    addr1->window()->hide();
}

// An override address whose writing makes the drive act is used only when the user confirms
// it, told what the register does; an address already in the set (from the drive or a file)
// and a plain setting are taken without a question.
void TestMwBinding::actingOverrideAddressAsksFirst_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("answer"); // empty: no question
    QTest::addColumn<QString>("named");
    // The address expected afterwards: 202, the one loaded before the edit, if the user declines,
    // otherwise the new one.
    QTest::addColumn<int>("kept");
    QTest::newRow("system command, declined")
        << 554 << "No" << "Drive address 554 is the system command: saves, restarts" << 202;
    QTest::newRow("enable, confirmed")
        << 2533 << "Yes" << "Drive address 2533 is the enable: enables or disables the drive"
        << 2533;
    QTest::newRow("return address, declined")
        << 9 << "No" << "Drive address 9 is the return address" << 202;
    QTest::newRow("plain setting") << 573 << "" << "" << 573;
}

void TestMwBinding::actingOverrideAddressAsksFirst()
{
    QFETCH(int, address);
    QFETCH(QString, answer);
    QFETCH(QString, named);
    QFETCH(int, kept);
    Parameters set = mwtest::wideRangeSet();
    mwtest::setValue(set, "overrideAddr2", 202);
    mwtest::setValue(set, "overrideAddr3", 191);
    // Must be armed before the call that might ask, since an open message box blocks that call
    // until it is answered.
    auto unexpected = mwtest::answerMessageBox(QStringLiteral("No"));
    window->paramsRetreived(set, false);
    QCOMPARE(w<QSpinBox>("overrideAddr3")->value(), 191);
    QVERIFY(!unexpected->seen); // a question would have held the fill until answered
    mwtest::disarm(unexpected);

    // A "No" is armed even when no question is expected, so an unwanted one is recorded as a
    // failure instead of blocking the test.
    auto record = mwtest::answerMessageBox(answer.isEmpty() ? QStringLiteral("No") : answer);
    w<QSpinBox>("overrideAddr2")->setValue(address); // as a finished entry: Enter or Tab
    QCOMPARE(record->seen, !answer.isEmpty());
    mwtest::disarm(record);
    if (!answer.isEmpty())
        QVERIFY2(record->text.startsWith(named), qPrintable(record->text));
    // Declining puts the earlier address back into the field, and the copy collected below must
    // agree with it.
    QCOMPARE(w<QSpinBox>("overrideAddr2")->value(), kept);
    window->collectWidgetValues();
    QCOMPARE(copyValue("overrideAddr2"), double(kept));
}

void TestMwBinding::feedbackGuideLink_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("article");
    QTest::addColumn<QString>("linkText");

    QTest::newRow("SinCos 64X") << 7 << "/wiki/Using_SinCos_encoder"
                                << "Using SinCos encoder";
    QTest::newRow("resolver") << 3 << "/wiki/Using_resolver_feedback_device"
                              << "Using resolver";
    QTest::newRow("quadrature") << 1 << ""
                                << "";
}

void TestMwBinding::feedbackGuideLink()
{
    QFETCH(int, device);
    QFETCH(QString, article);
    QFETCH(QString, linkText);

    auto *fbd = w<QComboBox>("FBD");
    // A combo box reports a change only when the index really differs. Going through 0 first makes
    // the next line a change even if an earlier test left the same device selected.
    fbd->setCurrentIndex(0);
    fbd->setCurrentIndex(device);
    const QString text = w<QLabel>("FBDhelp")->text();
    if (article.isEmpty()) {
        QVERIFY(text.isEmpty());
        return;
    }
    QVERIFY(text.startsWith(QStringLiteral("See guide <a href=\"")));
    // Checks the end of the link and its text but not the host in front of the article path.
    QVERIFY(text.contains(article + QStringLiteral("\">") + linkText + QStringLiteral("</a>")));
}

void TestMwBinding::underVoltageWarning_data()
{
    QTest::addColumn<int>("hwType");
    QTest::addColumn<double>("fuv");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("limitText");

    // The limit itself is still allowed: 69.9 warns and 70.0 does not, with 20 as the limit for
    // the other model.
    QTest::newRow("Pelton below 70") << 4000 << 69.9 << true << "operating Pelton under 70 VDC";
    QTest::newRow("Pelton at 70") << 4000 << 70.0 << false << "operating Pelton under 70 VDC";
    QTest::newRow("Varo below 20") << 11000 << 19.9 << true << "operating Varo under 20 VDC";
    QTest::newRow("Varo at 20") << 11000 << 20.0 << false << "operating Varo under 20 VDC";
}

void TestMwBinding::underVoltageWarning()
{
    QFETCH(int, hwType);
    QFETCH(double, fuv);
    QFETCH(bool, shown);
    QFETCH(QString, limitText);

    Parameters set = mwtest::wideRangeSet();
    mwtest::setValue(set, "HWTYPE", hwType);
    // Starts above both limits, so setting the tested value is a real change that makes the window
    // decide again about the warning.
    mwtest::setValue(set, "FUV", 100);
    window->paramsRetreived(set, false);
    w<QDoubleSpinBox>("FUV")->setValue(fuv);
    QCOMPARE(!w<QLabel>("FUVwarning")->isHidden(), shown);
    // Checked even when the label is hidden: its text follows the model, not the voltage.
    QVERIFY(w<QLabel>("FUVwarning")->text().contains(limitText));
}

// Supplies main with the application object that widgets need. The include below is required
// because a Q_OBJECT class declared in a .cpp file gets its generated code from there.
QTEST_MAIN(TestMwBinding)
#include "tst_mwbinding.moc"
