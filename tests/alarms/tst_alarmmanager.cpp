/*
 * Tests the alarm manager against a SQLite table reached through QDjango. It covers saving and
 * loading rows, handling rows that cannot be read, the ordered and category-filtered list, queries
 * for upcoming alarms and birthdays, the order of task prototypes, and generated reminders.
 * initTestCase opens the database once, registers the alarm kinds and two test task prototypes on
 * the singleton, and fixes the start moment. Before every test, init empties the singleton's list
 * and the table and resets the clock to that moment. Tests either build their own ZcAlarmManager
 * and load rows written by storeAlarm, or use the singleton with createAlarm; the helpers read
 * names back in list order.
 */
#include "zaalarm.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "registeralarmkinds.h"
#include "zctimesource.h"
#include "testalarmkit.h"
#include "testsupport.h"

#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QtTest>
#include <QtCrypto>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

// Lets QSignalSpy keep alarmsMapChanged arguments as QVariants, so saveAndLoad can pull the
// instance pointer back out; it is paired with qRegisterMetaType in initTestCase.
Q_DECLARE_METATYPE(const ZcAlarmInstance*)

namespace {

// A row as the program stores it: with a kind and its document.
void storeAlarm(const QString& name, bool active = true)
{
    ZcAlarmInstance instance;
    instance.setA_name(name);
    instance.setAlarmType(ZaAlarm::OnceAlarm);
    instance.setG_isActive(active);
    // QVERIFY returns only from this helper on failure, so the calling test goes on and fails
    // later at its own checks.
    QVERIFY(instance.save());
}

// The rows of a category as the Alarms page reads them, row by row.
QStringList rows(int mask)
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    QStringList result;
    // alarmCount is read again on every pass, and alarmAt counts only within the mask, so row 0 of
    // one mask can be row 2 of AllCategories.
    for (int row = 0; row < manager->alarmCount(mask); ++row)
        result << manager->alarmAt(row, mask)->a_name();
    return result;
}

// Keeps the list order, so comparisons against a QStringList also check the order the manager
// returned.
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
    void rowsWithoutKnownKindOrDocuments();
    void laterRowOfSameNameWins();
    void nextAlarmWithSnooze_data();
    void nextAlarmWithSnooze();
    void withoutKind();
    void upcomingAlarms();
    void upcomingAlarmsMask_data();
    void upcomingAlarmsMask();
    void nextBirthdays();
    void prototypesInOrder();
    void createAlarmReplacesAndRemoves();
    void renamedBySetAlarm();
    void countsAndPositions();
    void rowsFollowChanges();
    void alarmsOnADay();
    void remindMe();
    void birthdayAndEventReminders();

private:
    // The fixed noon moment that init installs as the clock before each test; all due times are
    // built relative to it.
    QDateTime m_now;
    // Holds QCA initialised for the lifetime of the test object, which covers every test run.
    QCA::Initializer m_crypto;
};

void TestAlarmManager::initTestCase()
{
    // One database file serves every test; init clears it between tests instead of reopening it.
    QVERIFY(TestSupport::openDatabase(QStringLiteral("alarms.data")));
    QVERIFY(!QDjango::isDebugEnabled());
    qRegisterMetaType<const ZcAlarmInstance*>();
    // Only the singleton gets kinds and prototypes here; standalone managers built by tests have
    // none unless a test registers them itself.
    registerAlarmKinds(ZcAlarmManager::instance());
    for (int type : {ZaTask::PlaySoundTask, ZaTask::PopupBoxTask})
        ZcAlarmManager::instance()->registerTaskPrototype(new TestTask(type));
    ZcAlarmManager::instance()->on_skippedAlarmTimer_timeout(); // nothing to offer; stops its timer
    m_now = QDateTime(QDate(2024, 4, 20), QTime(12, 0));
}

void TestAlarmManager::init()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    // Removes entries through the manager so its in-memory list shrinks with each call. Always
    // taking row 0 avoids skipping entries as later rows shift up.
    while (manager->alarmCount(ZaAlarm::AllCategories) > 0)
        manager->removeAlarm(manager->alarmAt(0, ZaAlarm::AllCategories));
    // Deletes rows the singleton never loaded as well, such as those written by storeAlarm for
    // standalone managers.
    QDjangoQuerySet<ZcAlarmInstance>().remove();
    // A test that advanced the clock, as saveAndLoad does, does not leak that change into the next
    // test.
    ZcTimeSource::setFixed(m_now);
}

