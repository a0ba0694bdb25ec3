#include "zaalarm.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "testsupport.h"

#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QtTest>

Q_DECLARE_METATYPE(const ZcAlarmInstance*)

namespace {

// A kind with a single occurrence at `due`.
class TestAlarm : public ZaAlarm
{
public:
    TestAlarm(const QDateTime& due, int type)
        : m_due(due)
        , m_type(type)
    {
    }
    QDateTime nextAlarm(const QDateTime& from) const override { return m_due > from ? m_due : QDateTime(); }
    int type() const override { return m_type; }
    QVariant data(const QString& key) const override
    {
        if (key.compare(QLatin1String("birthday"), Qt::CaseInsensitive) == 0)
            return QDateTime(m_due.date(), QTime(0, 0));
        return QVariant();
    }

private:
    QDateTime m_due;
    int m_type;
};

void storeAlarm(const QString& name, bool active = true)
{
    ZcAlarmInstance instance;
    instance.setA_name(name);
    instance.setG_isActive(active);
    QVERIFY(instance.save());
}

QStringList names(const QList<ZcAlarmInstance*>& instances)
{
    QStringList result;
    for (const ZcAlarmInstance* instance : instances)
        result << instance->a_name();
    return result;
}

}

class TestAlarmManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void table();
    void accessorAndSecondConstruction();
    void saveAndLoad();
    void laterRowOfSameNameWins();
    void nextAlarmWithSnooze_data();
    void nextAlarmWithSnooze();
    void withoutKind();
    void upcomingAlarms();
    void upcomingAlarmsMask_data();
    void upcomingAlarmsMask();
    void nextBirthdays();

private:
    QDateTime m_now;
};

void TestAlarmManager::initTestCase()
{
    QVERIFY(TestSupport::openDatabase(QStringLiteral("alarms.data")));
    QVERIFY(!QDjango::isDebugEnabled());
    qRegisterMetaType<const ZcAlarmInstance*>();
    ZcAlarmManager::instance();
    m_now = QDateTime(QDate(2024, 4, 20), QTime(12, 0));
}

void TestAlarmManager::init()
{
    QDjangoQuerySet<ZcAlarmInstance>().remove();
}

void TestAlarmManager::table()
{
    const QStringList expected = {
        "id integer",          "a_name text",        "b_type integer",      "c_alarmData blob",
        "d_createTime datetime", "e_lastActive datetime", "f_snoozeTime integer", "g_isActive bool",
        "h_tasksData blob",    "i_remindersData blob", "j_parent integer",
    };
    QCOMPARE(TestSupport::tableColumns("zcalarminstance"), expected);
}

void TestAlarmManager::accessorAndSecondConstruction()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    QObject other;
    QCOMPARE(ZcAlarmManager::instance(&other), manager);
    QVERIFY(!manager->parent());

    storeAlarm("kept");
    {
        ZcAlarmManager second; // the table exists: left as it is
        QCOMPARE(second.loadAlarms(), 1);
        QVERIFY(second.findAlarm("kept"));
    }
    QCOMPARE(QDjangoQuerySet<ZcAlarmInstance>().count(), 1);
}

