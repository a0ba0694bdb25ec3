#include "alarmoptions.h"
#include "registeralarmkinds.h"
#include "smalldisk.h"
#include "systemtimezone.h"
#include "temporaryzonefile.h"
#include "testalarmkit.h"
#include "testsupport.h"
#include "toldsaves.h"
#include "zonescope.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcbirthday.h"
#include "zctimesource.h"

#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QtCrypto>
#include <QtTest>

#include <memory>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Counts the write transactions on a database in rollback-journal mode: each
// one creates the journal beside the file and deletes it (watched too, or
// the kernel would fold one creation into the one before).
class JournalCount
{
public:
    explicit JournalCount(const QString& database)
        : m_journal(QFile::encodeName(QFileInfo(database).fileName()) + "-journal")
        , m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        const QByteArray folder = QFile::encodeName(QFileInfo(database).absolutePath());
        inotify_add_watch(m_fd, folder.constData(), IN_CREATE | IN_DELETE);
    }
    ~JournalCount() { ::close(m_fd); }
    // The journals created so far; -1 when the events overflowed.
    int created()
    {
        alignas(inotify_event) char buffer[65536];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof(buffer))) > 0;) {
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->mask & IN_Q_OVERFLOW)
                    m_count = -1;
                else if (m_count >= 0 && (event->mask & IN_CREATE) && event->len > 0
                         && m_journal == event->name)
                    ++m_count;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_count;
    }

private:
    QByteArray m_journal;
    int m_fd;
    int m_count = 0;
};

// The stored rows as "name=snooze", in name order.
QStringList storedSnoozes()
{
    QStringList rows;
    QSqlQuery stored("SELECT a_name, f_snoozeTime FROM zcalarminstance ORDER BY a_name");
    while (stored.next())
        rows << stored.value(0).toString() + "=" + stored.value(1).toString();
    return rows;
}

// The stored rows as "name|creation time|last occurrence|snooze|alarm
// document in hex", in name order, as the columns hold them.
QStringList storedRows()
{
    QStringList rows;
    QSqlQuery stored("SELECT a_name, d_createTime, e_lastActive, f_snoozeTime, hex(c_alarmData) "
                     "FROM zcalarminstance ORDER BY a_name");
    while (stored.next()) {
        QStringList columns;
        for (int i = 0; i < 5; ++i)
            columns << stored.value(i).toString();
        rows << columns.join('|');
    }
    return rows;
}

}

// The one-second tick and the missed-occurrence check, driven by a fixed clock.
class TestAlarmTick : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void onceFiresOnceAfterRecording();
    void lateTickLosesNothing();
    void stall_data();
    void stall();
    void backwardJumpFiresNothingAgain();
    void disabledOrInactiveStillRecord();
    void snoozedBoxFiresAgain();
    void snoozeIsStoredAtOnce();
    void snoozeRingsOnce_data();
    void snoozeRingsOnce();
    void snoozeRingsAtItsMoment_data();
    void snoozeRingsAtItsMoment();
    void periodicStepsOverMidnight_data();
    void periodicStepsOverMidnight();
    void longBoxFiresEachOccurrenceOnce_data();
    void longBoxFiresEachOccurrenceOnce();
    void repeatingBoxIsNotRunInsideItself_data();
    void repeatingBoxIsNotRunInsideItself();
    void subRemindersShowOnce();
    void birthdayRemindersComeBackEveryYear();
    void startupCheck_data();
    void startupCheck();
    void startupCheckAfterLongDays_data();
    void startupCheckAfterLongDays();
    void daylightSavingNights_data();
    void daylightSavingNights();
    void madeInARepeatedHour_data();
    void madeInARepeatedHour();
    void editedInTheSecondPass_data();
    void editedInTheSecondPass();
    void repeatedHourFiresOnce_data();
    void repeatedHourFiresOnce();
    void jumpWithTheDialogOpen_data();
    void jumpWithTheDialogOpen();
    void jumpsWhileTheDialogIsOpenRunNothingTwice_data();
    void jumpsWhileTheDialogIsOpenRunNothingTwice();
    void checkInsideTheBoxKeepsItsSnooze_data();
    void checkInsideTheBoxKeepsItsSnooze();
    void stepsMissedBeforeTheLandingOffered_data();
    void stepsMissedBeforeTheLandingOffered();
    void madeJustBeforeItsFirstOccurrence_data();
    void madeJustBeforeItsFirstOccurrence();
    void missedStepsOfAStartEndedBeforeItsCheck();
    void stepsMissedInAJumpOutlastALaterFiring();
    void changedTimesOfferedFromTheChange();
    void newSystemZoneMovesOccurrences();
    void restartedElsewhere_data();
    void restartedElsewhere();
    void olderRowsReadAsBeforeWhenNotConverted();
    void rowAndMomentsTogether_data();
    void rowAndMomentsTogether();
    void leavingStopsTheWalks_data();
    void leavingStopsTheWalks();
    void missedCheckWritesOnce();
    void refusedCommitIsDoneAgain();
    void diskFullDuringTheCheckLosesNothing();

private:
    void tickAt(const QDateTime& when);
    // A daily alarm missed yesterday (Friday) while snoozed: the check drops
    // the snooze and writes its row.
    ZcAlarmInstance* snoozedDaily(const QString& name);
    ZcAlarmInstance* once(const QString& name, const QDateTime& when, bool autoDelete, TestTask** task = nullptr);

    QCA::Initializer m_crypto;
    ZcAlarmManager* m_manager = nullptr;
    QDateTime m_t0 = QDateTime(QDate(2024, 4, 20), QTime(12, 0));
    QList<ZcAlarmManager::SkippedAlarms> m_offered;
    QStringList m_popups;
};

void TestAlarmTick::initTestCase()
{
    QVERIFY(TestSupport::openDatabase(QStringLiteral("alarms.data")));
    m_manager = ZcAlarmManager::instance();
    registerAlarmKinds(m_manager);
    m_manager->registerAlarmPrototype(new TestAlarm(ZaAlarm::Birthday));
    for (int type : {ZaTask::MessageBoxTask, ZaTask::PopupBoxTask})
        m_manager->registerTaskPrototype(new TestTask(type));
    m_manager->setSkippedAlarmsHandler([this](const ZcAlarmManager::SkippedAlarms& skipped) { m_offered << skipped; });
    m_manager->setNotifier([this](const QString& title, const QString& text, const QIcon&, const QColor& color,
                                  bool hideOnMouseOver, bool hideOnClick) {
        QCOMPARE(color, QColor(51, 153, 51, 255));
        QVERIFY(!hideOnMouseOver && hideOnClick);
        m_popups << title + " / " + text;
    });
    m_manager->on_skippedAlarmTimer_timeout(); // the start-up check, over nothing
}

void TestAlarmTick::init()
{
    m_manager->setLeaveRequested({});
    while (m_manager->alarmCount(ZaAlarm::AllCategories) > 0)
        m_manager->removeAlarm(m_manager->alarmAt(0, ZaAlarm::AllCategories));
    QDjangoQuerySet<ZcAlarmInstance>().remove();
    m_manager->setAlarmsEnabled(true);
    m_manager->setShowSkipped(true);
    tickAt(m_t0.addSecs(-3600)); // a fresh previous tick
    QCoreApplication::processEvents();
    m_offered.clear();
    m_popups.clear();
}

void TestAlarmTick::tickAt(const QDateTime& when)
{
    ZcTimeSource::setFixed(when);
    m_manager->on_alarmTimer_timeout();
}

ZcAlarmInstance* TestAlarmTick::once(const QString& name, const QDateTime& when, bool autoDelete, TestTask** task)
{
    ZcAlarmInstance* instance = m_manager->createAlarm(name, ZaAlarm::OnceAlarm);
    applyAlarmOptions(instance->alarm(), {{"Date", when.date().toString(Qt::ISODate)},
                                          {"Time", when.time().toString(Qt::ISODate)},
                                          {"AutoDelete", autoDelete ? "true" : "false"}});
    auto* added = static_cast<TestTask*>(instance->addTask(ZaTask::MessageBoxTask));
    if (task)
        *task = added;
    instance->save();
    return instance;
}

void TestAlarmTick::onceFiresOnceAfterRecording()
{
    const QDateTime due = m_t0.addSecs(10);
    TestTask* task = nullptr;
    once("once", due, true, &task);
    QDateTime storedWhenRun;
    task->onExecute = [&](TestTask*) {
        QSqlQuery query("SELECT e_lastActive FROM zcalarminstance WHERE a_name = 'once'");
        if (query.next())
            storedWhenRun = query.value(0).toDateTime();
    };
    tickAt(due.addSecs(-1));
    QCOMPARE(task->runs, 0);
    tickAt(due.addMSecs(400));
    QCOMPARE(task->runs, 1);
    QCOMPARE(storedWhenRun, due); // recorded and saved before the tasks ran
    QVERIFY(!m_manager->findAlarm("once"));
    QCOMPARE(QDjangoQuerySet<ZcAlarmInstance>().count(), 0);
}

void TestAlarmTick::lateTickLosesNothing()
{
    ZcAlarmInstance* daily = m_manager->createAlarm("daily", ZaAlarm::DailyAlarm);
    applyAlarmOptions(daily->alarm(), {{"Time", "12:00:10"}, {"WeekButton6", "true"}}); // a Saturday
    auto* task = static_cast<TestTask*>(daily->addTask(ZaTask::MessageBoxTask));
    tickAt(m_t0.addSecs(9));
    tickAt(m_t0.addMSecs(11500)); // 1.5 s late: the occurrence is 1.5 s behind
    tickAt(m_t0.addSecs(12));
    QCOMPARE(task->runs, 1);
    QCOMPARE(daily->e_lastActive(), m_t0.addSecs(10));
}

void TestAlarmTick::stall_data()
{
    QTest::addColumn<int>("stallSeconds");
    QTest::addColumn<bool>("fires");

    QTest::newRow("30 s stall: fires") << 30 << true;
    QTest::newRow("90 s stall: offered instead") << 90 << false;
}

void TestAlarmTick::stall()
{
    QFETCH(int, stallSeconds);
    QFETCH(bool, fires);

    ZcAlarmInstance* hourly = m_manager->createAlarm("hourly", ZaAlarm::HourlyAlarm);
    applyAlarmOptions(hourly->alarm(), {{"MinutesAfter", "0"}});
    hourly->setD_createTime(m_t0.addSecs(30 * 60));
    auto* task = static_cast<TestTask*>(hourly->addTask(ZaTask::MessageBoxTask));
    const QDateTime due = m_t0.addSecs(3600);
    tickAt(due.addSecs(-5));
    tickAt(due.addSecs(stallSeconds - 5));
    QCOMPARE(task->runs, fires ? 1 : 0);
    QCoreApplication::processEvents(); // the check runs after the tick
    if (fires) {
        QVERIFY(m_offered.isEmpty());
    } else {
        QCOMPARE(m_offered.size(), 1);
        QCOMPARE(m_offered.first().value("hourly").first, due);
        QCOMPARE(m_offered.first().value("hourly").second, hourly);
    }
}

void TestAlarmTick::backwardJumpFiresNothingAgain()
{
    TestTask* task = nullptr;
    once("kept", m_t0.addSecs(10), false, &task);
    tickAt(m_t0.addSecs(10));
    QCOMPARE(task->runs, 1);
    tickAt(m_t0.addSecs(5)); // the clock is set back
    tickAt(m_t0.addSecs(10));
    tickAt(m_t0.addSecs(11));
    QCoreApplication::processEvents();
    QCOMPARE(task->runs, 1);
    QVERIFY(m_offered.isEmpty());
}

void TestAlarmTick::disabledOrInactiveStillRecord()
{
    const QDateTime due = m_t0.addSecs(10);
    TestTask* disabledTask = nullptr;
    TestTask* inactiveTask = nullptr;
    TestTask* keptTask = nullptr;
    once("disabled self-deleting", due, true, &disabledTask);
    once("inactive self-deleting", due, true, &inactiveTask)->setG_isActive(false);
    ZcAlarmInstance* kept = once("inactive kept", due, false, &keptTask);
    kept->setG_isActive(false);

    m_manager->setAlarmsEnabled(false);
    tickAt(due);
    QCOMPARE(disabledTask->runs + inactiveTask->runs + keptTask->runs, 0);
    QVERIFY(!m_manager->findAlarm("disabled self-deleting"));
    QVERIFY(!m_manager->findAlarm("inactive self-deleting"));
    QCOMPARE(kept->e_lastActive(), due);

    // Switching on later fires nothing that has passed.
    m_manager->setAlarmsEnabled(true);
    kept->setG_isActive(true);
    tickAt(due.addSecs(1));
    QCOMPARE(keptTask->runs, 0);
}

void TestAlarmTick::longBoxFiresEachOccurrenceOnce_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("boxSeconds");
    QTest::addColumn<int>("stepMinutes");

    QTest::newRow("150 s beside a 1-minute periodic alarm") << int(ZaAlarm::PeriodicAlarm) << "Step=1" << 150 << 1;
    QTest::newRow("2 h beside an hourly alarm") << int(ZaAlarm::HourlyAlarm) << "MinutesAfter=0" << 7200 << 60;
}

void TestAlarmTick::longBoxFiresEachOccurrenceOnce()
{
    QFETCH(int, kind);
    QFETCH(QString, options);
    QFETCH(int, boxSeconds);
    QFETCH(int, stepMinutes);

    // Both are due on the same tick and "a box" comes first in name order:
    // that tick walks on to the other alarm only once the box closes, long
    // after the nested ticks fired it.
    TestTask* box = nullptr;
    once("a box", m_t0, false, &box);
    box->onExecute = [this, boxSeconds](TestTask*) {
        for (int i = 0; i < boxSeconds; ++i) { // the box's own loop: the tick goes on
            ZcTimeSource::advance(1000);
            m_manager->on_alarmTimer_timeout();
        }
    };
    ZcAlarmInstance* repeating = m_manager->createAlarm("b repeating", kind);
    QVERIFY(applyAlarmOptions(repeating->alarm(), parseOptions(options)));
    QList<QDateTime> fired;
    auto* counter = static_cast<TestTask*>(repeating->addTask(ZaTask::PopupBoxTask));
    counter->onExecute = [&fired, repeating](TestTask*) { fired << repeating->e_lastActive(); };

    tickAt(m_t0.addSecs(-2));
    const QDateTime end = m_t0.addSecs(boxSeconds + 3 * stepMinutes * 60);
    while (ZcTimeSource::now() < end) {
        ZcTimeSource::advance(1000);
        m_manager->on_alarmTimer_timeout();
    }
    QCOMPARE(box->runs, 1);
    // From the first one inside the look-back window of the first tick, each once.
    QList<QDateTime> expected;
    for (QDateTime due = repeating->nextOccurrence(m_t0.addSecs(-62)); due <= end; due = due.addSecs(stepMinutes * 60))
        expected << due;
    QCOMPARE(fired, expected);
}

void TestAlarmTick::repeatingBoxIsNotRunInsideItself_data()
{
    longBoxFiresEachOccurrenceOnce_data();
}

// The box of a repeating alarm stays open past its next occurrences: the
// ticks inside it record them, and the box is not opened again inside
// itself; the occurrences after it closes fire on time, once each.
void TestAlarmTick::repeatingBoxIsNotRunInsideItself()
{
    QFETCH(int, kind);
    QFETCH(QString, options);
    QFETCH(int, boxSeconds);
    QFETCH(int, stepMinutes);

    ZcAlarmInstance* repeating = m_manager->createAlarm("repeating", kind);
    QVERIFY(applyAlarmOptions(repeating->alarm(), parseOptions(options)));
    auto* box = static_cast<TestTask*>(repeating->addTask(ZaTask::MessageBoxTask));
    QList<QDateTime> fired;
    bool open = false;
    bool runInside = false;
    QDateTime closed;
    box->onExecute = [&](TestTask*) {
        fired << repeating->e_lastActive();
        runInside = runInside || open;
        if (open || fired.size() > 1)
            return;
        open = true;
        for (int i = 0; i < boxSeconds; ++i) { // the box's own loop: the tick goes on
            ZcTimeSource::advance(1000);
            m_manager->on_alarmTimer_timeout();
        }
        open = false;
        closed = ZcTimeSource::now();
    };

    tickAt(m_t0.addSecs(-2));
    const QDateTime end = m_t0.addSecs(boxSeconds + 3 * stepMinutes * 60);
    while (ZcTimeSource::now() < end) {
        ZcTimeSource::advance(1000);
        m_manager->on_alarmTimer_timeout();
    }
    QVERIFY(!runInside);
    QList<QDateTime> expected{repeating->nextOccurrence(m_t0.addSecs(-62))};
    for (QDateTime due = expected.first(); due <= end; due = due.addSecs(stepMinutes * 60)) {
        if (due > closed)
            expected << due;
    }
    QCOMPARE(fired, expected);
}