void TestAlarmManager::table()
{
    const QStringList expected = {
        "id integer",          "a_name text",        "b_type integer",      "c_alarmData blob",
        "d_createTime datetime", "e_lastActive datetime", "f_snoozeTime integer", "g_isActive bool",
        "h_tasksData blob",    "i_remindersData blob", "j_parent integer",
    };
    // The comparison covers names, declared types and column order together, so renaming, retyping
    // or reordering a persisted field fails here.
    QCOMPARE(TestSupport::tableColumns("zcalarminstance"), expected);
}

void TestAlarmManager::accessorAndSecondConstruction()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    QObject other;
    // A second call with a parent returns the same object and does not adopt that parent, as the
    // next line checks.
    QCOMPARE(ZcAlarmManager::instance(&other), manager);
    QVERIFY(!manager->parent());

    storeAlarm("kept");
    {
        ZcAlarmManager second; // the table exists: left as it is
        // The second manager reads the row left by storeAlarm. Its destruction at the end of the
        // block must leave the row in place, which the count after the block checks.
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
        // A new instance defaults to type 0, no last-fired time, active, and parent -1.
        QCOMPARE(fresh.b_type(), 0);
        QVERIFY(!fresh.e_lastActive().isValid());
        QVERIFY(fresh.g_isActive());
        QCOMPARE(fresh.j_parent(), -1);
        // The moment it was made, however late it is asked for.
        const QDateTime made = ZcTimeSource::now();
        // Moves the clock forward 90 seconds; the create time must still equal the moment read
        // before the move.
        ZcTimeSource::advance(90 * 1000);
        QCOMPARE(fresh.d_createTime(), made);

        fresh.setA_name("new");
        fresh.setAlarmType(ZaAlarm::OnceAlarm);
        QVERIFY(fresh.save()); // empty last-fired time
    }
    {
        ZcAlarmInstance full;
        full.setA_name("full");
        full.setAlarmType(ZaAlarm::DailyAlarm);
        full.setD_createTime(created);
        full.setE_lastActive(created.addDays(1));
        full.setF_snoozeTime(15);
        full.setG_isActive(false);
        full.setJ_parent(7);
        QVERIFY(full.save());
    }
    {
        ZcAlarmInstance damaged;
        damaged.setA_name("damaged");
        // Sets only the type number, then overwrites both documents with plain bytes, so loading
        // this row must fail.
        damaged.setB_type(ZaAlarm::DailyAlarm);
        damaged.setH_tasksData("tasks"); // not a document
        damaged.setI_remindersData("reminders");
        QVERIFY(damaged.save());
    }

    ZcAlarmManager manager;
    QStringList told;
    // Only the message text is kept; the test checks that the damaged row's name appears in it
    // once.
    manager.setNotifier([&told](const QString&, const QString& text, const QIcon&, const QColor&, bool, bool) {
        told << text;
    });
    QSignalSpy changed(&manager, &ZcAlarmManager::alarmsMapChanged);
    // Two of the three rows load. alarmsMapChanged fires once for each loaded instance, so the
    // count is 2 and not 3.
    QCOMPARE(manager.loadAlarms(), 2);
    QCOMPARE(changed.count(), 2);

    // A row that cannot be read is left as it is, unscheduled, and named once.
    QVERIFY(!manager.findAlarm("damaged"));
    QCOMPARE(manager.unreadableAlarms(), QStringList{"damaged"});
    QCOMPARE(told.size(), 1);
    QVERIFY(told.first().contains("\"damaged\""));
    // Reads the raw columns back to prove that the failed load did not rewrite or clear the
    // damaged row.
    QSqlQuery stored("SELECT h_tasksData, i_remindersData FROM zcalarminstance WHERE a_name = 'damaged'");
    QVERIFY(stored.next());
    QCOMPARE(stored.value(0).toByteArray(), QByteArray("tasks"));
    QCOMPARE(stored.value(1).toByteArray(), QByteArray("reminders"));

    const ZcAlarmInstance* fresh = manager.findAlarm("new");
    QVERIFY(fresh);
    QVERIFY(!fresh->e_lastActive().isValid());
    QVERIFY(fresh->g_isActive());
    QCOMPARE(fresh->j_parent(), -1);
    QCOMPARE(fresh->b_type(), int(ZaAlarm::OnceAlarm));

    const ZcAlarmInstance* full = manager.findAlarm("full");
    QVERIFY(full);
    // The order of the two emissions is not fixed, so either one may carry the instance named
    // "new".
    QVERIFY(changed.at(0).at(0).value<const ZcAlarmInstance*>() == fresh
            || changed.at(1).at(0).value<const ZcAlarmInstance*>() == fresh);
    QCOMPARE(full->b_type(), int(ZaAlarm::DailyAlarm));
    QCOMPARE(full->d_createTime(), created);
    QCOMPARE(full->e_lastActive(), created.addDays(1));
    QCOMPARE(full->f_snoozeTime(), 15);
    QCOMPARE(full->g_isActive(), false);
    // The row was saved without tasks or reminders, so both lists load empty.
    QVERIFY(full->tasks().isEmpty());
    QVERIFY(full->reminders().isEmpty());
    QCOMPARE(full->j_parent(), 7);
}

