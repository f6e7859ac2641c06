/*
 * Checks the .ts files of a program against its sources, against the placeholders and markup of
 * each source text, and against a fixed list of terms. readTs() turns a file into a flat list of
 * messages, and the tests work on such lists. Small text functions reduce a source and its
 * translation to comparable strings or lists, which unfaithful() compares one after the other. The
 * _data slots supply files, terms or flags as rows; the tests over files gather their problems
 * first and fail at the end with one report. Paths and the lupdate command come from macros that
 * the build has to define.
 */
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a .ts file together with the context it stood in. For a counted text, translation
// repeats just the first plural form, so code that needs the whole wording has to read pluralForms
// when numerus is set.
struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QStringList pluralForms; // a text counted with %n: one translation per plural form
    QString type;            // "unfinished", "vanished", "obsolete" or empty when done
    bool numerus = false;

    // Identifies a message across two copies of a file. The comment takes part because one source
    // may occur twice in a context with different comments. The separator U+001F can't occur in
    // XML 1.0 text, so "ab" + "c" and "a" + "bc" remain two different keys.
    QString key() const
    {
        return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment;
    }
    QString where() const { return context + QStringLiteral(": \"") + source + QLatin1Char('"'); }
};

// Walks the elements in file order and carries state between them: a name sets the context for the
// messages after it, a message starts afresh, and a translation appends the result, so source and
// comment have to stand before it. A file that can't be opened gives an empty list; an XML error
// ends the loop with what was read so far.
QList<Message> readTs(const QString &path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            m = Message();
            m.context = context;
            m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            m.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            if (m.numerus) {
                // Counted texts hold child elements, at which readElementText() on the translation
                // itself would stop with an error. This loop takes them one by one up to the end
                // of the translation.
                while (xml.readNextStartElement())
                    m.pluralForms << xml.readElementText();
                m.translation = m.pluralForms.value(0);
            } else {
                m.translation = xml.readElementText();
            }
            messages.append(m);
        }
    }
    return messages;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Keeps repeats and sorts them, so the comparison ignores word order but not number: "%1 %1" and
// "%1" differ. simplified() lets a tag broken over two lines equal the same tag on one line.
QStringList matches(const QRegularExpression &re, const QString &text)
{
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured(0).simplified();
    return sorted(found);
}

// "%1", "%L2", "%n", "%VORLANE_VERSION": what the program fills in.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("%(L?\\d{1,2}|n|[A-Z][A-Z_]+)"));
    return matches(re, text);
}

// Markup with its attributes (links keep their addresses), in any order.
QStringList tags(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("<[^<>]+>"));
    return matches(re, text);
}

// The keys marked with "&" for Alt: not "&&", not an entity such as "&nbsp;", not "& ".
QString accelerators(const QString &text)
{
    // Anchored, because it is tried on the rest of the text from one ampersand on. Without the
    // anchor an entity further along would hide a real key before it.
    static const QRegularExpression entity(QStringLiteral("^&(#\\d+|[A-Za-z]+);"));
    QString keys;
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            // Steps over the second ampersand too, or in "&&S" it would be taken for the mark of
            // the key S.
            ++i;
            continue;
        }
        if (entity.match(QStringView(text).mid(i)).hasMatch() || !text.at(i + 1).isLetterOrNumber())
            continue;
        keys += text.at(i + 1).toUpper();
    }
    return keys;
}

// The blanks before and after the words.
QString outerBlanks(const QString &text)
{
    const QString inner = text.trimmed();
    if (inner.isEmpty())
        return text;
    const qsizetype front = text.indexOf(inner);
    // The bar stands for the words: " Hz" gives " |" and "Hz " gives "| ", which without it would
    // both be a single blank.
    return text.left(front) + QLatin1Char('|') + text.mid(front + inner.size());
}