void TestAlarmTick::snoozedBoxFiresAgain()
{
    const QDateTime due = m_t0.addSecs(10);
    TestTask* box = nullptr;
    once("snoozed", due, true, &box);
    box->results = {ZaTask::TaskSnooze5};
    tickAt(due);
    QCOMPARE(box->runs, 1);
    QVERIFY(m_manager->findAlarm("snoozed")); // kept while snoozed
    tickAt(due.addSecs(5 * 60 - 1));
    QCOMPARE(box->runs, 1);
    tickAt(due.addSecs(5 * 60));
    QCOMPARE(box->runs, 2);
    QVERIFY(!m_manager->findAlarm("snoozed"));
}

// A snooze reaches the table when it is asked, so a clean quit keeps it; the
// snoozed firing clears it there too, so no later start offers a moment
// that never was.
void TestAlarmTick::snoozeIsStoredAtOnce()
{
    const QDateTime due = m_t0.addSecs(10);
    ZcAlarmInstance* daily = m_manager->createAlarm("snoozed", ZaAlarm::DailyAlarm);
    QVERIFY(applyAlarmOptions(daily->alarm(), {{"Time", "12:00:10"}, {"WeekButton6", "true"}})); // a Saturday
    daily->setD_createTime(m_t0.addDays(-3));
    auto* box = static_cast<TestTask*>(daily->addTask(ZaTask::MessageBoxTask));
    box->results = {ZaTask::TaskSnooze5};
    box->onExecute = [](TestTask*) { ZcTimeSource::advance(45000); }; // answered after 45 s
    QVERIFY(m_manager->saveAlarm(daily));
    tickAt(due.addSecs(-1));
    tickAt(due);
    QCOMPARE(box->runs, 1);
    // The column holds minutes from the occurrence, rounded up, as earlier
    // builds read them; the ring's own moment goes with the row.
    const auto stored = [] {
        const QStringList columns = storedRows().value(0).split('|');
        return qMakePair(QDateTime::fromString(columns.value(2), Qt::ISODate), columns.value(3).toInt());
    };
    QCOMPARE(stored(), qMakePair(due, 6));

    // A clean quit, and a start before the snooze ends: it rings five
    // minutes after the answer, to the second.
    const QDateTime ring = due.addSecs(45 + 5 * 60);
    m_manager->discardAlarm("snoozed");
    {
        ZcAlarmManager next;
        QCOMPARE(next.loadAlarms(), 1);
        ZcAlarmInstance* loaded = next.findAlarm("snoozed");
        QVERIFY(loaded && !loaded->tasks().isEmpty());
        const auto* task = static_cast<const TestTask*>(loaded->tasks().first());
        for (int second = 120; second < 45 + 5 * 60; ++second) {
            ZcTimeSource::setFixed(due.addSecs(second));
            next.on_alarmTimer_timeout();
            if (second == 125)
                next.on_skippedAlarmTimer_timeout();
        }
        QCOMPARE(task->runs, 0);
        ZcTimeSource::setFixed(ring);
        next.on_alarmTimer_timeout();
        QCOMPARE(task->runs, 1);
        QCOMPARE(stored(), qMakePair(ring, 0));
    }

    // The next start offers nothing and fires nothing before tomorrow.
    ZcTimeSource::setFixed(due.addSecs(10 * 60));
    ZcAlarmManager last;
    QStringList offered;
    last.setSkippedAlarmsHandler([&](const ZcAlarmManager::SkippedAlarms& skipped) {
        for (const auto& entry : skipped)
            offered << entry.first.toString(Qt::ISODate);
    });
    QCOMPARE(last.loadAlarms(), 1);
    const auto* task = static_cast<const TestTask*>(last.findAlarm("snoozed")->tasks().first());
    for (int second = 0; second <= 60; ++second) {
        ZcTimeSource::setFixed(due.addSecs(10 * 60 + second));
        last.on_alarmTimer_timeout();
        if (second == 5)
            last.on_skippedAlarmTimer_timeout();
    }
    QCOMPARE(offered, QStringList());
    QCOMPARE(task->runs, 0);
}

void TestAlarmTick::snoozeRingsOnce_data()
{
    // An alarm due at 14:30 of a Saturday, made at 14:00.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QStringList>("ran"); // the clock when its tasks ran, up to 16:31
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QDateTime>("next"); // its next occurrence then; invalid: none
    QTest::addColumn<bool>("kept");

    const QDate day(2024, 4, 20);
    struct Kind
    {
        const char* name;
        int kind;
        QString options;
        QStringList later; // its occurrences after the snooze, up to 16:31
        QDateTime next;
        bool kept;
    };
    const QList<Kind> kinds{
        {"hourly", ZaAlarm::HourlyAlarm, "MinutesAfter=30", {"15:30:00", "16:30:00"}, QDateTime(day, QTime(17, 30)), true},
        {"daily", ZaAlarm::DailyAlarm, "Time=14:30;WeekButton6=true;WeekButton7=true", {},
         QDateTime(day.addDays(1), QTime(14, 30)), true},
        {"one-off kept", ZaAlarm::OnceAlarm, "Date=2024-04-20;Time=14:30;AutoDelete=false", {}, QDateTime(), true},
        {"one-off deleted", ZaAlarm::OnceAlarm, "Date=2024-04-20;Time=14:30;AutoDelete=true", {}, QDateTime(), false},
    };
    for (const Kind& kind : kinds) {
        // Started at 14:50: the dialog offers 14:30; performed at 14:50:10,
        // snoozed 5 s later.
        QTest::addRow("%s, snoozed from the dialog's Perform", kind.name)
            << kind.kind << kind.options << "dialog" << QStringList{"14:50:10", "14:55:15"} + kind.later
            << QStringList{"14:30:00"} << kind.next << kind.kept;
        // Snoozed at 14:30:03; at 14:31 the clock is set to 15:36.
        QStringList afterJump = kind.later;
        afterJump.removeAll("15:30:00");
        QTest::addRow("%s, snoozed, then the clock jumps an hour", kind.name)
            << kind.kind << kind.options << "jump" << QStringList{"14:30:00"} + afterJump << QStringList{"14:35:03"}
            << kind.next << kind.kept;
        // Snoozed at 14:30:05; at 14:31 the clock is set back an hour: 14:30
        // was handled and does not fire again, the ring does at 14:35:05.
        QTest::addRow("%s, snoozed, then the clock is set back an hour", kind.name)
            << kind.kind << kind.options << "set back" << QStringList{"14:30:00", "14:35:05"} + kind.later
            << QStringList() << kind.next << kind.kept;
        // Snoozed at 14:30:03, quit at 14:31, started at 14:33 (or 14:40).
        QTest::addRow("%s, snoozed, quit and started before its ring", kind.name)
            << kind.kind << kind.options << "restart" << QStringList{"14:30:00", "14:35:03"} + kind.later
            << QStringList() << kind.next << kind.kept;
        QTest::addRow("%s, snoozed, quit and started after its ring", kind.name)
            << kind.kind << kind.options << "restart late" << QStringList{"14:30:00"} + kind.later
            << QStringList{"14:35:03"} << kind.next << kind.kept;
    }
}

// A snooze rings once, five minutes after it was asked (also from the
// missed-alarm dialog), or is offered once when its moment passed while the
// program was off or the clock jumped; every other occurrence keeps its own
// moment, and an alarm that deletes itself leaves only after its snooze.
// While pending, the ring is shown as its next alarm, also when the clock
// was set back before an occurrence already handled.
void TestAlarmTick::snoozeRingsOnce()
{
    QFETCH(int, kind);
    QFETCH(QString, options);
    QFETCH(QString, scenario);
    QFETCH(QStringList, ran);
    QFETCH(QStringList, offered);
    QFETCH(QDateTime, next);
    QFETCH(bool, kept);

    const QDate day = m_t0.date();
    const auto at = [day](const char* time) { return QDateTime(day, QTime::fromString(time, "hh:mm:ss")); };
    ZcAlarmInstance* alarm = m_manager->createAlarm("snoozed", kind);
    QVERIFY(applyAlarmOptions(alarm->alarm(), parseOptions(options)));
    alarm->setD_createTime(at("14:00:00"));
    alarm->addTask(ZaTask::MessageBoxTask);
    QVERIFY(m_manager->saveAlarm(alarm));

    QStringList seenRan;
    QStringList seenOffered;
    QDateTime ring; // the snooze's, once asked
    const auto watch = [&](ZcAlarmInstance* instance) {
        static_cast<TestTask*>(instance->tasks().first())->onExecute = [&](TestTask* task) {
            seenRan << ZcTimeSource::now().toString("hh:mm:ss");
            if (ring.isValid())
                return;
            ZcTimeSource::advance(scenario == "dialog" || scenario == "set back" ? 5000 : 3000); // answered a few seconds later
            task->results = {ZaTask::TaskSnooze5};
            ring = ZcTimeSource::now().addSecs(5 * 60);
        };
    };
    watch(alarm);
    ZcAlarmManager* current = m_manager;
    // The missed-alarm dialog: "Perform" all a few seconds later, or Escape at once.
    const auto dialog = [&](const ZcAlarmManager::SkippedAlarms& skipped) {
        const QDateTime judged = ZcTimeSource::now();
        for (const auto& entry : skipped)
            seenOffered << entry.first.toString("hh:mm:ss");
        const bool perform = scenario == "dialog";
        if (perform)
            ZcTimeSource::advance(5000);
        for (const auto& entry : skipped)
            current->closeSkipped(entry.second, judged, perform, entry.first);
    };
    m_manager->setSkippedAlarmsHandler(dialog);
    auto restore = qScopeGuard([this]() {
        m_manager->setSkippedAlarmsHandler([this](const ZcAlarmManager::SkippedAlarms& skipped) { m_offered << skipped; });
    });

    // A clean quit, and a start: its ticks, and the missed check five seconds in.
    std::unique_ptr<ZcAlarmManager> started;
    QDateTime checkAt;
    const auto restart = [&](const QDateTime& when) {
        m_manager->discardAlarm("snoozed");
        ZcTimeSource::setFixed(when);
        started.reset(new ZcAlarmManager);
        started->setSkippedAlarmsHandler(dialog);
        current = started.get();
        checkAt = when.addSecs(5);
        return started->loadAlarms() == 1 && current->findAlarm("snoozed");
    };
    QDateTime first = at("14:29:50");
    if (scenario == "dialog") {
        first = at("14:50:00");
        QVERIFY(restart(first));
        watch(current->findAlarm("snoozed"));
    }
    const QDateTime end = at("16:31:00");
    bool setBack = false;
    for (QDateTime when = first; when <= end; when = ZcTimeSource::now().addSecs(1)) {
        if (when == at("14:31:00") && scenario == "jump") {
            when = at("15:36:00");
        } else if (when == at("14:31:00") && scenario == "set back" && !setBack) {
            setBack = true;
            when = at("13:31:00");
        } else if (when == at("14:31:00") && scenario.startsWith("restart")) {
            when = at(scenario == "restart" ? "14:33:00" : "14:40:00");
            QVERIFY(restart(when));
            watch(current->findAlarm("snoozed"));
        }
        ZcTimeSource::setFixed(when);
        current->on_alarmTimer_timeout();
        if (when == checkAt)
            current->on_skippedAlarmTimer_timeout();
        QCoreApplication::processEvents(); // the check after a jump
        // Shown with its snooze while that is pending, also after a set-back.
        if (ring.isValid() && when < ring) {
            ZcAlarmInstance* pending = current->findAlarm("snoozed");
            QVERIFY(pending);
            QCOMPARE(pending->nextAlarm(when), ring);
        }
    }
    QCOMPARE(seenRan, ran);
    QCOMPARE(seenOffered, offered);
    ZcAlarmInstance* left = current->findAlarm("snoozed");
    QCOMPARE(left != nullptr, kept);
    QCOMPARE(storedSnoozes(), kept ? QStringList{"snoozed=0"} : QStringList());
    if (left)
        QCOMPARE(left->nextAlarm(end), next);
    if (started)
        started->discardAlarm("snoozed");
}

void TestAlarmTick::snoozeRingsAtItsMoment_data()
{
    // Europe/Berlin. Each kind fires at `at`, answered with a snooze of 5
    // minutes; its next occurrence after that is `next`.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<QDateTime>("next");
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QStringList>("ran"); // the clock when its tasks ran
    QTest::addColumn<QStringList>("offered");

    const auto t = [](const char* text) { return QDateTime::fromString(text, "yyyy-MM-dd hh:mm:ss"); };
    struct Kind
    {
        const char* name;
        int kind;
        QString options;
        QDateTime at;
        QDateTime next;
        int lookBack;
        int stepSeconds; // of the occurrences near `at`; 0: none but `at`
    };
    const QList<Kind> kinds{
        {"birthday", ZaAlarm::Birthday, "Date=1990-11-11", t("2026-11-11 00:00:00"), t("2027-11-11 00:00:00"), 86400,
         0},
        {"daily", ZaAlarm::DailyAlarm,
         "Time=14:30;WeekButton1=true;WeekButton2=true;WeekButton3=true;WeekButton4=true;WeekButton5=true;"
         "WeekButton6=true;WeekButton7=true",
         t("2026-11-11 14:30:00"), t("2026-11-12 14:30:00"), 1, 0},
        {"hourly", ZaAlarm::HourlyAlarm, "MinutesAfter=30", t("2026-11-11 14:30:00"), t("2026-11-11 15:30:00"), 60,
         0},
        {"periodic every 5", ZaAlarm::PeriodicAlarm, "Step=5", t("2026-11-11 14:30:00"), t("2026-11-11 14:35:00"),
         60, 300},
    };
    const auto text = [](const QDateTime& when) { return when.toString("yyyy-MM-dd hh:mm:ss"); };
    for (const Kind& kind : kinds) {
        // Ticks run from 10 min 10 s before `at` to 12 min after it (after
        // `next`, past a jump): the occurrences in a span, each once.
        const auto occurrences = [&](const QDateTime& from, const QDateTime& to) {
            QStringList times;
            if (!kind.stepSeconds) {
                if (kind.at >= from && kind.at <= to)
                    times << text(kind.at);
                return times;
            }
            for (QDateTime when = kind.at.addSecs(-900); when <= to; when = when.addSecs(kind.stepSeconds)) {
                if (when >= from)
                    times << text(when);
            }
            return times;
        };
        const QDateTime start = kind.at.addSecs(-610);
        const QDateTime end = kind.at.addSecs(720);
        for (int answer : {7, 22}) {
            QStringList ran = occurrences(start, end) << text(kind.at.addSecs(answer + 300));
            ran.sort();
            QTest::addRow("%s, snoozed %d s after firing", kind.name, answer)
                << kind.kind << kind.options << kind.at << kind.next << QString::number(answer) << ran << QStringList();
        }
        // Set back 10 min with the box open, answered 8 s later: the ring
        // comes in the hour shown again, and what fired before does not again.
        QTest::addRow("%s, snoozed after the clock was set back", kind.name)
            << kind.kind << kind.options << kind.at << kind.next << "set back"
            << occurrences(start, kind.at) + QStringList{text(kind.at.addSecs(-600 + 8 + 300))}
                   + occurrences(kind.at.addSecs(1), end)
            << QStringList();
        // Answered after 7 s; the clock then jumps to 23 s after `next`.
        const QDateTime ring = kind.at.addSecs(7 + 300);
        const QDateTime landing = kind.next.addSecs(23);
        QStringList ran = occurrences(start, kind.at);
        QStringList offered;
        const QDateTime reach = landing.addSecs(-kind.lookBack);
        if (ring > reach) {
            ran << text(landing) << text(landing); // `next`, then the ring, late within the look-back
        } else {
            offered << text(ring); // the first of what passed
            if (kind.next > reach)
                ran << text(landing); // `next`, late within the look-back
        }
        ran += occurrences(kind.next.addSecs(1), kind.next.addSecs(720));
        QTest::addRow("%s, snoozed, then the clock jumps past the next occurrence", kind.name)
            << kind.kind << kind.options << kind.at << kind.next << "jump" << ran << offered;
    }
}

