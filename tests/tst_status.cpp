/*
 * Feeds hand-made register values to the status decoder and the readings formatter and compares
 * the rich text they return. Status tests build a StatusReadings with registers(), pass it through
 * decode(), which asks one decoder for its three texts in a fixed order, and look up single labels
 * with lineState(). That order matters because marks found in an earlier text decide whether the
 * legend closes the faults text. Readings tests go through convertReadings() and readingsText()
 * instead, checking single pieces of the text first and then its whole layout.
 */
#include <QtTest>

#include "readings.h"
#include "statustext.h"

namespace {

// Must equal the decoder's mark character for character, leading space included: lineState() takes
// any other text after a label for a longer label and ends up reporting "missing".
const QString kMark = QStringLiteral("<b><font style=\"color:#e00\"> !</font></b>");
// Tests look for this at the very end of the faults text, so nothing may follow it there, not even
// a line break.
const QString kLegend =
    QStringLiteral("<br><br><font style=\"color:#e00\"><b>!</b> = reasons for inactivity</font>");

// The line of one label in a device state text: "set", "set!", "clear" or "clear!".
QString lineState(const QString &text, const QString &label)
{
    // The first line that fits decides. Searching for the label together with the two spaces
    // before it keeps a label from matching in the middle of another one.
    for (const QString &line : text.split(QStringLiteral("<br>"))) {
        const int at = line.indexOf(QStringLiteral("&nbsp;&nbsp;") + label);
        if (at < 0)
            continue;
        // 12 is the length of the two six-character space entities. For "Run" behind a
        // seven-character circle entity, at is 7 and the rest starts at 7 + 12 + 3 = 22; it is
        // empty without a mark.
        const QString rest = line.mid(at + 12 + label.size());
        if (!rest.isEmpty() && rest != kMark)
            continue; // a longer label that starts the same
        // 9679 is the filled circle. Any other start of the line counts as clear, so the hollow
        // circle is not checked here; textLayout() does that.
        QString state = line.startsWith(QStringLiteral("&#9679;")) ? "set" : "clear";
        return rest == kMark ? state + "!" : state;
    }
    // Equals none of the expected states, so a label that is renamed or dropped fails its row
    // instead of passing unnoticed.
    return QStringLiteral("missing");
}

// What one decoder gave for one set of registers, kept together so that a test can check the texts
// against each other.
struct Poll
{
    QString inputs;
    QString status;
    QString faults;
    bool marked;
};

// The three texts in the order the poll composes them.
Poll decode(const StatusReadings &r, bool limitSwitchesUsed)
{
    // One decoder serves all three texts, since it carries the marks from one call to the next. A
    // fresh decoder for each text would lose the legend that legendFromAnEarlierText() expects.
    StatusDecoder d(r);
    Poll p;
    p.inputs = d.physInputsText(limitSwitchesUsed);
    p.status = d.statusRegisterText();
    p.faults = d.faultRegisterText(QStringLiteral("https://docs.example"));
    // Asked last, when all three texts have had the chance to set a mark.
    p.marked = d.inactivityMarked();
    return p;
}

// The defaults are the values that give no marks in the inputs text: 0x7 sets phys enable and both
// feed enables, and soft enable is 1. A row therefore names only what it wants to disturb. Fields
// not set here keep the defaults of StatusReadings.
StatusReadings registers(qint32 status, qint32 faults, qint32 controlInputs = 0x7,
                         qint32 softEnable = 1, qint32 inputs = 0)
{
    StatusReadings r;
    r.statusWord = status;
    r.faultWord = faults;
    r.controlInputsWord = controlInputs;
    r.softEnableWord = softEnable;
    r.digitalInputsWord = inputs;
    return r;
}

} // namespace

