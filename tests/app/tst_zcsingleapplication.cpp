/*
 * Tests the single-instance guard by running the singlepeer helper as separate processes and
 * reading the lines they print: a holding peer prints "primary" and stays until the test closes
 * its standard input, while a checking peer prints "primary" or "running" and exits. Before each
 * test, init gives it a fresh owner-only XDG_RUNTIME_DIR and an emptied data folder, and cleanup
 * puts the original runtime variable back. The data-driven case changes the environment, a
 * namespace prefix, the program's path or the data folder between a first and a second start. The
 * last case starts three peers at once.
 */
#include "runtimefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a peer may take to start or end: CI machines are loaded.
const int kPeerWaitMs = 120000;

// Resolved from the running test's own folder, so the helper must be built into the same directory
// as this test.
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
        // Every '~' in the change, name and value alike, becomes the current home; for example
        // "HOME=~/linked" sets HOME to the home path followed by /linked.
        change.replace('~', QDir::homePath());
        const int equals = change.indexOf('=');
        // A change ending in '=' drops the variable rather than setting it empty:
        // "XDG_RUNTIME_DIR=" has its '=' at size-1 and is removed, while "DISPLAY=:91" inserts
        // ":91".
        if (equals == change.size() - 1)
            env.remove(change.left(equals));
        else
            env.insert(change.left(equals), change.mid(equals + 1));
    }
    return env;
}

// Runs an instance to its end, through `prefix` (a command that starts the
// program) when given; its output lines.
QStringList runInstance(const QStringList& arguments, const QStringList& changes = {},
                        const QStringList& prefix = {}, const QString& program = peerProgram())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setProcessEnvironment(environment(changes));
    // A prefix such as unshare takes the program and its arguments as its own trailing arguments,
    // so the first word of the joined list is what gets started.
    const QStringList command = prefix + QStringList{program} + arguments;
    process.start(command.first(), command.mid(1));
    // A timeout or a non-zero exit gives the single line "failed", which no expected output here
    // equals, so the caller's comparison fails and shows why.
    if (!process.waitForFinished(kPeerWaitMs) || process.exitCode() != 0)
        return {"failed"};
    // Only standard output is read, because standard error is forwarded to the test's own; empty
    // pieces are skipped, so a trailing newline adds no line.
    return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QString readLine(QProcess& process)
{
    QElapsedTimer clock;
    clock.start();
    // Polls in 100 ms steps until a whole line is buffered, the peer has exited or kPeerWaitMs has
    // passed; after an exit or a timeout it returns whatever partial text remains, often empty, so
    // the caller's comparison fails instead of hanging.
    while (!process.canReadLine() && process.state() != QProcess::NotRunning && clock.elapsed() < kPeerWaitMs)
        process.waitForReadyRead(100);
    return QString::fromUtf8(process.readLine()).trimmed();
}

QString dataFolder()
{
    // Read through QDir::homePath on each call, so it follows the test process's HOME at that
    // moment.
    return QDir::homePath() + "/.Quillet";
}

// Whether `command` runs here (a namespace may be refused to this user).
bool runs(const QStringList& command)
{
    QProcess trial;
    // "true" is appended as the command to run inside, so only the namespace setup itself is
    // tried; a crash or a non-zero exit counts as unavailable.
    trial.start(command.first(), command.mid(1) + QStringList{"true"});
    return trial.waitForFinished(kPeerWaitMs) && trial.exitStatus() == QProcess::NormalExit && trial.exitCode() == 0;
}

} // namespace

// Each slot ends the peers it started before it returns, so no running instance carries over into
// the next test.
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
    void secondStartFindsFirst_data();
    void secondStartFindsFirst();
    void startsAtOnce();

private:
    // The runtime variable as the test run began; cleanup writes it back after each test.
    QByteArray m_runtime;
    // Numbers the tests so that each one gets its own runtime folder: r1, r2 and so on.
    int m_tests = 0;
};

void TestZcSingleApplication::initTestCase()
{
    m_runtime = qgetenv("XDG_RUNTIME_DIR");
}