// A snooze rings once at the press plus its minutes, whatever the kind and
// its look-back, also in an hour the clock shows again; one passed in a jump
// rings within the kind's look-back or is offered once. Every occurrence
// fires once, at its moment.
void TestAlarmTick::snoozeRingsAtItsMoment()
{
    QFETCH(int, kind);
    QFETCH(QString, options);
    QFETCH(QDateTime, at);
    QFETCH(QDateTime, next);
    QFETCH(QString, scenario);
    QFETCH(QStringList, ran);
    QFETCH(QStringList, offered);

    const auto text = [](const QDateTime& when) { return when.toString("yyyy-MM-dd hh:mm:ss"); };
    QStringList seenOffered;
    m_manager->setSkippedAlarmsHandler([&](const ZcAlarmManager::SkippedAlarms& skipped) {
        const QDateTime judged = ZcTimeSource::now();
        for (const auto& entry : skipped) {
            seenOffered << text(entry.first);
            m_manager->closeSkipped(entry.second, judged, false, entry.first);
        }
    });
    auto restore = qScopeGuard([this]() {
        m_manager->setSkippedAlarmsHandler([this](const ZcAlarmManager::SkippedAlarms& skipped) { m_offered << skipped; });
    });
    const QDateTime start = at.addSecs(-610);
    tickAt(start.addSecs(-1));
    QCoreApplication::processEvents();

    ZcAlarmInstance* alarm = m_manager->createAlarm("snoozed", kind);
    if (kind == ZaAlarm::Birthday)
        alarm->setAlarm(new ZcBirthday());
    QVERIFY(applyAlarmOptions(alarm->alarm(), parseOptions(options)));
    alarm->setD_createTime(start.addSecs(-1));
    auto* box = static_cast<TestTask*>(alarm->addTask(ZaTask::MessageBoxTask));
    QVERIFY(m_manager->saveAlarm(alarm));

    // The box's own loop: the tick goes on each second until the answer.
    const auto tickInBox = [this](const QDateTime& when) {
        ZcTimeSource::setFixed(when);
        m_manager->on_alarmTimer_timeout();
        QCoreApplication::processEvents();
    };
    QStringList seenRan;
    bool answered = false;
    box->onExecute = [&](TestTask* task) {
        seenRan << text(ZcTimeSource::now());
        if (answered || ZcTimeSource::now() != at)
            return;
        answered = true;
        const QDateTime opened = ZcTimeSource::now();
        if (scenario == "set back") {
            tickInBox(opened.addSecs(1));
            tickInBox(opened.addSecs(2));
            for (int second = 3; second <= 8; ++second)
                tickInBox(opened.addSecs(second - 600));
        } else {
            const int answer = scenario == "22" ? 22 : 7;
            for (int second = 1; second <= answer; ++second)
                tickInBox(opened.addSecs(second));
        }
        task->results = {ZaTask::TaskSnooze5};
    };

    const bool jump = scenario == "jump";
    const QDateTime end = (jump ? next : at).addSecs(720);
    for (QDateTime when = start; when <= end; when = ZcTimeSource::now().addSecs(1)) {
        if (jump && when == at.addSecs(8))
            when = next.addSecs(23);
        ZcTimeSource::setFixed(when);
        m_manager->on_alarmTimer_timeout();
        QCoreApplication::processEvents(); // the check after a jump
    }
    QCOMPARE(seenRan, ran);
    QCOMPARE(seenOffered, offered);
    QVERIFY(m_manager->findAlarm("snoozed") == alarm);
    QVERIFY(!alarm->snoozeRing().isValid());
    QCOMPARE(storedSnoozes(), QStringList{"snoozed=0"});
}

void TestAlarmTick::periodicStepsOverMidnight_data()
{
    QTest::addColumn<QString>("start"); // two hours of ticks, one a second
    QTest::addColumn<int>("step");

    for (int step : {7, 45}) {
        QTest::addRow("step %d, UTC", step) << "2026-11-10T22:58:30[UTC]" << step;
        QTest::addRow("step %d, Berlin", step) << "2026-11-10T22:58:30[Europe/Berlin]" << step;
        // The day before is 23 h long, and 25 h.
        QTest::addRow("step %d, Berlin after spring forward", step) << "2026-03-29T22:58:30[Europe/Berlin]" << step;
        QTest::addRow("step %d, Berlin after fall back", step) << "2026-10-25T22:58:30[Europe/Berlin]" << step;
    }
}

// A periodic alarm whose steps do not fill the day announces one past
// midnight: what is announced from each second fires, once, at its moment,
// and the kind announces it from every second before it.
void TestAlarmTick::periodicStepsOverMidnight()
{
    QFETCH(QString, start);
    QFETCH(int, step);

    TemporaryZoneFile zone;
    start = selectZoneOf(start, &zone);
    QVERIFY(!start.isEmpty());
    m_manager->on_alarmTimer_timeout(); // the new zone taken
    const QDateTime first = QDateTime::fromString(start, Qt::ISODate);
    tickAt(first.addSecs(-1));
    QCoreApplication::processEvents();

    ZcAlarmInstance* periodic = m_manager->createAlarm("periodic", ZaAlarm::PeriodicAlarm);
    QVERIFY(applyAlarmOptions(periodic->alarm(), {{"Step", QString::number(step)}}));
    periodic->setD_createTime(first.addSecs(-1));
    auto* task = static_cast<TestTask*>(periodic->addTask(ZaTask::MessageBoxTask));
    QList<QDateTime> fired;
    task->onExecute = [&](TestTask*) {
        QCOMPARE(periodic->e_lastActive(), ZcTimeSource::now());
        fired << ZcTimeSource::now();
    };
    QList<QDateTime> announced;
    const QDateTime end = first.addSecs(2 * 3600);
    for (QDateTime when = first; when <= end; when = when.addSecs(1)) {
        const QDateTime next = periodic->nextAlarm(when);
        QCOMPARE(periodic->alarm()->nextAlarm(when), next); // the same from the kind itself
        if (announced.isEmpty()) {
            announced << next;
        } else if (announced.last() != next) {
            // Another answer only once the one before has come.
            QVERIFY2(announced.last() <= when, qPrintable(announced.last().toString(Qt::ISODate) + " announced, then "
                                                          + next.toString(Qt::ISODate) + " at "
                                                          + when.toString(Qt::ISODate)));
            announced << next;
        }
        tickAt(when);
    }
    if (announced.last() > end)
        announced.removeLast();
    QVERIFY(announced.size() >= 120 / step);
    QCOMPARE(fired, announced);
}

void TestAlarmTick::subRemindersShowOnce()
{
    ZcAlarmInstance* event = m_manager->createAlarm("Talk", ZaAlarm::Event);
    applyAlarmOptions(event->alarm(), {{"Date", "2024-04-20"}, {"Time", "13:00"}});
    event->addReminder(120);
    event->addReminder(90);
    event->setG_isActive(false);
    tickAt(m_t0.addSecs(45 * 60));
    QVERIFY(m_popups.isEmpty());
    QCOMPARE(event->reminders().at(0)->data("processed").toBool(), false);

    event->setG_isActive(true);
    tickAt(m_t0.addSecs(45 * 60 + 1));
    QCOMPARE(m_popups, QStringList({"About 14 minute(s) left / Event: Talk"})); // equal texts: one popup
    for (const ZaAlarm* reminder : event->reminders())
        QVERIFY(reminder->data("processed").toBool());
    tickAt(m_t0.addSecs(45 * 60 + 2));
    QCOMPARE(m_popups.size(), 1);
}

void TestAlarmTick::birthdayRemindersComeBackEveryYear()
{
    const QDateTime birthday(QDate(2024, 4, 22), QTime(0, 0));
    ZcAlarmInstance* ann = m_manager->createAlarm("Ann", ZaAlarm::Birthday);
    auto* kind = static_cast<TestAlarm*>(ann->alarm());
    kind->m_due = {birthday, birthday.addYears(1)};
    kind->m_lookBack = 86400;
    auto* popup = static_cast<TestTask*>(ann->addTask(ZaTask::PopupBoxTask));
    ann->addReminder(2880);

    tickAt(birthday.addDays(-2));
    QCOMPARE(m_popups.size(), 1);
    tickAt(birthday.addSecs(1));
    QCOMPARE(popup->runs, 1);
    QCOMPARE(popup->parameter("MESSAGE").toString(), QString("test 2"));
    const ZaAlarm* reminder = ann->reminders().first();
    QCOMPARE(reminder->data("processed").toBool(), false);
    QCOMPARE(reminder->data("date-time").toDateTime(), birthday.addYears(1));
    tickAt(birthday.addSecs(2));
    QCOMPARE(m_popups.size(), 1);
    tickAt(birthday.addYears(1).addDays(-2));
    QCOMPARE(m_popups.size(), 2);
}

void TestAlarmTick::startupCheck_data()
{
    QTest::addColumn<bool>("showSkipped");
    QTest::addColumn<bool>("stored"); // read from the table, as after the first clock frame
    QTest::newRow("offered") << true << false;
    QTest::newRow("show skipped off") << false << false;
    QTest::newRow("offered, read from the table") << true << true;
    QTest::newRow("show skipped off, read from the table") << false << true;
}

void TestAlarmTick::startupCheck()
{
    QFETCH(bool, showSkipped);
    QFETCH(bool, stored);

    ZcAlarmInstance* daily = m_manager->createAlarm("daily", ZaAlarm::DailyAlarm);
    applyAlarmOptions(daily->alarm(), {{"Time", "08:00"}, {"WeekButton5", "true"}, {"WeekButton6", "true"}});
    daily->setD_createTime(m_t0.addDays(-7));
    daily->setE_lastActive(QDateTime(QDate(2024, 4, 18), QTime(8, 0))); // Thursday's was handled
    daily->setF_snoozeTime(5);
    ZcAlarmInstance* event = m_manager->createAlarm("gone", ZaAlarm::Event);
    applyAlarmOptions(event->alarm(), {{"Date", "2024-04-19"}, {"Time", "09:00"}});
    event->setD_createTime(m_t0.addDays(-3));
    ZcAlarmInstance* plain = m_manager->createAlarm("plain", ZaAlarm::DailyAlarm);
    applyAlarmOptions(plain->alarm(), {{"Time", "09:00"}, {"WeekButton5", "true"}});
    plain->setD_createTime(m_t0.addDays(-14));
    plain->setE_lastActive(QDateTime(QDate(2024, 4, 12), QTime(9, 0))); // Friday a week ago
    ZcAlarmInstance* later = m_manager->createAlarm("later", ZaAlarm::Event);
    applyAlarmOptions(later->alarm(), {{"Date", "2024-04-21"}, {"Time", "09:00"}});
    ZcAlarmInstance* off = m_manager->createAlarm("off", ZaAlarm::DailyAlarm);
    applyAlarmOptions(off->alarm(), {{"Time", "08:00"}, {"WeekButton5", "true"}});
    off->setG_isActive(false);
    off->setD_createTime(m_t0.addDays(-7));
    if (stored) {
        const QStringList names = {"daily", "gone", "later", "off", "plain"};
        for (const QString& name : names) {
            m_manager->findAlarm(name)->save();
            m_manager->discardAlarm(name);
        }
        QCOMPARE(m_manager->loadAlarms(), 5);
        daily = m_manager->findAlarm("daily");
        QCOMPARE(daily->f_snoozeTime(), 5);
        // Marks the stored rows of alarms that do not change, one missed without a snooze.
        QVERIFY(QSqlQuery().exec("UPDATE zcalarminstance SET f_snoozeTime = 7 WHERE a_name IN ('later', 'plain')"));
    }

    m_manager->setShowSkipped(showSkipped);
    ZcTimeSource::setFixed(m_t0);
    m_manager->on_skippedAlarmTimer_timeout();
    if (showSkipped) {
        QCOMPARE(m_offered.size(), 1);
        QCOMPARE(m_offered.first().keys(), QStringList({"daily", "gone", "plain"}));
        // Friday 08:00, shifted by the snooze it still had
        QCOMPARE(m_offered.first().value("daily").first, QDateTime(QDate(2024, 4, 19), QTime(8, 5)));
    } else {
        QVERIFY(m_offered.isEmpty());
    }
    QCOMPARE(daily->f_snoozeTime(), 0);
    QVERIFY(!m_manager->findAlarm("gone")); // deletes itself and has nothing ahead
    QVERIFY(m_manager->findAlarm("later"));
    QCOMPARE(QDjangoQuerySet<ZcAlarmInstance>().count(), 4); // every kept row stored
    // The dropped snooze is written; a row that did not change is not.
    QSqlQuery rows("SELECT a_name, f_snoozeTime FROM zcalarminstance ORDER BY a_name");
    QStringList snoozes;
    while (rows.next())
        snoozes << rows.value(0).toString() + "=" + rows.value(1).toString();
    QCOMPARE(snoozes, QStringList({"daily=0", stored ? "later=7" : "later=0", "off=0",
                                   stored ? "plain=7" : "plain=0"}));
}

void TestAlarmTick::startupCheckAfterLongDays_data()
{
    QTest::addColumn<QString>("options"); // an hourly alarm
    QTest::addColumn<QString>("lastFired");
    QTest::addColumn<QString>("started");
    QTest::addColumn<QString>("offered");

    // Berlin 2026-03-29 02:00 -> 03:00 swallows the window's hour.
    QTest::newRow("spring gap over the window")
        << "MinutesAfter=30;LimitTime=true;BeginTime=02:00;EndTime=02:59" << "2026-03-28T02:30:00+01:00"
        << "2026-03-30T12:00:00+02:00" << "2026-03-30T02:30:00+02:00";
    // Troll 2026-10-25 01:00 UTC, +02 -> +00: a day of 26 hours.
    QTest::newRow("day of 26 hours")
        << "MinutesAfter=15;LimitTime=true;BeginTime=10:15;EndTime=10:15" << "2026-10-24T10:15:00+02:00[Antarctica/Troll]"
        << "2026-10-25T12:00:00Z" << "2026-10-25T10:15:00Z";
}

// Off across the window's only time, more than a day after the last firing:
// the start-up check offers it.
void TestAlarmTick::startupCheckAfterLongDays()
{
    QFETCH(QString, options);
    QFETCH(QString, lastFired);
    QFETCH(QString, started);
    QFETCH(QString, offered);

    TemporaryZoneFile zone;
    lastFired = selectZoneOf(lastFired, &zone);
    QVERIFY(!lastFired.isEmpty());
    ZcAlarmInstance* hourly = m_manager->createAlarm("hourly", ZaAlarm::HourlyAlarm);
    QVERIFY(applyAlarmOptions(hourly->alarm(), parseOptions(options)));
    hourly->setE_lastActive(QDateTime::fromString(lastFired, Qt::ISODate));
    ZcTimeSource::setFixed(QDateTime::fromString(started, Qt::ISODate));
    m_manager->on_skippedAlarmTimer_timeout();
    QCOMPARE(m_offered.size(), 1);
    QCOMPARE(m_offered.first().keys(), QStringList({"hourly"}));
    QCOMPARE(m_offered.first().value("hourly").first, QDateTime::fromString(offered, Qt::ISODate));
}

void TestAlarmTick::leavingStopsTheWalks_data()
{
    QTest::addColumn<bool>("atTick"); // else in the missed check
    QTest::newRow("alarms due at one tick") << true;
    QTest::newRow("the missed check") << false;
}

