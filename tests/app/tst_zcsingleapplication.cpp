#include "runtimefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QtTest>

namespace {

// How long a peer may take to start or end: CI machines are loaded.
const int kPeerWaitMs = 120000;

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
    if (!process.waitForFinished(kPeerWaitMs) || process.exitCode() != 0)
        return {"failed"};
    return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QString readLine(QProcess& process)
{
    QElapsedTimer clock;
    clock.start();
    while (!process.canReadLine() && process.state() != QProcess::NotRunning && clock.elapsed() < kPeerWaitMs)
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
    void initTestCase();
    void init();
    void cleanup();
    void secondInstanceSeesFirst();
    void messageActivatesWindow();
    void staleLockIsTakenOver();

private:
    QByteArray m_runtime;
    int m_tests = 0;
};

void TestZcSingleApplication::initTestCase()
{
    m_runtime = qgetenv("XDG_RUNTIME_DIR");
}

// Each test its own runtime folder: a lock a failed test left (its peer
// killed) is none of the next one's.
void TestZcSingleApplication::init()
{
    // Short: the socket's whole path must fit its address.
    const QString base = QDir::homePath() + "/r" + QString::number(++m_tests);
    QVERIFY(QDir().mkpath(base));
    QVERIFY(QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base));
    QVERIFY(lockFiles().isEmpty());
}

void TestZcSingleApplication::cleanup()
{
    qputenv("XDG_RUNTIME_DIR", m_runtime);
}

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
    QVERIFY(byPath.waitForFinished(kPeerWaitMs));

    first.closeWriteChannel();
    QVERIFY(first.waitForFinished(kPeerWaitMs));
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
    QVERIFY(first.waitForFinished(kPeerWaitMs));
}

void TestZcSingleApplication::staleLockIsTakenOver()
{
    QProcess first;
    first.start(peerProgram(), {"app-stale", "hold"});
    QCOMPARE(readLine(first), QString("primary"));
    first.kill();
    QVERIFY(first.waitForFinished(kPeerWaitMs));
    QCOMPARE(lockFiles().size(), 1); // left behind by the dead instance

    QProcess second;
    second.start(peerProgram(), {"app-stale", "hold"});
    QCOMPARE(readLine(second), QString("primary"));
    QCOMPARE(runInstance({"app-stale", "send", "again"}), QStringList({"running", "sent 1"}));
    QCOMPARE(readLine(second), QString("message again minimized 0 active 1"));
    second.closeWriteChannel();
    QVERIFY(second.waitForFinished(kPeerWaitMs));
}

QTEST_GUILESS_MAIN(TestZcSingleApplication)
#include "tst_zcsingleapplication.moc"
