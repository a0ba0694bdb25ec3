#include "alarmoptions.h"
#include "registeralarmkinds.h"
#include "testalarmkit.h"
#include "testsupport.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zctimesource.h"
#include "zcxmlserializer.h"

#include <QDjangoQuerySet.h>
#include <QSqlQuery>
#include <QtCrypto>
#include <QtTest>

class TestAlarmInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void documentsRoundTrip();
    void blobsAreEncrypted();
    void tasksDocument();
    void damagedDocumentsChangeNothing();
    void keptAnswerFollowsChanges();
    void invalidAnswerNotKept();
    void runTasks_data();
    void runTasks();
    void lateSnoozeCountsFromTheAnswer();
    void storedSnoozeReadsBack_data();
    void storedSnoozeReadsBack();
    void skippedOccurrence_data();
    void skippedOccurrence();
    void deletionWaitsForBusyTasks();
    void removedWhileItsTasksRun();

private:
    ZcAlarmInstance* loadBack(const QString& name);
    QCA::Initializer m_crypto;
    QDateTime m_now = QDateTime(QDate(2024, 4, 20), QTime(12, 0));
    QScopedPointer<ZcAlarmManager> m_loader;
};

void TestAlarmInstance::initTestCase()
{
    QVERIFY(TestSupport::openDatabase(QStringLiteral("alarms.data")));
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    registerAlarmKinds(manager);
    for (int type : {ZaTask::MessageBoxTask, ZaTask::PopupBoxTask, ZaTask::PlaySoundTask})
        manager->registerTaskPrototype(new TestTask(type));
    manager->on_skippedAlarmTimer_timeout();
}

void TestAlarmInstance::init()
{
    ZcTimeSource::setFixed(m_now);
    m_loader.reset();
    QDjangoQuerySet<ZcAlarmInstance>().remove();
}

ZcAlarmInstance* TestAlarmInstance::loadBack(const QString& name)
{
    m_loader.reset(new ZcAlarmManager());
    m_loader->loadAlarms();
    return m_loader->findAlarm(name);
}

void TestAlarmInstance::documentsRoundTrip()
{
    {
        ZcAlarmInstance event;
        event.setA_name("Party");
        QVERIFY(event.setAlarmType(ZaAlarm::Event));
        QVERIFY(applyAlarmOptions(event.alarm(), {{"Date", "2024-05-01"}, {"Time", "18:30"}, {"Description", "Cake\nand tea"}}));
        for (int type : {ZaTask::PlaySoundTask, ZaTask::PopupBoxTask, ZaTask::MessageBoxTask}) {
            ZaTask* task = event.addTask(type);
            task->setParameter("TITLE", QString::number(type));
        }
        QVERIFY(!event.addTask(99));
        QVERIFY(event.addReminder(2880));
        QVERIFY(event.addReminder(60));
        QVERIFY(!event.addReminder(60));
        event.reminders().at(1)->setData("processed", true);
        QVERIFY(event.save());
    }
    // Read and saved again before its tasks and sub-reminders were asked
    // for: the stored documents keep them.
    ZcAlarmInstance* untouched = loadBack("Party");
    QVERIFY(untouched);
    untouched->setG_isActive(true);
    QVERIFY(untouched->save());

    ZcAlarmInstance* read = loadBack("Party");
    QVERIFY(read);
    QCOMPARE(read->b_type(), int(ZaAlarm::Event));
    QCOMPARE(read->description(), QString("Cake\nand tea"));
    QCOMPARE(read->nextAlarm(m_now), QDateTime(QDate(2024, 5, 1), QTime(18, 30)));
    QList<int> types;
    for (const ZaTask* task : read->tasks()) {
        types << task->type();
        QCOMPARE(task->parameter("TITLE").toString(), QString::number(task->type()));
    }
    QCOMPARE(types, QList<int>({21, 12, 11}));
    QCOMPARE(read->reminders().size(), 2);
    const ZaAlarm* twoDays = read->reminders().at(0);
    QCOMPARE(twoDays->data("minutes").toInt(), 2880);
    QCOMPARE(twoDays->data("description").toString(), QString("Event: Party"));
    QCOMPARE(twoDays->data("date-time").toDateTime(), QDateTime(QDate(2024, 5, 1), QTime(18, 30)));
    QCOMPARE(read->reminders().at(1)->data("processed").toBool(), true);
    QCOMPARE(read->task(12), read->tasks().at(1));
}