// Each test its own runtime folder and a new data folder.
void TestZcSingleApplication::init()
{
    // Short: the socket's whole path must fit its address.
    const QString base = QDir::homePath() + "/r" + QString::number(++m_tests);
    QVERIFY(QDir().mkpath(base));
    // Owner-only permissions, as the XDG base directory rules require of a runtime folder.
    QVERIFY(QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Set in this process's environment, which the peers inherit.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base));
    // Clears the data folder so that no socket or other state left by an earlier test is seen.
    QDir(dataFolder()).removeRecursively();
}

void TestZcSingleApplication::cleanup()
{
    qputenv("XDG_RUNTIME_DIR", m_runtime);
}

void TestZcSingleApplication::secondInstanceSeesFirst()
{
    QProcess first;
    first.start(peerProgram(), {"app-one", "hold"});
    // "primary" means this holder took the guard; it keeps it until its input is closed below.
    QCOMPARE(readLine(first), QString("primary"));

    QCOMPARE(runInstance({"app-one", "check"}), QStringList({"running"}));
    // A second check shows that the first checker's exit left the holder's claim in place.
    QCOMPARE(runInstance({"app-one", "check"}), QStringList({"running"}));
    // Another identity runs on its own.
    QCOMPARE(runInstance({"app-two", "check"}), QStringList({"primary"}));
    // So does the program's own identity (its path), and it guards as well.
    QProcess byPath;
    byPath.start(peerProgram(), {"-", "hold"});
    QCOMPARE(readLine(byPath), QString("primary"));
    QCOMPARE(runInstance({"-", "check"}), QStringList({"running"}));
    // Closing standard input is how each holder is told to end.
    byPath.closeWriteChannel();
    QVERIFY(byPath.waitForFinished(kPeerWaitMs));

    first.closeWriteChannel();
    QVERIFY(first.waitForFinished(kPeerWaitMs));
    QCOMPARE(first.exitCode(), 0);
    // Once the holder has exited normally, a new check becomes primary, so the guard was released.
    QCOMPARE(runInstance({"app-one", "check"}), QStringList({"primary"}));
}

void TestZcSingleApplication::messageActivatesWindow()
{
    QProcess first;
    first.start(peerProgram(), {"app-msg", "hold"});
    QCOMPARE(readLine(first), QString("primary"));

    // The sender reports "running" and then the number of messages sent; the holder prints the
    // text with its window state, expected to be not minimized and active.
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
    // SIGKILL gives the holder no chance to clean up, so whatever it left in the data or runtime
    // folder must not block the next start.
    first.kill();
    QVERIFY(first.waitForFinished(kPeerWaitMs));

    QProcess second;
    second.start(peerProgram(), {"app-stale", "hold"});
    QCOMPARE(readLine(second), QString("primary"));
    QCOMPARE(runInstance({"app-stale", "send", "again"}), QStringList({"running", "sent 1"}));
    QCOMPARE(readLine(second), QString("message again minimized 0 active 1"));
    second.closeWriteChannel();
    QVERIFY(second.waitForFinished(kPeerWaitMs));
}

void TestZcSingleApplication::secondStartFindsFirst_data()
{
    // first and second are environment changes for each peer, through is a command prefix for the
    // second peer only, between is a step taken between the two starts, and told is the second
    // peer's expected line.
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("through");
    QTest::addColumn<QString>("between");
    QTest::addColumn<QString>("told");
    const QStringList none;
    // The second peer is expected to report the first peer's display, ":91".
    QTest::newRow("another display") << QStringList{"DISPLAY=:91"} << QStringList{"DISPLAY=:92"} << none << ""
                                     << "running on :91";
    // Its display is told though the first answers nothing.
    QTest::newRow("the first stopped") << QStringList{"DISPLAY=:91"} << QStringList{"DISPLAY=:92"} << none << "stop"
                                       << "running on :91";
    // The second peer also gets another runtime folder, so the data folder is the only thing the
    // two share.
    QTest::newRow("another session") << QStringList{"XDG_SESSION_ID=3"}
                                     << QStringList{"XDG_SESSION_ID=4", "XDG_RUNTIME_DIR=~/session4"} << none << ""
                                     << "running";
    QTest::newRow("no runtime folder") << none << QStringList{"XDG_RUNTIME_DIR="} << none << "" << "running";
    QTest::newRow("network namespace") << none << QStringList{"XDG_RUNTIME_DIR=~/session4"}
                                       << QStringList{"unshare", "-n", "--"} << "" << "running";
    QTest::newRow("container-like") << none << QStringList{"XDG_RUNTIME_DIR="}
                                    << QStringList{"unshare", "-m", "-n", "-u", "--"} << "" << "running";
    // Another uid inside, the same runtime folder.
    QTest::newRow("user namespace") << none << none
                                    << QStringList{"unshare", "-U", "--map-user=4711", "--map-group=4711", "--"} << ""
                                    << "running";
    QTest::newRow("a copy of the program's folder") << none << QStringList{"XDG_RUNTIME_DIR=~/session4"} << none
                                                    << "copy" << "running";
    QTest::newRow("HOME through a link") << none << QStringList{"HOME=~/linked", "XDG_RUNTIME_DIR=~/session4"}
                                         << none << "" << "running";
    QTest::newRow("data folder 0770 at the first start") << none << QStringList{"XDG_RUNTIME_DIR=~/session4"}
                                                         << none << "open" << "running";
    QTest::newRow("the socket removed") << none << QStringList{"XDG_RUNTIME_DIR=~/session4"} << none
                                        << "no socket" << "running";
    // No data folder can be made: the runtime folder's lock decides.
    const QStringList unmade{"HOME=~/file"};
    // Both peers get HOME pointing at a plain file, which init's sibling setup below creates.
    QTest::newRow("no data folder") << unmade << unmade << none << "" << "running";
}

// One running copy per data folder: a second start on the same data folder,
// however it differs from the first, finds the first and runs nothing.
void TestZcSingleApplication::secondStartFindsFirst()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, through);
    QFETCH(QString, between);
    QFETCH(QString, told);
    // A prefix that cannot run for this user skips the row instead of failing it.
    if (!through.isEmpty() && !runs(through))
        QSKIP("this namespace cannot be made here");
    const QString home = QDir::homePath();
    QVERIFY(QDir().mkpath(home + "/session4"));
    // session4 must be owner-only, like any runtime folder.
    QVERIFY(QFile::setPermissions(home + "/session4", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QFile file(home + "/file");
    // A plain file named "file", so that HOME=~/file leaves no usable data folder.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // An earlier row's link is removed first because QFile::link fails when the target already
    // exists.
    QFile::remove(home + "/linked");
    QVERIFY(QFile::link(home, home + "/linked"));
    if (between == "open") {
        // mkdir's mode is reduced by the umask, so the chmod that follows sets 0770 exactly.
        QVERIFY(::mkdir(QFile::encodeName(dataFolder()).constData(), 0770) == 0);
        QVERIFY(::chmod(QFile::encodeName(dataFolder()).constData(), 0770) == 0);
    }
    QString program = peerProgram();
    if (between == "copy") {
        // An earlier row's copy is cleared because QFile::copy does not overwrite an existing
        // file.
        QDir(home + "/copy").removeRecursively();
        QVERIFY(QDir().mkpath(home + "/copy"));
        program = home + "/copy/singlepeer";
        QVERIFY(QFile::copy(peerProgram(), program));
        // The copy is made executable for the owner only.
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    QProcess running;
    running.setProcessEnvironment(environment(first));
    // The first peer always starts from the original path; only the second runs the copy.
    running.start(peerProgram(), {"-", "hold"});
    QCOMPARE(readLine(running), QString("primary"));
    if (between == "no socket") {
        // QDir::System is needed to list socket files; exactly one is expected, and its removal
        // means the second peer cannot find the first through it.
        const QStringList sockets = QDir(dataFolder()).entryList({"single-*.sock"}, QDir::System);
        QCOMPARE(sockets.size(), 1);
        QVERIFY(QFile::remove(dataFolder() + '/' + sockets.first()));
    }
    if (between == "stop")
        QCOMPARE(::kill(pid_t(running.processId()), SIGSTOP), 0);
    // The program's start makes it private meanwhile.
    if (between == "open")
        QVERIFY(::chmod(QFile::encodeName(dataFolder()).constData(), 0700) == 0);
    QCOMPARE(runInstance({"-", "check"}, second, through, program), QStringList({told}));
    if (between == "stop")
        QCOMPARE(::kill(pid_t(running.processId()), SIGCONT), 0);
    running.closeWriteChannel();
    QVERIFY(running.waitForFinished(kPeerWaitMs));
    // With the first peer gone, the same second start becomes primary, so the earlier "running"
    // came from the first peer and not from the environment alone.
    QCOMPARE(runInstance({"-", "check"}, second, through, program), QStringList({"primary"}));
}

// Starts at one moment, each with a runtime folder of its own: exactly one
// runs each time.
void TestZcSingleApplication::startsAtOnce()
{
    const QString home = QDir::homePath();
    // Several rounds make a lost race more likely to show.
    for (int round = 0; round < 5; ++round) {
        QList<QProcess*> starts;
        // The guard closes, waits for and deletes every peer, even when a QVERIFY returns from the
        // round early.
        const auto end = qScopeGuard([&starts] {
            for (QProcess* start : starts) {
                start->closeWriteChannel();
                start->waitForFinished(kPeerWaitMs);
                delete start;
            }
        });
        for (int i = 0; i < 3; ++i) {
            // The folders at-once0, at-once1 and at-once2 differ while HOME, and so the data
            // folder, stays shared.
            const QString runtime = home + QStringLiteral("/at-once%1").arg(i);
            QVERIFY(QDir().mkpath(runtime));
            QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            auto* start = new QProcess;
            starts << start;
            start->setProcessEnvironment(environment({"XDG_RUNTIME_DIR=" + runtime}));
            // No peer is waited for here, so all three race for the guard.
            start->start(peerProgram(), {"-", "hold"});
        }
        QStringList said;
        for (QProcess* start : qAsConst(starts))
            said << readLine(*start);
        // For example "running", "primary", "running" passes, in any order; two "primary" lines
        // fail the round.
        QCOMPARE(said.count("primary"), 1);
        QCOMPARE(said.count("running"), 2);
    }
}

QTEST_GUILESS_MAIN(TestZcSingleApplication)
#include "tst_zcsingleapplication.moc"
