/*
 * Turns the worker's small HTML messages into plain terminal lines by a fixed series of text
 * replacements. Tags become line breaks or vanish first, then entities are decoded, and last the
 * spacing is tidied. The terminal variant runs on that result and swaps sentences about window
 * buttons for ones that fit the tool.
 */
#include "plaintext.h"

#include <QRegularExpression>

QString htmlToPlainText(const QString &html)
{
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>|</p>|</li>"),
                                              QRegularExpression::CaseInsensitiveOption);
    // A sentence that follows a tag directly ("...troubleshooting</a>Occurred while ...")
    // starts on a line of its own instead of running into the word before it.
    static const QRegularExpression sentenceAfterTag(
        QStringLiteral("(?<=[^\\s(\\[])(?:<[^>]*>)+(?=\\p{Lu}\\p{Ll})"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = html;
    text.replace(lineBreak, QStringLiteral("\n"));
    // After a line break from the step above, a single tag adds no second one, because the pattern
    // wants a non-space character before it.
    text.replace(sentenceAfterTag, QStringLiteral("\n"));
    // Tags must go before &lt; is decoded, or text such as &lt;5&gt; would be removed as a tag.
    text.remove(tag);
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&deg;"), QStringLiteral("\u00b0"));
    text.replace(QLatin1String("&plusmn;"), QStringLiteral("\u00b1"));
    static const QRegularExpression numbered(QStringLiteral("&#([0-9]{1,6});"));
    for (QRegularExpressionMatch m = numbered.match(text); m.hasMatch();) {
        // Six digits reach at most 999999, below the Unicode limit of 1114111.
        const char32_t code = m.captured(1).toUInt();
        const QString character = QString::fromUcs4(&code, 1);
        text.replace(m.capturedStart(), m.capturedLength(), character);
        // The search resumes behind the inserted character, so &#38;#60; ends as the text &#60;
        // and is not decoded twice.
        m = numbered.match(text, m.capturedStart() + character.size());
    }
    // Decoding the ampersand last keeps &amp;lt; as the text &lt; instead of turning it into a
    // bracket.
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    static const QRegularExpression spaceBeforeBreak(QStringLiteral("[ \\t]+\n"));
    text.replace(spaceBeforeBreak, QStringLiteral("\n"));
    return text.trimmed();
}

namespace {

struct Rewording
{
    const char *window;
    const char *terminal;
};

// Sentences of the worker's messages that only make sense in the window.
const Rewording kRewordings[] = {
    {"you may connect to it now via Connect button", "you may connect to it now at that address"},
    {"Apply button might cause connection error if any parameter value is out of supported "
     "bounds.",
     "Values outside this drive's ranges are not written; they are listed as not restored."},
};

} // namespace

QString terminalText(const QString &html)
{
    QString text = htmlToPlainText(html);
    for (const Rewording &r : kRewordings)
        text.replace(QLatin1String(r.window), QLatin1String(r.terminal));
    return text;
}
