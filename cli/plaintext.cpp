#include "plaintext.h"

#include <QRegularExpression>

QString htmlToPlainText(const QString &html)
{
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>|</p>|</li>"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = html;
    text.replace(lineBreak, QStringLiteral("\n"));
    text.remove(tag);
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&deg;"), QStringLiteral("\u00b0"));
    text.replace(QLatin1String("&plusmn;"), QStringLiteral("\u00b1"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text.trimmed();
}