// Decoding of the status, fault and input registers and the readings into display texts.
class TstStatus : public QObject
{
    Q_OBJECT

private slots:
    // label/state pairs to check, in one text of the poll.
    void marks_data()
    {
        QTest::addColumn<StatusReadings>("regs");
        QTest::addColumn<bool>("lsf");
        QTest::addColumn<QString>("text");
        // The state is one that lineState() returns, so a trailing "!" demands a mark and its
        // absence forbids one.
        QTest::addColumn<QStringList>("expected"); // "label=state"
        // Covers the whole poll, not just the text named in the row: a mark in any of the three
        // texts makes it true.
        QTest::addColumn<bool>("legend");
        // 0x3010 is 0x1000 initialized, 0x2000 voltages good and 0x0010 enabled. Run is clear, so
        // marks would be allowed, but there is no reason to set one.
        QTest::newRow("healthy, stopped: no marks")
            << registers(0x3010, 0) << true << "status"
            << QStringList{"Initialized=set", "Enabled=set", "Voltages good=set", "Run=clear",
                           "Fault stopped=clear"}
            << false;
        // Only bits whose absence keeps the motor off get a mark; run and target reached are clear
        // as well and stay plain.
        QTest::newRow("status 0: the missing good bits are marked")
            << registers(0, 0) << false << "status"
            << QStringList{"Initialized=clear!", "Enabled=clear!", "Voltages good=clear!",
                           "Run=clear", "Target reached=clear", "Permanent stop=clear"}
            << true;
        // Faults, missing enables and cleared good bits would each earn a mark, but the run bit
        // 0x0008 suppresses them all, the legend too.
        QTest::newRow("running: nothing is marked")
            << registers(0x0008, 0x0006, 0) << true << "status"
            << QStringList{"Initialized=clear", "Enabled=clear", "Run=set"} << false;
        // 0x0006 is tracking error 0x0002 plus over current 0x0004. For faults the sense is
        // reversed: a set bit is the reason, a clear one stays plain.
        QTest::newRow("fault bits filled and marked")
            << registers(0, 0x0006) << false << "faults"
            << QStringList{"Tracking error=set!", "Over current=set!", "Hardware=clear",
                           "Ombus=clear"}
            << true;
        QTest::newRow("bad state bits marked when set")
            << registers(0x3010 | 0x8000 | 0x0080 | 0x0020, 0) << false << "status"
            << QStringList{"Permanent stop=set!", "STO active=set!", "Fault stopped=set!",
                           "Ready for use=clear"}
            << true;
        // Control inputs 0x1 leave only phys enable set. Without limit switches in use, the two
        // missing feed enables are no reason for inactivity; the next row has the same registers
        // with the switches in use.
        QTest::newRow("LSF 0: feed enables never marked")
            << registers(0x3010, 0, 0x1) << false << "inputs"
            << QStringList{"Pos feed enable=clear", "Neg feed enable=clear", "Phys enable=set"}
            << false;
        QTest::newRow("LSF in use: missing feed enables marked")
            << registers(0x3010, 0, 0x1) << true << "inputs"
            << QStringList{"Pos feed enable=clear!", "Neg feed enable=clear!"} << true;
        // 0x18 sets the home switch and clear faults inputs but none of the enables, so the row
        // shows marked and unmarked lines side by side.
        QTest::newRow("enables off, home and clear inputs never marked")
            << registers(0x3000, 0, 0x18, 0) << false << "inputs"
            << QStringList{"Soft enable=clear!", "Phys enable=clear!", "Home switch=set",
                           "Clear faults=set"}
            << true;
        // The bit number does not follow the label: 0x100000 is bit 20, and must not light GPI 5
        // or a Hall input.
        QTest::newRow("GPI 6 is bit 20, GPI 5 stays clear")
            << registers(0x3010, 0, 0x7, 1, 0x100000) << true << "inputs"
            << QStringList{"GPI 6=set", "GPI 5=clear", "GPI 1=clear", "Hall W=clear"} << false;
        QTest::newRow("Hall and encoder inputs")
            << registers(0x3010, 0, 0x7, 1, 0x8000 | 0x200 | 0x100) << true << "inputs"
            << QStringList{"Hall W=set", "ENC A=set", "ENC B=clear", "ANA2 as digital=set"}
            << false;
    }
    void marks()
    {
        QFETCH(StatusReadings, regs);
        QFETCH(bool, lsf);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QFETCH(bool, legend);
        const Poll p = decode(regs, lsf);
        // Any name other than "status" or "faults" selects the inputs text.
        const QString &t = text == "status" ? p.status : text == "faults" ? p.faults : p.inputs;
        for (const QString &e : expected) {
            const QString label = e.section('=', 0, 0);
            // The label is put on both sides so that a failure names the line as well as its
            // state.
            QCOMPARE(label + "=" + lineState(t, label), e);
        }
        // The legend and the flag must agree in every row, whichever text the row examines.
        QCOMPARE(p.faults.endsWith(kLegend), legend);
        QCOMPARE(p.marked, legend);
    }