// What the translation must keep of its source; empty when it keeps everything. Each plural
// form is a whole translation of its own.
QString unfaithful(const Message &m)
{
    // Each form is checked as a plain message with its own forms cleared, so the recursion goes
    // one level deep and stops at the first problem. The forms share one source: for "%n file(s)"
    // the form "eine Datei" fails because it lacks %n.
    for (const QString &form : m.pluralForms) {
        Message single = m;
        single.pluralForms.clear();
        single.translation = form;
        const QString problem = unfaithful(single);
        if (!problem.isEmpty())
            return problem;
    }
    if (!m.pluralForms.isEmpty())
        return QString();
    // Comes first so that a missing translation is reported as such and not as a lost placeholder.
    // A counted message without forms ends here as well.
    if (m.translation.isEmpty())
        return QStringLiteral("empty");
    if (placeholders(m.source) != placeholders(m.translation))
        return QStringLiteral("placeholders differ");
    if (tags(m.source) != tags(m.translation))
        return QStringLiteral("markup differs");
    // Compares the number of keys, not the letters: "&Clear" may become "&Leeren" but not
    // "Leeren".
    if (accelerators(m.source).size() != accelerators(m.translation).size())
        return QStringLiteral("accelerator missing or added");
    if (outerBlanks(m.source) != outerBlanks(m.translation))
        return QStringLiteral("leading or trailing blanks differ");
    return QString();
}

QStringList tsFiles()
{
    return QString::fromUtf8(TS_FILES).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// The translations of one language: "de" for vorlane_de.ts.
QList<Message> messagesIn(const QString &language)
{
    for (const QString &file : tsFiles()) {
        // The underscore is part of the comparison, so a name that merely ends in the same letters
        // doesn't match. An unknown language gives an empty list.
        if (QFileInfo(file).completeBaseName().endsWith(QLatin1Char('_') + language))
            return readTs(file);
    }
    return {};
}

QString report(const QStringList &problems)
{
    return QString::number(problems.size()) + QStringLiteral(" problem(s):\n") +
           problems.mid(0, 25).join(QLatin1Char('\n'));
}

} // namespace

// The window's translation files: complete for every text the sources hold today and faithful
// to what the program fills in or acts on.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot with _data before the test of that name and runs the test once per
    // row. The forwarding slots below give the same rows to three tests.
    void complete_data();
    void complete();
    void faithful_data() { complete_data(); }
    void faithful();
    void acceleratorsDoNotClash_data() { complete_data(); }
    void acceleratorsDoNotClash();
    void checksNoticeFaults();
    void termsKeptApart_data();
    void termsKeptApart();
    void errorFlagsExplained_data();
    void errorFlagsExplained();
};

void TestTranslations::complete_data()
{
    QTest::addColumn<QString>("ts");
    for (const QString &file : tsFiles())
        QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
}

// The file is brought up to date with today's sources in a scratch copy: a text added to the
// sources shows up there as unfinished, a text gone from them as vanished.
void TestTranslations::complete()
{
    QFETCH(QString, ts);
    const QList<Message> checkedIn = readTs(ts);
    QVERIFY2(!checkedIn.isEmpty(), qPrintable(ts));

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString copy = scratch.filePath(QFileInfo(ts).fileName());
    QVERIFY(QFile::copy(ts, copy));
    QProcess lupdate;
    // Brings error output into the same stream, so readAll() below shows lupdate's own words when
    // it fails.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    QStringList args = QString::fromUtf8(LUPDATE_OPTIONS).split(QLatin1Char('|'));
    args << QStringLiteral("@") + QStringLiteral(LUPDATE_INPUTS) << QStringLiteral("-ts") << copy;
    lupdate.start(QStringLiteral(LUPDATE_PATH), args);
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

    QStringList problems;
    QSet<QString> known;
    // First pass, over the checked-in file alone: a type that isn't empty means an entry is not
    // done. The keys gathered here tell the second pass which texts the file already had.
    for (const Message &m : checkedIn) {
        known.insert(m.key());
        if (!m.type.isEmpty())
            problems << m.type + QStringLiteral(" in the file: ") + m.where();
    }
    for (const Message &m : readTs(copy)) {
        // The order of the branches decides the wording. A new text comes out of lupdate both
        // unfinished and with an unknown key; testing the key first reports it as missing from the
        // file and not as merely unfinished.
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
            problems << QStringLiteral("no longer in the sources: ") + m.where();
        else if (!known.contains(m.key()))
            problems << QStringLiteral("not in the file: ") + m.where();
        else if (m.type == QLatin1String("unfinished"))
            problems << QStringLiteral("unfinished: ") + m.where();
    }
    // where() leaves the comment out, so two entries that differ in it alone would otherwise print
    // the same line twice.
    problems.removeDuplicates();
    QVERIFY2(
        problems.isEmpty(),
        qPrintable(report(problems) +
                   QStringLiteral("\nRefresh with: cmake --build build --target "
                                  "update_translations, then translate (translations/README.md)")));
}

