#pragma once

// vorlanectl run as a process by the command-line tests.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>

namespace clitest {

struct Result
{
    int status = -1; // -1: it crashed or had to be killed
    QString out;
    QString err;
};

inline Result
runVorlanectl(const QStringList &args,
              const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(),
              int timeoutMs = 120000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VORLANECTL_PATH), args);
    if (!p.waitForFinished(timeoutMs))
        p.kill();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// A run in the background, its standard error gathered as it comes.
struct Running
{
    QProcess process;
    QString err;

    void start(const QStringList &args) { process.start(QStringLiteral(VORLANECTL_PATH), args); }
    // Waits until standard error holds the text.
    bool errorSays(const QString &text, int timeoutMs = 20000)
    {
        return QTest::qWaitFor(
            [&] {
                err += QString::fromUtf8(process.readAllStandardError());
                return err.contains(text);
            },
            timeoutMs);
    }
    // Waits for the end with the test's event loop running (its timers go on meanwhile).
    bool finish(int timeoutMs = 60000)
    {
        const bool done = QTest::qWaitFor(
            [&] { return process.state() == QProcess::NotRunning; }, timeoutMs);
        err += QString::fromUtf8(process.readAllStandardError());
        return done;
    }
};

} // namespace clitest
