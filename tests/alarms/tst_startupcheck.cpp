#include "alarmoptions.h"
#include "registeralarmkinds.h"
#include "testsupport.h"
#include "zaalarm.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zctimesource.h"

#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QSqlDatabase>
#include <QtCrypto>
#include <QtTest>

// The check for alarms missed while the program was off comes five seconds
// after the event loop first runs, however long the start-up before it took:
// the clock's first frame comes first. The rows are read after that frame,
// and the check waits its five seconds from then, so it sees every row.
class TestStartupCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::openDatabase(QStringLiteral("alarms.data")));
        registerAlarmKinds(ZcAlarmManager::instance());
    }

    void countsFromTheRowsRead()
    {
        const QDateTime t0(QDate(2024, 4, 20), QTime(12, 0));
        ZcTimeSource::setFixed(t0);
        ZcAlarmManager* manager = ZcAlarmManager::instance();
        QStringList offered;
        manager->setSkippedAlarmsHandler([&](const ZcAlarmManager::SkippedAlarms& skipped) { offered << skipped.keys(); });
        ZcAlarmInstance* event = manager->createAlarm("missed", ZaAlarm::Event);
        QVERIFY(applyAlarmOptions(event->alarm(), {{"Date", "2024-04-19"}, {"Time", "09:00"}}));
        event->setD_createTime(t0.addDays(-3));
        QVERIFY(event->save());
        manager->discardAlarm("missed"); // stored only, as before a start

        QTest::qSleep(5300); // a long start-up, no event processed
        QTest::qWait(1000); // the event loop runs; the first clock frame
        QCOMPARE(manager->loadAlarms(), 1);
        QElapsedTimer read;
        read.start();
        QTest::qWait(200);
        QVERIFY(offered.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(offered.size(), 1, 9000); // a coarse timer may come 5 % early
        QVERIFY2(read.elapsed() >= 4500, qPrintable(QString::number(read.elapsed())));
        QCOMPARE(offered, QStringList({"missed"}));
        ZcTimeSource::reset();
    }

    // A read stopped part-way (the program is asked to leave) files the rows
    // read until then, and the missed check then judges and writes nothing.
    void aStoppedReadChecksNothing()
    {
        const QDateTime t0(QDate(2024, 4, 20), QTime(12, 0));
        ZcTimeSource::setFixed(t0);
        ZcAlarmManager* manager = ZcAlarmManager::instance();
        QDjangoQuerySet<ZcAlarmInstance>().remove();
        const int stored = 600;
        QDjango::database().transaction();
        for (int i = 0; i < stored; ++i) {
            const QString name = QString("missed %1").arg(i, 4, 10, QChar('0'));
            ZcAlarmInstance* event = manager->createAlarm(name, ZaAlarm::Event);
            QVERIFY(applyAlarmOptions(event->alarm(), {{"Date", "2024-04-19"}, {"Time", "09:00"}}));
            event->setD_createTime(t0.addDays(-3));
            QVERIFY(manager->saveAlarm(event));
            manager->discardAlarm(name);
        }
        QVERIFY(QDjango::database().commit());
        const QList<QVariantList> before = QDjangoQuerySet<ZcAlarmInstance>().valuesList();

        ZcAlarmManager reader;
        QStringList offered;
        reader.setSkippedAlarmsHandler([&](const ZcAlarmManager::SkippedAlarms& skipped) { offered << skipped.keys(); });
        int asked = 0;
        reader.setLeaveRequested([&] { return ++asked > 1; });
        QCOMPARE(reader.loadAlarms(), -1);
        const int filed = reader.alarmCount(ZaAlarm::AllCategories);
        QVERIFY2(filed > 0 && filed < stored, qPrintable(QString::number(filed)));

        reader.on_skippedAlarmTimer_timeout();
        QTest::qWait(100);
        QVERIFY(offered.isEmpty());
        QCOMPARE(QDjangoQuerySet<ZcAlarmInstance>().valuesList(), before);

        // The next start reads them all.
        ZcAlarmManager next;
        QCOMPARE(next.loadAlarms(), stored);
        ZcTimeSource::reset();
    }

private:
    QCA::Initializer m_crypto;
};

QTEST_GUILESS_MAIN(TestStartupCheck)
#include "tst_startupcheck.moc"