// Asked to leave, the walk over the alarms due at one tick, or over the rows
// of the missed check, stops after a few; the next start offers what did not
// fire, and finishes the check.
void TestAlarmTick::leavingStopsTheWalks()
{
    QFETCH(bool, atTick);
    const QDateTime due = m_t0.addSecs(10);
    QStringList names;
    QList<TestTask*> tasks;
    for (int i = 0; i < 6; ++i) {
        TestTask* task = nullptr;
        names << QString("due %1").arg(i);
        once(names.last(), due, true, &task);
        tasks << task;
    }
    tickAt(due.addSecs(-1));
    int asked = 0;
    m_manager->setLeaveRequested([&] { return ++asked > 3; });
    if (atTick) {
        tickAt(due.addMSecs(400));
    } else {
        ZcTimeSource::setFixed(due.addSecs(600));
        m_manager->on_skippedAlarmTimer_timeout();
    }
    m_manager->setLeaveRequested({});
    int fired = 0;
    for (const TestTask* task : qAsConst(tasks))
        fired += task->runs;
    QStringList left;
    QSqlQuery stored("SELECT a_name FROM zcalarminstance ORDER BY a_name");
    while (stored.next())
        left << stored.value(0).toString();
    QVERIFY2(!left.isEmpty() && left.size() < names.size(), qPrintable(left.join(", ")));
    QCOMPARE(fired, atTick ? names.size() - left.size() : 0);

    ZcTimeSource::setFixed(due.addSecs(600));
    ZcAlarmManager next;
    QStringList offered;
    next.setSkippedAlarmsHandler([&](const ZcAlarmManager::SkippedAlarms& skipped) { offered << skipped.keys(); });
    QCOMPARE(next.loadAlarms(), left.size());
    next.on_skippedAlarmTimer_timeout();
    QCOMPARE(offered, left);
    QCOMPARE(QDjangoQuerySet<ZcAlarmInstance>().count(), 0);
}

ZcAlarmInstance* TestAlarmTick::snoozedDaily(const QString& name)
{
    ZcAlarmInstance* daily = m_manager->createAlarm(name, ZaAlarm::DailyAlarm);
    applyAlarmOptions(daily->alarm(), {{"Time", "08:00"}, {"WeekButton5", "true"}});
    daily->setD_createTime(QDateTime(QDate(2024, 4, 1), QTime(12, 0)));
    daily->setE_lastActive(QDateTime(QDate(2024, 4, 12), QTime(8, 0)));
    daily->setF_snoozeTime(5);
    daily->save();
    return daily;
}

// However many passed alarms that delete themselves there are, the missed
// check removes them and writes the rows it changed in one transaction; the
// map's listeners hear one change for all, each removal is told.
void TestAlarmTick::missedCheckWritesOnce()
{
    const int expired = 300;
    QVERIFY(QDjango::database().transaction());
    for (int i = 0; i < expired; ++i)
        once(QString("gone %1").arg(i, 3, 10, QChar('0')), m_t0.addDays(-1).addSecs(i), true);
    once("passed, kept", m_t0.addDays(-1), false);
    once("ahead", m_t0.addDays(1), true);
    snoozedDaily("snoozed");
    QVERIFY(QDjango::database().commit());
    m_manager->createAlarm("never written", ZaAlarm::DailyAlarm);
    QSqlQuery mode("PRAGMA journal_mode");
    QVERIFY(mode.next());
    QCOMPARE(mode.value(0).toString(), QString("delete"));
    mode.finish();

    JournalCount journals(QDjango::database().databaseName());
    QList<const ZcAlarmInstance*> changed;
    int removed = 0;
    QObject listening;
    connect(m_manager, &ZcAlarmManager::alarmsMapChanged, &listening,
            [&](const ZcAlarmInstance* instance) { changed << instance; });
    connect(m_manager, &ZcAlarmManager::alarmRemoved, &listening, [&] { ++removed; });
    ZcTimeSource::setFixed(m_t0);
    m_manager->on_skippedAlarmTimer_timeout();

    QCOMPARE(journals.created(), 1);
    QCOMPARE(storedSnoozes(), QStringList({"ahead=0", "never written=0", "passed, kept=0", "snoozed=0"}));
    QCOMPARE(m_manager->alarmCount(ZaAlarm::AllCategories), 4);
    QCOMPARE(removed, expired);
    QCOMPARE(changed, QList<const ZcAlarmInstance*>({nullptr}));
}

// A commit the database refuses (another program holds it for reading) takes
// back the whole check: the user is told once (a check that comes again
// before anything was saved tells nothing more), every row written in it is
// written again with the next row that is (a new row under a key of its
// own), and the rows it removed stay stored until the next start's check.
void TestAlarmTick::refusedCommitIsDoneAgain()
{
    once("gone 1", m_t0.addDays(-1), true);
    once("gone 2", m_t0.addDays(-1), true);
    ZcAlarmInstance* daily = snoozedDaily("snoozed");
    m_manager->createAlarm("never written", ZaAlarm::DailyAlarm);
    const QString file = QDjango::database().databaseName();
    {
        QSqlDatabase reader = QSqlDatabase::addDatabase("QSQLITE", "reader");
        reader.setDatabaseName(file);
        QVERIFY(reader.open() && reader.transaction());
        QSqlQuery read(reader);
        QVERIFY(read.exec("SELECT count(*) FROM zcalarminstance") && read.next());
        QVERIFY(QSqlQuery().exec("PRAGMA busy_timeout = 50"));
        ToldSaves saves;
        ZcTimeSource::setFixed(m_t0);
        m_manager->on_skippedAlarmTimer_timeout();
        // Checked again (after a jump of the clock): its rows were not saved
        // in between, so nothing more is told.
        m_manager->on_skippedAlarmTimer_timeout();
        QCOMPARE(saves.told.size(), 1);
        QVERIFY2(saves.told.first().startsWith(ToldSaves::line(ZcSaveMonitor::DatabaseStore, file, QString())),
                 qPrintable(saves.told.first()));
        read.finish();
        reader.rollback();
        reader.close();
    }
    QSqlDatabase::removeDatabase("reader");
    QVERIFY(QSqlQuery().exec("PRAGMA busy_timeout = 5000"));
    QVERIFY(!m_manager->findAlarm("gone 1") && !m_manager->findAlarm("gone 2"));
    QCOMPARE(daily->f_snoozeTime(), 0);
    QCOMPARE(storedSnoozes(), QStringList({"gone 1=0", "gone 2=0", "snoozed=5"}));

    ZcAlarmInstance* added = m_manager->createAlarm("added after", ZaAlarm::DailyAlarm);
    QVERIFY(m_manager->saveAlarm(added));
    QCOMPARE(storedSnoozes(),
             QStringList({"added after=0", "gone 1=0", "gone 2=0", "never written=0", "snoozed=0"}));

    ZcAlarmManager next;
    QCOMPARE(next.loadAlarms(), 5);
    next.on_skippedAlarmTimer_timeout();
    QCOMPARE(storedSnoozes(), QStringList({"added after=0", "never written=0", "snoozed=0"}));
}

// The disk fills up while the check writes: whatever part of its writes
// reached the file, once the disk takes writes again the next save writes
// every row it changed, and the next start's check removes the rest.
void TestAlarmTick::diskFullDuringTheCheckLosesNothing()
{
    SKIP_WITHOUT_SMALL_DISK();
    const QString disk = QDir::homePath() + "/disk";
    const SmallDisk::Scope mounted(disk);
    QVERIFY(SmallDisk::mount(disk, 2 * 1024 * 1024));
    QVERIFY(TestSupport::openDatabase("disk/alarms.data"));
    const auto back = qScopeGuard([] { TestSupport::openDatabase("alarms.data"); });
    QDjango::registerModel<ZcAlarmInstance>().createTable();
    QStringList expected;
    QVERIFY(QDjango::database().transaction());
    for (int i = 0; i < 100; ++i) {
        const QString number = QString::number(i).rightJustified(3, '0');
        once("gone " + number, m_t0.addDays(-1), true);
        snoozedDaily("snoozed " + number);
        expected << "snoozed " + number + "=0";
    }
    QVERIFY(QDjango::database().commit());

    QVERIFY(SmallDisk::fill(disk, 16 * 4096)); // room for the first few writes
    ToldSaves saves;
    ZcTimeSource::setFixed(m_t0);
    m_manager->on_skippedAlarmTimer_timeout();
    QVERIFY(!saves.told.isEmpty());
    QCOMPARE(m_manager->alarmCount(ZaAlarm::AllCategories), 100);

    QVERIFY(SmallDisk::release(disk));
    QVERIFY(m_manager->saveAlarm(m_manager->findAlarm("snoozed 000")));
    QCOMPARE(storedSnoozes().filter("snoozed"), expected);
    ZcAlarmManager next;
    next.loadAlarms();
    next.on_skippedAlarmTimer_timeout();
    QCOMPARE(storedSnoozes(), expected);
    while (m_manager->alarmCount(ZaAlarm::AllCategories) > 0)
        m_manager->discardAlarm(m_manager->alarmAt(0, ZaAlarm::AllCategories)->a_name());
}

void TestAlarmTick::daylightSavingNights_data()
{
    QTest::addColumn<QString>("start"); // three hours of ticks, one a second
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("fired");

    // Berlin: 2026-10-25 03:00 CEST -> 02:00 CET; 2026-03-29 02:00 CET -> 03:00 CEST.
    const QString autumn = "2026-10-25T01:59:00+02:00";
    QTest::newRow("autumn, daily once") << autumn << 3 << "Time=02:30;WeekButton7=true"
                                        << QStringList{"2026-10-25T02:30:00+02:00"};
    QTest::newRow("autumn, once once") << autumn << 1 << "Date=2026-10-25;Time=02:30"
                                       << QStringList{"2026-10-25T02:30:00+02:00"};
    QTest::newRow("autumn, hourly in each pass")
        << autumn << 2 << "MinutesAfter=30"
        << QStringList{"2026-10-25T02:30:00+02:00", "2026-10-25T02:30:00+01:00", "2026-10-25T03:30:00+01:00"};
    QTest::newRow("autumn, periodic in each pass")
        << autumn << 7 << "Step=30"
        << QStringList{"2026-10-25T02:00:00+02:00", "2026-10-25T02:30:00+02:00", "2026-10-25T02:00:00+01:00",
                       "2026-10-25T02:30:00+01:00", "2026-10-25T03:00:00+01:00", "2026-10-25T03:30:00+01:00"};
    const QString spring = "2026-03-29T01:00:00+01:00";
    QTest::newRow("spring, daily moves on by the gap") << spring << 3 << "Time=02:30;WeekButton7=true"
                                                       << QStringList{"2026-03-29T03:30:00+02:00"};
    QTest::newRow("spring, hourly skips the lost hour")
        << spring << 2 << "MinutesAfter=30"
        << QStringList{"2026-03-29T01:30:00+01:00", "2026-03-29T03:30:00+02:00", "2026-03-29T04:30:00+02:00"};
    // Lord Howe moves by half an hour: 2026-04-05 02:00 -> 01:30, 2026-10-04 02:00 -> 02:30.
    const QString howeAutumn = "2026-04-05T00:59:00+11:00[Australia/Lord_Howe]";
    QTest::newRow("half-hour autumn, once once") << howeAutumn << 1 << "Date=2026-04-05;Time=01:45"
                                                 << QStringList{"2026-04-05T01:45:00+11:00"};
    QTest::newRow("half-hour autumn, hourly keeps the minute")
        << howeAutumn << 2 << "MinutesAfter=0"
        << QStringList{"2026-04-05T01:00:00+11:00", "2026-04-05T02:00:00+10:30", "2026-04-05T03:00:00+10:30"};
    QTest::newRow("half-hour autumn, hourly in each pass")
        << howeAutumn << 2 << "MinutesAfter=45"
        << QStringList{"2026-04-05T01:45:00+11:00", "2026-04-05T01:45:00+10:30", "2026-04-05T02:45:00+10:30"};
    const QString howeSpring = "2026-10-04T00:59:00+10:30[Australia/Lord_Howe]";
    QTest::newRow("half-hour spring, hourly keeps the minute")
        << howeSpring << 2 << "MinutesAfter=0"
        << QStringList{"2026-10-04T01:00:00+10:30", "2026-10-04T03:00:00+11:00", "2026-10-04T04:00:00+11:00"};
    QTest::newRow("half-hour spring, hourly skips the lost time")
        << howeSpring << 2 << "MinutesAfter=15"
        << QStringList{"2026-10-04T01:15:00+10:30", "2026-10-04T03:15:00+11:00", "2026-10-04T04:15:00+11:00"};
    // Almaty moves its standard time back, no summer time on either side:
    // 2024-03-01 00:00 +06 -> 2024-02-29 23:00 +05.
    const QString almaty = "2024-02-29T21:59:00+06:00[Asia/Almaty]";
    QTest::newRow("standard time back, hourly in each pass")
        << almaty << 2 << "MinutesAfter=30"
        << QStringList{"2024-02-29T22:30:00+06:00", "2024-02-29T23:30:00+06:00", "2024-02-29T23:30:00+05:00"};
    QTest::newRow("standard time back, hourly on the hour")
        << almaty << 2 << "MinutesAfter=0"
        << QStringList{"2024-02-29T22:00:00+06:00", "2024-02-29T23:00:00+06:00", "2024-02-29T23:00:00+05:00"};
    QTest::newRow("standard time back, periodic in each pass")
        << almaty << 7 << "Step=30"
        << QStringList{"2024-02-29T22:00:00+06:00", "2024-02-29T22:30:00+06:00", "2024-02-29T23:00:00+06:00",
                       "2024-02-29T23:30:00+06:00", "2024-02-29T23:00:00+05:00", "2024-02-29T23:30:00+05:00"};
    QTest::newRow("standard time back, once once") << almaty << 1 << "Date=2024-02-29;Time=23:30"
                                                   << QStringList{"2024-02-29T23:30:00+06:00"};
    QTest::newRow("standard time back, daily once") << almaty << 3 << "Time=23:30;WeekButton4=true"
                                                    << QStringList{"2024-02-29T23:30:00+06:00"};
}

void TestAlarmTick::daylightSavingNights()
{
    QFETCH(QString, start);
    QFETCH(int, type);
    QFETCH(QString, options);
    QFETCH(QStringList, fired);

    TemporaryZoneFile zone;
    start = selectZoneOf(start, &zone);
    QVERIFY(!start.isEmpty());
    ZcAlarmInstance* instance = m_manager->createAlarm("night", type);
    QList<QPair<QString, QString>> pairs;
    for (const QString& option : options.split(';')) {
        const int eq = option.indexOf('=');
        pairs << qMakePair(option.left(eq), option.mid(eq + 1));
    }
    QVERIFY(applyAlarmOptions(instance->alarm(), pairs));
    QStringList seen;
    auto* task = static_cast<TestTask*>(instance->addTask(ZaTask::MessageBoxTask));
    task->onExecute = [&](TestTask*) {
        const QDateTime at = instance->e_lastActive();
        seen << at.toOffsetFromUtc(at.offsetFromUtc()).toString(Qt::ISODate);
    };
    const QDateTime first = QDateTime::fromString(start, Qt::ISODate);
    for (int second = 0; second <= 3 * 3600; ++second)
        tickAt(first.addSecs(second));
    QCOMPARE(seen, fired);
}

void TestAlarmTick::madeInARepeatedHour_data()
{
    QTest::addColumn<QString>("made"); // ninety minutes of ticks from here, the start-up check at the first
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("fired");

    // Berlin: 2026-10-25 03:00 CEST -> 02:00 CET.
    const QString secondPass = "2026-10-25T02:10:00+01:00";
    QTest::newRow("once made in the second pass") << secondPass << 1 << "Date=2026-10-25;Time=02:30;AutoDelete=true"
                                                  << QStringList{"2026-10-25T02:30:00+01:00"};
    QTest::newRow("once at the dialog's default") << secondPass << 1 << "Date=2026-10-25;Time=02:15;AutoDelete=true"
                                                  << QStringList{"2026-10-25T02:15:00+01:00"};
    QTest::newRow("daily made in the second pass fires today")
        << secondPass << 3 << "Time=02:30;WeekButton7=true" << QStringList{"2026-10-25T02:30:00+01:00"};
    QTest::newRow("weekly made in the second pass fires today")
        << secondPass << 4 << "Time=02:30;DayOfWeek=6" << QStringList{"2026-10-25T02:30:00+01:00"};
    QTest::newRow("once made between the passes") << "2026-10-25T02:40:00+02:00" << 1
                                                  << "Date=2026-10-25;Time=02:30;AutoDelete=false"
                                                  << QStringList{"2026-10-25T02:30:00+01:00"};
    QTest::newRow("once made in the first pass fires there only")
        << "2026-10-25T02:10:00+02:00" << 1 << "Date=2026-10-25;Time=02:30;AutoDelete=false"
        << QStringList{"2026-10-25T02:30:00+02:00"};
    QTest::newRow("daily made in the first pass fires there only")
        << "2026-10-25T02:10:00+02:00" << 3 << "Time=02:30;WeekButton7=true" << QStringList{"2026-10-25T02:30:00+02:00"};
    // Almaty: 2024-03-01 00:00 +06 -> 2024-02-29 23:00 +05.
    QTest::newRow("standard time back, once made in the second pass")
        << "2024-02-29T23:10:00+05:00[Asia/Almaty]" << 1 << "Date=2024-02-29;Time=23:30;AutoDelete=true"
        << QStringList{"2024-02-29T23:30:00+05:00"};
}