// Rows of a kind this build does not know, or without documents, are
// reported like damaged ones and never written back, also not by the
// start's check for missed alarms.
void TestAlarmManager::rowsWithoutKnownKindOrDocuments()
{
    // The documents come from a real instance, so "readable" and "unknown kind" carry blobs the
    // manager can decode; only their type differs.
    QByteArray alarmData, tasksData, remindersData;
    {
        ZcAlarmInstance event;
        event.setAlarmType(ZaAlarm::Event);
        event.setD_createTime(m_now.addDays(-3));
        event.addTask(ZaTask::PopupBoxTask);
        event.addReminder(60);
        alarmData = event.c_alarmData();
        tasksData = event.h_tasksData();
        remindersData = event.i_remindersData();
    }
    // Inserts through plain SQL rather than save(), so a row can hold a type no kind is registered
    // for, or NULL columns.
    auto insert = [](const QString& name, const QVariant& type, const QVariant& alarm, const QVariant& tasks,
                     const QVariant& reminders) {
        QSqlQuery row;
        row.prepare("INSERT INTO zcalarminstance (a_name, b_type, c_alarmData, d_createTime, e_lastActive, "
                    "f_snoozeTime, g_isActive, h_tasksData, i_remindersData, j_parent) "
                    "VALUES (?, ?, ?, '2024-04-01T08:00:00', '2024-04-18T09:00:00.000', 0, 1, ?, ?, -1)");
        for (const QVariant& value : {QVariant(name), type, alarm, tasks, reminders})
            row.addBindValue(value);
        return row.exec();
    };
    // A null QVariant of byte-array type binds SQL NULL to the blob columns.
    const QVariant null(QVariant::ByteArray);
    QVERIFY(insert("unknown kind", 99, alarmData, tasksData, remindersData));
    QVERIFY(insert("no documents", int(ZaAlarm::DailyAlarm), null, null, null));
    QVERIFY(insert("no kind", QVariant(QVariant::Int), null, null, null));
    QVERIFY(insert("readable", int(ZaAlarm::Event), alarmData, tasksData, remindersData));
    // Snapshots every column of the three bad rows as hex, ordered by id. The comparison at the
    // end then catches any byte the load or the missed-alarm check wrote back.
    auto rows = [] {
        QStringList result;
        QSqlQuery all("SELECT * FROM zcalarminstance WHERE a_name <> 'readable' ORDER BY id");
        while (all.next()) {
            for (int i = 0; i < all.record().count(); ++i)
                result << all.record().fieldName(i) + '=' + all.value(i).toByteArray().toHex();
        }
        return result;
    };
    const QStringList before = rows();

    ZcAlarmManager manager;
    QStringList told;
    manager.setNotifier([&told](const QString&, const QString& text, const QIcon&, const QColor&, bool, bool) {
        told << text;
    });
    QCOMPARE(manager.loadAlarms(), 1);
    QVERIFY(manager.findAlarm("readable"));
    // Runs the missed-alarm check on this manager too, so its effect on the unreadable rows is
    // covered by the final snapshot comparison.
    manager.on_skippedAlarmTimer_timeout();

    const QStringList damaged = {"unknown kind", "no documents", "no kind"};
    // Reported in insertion order, and each notifier message names its row in quotes.
    QCOMPARE(manager.unreadableAlarms(), damaged);
    QCOMPARE(told.size(), 3);
    for (int i = 0; i < damaged.size(); ++i)
        QVERIFY2(told.at(i).contains('"' + damaged.at(i) + '"'), qPrintable(told.at(i)));
    QCOMPARE(rows(), before);
}

