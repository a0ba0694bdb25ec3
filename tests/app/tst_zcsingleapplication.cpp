#include "runtimefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QtTest>

namespace {

QString peerProgram()
{
    return QCoreApplication::applicationDirPath() + "/singlepeer";
}

// Runs an instance to its end; its output lines.
QStringList runInstance(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(peerProgram(), arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return {"failed"};
    return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QString readLine(QProcess& process)
{
    QElapsedTimer clock;
    clock.start();
    while (!process.canReadLine() && clock.elapsed() < 10000)
        process.waitForReadyRead(100);
    return QString::fromUtf8(process.readLine()).trimmed();
}

QStringList lockFiles()
{
    return QDir(runtimeFolder()).entryList({"single-*.lock"}, QDir::Files | QDir::Hidden);
}

} // namespace

class TestZcSingleApplication : public QObject
{
    Q_OBJECT

private slots:
    void secondInstanceSeesFirst();
    void messageActivatesWindow();
    void staleLockIsTakenOver();
};

void TestZcSingleApplication::secondInstanceSeesFirst()
{
    QProcess first;
    first.start(peerProgram(), {"app-one", "hold"});
    QCOMPARE(readLine(first), QString("primary"));

    QCOMPARE(runInstance({"app-one", "check"}), QStringList({"running"}));
    QCOMPARE(runInstance({"app-one", "check"}), QStringList({"running"}));
    // Another identity runs on its own.
    QCOMPARE(runInstance({"app-two", "check"}), QStringList({"primary"}));
    // So does the program's own identity (its path), and it guards as well.
    QProcess byPath;
    byPath.start(peerProgram(), {"-", "hold"});
    QCOMPARE(readLine(byPath), QString("primary"));
    QCOMPARE(runInstance({"-", "check"}), QStringList({"running"}));
    byPath.closeWriteChannel();
    QVERIFY(byPath.waitForFinished(10000));

    first.closeWriteChannel();
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitCode(), 0);
    QVERIFY(lockFiles().isEmpty());
    QCOMPARE(runInstance({"app-one", "check"}), QStringList({"primary"}));
}

void TestZcSingleApplication::messageActivatesWindow()
{
    QProcess first;
    first.start(peerProgram(), {"app-msg", "hold"});
    QCOMPARE(readLine(first), QString("primary"));

    QCOMPARE(runInstance({"app-msg", "send", "wake up"}), QStringList({"running", "sent 1"}));
    QCOMPARE(readLine(first), QString("message wake up minimized 0 active 1"));

    first.closeWriteChannel();
    QVERIFY(first.waitForFinished(10000));
}

void TestZcSingleApplication::staleLockIsTakenOver()
{
    QProcess first;
    first.start(peerProgram(), {"app-stale", "hold"});
    QCOMPARE(readLine(first), QString("primary"));
    first.kill();
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(lockFiles().size(), 1); // left behind by the dead instance

    QProcess second;
    second.start(peerProgram(), {"app-stale", "hold"});
    QCOMPARE(readLine(second), QString("primary"));
    QCOMPARE(runInstance({"app-stale", "send", "again"}), QStringList({"running", "sent 1"}));
    QCOMPARE(readLine(second), QString("message again minimized 0 active 1"));
    second.closeWriteChannel();
    QVERIFY(second.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(TestZcSingleApplication)
#include "tst_zcsingleapplication.moc"
