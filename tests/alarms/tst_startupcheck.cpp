#include "alarmoptions.h"
#include "registeralarmkinds.h"
#include "testsupport.h"
#include "zaalarm.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zctimesource.h"

#include <QtCrypto>
#include <QtTest>

// The check for alarms missed while the program was off comes five seconds
// after the event loop first runs, however long the start-up before it took:
// the clock's first frame comes first.
class TestStartupCheck : public QObject
{
    Q_OBJECT

private slots:
    void countsFromTheEventLoop()
    {
        QVERIFY(TestSupport::openDatabase(QStringLiteral("alarms.data")));
        const QDateTime t0(QDate(2024, 4, 20), QTime(12, 0));
        ZcTimeSource::setFixed(t0);
        ZcAlarmManager* manager = ZcAlarmManager::instance();
        registerAlarmKinds(manager);
        int offers = 0;
        manager->setSkippedAlarmsHandler([&](const ZcAlarmManager::SkippedAlarms&) { ++offers; });
        ZcAlarmInstance* event = manager->createAlarm("missed", ZaAlarm::Event);
        QVERIFY(applyAlarmOptions(event->alarm(), {{"Date", "2024-04-19"}, {"Time", "09:00"}}));
        event->setD_createTime(t0.addDays(-3));

        QTest::qSleep(5300); // a long start-up, no event processed
        QElapsedTimer loop;
        loop.start();
        QTest::qWait(200);
        QCOMPARE(offers, 0);
        QTRY_COMPARE_WITH_TIMEOUT(offers, 1, 8000); // a coarse timer may come 5 % early
        QVERIFY2(loop.elapsed() >= 4500, qPrintable(QString::number(loop.elapsed())));
        ZcTimeSource::reset();
    }

private:
    QCA::Initializer m_crypto;
};

QTEST_GUILESS_MAIN(TestStartupCheck)
#include "tst_startupcheck.moc"