void TestAlarmManager::laterRowOfSameNameWins()
{
    storeAlarm("twin", true);
    // Same name saved twice; the later row holds the inactive flag and is the one the manager
    // keeps.
    storeAlarm("twin", false);
    ZcAlarmManager manager;
    QSignalSpy changed(&manager, &ZcAlarmManager::alarmsMapChanged);
    QCOMPARE(manager.loadAlarms(), 2);
    QCOMPARE(changed.count(), 3); // two rows loaded, the replaced one removed
    QVERIFY(manager.findAlarm("twin"));
    QCOMPARE(manager.findAlarm("twin")->g_isActive(), false);
    // Loading a duplicate deletes the earlier row from the table, not only from the in-memory
    // list.
    QCOMPARE(QDjangoQuerySet<ZcAlarmInstance>().count(), 1); // the replaced row is gone
}

void TestAlarmManager::nextAlarmWithSnooze_data()
{
    QTest::addColumn<int>("snooze");
    QTest::addColumn<int>("minutesAfterDue"); // from = due + this
    QTest::addColumn<int>("expectedAfterDue"); // -1: invalid

    // Offsets in minutes from the due moment. With snooze 5, asking 2 minutes after due gives
    // due+5; asking 6 minutes after is past due+5 and gives an invalid time.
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
    // The kind has a single due moment, m_now, so any valid result must come from that moment or
    // from the snooze added to it.
    instance.setAlarm(new TestAlarm(ZaAlarm::OnceAlarm, {m_now}));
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
    // With no kind set, both nextAlarm and data return invalid values instead of failing.
    QVERIFY(!instance.nextAlarm(m_now).isValid());
    QVERIFY(!instance.data("birthday").isValid());

    instance.setAlarm(new TestAlarm(ZaAlarm::Birthday, {m_now.addDays(3)}));
    QCOMPARE(instance.b_type(), int(ZaAlarm::Birthday));
    // The kind was given a time at noon three days ahead, yet data("BirthDay") returns that date
    // at midnight.
    QCOMPARE(instance.data("BirthDay"), QVariant(QDateTime(m_now.date().addDays(3), QTime(0, 0))));
}

void TestAlarmManager::upcomingAlarms()
{
    // Every row except "inactive" is stored active; each then gets a kind with one due moment.
    const QStringList stored = {"a", "b", "c", "d", "e", "inactive", "noNext", "atLimit", "event", "noKind"};
    for (const QString& name : stored)
        storeAlarm(name, name != "inactive");
    ZcAlarmManager manager;
    QCOMPARE(manager.loadAlarms(), stored.size());

    // minutes counts from m_now. For example, "d" is due in 14400 minutes, which is ten days, and
    // "atLimit" in 20160, exactly fourteen days.
    auto give = [&](const char* name, qint64 minutes, int type = ZaAlarm::OnceAlarm) {
        manager.findAlarm(name)->setAlarm(new TestAlarm(type, {m_now.addSecs(minutes * 60)}));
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
    manager.findAlarm("noKind")->setAlarm(nullptr);

    // Within 14 days and limited to 3: e (30 minutes), then b and c (both 60 minutes, in name
    // order). "atLimit" at exactly 14 days, "noNext" in the past, "inactive", "noKind" and "event"
    // are all left out.
    QCOMPARE(names(manager.upcomingAlarms(m_now, 14, 3, ZaAlarm::AlarmCategory)), QStringList({"e", "b", "c"}));
    QCOMPARE(names(manager.upcomingAlarms(m_now, 14, 100, ZaAlarm::AlarmCategory)),
             QStringList({"e", "b", "c", "a", "d"}));
    QCOMPARE(names(manager.upcomingAlarms(m_now, 14, 100, ZaAlarm::AllCategories)),
             QStringList({"event", "e", "b", "c", "a", "d"}));
    // A 1-day window drops d, due in ten days, but keeps a at 300 minutes.
    QCOMPARE(names(manager.upcomingAlarms(m_now, 1, 100, ZaAlarm::AlarmCategory)), QStringList({"e", "b", "c", "a"}));
    // A limit of zero returns an empty list, not an unlimited one.
    QVERIFY(manager.upcomingAlarms(m_now, 14, 0, ZaAlarm::AllCategories).isEmpty());
    QVERIFY(manager.upcomingAlarms(m_now, 14, 3, ZaAlarm::BirthdayCategory).isEmpty());
}

void TestAlarmManager::upcomingAlarmsMask_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("listed");

    // Type ids per the row names: once 1, periodic 7, event 8, reminder 9, birthday 10. Mask bits:
    // 1 alarms, 2 events, 4 reminders, 8 birthdays; 11 is everything but reminders.
    QTest::newRow("once, alarms") << 1 << 1 << true;
    QTest::newRow("periodic, alarms") << 7 << 1 << true;
    QTest::newRow("periodic, events") << 7 << 2 << false;
    QTest::newRow("event, events") << 8 << 2 << true;
    QTest::newRow("event, alarms") << 8 << 1 << false;
    QTest::newRow("reminder, reminders") << 9 << 4 << true;
    QTest::newRow("reminder, all but reminders") << 9 << 11 << false;
    QTest::newRow("birthday, birthdays") << 10 << 8 << true;
    QTest::newRow("birthday, alarms") << 10 << 1 << false;
    // A type id with no matching category is listed under the alarm category.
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
    manager.findAlarm("one")->setAlarm(new TestAlarm(type, {m_now.addSecs(60)}));
    // The due moment is one minute ahead, well inside the 14-day, 3-item window, so only the mask
    // decides the result.
    QCOMPARE(manager.upcomingAlarms(m_now, 14, 3, mask).size(), listed ? 1 : 0);
}