    void textLayout()
    {
        // 0x3018 adds run to the healthy 0x3010, so the fault 0x0004 is shown without a mark and
        // the faults text ends with the locations, not the legend.
        StatusReadings r = registers(0x3018, 0x0004, 0x7, 1, 0x1);
        r.faultLocation1 = 1203;
        r.faultLocation2 = -7;
        const Poll p = decode(r, false);
        // Each status line closes with its own break, so 13 breaks mean 13 lines.
        QCOMPARE(p.status.count("<br>"), 13);
        QVERIFY(p.status.startsWith("&#9679;&nbsp;&nbsp;Initialized<br>&#9675;&nbsp;&nbsp;Error "
                                    "recovering<br>"));
        QVERIFY(p.status.endsWith("&#9675;&nbsp;&nbsp;STO active<br>"));
        // 17 physical inputs, a blank line, six control inputs.
        const QStringList inputLines = p.inputs.split("<br>");
        // The last 1 is the empty piece that split() leaves after the final break. Indexes 0 to 16
        // are the physical inputs, 17 the blank line and 18 to 23 the control inputs.
        QCOMPARE(inputLines.size(), 17 + 1 + 6 + 1);
        QCOMPARE(inputLines.at(0), QStringLiteral("&#9679;&nbsp;&nbsp;GPI 1"));
        QCOMPARE(inputLines.at(5), QStringLiteral("&#9675;&nbsp;&nbsp;GPI 6"));
        QCOMPARE(inputLines.at(17), QString());
        QCOMPARE(inputLines.at(18), QStringLiteral("&#9679;&nbsp;&nbsp;Soft enable"));
        QCOMPARE(inputLines.at(23), QStringLiteral("&#9675;&nbsp;&nbsp;Clear faults"));
        // Running, so the over-current fault carries no mark; both locations link to help.
        QVERIFY(p.faults.startsWith("&#9675;&nbsp;&nbsp;Tracking error<br>"));
        QVERIFY(p.faults.contains("&#9679;&nbsp;&nbsp;Over current<br>"));
        QVERIFY(p.faults.endsWith(
            "&#9675;&nbsp;&nbsp;Ombus<br><br>Fault location ID 1 1203 <a "
            "href=https://docs.example/wiki/Fault_location>?</a><br>Fault location ID 2 -7 <a "
            "href=https://docs.example/wiki/Fault_location>?</a>"));
    }

    // A mark in the inputs text alone brings the legend under the faults.
    void legendFromAnEarlierText()
    {
        // Soft enable is 0 while the enabled bit in the status word is still set, so the inputs
        // text is the only one with a reason to mark.
        const Poll p = decode(registers(0x3010, 0, 0x7, 0), true);
        QCOMPARE(lineState(p.inputs, "Soft enable"), QStringLiteral("clear!"));
        QVERIFY(!p.status.contains(kMark));
        QVERIFY(p.faults.endsWith(kLegend));
    }

    void readings_data()
    {
        QTest::addColumn<StatusReadings>("regs");
        QTest::addColumn<double>("fbr");
        QTest::addColumn<QString>("expected"); // a piece of the text
        // Each row stores a copy of r, so later changes touch only later rows. Fields set earlier
        // stay in place until r is reset.
        StatusReadings r;
        r.velocityFeedback = 16;
        // 16 x 2500 = 40000, printed in short form as 4e+04. An FBR of zero must still give a
        // finite speed.
        QTest::newRow("FBR 0 counts raw x 2500") << r << 0.0 << "feedback&nbsp;&nbsp;4e+04 r/s<br>";
        QTest::newRow("FBR 1000 raw 16 is 10 r/s") << r << 1000.0 << "feedback&nbsp;&nbsp;10 r/s<br>";
        r.velocityFeedback = 0x1FFFF; // low 16 bits signed: -1
        QTest::newRow("raw velocity 16 bits signed")
            << r << 2000.0 << "(raw)&nbsp;&nbsp;-1<br>";
        r = StatusReadings();
        r.busVoltage = 0x12C0;
        QTest::newRow("bus 4800 is 48.0") << r << 0.0 << "voltage&nbsp;&nbsp;48.0 VDC<br>";
        r.busVoltage = 0x1FFFF; // low 16 bits unsigned
        // Kept as a float: 655.35 is a little below, so it rounds down.
        QTest::newRow("bus 16 bits unsigned") << r << 0.0 << "voltage&nbsp;&nbsp;655.3 VDC<br>";
        r = StatusReadings();
        // As a signed 16-bit value this is -1, and -1 / 560 is about -0.0018: it rounds to zero
        // but keeps its minus sign.
        r.outputCurrent = 0xFFFF;
        QTest::newRow("current -1/560 is -0.00") << r << 0.0 << "current&nbsp;&nbsp;-0.00 A<br>";
        r.outputCurrent = 1120;
        QTest::newRow("current 2 A") << r << 0.0 << "current&nbsp;&nbsp;2.00 A<br>";
        r = StatusReadings();
        // 16384 raw stands for 10 V, so 8192 gives 5.00 V and -16384 gives -10.00 V.
        r.analogIn1 = 8192;
        r.analogEncB = -16384;
        QTest::newRow("analog 5 V") << r << 0.0 << "Analog in 1&nbsp;&nbsp;5.00 V <br>";
        QTest::newRow("analog -10 V") << r << 0.0 << "Analog Enc B&nbsp;&nbsp;-10.00 V <br>";
        // In thousandths of an ampere: 12345 is 12.345 A, shown with one decimal.
        r.currentLimit = 12345;
        QTest::newRow("current limit") << r << 0.0 << "limit&nbsp;&nbsp;&plusmn;12.3 A<br>";
        r.temperature = 3649;
        // Hundredths of a degree: 36.49 rounds down to 36.
        QTest::newRow("temperature 0 decimals")
            << r << 0.0 << "temperature&nbsp;&nbsp;36 &deg;C<br>";
        // Codes outside the named reasons, one of them negative, must fall back to a text.
        for (int code : {6, -1}) {
            r.limitReason = code;
            QTest::addRow("limit reason %d", code) << r << 0.0 << "reason&nbsp;&nbsp;Unknown<br>";
        }
        r.limitReason = 3;
        QTest::newRow("limit reason 3") << r << 0.0 << "reason&nbsp;&nbsp;I<sup>2</sup>t<br>";
    }
    void readings()
    {
        QFETCH(StatusReadings, regs);
        QFETCH(double, fbr);
        QFETCH(QString, expected);
        const QString text = readingsText(0, convertReadings(regs, fbr), false);
        QVERIFY2(text.contains(expected), qPrintable(text));
    }