void TestTranslations::faithful()
{
    QFETCH(QString, ts);
    QStringList problems;
    for (const Message &m : readTs(ts)) {
        const QString problem = unfaithful(m);
        if (!problem.isEmpty())
            problems << problem + QStringLiteral(": ") + m.where() + QStringLiteral(" -> \"") +
                            (m.numerus ? m.pluralForms.join(QStringLiteral("\" / \""))
                                       : m.translation) +
                            QLatin1Char('"');
    }
    QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
}

// Within one dialog (one context) two texts whose sources use different Alt keys keep
// different keys in the translation.
void TestTranslations::acceleratorsDoNotClash()
{
    QFETCH(QString, ts);
    QHash<QString, Message> byKey;
    QStringList problems;
    for (const Message &m : readTs(ts)) {
        const QString key = accelerators(m.translation);
        if (key.isEmpty())
            continue;
        const QString slot = m.context + QLatin1Char('/') + key;
        const auto other = byKey.constFind(slot);
        // A shared key is a clash only where the sources keep the two apart. If "&Save" and
        // "&Start" share S in English, their translations may share a key too.
        if (other == byKey.constEnd())
            byKey.insert(slot, m);
        else if (accelerators(other->source) != accelerators(m.source))
            problems << QStringLiteral("Alt+%1 twice: ").arg(key) + other->where() +
                            QStringLiteral(" and ") + m.where();
    }
    QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
}

// The checks themselves catch the faults they are for.
void TestTranslations::checksNoticeFaults()
{
    auto message = [](const char *source, const char *translation) {
        Message m;
        m.source = QString::fromUtf8(source);
        m.translation = QString::fromUtf8(translation);
        return m;
    };
    QVERIFY(unfaithful(message("Link: %1", "Verbindung: %1")).isEmpty());
    QVERIFY(!unfaithful(message("Link: %1", "Verbindung:")).isEmpty());
    // Both sides hold two placeholders, so a mere count would pass; the sorted lists "%1", "%2"
    // and "%1", "%1" differ.
    QVERIFY(!unfaithful(message("%1 of %2", "%1 / %1")).isEmpty());
    QVERIFY(!unfaithful(message("<b>Note</b>", "Hinweis")).isEmpty());
    QVERIFY(
        !unfaithful(message("<a href=\"x\">guide</a>", "<a href=\"y\">Anleitung</a>")).isEmpty());
    QVERIFY(unfaithful(message("<i>A</i> <b>B</b>", "<b>B</b> <i>A</i>")).isEmpty());
    QVERIFY(!unfaithful(message("&Clear", "Leeren")).isEmpty());
    QVERIFY(unfaithful(message("Load && Save", "Laden und speichern")).isEmpty());
    QVERIFY(unfaithful(message("A&nbsp;B", "A B")).isEmpty());
    QVERIFY(!unfaithful(message(" Hz", "Hz")).isEmpty());
    QVERIFY(!unfaithful(message("Close", "")).isEmpty());
    QVERIFY(!unfaithful(message("version %VORLANE_VERSION", "Version")).isEmpty());
    // The empty translation doesn't matter here: with forms present, unfaithful() looks at the
    // forms instead.
    Message counted = message("%n file(s)", "");
    counted.pluralForms = QStringList{QStringLiteral("%n Datei"), QStringLiteral("%n Dateien")};
    QVERIFY(unfaithful(counted).isEmpty());
    counted.pluralForms[0] = QStringLiteral("eine Datei");
    QVERIFY(!unfaithful(counted).isEmpty());
    QCOMPARE(accelerators(QStringLiteral("&File && &Edit &amp; & more")), QStringLiteral("FE"));
}