void TestAlarmManager::nextBirthdays()
{
    for (const char* name : {"anna", "bert", "carl", "dora", "erik", "alarm"})
        storeAlarm(name, QByteArray(name) != "dora");
    ZcAlarmManager manager;
    manager.loadAlarms();
    // Before any birthday kind is set, the result is empty.
    QVERIFY(manager.nextBirthdays(m_now).isEmpty());

    const QDateTime may3(QDate(2024, 5, 3), QTime(0, 0));
    auto give = [&](const char* name, const QDateTime& due, int type = ZaAlarm::Birthday) {
        manager.findAlarm(name)->setAlarm(new TestAlarm(type, {due}));
    };
    give("erik", may3);
    give("bert", QDateTime(QDate(2024, 5, 9), QTime(0, 0)));
    give("carl", may3.addSecs(60)); // same date, later in the day
    give("dora", QDateTime(QDate(2024, 5, 1), QTime(0, 0))); // inactive
    give("alarm", QDateTime(QDate(2024, 4, 21), QTime(0, 0)), ZaAlarm::OnceAlarm);

    // Only the earliest birthday date is returned, with all entries on that date ordered by time:
    // erik at midnight, then carl a minute later. bert falls on a later date, dora is inactive,
    // and "alarm" is not a birthday.
    QCOMPARE(names(manager.nextBirthdays(m_now)), QStringList({"erik", "carl"}));

    // No time limit: the next birthday may lie weeks ahead.
    give("erik", may3.addYears(1));
    give("carl", may3.addYears(1));
    QCOMPARE(names(manager.nextBirthdays(m_now)), QStringList({"bert"}));
}

void TestAlarmManager::prototypesInOrder()
{
    ZcAlarmManager manager;
    // Registered in scrambled order; the list that comes back is sorted by the manager.
    for (int type : {32, 1, 21, 11, 3, 31, 12, 4, 2})
        manager.registerTaskPrototype(new TestTask(type));
    manager.registerTaskPrototype(new TestTask(12)); // replaces the first
    QList<int> order;
    for (const ZaTask* task : manager.taskPrototypes())
        order << task->type();
    // Types below 10 come first in descending order, and the rest follow in ascending order.
    QCOMPARE(order, QList<int>({4, 3, 2, 1, 11, 12, 21, 31, 32}));
    // Type 5 was never registered, so the lookup returns null.
    QVERIFY(!manager.taskPrototype(5));

    registerAlarmKinds(&manager);
    // Kind names come back in the order of their ids, from once alarm through birthday.
    QCOMPARE(manager.alarmTypeNames(),
             QStringList({"Once alarm", "Hourly alarm", "Daily alarm", "Weekly alarm", "Monthly alarm",
                          "Annualy alarm", "Periodic alarm", "Event", "Reminder", "Birthday"}));
}