    void readingsLayout()
    {
        StatusReadings r;
        r.busVoltage = 4800;
        r.currentLimit = 6000;
        r.temperature = 3500;
        r.positionFeedback = -4321;
        r.setpointValue = 100;
        // The index counts from 0 and the label from 1, so this value appears as Debug 6.
        r.debug[5] = 6;
        const QString varo = readingsText(0, convertReadings(r, 2000), false);
        QCOMPARE(varo,
                 QStringLiteral(
                     "Analog in 1&nbsp;&nbsp;0.00 V <br>Analog in 2&nbsp;&nbsp;0.00 V <br>"
                     "Analog Enc A&nbsp;&nbsp;0.00 V <br>Analog Enc B&nbsp;&nbsp;0.00 V <br><br/>"
                     "HV bus voltage&nbsp;&nbsp;48.0 VDC<br>"
                     "Device temperature&nbsp;&nbsp;35 &deg;C<br>"
                     "Actual current limit&nbsp;&nbsp;&plusmn;6.0 A<br>"
                     "Last limit reason&nbsp;&nbsp;None<br>Output current&nbsp;&nbsp;0.00 A<br>"
                     "Velocity feedback&nbsp;&nbsp;0 r/s<br>"
                     "Velocity feedback (raw)&nbsp;&nbsp;0<br>"
                     "Position feedback&nbsp;&nbsp;-4321<br>Setpoint value&nbsp;&nbsp;100<br>"
                     "<br>Debug 1&nbsp;&nbsp;0<br>Debug 2&nbsp;&nbsp;0<br>Debug 3&nbsp;&nbsp;0<br>"
                     "Debug 4&nbsp;&nbsp;0<br>Debug 5&nbsp;&nbsp;0<br>Debug 6&nbsp;&nbsp;6<br>"));
        // A Pelton shows no temperature line; otherwise the same.
        const QString pelton = readingsText(0, convertReadings(r, 2000), true);
        // Removing that one line from the other text proves that nothing else differs.
        QCOMPARE(pelton, QString(varo).remove("Device temperature&nbsp;&nbsp;35 &deg;C<br>"));
        // Readings 2 is always empty.
        QCOMPARE(readingsText(1, convertReadings(r, 2000), false), QString());
        // An index without a text of its own gives an empty string too.
        QCOMPARE(readingsText(7, convertReadings(r, 2000), false), QString());

        // The custom parameter comes once, after the setpoint and before the debug values.
        r.customAddress = 573;
        // Until the address was set, the layout above had no Param line at all.
        r.customValue = 2;
        const QString custom = readingsText(0, convertReadings(r, 2000), false);
        QCOMPARE(custom.count("Param "), 1);
        QVERIFY(custom.contains("Setpoint value&nbsp;&nbsp;100<br>Param 573&nbsp;&nbsp;2<br><br>"
                                "Debug 1"));
    }
};

// The tests only turn numbers into strings, so they run without an application object. The moc
// include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TstStatus)
#include "tst_status.moc"
