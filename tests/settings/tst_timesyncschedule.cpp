/*
 * Checks ZcTimeSyncSchedule in four ways. It clamps its interval in minutes to 1..1440 and runs a
 * repeating timer only while automatic. A failed request is reported through
 * synchronizeFinished(false) and problem(), whether the port is closed or held by another user. A
 * second synchronize() silently replaces one in flight. The chosen server follows its row while
 * rows of the servers() model are removed or inserted. Each test builds its own schedule, so no
 * state passes between them.
 */
#include "foreignlistener.h"
#include "scriptedtcpserver.h"
#include "zctimesyncschedule.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

class TestTimeSyncSchedule : public QObject
{
    Q_OBJECT

private slots:
    void repeatRunsWithoutAPage();
    void foreignServiceIsNamed();
    void runningRequestIsDropped();
    void choiceFollowsTheList_data();
    void choiceFollowsTheList();
};

void TestTimeSyncSchedule::repeatRunsWithoutAPage()
{
    ZcTimeSyncSchedule schedule;
    // The timer is looked up by object name, so renaming that child breaks this test before
    // anything else is checked.
    auto* timer = schedule.findChild<QTimer*>(QStringLiteral("ntpUpdateTimer"));
    QVERIFY(timer);
    // A new schedule starts at 30 minutes; the next calls show the clamp: 5000 becomes 1440 and 0
    // becomes 1.
    QCOMPARE(schedule.minutes(), 30);
    schedule.setMinutes(5000);
    QCOMPARE(schedule.minutes(), 1440);
    schedule.setMinutes(0);
    QCOMPARE(schedule.minutes(), 1);
    // Setting minutes alone never starts the timer; only setAutomatic(true) does.
    QVERIFY(!timer->isActive());
    schedule.setAutomatic(true);
    QVERIFY(timer->isActive());
    // The interval is minutes times 60000 ms: the clamped 1 minute gives 60000, and 90 minutes
    // gives 5400000, applied to a timer that is already running.
    QCOMPARE(timer->interval(), 60000);
    schedule.setMinutes(90);
    QCOMPARE(timer->interval(), 90 * 60000);

    // A service port nobody listens on: the request fails at once, and says why.
    schedule.setDefaultServers();
    schedule.setServicePort(ScriptedTcpServer::closedPort());
    QSignalSpy due(&schedule, &ZcTimeSyncSchedule::synchronizeDue);
    QSignalSpy finished(&schedule, &ZcTimeSyncSchedule::synchronizeFinished);
    // Shrinking the running timer's interval to 10 ms makes synchronizeDue fire within the QTRY
    // timeout instead of after 90 minutes.
    timer->setInterval(10);
    // At least one, because the timer repeats and may fire again before the checks run.
    QTRY_VERIFY(due.count() >= 1);
    QTRY_VERIFY(finished.count() >= 1);
    // The first argument of the first emission is the success flag.
    QCOMPARE(finished.first().first().toBool(), false);
    QVERIFY2(schedule.problem().startsWith(QStringLiteral("Cannot connect to the time service")),
             qPrintable(schedule.problem()));
    schedule.setAutomatic(false);
    QVERIFY(!timer->isActive());
}

// Another user listening on the service's port hears nothing, and the
// schedule says whose listener it found.
void TestTimeSyncSchedule::foreignServiceIsNamed()
{
    if (::getuid() != 0)
        QSKIP("only root can listen as another user");
    ForeignListener foreign(65534, false);
    QVERIFY(foreign.port());
    ZcTimeSyncSchedule schedule;
    schedule.setDefaultServers();
    schedule.setServicePort(foreign.port());
    QSignalSpy finished(&schedule, &ZcTimeSyncSchedule::synchronizeFinished);
    schedule.synchronize();
    QVERIFY(finished.wait(8000));
    QCOMPARE(finished.first().first().toBool(), false);
    // The trailing space keeps a longer id that starts with these digits from matching.
    QVERIFY2(schedule.problem().contains(QStringLiteral("user 65534 ")), qPrintable(schedule.problem()));
    QTRY_VERIFY(foreign.done());
    // An empty capture shows the schedule wrote nothing to a listener it did not accept.
    QCOMPARE(foreign.received(), QByteArray());
}