void TestAlarmManager::createAlarmReplacesAndRemoves()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    ZcAlarmInstance* first = manager->createAlarm("dup", ZaAlarm::DailyAlarm);
    QVERIFY(first->alarm());
    QCOMPARE(first->b_type(), int(ZaAlarm::DailyAlarm));
    QVERIFY(first->save());
    // Watches the first instance so the test can see that replacing it also deletes the object.
    QPointer<ZcAlarmInstance> guard(first);

    QSignalSpy removed(manager, &ZcAlarmManager::alarmRemoved);
    ZcAlarmInstance* second = manager->createAlarm("dup", 42); // no such kind
    // Creating under a taken name emits alarmRemoved once, for the instance it replaces.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(manager->findAlarm("dup"), second);
    QVERIFY(!second->alarm());
    // Zero rows: the first instance's saved row is deleted and the new instance has not been
    // saved.
    QCOMPARE(QDjangoQuerySet<ZcAlarmInstance>().count(), 0); // the replaced row went with it
    // The replaced object goes away only after the event loop runs, so QTRY_VERIFY polls until it
    // does.
    QTRY_VERIFY(guard.isNull());
}

void TestAlarmManager::renamedBySetAlarm()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    ZcAlarmInstance* instance = manager->createAlarm("old", ZaAlarm::OnceAlarm);
    ZcAlarmInstance* other = manager->createAlarm("other", ZaAlarm::OnceAlarm);
    // Renames the instance first; passing it to the manager's setAlarm then moves its entry from
    // "old" to "new".
    instance->setA_name("new");
    TestAlarm kind(ZaAlarm::OnceAlarm, {m_now.addDays(1)});
    manager->setAlarm(instance, &kind);
    QCOMPARE(manager->findAlarm("new"), instance);
    QVERIFY(!manager->findAlarm("old"));
    QCOMPARE(manager->alarmCount(ZaAlarm::AllCategories), 2);
    QVERIFY(instance->alarm() != &kind); // a clone; the caller keeps its kind
    QCOMPARE(instance->nextAlarm(m_now), m_now.addDays(1));

    // Renamed onto a taken name: the one that held it is removed.
    other->setA_name("new");
    manager->setAlarm(other, &kind);
    QCOMPARE(manager->findAlarm("new"), other);
    // The instance that held the name is removed, leaving only the renamed one.
    QCOMPARE(manager->alarmCount(ZaAlarm::AllCategories), 1);
}

void TestAlarmManager::countsAndPositions()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    // Types 1 and 3 put b and c among alarms, 8 and 10 put a and d among events and birthdays, and
    // 9 makes e a reminder.
    for (const auto& entry : QList<QPair<QString, int>>{{"b", 1}, {"a", 8}, {"c", 3}, {"d", 10}, {"e", 9}})
        manager->createAlarm(entry.first, entry.second);
    QCOMPARE(manager->alarmCount(ZaAlarm::AllCategories), 5);
    QCOMPARE(manager->alarmCount(ZaAlarm::AlarmCategory), 2);
    QCOMPARE(manager->alarmCount(ZaAlarm::EventCategory | ZaAlarm::BirthdayCategory), 2);
    // Within the alarm category the rows are b then c, so c is at index 1 and index 2 is past the
    // end.
    QCOMPARE(manager->alarmAt(1, ZaAlarm::AlarmCategory)->a_name(), QString("c"));
    QVERIFY(!manager->alarmAt(2, ZaAlarm::AlarmCategory));
    QCOMPARE(manager->indexOf(manager->findAlarm("c"), ZaAlarm::AlarmCategory), 1);
    QCOMPARE(manager->indexOf(manager->findAlarm("a"), ZaAlarm::AlarmCategory), 0); // not among them
    // Across all categories the rows run a to e by name, so index 3 is d.
    QCOMPARE(manager->alarmAt(3, ZaAlarm::AllCategories)->a_name(), QString("d"));
}

