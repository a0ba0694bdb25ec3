#include "runtimefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QtTest>

#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// How long a peer may take to start or end: CI machines are loaded.
const int kPeerWaitMs = 120000;

QString peerProgram()
{
    return QCoreApplication::applicationDirPath() + "/singlepeer";
}

// The test's environment with `changes` ("NAME=value", "NAME=" to unset;
// "~" stands for the test's home).
QProcessEnvironment environment(const QStringList& changes)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (QString change : changes) {
        change.replace('~', QDir::homePath());
        const int equals = change.indexOf('=');
        if (equals == change.size() - 1)
            env.remove(change.left(equals));
        else
            env.insert(change.left(equals), change.mid(equals + 1));
    }
    return env;
}

// Runs an instance to its end; its output lines.
QStringList runInstance(const QStringList& arguments, const QStringList& changes = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setProcessEnvironment(environment(changes));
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

// The names of the guard (abstract, without their "@") a process holds.
QList<QByteArray> guardNamesOf(qint64 pid)
{
    QSet<QByteArray> inodes;
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        const ssize_t size = ::readlink(QFile::encodeName(fds + '/' + fd).constData(), target, sizeof target - 1);
        const QByteArray link(target, int(qMax<ssize_t>(size, 0)));
        if (link.startsWith("socket:[") && link.endsWith(']'))
            inodes << link.mid(8).chopped(1);
    }
    QList<QByteArray> names;
    QFile table("/proc/net/unix");
    if (!table.open(QIODevice::ReadOnly))
        return names;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 8 && inodes.contains(fields.at(6)) && fields.at(7).startsWith("@zcsingle-"))
            names << fields.at(7).mid(1);
    }
    return names;
}

// Binds an abstract name as another user (a thread with his credentials;
// making it takes root) and fills its queue; the descriptors to close.
QList<int> squat(const QByteArray& name, uid_t uid)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
    const socklen_t size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    QList<int> held;
    int listener = -1;
    std::thread([&] {
        // The raw call changes this thread's credentials, not the process's.
        if (::syscall(SYS_setresuid, -1, uid, -1) != 0)
            return;
        listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listener >= 0
            && (::bind(listener, reinterpret_cast<const sockaddr*>(&address), size) != 0 || ::listen(listener, 0) != 0)) {
            ::close(listener);
            listener = -1;
        }
    }).join();
    if (listener < 0)
        return held;
    held << listener;
    for (int i = 0; i < 4; ++i) {
        const int waiting = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (::connect(waiting, reinterpret_cast<const sockaddr*>(&address), size) != 0) {
            ::close(waiting);
            return errno == EAGAIN ? held : QList<int>{};
        }
        held << waiting;
    }
    return held;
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
    void secondStartAnywhere_data();
    void secondStartAnywhere();
    void nameOfAnotherUser();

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

void TestZcSingleApplication::secondStartAnywhere_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QString>("told");
    QTest::newRow("another display") << QStringList{"DISPLAY=:91"} << QStringList{"DISPLAY=:92"}
                                     << "running on :91";
    QTest::newRow("another session") << QStringList{"XDG_SESSION_ID=3", "DISPLAY=:91"}
                                     << QStringList{"XDG_SESSION_ID=4", "XDG_RUNTIME_DIR=~/session4", "DISPLAY=:91"}
                                     << "running";
    // No data folder, no runtime folder, no lock can be made.
    const QStringList unmade{"HOME=~/file", "XDG_RUNTIME_DIR=~/file/run"};
    QTest::newRow("no lock can be made") << unmade << unmade << "running";
}

// One running copy per data folder: a second start with the same home,
// wherever it is made, finds the first and runs nothing.
void TestZcSingleApplication::secondStartAnywhere()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QString, told);
    QVERIFY(QDir().mkpath(QDir::homePath() + "/session4"));
    QVERIFY(QFile::setPermissions(QDir::homePath() + "/session4", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QFile file(QDir::homePath() + "/file");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QProcess running;
    running.setProcessEnvironment(environment(first));
    running.start(peerProgram(), {"app-anywhere", "hold"});
    QCOMPARE(readLine(running), QString("primary"));
    QCOMPARE(runInstance({"app-anywhere", "check"}, second), QStringList({told}));
    running.closeWriteChannel();
    QVERIFY(running.waitForFinished(kPeerWaitMs));
    QCOMPARE(runInstance({"app-anywhere", "check"}, second), QStringList({"primary"}));
}

// Another user who holds the guard's name with his queue full costs a start
// no waiting, and a start after the runtime folder was removed still finds
// the running copy.
void TestZcSingleApplication::nameOfAnotherUser()
{
    if (::geteuid() != 0)
        QSKIP("a socket of another user needs root to make");
    QProcess earlier;
    earlier.start(peerProgram(), {"-", "hold"});
    QCOMPARE(readLine(earlier), QString("primary"));
    const QList<QByteArray> names = guardNamesOf(earlier.processId());
    QCOMPARE(names.size(), 1);
    earlier.closeWriteChannel();
    QVERIFY(earlier.waitForFinished(kPeerWaitMs));

    const QList<int> his = squat(names.first(), 65534);
    const auto closeHis = qScopeGuard([&his] {
        for (int fd : his)
            ::close(fd);
    });
    QVERIFY(!his.isEmpty());
    QProcess first;
    first.start(peerProgram(), {"-", "timed-hold"});
    QCOMPARE(readLine(first), QString("primary"));
    const QString took = readLine(first);
    QVERIFY2(took.startsWith("guard ") && took.mid(6).toInt() < 1000, qPrintable(took));

    QVERIFY(QDir(QFile::decodeName(qgetenv("XDG_RUNTIME_DIR")) + "/quillet").removeRecursively());
    QCOMPARE(runInstance({"-", "check"}), QStringList({"running"}));
    first.closeWriteChannel();
    QVERIFY(first.waitForFinished(kPeerWaitMs));
}

QTEST_GUILESS_MAIN(TestZcSingleApplication)
#include "tst_zcsingleapplication.moc"
