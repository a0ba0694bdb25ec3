#include "systemactions.h"

#include <QtTest>

class TestSystemActions : public QObject
{
    Q_OBJECT

private slots:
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

    // The real back-end refuses every action while tests run.
    void logindRefusesUnderTests()
    {
        QVERIFY2(qEnvironmentVariableIsSet("QUILLET_TEST"), "the test runner must set QUILLET_TEST");
        for (int action = ShutdownAction; action <= LockWorkstationAction; ++action)
            QVERIFY(!performSystemAction(action));
    }
};

QTEST_GUILESS_MAIN(TestSystemActions)
#include "tst_systemactions.moc"