void TestAlarmManager::rowsFollowChanges()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    // Each createAlarm inserts in name order immediately; the checks below read rows() back after
    // every change.
    manager->createAlarm("b", ZaAlarm::OnceAlarm);
    manager->createAlarm("d", ZaAlarm::Event);
    QCOMPARE(rows(ZaAlarm::AlarmCategory), QStringList({"b"}));
    QCOMPARE(rows(ZaAlarm::AllCategories), QStringList({"b", "d"}));

    // Added in name order.
    manager->createAlarm("a", ZaAlarm::DailyAlarm);
    manager->createAlarm("c", ZaAlarm::Birthday);
    QCOMPARE(rows(ZaAlarm::AlarmCategory), QStringList({"a", "b"}));
    QCOMPARE(rows(ZaAlarm::EventCategory | ZaAlarm::BirthdayCategory), QStringList({"c", "d"}));

    // Removed.
    manager->removeAlarm(manager->findAlarm("b"));
    QCOMPARE(rows(ZaAlarm::AlarmCategory), QStringList({"a"}));
    QCOMPARE(rows(ZaAlarm::AllCategories), QStringList({"a", "c", "d"}));

    // Renamed: moves to its new place.
    ZcAlarmInstance* renamed = manager->findAlarm("a");
    renamed->setA_name("e");
    TestAlarm daily(ZaAlarm::DailyAlarm, {m_now.addDays(1)});
    // Going through the manager's setAlarm re-sorts the renamed entry, which is now last as "e".
    manager->setAlarm(renamed, &daily);
    QCOMPARE(rows(ZaAlarm::AllCategories), QStringList({"c", "d", "e"}));
    QCOMPARE(manager->indexOf(renamed, ZaAlarm::AllCategories), 2);

    // Another kind, set on the instance itself or through the manager: another category.
    manager->findAlarm("d")->setAlarmType(ZaAlarm::WeeklyAlarm);
    QCOMPARE(rows(ZaAlarm::AlarmCategory), QStringList({"d", "e"}));
    QCOMPARE(rows(ZaAlarm::EventCategory), QStringList());
    TestAlarm reminder(ZaAlarm::Reminder, {m_now.addDays(1)});
    manager->setAlarm(renamed, &reminder);
    QCOMPARE(rows(ZaAlarm::AlarmCategory), QStringList({"d"}));
    QCOMPARE(rows(ZaAlarm::ReminderCategory), QStringList({"e"}));

    // Discarded.
    manager->discardAlarm("c");
    QCOMPARE(rows(ZaAlarm::AllCategories), QStringList({"d", "e"}));
    QVERIFY(!manager->alarmAt(2, ZaAlarm::AllCategories));
}

void TestAlarmManager::alarmsOnADay()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    const QDate day(2024, 4, 25);
    const QDateTime midnight(day, QTime(0, 0));
    // Created as type 1, then given a birthday kind; the calendar follows the kind set afterwards.
    manager->createAlarm("birthday", 1)->setAlarm(new TestAlarm(ZaAlarm::Birthday, {midnight}));
    manager->createAlarm("event", 1)->setAlarm(new TestAlarm(ZaAlarm::Event, {midnight.addSecs(3600)}));
    manager->createAlarm("late", 1)->setAlarm(new TestAlarm(ZaAlarm::OnceAlarm, {midnight.addDays(1)}));
    ZcAlarmInstance* off = manager->createAlarm("off", 1);
    off->setAlarm(new TestAlarm(ZaAlarm::OnceAlarm, {midnight.addSecs(60)}));
    off->setG_isActive(false);
    ZcAlarmInstance* daily = manager->createAlarm("daily", ZaAlarm::DailyAlarm);
    daily->alarm()->setDefaults(); // today's weekday only; daily alarms stay out of the calendar

    // On the day: the birthday at midnight and the event at 1:00. "late" is due the next midnight
    // and "off" is inactive.
    QCOMPARE(names(manager->alarmsOn(day, ZaAlarm::AllCategories)), QStringList({"birthday", "event"}));
    QCOMPARE(manager->alarmCountOn(day, ZaAlarm::BirthdayCategory), 1);
    // The next day counts only "late", due exactly at its midnight.
    QCOMPARE(manager->alarmCountOn(day.addDays(1), ZaAlarm::AllCategories), 1);
}

