#include "language.h"
#include "mw.h"
#include "programoptions.h"

#include <QApplication>
#include <QDebug>
#include <QLocale>

namespace {
// The window's language: "-lang CODE", the setting "language", or the system's. Problems are
// told on standard error; the window then shows English.
void useLanguage(const QStringList &arguments)
{
    QString unknown;
    const QString code = language::choose(arguments, language::storedSetting(),
                                          QLocale::system().uiLanguages(), &unknown);
    if (!unknown.isEmpty())
        qWarning().noquote() << QStringLiteral("vorlane: no translation for language \"%1\", "
                                               "showing English")
                                    .arg(unknown);
    const QString problem = language::install(code, language::translationsFolder());
    if (!problem.isEmpty())
        qWarning().noquote() << QStringLiteral("vorlane: %1, showing English").arg(problem);
}
} // namespace

int main(int argc, char *argv[])
{
    // The help pane's web engine shares its context with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const bool developerMode = developerModeRequested(app.arguments());
    useLanguage(app.arguments());
    int result = 0;
    {
        MW window(developerMode);
        window.applyGlassFrame();
        window.show();
        result = app.exec();
    }
    return result;
}
