/*
 * Picks the language of the window and swaps the application's translators to match. At startup
 * choose weighs the arguments, the stored setting and the system's languages, and install then
 * loads the catalogues for the code it returned. The list of installed translators and the current
 * code are shared state that install alone changes, so it can be called again to switch.
 */
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QSettings>
#include <QTranslator>

namespace {

const char kSetting[] = "language";

QList<QTranslator *> &installed()
{
    static QList<QTranslator *> translators;
    return translators;
}

QString &currentCode()
{
    static QString code = QStringLiteral("en");
    return code;
}

// The primary language of a tag such as "de-DE", "fi_FI" or "de".
QString primaryLanguage(const QString &tag)
{
    // Without a separator both cuts keep the whole tag, so "DE" gives "de".
    return tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

// Loads one catalogue into the application; false when the file is missing or unreadable.
bool load(const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed().append(translator);
    return true;
}

} // namespace

namespace language {

QStringList available()
{
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fi")};
}

QString choose(const QStringList &arguments, const QString &setting,
               const QStringList &systemLanguages, QString *unknown)
{
    // The argument overrides the setting, but a final "-lang" with no value after it leaves the
    // setting in force.
    QString requested = setting.trimmed();
    const int option = arguments.indexOf(QStringLiteral("-lang"));
    if (option >= 0 && option + 1 < arguments.size())
        requested = arguments.at(option + 1).trimmed();
    if (!requested.isEmpty()) {
        // A requested code must match exactly: "de-DE" is reported as unknown here, although the
        // same tag from the system is shortened to "de" below.
        if (available().contains(requested))
            return requested;
        if (unknown)
            *unknown = requested;
        return QStringLiteral("en");
    }
    // The order is the user's preference: "sv-SE", "fi-FI", "de-DE" gives "fi".
    for (const QString &tag : systemLanguages) {
        const QString code = primaryLanguage(tag);
        if (available().contains(code))
            return code;
    }
    return QStringLiteral("en");
}

QString storedSetting()
{
    // A missing entry reads as an empty string, which choose takes as no request.
    return QSettings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane"))
        .value(QLatin1String(kSetting))
        .toString();
}

void store(const QString &code)
{
    QSettings(QStringLiteral("Quillmark"), QStringLiteral("Vorlane"))
        .setValue(QLatin1String(kSetting), code);
}

QString translationsFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

QString install(const QString &code, const QString &folder)
{
    // The old translators go even when the new code is English, which loads nothing in their
    // place.
    for (QTranslator *translator : installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed().clear();
    currentCode() = QStringLiteral("en");
    if (code == QLatin1String("en") || !available().contains(code))
        return QString();
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Loaded before the window's catalogue because Qt searches the translator installed last
    // first.
    for (const char *catalogue : {"qt_", "qtwebengine_"})
        load(QLatin1String(catalogue) + code, qtFolder);
    const QString file = QStringLiteral("vorlane_") + code;
    if (!load(file, folder))
        return QStringLiteral("no translation file %1.qm in %2").arg(file, folder);
    currentCode() = code;
    return QString();
}

QString current()
{
    return currentCode();
}

} // namespace language
