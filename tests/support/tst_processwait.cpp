/*
 * Tests runOutput on shell scripts that exit, are killed, outlive their wait or cannot start. Each
 * row names the exit code expected and how the logged warning begins, and each script echoes its
 * own pid so the test can check afterwards that the process is gone.
 */
#include "processwait.h"

#include <QtTest>

#include <cerrno>
#include <signal.h>

class TestProcessWait : public QObject
{
    Q_OBJECT
private slots:
    void exitCodes_data();
    void exitCodes();
};

void TestProcessWait::exitCodes_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("wait");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("told");

    const int room = TestSupport::kProgramWaitMsecs;
    QTest::newRow("ends with 4") << "/bin/sh" << "echo $$; exit 4" << room << 4 << QString();
    QTest::newRow("ends with 0") << "/bin/sh" << "echo $$" << room << 0 << QString();
    // exec makes sleep take over the shell's pid, so the echoed pid is the process that must be
    // killed after 500 ms.
    QTest::newRow("outlives the wait") << "/bin/sh" << "echo $$; exec sleep 600" << 500 << -1
                                       << "/bin/sh did not end within 500 ms: killed";
    // A death by signal gives -1 without any warning.
    QTest::newRow("killed by a signal") << "/bin/sh" << "echo $$; kill -KILL $$" << room << -1 << QString();
    QTest::newRow("not there") << "/nonexistent/program" << "" << room << -1 << "/nonexistent/program did not run: ";
}

// The exit code of a program that ended, -1 with the reason in the log for
// one that did not: a program still running is killed, never taken for one
// that ended well.
void TestProcessWait::exitCodes()
{
    QFETCH(QString, program);
    QFETCH(QString, script);
    QFETCH(int, wait);
    QFETCH(int, exitCode);
    QFETCH(QString, told);

    if (!told.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + QRegularExpression::escape(told)));
    // No row expects this code, so a code left unwritten fails the comparison.
    int code = 12345;
    QString log;
    const QString output = TestSupport::runOutput(QProcessEnvironment::systemEnvironment(), program,
                                                  {"-c", script}, &code, &log, wait);
    QCOMPARE(code, exitCode);
    QVERIFY2(told.isEmpty() ? log.isEmpty() : log.startsWith(told), qPrintable(log));
    // Nothing it started is left running.
    if (!script.isEmpty()) {
        bool read = false;
        const int pid = output.trimmed().toInt(&read);
        QVERIFY2(read && pid > 0, qPrintable(output));
        // Signal 0 only probes; ESRCH means no process holds that pid.
        QVERIFY(::kill(pid, 0) != 0 && errno == ESRCH);
    }
}

QTEST_GUILESS_MAIN(TestProcessWait)
#include "tst_processwait.moc"
