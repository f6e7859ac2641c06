#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>
#include <memory>

#include "cli.h"

int main(int argc, char *argv[])
{
    QStringList argList;
    for (int i = 0; i < argc; ++i)
        argList << QString::fromLocal8Bit(argv[i]);
    // A PNG is rendered by the web engine, which needs the widget application; headless, as
    // nothing is ever shown.
    std::unique_ptr<QCoreApplication> app;
    if (capturePicturesWanted(argList)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("vorlanectl"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runCli(QCoreApplication::arguments(), out, err);
}