void TestAlarmManager::saveAndLoad()
{
    const QDateTime created(QDate(2024, 3, 1), QTime(8, 30, 15, 250));
    {
        ZcAlarmInstance fresh;
        QCOMPARE(fresh.b_type(), 0);
        QVERIFY(!fresh.e_lastActive().isValid());
        QVERIFY(fresh.g_isActive());
        QCOMPARE(fresh.j_parent(), -1);
        QVERIFY(qAbs(fresh.d_createTime().secsTo(QDateTime::currentDateTime())) < 5);

        fresh.setA_name("new");
        QVERIFY(fresh.save()); // empty last-fired time and empty blobs
    }
    {
        ZcAlarmInstance full;
        full.setA_name("full");
        full.setB_type(ZaAlarm::Birthday);
        full.setC_alarmData("alarm\0data");
        full.setD_createTime(created);
        full.setE_lastActive(created.addDays(1));
        full.setF_snoozeTime(15);
        full.setG_isActive(false);
        full.setH_tasksData("tasks");
        full.setI_remindersData("reminders");
        full.setJ_parent(7);
        QVERIFY(full.save());
    }

    ZcAlarmManager manager;
    QSignalSpy changed(&manager, &ZcAlarmManager::alarmsMapChanged);
    QCOMPARE(manager.loadAlarms(), 2);
    QCOMPARE(changed.count(), 2);

    const ZcAlarmInstance* fresh = manager.findAlarm("new");
    QVERIFY(fresh);
    QVERIFY(!fresh->e_lastActive().isValid());
    QVERIFY(fresh->c_alarmData().isEmpty());
    QVERIFY(fresh->g_isActive());
    QCOMPARE(fresh->j_parent(), -1);
    QVERIFY(!fresh->alarm());

    const ZcAlarmInstance* full = manager.findAlarm("full");
    QVERIFY(full);
    QVERIFY(changed.at(0).at(0).value<const ZcAlarmInstance*>() == fresh
            || changed.at(1).at(0).value<const ZcAlarmInstance*>() == fresh);
    QCOMPARE(full->b_type(), int(ZaAlarm::Birthday)); // kept for the kind to come
    QCOMPARE(full->c_alarmData(), QByteArray("alarm\0data"));
    QCOMPARE(full->d_createTime(), created);
    QCOMPARE(full->e_lastActive(), created.addDays(1));
    QCOMPARE(full->f_snoozeTime(), 15);
    QCOMPARE(full->g_isActive(), false);
    QCOMPARE(full->h_tasksData(), QByteArray("tasks"));
    QCOMPARE(full->i_remindersData(), QByteArray("reminders"));
    QCOMPARE(full->j_parent(), 7);
}

void TestAlarmManager::laterRowOfSameNameWins()
{
    storeAlarm("twin", true);
    storeAlarm("twin", false);
    ZcAlarmManager manager;
    QSignalSpy changed(&manager, &ZcAlarmManager::alarmsMapChanged);
    QCOMPARE(manager.loadAlarms(), 2);
    QCOMPARE(changed.count(), 2);
    QVERIFY(manager.findAlarm("twin"));
    QCOMPARE(manager.findAlarm("twin")->g_isActive(), false);
}

void TestAlarmManager::nextAlarmWithSnooze_data()
{
    QTest::addColumn<int>("snooze");
    QTest::addColumn<int>("minutesAfterDue"); // from = due + this
    QTest::addColumn<int>("expectedAfterDue"); // -1: invalid

    QTest::newRow("no snooze, before") << 0 << -10 << 0;
    QTest::newRow("no snooze, after") << 0 << 2 << -1;
    QTest::newRow("snoozed 5, after") << 5 << 2 << 5;
    QTest::newRow("snoozed 5, past the snooze") << 5 << 6 << -1;
}

void TestAlarmManager::nextAlarmWithSnooze()
{
    QFETCH(int, snooze);
    QFETCH(int, minutesAfterDue);
    QFETCH(int, expectedAfterDue);

    ZcAlarmInstance instance;
    instance.setAlarm(new TestAlarm(m_now, ZaAlarm::OnceAlarm));
    instance.setF_snoozeTime(snooze);
    const QDateTime next = instance.nextAlarm(m_now.addSecs(minutesAfterDue * 60));
    if (expectedAfterDue < 0)
        QVERIFY(!next.isValid());
    else
        QCOMPARE(next, m_now.addSecs(expectedAfterDue * 60));
}

void TestAlarmManager::withoutKind()
{
    ZcAlarmInstance instance;
    QVERIFY(!instance.nextAlarm(m_now).isValid());
    QVERIFY(!instance.data("birthday").isValid());

    instance.setAlarm(new TestAlarm(m_now.addDays(3), ZaAlarm::Birthday));
    QCOMPARE(instance.b_type(), int(ZaAlarm::Birthday));
    QCOMPARE(instance.data("BirthDay"), QVariant(QDateTime(m_now.date().addDays(3), QTime(0, 0))));
}