void TestAlarmManager::remindMe()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    // Five minutes from m_now, so the first due moment is m_now plus 300 seconds.
    ZcAlarmInstance* reminder = manager->remindMe(m_now, 5, "5 minutes elapsed", "It's time.");
    QVERIFY(reminder);
    // The name is a braced UUID, so repeated reminders do not collide on names.
    QVERIFY(!QUuid(reminder->a_name()).isNull());
    QVERIFY(reminder->a_name().startsWith('{') && reminder->a_name().endsWith('}'));
    QCOMPARE(reminder->b_type(), int(ZaAlarm::Reminder));
    QCOMPARE(reminder->nextAlarm(m_now), m_now.addSecs(300));
    // Popup first, then sound; both use the prototypes registered in initTestCase.
    QCOMPARE(reminder->tasks().size(), 2);
    const ZaTask* popup = reminder->tasks().at(0);
    QCOMPARE(popup->type(), int(ZaTask::PopupBoxTask));
    QCOMPARE(popup->parameter("TITLE").toString(), QString("5 minutes elapsed"));
    QCOMPARE(popup->parameter("MESSAGE").toString(), QString("It's time."));
    QCOMPARE(popup->parameter("AVATAR").toString(), QString(":/Images/ReminderIcon_48.png"));
    QCOMPARE(popup->parameter("COLOR").value<QColor>(), QColor(51, 102, 255, 255));
    QCOMPARE(popup->parameter("HIDEMOVE").toBool(), false);
    QCOMPARE(popup->parameter("HIDECLICK").toBool(), true);
    const ZaTask* sound = reminder->tasks().at(1);
    QCOMPARE(sound->type(), int(ZaTask::PlaySoundTask));
    QCOMPARE(sound->parameter("TYPE").toString(), QString("predefined"));
    QCOMPARE(sound->parameter("PREDEFINED").toString(), QString("Reminder.mp3"));
    // remindMe saves its instance, leaving exactly one row.
    QCOMPARE(QDjangoQuerySet<ZcAlarmInstance>().count(), 1);
}

void TestAlarmManager::birthdayAndEventReminders()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    ZcAlarmInstance* birthday = manager->createAlarm("Ann", 1);
    birthday->setAlarm(new TestAlarm(ZaAlarm::Birthday, {m_now.addDays(30)}));
    ZcAlarmInstance* event = manager->createAlarm("Meeting", ZaAlarm::Event);
    ZcAlarmInstance* once = manager->createAlarm("Once", ZaAlarm::OnceAlarm);

    auto minutes = [](const ZcAlarmInstance* instance) {
        QList<int> result;
        for (const ZaAlarm* reminder : instance->reminders())
            result << reminder->data("minutes").toInt();
        return result;
    };
    // Called twice on purpose: repeating the same setting must not add a second reminder.
    manager->setBirthdayReminders(true, false);
    manager->setBirthdayReminders(true, false);
    // The first flag gives a reminder 20160 minutes (14 days) ahead; switching to the second flag
    // replaces it with one 2880 minutes (2 days) ahead.
    QCOMPARE(minutes(birthday), QList<int>({20160}));
    manager->setBirthdayReminders(false, true);
    QCOMPARE(minutes(birthday), QList<int>({2880}));
    const ZaAlarm* sub = birthday->reminders().first();
    QCOMPARE(sub->data("description").toString(), QString("Birthday: Ann"));
    // The reminder carries the birthday's own due moment, 30 days ahead, and starts unprocessed.
    QCOMPARE(sub->data("date-time").toDateTime(), m_now.addDays(30));
    QCOMPARE(sub->data("processed").toBool(), false);

    // Also repeated; the event still ends up with one 60-minute reminder, and the once alarm gets
    // none.
    manager->addEventReminders(60);
    manager->addEventReminders(60);
    QCOMPARE(minutes(event), QList<int>({60}));
    QCOMPARE(event->reminders().first()->data("description").toString(), QString("Event: Meeting"));
    QVERIFY(once->reminders().isEmpty());
    // A reminder with the same minutes already exists, so addReminder refuses and returns false.
    QVERIFY(!birthday->addReminder(2880)); // taken
    manager->removeEventReminders();
    QVERIFY(event->reminders().isEmpty());
    // Removing event reminders leaves the birthday's reminder in place.
    QCOMPARE(minutes(birthday), QList<int>({2880}));
}

QTEST_GUILESS_MAIN(TestAlarmManager)
#include "tst_alarmmanager.moc"