// An alarm made for a wall time still ahead on the clock fires at it, also
// where that time came once already before the clocks went back; nothing
// fires twice.
void TestAlarmTick::madeInARepeatedHour()
{
    QFETCH(QString, made);
    QFETCH(int, type);
    QFETCH(QString, options);
    QFETCH(QStringList, fired);

    TemporaryZoneFile zone;
    made = selectZoneOf(made, &zone);
    QVERIFY(!made.isEmpty());
    const QDateTime first = QDateTime::fromString(made, Qt::ISODate);
    ZcTimeSource::setFixed(first);
    ZcAlarmInstance* instance = m_manager->createAlarm("made", type);
    QVERIFY(applyAlarmOptions(instance->alarm(), parseOptions(options)));
    QStringList seen;
    auto* task = static_cast<TestTask*>(instance->addTask(ZaTask::MessageBoxTask));
    task->onExecute = [&](TestTask*) {
        const QDateTime at = instance->e_lastActive();
        seen << at.toOffsetFromUtc(at.offsetFromUtc()).toString(Qt::ISODate);
    };
    QVERIFY(m_manager->saveAlarm(instance));
    tickAt(first);
    m_manager->on_skippedAlarmTimer_timeout();
    QVERIFY(m_manager->findAlarm("made"));
    for (int second = 1; second <= 90 * 60; ++second)
        tickAt(first.addSecs(second));
    QCOMPARE(seen, fired);
    QVERIFY(m_offered.isEmpty());
}

void TestAlarmTick::editedInTheSecondPass_data()
{
    QTest::addColumn<int>("type"); // made days before, ticks from 02:25+02:00 to 03:10+01:00
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("edited"); // renamed, the creation time renewed
    QTest::addColumn<QString>("changed"); // the options changed then
    QTest::addColumn<QStringList>("fired");

    // Berlin: 2026-10-25 03:00 CEST -> 02:00 CET.
    const QString daily = "Time=02:30;WeekButton7=true";
    const QString once = "Date=2026-10-25;Time=02:30;AutoDelete=false";
    const QString beforeIt = "2026-10-25T02:28:00+01:00";
    const QStringList firstPass{"2026-10-25T02:30:00+02:00"};
    QTest::newRow("daily, name only") << 3 << daily << beforeIt << "" << firstPass;
    QTest::newRow("weekly, name only") << 4 << "Time=02:30;DayOfWeek=6" << beforeIt << "" << firstPass;
    QTest::newRow("once kept after firing, name only") << 1 << once << beforeIt << "" << firstPass;
    QTest::newRow("daily, a day added") << 3 << daily << beforeIt << "WeekButton1=true" << firstPass;
    QTest::newRow("daily, a later time not yet fired")
        << 3 << daily << beforeIt << "Time=02:45" << QStringList{"2026-10-25T02:30:00+02:00", "2026-10-25T02:45:00+01:00"};
    QTest::newRow("daily, an earlier time not yet fired")
        << 3 << daily << "2026-10-25T02:10:00+01:00" << "Time=02:15"
        << QStringList{"2026-10-25T02:30:00+02:00", "2026-10-25T02:15:00+01:00"};
    QTest::newRow("once kept, a later time not yet fired")
        << 1 << once << beforeIt << "Time=02:50" << QStringList{"2026-10-25T02:30:00+02:00", "2026-10-25T02:50:00+01:00"};
}

// An alarm that fired in the first pass of a repeated hour is changed in the
// second: a time it fired at does not fire again, whatever the creation
// time; a time it has not fired at in either pass fires.
void TestAlarmTick::editedInTheSecondPass()
{
    QFETCH(int, type);
    QFETCH(QString, options);
    QFETCH(QString, edited);
    QFETCH(QString, changed);
    QFETCH(QStringList, fired);

    const QDateTime start = QDateTime::fromString("2026-10-25T02:25:00+02:00", Qt::ISODate);
    const QDateTime editedAt = QDateTime::fromString(edited, Qt::ISODate);
    ZcTimeSource::setFixed(start);
    ZcAlarmInstance* instance = m_manager->createAlarm("made", type);
    QVERIFY(applyAlarmOptions(instance->alarm(), parseOptions(options)));
    instance->setD_createTime(start.addDays(-5));
    QStringList seen;
    auto* task = static_cast<TestTask*>(instance->addTask(ZaTask::MessageBoxTask));
    task->onExecute = [&](TestTask*) {
        const QDateTime at = instance->e_lastActive();
        seen << at.toOffsetFromUtc(at.offsetFromUtc()).toString(Qt::ISODate);
    };
    QVERIFY(m_manager->saveAlarm(instance));
    const QDateTime end = QDateTime::fromString("2026-10-25T03:10:00+01:00", Qt::ISODate);
    for (QDateTime at = start; at <= end; at = at.addSecs(1)) {
        tickAt(at);
        if (at != editedAt)
            continue;
        // As OK in the alarm's dialog changes it.
        std::unique_ptr<ZaAlarm> kind(instance->alarm()->clone());
        QVERIFY(applyAlarmOptions(kind.get(), parseOptions(changed)));
        instance->setA_name("edited");
        instance->resetSnooze();
        instance->renewCreateTime();
        m_manager->setAlarm(instance, kind.get());
        instance->updateReminders();
        QVERIFY(m_manager->saveAlarm(instance));
    }
    QCOMPARE(seen, fired);
    QCoreApplication::processEvents();
    QVERIFY(m_offered.isEmpty());
}

void TestAlarmTick::repeatedHourFiresOnce_data()
{
    QTest::addColumn<QString>("start"); // ticks each second from here, in the zone it names
    QTest::addColumn<int>("type"); // made days before
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("handled"); // the last occurrence handled before the start; none: empty
    QTest::addColumn<int>("snoozes"); // the first firings answered with a snooze of 5 minutes
    // "moment action": edit OPTIONS, restart, dialog UNTIL, perform UNTIL, back TO (the clock is set back to TO
    // while the box that opened at the moment is open)
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("fired");
    QTest::addColumn<QStringList>("offered");

    // Berlin: 2026-10-25 03:00 CEST -> 02:00 CET.
    QTest::newRow("snoozed, then edited")
        << "2026-10-25T02:25:00+02:00" << 3 << "Time=02:30;WeekButton7=true;WeekButton1=true" << "" << 1
        << QStringList{"2026-10-25T02:20:00+01:00 edit WeekButton1=false"} << "2026-10-25T02:50:00+01:00"
        << QStringList{"2026-10-25T02:30:00+02:00", "2026-10-25T02:35:00+02:00"} << QStringList();
    QTest::newRow("several steps, then edited")
        << "2026-10-25T01:55:00+02:00" << 7 << "Step=15;LimitTime=true;BeginTime=01:00;EndTime=04:00" << "" << 0
        << QStringList{"2026-10-25T02:12:00+01:00 edit EndTime=05:00"} << "2026-10-25T03:20:00+01:00"
        << QStringList{"2026-10-25T02:00:00+02:00", "2026-10-25T02:15:00+02:00", "2026-10-25T02:30:00+02:00",
                       "2026-10-25T02:45:00+02:00", "2026-10-25T03:00:00+01:00", "2026-10-25T03:15:00+01:00"}
        << QStringList();
    // New York: 2026-11-01 02:00 EDT -> 01:00 EST.
    QTest::newRow("several steps, then edited, New York")
        << "2026-11-01T00:55:00-04:00[America/New_York]" << 7 << "Step=15;LimitTime=true;BeginTime=00:00;EndTime=03:00"
        << "" << 0 << QStringList{"2026-11-01T01:20:00-05:00 edit EndTime=04:00"} << "2026-11-01T02:20:00-05:00"
        << QStringList{"2026-11-01T01:00:00-04:00", "2026-11-01T01:15:00-04:00", "2026-11-01T01:30:00-04:00",
                       "2026-11-01T01:45:00-04:00", "2026-11-01T02:00:00-05:00", "2026-11-01T02:15:00-05:00"}
        << QStringList();
    const QStringList movedBack{"2026-10-25T02:40:00+02:00 edit Time=02:50", "2026-10-25T02:05:00+01:00 edit Time=02:15"};
    const QStringList firedBeforeMovedBack{"2026-10-25T02:15:00+02:00", "2026-10-25T02:50:00+02:00"};
    QTest::newRow("moved, and moved back")
        << "2026-10-25T02:10:00+02:00" << 3 << "Time=02:15;WeekButton7=true" << "" << 0 << movedBack
        << "2026-10-25T02:30:00+01:00" << firedBeforeMovedBack << QStringList();
    QTest::newRow("moved, started again, moved back")
        << "2026-10-25T02:10:00+02:00" << 3 << "Time=02:15;WeekButton7=true" << "" << 0
        << QStringList{movedBack.first(), "2026-10-25T02:00:00+01:00 restart", movedBack.last()}
        << "2026-10-25T02:30:00+01:00" << firedBeforeMovedBack << QStringList();
    // Saturday's missed occurrence is offered at 02:20; the dialog stays
    // open over Sunday's first pass and is closed in the second.
    QTest::newRow("missed-alarm dialog closed after a later firing")
        << "2026-10-25T02:20:00+02:00" << 3 << "Time=02:30;WeekButton6=true;WeekButton7=true"
        << "2026-10-18T02:30:00+02:00" << 0
        << QStringList{"2026-10-25T02:20:00+02:00 dialog 2026-10-25T02:05:00+01:00",
                       "2026-10-25T02:10:00+01:00 edit WeekButton1=true"}
        << "2026-10-25T02:40:00+01:00" << QStringList{"2026-10-25T02:30:00+02:00"}
        << QStringList{"2026-10-24T02:30:00+02:00"};
    // Saturday's missed occurrence, performed from the dialog at 02:20 and
    // snoozed: the snooze rings at 02:25, Sunday's 02:30 at its own moment,
    // once.
    QTest::newRow("snoozed from the missed-alarm dialog")
        << "2026-10-25T02:20:00+02:00" << 3 << "Time=02:30;WeekButton6=true;WeekButton7=true"
        << "2026-10-18T02:30:00+02:00" << 1
        << QStringList{"2026-10-25T02:20:00+02:00 perform 2026-10-25T02:20:00+02:00"} << "2026-10-25T02:40:00+01:00"
        << QStringList{"2026-10-25T02:19:59+02:00", "2026-10-25T02:25:00+02:00", "2026-10-25T02:30:00+02:00"}
        << QStringList{"2026-10-24T02:30:00+02:00"};
    // Snoozed at 02:55 of the first pass: it rings at 03:00 CEST, which is
    // 02:00 CET, also read back after a restart; 02:55 of the second pass
    // at its own moment.
    QTest::newRow("hourly snoozed into the second pass, started again")
        << "2026-10-25T02:50:00+02:00" << 2 << "MinutesAfter=55" << "" << 1
        << QStringList{"2026-10-25T02:57:00+02:00 restart"} << "2026-10-25T04:00:00+01:00"
        << QStringList{"2026-10-25T02:55:00+02:00", "2026-10-25T02:00:00+01:00", "2026-10-25T02:55:00+01:00",
                       "2026-10-25T03:55:00+01:00"}
        << QStringList();
    // 02:30 CET fires after 02:30 CEST was handled; the clock is set back to
    // 02:15 with the box open and the snooze asked then: its ring, 02:20, is
    // before the last handled occurrence, and rings after a restart, once.
    QTest::newRow("snoozed after the clock was set back in the second pass, started again")
        << "2026-10-25T02:25:00+01:00" << 2 << "MinutesAfter=30" << "2026-10-25T02:30:00+02:00" << 1
        << QStringList{"2026-10-25T02:30:00+01:00 back 2026-10-25T02:15:00+01:00",
                       "2026-10-25T02:17:00+01:00 restart"}
        << "2026-10-25T03:31:00+01:00"
        << QStringList{"2026-10-25T02:30:00+01:00", "2026-10-25T02:20:00+01:00", "2026-10-25T03:30:00+01:00"}
        << QStringList();
}

// An occurrence of a repeated hour fires once, whatever happens to the alarm
// between its passes: a snooze, edits of its times (each renews its creation
// time, as OK in its dialog does), a restart, the missed-alarm dialog.
void TestAlarmTick::repeatedHourFiresOnce()
{
    QFETCH(QString, start);
    QFETCH(int, type);
    QFETCH(QString, options);
    QFETCH(QString, handled);
    QFETCH(int, snoozes);
    QFETCH(QStringList, events);
    QFETCH(QString, end);
    QFETCH(QStringList, fired);
    QFETCH(QStringList, offered);

    TemporaryZoneFile zone;
    start = selectZoneOf(start, &zone);
    QVERIFY(!start.isEmpty());
    const QDateTime first = QDateTime::fromString(start, Qt::ISODate);
    tickAt(first.addSecs(-1));
    QCoreApplication::processEvents(); // the check after the clock's jump from the last test
    m_offered.clear();
    ZcAlarmInstance* instance = m_manager->createAlarm("alarm", type);
    QVERIFY(applyAlarmOptions(instance->alarm(), parseOptions(options)));
    // Made a minute before the start, or before an occurrence handled days before it.
    const QDateTime handledAt = QDateTime::fromString(handled, Qt::ISODate);
    instance->setD_createTime(handledAt.isValid() && handledAt < first.addDays(-1) ? handledAt.addSecs(-60)
                                                                                  : first.addSecs(-60));
    if (handledAt.isValid())
        instance->setE_lastActive(handledAt);
    instance->addTask(ZaTask::MessageBoxTask);
    QVERIFY(m_manager->saveAlarm(instance));
    const auto shown = [](const QDateTime& at) { return at.toOffsetFromUtc(at.offsetFromUtc()).toString(Qt::ISODate); };
    QMap<qint64, QString> actions;
    for (const QString& event : events)
        actions.insert(QDateTime::fromString(event.section(' ', 0, 0), Qt::ISODate).toMSecsSinceEpoch(), event.section(' ', 1));
    QStringList seen;
    int answered = 0;
    bool setBack = false;
    const auto watch = [&](ZcAlarmInstance* alarm) {
        static_cast<TestTask*>(alarm->tasks().first())->onExecute = [&, alarm](TestTask* run) {
            // The occurrence handled, or the clock when it is behind that (a ring after a set-back).
            seen << shown(qMin(alarm->e_lastActive(), ZcTimeSource::now()));
            const QString action = actions.value(ZcTimeSource::currentMSecsSinceEpoch());
            if (action.startsWith("back ") && !setBack) {
                setBack = true;
                ZcTimeSource::setFixed(QDateTime::fromString(action.section(' ', 1), Qt::ISODate));
            }
            if (answered++ < snoozes)
                run->results = {ZaTask::TaskSnooze5};
        };
    };
    watch(instance);

    ZcAlarmManager* current = m_manager;
    std::unique_ptr<ZcAlarmManager> restarted;
    const auto tick = [&](qint64 msecs) {
        ZcTimeSource::setFixed(QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC));
        current->on_alarmTimer_timeout();
    };
    QStringList seenOffered;
    const qint64 last = QDateTime::fromString(end, Qt::ISODate).toMSecsSinceEpoch();
    for (qint64 at = first.toMSecsSinceEpoch(); at <= last; at = ZcTimeSource::currentMSecsSinceEpoch() + 1000) {
        tick(at);
        const QString action = actions.value(at);
        const QString argument = action.section(' ', 1);
        if (action.startsWith("edit")) {
            // As OK in the alarm's dialog does when the times change.
            std::unique_ptr<ZaAlarm> kind(instance->alarm()->clone());
            QVERIFY(applyAlarmOptions(kind.get(), parseOptions(argument)));
            instance->resetSnooze();
            instance->renewCreateTime();
            current->setAlarm(instance, kind.get());
            instance->updateReminders();
            QVERIFY(current->saveAlarm(instance));
        } else if (action == "restart") {
            // A clean quit, and a start.
            current->discardAlarm("alarm");
            std::unique_ptr<ZcAlarmManager> next(new ZcAlarmManager);
            QCOMPARE(next->loadAlarms(), 1);
            restarted = std::move(next);
            current = restarted.get();
            instance = current->findAlarm("alarm");
            QVERIFY(instance && !instance->tasks().isEmpty());
            watch(instance);
        } else if (action.startsWith("dialog") || action.startsWith("perform")) {
            // Open until the moment named, the clock ticking on in its
            // loop; then "Skip all", or "Perform" all.
            const bool perform = action.startsWith("perform");
            const qint64 until = QDateTime::fromString(argument, Qt::ISODate).toMSecsSinceEpoch();
            current->setSkippedAlarmsHandler([&](const ZcAlarmManager::SkippedAlarms& skipped) {
                const QDateTime judged = ZcTimeSource::now();
                for (const auto& entry : skipped)
                    seenOffered << shown(entry.first);
                while (ZcTimeSource::currentMSecsSinceEpoch() < until)
                    tick(ZcTimeSource::currentMSecsSinceEpoch() + 1000);
                for (const auto& entry : skipped)
                    current->closeSkipped(entry.second, judged, perform, entry.first);
            });
            current->on_skippedAlarmTimer_timeout();
            current->setSkippedAlarmsHandler([this](const ZcAlarmManager::SkippedAlarms& skipped) { m_offered << skipped; });
        }
    }
    QCOMPARE(seen, fired);
    QCOMPARE(seenOffered, offered);
    QCoreApplication::processEvents();
    QVERIFY(m_offered.isEmpty());
}