void TestTranslations::termsKeptApart_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("source");    // the texts this row is about, by their English
    QTest::addColumn<QString>("required");  // what each of their translations says
    QTest::addColumn<QString>("forbidden"); // and what none of them says

    // Finnish: "Ota käyttöön" turns a function on; applying settings has a verb of its own,
    // viedä (vie, viedään, vienti, vietäessä, viemättä, ...), never to be read in "viesti".
    const char *vieda = "\\b[Vv]i(e|edä\\w*|emättä|etä\\w*|eti\\w*|enti\\w*|enn\\w*|ety)\\b";
    struct Row
    {
        const char *name, *language, *source, *required, *forbidden;
    };
    // Required and forbidden words are matched with regard to case, so patterns drop a first
    // letter that may be a capital: "uf(zu)?zeichn" finds Aufzeichnung, aufzeichnen and
    // aufzuzeichnen. For capture, record and save in Finnish, the word one row requires is
    // forbidden by the other two. "." accepts any wording that isn't empty, and "^$" forbids
    // nothing but an empty text. A lookahead such as "(?! device)" keeps a longer phrase out of
    // the row.
    const Row rows[] = {
        {"fi apply", "fi", "\\bappl(y|ied|ying)\\b", vieda, "käyttöön"},
        {"fi enable", "fi", "\\bEnable (test stimulus|direction input)", "käyttöön", vieda},
        {"fi capture", "fi", "\\bcaptur", "[Kk]aap", "[Tt]allen|[Kk]irja"},
        {"fi record", "fi", "\\brecord(?! of)", "[Kk]irja", "[Tt]allen|[Kk]aap"},
        {"fi save", "fi", "\\bsav(e|ed|es)\\b", "[Tt]allen", "[Kk]aap|[Kk]irja"},
        {"fi actual value", "fi", "\\b(torque|velocity|position) (achieved|feedback)\\b(?! device)",
         "oloarvo", "[Ss]aavutettu"},
        {"fi brake delays", "fi", "\\bbrake (engage|release) delay",
         "sulkeutumisviive|avautumisviive", "kytkeytymis"},
        {"fi debug", "fi", "^Debug", "^Debug", "Vianetsintä"},
        {"fi busy", "fi", "^Busy$", ".", "Varattu"},
        // German: a capture is recorded (aufzeichnen), readings are logged (protokollieren).
        {"de capture", "de", "\\bcaptur", "uf(zu)?zeichn", "rotokoll"},
        {"de record", "de", "\\brecord(?! of)", "rotokoll", "ufzeichn"},
        {"de actual value", "de", "\\b(torque|velocity|position) (achieved|feedback)\\b(?! device)",
         "Istwert", "^$"},
        {"de velocity deviation", "de", "Velocity tracking error", "Geschwindigkeitsabweichung",
         "Schleppfehler"},
        {"de fault gone", "de", "fault cleared", "nicht mehr aktiv", "behoben"},
        {"de permanent stop", "de", "[Pp]ermanent stop", "Dauerstopp", "dauerhaft"},
        {"de exchanges", "de", "\\b[Ee]xchanges?\\b", "Telegramm", "Austausch"},
        // An override aims at a register of the drive (a parameter address), never at its bus
        // address: a safety text.
        {"de override address", "de", "(?s)override.*address|address.*override",
         "Register|Parameteradresse", "Antriebsadresse|Busadresse|Ihre Adresse"},
        {"fi override address", "fi", "(?s)override.*address|address.*override",
         "rekisteri|parametriosoit", "väyläosoit|servo-ohjaimen osoit"},
        // One word for an override, wherever it is named.
        {"de override", "de", "\\boverrides?\\b", "berschreib", "bersteuer"},
        {"fi override", "fi", "\\boverrides?\\b", "[Yy]likirjoit", "\\b[Oo]hitu"},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << QString::fromUtf8(row.language) << QString::fromUtf8(row.source)
                                << QString::fromUtf8(row.required)
                                << QString::fromUtf8(row.forbidden);
}

