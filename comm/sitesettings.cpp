#include "sitesettings.h"

#include <QSettings>
#include <QUrl>

namespace {

// Only a plain http(s) address with a host is used; anything else falls back to the default,
// so a stored value cannot turn the links into scripts or local files.
QString siteSetting(const char *key, const QString &fallback)
{
    const QSettings settings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane"));
    QString value = settings.value(QLatin1String(key), fallback).toString().trimmed();
    while (value.endsWith(QLatin1Char('/')))
        value.chop(1);
    const QUrl url(value, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")) ||
        url.host().isEmpty() || value.contains(QLatin1Char('"')) ||
        value.contains(QLatin1Char('<')))
        return fallback;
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