void TestAlarmTick::jumpWithTheDialogOpen_data()
{
    QTest::addColumn<int>("type"); // 0: the hourly alarm that brings the dialog
    QTest::addColumn<QString>("options");
    QTest::addColumn<QTime>("offered"); // by the check after the jump
    QTest::addColumn<bool>("kept");

    QTest::newRow("one-off") << 1 << "Date=2024-04-20;Time=14:40;AutoDelete=true" << QTime(14, 40) << false;
    QTest::newRow("daily") << 3 << "Time=14:30;WeekButton6=true" << QTime(14, 30) << true;
    QTest::newRow("hourly offered at start") << 0 << "" << QTime(15, 0) << true;
}

// An hourly alarm missed before the start brings the missed-alarm dialog at
// 12:05; it is left open, the clock ticks on, and the machine sleeps from
// 14:20 to 15:10; then it is closed. What passed unfired in the sleep is
// offered after it, and a one-off leaves only once offered.
void TestAlarmTick::jumpWithTheDialogOpen()
{
    QFETCH(int, type);
    QFETCH(QString, options);
    QFETCH(QTime, offered);
    QFETCH(bool, kept);

    ZcAlarmInstance* hourly = m_manager->createAlarm("hourly", ZaAlarm::HourlyAlarm);
    QVERIFY(applyAlarmOptions(hourly->alarm(), {{"MinutesAfter", "0"}}));
    hourly->setE_lastActive(m_t0.addSecs(-2 * 3600));
    auto* hourlyTask = static_cast<TestTask*>(hourly->addTask(ZaTask::MessageBoxTask));
    QVERIFY(m_manager->saveAlarm(hourly));
    QString name = "hourly";
    TestTask* task = hourlyTask;
    if (type) {
        name = "subject";
        ZcAlarmInstance* subject = m_manager->createAlarm(name, type);
        QVERIFY(applyAlarmOptions(subject->alarm(), parseOptions(options)));
        subject->setD_createTime(m_t0.addDays(-3));
        task = static_cast<TestTask*>(subject->addTask(ZaTask::MessageBoxTask));
        QVERIFY(m_manager->saveAlarm(subject));
    }
    const int runsBefore = task->runs;

    const QDateTime asleep = m_t0.addSecs(2 * 3600 + 20 * 60);
    const QDateTime awake = m_t0.addSecs(3 * 3600 + 10 * 60);
    m_manager->setSkippedAlarmsHandler([&](const ZcAlarmManager::SkippedAlarms& skipped) {
        m_offered << skipped;
        if (m_offered.size() > 1)
            return; // closed at once
        const QDateTime judged = ZcTimeSource::now();
        // Open: the clock ticks on inside its loop, and jumps.
        for (QDateTime at = judged.addSecs(30); at <= asleep; at = at.addSecs(30))
            tickAt(at);
        for (int second = 0; second < 10; ++second)
            tickAt(awake.addSecs(second));
        // Closed, as the dialog does.
        for (const auto& entry : skipped)
            m_manager->closeSkipped(entry.second, judged, false);
    });
    auto restore = qScopeGuard([this]() {
        m_manager->setSkippedAlarmsHandler([this](const ZcAlarmManager::SkippedAlarms& skipped) { m_offered << skipped; });
    });

    tickAt(m_t0.addSecs(5 * 60)); // the start: the check runs after the tick
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(m_offered.size(), 2);
    QCOMPARE(m_offered.first().keys(), QStringList({"hourly"}));
    QCOMPARE(m_offered.first().value("hourly").first, m_t0.addSecs(-3600));
    QCOMPARE(hourlyTask->runs, 2); // 13:00 and 14:00, in the dialog's loop
    QCOMPARE(m_offered.last().value(name).first, QDateTime(m_t0.date(), offered));
    if (type)
        QCOMPARE(task->runs, runsBefore);
    QCOMPARE(m_manager->findAlarm(name) != nullptr, kept);
    QCOMPARE(QDjangoQuerySet<ZcAlarmInstance>().count(), kept ? (type ? 2 : 1) : 1);
}

void TestAlarmTick::jumpsWhileTheDialogIsOpenRunNothingTwice_data()
{
    // The clock while the dialog that offers the hourly alarm's 13:30 is
    // open (from 14:21:00): "hh:mm:ss" ticks once there, "hh:mm:ss-hh:mm:ss"
    // each second. It is then closed with Escape; a dialog after it performs
    // all it offers. The ticks go on each second up to 14:41.
    QTest::addColumn<QStringList>("whileOpen");
    QTest::addColumn<QStringList>("ran"); // "alarm hh:mm:ss": the clock when its tasks ran
    QTest::addColumn<QStringList>("offered"); // "dialog: alarm hh:mm"

    QTest::newRow("forward onto a due time")
        << QStringList{"14:21:01-14:21:05", "14:30:20-14:30:30"} << QStringList{"hourly 14:30:20", "daily 14:40:00"}
        << QStringList{"1: hourly 13:30"};
    QTest::newRow("back after a firing")
        << QStringList{"14:21:01-14:30:05", "14:29:40-14:29:44"} << QStringList{"hourly 14:30:00", "daily 14:40:00"}
        << QStringList{"1: hourly 13:30"};
    QTest::newRow("forward, then back before a time passed in the jump")
        << QStringList{"14:21:01-14:21:05", "14:45:00-14:45:05", "14:39:00-14:39:05"}
        << QStringList{"hourly 14:39:06", "daily 14:40:00"} << QStringList{"1: hourly 13:30", "2: hourly 14:30"};
}

// The clock jumps while the missed-alarm dialog is open: an occurrence runs
// once, by the tick or from a dialog, never by both; none still ahead is
// offered, and closing the dialog never takes back what fired.
void TestAlarmTick::jumpsWhileTheDialogIsOpenRunNothingTwice()
{
    QFETCH(QStringList, whileOpen);
    QFETCH(QStringList, ran);
    QFETCH(QStringList, offered);

    const QDate day = m_t0.date(); // a Saturday
    const auto at = [day](const QString& time) { return QDateTime(day, QTime::fromString(time, "hh:mm:ss")); };
    QStringList seenRan;
    QStringList seenOffered;
    const auto counted = [&](ZcAlarmInstance* alarm) {
        static_cast<TestTask*>(alarm->addTask(ZaTask::MessageBoxTask))->onExecute = [&, alarm](TestTask*) {
            seenRan << alarm->a_name() + " " + ZcTimeSource::now().toString("hh:mm:ss");
        };
        QVERIFY(m_manager->saveAlarm(alarm));
    };
    ZcAlarmInstance* hourly = m_manager->createAlarm("hourly", ZaAlarm::HourlyAlarm);
    QVERIFY(applyAlarmOptions(hourly->alarm(), {{"MinutesAfter", "30"}}));
    hourly->setE_lastActive(at("12:30:00"));
    counted(hourly);
    ZcAlarmInstance* daily = m_manager->createAlarm("daily", ZaAlarm::DailyAlarm);
    QVERIFY(applyAlarmOptions(daily->alarm(), {{"Time", "14:40"}, {"WeekButton6", "true"}}));
    daily->setD_createTime(at("10:00:00"));
    counted(daily);

    tickAt(at("14:20:59"));
    QCoreApplication::processEvents(); // the check after the clock's jump from the last test
    tickAt(at("14:21:00"));
    int dialogs = 0;
    m_manager->setSkippedAlarmsHandler([&](const ZcAlarmManager::SkippedAlarms& skipped) {
        const int dialog = ++dialogs;
        const QDateTime judged = ZcTimeSource::now();
        for (auto it = skipped.constBegin(); it != skipped.constEnd(); ++it)
            seenOffered << QString("%1: %2 %3").arg(dialog).arg(it.key(), it.value().first.toString("hh:mm"));
        if (dialog == 1) {
            for (const QString& span : whileOpen) {
                const QDateTime from = at(span.section('-', 0, 0));
                const QDateTime to = span.contains('-') ? at(span.section('-', 1)) : from;
                for (QDateTime when = from; when <= to; when = when.addSecs(1))
                    tickAt(when);
            }
        }
        for (const auto& entry : skipped)
            m_manager->closeSkipped(entry.second, judged, dialog > 1);
    });
    auto restore = qScopeGuard([this]() {
        m_manager->setSkippedAlarmsHandler([this](const ZcAlarmManager::SkippedAlarms& skipped) { m_offered << skipped; });
    });

    m_manager->on_skippedAlarmTimer_timeout();
    const QDateTime end = at("14:41:00");
    for (QDateTime when = ZcTimeSource::now().addSecs(1); when <= end; when = ZcTimeSource::now().addSecs(1)) {
        tickAt(when);
        QCoreApplication::processEvents(); // the check that follows the dialog
    }
    QCOMPARE(seenRan, ran);
    QCOMPARE(seenOffered, offered);
}

void TestAlarmTick::checkInsideTheBoxKeepsItsSnooze_data()
{
    QTest::addColumn<int>("setBackSeconds"); // 0: a start, its check inside the box

    QTest::newRow("set back 10 min") << 600;
    QTest::newRow("set back 1 h") << 3600;
    QTest::newRow("set back 1 day") << 86400;
    QTest::newRow("the start check") << 0;
}

// A one-off that deletes itself fires; while its box is open the missed
// check runs in the box's loop (after the clock was set back, or the one
// five seconds into a start). The row stays, and the box's Snooze rings
// once, five minutes after the press.
void TestAlarmTick::checkInsideTheBoxKeepsItsSnooze()
{
    QFETCH(int, setBackSeconds);

    const QDateTime due = m_t0.addSecs(10);
    TestTask* box = nullptr;
    once("boxed", due, true, &box);
    ZcAlarmManager* manager = m_manager;
    std::unique_ptr<ZcAlarmManager> started;
    if (!setBackSeconds) {
        m_manager->discardAlarm("boxed");
        ZcTimeSource::setFixed(due.addSecs(-2));
        started.reset(new ZcAlarmManager);
        manager = started.get();
        QCOMPARE(manager->loadAlarms(), 1);
        box = static_cast<TestTask*>(manager->findAlarm("boxed")->tasks().first());
    }
    QStringList offered;
    manager->setSkippedAlarmsHandler([&](const ZcAlarmManager::SkippedAlarms& skipped) { offered << skipped.keys(); });
    auto restore = qScopeGuard([this]() {
        m_manager->setSkippedAlarmsHandler([this](const ZcAlarmManager::SkippedAlarms& skipped) { m_offered << skipped; });
    });

    QList<QDateTime> ran;
    QDateTime ring;
    box->onExecute = [&](TestTask* task) {
        ran << ZcTimeSource::now();
        if (ring.isValid())
            return;
        // The box's own loop: the tick and the posted check go on.
        const QDateTime opened = ZcTimeSource::now();
        for (int second = 1; second <= 8; ++second) {
            ZcTimeSource::setFixed(opened.addSecs(second - (second >= 3 ? setBackSeconds : 0)));
            manager->on_alarmTimer_timeout();
            if (!setBackSeconds && second == 4)
                manager->on_skippedAlarmTimer_timeout();
            QCoreApplication::processEvents();
        }
        task->results = {ZaTask::TaskSnooze5};
        ring = ZcTimeSource::now().addSecs(5 * 60);
    };

    for (QDateTime when = due.addSecs(-2); !ring.isValid() || when <= ring.addSecs(60);
         when = ZcTimeSource::now().addSecs(1)) {
        ZcTimeSource::setFixed(when);
        manager->on_alarmTimer_timeout();
        QCoreApplication::processEvents();
        if (ring.isValid() && when < ring) {
            const QStringList stored = storedSnoozes();
            QVERIFY(manager->findAlarm("boxed"));
            QVERIFY2(stored.size() == 1 && stored.first() != "boxed=0", qPrintable(stored.join(", ")));
        }
    }
    QCOMPARE(ran, (QList<QDateTime>{due, ring}));
    QCOMPARE(offered, QStringList());
    QVERIFY(!manager->findAlarm("boxed"));
    QCOMPARE(storedSnoozes(), QStringList());
}

void TestAlarmTick::stepsMissedBeforeTheLandingOffered_data()
{
    // Every 5 minutes, last fired at 12:00 or 14:15 (a Saturday).
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("perform"); // the dialog's Perform, else Escape
    QTest::addColumn<QStringList>("ran"); // the clock when its tasks ran
    QTest::addColumn<QStringList>("offered");

    QTest::newRow("off since 12:00, started at 14:20")
        << "start" << false << QStringList{"14:20:00", "14:25:00", "14:30:00"} << QStringList{"12:05"};
    QTest::newRow("off since 12:00, started at 14:20, performed")
        << "start" << true << QStringList{"14:20:00", "14:20:05", "14:25:00", "14:30:00"} << QStringList{"12:05"};
    QTest::newRow("jump 14:15 -> 14:50")
        << "jump" << false << QStringList{"14:15:00", "14:50:00", "14:55:00"} << QStringList{"14:20"};
    QTest::newRow("jump 14:15 -> 14:50, performed")
        << "jump" << true << QStringList{"14:15:00", "14:50:00", "14:50:00", "14:55:00"} << QStringList{"14:20"};
    // Its box, open from 14:15, stands for 14:50 too: it is not run inside itself.
    for (bool perform : {false, true}) {
        QTest::addRow("jump 14:15 -> 14:50 with its box open%s", perform ? ", performed" : "")
            << "box" << perform << QStringList{"14:15:00", "14:55:00"} << QStringList{"14:20"};
    }
}

