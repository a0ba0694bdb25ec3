// Runs the real program from the build's program folder in a fresh HOME.
#include "testsupport.h"
#include "zcsharedmemory.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstStartCreatesDatabase();
    void secondInstanceExitsAtOnce();
    void elevatedStartRelaunchesAndExits();
    void quitLeavesWithZero();
    void damagedDatabaseIsKeptAside();
    void terminateStopsTheClock();
    void terminateDuringStartEndsCleanly_data();
    void terminateDuringStartEndsCleanly();
    void startedElsewhereWorksInItsFolder();

private:
    QProcess* start(const QProcessEnvironment& env, const QString& folder = QString());
    static bool waitFor(const std::function<bool()>& condition, int ms);
    QString databaseFile() const { return QDir::homePath() + "/.Quillet/database-b2180.data"; }

    QList<QProcess*> m_processes;
};

void TestStartup::init()
{
    QDir(QDir::homePath() + "/.Quillet").removeRecursively();
}

void TestStartup::cleanup()
{
    for (QProcess* p : qAsConst(m_processes)) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
            p->waitForFinished(2000);
        }
        delete p;
    }
    m_processes.clear();
}

QProcess* TestStartup::start(const QProcessEnvironment& env, const QString& folder)
{
    auto* p = new QProcess;
    m_processes << p;
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(folder.isEmpty() ? TestSupport::binDir() : folder);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(TestSupport::binDir() + "/QuilletApp", QStringList());
    return p;
}

bool TestStartup::waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}

void TestStartup::firstStartCreatesDatabase()
{
    QProcess* first = start(QProcessEnvironment::systemEnvironment());
    QVERIFY(first->waitForStarted());
    QVERIFY2(waitFor([this] { return QFileInfo(databaseFile()).size() > 0; }, 15000), "no database file");

    QFile db(databaseFile());
    QVERIFY(db.open(QIODevice::ReadOnly));
    QCOMPARE(db.read(16), QByteArray("SQLite format 3\0", 16));
    const QStringList names = QDir(QDir::homePath() + "/.Quillet").entryList(QDir::Files);
    for (const QString& name : names)
        QVERIFY2(!name.contains('\\'), qPrintable(name));

    QTest::qWait(500);
    QCOMPARE(first->state(), QProcess::Running);
}

void TestStartup::secondInstanceExitsAtOnce()
{
    QProcess* first = start(QProcessEnvironment::systemEnvironment());
    QVERIFY(waitFor([this] { return QFileInfo(databaseFile()).size() > 0; }, 15000));

    QProcess* second = start(QProcessEnvironment::systemEnvironment());
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);

    QTest::qWait(300);
    QCOMPARE(first->state(), QProcess::Running);
}

void TestStartup::elevatedStartRelaunchesAndExits()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUILLET_SIMULATE_ELEVATED", "1");
    QProcess* elevated = start(env);
    QVERIFY(elevated->waitForFinished(10000));
    QCOMPARE(elevated->exitCode(), 0);
    QVERIFY(!QFileInfo::exists(QDir::homePath() + "/.Quillet"));
}

void TestStartup::quitLeavesWithZero()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUILLET_QUIT_WHEN_STARTED", "1");
    QProcess* p = start(env);
    QVERIFY(p->waitForFinished(15000));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    QVERIFY(QFileInfo(databaseFile()).size() > 0);
}

void TestStartup::damagedDatabaseIsKeptAside()
{
    QVERIFY(QDir().mkpath(QDir::homePath() + "/.Quillet"));
    QFile damaged(databaseFile());
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    QByteArray junk(8192, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 7919 + 13) % 251);
    damaged.write(junk);
    damaged.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUILLET_QUIT_WHEN_STARTED", "1");
    QProcess* p = start(env);
    QVERIFY(p->waitForFinished(15000));
    QCOMPARE(p->exitCode(), 0);

    const QStringList kept = QDir(QDir::homePath() + "/.Quillet").entryList({"database-b2180.data.damaged-*"});
    QCOMPARE(kept.size(), 1);
    QFile keptFile(QDir::homePath() + "/.Quillet/" + kept.first());
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), junk);
    QFile fresh(databaseFile());
    QVERIFY(fresh.open(QIODevice::ReadOnly));
    QCOMPARE(fresh.read(16), QByteArray("SQLite format 3\0", 16));
}

void TestStartup::terminateStopsTheClock()
{
    const QString block = "/dev/shm" + ZcSharedMemory::segmentName("Hourpane_ClockHook_SharedData");
    QProcess* p = start(QProcessEnvironment::systemEnvironment());
    QVERIFY2(waitFor([&] { return QFileInfo::exists(block); }, 15000), "the companion never created its block");

    p->terminate();
    QVERIFY(p->waitForFinished(15000));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    QVERIFY2(waitFor([&] { return !QFileInfo::exists(block); }, 5000), "the companion's block was left behind");
}

namespace {

// The signals the process catches, from /proc.
quint64 caughtSignals(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return line.mid(7).trimmed().toULongLong(nullptr, 16);
    }
    return 0;
}

}

void TestStartup::terminateDuringStartEndsCleanly_data()
{
    QTest::addColumn<int>("delay");
    QTest::newRow("at once") << 0;
    QTest::newRow("20 ms") << 20;
    QTest::newRow("80 ms") << 80;
    QTest::newRow("200 ms") << 200;
    QTest::newRow("500 ms") << 500;
}

void TestStartup::terminateDuringStartEndsCleanly()
{
    QFETCH(int, delay);
    const QString block = "/dev/shm" + ZcSharedMemory::segmentName("Hourpane_ClockHook_SharedData");
    QProcess* p = start(QProcessEnvironment::systemEnvironment());
    QVERIFY(p->waitForStarted());
    const quint64 sigterm = quint64(1) << (SIGTERM - 1);
    QVERIFY2(waitFor([&] { return (caughtSignals(p->processId()) & sigterm) != 0; }, 15000),
             "SIGTERM is never caught");
    if (delay > 0)
        QThread::msleep(delay);
    p->terminate();
    QVERIFY2(p->waitForFinished(15000), "the request was lost");
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    QVERIFY2(waitFor([&] { return !QFileInfo::exists(block); }, 5000), "the companion's block was left behind");
}

void TestStartup::startedElsewhereWorksInItsFolder()
{
    // Skins/, Fonts/ and Languages/ are found from the program's folder, not
    // from the folder the program was started in.
    const QString block = "/dev/shm" + ZcSharedMemory::segmentName("Hourpane_ClockHook_SharedData");
    QProcess* p = start(QProcessEnvironment::systemEnvironment(), QDir::homePath());
    QVERIFY2(waitFor([&] { return QFileInfo::exists(block); }, 15000), "the clock did not start");
    p->terminate();
    QVERIFY(p->waitForFinished(15000));
    QCOMPARE(p->exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