void TestAlarmInstance::blobsAreEncrypted()
{
    ZcAlarmInstance once;
    once.setA_name("once");
    once.setAlarmType(ZaAlarm::OnceAlarm);
    once.addTask(ZaTask::PopupBoxTask)->setParameter("MESSAGE", "plain words");
    QVERIFY(once.save());
    QSqlQuery query("SELECT c_alarmData, h_tasksData, i_remindersData FROM zcalarminstance");
    QVERIFY(query.next());
    for (int column = 0; column < 3; ++column) {
        const QByteArray blob = query.value(column).toByteArray();
        QVERIFY(!blob.isEmpty());
        QVERIFY(!blob.contains("<!DOCTYPE"));
        QVERIFY(!blob.contains("plain"));
        ZcXmlSerializer document("any");
        QVERIFY(document.decode(blob, true));
    }
}

void TestAlarmInstance::tasksDocument()
{
    ZcAlarmInstance instance;
    ZaTask* popup = instance.addTask(ZaTask::PopupBoxTask);
    popup->setParameter("TITLE", "t");
    popup->setParameter("MESSAGE", "m");
    instance.addTask(ZaTask::MessageBoxTask);

    ZcXmlSerializer document("TasksData");
    QVERIFY(document.decode(instance.h_tasksData(), true));
    document.beginGroup("Tasks");
    QCOMPARE(document.value("TasksCount").toInt(), 2);
    document.beginSection("Task1");
    QCOMPARE(document.value("Type").toInt(), 12);
    QCOMPARE(document.value("Data").toByteArray().toHex(),
             QByteArray("000000020000000a005400490054004c00450000000a000000000200740000000e004d0045005300530041004700450000000a0000000002006d"));
    document.beginSection("Task2");
    QCOMPARE(document.value("Type").toInt(), 11);

    // An empty list reads as none; reading appends after the tasks held.
    ZcAlarmInstance empty;
    ZcAlarmInstance other;
    other.setH_tasksData(empty.h_tasksData());
    QVERIFY(other.tasks().isEmpty());
    other.addTask(ZaTask::PlaySoundTask);
    other.setH_tasksData(instance.h_tasksData());
    QCOMPARE(other.tasks().size(), 3);
    QCOMPARE(other.tasks().at(1)->parameter("TITLE").toString(), QString("t"));

    // Two documents read in a row, nothing asked in between: both, in order.
    ZcAlarmInstance twice;
    twice.setH_tasksData(instance.h_tasksData());
    twice.setH_tasksData(other.h_tasksData());
    QCOMPARE(twice.tasks().size(), 5);
    QCOMPARE(twice.tasks().at(2)->type(), int(ZaTask::PlaySoundTask));

    // Removed before they were ever asked for: none come back.
    ZcAlarmInstance dropped;
    dropped.setH_tasksData(instance.h_tasksData());
    dropped.removeTasks();
    QVERIFY(dropped.tasks().isEmpty());
}

void TestAlarmInstance::damagedDocumentsChangeNothing()
{
    ZcAlarmInstance instance;
    instance.setAlarmType(ZaAlarm::MonthlyAlarm);
    QVERIFY(applyAlarmOptions(instance.alarm(), {{"Time", "09:00"}, {"DayOfMonth", "15"}}));
    const QString before = instance.description();
    ZcXmlSerializer plain("AlarmData");
    plain.beginGroup("Alarm");
    plain.setValue("DayOfMonth", 3);
    QByteArray unencrypted;
    plain.encode(unencrypted, false);
    for (const QByteArray& damaged : {unencrypted, QByteArray("garbage"), instance.c_alarmData().left(20)}) {
        instance.setC_alarmData(damaged);
        instance.setH_tasksData(damaged);
        instance.setI_remindersData(damaged);
    }
    QCOMPARE(instance.description(), before);
    QVERIFY(instance.tasks().isEmpty());
    QVERIFY(instance.reminders().isEmpty());
}