// A step inside the look-back fires at the landing of a start or a jump;
// the steps that passed before it are offered all the same, and each
// occurrence is handled once.
void TestAlarmTick::stepsMissedBeforeTheLandingOffered()
{
    QFETCH(QString, scenario);
    QFETCH(bool, perform);
    QFETCH(QStringList, ran);
    QFETCH(QStringList, offered);

    const QDate day = m_t0.date();
    const auto at = [day](const char* time) { return QDateTime(day, QTime::fromString(time, "hh:mm:ss")); };
    ZcAlarmInstance* periodic = m_manager->createAlarm("periodic", ZaAlarm::PeriodicAlarm);
    QVERIFY(applyAlarmOptions(periodic->alarm(), {{"Step", "5"}}));
    periodic->setD_createTime(at(scenario == "start" ? "11:00:00" : "14:14:00"));
    periodic->addTask(ZaTask::MessageBoxTask);
    ZcAlarmManager* manager = m_manager;
    std::unique_ptr<ZcAlarmManager> started;
    QDateTime first = at("14:14:50");
    if (scenario == "start") {
        periodic->setE_lastActive(at("12:00:00"));
        QVERIFY(m_manager->saveAlarm(periodic));
        m_manager->discardAlarm("periodic");
        first = at("14:20:00");
        ZcTimeSource::setFixed(first);
        started.reset(new ZcAlarmManager);
        manager = started.get();
        QCOMPARE(manager->loadAlarms(), 1);
        periodic = manager->findAlarm("periodic");
    }
    tickAt(first.addSecs(-1)); // the running program's previous tick
    QCoreApplication::processEvents();

    QStringList seenRan;
    static_cast<TestTask*>(periodic->tasks().first())->onExecute = [&](TestTask*) {
        seenRan << ZcTimeSource::now().toString("hh:mm:ss");
        if (scenario != "box" || seenRan.size() > 1)
            return;
        // The box's own loop: the tick and the posted check go on.
        for (const QDateTime& from : {at("14:15:01"), at("14:50:00")}) {
            for (int second = 0; second < 5; ++second) {
                ZcTimeSource::setFixed(from.addSecs(second));
                manager->on_alarmTimer_timeout();
                QCoreApplication::processEvents();
            }
        }
    };
    QStringList seenOffered;
    manager->setSkippedAlarmsHandler([&](const ZcAlarmManager::SkippedAlarms& skipped) {
        const QDateTime judged = ZcTimeSource::now();
        for (const auto& entry : skipped) {
            seenOffered << entry.first.toString("hh:mm");
            manager->closeSkipped(entry.second, judged, perform, entry.first);
        }
    });
    auto restore = qScopeGuard([this]() {
        m_manager->setSkippedAlarmsHandler([this](const ZcAlarmManager::SkippedAlarms& skipped) { m_offered << skipped; });
    });

    const QDateTime end = at(scenario == "start" ? "14:31:00" : "14:56:00");
    for (QDateTime when = first; when <= end; when = ZcTimeSource::now().addSecs(1)) {
        if (scenario == "jump" && when == at("14:15:01"))
            when = at("14:50:00");
        ZcTimeSource::setFixed(when);
        manager->on_alarmTimer_timeout();
        if (started && when == first.addSecs(5))
            manager->on_skippedAlarmTimer_timeout();
        QCoreApplication::processEvents(); // the check after a jump
    }
    QCOMPARE(seenRan, ran);
    QCOMPARE(seenOffered, offered);
}

void TestAlarmTick::madeJustBeforeItsFirstOccurrence_data()
{
    QTest::addColumn<int>("kind"); // its first occurrence at 14:30 on Saturday
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("madeBefore"); // seconds before it; the program runs 15 s more
    QTest::addColumn<bool>("restart"); // started again at 15:10, else the clock jumps there

    const struct
    {
        int kind;
        const char* name;
        const char* options;
    } kinds[] = {
        {ZaAlarm::OnceAlarm, "once", "Date=2024-04-20;Time=14:30;AutoDelete=false"},
        {ZaAlarm::HourlyAlarm, "hourly", "MinutesAfter=30"},
        {ZaAlarm::DailyAlarm, "daily", "Time=14:30;WeekButton6=true"},
        {ZaAlarm::WeeklyAlarm, "weekly", "Time=14:30;DayOfWeek=5"},
        {ZaAlarm::MonthlyAlarm, "monthly", "Time=14:30;DayOfMonth=20"},
        {ZaAlarm::AnnualyAlarm, "yearly", "Time=14:30;Day=20;Month=3"},
        {ZaAlarm::PeriodicAlarm, "periodic", "Step=30"},
        {ZaAlarm::Event, "event", "Date=2024-04-20;Time=14:30"},
    };
    for (const auto& kind : kinds) {
        for (int before : {30, 59, 61}) {
            for (bool restart : {true, false}) {
                QTest::addRow("%s made %d s before, %s", kind.name, before, restart ? "started again" : "jump")
                    << kind.kind << QString(kind.options) << before << restart;
            }
        }
    }
}

// Made shortly before its first occurrence, the program then off or the
// clock jumping over it: that occurrence is offered, whatever the look-back.
void TestAlarmTick::madeJustBeforeItsFirstOccurrence()
{
    QFETCH(int, kind);
    QFETCH(QString, options);
    QFETCH(int, madeBefore);
    QFETCH(bool, restart);

    const QDateTime first(m_t0.date(), QTime(14, 30));
    const QDateTime made = first.addSecs(-madeBefore);
    tickAt(made.addSecs(-1));
    QCoreApplication::processEvents();
    m_offered.clear();
    ZcAlarmInstance* instance = m_manager->createAlarm("made", kind);
    QVERIFY(applyAlarmOptions(instance->alarm(), parseOptions(options)));
    auto* task = static_cast<TestTask*>(instance->addTask(ZaTask::MessageBoxTask));
    QVERIFY(m_manager->saveAlarm(instance));
    QCOMPARE(instance->nextAlarm(ZcTimeSource::now()), first);
    for (int second = 0; second <= 15; ++second)
        tickAt(made.addSecs(second));
    QCoreApplication::processEvents();

    const QDateTime later = first.addSecs(40 * 60); // a periodic step more passed
    QStringList offered;
    int ran = task->runs;
    if (restart) {
        m_manager->discardAlarm("made");
        ZcTimeSource::setFixed(later);
        ZcAlarmManager next;
        next.setSkippedAlarmsHandler([&](const ZcAlarmManager::SkippedAlarms& skipped) {
            for (const auto& entry : skipped)
                offered << entry.second->a_name() + " " + entry.first.toUTC().toString(Qt::ISODate);
        });
        QCOMPARE(next.loadAlarms(), 1);
        task = static_cast<TestTask*>(next.findAlarm("made")->tasks().first());
        for (int second = 0; second <= 6; ++second) {
            ZcTimeSource::setFixed(later.addSecs(second));
            next.on_alarmTimer_timeout();
            if (second == 5)
                next.on_skippedAlarmTimer_timeout();
        }
        ran += task->runs;
    } else {
        tickAt(later);
        QCoreApplication::processEvents(); // the check after the jump
        for (const ZcAlarmManager::SkippedAlarms& skipped : qAsConst(m_offered)) {
            for (const auto& entry : skipped)
                offered << entry.second->a_name() + " " + entry.first.toUTC().toString(Qt::ISODate);
        }
        ran = task->runs;
    }
    QCOMPARE(offered, QStringList{"made " + first.toUTC().toString(Qt::ISODate)});
    QCOMPARE(ran, 0);
}

// Hourly at :30 and every 5 minutes, last handled at 12:30: a start at
// 14:30:20 fires 14:30 and ends before its check; the next start offers
// what passed before, once.
void TestAlarmTick::missedStepsOfAStartEndedBeforeItsCheck()
{
    const QDate day = m_t0.date();
    const auto at = [day](int hour, int minute, int second) { return QDateTime(day, QTime(hour, minute, second)); };
    for (const auto& kind : {qMakePair(QString("hourly"), QString("MinutesAfter=30")),
                             qMakePair(QString("periodic"), QString("Step=5"))}) {
        ZcAlarmInstance* instance =
            m_manager->createAlarm(kind.first, kind.first == "hourly" ? ZaAlarm::HourlyAlarm : ZaAlarm::PeriodicAlarm);
        QVERIFY(applyAlarmOptions(instance->alarm(), parseOptions(kind.second)));
        instance->setD_createTime(at(10, 0, 0));
        instance->setE_lastActive(at(12, 30, 0));
        instance->addTask(ZaTask::MessageBoxTask);
        QVERIFY(m_manager->saveAlarm(instance));
        m_manager->discardAlarm(kind.first);
    }
    QStringList ran;
    QStringList offered;
    const auto start = [&](const QDateTime& from, int seconds, bool check) {
        ZcTimeSource::setFixed(from);
        ZcAlarmManager manager;
        manager.setSkippedAlarmsHandler([&](const ZcAlarmManager::SkippedAlarms& skipped) {
            const QDateTime judged = ZcTimeSource::now();
            for (auto it = skipped.cbegin(); it != skipped.cend(); ++it) {
                offered << it.key() + " " + it->first.toString("hh:mm");
                manager.closeSkipped(it->second, judged, false, it->first);
            }
        });
        QCOMPARE(manager.loadAlarms(), 2);
        for (const QString& name : {QString("hourly"), QString("periodic")}) {
            static_cast<TestTask*>(manager.findAlarm(name)->tasks().first())->onExecute = [&ran, name](TestTask*) {
                ran << name + " " + ZcTimeSource::now().toString("hh:mm:ss");
            };
        }
        for (int second = 0; second <= seconds; ++second) {
            ZcTimeSource::setFixed(from.addSecs(second));
            manager.on_alarmTimer_timeout();
            if (check && second == 5)
                manager.on_skippedAlarmTimer_timeout();
        }
    };
    start(at(14, 30, 20), 2, false);
    const QStringList fired{"hourly 14:30:20", "periodic 14:30:20"};
    QCOMPARE(ran, fired);
    QVERIFY(offered.isEmpty());
    start(at(14, 31, 30), 6, true);
    const QStringList missed{"hourly 13:30", "periodic 12:35"};
    QCOMPARE(offered, missed);
    start(at(14, 32, 40), 6, true);
    QCOMPARE(offered, missed);
    QCOMPARE(ran, fired);
}

// The missed-alarm dialog is open when the clock jumps over steps of a
// periodic alarm; a later step fires before it is closed: the steps of the
// jump are offered after it all the same.
void TestAlarmTick::stepsMissedInAJumpOutlastALaterFiring()
{
    const QDate day = m_t0.date();
    const auto at = [day](int hour, int minute, int second) { return QDateTime(day, QTime(hour, minute, second)); };
    ZcAlarmInstance* hourly = m_manager->createAlarm("hourly", ZaAlarm::HourlyAlarm);
    QVERIFY(applyAlarmOptions(hourly->alarm(), {{"MinutesAfter", "0"}}));
    hourly->setE_lastActive(at(10, 0, 0));
    QVERIFY(m_manager->saveAlarm(hourly));
    ZcAlarmInstance* periodic = m_manager->createAlarm("periodic", ZaAlarm::PeriodicAlarm);
    QVERIFY(applyAlarmOptions(periodic->alarm(), {{"Step", "5"}}));
    periodic->setE_lastActive(at(14, 0, 0));
    auto* task = static_cast<TestTask*>(periodic->addTask(ZaTask::MessageBoxTask));
    QVERIFY(m_manager->saveAlarm(periodic));

    QStringList offered;
    m_manager->setSkippedAlarmsHandler([&](const ZcAlarmManager::SkippedAlarms& skipped) {
        const QDateTime judged = ZcTimeSource::now();
        for (auto it = skipped.cbegin(); it != skipped.cend(); ++it)
            offered << it.key() + " " + it->first.toString("hh:mm");
        if (offered.size() == 1) {
            // Open: the machine sleeps from 14:02 to 14:29:50; 14:30 fires.
            tickAt(at(14, 2, 0));
            for (int second = 0; second <= 20; ++second)
                tickAt(at(14, 29, 50).addSecs(second));
        }
        for (const auto& entry : skipped)
            m_manager->closeSkipped(entry.second, judged, false);
    });
    auto restore = qScopeGuard([this]() {
        m_manager->setSkippedAlarmsHandler([this](const ZcAlarmManager::SkippedAlarms& skipped) { m_offered << skipped; });
    });
    tickAt(at(14, 1, 0));
    QCoreApplication::processEvents();
    m_manager->on_skippedAlarmTimer_timeout();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(task->runs, 1);
    QCOMPARE(offered, QStringList({"hourly 11:00", "periodic 14:05"}));
}

// A daily alarm last handled on Thursday gets a new time on Saturday: the
// new time's occurrences before the change are not offered, those after it are.
void TestAlarmTick::changedTimesOfferedFromTheChange()
{
    ZcAlarmInstance* daily = m_manager->createAlarm("daily", ZaAlarm::DailyAlarm);
    QString days;
    for (int day = 1; day <= 7; ++day)
        days += QStringLiteral(";WeekButton%1=true").arg(day);
    QVERIFY(applyAlarmOptions(daily->alarm(), parseOptions("Time=08:00" + days)));
    daily->setD_createTime(m_t0.addDays(-10));
    daily->setE_lastActive(QDateTime(QDate(2024, 4, 18), QTime(8, 0)));
    QVERIFY(m_manager->saveAlarm(daily));
    tickAt(m_t0);
    QCoreApplication::processEvents();
    m_offered.clear();
    // As OK in the alarm's dialog does when the times change.
    std::unique_ptr<ZaAlarm> kind(daily->alarm()->clone());
    QVERIFY(applyAlarmOptions(kind.get(), {{"Time", "09:00"}}));
    daily->resetSnooze();
    daily->renewCreateTime();
    m_manager->setAlarm(daily, kind.get());
    QVERIFY(m_manager->saveAlarm(daily));

    QStringList offered;
    for (const QDateTime& jumped : {m_t0.addSecs(3600), m_t0.addSecs(22 * 3600)}) {
        tickAt(jumped);
        QCoreApplication::processEvents(); // the check after the jump
        for (const ZcAlarmManager::SkippedAlarms& skipped : qAsConst(m_offered))
            offered << skipped.value("daily").first.toString("ddd hh:mm");
        m_offered.clear();
    }
    QCOMPARE(offered, QStringList{"Sun 09:00"});
}

// The system's zone file is chosen anew while the program runs (TZ names the
// file here, as /etc/localtime is not the test's to change): an alarm planned
// in the old zone rings at its time in the new one.
void TestAlarmTick::newSystemZoneMovesOccurrences()
{
    if (!TemporaryZoneFile::hasZones({"Europe/Berlin", "Asia/Tokyo"}))
        QSKIP("no zone data");
    TemporaryZoneFile zone;
    QVERIFY(zone.linkTo("Europe/Berlin"));
    zone.select();
    followSystemTimeZone(); // notes the file

    ZcAlarmInstance* daily = m_manager->createAlarm("daily", ZaAlarm::DailyAlarm);
    QVERIFY(applyAlarmOptions(daily->alarm(), {{"Time", "08:00"}, {"WeekButton6", "true"}, {"WeekButton7", "true"}}));
    QStringList fired;
    auto* task = static_cast<TestTask*>(daily->addTask(ZaTask::MessageBoxTask));
    task->onExecute = [&](TestTask*) { fired << daily->e_lastActive().toUTC().toString(Qt::ISODate); };

    // Saturday 2024-04-20, 00:00 UTC: 02:00 in Berlin, 09:00 in Tokyo.
    const QDateTime start(QDate(2024, 4, 20), QTime(0, 0), Qt::UTC);
    tickAt(start); // planned for 08:00 in Berlin, 06:00 UTC
    QVERIFY(zone.linkTo("Asia/Tokyo"));
    for (int minute = 1; minute <= 24 * 60; ++minute)
        tickAt(start.addSecs(60 * minute));
    QCOMPARE(fired, QStringList({"2024-04-20T23:00:00Z"})); // 08:00 of Sunday in Tokyo, once
}

