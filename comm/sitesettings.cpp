#include "sitesettings.h"

#include <QLoggingCategory>
#include <QSettings>
#include <QUrl>

namespace {

Q_LOGGING_CATEGORY(lcSite, "vorlane.settings")

// Only a plain http(s) address with a host is used; anything else falls back to the default,
// so a stored value cannot turn the links into scripts or local files, nor swallow the paths
// appended to it into a query or a fragment.
QString siteSetting(const char *key, const QString &fallback)
{
    const QSettings settings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane"));
    QString value = settings.value(QLatin1String(key), fallback).toString().trimmed();
    while (value.endsWith(QLatin1Char('/')))
        value.chop(1);
    const QUrl url(value, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")) ||
        url.host().isEmpty() || url.hasQuery() || url.hasFragment() ||
        value.contains(QLatin1Char('"')) ||
        value.contains(QLatin1Char('<'))) {
        qCDebug(lcSite) << "ignoring" << key << "setting" << value
                        << "(not an http or https address); using" << fallback;
        return fallback;
    }
    return value;
}

} // namespace

QString documentationSite()
{
    return siteSetting("documentationSite", QStringLiteral("https://wiki.quillmark.fi"));
}

QString messageServer()
{
    return siteSetting("messageServer", QStringLiteral("https://messages.quillmark.fi"));
}