void TestAlarmInstance::keptAnswerFollowsChanges()
{
    ZcAlarmInstance instance;
    instance.setAlarm(new TestAlarm(ZaAlarm::DailyAlarm, {m_now.addSecs(600), m_now.addSecs(1200)}));
    QCOMPARE(instance.nextAlarm(m_now), m_now.addSecs(600));
    QCOMPARE(instance.nextAlarm(m_now.addSecs(599).toUTC()), m_now.addSecs(600));
    QCOMPARE(instance.nextAlarm(m_now.addSecs(600)), m_now.addSecs(1200));
    QCOMPARE(instance.nextAlarm(m_now.addSecs(-60)), m_now.addSecs(600)); // asked for an earlier moment
    instance.setF_snoozeTime(5);
    QCOMPARE(instance.nextAlarm(m_now), m_now.addSecs(900));
    instance.resetSnooze();
    instance.setAlarm(new TestAlarm(ZaAlarm::DailyAlarm, {m_now.addSecs(60)}));
    QCOMPARE(instance.nextAlarm(m_now), m_now.addSecs(60));
    QVERIFY(!instance.nextAlarm(m_now.addSecs(60)).isValid());
    QVERIFY(!instance.nextAlarm(m_now.addDays(1)).isValid());
    instance.setAlarmType(ZaAlarm::OnceAlarm);
    applyAlarmOptions(instance.alarm(), {{"Date", "2024-04-21"}, {"Time", "08:00"}});
    instance.setAlarm(instance.alarm()); // handed back after an edit in place
    QCOMPARE(instance.nextAlarm(m_now), QDateTime(QDate(2024, 4, 21), QTime(8, 0)));
}

namespace {

// Has no occurrence for a moment before `opens`: a window still closed.
class OpensLater : public TestAlarm
{
public:
    OpensLater(const QDateTime& opens, const QList<QDateTime>& due)
        : TestAlarm(ZaAlarm::HourlyAlarm, due)
        , m_opens(opens)
    {
    }
    QDateTime nextAlarm(const QDateTime& from) const override
    {
        return from < m_opens ? QDateTime() : TestAlarm::nextAlarm(from);
    }
    QDateTime m_opens;
};

}

void TestAlarmInstance::invalidAnswerNotKept()
{
    ZcAlarmInstance instance;
    instance.setAlarm(new OpensLater(m_now.addSecs(60), {m_now.addSecs(120)}));
    QVERIFY(!instance.nextAlarm(m_now).isValid());
    QCOMPARE(instance.nextAlarm(m_now.addSecs(60)), m_now.addSecs(120));
}

void TestAlarmInstance::runTasks_data()
{
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<int>("runs"); // tasks that ran
    QTest::addColumn<int>("snooze");
    QTest::addColumn<bool>("through");

    QTest::newRow("no tasks") << QList<int>() << 0 << 0 << true;
    QTest::newRow("all done, a failure goes on") << QList<int>{0, -1, 0} << 3 << 0 << true;
    QTest::newRow("second asks for 10") << QList<int>{0, 2, 0} << 2 << 10 << false;
    QTest::newRow("first asks for 5") << QList<int>{1, 0, 0} << 1 << 5 << false;
}

void TestAlarmInstance::runTasks()
{
    QFETCH(QList<int>, results);
    QFETCH(int, runs);
    QFETCH(int, snooze);
    QFETCH(bool, through);

    ZcAlarmInstance instance;
    instance.setF_snoozeTime(5); // snoozes add up
    QList<TestTask*> tasks;
    for (int result : results) {
        auto* task = new TestTask();
        task->results = {result};
        instance.addTask(task);
        tasks << task;
    }
    QCOMPARE(instance.runTasks(), through);
    int ran = 0;
    for (const TestTask* task : tasks)
        ran += task->runs;
    QCOMPARE(ran, runs);
    QCOMPARE(instance.f_snoozeTime(), through ? 0 : 5 + snooze);
    if (!through) {
        // Its ring fires; the scripted results are used up: runs through.
        instance.markFired(instance.snoozeRing());
        QVERIFY(instance.runTasks());
        QCOMPARE(instance.f_snoozeTime(), 0);
    }
}

