#ifndef PROCESSWAIT_H
#define PROCESSWAIT_H

#include "testsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <functional>

// For tests that drive programs from outside (xdotool on a private Xvfb ...).
namespace TestSupport {

// Runs `program` in `env` from the build's program folder, waiting up to 20 s
// for its end, and answers its output; its exit code (-1 after a crash) into
// *exitCode and its error output into *log when asked.
inline QString runOutput(const QProcessEnvironment& env, const QString& program, const QStringList& args,
                         int* exitCode = nullptr, QString* log = nullptr)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(binDir());
    process.start(program, args);
    process.waitForFinished(20000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (log)
        *log = QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Whether `condition` holds within `ms`: asked every 200 ms, events handled
// in between, and once more at the end.
inline bool waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (condition())
            return true;
        QTest::qWait(200);
    }
    return condition();
}

}

#endif
