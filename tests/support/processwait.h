#ifndef PROCESSWAIT_H
#define PROCESSWAIT_H

#include "testsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <functional>

// For tests that drive programs from outside (xdotool on a private Xvfb ...).
namespace TestSupport {

// How long runOutput waits for a program by default: room for a loaded machine.
const int kProgramWaitMsecs = 60000;

// Runs `program` in `env` from the build's program folder, waiting up to
// waitMsecs for its end, and answers its output; its exit code into *exitCode
// and its error output into *log when asked. The exit code is -1 after a
// crash, and for a program that did not start or did not end in time (it is
// killed then): that is said in *log and in the test's log.
inline QString runOutput(const QProcessEnvironment& env, const QString& program, const QStringList& args,
                         int* exitCode = nullptr, QString* log = nullptr, int waitMsecs = kProgramWaitMsecs)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(binDir());
    process.start(program, args);
    const bool ended = process.waitForFinished(waitMsecs);
    QString failure;
    if (!ended && process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(10000);
        failure = QStringLiteral("%1 did not end within %2 ms: killed").arg(program).arg(waitMsecs);
    } else if (!ended) {
        failure = QStringLiteral("%1 did not run: %2").arg(program, process.errorString());
    }
    if (!failure.isEmpty())
        qWarning("%s", qPrintable(failure));
    if (exitCode)
        *exitCode = ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (log) {
        *log = QString::fromLocal8Bit(process.readAllStandardError());
        if (!failure.isEmpty())
            *log += failure + QLatin1Char('\n');
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Ends each program still running (SIGTERM, then SIGKILL after waitMsecs),
// deletes them all and empties the list.
inline void endProcesses(QList<QProcess*>* processes, int waitMsecs = 15000)
{
    for (QProcess* p : qAsConst(*processes)) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(waitMsecs))
                p->kill();
            p->waitForFinished(5000);
        }
        delete p;
    }
    processes->clear();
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