void TestAlarmTick::restartedElsewhere_data()
{
    QTest::addColumn<QByteArray>("zoneBefore");
    QTest::addColumn<QString>("made"); // the alarm, or a quick reminder in 10 minutes (kind 9)
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("firedBefore"); // " snoozed": answered with a snooze of 5 minutes at once
    QTest::addColumn<bool>("storedByOlderBuild"); // the row as a build before this one wrote it
    QTest::addColumn<QString>("startedBefore"); // a start in the first zone with nothing due (none: empty)
    QTest::addColumn<QByteArray>("zoneAfter");
    QTest::addColumn<QString>("restart"); // ticks for a minute from here; the missed check at the fifth
    QTest::addColumn<QStringList>("firedAfter");
    QTest::addColumn<QStringList>("offered");

    const QByteArray berlin = "Europe/Berlin";
    const QByteArray newYork = "America/New_York";
    QTest::newRow("hourly fired in Berlin, next :30 in New York")
        << berlin << "2024-01-15T10:00:00+01:00" << 2 << "MinutesAfter=30"
        << QStringList{"2024-01-15T14:30:00+01:00"} << false << "" << newYork << "2024-01-15T09:29:40-05:00"
        << QStringList{"2024-01-15T14:30:00Z"} << QStringList();
    QTest::newRow("quick reminder made in Berlin, due in New York")
        << berlin << "2024-01-15T14:00:00+01:00" << 9 << "" << QStringList() << false << "" << newYork
        << "2024-01-15T08:09:40-05:00" << QStringList{"2024-01-15T13:10:00Z"} << QStringList();
    QTest::newRow("hourly made in Berlin, missed in New York")
        << berlin << "2024-01-15T14:10:00+01:00" << 2 << "MinutesAfter=30" << QStringList() << false << "" << newYork
        << "2024-01-15T09:45:00-05:00" << QStringList() << QStringList{"2024-01-15T13:30:00Z"};
    QTest::newRow("hourly fired in New York, nothing missed in Berlin")
        << newYork << "2024-01-15T04:00:00-05:00" << 2 << "MinutesAfter=30"
        << QStringList{"2024-01-15T08:30:00-05:00"} << false << "" << berlin << "2024-01-15T14:35:00+01:00"
        << QStringList() << QStringList();
    QTest::newRow("quick reminder made in New York, not missed in Berlin")
        << newYork << "2024-01-15T08:00:00-05:00" << 9 << "" << QStringList() << false << "" << berlin
        << "2024-01-15T14:09:40+01:00" << QStringList{"2024-01-15T13:10:00Z"} << QStringList();
    // Berlin: 2026-10-25 03:00 CEST -> 02:00 CET.
    QTest::newRow("hourly after both passes of a repeated hour")
        << berlin << "2026-10-24T12:00:00+02:00" << 2 << "MinutesAfter=30"
        << QStringList{"2026-10-25T02:30:00+02:00", "2026-10-25T02:30:00+01:00"} << false << "" << berlin
        << "2026-10-25T02:30:25+01:00" << QStringList() << QStringList();
    QTest::newRow("once made in the second pass, started again before it")
        << berlin << "2026-10-25T02:10:00+01:00" << 1 << "Date=2026-10-25;Time=02:30;AutoDelete=true"
        << QStringList() << false << "" << berlin << "2026-10-25T02:29:30+01:00" << QStringList{"2026-10-25T01:30:00Z"}
        << QStringList();
    QTest::newRow("daily made in the second pass, started again after it")
        << berlin << "2026-10-25T02:10:00+01:00" << 3 << "Time=02:30;WeekButton7=true"
        << QStringList{"2026-10-25T02:30:00+01:00"} << false << "" << berlin << "2026-10-25T02:30:25+01:00" << QStringList()
        << QStringList();
    QTest::newRow("older row: wall times of the zone it is read in")
        << berlin << "2024-01-15T10:00:00+01:00" << 2 << "MinutesAfter=30"
        << QStringList{"2024-01-15T14:30:00+01:00"} << true << "" << newYork << "2024-01-15T15:29:40-05:00"
        << QStringList{"2024-01-15T20:30:00Z"} << QStringList();
    // An earlier build fired it at 14:30 CET; this one started at 14:35 in
    // Berlin, then in New York.
    QTest::newRow("older row started where it was written, then abroad")
        << berlin << "2024-01-15T10:00:00+01:00" << 2 << "MinutesAfter=30"
        << QStringList{"2024-01-15T14:30:00+01:00"} << true << "2024-01-15T14:35:00+01:00" << newYork
        << "2024-01-15T09:29:40-05:00" << QStringList{"2024-01-15T14:30:00Z"} << QStringList();
    QTest::newRow("older quick reminder started where it was made, then abroad")
        << berlin << "2024-01-15T14:00:00+01:00" << 9 << "" << QStringList() << true << "2024-01-15T14:05:00+01:00"
        << newYork << "2024-01-15T08:09:40-05:00" << QStringList{"2024-01-15T13:10:00Z"} << QStringList();
    // Fired at 14:30 CET and snoozed: the ring is 13:35 UTC wherever it
    // starts; passed before the start, it is offered and the next
    // occurrence fires.
    const QString daily = "Time=14:30;WeekButton1=true;WeekButton2=true;WeekButton3=true;WeekButton4=true;"
                          "WeekButton5=true;WeekButton6=true;WeekButton7=true";
    for (const auto& kind : {qMakePair(2, QString("MinutesAfter=30")), qMakePair(3, daily)}) {
        const char* name = kind.first == 2 ? "hourly" : "daily";
        QTest::addRow("%s snoozed in Berlin, started in New York before its ring", name)
            << berlin << "2024-01-15T10:00:00+01:00" << kind.first << kind.second
            << QStringList{"2024-01-15T14:30:00+01:00 snoozed"} << false << "" << newYork
            << "2024-01-15T08:34:40-05:00" << QStringList{"2024-01-15T13:35:00Z"} << QStringList();
        // Hourly :30 is 09:30 EST; daily 14:30 is 14:30 EST.
        const QString after = kind.first == 2 ? "2024-01-15T09:29:40-05:00" : "2024-01-15T14:29:40-05:00";
        const QString next = kind.first == 2 ? "2024-01-15T14:30:00Z" : "2024-01-15T19:30:00Z";
        QTest::addRow("%s snoozed in Berlin, started in New York after its ring", name)
            << berlin << "2024-01-15T10:00:00+01:00" << kind.first << kind.second
            << QStringList{"2024-01-15T14:30:00+01:00 snoozed"} << false << "" << newYork << after
            << QStringList{next} << QStringList{"2024-01-15T13:35:00Z"};
    }
    // Every 5 minutes, off since 12:00 CET: the step due at the start fires,
    // the first one missed is offered.
    QTest::newRow("periodic off for hours, started in New York")
        << berlin << "2024-01-15T10:00:00+01:00" << 7 << "Step=5" << QStringList{"2024-01-15T12:00:00+01:00"}
        << false << "" << newYork << "2024-01-15T09:20:00-05:00" << QStringList{"2024-01-15T14:20:00Z"}
        << QStringList{"2024-01-15T11:05:00Z"};
    QTest::newRow("periodic off from the first pass of a repeated hour into the second")
        << berlin << "2026-10-25T01:50:00+02:00" << 7 << "Step=5" << QStringList{"2026-10-25T02:00:00+02:00"}
        << false << "" << berlin << "2026-10-25T02:20:00+01:00" << QStringList{"2026-10-25T01:20:00Z"}
        << QStringList{"2026-10-25T00:05:00Z"};
    // Every 7 minutes: 23:55, then 00:02 across midnight. Quit at 23:58,
    // started at 00:01.
    QTest::newRow("periodic quit before the step past midnight")
        << berlin << "2026-11-10T23:50:00+01:00" << 7 << "Step=7" << QStringList{"2026-11-10T23:55:00+01:00"}
        << false << "2026-11-10T23:58:00+01:00" << berlin << "2026-11-11T00:01:00+01:00"
        << QStringList{"2026-11-10T23:02:00Z"} << QStringList();
}

// The program quits in one zone and starts in another (a laptop taken
// abroad), or again inside an hour the clocks repeat: what fired, was made
// or was handled is the same moment after the start.
void TestAlarmTick::restartedElsewhere()
{
    QFETCH(QByteArray, zoneBefore);
    QFETCH(QString, made);
    QFETCH(int, kind);
    QFETCH(QString, options);
    QFETCH(QStringList, firedBefore);
    QFETCH(bool, storedByOlderBuild);
    QFETCH(QString, startedBefore);
    QFETCH(QByteArray, zoneAfter);
    QFETCH(QString, restart);
    QFETCH(QStringList, firedAfter);
    QFETCH(QStringList, offered);

    {
        TestSupport::ZoneScope zone(zoneBefore);
        ZcTimeSource::setFixed(QDateTime::fromString(made, Qt::ISODate));
        ZcAlarmInstance* instance = nullptr;
        if (kind == ZaAlarm::Reminder) {
            instance = m_manager->remindMe(ZcTimeSource::localAt(ZcTimeSource::currentMSecsSinceEpoch()), 10,
                                           "10 minutes elapsed", "It's time.");
        } else {
            instance = m_manager->createAlarm("moved", kind);
            QVERIFY(applyAlarmOptions(instance->alarm(), parseOptions(options)));
            instance->addTask(ZaTask::MessageBoxTask);
            QVERIFY(m_manager->saveAlarm(instance));
        }
        for (const QString& fired : firedBefore) {
            const QDateTime at = QDateTime::fromString(fired.section(' ', 0, 0), Qt::ISODate);
            const bool snoozed = fired.endsWith(" snoozed");
            if (snoozed)
                static_cast<TestTask*>(instance->tasks().first())->results = {ZaTask::TaskSnooze5};
            tickAt(at.addSecs(-1));
            tickAt(snoozed ? at : at.addMSecs(400));
            QCOMPARE(instance->e_lastActive(), at);
        }
        QCoreApplication::processEvents();
        if (storedByOlderBuild) {
            // Every moment as a local time.
            if (kind == ZaAlarm::Reminder)
                instance->setData("date-time", instance->data("date-time").toDateTime().toLocalTime());
            QVERIFY(instance->save());
        }
        m_manager->discardAlarm(instance->a_name());

        if (!startedBefore.isEmpty()) {
            const QDateTime at = QDateTime::fromString(startedBefore, Qt::ISODate);
            ZcTimeSource::setFixed(at);
            ZcAlarmManager between;
            QCOMPARE(between.loadAlarms(), 1);
            ZcAlarmInstance* loaded = between.alarmAt(0, ZaAlarm::AllCategories);
            QVERIFY(loaded && !loaded->tasks().isEmpty());
            for (int second = 0; second <= 10; ++second) {
                ZcTimeSource::setFixed(at.addSecs(second));
                between.on_alarmTimer_timeout();
                if (second == 5)
                    between.on_skippedAlarmTimer_timeout();
            }
            QCOMPARE(static_cast<TestTask*>(loaded->tasks().first())->runs, 0);
        }
    }

    TestSupport::ZoneScope zone(zoneAfter);
    ZcAlarmManager next;
    QStringList seenOffered;
    next.setSkippedAlarmsHandler([&](const ZcAlarmManager::SkippedAlarms& skipped) {
        for (const auto& entry : skipped)
            seenOffered << entry.first.toUTC().toString(Qt::ISODate);
    });
    const QStringList stored = storedRows();
    QCOMPARE(next.loadAlarms(), 1);
    // Every moment is stored in UTC from the first start on; a row that held
    // them so already is left as it was.
    const QStringList columns = storedRows().value(0).split('|');
    QVERIFY2(columns.value(1).endsWith('Z') && (columns.value(2).isEmpty() || columns.value(2).endsWith('Z')),
             qPrintable(columns.join(", ")));
    if (stored.value(0).split('|').value(1).endsWith('Z'))
        QCOMPARE(storedRows(), stored);
    ZcAlarmInstance* loaded = next.alarmAt(0, ZaAlarm::AllCategories);
    QVERIFY(loaded && !loaded->tasks().isEmpty());
    if (kind == ZaAlarm::Reminder)
        QCOMPARE(loaded->data("date-time").toDateTime().timeSpec(), Qt::UTC);
    QStringList seenFired;
    static_cast<TestTask*>(loaded->tasks().first())->onExecute = [&](TestTask*) {
        seenFired << loaded->e_lastActive().toUTC().toString(Qt::ISODate);
    };
    const QDateTime first = QDateTime::fromString(restart, Qt::ISODate);
    for (int second = 0; second <= 60; ++second) {
        ZcTimeSource::setFixed(first.addSecs(second));
        next.on_alarmTimer_timeout();
        if (second == 5)
            next.on_skippedAlarmTimer_timeout();
    }
    QCOMPARE(seenFired, firedAfter);
    QCOMPARE(seenOffered, offered);
}

// Rows an earlier build wrote with local times, whose conversion at start
// the database refuses part-way: the user is told once, no row is changed,
// and each reads its moments as before.
void TestAlarmTick::olderRowsReadAsBeforeWhenNotConverted()
{
    const QDateTime fired = QDateTime::fromString("2024-01-15T14:30:00+01:00", Qt::ISODate);
    ZcTimeSource::setFixed(fired.addSecs(-3600));
    for (const QString name : {"first", "second"}) {
        ZcAlarmInstance* hourly = m_manager->createAlarm(name, ZaAlarm::HourlyAlarm);
        QVERIFY(applyAlarmOptions(hourly->alarm(), {{"MinutesAfter", "30"}}));
        hourly->setE_lastActive(fired);
        QVERIFY(m_manager->saveAlarm(hourly));
        QVERIFY(hourly->save()); // as an earlier build wrote it
        m_manager->discardAlarm(name);
    }
    const QStringList stored = storedRows();
    QVERIFY2(!stored.first().split('|').value(2).endsWith('Z'), qPrintable(stored.first()));
    QVERIFY(QSqlQuery().exec("CREATE TRIGGER refuse BEFORE UPDATE ON zcalarminstance WHEN OLD.a_name = 'second' "
                             "BEGIN SELECT RAISE(ABORT, 'no moments now'); END"));
    const auto dropped = qScopeGuard([] { QSqlQuery().exec("DROP TRIGGER refuse"); });

    ToldSaves saves;
    ZcTimeSource::setFixed(fired.addSecs(300));
    ZcAlarmManager next;
    QCOMPARE(next.loadAlarms(), 2);
    QCOMPARE(saves.told, QStringList{ToldSaves::line(ZcSaveMonitor::DatabaseStore,
                                                     QDjango::database().databaseName(), "no moments now")});
    QCOMPARE(storedRows(), stored);
    for (const QString name : {"first", "second"})
        QCOMPARE(next.findAlarm(name)->e_lastActive().toUTC(), fired.toUTC());
}

void TestAlarmTick::rowAndMomentsTogether_data()
{
    QTest::addColumn<bool>("storedBefore");
    QTest::newRow("stored row") << true;
    QTest::newRow("new row") << false;
}

// The row and its moments in UTC are written in one transaction: when the
// database refuses the moments, the row stays as it was stored (or is not
// stored at all), the user hears of it once however many saves fail, and a
// save that goes through costs one commit.
void TestAlarmTick::rowAndMomentsTogether()
{
    QFETCH(bool, storedBefore);
    ZcTimeSource::setFixed(m_t0);
    QVERIFY(m_manager->saveAlarm(m_manager->createAlarm("other", ZaAlarm::DailyAlarm)));
    ZcAlarmInstance* daily = m_manager->createAlarm("daily", ZaAlarm::DailyAlarm);
    QVERIFY(applyAlarmOptions(daily->alarm(), {{"Time", "08:00"}, {"WeekButton5", "true"}}));
    daily->setE_lastActive(m_t0.addDays(-1));
    if (storedBefore)
        QVERIFY(m_manager->saveAlarm(daily));
    const QStringList stored = storedRows();

    // Refuses the moments' statement only: the layer writes local times.
    QVERIFY(QSqlQuery().exec("CREATE TRIGGER refuse BEFORE UPDATE OF e_lastActive ON zcalarminstance "
                             "WHEN NEW.e_lastActive LIKE '%Z' BEGIN SELECT RAISE(ABORT, 'no moments now'); END"));
    auto dropped = qScopeGuard([] { QSqlQuery().exec("DROP TRIGGER refuse"); });
    ToldSaves saves;
    for (int save = 1; save <= 3; ++save) {
        daily->setF_snoozeTime(save);
        daily->setE_lastActive(m_t0.addSecs(save));
        QVERIFY(!m_manager->saveAlarm(daily));
    }
    QCOMPARE(saves.told, QStringList{ToldSaves::line(ZcSaveMonitor::DatabaseStore,
                                                     QDjango::database().databaseName(), "no moments now")});
    QCOMPARE(storedRows(), stored);

    QVERIFY(QSqlQuery().exec("DROP TRIGGER refuse"));
    dropped.dismiss();
    JournalCount journals(QDjango::database().databaseName());
    daily->setF_snoozeTime(4);
    daily->setE_lastActive(m_t0.addSecs(4));
    QVERIFY(m_manager->saveAlarm(daily));
    QCOMPARE(journals.created(), 1);
    const QStringList rows = storedRows();
    QCOMPARE(rows.size(), 2);
    const QStringList columns = rows.first().split('|');
    QCOMPARE(columns.value(0), QString("daily"));
    QVERIFY2(columns.value(1).endsWith('Z') && columns.value(2).endsWith('Z'), qPrintable(rows.first()));
    QCOMPARE(QDateTime::fromString(columns.value(2), Qt::ISODate), m_t0.addSecs(4));
    QCOMPARE(columns.value(3), QString("4"));
}

QTEST_GUILESS_MAIN(TestAlarmTick)
#include "tst_alarmtick.moc"