void TestAlarmManager::upcomingAlarms()
{
    const QStringList stored = {"a", "b", "c", "d", "e", "inactive", "noNext", "atLimit", "event", "noKind"};
    for (const QString& name : stored)
        storeAlarm(name, name != "inactive");
    ZcAlarmManager manager;
    QCOMPARE(manager.loadAlarms(), stored.size());

    auto give = [&](const char* name, qint64 minutes, int type = ZaAlarm::OnceAlarm) {
        manager.findAlarm(name)->setAlarm(new TestAlarm(m_now.addSecs(minutes * 60), type));
    };
    give("a", 300);
    give("b", 60);
    give("c", 60); // same moment as b: name order
    give("d", 10 * 24 * 60);
    give("e", 30);
    give("inactive", 1);
    give("noNext", -5);
    give("atLimit", 14 * 24 * 60);
    give("event", 2, ZaAlarm::Event);

    QCOMPARE(names(manager.upcomingAlarms(m_now, 14, 3, ZaAlarm::AlarmCategory)), QStringList({"e", "b", "c"}));
    QCOMPARE(names(manager.upcomingAlarms(m_now, 14, 100, ZaAlarm::AlarmCategory)),
             QStringList({"e", "b", "c", "a", "d"}));
    QCOMPARE(names(manager.upcomingAlarms(m_now, 14, 100, ZaAlarm::AllCategories)),
             QStringList({"event", "e", "b", "c", "a", "d"}));
    QCOMPARE(names(manager.upcomingAlarms(m_now, 1, 100, ZaAlarm::AlarmCategory)), QStringList({"e", "b", "c", "a"}));
    QVERIFY(manager.upcomingAlarms(m_now, 14, 0, ZaAlarm::AllCategories).isEmpty());
    QVERIFY(manager.upcomingAlarms(m_now, 14, 3, ZaAlarm::BirthdayCategory).isEmpty());
}

void TestAlarmManager::upcomingAlarmsMask_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("listed");

    QTest::newRow("once, alarms") << 1 << 1 << true;
    QTest::newRow("periodic, alarms") << 7 << 1 << true;
    QTest::newRow("periodic, events") << 7 << 2 << false;
    QTest::newRow("event, events") << 8 << 2 << true;
    QTest::newRow("event, alarms") << 8 << 1 << false;
    QTest::newRow("reminder, reminders") << 9 << 4 << true;
    QTest::newRow("reminder, all but reminders") << 9 << 11 << false;
    QTest::newRow("birthday, birthdays") << 10 << 8 << true;
    QTest::newRow("birthday, alarms") << 10 << 1 << false;
    QTest::newRow("unknown id counts as alarm") << 42 << 1 << true;
}

void TestAlarmManager::upcomingAlarmsMask()
{
    QFETCH(int, type);
    QFETCH(int, mask);
    QFETCH(bool, listed);

    storeAlarm("one");
    ZcAlarmManager manager;
    manager.loadAlarms();
    manager.findAlarm("one")->setAlarm(new TestAlarm(m_now.addSecs(60), type));
    QCOMPARE(manager.upcomingAlarms(m_now, 14, 3, mask).size(), listed ? 1 : 0);
}

void TestAlarmManager::nextBirthdays()
{
    for (const char* name : {"anna", "bert", "carl", "dora", "erik", "alarm"})
        storeAlarm(name, QByteArray(name) != "dora");
    ZcAlarmManager manager;
    manager.loadAlarms();
    QVERIFY(manager.nextBirthdays(m_now).isEmpty());

    const QDateTime may3(QDate(2024, 5, 3), QTime(0, 0));
    auto give = [&](const char* name, const QDateTime& due, int type = ZaAlarm::Birthday) {
        manager.findAlarm(name)->setAlarm(new TestAlarm(due, type));
    };
    give("erik", may3);
    give("bert", QDateTime(QDate(2024, 5, 9), QTime(0, 0)));
    give("carl", may3.addSecs(60)); // same date, later in the day
    give("dora", QDateTime(QDate(2024, 5, 1), QTime(0, 0))); // inactive
    give("alarm", QDateTime(QDate(2024, 4, 21), QTime(0, 0)), ZaAlarm::OnceAlarm);

    QCOMPARE(names(manager.nextBirthdays(m_now)), QStringList({"erik", "carl"}));

    // No time limit: the next birthday may lie weeks ahead.
    give("erik", may3.addYears(1));
    give("carl", may3.addYears(1));
    QCOMPARE(names(manager.nextBirthdays(m_now)), QStringList({"bert"}));
}

QTEST_GUILESS_MAIN(TestAlarmManager)
#include "tst_alarmmanager.moc"
