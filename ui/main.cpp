#include "mw.h"
#include "programoptions.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The help pane's web engine shares its context with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const bool developerMode = developerModeRequested(app.arguments());
    int result = 0;
    {
        MW window(developerMode);
        window.applyGlassFrame();
        window.show();
        result = app.exec();
    }
    return result;
}