void TestAlarmInstance::lateSnoozeCountsFromTheAnswer()
{
    ZcAlarmInstance instance;
    instance.setAlarm(new TestAlarm(ZaAlarm::OnceAlarm, {m_now}));
    instance.setE_lastActive(m_now);
    auto* box = new TestTask();
    box->results = {1};
    box->onExecute = [](TestTask*) { ZcTimeSource::advance(7 * 60000 + 30000); }; // answered 7.5 minutes late
    instance.addTask(box);
    QVERIFY(!instance.runTasks());
    // Shown again five whole minutes after the answer, to the second; the
    // stored minutes round up so a restart never brings it early.
    QCOMPARE(instance.nextAlarm(ZcTimeSource::now()), ZcTimeSource::now().addSecs(5 * 60));
    QCOMPARE(instance.f_snoozeTime(), 13);
    ZcAlarmInstance reloaded;
    reloaded.setAlarm(new TestAlarm(ZaAlarm::OnceAlarm, {m_now}));
    reloaded.setF_snoozeTime(instance.f_snoozeTime());
    QCOMPARE(reloaded.nextAlarm(m_now), m_now.addSecs(13 * 60));

    // A second snooze adds to the exact one.
    box->results = {1};
    instance.setE_lastActive(instance.nextAlarm(ZcTimeSource::now()));
    ZcTimeSource::advance(5 * 60000 + 20000); // shown on time, answered 20 s later
    QVERIFY(!instance.runTasks());
    QCOMPARE(instance.nextAlarm(ZcTimeSource::now()), ZcTimeSource::now().addSecs(5 * 60));
}

void TestAlarmInstance::storedSnoozeReadsBack_data()
{
    // A one-off at 13:00, read at 12:00 (10:00 UTC).
    QTest::addColumn<QVariant>("ring"); // the document's snooze; invalid: none
    QTest::addColumn<int>("minutes"); // the row's column
    QTest::addColumn<int>("handled"); // the last occurrence handled, in minutes from now
    QTest::addColumn<int>("ringsIn"); // minutes to the next ring
    QTest::addColumn<int>("kept"); // the column's minutes kept

    QTest::newRow("pending") << QVariant("2024-04-20T10:03:00.000Z") << 7 << -4 << 3 << 7;
    // Every occurrence moves by the minutes, as before.
    QTest::newRow("an earlier build's row") << QVariant() << 5 << -4 << 65 << 5;
    // A ring that rang is not stored: one before the last occurrence
    // handled was asked after the clock was set back, and still rings.
    QTest::newRow("before the last occurrence handled") << QVariant("2024-04-20T10:03:00.000Z") << 7 << 5 << 3 << 7;
    QTest::newRow("column cleared") << QVariant("2024-04-20T10:03:00.000Z") << 0 << -4 << 60 << 0;
    QTest::newRow("more than a day ahead") << QVariant("2024-04-21T10:03:00.000Z") << 5 << -4 << 60 << 0;
    QTest::newRow("not a moment") << QVariant("2024-04-20T12:03:00") << 5 << -4 << 60 << 0;
    QTest::newRow("not a text") << QVariant(42) << 5 << -4 << 60 << 0;
}

// A snooze read back from a row: its ring, kept in the alarm document, counts
// only with the column's minutes and while it lies after the last occurrence
// handled; a document without one moves the occurrences as earlier builds
// did, and one that cannot be read moves nothing.
void TestAlarmInstance::storedSnoozeReadsBack()
{
    QFETCH(QVariant, ring);
    QFETCH(int, minutes);
    QFETCH(int, handled);
    QFETCH(int, ringsIn);
    QFETCH(int, kept);

    ZcAlarmInstance made;
    QVERIFY(made.setAlarmType(ZaAlarm::OnceAlarm));
    QVERIFY(applyAlarmOptions(made.alarm(), {{"Date", "2024-04-20"}, {"Time", "13:00"}}));
    ZcXmlSerializer document("AlarmData");
    QVERIFY(document.decode(made.c_alarmData(), true));
    if (ring.isValid()) {
        document.beginGroup("Snooze");
        document.setValue("RingsAt", ring);
    }
    QByteArray stored;
    QVERIFY(document.encode(stored, true));

    // The columns in the order a row sets them.
    ZcAlarmInstance read;
    read.setB_type(ZaAlarm::OnceAlarm);
    read.setC_alarmData(stored);
    read.setE_lastActive(m_now.addSecs(handled * 60));
    read.setF_snoozeTime(minutes);
    QVERIFY(!read.isUnreadable());
    QCOMPARE(read.nextAlarm(m_now), m_now.addSecs(ringsIn * 60));
    QCOMPARE(read.f_snoozeTime(), kept);
    // Written again as it was read.
    ZcXmlSerializer again("AlarmData");
    QVERIFY(again.decode(read.c_alarmData(), true));
    again.beginGroup("Snooze");
    QCOMPARE(again.value("RingsAt"), read.snoozeRing().isValid() ? ring : QVariant());
}