// The words of the glossary (translations/README.md): one thing, one word.
void TestTranslations::termsKeptApart()
{
    QFETCH(QString, language);
    QFETCH(QString, source);
    QFETCH(QString, required);
    QFETCH(QString, forbidden);
    // Lets \w and word boundaries count letters such as ä as part of a word; otherwise "viedään"
    // would have a boundary right after its d.
    const auto unicode = QRegularExpression::UseUnicodePropertiesOption;
    const QRegularExpression about(source, unicode | QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression says(required, unicode);
    const QRegularExpression mustNot(forbidden, unicode);
    // An invalid pattern matches nothing, so a slip in a forbidden one would let the row pass.
    QVERIFY(about.isValid() && says.isValid() && mustNot.isValid());
    const QList<Message> messages = messagesIn(language);
    QVERIFY(!messages.isEmpty());
    int seen = 0;
    QStringList problems;
    for (const Message &m : messages) {
        if (!about.match(m.source).hasMatch())
            continue;
        ++seen;
        // The joined forms are searched as one text: the required word has to occur in at least
        // one form, the forbidden one in none.
        const QString translation =
            m.numerus ? m.pluralForms.join(QLatin1Char('\n')) : m.translation;
        if (!says.match(translation).hasMatch())
            problems << QStringLiteral("lacks \"%1\": ").arg(required) + m.where() +
                            QStringLiteral(" -> \"") + translation + QLatin1Char('"');
        if (mustNot.match(translation).hasMatch())
            problems << QStringLiteral("says \"%1\": ").arg(forbidden) + m.where() +
                            QStringLiteral(" -> \"") + translation + QLatin1Char('"');
    }
    // A row whose English wording has gone from the sources would otherwise pass without having
    // looked at a single text.
    QVERIFY2(seen > 0, "no text of the sources is about this");
    QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
}

// The meaning is the opening of the explanation; what follows it is free. The flag has to be
// spelled letter for letter as in the message texts, since it becomes part of the search pattern.
void TestTranslations::errorFlagsExplained_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("meaning");

    const std::pair<const char *, const char *> german[] = {
        {"NoDevice", "kein Gerät"},
        {"InvalidParameter", "ungültiger Parameter"},
        {"Communication", "Kommunikationsfehler"},
        {"DataLegth", "Datenlänge"},
        {"BusError", "Busfehler"}};
    const std::pair<const char *, const char *> finnish[] = {
        {"NoDevice", "ei laitetta"},
        {"InvalidParameter", "virheellinen parametri"},
        {"Communication", "tiedonsiirtovirhe"},
        {"DataLegth", "datan pituus"},
        {"BusError", "väylävirhe"}};
    for (const auto &[flag, meaning] : german)
        QTest::newRow(qPrintable(QStringLiteral("de %1").arg(QLatin1String(flag))))
            << "de" << flag << QString::fromUtf8(meaning);
    for (const auto &[flag, meaning] : finnish)
        QTest::newRow(qPrintable(QStringLiteral("fi %1").arg(QLatin1String(flag))))
            << "fi" << flag << QString::fromUtf8(meaning);
}

// A line of a communication error report names the flag as the drive's documentation does
// and says what it means in the window's language: "* Communication (no reply)<br>" is
// "* Communication (Kommunikationsfehler: keine Antwort)<br>".
void TestTranslations::errorFlagsExplained()
{
    QFETCH(QString, language);
    QFETCH(QString, flag);
    QFETCH(QString, meaning);
    // Group 2 is the text between the brackets. The brackets are optional, so a line with the bare
    // flag matches too. The flag goes in unescaped, which holds as long as it has no characters
    // special to a pattern.
    const QRegularExpression line(QStringLiteral("^\\* %1( \\((.*)\\))?<br>$").arg(flag));
    int lines = 0;
    QStringList problems;
    for (const Message &m : messagesIn(language)) {
        const QRegularExpressionMatch english = line.match(m.source);
        if (m.context != QLatin1String("CommErrorReport") || !english.hasMatch())
            continue;
        ++lines;
        const QRegularExpressionMatch translated = line.match(m.translation);
        // Using the same pattern on the translation makes sure the flag's name was kept. Without
        // brackets captured(2) is empty and fails startsWith(), so the meaning is required even
        // where the English line is bare. The last condition catches a detail taken over unchanged
        // from English.
        if (!translated.hasMatch() || !translated.captured(2).startsWith(meaning) ||
            (english.hasCaptured(2) && translated.captured(2) == english.captured(2)))
            problems << m.where() + QStringLiteral(" -> \"") + m.translation + QLatin1Char('"');
    }
    // Also fails for a language without a file, as messagesIn() then returns nothing.
    QVERIFY2(lines > 0, qPrintable(QStringLiteral("no report line of the flag ") + flag));
    QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
