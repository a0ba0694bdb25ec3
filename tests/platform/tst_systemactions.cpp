/*
 * Tests performSystemAction and performThroughLogind. A pluggable backend records action codes,
 * and the real logind road runs against a private dbus-daemon. That bus serves a fake logind
 * manager and session from a worker thread, so blocking calls from the test thread can be answered
 * or left waiting. The session logs its calls into the manager's list, giving one ordered record
 * of what reached the bus. Each logind row first sets the answer and delay through answer(), then
 * calls, then compares the recorded calls. init and cleanup reset the backend around each test.
 */
#include "systemactions.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QMutex>
#include <QThread>
#include <QtTest>

// logind's manager and session on a private bus: records the calls, answers
// the "Can..." questions with `canAnswer` after `delayMs`. Served from a thread
// of its own, as logind answers while the caller blocks.
class FakeLogind : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    // Returns a copy under the mutex, as the list is appended from the bus thread.
    QStringList calls()
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }
    // Questions answered since the last answer() call.
    int answered()
    {
        QMutexLocker lock(&m_mutex);
        return m_answered;
    }
    // Forgets the calls so far; the next questions are answered so.
    void answer(const QString& can, int delayMs)
    {
        QMutexLocker lock(&m_mutex);
        m_calls.clear();
        m_answered = 0;
        m_canAnswer = can;
        m_delayMs = delayMs;
    }

public slots:
    QString CanPowerOff() { return can("CanPowerOff"); }
    QString CanReboot() { return can("CanReboot"); }
    void PowerOff(bool interactive) { record(interactive ? "PowerOff interactive" : "PowerOff"); }
    void Reboot(bool interactive) { record(interactive ? "Reboot interactive" : "Reboot"); }
    // The pid is ignored; the path returned is the one where FakeLogindSession is registered.
    QDBusObjectPath GetSessionByPID(uint)
    {
        record("GetSessionByPID");
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/login1/session/_31"));
    }

public:
    void record(const QString& call)
    {
        QMutexLocker lock(&m_mutex);
        m_calls << call;
    }

private:
    // Records before sleeping, so a question is listed even when the caller gives up. The mutex is
    // released during the sleep so the test thread can read calls() and answered().
    QString can(const QString& call)
    {
        record(call);
        int delay = 0;
        QString answer;
        {
            QMutexLocker lock(&m_mutex);
            delay = m_delayMs;
            answer = m_canAnswer;
        }
        QThread::msleep(delay);
        QMutexLocker lock(&m_mutex);
        // Counted only after the delay, so answered() stays 0 while a slow answer is pending.
        ++m_answered;
        return answer;
    }

    QMutex m_mutex;
    QStringList m_calls;
    int m_answered = 0;
    QString m_canAnswer = QStringLiteral("yes");
    int m_delayMs = 0;
};

// Logs Lock and Terminate into the manager's list, keeping one ordered record of the calls.
class FakeLogindSession : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")

public:
    explicit FakeLogindSession(FakeLogind* manager)
        : m_manager(manager)
    {
    }

public slots:
    void Lock() { m_manager->record("Lock _31"); }
    void Terminate() { m_manager->record("Terminate _31"); }

private:
    FakeLogind* m_manager;
};

class TestSystemActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_busDir.isValid());
        // A private bus daemon in its own temporary folder prints its address on stdout.
        m_daemon.start("dbus-daemon", {"--config-file=/usr/share/dbus-1/session.conf", "--nofork",
                                       "--address=unix:dir=" + m_busDir.path(), "--print-address=1"});
        QVERIFY(m_daemon.waitForStarted(5000));
        // The address line may arrive after the process starts, hence the retry.
        QTRY_VERIFY_WITH_TIMEOUT(m_daemon.canReadLine(), 5000);
        const QString address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        m_bus.reset(new QDBusConnection(QDBusConnection::connectToBus(address, "client")));
        QVERIFY(m_bus->isConnected());

        // The fake logind: its own connection, its objects in their own thread.
        QDBusConnection service = QDBusConnection::connectToBus(address, "logind");
        QVERIFY(service.registerService("org.freedesktop.login1"));
        m_logind = new FakeLogind;
        m_session = new FakeLogindSession(m_logind);
        // The objects leave the test thread so their answers come while the test thread blocks in
        // a call.
        m_logind->moveToThread(&m_thread);
        m_session->moveToThread(&m_thread);
        m_thread.start();
        QVERIFY(service.registerObject("/org/freedesktop/login1", m_logind, QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerObject("/org/freedesktop/login1/session/_31", m_session,
                                       QDBusConnection::ExportAllSlots));
    }
    void cleanupTestCase()
    {
        // Connections close before the thread stops, and the objects are deleted only after it has
        // ended.
        m_bus.reset();
        QDBusConnection::disconnectFromBus("client");
        QDBusConnection::disconnectFromBus("logind");
        m_thread.quit();
        m_thread.wait();
        delete m_session;
        delete m_logind;
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

    // A default-constructed backend is set before and after each test, so a test's lambda does not
    // outlive it.
    void init() { setSystemActionBackend(SystemActionBackend()); }
    void cleanup() { setSystemActionBackend(SystemActionBackend()); }

    void codesReachTheBackend_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("recorded"); // -1: the backend is not asked
        QTest::addColumn<bool>("result");
        QTest::newRow("shutdown") << 0 << true << int(ShutdownAction) << true;
        QTest::newRow("restart refused") << 1 << false << int(RestartAction) << false;
        QTest::newRow("log off") << 2 << true << int(LogOffAction) << true;
        QTest::newRow("lock refused") << 3 << false << int(LockWorkstationAction) << false;
        // Codes outside the known actions never reach the backend, and the call still returns
        // true.
        QTest::newRow("unknown 7") << 7 << false << -1 << true;
        QTest::newRow("negative") << -1 << false << -1 << true;
    }
    void codesReachTheBackend()
    {
        QFETCH(int, action);
        QFETCH(bool, answer);
        QFETCH(int, recorded);
        QFETCH(bool, result);
        QList<int> calls;
        setSystemActionBackend([&](ZeSystemAction code) {
            calls << int(code);
            return answer;
        });
        QCOMPARE(performSystemAction(action), result);
        QCOMPARE(calls, recorded < 0 ? QList<int>() : QList<int>{recorded});
    }

    // The logind road, through D-Bus to a logind of the test's own.
    void logindRoad_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("can");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("shutdown") << 0 << "yes" << 0 << true << QStringList{"CanPowerOff", "PowerOff"};
        QTest::newRow("restart") << 1 << "yes" << 0 << true << QStringList{"CanReboot", "Reboot"};
        // An answer other than "yes" stops at the question, and the result is false.
        QTest::newRow("shutdown not allowed") << 0 << "challenge" << 0 << false << QStringList{"CanPowerOff"};
        // Log off and lock ask no "Can..." question; they find the session by pid and call it
        // there.
        QTest::newRow("log off") << 2 << "no" << 0 << true << QStringList{"GetSessionByPID", "Terminate _31"};
        QTest::newRow("lock") << 3 << "no" << 0 << true << QStringList{"GetSessionByPID", "Lock _31"};
        // A logind that does not answer in time is a failure after a second,
        // not a clock stopped for the call's default 25 s.
        QTest::newRow("slow answer") << 1 << "yes" << 5000 << false << QStringList{"CanReboot"};
    }
    void logindRoad()
    {
        QFETCH(int, action);
        QFETCH(QString, can);
        QFETCH(int, delayMs);
        QFETCH(bool, result);
        QFETCH(QStringList, calls);
        m_logind->answer(can, delayMs);
        QCOMPARE(performThroughLogind(ZeSystemAction(action), *m_bus), result);
        // A slow logind is given up on before it answers.
        if (delayMs > 0)
            QCOMPARE(m_logind->answered(), 0);
        QThread::msleep(delayMs); // the late answer goes nowhere
        // The calls come from the bus thread, so the comparison retries until they appear.
        QTRY_COMPARE(m_logind->calls(), calls);
    }

    // The real back-end refuses every action while tests run.
    void logindRefusesUnderTests()
    {
        // QUILLET_TEST must be set by the test runner, or this test fails.
        QVERIFY2(qEnvironmentVariableIsSet("QUILLET_TEST"), "the test runner must set QUILLET_TEST");
        // Every code from ShutdownAction to LockWorkstationAction is tried.
        for (int action = ShutdownAction; action <= LockWorkstationAction; ++action)
            QVERIFY(!performSystemAction(action));
        for (int action = ShutdownAction; action <= LockWorkstationAction; ++action)
            QVERIFY(!performThroughLogind(ZeSystemAction(action), QDBusConnection::systemBus()));
    }

private:
    QTemporaryDir m_busDir;
    QProcess m_daemon;
    QScopedPointer<QDBusConnection> m_bus;
    QThread m_thread;
    FakeLogind* m_logind = nullptr;
    FakeLogindSession* m_session = nullptr;
};

QTEST_GUILESS_MAIN(TestSystemActions)
#include "tst_systemactions.moc"