void TestAlarmInstance::skippedOccurrence_data()
{
    QTest::addColumn<int>("lastActiveHours"); // relative to now; 99: never fired
    QTest::addColumn<QList<int>>("dueHours");
    QTest::addColumn<int>("expectedHours"); // 99: invalid

    QTest::newRow("never fired: from creation") << 99 << QList<int>{-3, -1, 2} << -3;
    QTest::newRow("fired, one missed since") << -3 << QList<int>{-3, -1, 2} << -1;
    QTest::newRow("nothing missed") << -1 << QList<int>{-3, -1, 2} << 99;
    QTest::newRow("none ahead either") << 99 << QList<int>{-3} << -3;
    QTest::newRow("nothing at all") << 99 << QList<int>{} << 99;
}

void TestAlarmInstance::skippedOccurrence()
{
    QFETCH(int, lastActiveHours);
    QFETCH(QList<int>, dueHours);
    QFETCH(int, expectedHours);

    QList<QDateTime> due;
    for (int hours : dueHours)
        due << m_now.addSecs(hours * 3600);
    ZcAlarmInstance instance;
    instance.setD_createTime(m_now.addDays(-1));
    instance.setAlarm(new TestAlarm(ZaAlarm::DailyAlarm, due));
    if (lastActiveHours != 99)
        instance.setE_lastActive(m_now.addSecs(lastActiveHours * 3600));
    const QDateTime skipped = instance.skippedOccurrence();
    if (expectedHours == 99)
        QVERIFY(!skipped.isValid());
    else
        QCOMPARE(skipped, m_now.addSecs(expectedHours * 3600));
}

void TestAlarmInstance::deletionWaitsForBusyTasks()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    ZcAlarmInstance* instance = manager->createAlarm("sound", ZaAlarm::OnceAlarm);
    auto* sound = new TestTask(ZaTask::PlaySoundTask);
    sound->finishesAtOnce = false; // still playing after execute
    instance->addTask(sound);
    instance->addTask(new TestTask()); // never runs: holds nothing
    instance->tasks().at(1)->setParameter("X", 1);
    QVERIFY(instance->save());
    sound->results = {0};
    instance->tasks().at(0)->execute(); // not through runTasks: not counted as started
    QVERIFY(!instance->isBusy());
    instance->runTasks();
    QVERIFY(instance->isBusy());

    QPointer<ZcAlarmInstance> guard(instance);
    manager->removeAlarm(instance);
    QVERIFY(!manager->findAlarm("sound"));
    QCOMPARE(QDjangoQuerySet<ZcAlarmInstance>().count(), 0);
    QTest::qWait(500);
    QVERIFY(guard);
    sound->finish(); // the last loop has played
    QTRY_VERIFY(guard.isNull());
}

void TestAlarmInstance::removedWhileItsTasksRun()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    ZcAlarmInstance* instance = manager->createAlarm("box", ZaAlarm::OnceAlarm);
    QPointer<ZcAlarmInstance> guard(instance);
    auto* box = new TestTask();
    bool aliveAfterNestedLoop = false;
    // A message box open while the instance is removed (as the start-up check may).
    box->onExecute = [&](TestTask* self) {
        self->finish(); // its own action is over; the list is still running
        manager->removeAlarm(instance);
        QTest::qWait(600); // the deletion poll runs meanwhile
        aliveAfterNestedLoop = !guard.isNull();
    };
    instance->addTask(box);
    instance->addTask(new TestTask());
    QVERIFY(instance->runTasks());
    QVERIFY(aliveAfterNestedLoop);
    QCOMPARE(static_cast<TestTask*>(instance->tasks().at(1))->runs, 1); // the instance was still whole
    QTRY_VERIFY(guard.isNull());
}

QTEST_GUILESS_MAIN(TestAlarmInstance)
#include "tst_alarminstance.moc"