// A request made while one runs drops it without a word: only the new one's
// outcome is told.
void TestTimeSyncSchedule::runningRequestIsDropped()
{
    ScriptedTcpServer service({"OK"}, false);
    ZcTimeSyncSchedule schedule;
    schedule.setDefaultServers();
    schedule.setServicePort(service.port());
    QSignalSpy finished(&schedule, &ZcTimeSyncSchedule::synchronizeFinished);
    schedule.synchronize();
    // Waiting until the service has received bytes guarantees the second request replaces one that
    // is really under way.
    QTRY_VERIFY(!service.received.isEmpty());
    schedule.synchronize();
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() >= 1, 8000);
    // The extra 300 ms gives a late signal from the dropped request time to arrive, which would
    // make the count 2.
    QTest::qWait(300);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(schedule.problem(), QString());
}

// Rows taken away or put in move the chosen server with its row; its own
// removal chooses the row that takes its place.
void TestTimeSyncSchedule::choiceFollowsTheList_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("removeAt");
    QTest::addColumn<int>("insertAt");
    QTest::addColumn<QString>("host");
    // With chosen row 3, removing row 1 moves the host to row 2, and removing row 5 leaves it in
    // place; either way the host is unchanged.
    QTest::newRow("removed before") << 3 << 1 << -1 << "europe.pool.ntp.org";
    QTest::newRow("removed after") << 3 << 5 << -1 << "europe.pool.ntp.org";
    // Removing the chosen row itself makes the row that slides into index 3 the choice.
    QTest::newRow("itself removed") << 3 << 3 << -1 << "north-america.pool.ntp.org";
    QTest::newRow("last removed") << 6 << 6 << -1 << "oceania.pool.ntp.org";
    QTest::newRow("put in before") << 3 << -1 << 0 << "europe.pool.ntp.org";
    // An index of 40, past the seven default rows, still yields a host, as the expected value
    // shows.
    QTest::newRow("out of range") << 40 << -1 << -1 << "debian.pool.ntp.org";
}

void TestTimeSyncSchedule::choiceFollowsTheList()
{
    QFETCH(int, chosen);
    QFETCH(int, removeAt);
    QFETCH(int, insertAt);
    QFETCH(QString, host);
    ZcTimeSyncSchedule schedule;
    // Before any server list is set, nothing is chosen.
    QCOMPARE(schedule.currentServer(), -1);
    schedule.setDefaultServers();
    QCOMPARE(schedule.servers()->rowCount(), 7);
    schedule.setCurrentServer(chosen);
    if (removeAt >= 0)
        schedule.servers()->removeRow(removeAt);
    if (insertAt >= 0)
        schedule.servers()->insertRow(insertAt, new QStandardItem(QStringLiteral("time.example")));
    QCOMPARE(schedule.currentHost(), host);
    // Every row checked here resolves to port 123.
    QCOMPARE(schedule.currentPort().toInt(), 123);

    schedule.clearServers();
    QCOMPARE(schedule.currentServer(), -1);
    QVERIFY(schedule.currentHost().isEmpty());
    // Adding to an empty list chooses the new row at once, and its port keeps the string it was
    // given.
    schedule.addServer(QStringLiteral("time.example"), QStringLiteral("10123"));
    QCOMPARE(schedule.currentServer(), 0);
    QCOMPARE(schedule.currentPort().toString(), QStringLiteral("10123"));
}

QTEST_GUILESS_MAIN(TestTimeSyncSchedule)
#include "tst_timesyncschedule.moc"
