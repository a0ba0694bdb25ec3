/*
 * Checks the alarm kinds that registerAlarmKinds puts into ZcAlarmManager: when each kind fires
 * next, around daylight-saving and other clock changes in several zones, and its fixed properties,
 * defaults, stored keys, copying, reminder values and descriptions. Every test builds its alarms
 * through kind(), which clones the registered prototype for a type number, applies a
 * semicolon-separated option string and keeps the alarm in m_made until cleanup frees it after
 * each test call. Reference strings go through selectZoneOf with a TemporaryZoneFile before
 * parsing, and a test stops if that gives an empty string. A string with no offset is read as
 * local time, which initTestCase requires to be Berlin. cleanup also resets ZcTimeSource, so a now
 * pinned by setFixed lasts for one test call only.
 */
#include "alarmoptions.h"
#include "testalarmkit.h"
#include "registeralarmkinds.h"
#include "zaalarm.h"
#include "zcalarmmanager.h"
#include "zcperiodicalarm.h"
#include "zctimesource.h"
#include "zcxmlserializer.h"

#include <QtTest>

namespace {

// Turns a data-row string into a QDateTime. Qt reads an ISO string with no offset as local time,
// one ending in Z as UTC, and one with +hh:mm as that fixed offset, so the offset written in a row
// decides which pass of a repeated hour is meant.
QDateTime parse(const QString& text)
{
    // The literal "null" gives a null QDateTime, so a row can ask nextAlarm with no reference at
    // all; the once and event rows expect their fixed date back in that case, even after it has
    // passed.
    return text == QLatin1String("null") ? QDateTime() : QDateTime::fromString(text, Qt::ISODateWithMs);
}

}

// QtTest runs each slot once per row of its matching _data slot, and it calls cleanup after every
// one of those runs.
class TestAlarmKinds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void nextAlarm_data();
    void nextAlarm();
    void backAcrossMidnight_data();
    void backAcrossMidnight();
    void periodicWindowWalk_data();
    void periodicWindowWalk();
    void periodicWindowEachStep_data();
    void periodicWindowEachStep();
    void constants_data();
    void constants();
    void setDefaults_data();
    void setDefaults();
    void storedKeys_data();
    void storedKeys();
    void missingValues();
    void cloneAndCopyFrom();
    void yearlyDayFollowsMonth();
    void reminderValues();
    void descriptions();
    void retranslateKeepsChoices();

private:
    // Returns nullptr for a type with no registered prototype, and the tests that use the result
    // check it with QVERIFY before going on.
    ZaAlarm* kind(int type, const QString& options = QString());
    // Holds every alarm that kind() or cloneAndCopyFrom creates; cleanup deletes them after each
    // test call, so no alarm outlives its data row.
    QList<ZaAlarm*> m_made;
};

// Runs once before all tests. Rows without an offset, and the dates they expect, assume Berlin's
// changes on 2026-03-29 and 2026-10-25. The US English locale fixes texts such as "8:00 AM" and
// "5/10/11" in the description checks.
void TestAlarmKinds::initTestCase()
{
    // A wrong TZ fails here and ends the run before any date check can give a misleading result.
    QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Berlin"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Fills the manager with the prototypes that alarmPrototype hands to kind(); without this call
    // every kind() returns nullptr.
    registerAlarmKinds(ZcAlarmManager::instance());
}

// Called after each data row as well as after each test function, so alarms never pile up across
// rows.
void TestAlarmKinds::cleanup()
{
    qDeleteAll(m_made);
    m_made.clear();
    // Undoes the fixed now that setDefaults and reminderValues set, so the next test does not see
    // a stale clock.
    ZcTimeSource::reset();
}

ZaAlarm* TestAlarmKinds::kind(int type, const QString& options)
{
    // The prototype belongs to the manager; it is only read here and is never put in m_made.
    const ZaAlarm* prototype = ZcAlarmManager::instance()->alarmPrototype(type);
    if (!prototype)
        return nullptr;
    // The clone is the alarm that gets tested, so option changes never touch the shared prototype
    // that later tests clone.
    ZaAlarm* made = prototype->clone();
    // The alarm is recorded before its options are applied, so it is still freed if applying them
    // fails.
    m_made << made;
    QString error;
    // A failed option only prints a warning and the alarm is still returned. A bad row then shows
    // up as a wrong answer in the check, not as a missing alarm.
    if (!applyAlarmOptions(made, parseOptions(options), &error))
        qWarning("%s", qPrintable(error));
    return made;
}

// Type numbers follow constants_data: 1 once, 2 hourly, 3 daily, 4 weekly, 5 monthly, 6 yearly, 7
// periodic, 8 event, 9 reminder. "expected" holds the ISO answer, or "invalid" when nextAlarm must
// return an invalid date-time.
void TestAlarmKinds::nextAlarm_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("expected"); // "invalid" for none

    // Once is strict: from 07:59:59.999 it answers 08:00, but from 08:00:00.000 itself the rows
    // expect no next alarm.
    const QString once = "Date=2011-05-10;Time=08:00:00";
    QTest::newRow("once, just before") << 1 << once << "2011-05-10T07:59:59.999" << "2011-05-10T08:00:00";
    QTest::newRow("once, at the moment") << 1 << once << "2011-05-10T08:00:00.000" << "invalid";
    QTest::newRow("once, null reference") << 1 << once << "null" << "2011-05-10T08:00:00";

    // Hourly is strict too: at exactly 10:15:00.000 the answer is 11:15, an hour on, not the same
    // moment.
    const QString hourly15 = "MinutesAfter=15";
    QTest::newRow("hourly, before") << 2 << hourly15 << "2011-05-10T10:14:59.999" << "2011-05-10T10:15:00";
    QTest::newRow("hourly, at") << 2 << hourly15 << "2011-05-10T10:15:00.000" << "2011-05-10T11:15:00";
    QTest::newRow("hourly, over midnight") << 2 << hourly15 << "2011-05-10T23:40:00" << "2011-05-11T00:15:00";
    // From 23:00 with minute 0, the next top of the hour is 00:00, which falls on the following
    // date.
    QTest::newRow("hourly 0 at 23:00") << 2 << "MinutesAfter=0" << "2011-05-10T23:00:00.000" << "2011-05-11T00:00:00";
    // The window 09:00-17:00 holds the half-hours 09:30 to 16:30. From 16:45 the candidate 17:30
    // lies past the end, so the answer moves to 09:30 the next day.
    const QString office = "MinutesAfter=30;LimitTime=true;BeginTime=09:00;EndTime=17:00";
    QTest::newRow("hourly window, inside") << 2 << office << "2011-05-10T16:20:00" << "2011-05-10T16:30:00";
    QTest::newRow("hourly window, after end") << 2 << office << "2011-05-10T16:45:00" << "2011-05-11T09:30:00";
    // From 08:59 the first half past inside the window is 09:30; 08:30 lies before the begin.
    QTest::newRow("hourly window, before begin") << 2 << office << "2011-05-10T08:59:00" << "2011-05-10T09:30:00";
    // Only 10:15 lies inside 10:00-10:30, so from 10:20 every hourly candidate is rejected until
    // the next day's 10:15, 24 hours later.
    const QString narrow = "MinutesAfter=15;LimitTime=true;BeginTime=10:00;EndTime=10:30";
    QTest::newRow("hourly narrow, 24th candidate") << 2 << narrow << "2011-05-10T10:20:00" << "2011-05-11T10:15:00";
    QTest::newRow("hourly narrow, same day") << 2 << narrow << "2011-05-10T09:00:00" << "2011-05-10T10:15:00";
    // The eve of the autumn change: the next day's 10:15 lies 25 hours on.
    QTest::newRow("hourly narrow, autumn eve") << 2 << narrow << "2026-10-24T10:20:00" << "2026-10-25T10:15:00+01:00";
    // Across the spring change, the next day's 10:15 is only 23 hours on, yet it is still the
    // answer, at +02.
    QTest::newRow("hourly narrow, spring eve") << 2 << narrow << "2026-03-28T10:20:00" << "2026-03-29T10:15:00+02:00";
    // A window whose begin and end are both 10:15 still holds 10:15, so both ends count; from that
    // moment the answer is a day later.
    QTest::newRow("hourly window of one minute") << 2 << "MinutesAfter=15;LimitTime=true;BeginTime=10:15;EndTime=10:15"
                                                 << "2011-05-10T10:15:00" << "2011-05-11T10:15:00";
    // The window's only time further on than a day: a spring gap over the
    // window's hour (Berlin), a day of 26 hours (Troll: 2026-10-25 01:00 UTC
    // +02 -> +00).
    const QString gapHour = "MinutesAfter=30;LimitTime=true;BeginTime=02:00;EndTime=02:59";
    QTest::newRow("hourly window in the spring gap, the eve") << 2 << gapHour << "2026-03-28T02:30:00.001+01:00"
                                                              << "2026-03-30T02:30:00+02:00";
    // The reference carries a bracketed zone; the expected Z means the same wall time at offset
    // +00 after the change.
    QTest::newRow("hourly window, a day of 26 hours")
        << 2 << "MinutesAfter=15;LimitTime=true;BeginTime=10:15;EndTime=10:15"
        << "2026-10-24T10:15:00.001+02:00[Antarctica/Troll]" << "2026-10-25T10:15:00Z";
    // No window crosses midnight: a begin after the end leaves no time at all, so the answer is
    // invalid.
    QTest::newRow("hourly, begin after end") << 2 << "MinutesAfter=15;LimitTime=true;BeginTime=22:00;EndTime=06:00"
                                             << "2011-05-10T10:00:00" << "invalid";
    // 10:20-10:40 holds no minute 15, so no hour can ever qualify and the answer is invalid rather
    // than a loop.
    QTest::newRow("hourly, window without the minute") << 2 << "MinutesAfter=15;LimitTime=true;BeginTime=10:20;EndTime=10:40"
                                                       << "2011-05-10T10:00:00" << "invalid";

    // 2011-05-13 is a Friday.
    const QString workdays = "Time=07:00;WeekButton1=true;WeekButton2=true;WeekButton3=true;WeekButton4=true;WeekButton5=true";
    // WeekButton1 to WeekButton5 are Monday to Friday, as descriptions() shows for 1 and 7. Daily
    // is strict: from Friday 07:00:00.000 it skips the weekend to Monday.
    QTest::newRow("daily, Friday at the time") << 3 << workdays << "2011-05-13T07:00:00.000" << "2011-05-16T07:00:00";
    QTest::newRow("daily, Friday before") << 3 << workdays << "2011-05-13T06:59:59" << "2011-05-13T07:00:00";
    // WeekButton3 is Wednesday; 2011-05-11 is that Wednesday, so after 08:00 the next one is a
    // week later.
    QTest::newRow("daily, Wednesday passed") << 3 << "Time=07:00;WeekButton3=true" << "2011-05-11T08:00:00" << "2011-05-18T07:00:00";
    QTest::newRow("daily, Tuesday night") << 3 << "Time=07:00;WeekButton3=true" << "2011-05-10T23:00:00" << "2011-05-11T07:00:00";
    QTest::newRow("daily, every day at midnight")
        << 3 << "Time=00:00;WeekButton1=true;WeekButton2=true;WeekButton3=true;WeekButton4=true;WeekButton5=true;WeekButton6=true;WeekButton7=true"
        << "2011-05-10T23:59:59" << "2011-05-11T00:00:00";
    // With no weekday chosen there is nothing to find, and the answer is invalid.
    QTest::newRow("daily, no day") << 3 << "Time=07:00" << "2011-05-10T06:00:00" << "invalid";

    // DayOfWeek counts from Monday as 0, so 2 is Wednesday, as descriptions() confirms.
    const QString wednesday = "Time=10:00;DayOfWeek=2";
    QTest::newRow("weekly, Monday morning") << 4 << wednesday << "2011-05-09T09:00:00" << "2011-05-11T10:00:00";
    QTest::newRow("weekly, Monday late") << 4 << wednesday << "2011-05-09T11:00:00" << "2011-05-11T10:00:00";
    QTest::newRow("weekly, the day before") << 4 << wednesday << "2011-05-11T09:59:00" << "2011-05-11T10:00:00";
    // Unlike once, hourly and daily, weekly counts the reference moment itself: at 10:00:00.000 it
    // answers that same 10:00, and only a millisecond later the next week.
    QTest::newRow("weekly, at the moment") << 4 << wednesday << "2011-05-11T10:00:00.000" << "2011-05-11T10:00:00";
    QTest::newRow("weekly, a moment after") << 4 << wednesday << "2011-05-11T10:00:00.001" << "2011-05-18T10:00:00";
    QTest::newRow("weekly, Thursday") << 4 << wednesday << "2011-05-12T08:00:00" << "2011-05-18T10:00:00";
    QTest::newRow("weekly, Sunday night") << 4 << wednesday << "2011-05-15T23:59:00" << "2011-05-18T10:00:00";
    // DayOfWeek 0 at 00:00: from Sunday noon, the next Monday midnight is 12 hours on.
    QTest::newRow("weekly, Monday midnight") << 4 << "Time=00:00;DayOfWeek=0" << "2011-05-15T12:00:00" << "2011-05-16T00:00:00";

    const QString fifteenth = "Time=09:00;DayOfMonth=15";
    // Monthly also counts the moment itself; one second later, on the next row, the answer is a
    // month on.
    QTest::newRow("monthly, at the moment") << 5 << fifteenth << "2011-03-15T09:00:00.000" << "2011-03-15T09:00:00";
    QTest::newRow("monthly, a second after") << 5 << fifteenth << "2011-03-15T09:00:01" << "2011-04-15T09:00:00";
    QTest::newRow("monthly, over the year") << 5 << fifteenth << "2011-12-20T00:00:00" << "2012-01-15T09:00:00";
    // Day 31 falls back to a short month's last day: April 30, February 28, or 29 in 2012. The
    // month after goes back to 31.
    const QString last = "Time=09:00;DayOfMonth=31";
    QTest::newRow("monthly 31, April") << 5 << last << "2011-04-10T00:00:00" << "2011-04-30T09:00:00";
    QTest::newRow("monthly 31, after April's") << 5 << last << "2011-04-30T10:00:00" << "2011-05-31T09:00:00";
    QTest::newRow("monthly 31, February") << 5 << last << "2011-01-31T10:00:00" << "2011-02-28T09:00:00";
    QTest::newRow("monthly 31, leap February") << 5 << last << "2012-01-31T10:00:00" << "2012-02-29T09:00:00";
    QTest::newRow("monthly 31, after February") << 5 << last << "2011-02-28T10:00:00" << "2011-03-31T09:00:00";
    // Day 30 is clamped in the same way: February 2011 gives the 28th.
    QTest::newRow("monthly 30, February") << 5 << "Time=09:00;DayOfMonth=30" << "2011-02-01T00:00:00" << "2011-02-28T09:00:00";

    // Month counts from January as 0, so 2 is March, as the yearly description in
    // yearlyDayFollowsMonth shows.
    const QString march5 = "Time=10:00;Day=5;Month=2";
    QTest::newRow("yearly, ahead") << 6 << march5 << "2011-01-10T00:00:00" << "2011-03-05T10:00:00";
    // Yearly counts the moment itself, as weekly and monthly do.
    QTest::newRow("yearly, at the moment") << 6 << march5 << "2011-03-05T10:00:00.000" << "2011-03-05T10:00:00";
    QTest::newRow("yearly, a second after") << 6 << march5 << "2011-03-05T10:00:01" << "2012-03-05T10:00:00";
    QTest::newRow("yearly, new year's eve") << 6 << march5 << "2011-12-31T00:00:00" << "2012-03-05T10:00:00";
    // Unlike monthly, a yearly 29 February is never clamped to the 28th. The rows expect it to
    // wait for the next leap year.
    const QString leapDay = "Time=10:00;Day=29;Month=1";
    QTest::newRow("yearly 29 Feb, leap year") << 6 << leapDay << "2012-01-01T00:00:00" << "2012-02-29T10:00:00";
    QTest::newRow("yearly 29 Feb, waits for the next leap year") << 6 << leapDay << "2012-03-01T00:00:00" << "2016-02-29T10:00:00";
    QTest::newRow("yearly 29 Feb, year before") << 6 << leapDay << "2015-06-10T00:00:00" << "2016-02-29T10:00:00";
    // 2100 is not a leap year, so from just after 2096's date the next 29 February is in 2104,
    // eight years on.
    QTest::newRow("yearly 29 Feb, over a century") << 6 << leapDay << "2096-03-01T00:00:00" << "2104-02-29T10:00:00";

    // Without a window, steps are multiples of Step counted from each date's midnight. 10:10 goes
    // to 10:30, and being exactly on a step gives the following one.
    const QString half = "Step=30";
    QTest::newRow("periodic, between") << 7 << half << "2011-05-10T10:10:00" << "2011-05-10T10:30:00";
    QTest::newRow("periodic, at a step") << 7 << half << "2011-05-10T10:30:00.000" << "2011-05-10T11:00:00";
    QTest::newRow("periodic, over midnight") << 7 << half << "2011-05-10T23:45:00" << "2011-05-11T00:00:00";
    // With Step=25, 2011-05-10's steps run on past midnight: 57×25 min is 23:45, and 58×25 min is
    // 24:10, which is 00:10 on 05-11.
    QTest::newRow("periodic 25, late") << 7 << "Step=25" << "2011-05-10T23:50:00" << "2011-05-11T00:10:00";
    // The day before's steps end at 00:10, announced from late that day.
    QTest::newRow("periodic 25, early") << 7 << "Step=25" << "2011-05-10T00:05:00" << "2011-05-10T00:10:00";
    // At 00:10:00.000 the previous date's last step has just been reached, so the answer is this
    // date's own first step, 1×25 min, 00:25.
    QTest::newRow("periodic 25, after the day before's last step")
        << 7 << "Step=25" << "2011-05-10T00:10:00.000" << "2011-05-10T00:25:00";
    // With a window, steps start at BeginTime plus Step, not at BeginTime. From 07:00 the first
    // answer is 08:30, and EndTime 17:00 is a step too.
    const QString day = "Step=30;LimitTime=true;BeginTime=08:00;EndTime=17:00";
    QTest::newRow("periodic window, before") << 7 << day << "2011-05-10T07:00:00" << "2011-05-10T08:30:00";
    QTest::newRow("periodic window, inside") << 7 << day << "2011-05-10T12:10:00" << "2011-05-10T12:30:00";
    QTest::newRow("periodic window, end inclusive") << 7 << day << "2011-05-10T16:40:00" << "2011-05-10T17:00:00";
    // From the end step itself, the next is the following date's first step, 08:30.
    QTest::newRow("periodic window, at the end") << 7 << day << "2011-05-10T17:00:00.000" << "2011-05-11T08:30:00";
    QTest::newRow("periodic window, a second before") << 7 << day << "2011-05-10T16:59:59" << "2011-05-10T17:00:00";
    // In 08:00-09:00 by 45 only 08:45 fits, as 09:30 is past the end. So from 08:50 the answer is
    // 08:45 the next day.
    QTest::newRow("periodic 45 in an hour") << 7 << "Step=45;LimitTime=true;BeginTime=08:00;EndTime=09:00"
                                            << "2011-05-10T08:50:00" << "2011-05-11T08:45:00";
    // 08:00 plus 30 lies past 08:10, so the window holds no step and the answer is invalid.
    QTest::newRow("periodic, window too short") << 7 << "Step=30;LimitTime=true;BeginTime=08:00;EndTime=08:10"
                                                << "2011-05-10T07:00:00" << "invalid";
    QTest::newRow("periodic, begin after end") << 7 << "Step=30;LimitTime=true;BeginTime=22:00;EndTime=06:00"
                                               << "2011-05-10T07:00:00" << "invalid";
    // A zero step would never advance, so the answer is invalid.
    QTest::newRow("periodic, step 0") << 7 << "Step=0" << "2011-05-10T07:00:00" << "invalid";

    // Event behaves as once here: strict at its moment, and it still gives its date for a null
    // reference.
    const QString event = "Date=2011-05-10;Time=18:00";
    QTest::newRow("event, before") << 8 << event << "2011-05-10T17:59:59.999" << "2011-05-10T18:00:00";
    QTest::newRow("event, at") << 8 << event << "2011-05-10T18:00:00.000" << "invalid";
    QTest::newRow("event, null after it passed") << 8 << event << "null" << "2011-05-10T18:00:00";

    // The reminder is due Minutes after StartDateTime: 10:00 plus 15 is 10:15. Equal counts, and
    // Processed=true gives invalid whatever the reference.
    const QString reminder = "Minutes=15;StartDateTime=2011-05-10T10:00:00";
    QTest::newRow("reminder, early") << 9 << reminder << "2011-05-10T08:00:00" << "2011-05-10T10:15:00";
    QTest::newRow("reminder, equal counts") << 9 << reminder << "2011-05-10T10:15:00.000" << "2011-05-10T10:15:00";
    QTest::newRow("reminder, after") << 9 << reminder << "2011-05-10T10:15:00.001" << "invalid";
    QTest::newRow("reminder, processed") << 9 << reminder + ";Processed=true" << "2011-05-10T08:00:00" << "invalid";

    // Daylight saving in Berlin: 2026-03-29 02:00 -> 03:00, 2026-10-25 03:00 -> 02:00.
    QTest::newRow("dst gap, once moves on") << 1 << "Date=2026-03-29;Time=02:30" << "2026-03-29T00:00:00"
                                            << "2026-03-29T03:30:00+02:00";
    // A wall time in the spring gap is moved on by the gap's length, 02:30 becoming 03:30 +02. The
    // rows expect the same for once, daily, monthly and yearly.
    QTest::newRow("dst gap, daily") << 3 << "Time=02:30;WeekButton7=true" << "2026-03-28T12:00:00"
                                    << "2026-03-29T03:30:00+02:00";
    QTest::newRow("dst gap, monthly") << 5 << "Time=02:30;DayOfMonth=29" << "2026-03-01T00:00:00"
                                      << "2026-03-29T03:30:00+02:00";
    QTest::newRow("dst gap, yearly") << 6 << "Time=02:30;Day=29;Month=2" << "2026-01-01T00:00:00"
                                     << "2026-03-29T03:30:00+02:00";
    // Hourly does not move the lost 02:30 forward; it skips it, going from 01:40 +01 to 03:30 +02.
    QTest::newRow("dst gap, hourly skips the hour") << 2 << "MinutesAfter=30" << "2026-03-29T01:40:00+01:00"
                                                    << "2026-03-29T03:30:00+02:00";
    // WeekButton7 is Sunday, and 2026-10-25, the Berlin autumn change, is a Sunday.
    const QString sunday230 = "Time=02:30;WeekButton7=true";
    // In the repeated hour, 02:30 happens twice. Date-based kinds fire only in the first pass, at
    // +02.
    QTest::newRow("dst autumn, daily first pass") << 3 << sunday230 << "2026-10-25T00:00:00"
                                                  << "2026-10-25T02:30:00+02:00";
    // From the first-pass 02:30 itself, the second pass at +01 is not offered, and the answer is a
    // week on.
    QTest::newRow("dst autumn, daily not again") << 3 << sunday230 << "2026-10-25T02:30:00+02:00"
                                                 << "2026-11-01T02:30:00+01:00";
    // Even from inside the second pass, before its 02:30, the daily alarm does not fire again that
    // day.
    QTest::newRow("dst autumn, daily from the second pass") << 3 << sunday230 << "2026-10-25T02:10:00+01:00"
                                                            << "2026-11-01T02:30:00+01:00";
    QTest::newRow("dst autumn, once first pass") << 1 << "Date=2026-10-25;Time=02:30" << "2026-10-25T00:00:00"
                                                 << "2026-10-25T02:30:00+02:00";
    QTest::newRow("dst autumn, once not again") << 1 << "Date=2026-10-25;Time=02:30" << "2026-10-25T02:30:00+02:00"
                                                << "invalid";
    // Weekly, monthly and yearly count the moment itself, so the reference is a millisecond past
    // 02:30 +02. That shows the second-pass 02:30 is skipped and not merely beaten by the
    // inclusive check.
    QTest::newRow("dst autumn, weekly once") << 4 << "Time=02:30;DayOfWeek=6" << "2026-10-25T02:30:00.001+02:00"
                                             << "2026-11-01T02:30:00+01:00";
    QTest::newRow("dst autumn, monthly once") << 5 << "Time=02:30;DayOfMonth=25" << "2026-10-25T02:30:00.001+02:00"
                                              << "2026-11-25T02:30:00+01:00";
    QTest::newRow("dst autumn, yearly once") << 6 << "Time=02:30;Day=25;Month=9" << "2026-10-25T02:30:00.001+02:00"
                                             << "2027-10-25T02:30:00+02:00";
    // Hourly fires in both passes: 02:30 +02, then 02:30 +01 an hour later, then 03:30 +01.
    QTest::newRow("dst autumn, hourly first pass") << 2 << "MinutesAfter=30" << "2026-10-25T02:00:00+02:00"
                                                   << "2026-10-25T02:30:00+02:00";
    QTest::newRow("dst autumn, hourly second pass") << 2 << "MinutesAfter=30" << "2026-10-25T02:30:00+02:00"
                                                    << "2026-10-25T02:30:00+01:00";
    QTest::newRow("dst autumn, hourly after it") << 2 << "MinutesAfter=30" << "2026-10-25T02:30:00+01:00"
                                                 << "2026-10-25T03:30:00+01:00";
    // Without a window, periodic also fires again in the second pass: thirty real minutes after
    // 02:30 +02 is the step 02:00 +01.
    QTest::newRow("dst autumn, periodic in each pass") << 7 << "Step=30" << "2026-10-25T02:30:00+02:00"
                                                       << "2026-10-25T02:00:00+01:00";
    // With a window the steps are wall times of the day: B + S, B + 2S, ...
    // up to E, a repeated one in its first pass, a skipped one moved on by
    // the gap. 01:00-02:00 by 30: 01:30 and 02:00 (shown twice, first pass).
    const QString night = "Step=30;LimitTime=true;BeginTime=01:00;EndTime=02:00";
    // 02:00 is a step and exists twice; the rows expect it only at +02. So from 02:30 +02, on the
    // next row, nothing is left that night.
    QTest::newRow("dst autumn, periodic window first pass") << 7 << night << "2026-10-25T01:45:00+02:00"
                                                            << "2026-10-25T02:00:00+02:00";
    QTest::newRow("dst autumn, periodic window not in the second pass")
        << 7 << night << "2026-10-25T02:30:00+02:00" << "2026-10-26T01:30:00+01:00";
    // 01:00-04:00 by 45 on 2026-03-29: 01:45, 02:30 (skipped: 03:30), 03:15, 04:00.
    const QString spring = "Step=45;LimitTime=true;BeginTime=01:00;EndTime=04:00";
    // In time order the steps are 01:45 +01, 03:15 +02, 03:30 +02 (the moved 02:30) and 04:00 +02.
    // So from 01:45 the answer is 03:15, not the moved step.
    QTest::newRow("dst gap, periodic window keeps the wall steps") << 7 << spring << "2026-03-29T01:45:00+01:00"
                                                                   << "2026-03-29T03:15:00+02:00";
    // The moved step keeps its place in time order: from 03:15 comes 03:30, before 04:00.
    QTest::newRow("dst gap, periodic window step moved by the gap") << 7 << spring << "2026-03-29T03:15:00+02:00"
                                                                    << "2026-03-29T03:30:00+02:00";
    // New York 2020-11-01 02:00 EDT -> 01:00 EST; 00:00-01:00 by 30: 00:30, 01:00.
    QTest::newRow("dst autumn, periodic window not in the second pass (New York)")
        << 7 << "Step=30;LimitTime=true;BeginTime=00:00;EndTime=01:00" << "2020-11-01T01:30:00-04:00[America/New_York]"
        << "2020-11-02T00:30:00-05:00";

    // Lord Howe moves by half an hour: 2026-04-05 02:00 -> 01:30, 2026-10-04 02:00 -> 02:30.
    const QString howe = "[Australia/Lord_Howe]";
    // On Lord Howe 2026-10-04 the wall clock jumps from 02:00 to 02:30. From just after 02:30 the
    // next top of the hour is 03:00 +11.
    QTest::newRow("half-hour gap, hourly keeps the minute") << 2 << "MinutesAfter=0" << "2026-10-04T02:30:00.001" + howe
                                                            << "2026-10-04T03:00:00+11:00";
    // Wall 02:15 does not exist that day, and hourly skips it to 03:15 rather than moving it 30
    // minutes on.
    QTest::newRow("half-hour gap, hourly skips the lost time") << 2 << "MinutesAfter=15" << "2026-10-04T01:15:00" + howe
                                                               << "2026-10-04T03:15:00+11:00";
    // 02:45 lies past the half-hour gap, so it exists and is the answer after 01:45.
    QTest::newRow("half-hour gap, hourly after it") << 2 << "MinutesAfter=45" << "2026-10-04T01:45:00" + howe
                                                    << "2026-10-04T02:45:00+11:00";
    // On 2026-04-05, 01:30-02:00 repeats. Wall 02:00 exists only once, at +10:30, so from 01:00
    // just past +11 that is the next top of the hour.
    QTest::newRow("half-hour autumn, hourly keeps the minute") << 2 << "MinutesAfter=0" << "2026-04-05T01:00:00.001+11:00" + howe
                                                               << "2026-04-05T02:00:00+10:30";
    // 01:45 lies in the repeated half hour, so hourly fires again at +10:30 after its first pass
    // at +11.
    QTest::newRow("half-hour autumn, hourly second pass") << 2 << "MinutesAfter=45" << "2026-04-05T01:45:00+11:00" + howe
                                                          << "2026-04-05T01:45:00+10:30";
    QTest::newRow("half-hour autumn, hourly after it") << 2 << "MinutesAfter=45" << "2026-04-05T01:45:00+10:30" + howe
                                                       << "2026-04-05T02:45:00+10:30";
    // A window of 01:40-01:50 still admits the second-pass 01:45, as the unwindowed rows do.
    QTest::newRow("half-hour autumn, hourly window in each pass")
        << 2 << "MinutesAfter=45;LimitTime=true;BeginTime=01:40;EndTime=01:50" << "2026-04-05T01:45:00+11:00" + howe
        << "2026-04-05T01:45:00+10:30";
    const QString once145 = "Date=2026-04-05;Time=01:45";
    // Once fires in the repeated half hour's first pass only, at +11. From the second pass, on the
    // next row, it gives invalid.
    QTest::newRow("half-hour autumn, once first pass") << 1 << once145 << "2026-04-05T00:00:00" + howe
                                                       << "2026-04-05T01:45:00+11:00";
    QTest::newRow("half-hour autumn, once not again") << 1 << once145 << "2026-04-05T01:30:00+10:30" + howe << "invalid";
    // Daily, weekly, monthly and yearly start a millisecond past the first-pass time, so each
    // answer jumps to its next date instead of the +10:30 pass.
    QTest::newRow("half-hour autumn, daily once") << 3 << "Time=01:45;WeekButton7=true" << "2026-04-05T01:45:00.001+11:00" + howe
                                                  << "2026-04-12T01:45:00+10:30";
    QTest::newRow("half-hour autumn, weekly once") << 4 << "Time=01:30;DayOfWeek=6" << "2026-04-05T01:30:00.001+11:00" + howe
                                                   << "2026-04-12T01:30:00+10:30";
    QTest::newRow("half-hour autumn, monthly once") << 5 << "Time=01:45;DayOfMonth=5" << "2026-04-05T01:45:00.001+11:00" + howe
                                                    << "2026-05-05T01:45:00+10:30";
    QTest::newRow("half-hour autumn, yearly once") << 6 << "Time=01:30;Day=5;Month=3" << "2026-04-05T01:30:00.001+11:00" + howe
                                                   << "2027-04-05T01:30:00+10:30";

    // Standard time moved back, no summer time on either side: Almaty 2024-03-01
    // 00:00 +06 -> 2024-02-29 23:00 +05; Caracas 2007-12-09 03:00 -04 -> 02:30 -04:30.
    const QString almaty = "[Asia/Almaty]";
    // Almaty's change puts 2024-03-01 00:00 +06 back to 2024-02-29 23:00 +05, so the date's last
    // hour comes twice. Hourly fires in both passes.
    QTest::newRow("standard time back, hourly first pass") << 2 << "MinutesAfter=30" << "2024-02-29T23:00:00+06:00" + almaty
                                                           << "2024-02-29T23:30:00+06:00";
    QTest::newRow("standard time back, hourly second pass") << 2 << "MinutesAfter=30" << "2024-02-29T23:30:00+06:00" + almaty
                                                            << "2024-02-29T23:30:00+05:00";
    // Minute 0 fires at 23:00 +06 and again at 23:00 +05, the same wall time an hour apart.
    QTest::newRow("standard time back, hourly on the hour") << 2 << "MinutesAfter=0" << "2024-02-29T23:00:00+06:00" + almaty
                                                            << "2024-02-29T23:00:00+05:00";
    QTest::newRow("standard time back, hourly after it") << 2 << "MinutesAfter=30" << "2024-02-29T23:30:00+05:00" + almaty
                                                         << "2024-03-01T00:30:00+05:00";
    // Unwindowed periodic fires in the second pass too: 23:30 +06 is followed by 23:00 +05, thirty
    // real minutes on.
    QTest::newRow("standard time back, periodic in each pass") << 7 << "Step=30" << "2024-02-29T23:30:00+06:00" + almaty
                                                               << "2024-02-29T23:00:00+05:00";
    const QString once2330 = "Date=2024-02-29;Time=23:30";
    // Once fires in the first pass, and from the second pass it is already spent, so the following
    // row expects invalid.
    QTest::newRow("standard time back, once first pass") << 1 << once2330 << "2024-02-29T00:00:00+06:00" + almaty
                                                         << "2024-02-29T23:30:00+06:00";
    QTest::newRow("standard time back, once not in the second pass")
        << 1 << once2330 << "2024-02-29T23:10:00+05:00" + almaty << "invalid";
    // WeekButton4 is Thursday, and 2024-02-29 is a Thursday. After its first-pass 23:30 the next
    // one is 2024-03-07, at the new offset +05.
    QTest::newRow("standard time back, daily once") << 3 << "Time=23:30;WeekButton4=true"
                                                    << "2024-02-29T23:30:00.001+06:00" + almaty << "2024-03-07T23:30:00+05:00";
    // Far from 1970 the toolkit guesses the zone's offset: the wall clock
    // shown is the zone's (Berlin 2040-03-25 02:00 -> 03:00; New York in
    // summer time in 1965).
    QTest::newRow("far future, once") << 1 << "Date=2040-03-25;Time=12:00" << "2040-01-01T00:00:00.000+01:00"
                                      << "2040-03-25T12:00:00+02:00";
    // The expected offset +02 on 2040-03-25 shows the summer time the rows expect the toolkit to
    // assume that far ahead.
    QTest::newRow("far future, hourly") << 2 << "MinutesAfter=15" << "2040-03-25T12:00:00+02:00"
                                        << "2040-03-25T12:15:00+02:00";
    QTest::newRow("far past, daily") << 3 << "Time=12:00;WeekButton7=true" << "1965-07-01T00:00:00-04:00[America/New_York]"
                                     << "1965-07-04T12:00:00-04:00";
    // Caracas 2007-12-09 puts 03:00 -04 back to 02:30 -04:30, so 02:30-03:00 repeats once.
    const QString caracas = "[America/Caracas]";
    // The reference is just after the second-pass 02:30. The answer must not go back to the
    // first-pass 03:00 -04, which lies before it, and is 03:30 -04:30.
    QTest::newRow("half-hour back, hourly not before the moment")
        << 2 << "MinutesAfter=30" << "2007-12-09T02:30:00.001-04:30" + caracas << "2007-12-09T03:30:00-04:30";
    // For periodic, the next step is wall 03:00 in the new offset, the first step after the
    // reference in time.
    QTest::newRow("half-hour back, periodic not before the moment")
        << 7 << "Step=30" << "2007-12-09T02:30:00.001-04:30" + caracas << "2007-12-09T03:00:00-04:30";
}

// Compares nextAlarm's answer with the row's expected value for one data row.
void TestAlarmKinds::nextAlarm()
{
    QFETCH(int, type);
    QFETCH(QString, options);
    QFETCH(QString, from);
    QFETCH(QString, expected);

    TemporaryZoneFile zone;
    // The possibly rewritten reference is the string parsed below; the zone file stays in scope
    // for the whole row.
    const QString reference = selectZoneOf(from, &zone);
    QVERIFY(!reference.isEmpty());
    ZaAlarm* alarm = kind(type, options);
    QVERIFY(alarm);
    const QDateTime next = alarm->nextAlarm(parse(reference));
    if (expected == QLatin1String("invalid")) {
        // The failure message prints whatever came back, so an unexpected date is visible in the
        // log.
        QVERIFY2(!next.isValid(), qPrintable(next.toString(Qt::ISODateWithMs)));
    } else {
        const QDateTime want = parse(expected);
        // Guards against a mistyped expected string, which would otherwise compare as an invalid
        // date and could match by chance.
        QVERIFY(want.isValid());
        // The failure text is shown in the answer's own offset, so it names both the wall clock
        // and the pass.
        const QString shown = next.toOffsetFromUtc(next.offsetFromUtc()).toString(Qt::ISODateWithMs);
        // QDateTime equality compares instants only, so 02:30 +02 and 01:30 +01 would be equal
        // here.
        QVERIFY2(next == want, qPrintable(shown));
        // When the expected string names an offset or Z, the offset must match as well. A plain
        // local string checks only the instant.
        if (want.timeSpec() != Qt::LocalTime) // the wall clock and offset named
            QVERIFY2(next.offsetFromUtc() == want.offsetFromUtc(), qPrintable(shown));
    }
}

// Same columns as nextAlarm_data, but every expected value names its offset, because the test
// below always compares offsets.
void TestAlarmKinds::backAcrossMidnight_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("expected");

    // Casey: 2010-03-05 02:00 +11 -> 2010-03-04 23:00 +08 (15:00 UTC), a Thursday
    // night; the three hours before 02:00 come again.
    const QString casey = "[Antarctica/Casey]";
    // Before the Casey change, from 23:40 +11 on 03-04, the next hourly minute 30 is 00:30 +11 on
    // 03-05, in the first pass.
    QTest::newRow("Casey, hourly: the next date's first pass")
        << 2 << "MinutesAfter=30" << "2010-03-04T23:40:00+11:00" + casey << "2010-03-05T00:30:00+11:00";
    // From 01:30 +11 the next half past is 23:30 +08 on 03-04, an earlier date that is shown again
    // after the change.
    QTest::newRow("Casey, hourly: the date shown again")
        << 2 << "MinutesAfter=30" << "2010-03-05T01:30:00+11:00" + casey << "2010-03-04T23:30:00+08:00";
    // WeekButton5 is Friday, and 2010-03-05 is that Friday. Its 00:29 +11 has already passed when
    // the clock reads 23:00 +08, so the answer is a week later.
    QTest::newRow("Casey, daily with one weekday") << 3 << "Time=00:29;WeekButton5=true"
                                                   << "2010-03-04T23:00:00.001+08:00" + casey << "2010-03-12T00:29:00+08:00";
    QTest::newRow("Casey, daily before the change") << 3 << "Time=00:29;WeekButton5=true"
                                                    << "2010-03-04T23:40:00+11:00" + casey << "2010-03-05T00:29:00+11:00";
    // The reference 15:00:00.001Z is one millisecond after the change instant given in the comment
    // above, written in UTC. DayOfWeek 4 is Friday.
    QTest::newRow("Casey, weekly") << 4 << "Time=00:29;DayOfWeek=4" << "2010-03-04T15:00:00.001Z" + casey
                                   << "2010-03-12T00:29:00+08:00";
    QTest::newRow("Casey, monthly") << 5 << "Time=00:29;DayOfMonth=5" << "2010-03-04T23:00:00.001+08:00" + casey
                                    << "2010-04-05T00:29:00+08:00";
    // Type 10 takes a Date. Its 2010 midnight passed at +11 before the reference, so the answer is
    // a year on at +08.
    QTest::newRow("Casey, birthday") << 10 << "Date=1980-03-05" << "2010-03-04T23:30:00+08:00" + casey
                                     << "2011-03-05T00:00:00+08:00";
    // Window 00:00-23:59 by 30: 00:30, 01:00, ... 23:30 each date, in the
    // first pass; 2010-03-05 02:00 is shown once, at +08.
    const QString caseyDay = "Step=30;LimitTime=true;BeginTime=00:00;EndTime=23:59";
    // The date 2010-03-05 goes on at 02:00 +08 after the change; its steps 23:00 to 01:30 are not
    // repeated in the second pass.
    QTest::newRow("Casey, periodic window: the date goes on after the change")
        << 7 << caseyDay << "2010-03-05T01:30:00+11:00" + casey << "2010-03-05T02:00:00+08:00";
    // From the second pass of 03-04 the earlier steps 00:30 to 01:30 of 03-05 are spent, so the
    // next is 02:00 +08.
    QTest::newRow("Casey, periodic window: a date shown again, not again")
        << 7 << caseyDay << "2010-03-04T23:30:00+08:00" + casey << "2010-03-05T02:00:00+08:00";
    // Goose Bay: 2009-11-01 00:01 -03 -> 2009-10-31 23:01 -04, a Saturday night;
    // the first minute of Sunday comes twice.
    const QString gooseBay = "[America/Goose_Bay]";
    // The Goose Bay change falls at 00:01 -03, so 00:00 -03 on 11-01 still comes before it.
    QTest::newRow("Goose Bay, hourly before the change")
        << 2 << "MinutesAfter=0" << "2009-10-31T23:30:00-03:00" + gooseBay << "2009-11-01T00:00:00-03:00";
    // Midnight of 11-01 comes again at -04 after the change, and hourly fires there too.
    QTest::newRow("Goose Bay, hourly in each pass")
        << 2 << "MinutesAfter=0" << "2009-11-01T00:00:00-03:00" + gooseBay << "2009-11-01T00:00:00-04:00";
    // WeekButton7 is Sunday. Its 00:00 fired at -03, so in the repeat the daily alarm waits a
    // week.
    QTest::newRow("Goose Bay, daily with one weekday") << 3 << "Time=00:00;WeekButton7=true"
                                                       << "2009-10-31T23:30:00-04:00" + gooseBay << "2009-11-08T00:00:00-04:00";
    QTest::newRow("Goose Bay, weekly") << 4 << "Time=00:00;DayOfWeek=6" << "2009-10-31T23:30:00-04:00" + gooseBay
                                       << "2009-11-08T00:00:00-04:00";
    QTest::newRow("Goose Bay, monthly") << 5 << "Time=00:00;DayOfMonth=1" << "2009-10-31T23:30:00-04:00" + gooseBay
                                        << "2009-12-01T00:00:00-04:00";
    // Window 00:00-01:00 by 30: 00:30 and 01:00; on 2009-11-01 both at -04.
    const QString gooseBayNight = "Step=30;LimitTime=true;BeginTime=00:00;EndTime=01:00";
    // 00:30 -03 never exists, since the change falls at 00:01. So from 23:59 -03 the first step of
    // 11-01 is 00:30 at -04.
    QTest::newRow("Goose Bay, periodic window before the change")
        << 7 << gooseBayNight << "2009-10-31T23:59:00-03:00" + gooseBay << "2009-11-01T00:30:00-04:00";
    // From inside the repeated minute, after 23:30 -04, the same 00:30 -04 is the answer; no step
    // of 11-01 has passed yet.
    QTest::newRow("Goose Bay, periodic window in the minute shown again")
        << 7 << gooseBayNight << "2009-10-31T23:30:00.001-04:00" + gooseBay << "2009-11-01T00:30:00-04:00";
    // Phoenix: 1944-01-01 00:01 -06 -> 1943-12-31 23:01 -07, back over the new year.
    QTest::newRow("Phoenix, yearly") << 6 << "Time=00:00;Day=1;Month=0" << "1943-12-31T23:30:00-07:00[America/Phoenix]"
                                     << "1945-01-01T00:00:00-07:00";
}

// Where the clocks go back across midnight, a later date's time can come
// before an earlier date's: the answer is the earliest, never one before the
// reference, and a date shown again leaves none out.
void TestAlarmKinds::backAcrossMidnight()
{
    // Each row asks one reference moment in a zone whose clocks go back across midnight.
    QFETCH(int, type);
    QFETCH(QString, options);
    QFETCH(QString, from);
    QFETCH(QString, expected);

    TemporaryZoneFile zone;
    const QString reference = selectZoneOf(from, &zone);
    QVERIFY(!reference.isEmpty());
    ZaAlarm* alarm = kind(type, options);
    QVERIFY(alarm);
    const QDateTime after = parse(reference);
    // The answer is checked in two ways: it must not lie before the reference, and it must match
    // the expected instant and offset.
    const QDateTime next = alarm->nextAlarm(after);
    const QString shown = next.toOffsetFromUtc(next.offsetFromUtc()).toString(Qt::ISODateWithMs);
    // Whatever the expected value, an answer earlier than the reference fails here, which catches
    // a date shown again being mistaken for a later one.
    QVERIFY2(next.isValid() && next >= after, qPrintable(shown));
    const QDateTime want = parse(expected);
    // Here the offset is always compared, since every expected string in backAcrossMidnight_data
    // carries one.
    QVERIFY2(next == want && next.offsetFromUtc() == want.offsetFromUtc(), qPrintable(shown));
}

// Lists, for a periodic window, every occurrence in order from a start. made sets the alarm's
// creation moment, which decides which pass of a repeated time it follows.
void TestAlarmKinds::periodicWindowWalk_data()
{
    QTest::addColumn<QString>("options");
    // An empty string parses to an invalid QDateTime, which setMadeAt receives as-is.
    QTest::addColumn<QString>("made"); // empty: made before both passes
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("occurrences");

    // The wall steps of each date in time order, a time shown twice in its
    // first pass (or its second, for an alarm made between the two).
    // Goose Bay 2009-11-01 00:01 -03 -> 2009-10-31 23:01 -04; 00:30 and 01:00.
    QTest::newRow("Goose Bay, back over midnight")
        << "Step=30;LimitTime=true;BeginTime=00:00;EndTime=01:00" << QString()
        << "2009-10-31T00:00:00-03:00[America/Goose_Bay]"
        << QStringList{"2009-10-31T00:30:00-03:00", "2009-10-31T01:00:00-03:00", "2009-11-01T00:30:00-04:00",
                       "2009-11-01T01:00:00-04:00", "2009-11-02T00:30:00-04:00"};
    // Casey 2010-03-05 02:00 +11 -> 2010-03-04 23:00 +08: each half hour,
    // 23:00 to 01:30 in the first pass only, 2010-03-05 going on at 02:00 +08.
    QTest::newRow("Casey, three hours back over midnight")
        << "Step=30;LimitTime=true;BeginTime=00:00;EndTime=23:59" << QString()
        << "2010-03-04T22:00:00+11:00[Antarctica/Casey]"
        << QStringList{"2010-03-04T22:30:00+11:00", "2010-03-04T23:00:00+11:00", "2010-03-04T23:30:00+11:00",
                       "2010-03-05T00:30:00+11:00", "2010-03-05T01:00:00+11:00", "2010-03-05T01:30:00+11:00",
                       "2010-03-05T02:00:00+08:00", "2010-03-05T02:30:00+08:00", "2010-03-05T03:00:00+08:00"};
    // Berlin 2026-10-25 03:00 +02 -> 02:00 +01.
    QTest::newRow("Berlin, window ending in the repeated hour")
        << "Step=30;LimitTime=true;BeginTime=01:00;EndTime=02:00" << QString() << "2026-10-24T01:00:00+02:00"
        << QStringList{"2026-10-24T01:30:00+02:00", "2026-10-24T02:00:00+02:00", "2026-10-25T01:30:00+02:00",
                       "2026-10-25T02:00:00+02:00", "2026-10-26T01:30:00+01:00"};
    // Window 02:00-03:00 by 30: 02:30 is first taken at +02, and 03:00 only exists at +01 after
    // the change.
    QTest::newRow("Berlin, window over the repeated hour")
        << "Step=30;LimitTime=true;BeginTime=02:00;EndTime=03:00" << QString() << "2026-10-25T00:00:00+02:00"
        << QStringList{"2026-10-25T02:30:00+02:00", "2026-10-25T03:00:00+01:00", "2026-10-26T02:30:00+01:00"};
    // Made at 02:10 +01, inside the second pass, the alarm takes 02:30 at +01 instead of the first
    // pass already behind it.
    QTest::newRow("Berlin, made in the second pass")
        << "Step=30;LimitTime=true;BeginTime=02:00;EndTime=03:00" << "2026-10-25T02:10:00+01:00"
        << "2026-10-25T02:10:00+01:00"
        << QStringList{"2026-10-25T02:30:00+01:00", "2026-10-25T03:00:00+01:00", "2026-10-26T02:30:00+01:00"};
    // Berlin 2026-03-29 02:00 +01 -> 03:00 +02: 02:30 moves on to 03:30.
    QTest::newRow("Berlin, window over the skipped hour")
        << "Step=45;LimitTime=true;BeginTime=01:00;EndTime=04:00" << QString() << "2026-03-29T00:00:00+01:00"
        << QStringList{"2026-03-29T01:45:00+01:00", "2026-03-29T03:15:00+02:00", "2026-03-29T03:30:00+02:00",
                       "2026-03-29T04:00:00+02:00", "2026-03-30T01:45:00+02:00"};
    // New York 2020-11-01 02:00 -04 -> 01:00 -05.
    QTest::newRow("New York, window ending in the repeated hour")
        << "Step=30;LimitTime=true;BeginTime=00:00;EndTime=01:00" << QString()
        << "2020-10-31T00:00:00-04:00[America/New_York]"
        << QStringList{"2020-10-31T00:30:00-04:00", "2020-10-31T01:00:00-04:00", "2020-11-01T00:30:00-04:00",
                       "2020-11-01T01:00:00-04:00", "2020-11-02T00:30:00-05:00"};
}

// Each occurrence follows the one before it, and every moment before an
// occurrence answers that same occurrence: nothing between is left out.
void TestAlarmKinds::periodicWindowWalk()
{
    // Each row walks one periodic alarm through its occurrences, then asks from many moments in
    // between.
    QFETCH(QString, options);
    QFETCH(QString, made);
    QFETCH(QString, from);
    QFETCH(QStringList, occurrences);

    TemporaryZoneFile zone;
    const QString reference = selectZoneOf(from, &zone);
    QVERIFY(!reference.isEmpty());
    // Type 7 is the periodic kind, as constants_data lists.
    ZaAlarm* alarm = kind(7, options);
    QVERIFY(alarm);
    // A null made is passed on unchanged, so the alarm is treated as made before both passes.
    alarm->setMadeAt(parse(made));
    QList<QDateTime> due;
    QDateTime at = parse(reference);
    for (const QString& text : occurrences) {
        const QDateTime want = parse(text);
        // The next question starts from the previous answer, so each answer is also checked as
        // strict: asking at an occurrence must give the one after it.
        const QDateTime next = alarm->nextAlarm(at);
        const QString shown = next.toOffsetFromUtc(next.offsetFromUtc()).toString(Qt::ISODateWithMs);
        QVERIFY2(next == want && next.offsetFromUtc() == want.offsetFromUtc(), qPrintable(text + " / " + shown));
        due << want;
        at = next;
    }

    // Every minute from the start, a millisecond and a second before the
    // next, and each occurrence and the millisecond before it.
    const qint64 first = parse(reference).toMSecsSinceEpoch();
    const qint64 last = due.last().toMSecsSinceEpoch();
    QVector<qint64> moments;
    // Four moments per minute: its start, 1 ms later, and 1 s and 1 ms before the next minute,
    // which catches off-by-one-second bounds.
    for (qint64 minute = first; minute < last; minute += 60000)
        moments << minute << minute + 1 << minute + 59000 << minute + 59999;
    // Each occurrence and the millisecond before it are added, so the exact edges are asked as
    // well.
    for (const QDateTime& occurrence : due)
        moments << occurrence.toMSecsSinceEpoch() - 1 << occurrence.toMSecsSinceEpoch();
    // Caps the runtime. For example the Goose Bay row covers about 49.5 hours, roughly 2,970
    // minutes times 4, under 12,000 moments.
    QVERIFY(moments.size() < 20000);
    for (const qint64 moment : qAsConst(moments)) {
        // The last occurrence has no listed successor, so moments at or after it have no known
        // answer and are skipped.
        if (moment >= last)
            continue;
        // The first listed occurrence strictly after the moment. One always exists, because moment
        // is below last.
        const QDateTime want = *std::find_if(due.cbegin(), due.cend(),
                                             [moment](const QDateTime& d) { return d.toMSecsSinceEpoch() > moment; });
        // The epoch moment is turned back into a date-time through ZcTimeSource::localAt before
        // asking, so the alarm sees it as any other caller would.
        const QDateTime asked = ZcTimeSource::localAt(moment);
        const QDateTime next = alarm->nextAlarm(asked);
        QVERIFY2(next == want && next.offsetFromUtc() == want.offsetFromUtc(),
                 qPrintable(asked.toOffsetFromUtc(asked.offsetFromUtc()).toString(Qt::ISODateWithMs) + " -> "
                            + next.toOffsetFromUtc(next.offsetFromUtc()).toString(Qt::ISODateWithMs)));
    }
}

// Each row gives a window and a creation moment; the test builds the expected steps itself instead
// of listing them.
void TestAlarmKinds::periodicWindowEachStep_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("made"); // empty: made before both passes
    // The test asks three days from this start; the dates it builds run wider, from two days
    // before to five after.
    QTest::addColumn<QString>("from"); // three days from it are asked

    // Step 1 over 00:00-23:59 makes every minute from 00:01 to 23:59 a step, so each wall minute
    // of a change is tested.
    const QString everyMinute = "Step=1;LimitTime=true;BeginTime=00:00;EndTime=23:59";
    // Berlin 2026-03-29 02:00 +01 -> 03:00 +02, 2026-10-25 03:00 +02 -> 02:00 +01.
    QTest::newRow("Berlin spring, every minute") << everyMinute << QString() << "2026-03-28T00:00:00+01:00[Europe/Berlin]";
    QTest::newRow("Berlin spring, 45 over the gap")
        << "Step=45;LimitTime=true;BeginTime=01:00;EndTime=04:00" << QString() << "2026-03-28T00:00:00+01:00[Europe/Berlin]";
    QTest::newRow("Berlin autumn, every minute") << everyMinute << QString() << "2026-10-24T00:00:00+02:00[Europe/Berlin]";
    // Step 7 from 01:03 puts steps at odd minutes through the repeated hour: 01:10, 01:17 and so
    // on up to 03:30.
    QTest::newRow("Berlin autumn, 7 from 01:03")
        << "Step=7;LimitTime=true;BeginTime=01:03;EndTime=03:30" << QString() << "2026-10-24T00:00:00+02:00[Europe/Berlin]";
    const QString repeatedHour = "Step=1;LimitTime=true;BeginTime=01:50;EndTime=03:10";
    // Made at 02:40 +02, in the first pass of the repeated hour, which the test hands to both the
    // alarm and the expected steps.
    QTest::newRow("Berlin autumn, made in the first pass")
        << repeatedHour << "2026-10-25T02:40:00+02:00" << "2026-10-24T00:00:00+02:00[Europe/Berlin]";
    QTest::newRow("Berlin autumn, made in the second pass")
        << repeatedHour << "2026-10-25T02:20:00+01:00" << "2026-10-24T00:00:00+02:00[Europe/Berlin]";
    // Lord Howe moves by half an hour: 2026-04-05 02:00 -> 01:30, 2026-10-04 02:00 -> 02:30.
    QTest::newRow("Lord Howe autumn, 13") << "Step=13;LimitTime=true;BeginTime=00:00;EndTime=23:59" << QString()
                                          << "2026-04-04T00:00:00+11:00[Australia/Lord_Howe]";
    // Lord Howe's spring change skips half an hour, so every minute from 02:00 to 02:29 on
    // 2026-10-04 is moved by the gap.
    QTest::newRow("Lord Howe spring, every minute")
        << everyMinute << QString() << "2026-10-03T00:00:00+10:30[Australia/Lord_Howe]";
    // Casey 2010-03-05 02:00 +11 -> 2010-03-04 23:00 +08, back over midnight.
    QTest::newRow("Casey, every minute") << everyMinute << QString() << "2010-03-03T12:00:00+11:00[Antarctica/Casey]";
    // Made at 23:30 +08, in the second pass of the three repeated hours, with 10-minute steps from
    // 00:10 to 03:00.
    QTest::newRow("Casey, made in the second pass") << "Step=10;LimitTime=true;BeginTime=00:00;EndTime=03:00"
                                                    << "2010-03-04T23:30:00+08:00"
                                                    << "2010-03-03T12:00:00+11:00[Antarctica/Casey]";
    // Apia leaves out 2011-12-30: -10 -> +14 at midnight.
    QTest::newRow("Apia, a date left out") << "Step=30;LimitTime=true;BeginTime=00:00;EndTime=23:59" << QString()
                                           << "2011-12-28T12:00:00-10:00[Pacific/Apia]";
    // Goose Bay 2009-11-01 00:01 -03 -> 2009-10-31 23:01 -04.
    QTest::newRow("Goose Bay, every minute of the night")
        << "Step=1;LimitTime=true;BeginTime=00:00;EndTime=01:00" << QString()
        << "2009-10-30T12:00:00-03:00[America/Goose_Bay]";
}

// Around a change of the clocks, the answer from any moment is the earliest
// of all the dates' steps after it, each made a moment on its own.
void TestAlarmKinds::periodicWindowEachStep()
{
    // Each row checks nextAlarm from many moments against the earliest expected step after each
    // one.
    QFETCH(QString, options);
    QFETCH(QString, made);
    QFETCH(QString, from);

    TemporaryZoneFile zone;
    const QString reference = selectZoneOf(from, &zone);
    QVERIFY(!reference.isEmpty());
    // The cast reaches the periodic getters minutes, beginTime and endTime; QVERIFY fails if type
    // 7 is not a ZcPeriodicAlarm.
    auto* alarm = qobject_cast<ZcPeriodicAlarm*>(kind(7, options));
    QVERIFY(alarm);
    const QDateTime madeAt = parse(made);
    // The same creation moment is given to the alarm and, at the next step, to the expected steps,
    // so both resolve repeated times alike.
    alarm->setMadeAt(madeAt);

    // Every step of the dates around, in the order the dates and the wall
    // times come: of equal moments, the first.
    const QDateTime start = parse(reference);
    // Step in milliseconds; one minute gives 60000, and the day's longest window, 23:59, stays far
    // inside int.
    const int step = alarm->minutes() * 60000;
    const int begin = alarm->beginTime().msecsSinceStartOfDay();
    const int end = alarm->endTime().msecsSinceStartOfDay();
    QVector<QPair<qint64, QDateTime>> steps;
    // Dates from two days before the start to five after cover the three days asked. They also
    // cover any date whose steps run early or late across a change, such as Casey's date shown
    // again.
    for (QDate date = start.date().addDays(-2); date <= start.date().addDays(5); date = date.addDays(1)) {
        // Steps start one Step after BeginTime and include EndTime, so 00:00-23:59 by 1 gives
        // 1,439 steps a date.
        for (int at = begin + step; at <= end; at += step) {
            // Each wall step becomes a moment through ZaAlarm::localDateTime with the creation
            // moment, the same helper the alarm has access to, so gaps and repeats are resolved by
            // one rule.
            const QDateTime moment = ZaAlarm::localDateTime(date, QTime::fromMSecsSinceStartOfDay(at), madeAt);
            steps << qMakePair(moment.toMSecsSinceEpoch(), moment);
        }
    }
    // Orders by epoch milliseconds alone; the QDateTime half is never compared.
    const auto earlier = [](const QPair<qint64, QDateTime>& a, const QPair<qint64, QDateTime>& b) {
        return a.first < b.first;
    };
    // A stable sort keeps steps with equal moments in date and wall-time order, so the first
    // listed is the one upper_bound ends after.
    std::stable_sort(steps.begin(), steps.end(), earlier);

    // Each step's moment and the millisecond before, and a moment every
    // 7 min 13 s.
    const qint64 first = start.toMSecsSinceEpoch();
    // Three days of 86,400,000 ms; 86400000LL keeps the product in 64 bits.
    const qint64 last = first + 3 * 86400000LL;
    QVector<qint64> moments;
    // One moment every 433,000 ms: three days give about 599 moments, landing at varied seconds.
    for (qint64 at = first; at < last; at += 433000)
        moments << at;
    for (const auto& occurrence : qAsConst(steps)) {
        // Only steps inside the asked span add their edge moments; steps on the extra dates serve
        // as answers only.
        if (occurrence.first > first && occurrence.first < last)
            moments << occurrence.first - 1 << occurrence.first;
    }
    // Caps the runtime. The Berlin every-minute rows give about 4,300 steps in three days, so
    // about 8,600 edge moments plus 599 regular ones.
    QVERIFY(moments.size() < 20000);
    for (const qint64 moment : qAsConst(moments)) {
        // upper_bound with the comparator finds the first step strictly later than the moment; the
        // empty QDateTime only fills the pair.
        const auto want = std::upper_bound(steps.cbegin(), steps.cend(), qMakePair(moment, QDateTime()), earlier);
        // Fails if the built steps run out before a moment, which would mean the date range above
        // is too short.
        QVERIFY(want != steps.cend());
        const QDateTime asked = ZcTimeSource::localAt(moment);
        const QDateTime next = alarm->nextAlarm(asked);
        const QDateTime& due = want->second;
        QVERIFY2(next == due && next.offsetFromUtc() == due.offsetFromUtc(),
                 qPrintable(asked.toOffsetFromUtc(asked.offsetFromUtc()).toString(Qt::ISODateWithMs) + " -> "
                            + next.toOffsetFromUtc(next.offsetFromUtc()).toString(Qt::ISODateWithMs) + ", not "
                            + due.toOffsetFromUtc(due.offsetFromUtc()).toString(Qt::ISODateWithMs)));
    }
}

// Lists each kind's fixed properties by type number; hasIcon is kept as a column but constants
// does not check it.
void TestAlarmKinds::constants_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<int>("lookBack");
    QTest::addColumn<bool>("autoDelete");
    QTest::addColumn<bool>("showInCalendar");
    QTest::addColumn<bool>("hasTasks");
    QTest::addColumn<bool>("hasIcon");

    // Only the once, event and reminder kinds show in the calendar with tasks off for the last
    // two; lookBack is 60 for hourly and periodic, 1 for the rest.
    QTest::newRow("once") << 1 << "Once alarm" << 1 << false << true << true << false;
    QTest::newRow("hourly") << 2 << "Hourly alarm" << 60 << false << false << true << false;
    QTest::newRow("daily") << 3 << "Daily alarm" << 1 << false << false << true << false;
    QTest::newRow("weekly") << 4 << "Weekly alarm" << 1 << false << true << true << false;
    QTest::newRow("monthly") << 5 << "Monthly alarm" << 1 << false << true << true << false;
    QTest::newRow("yearly") << 6 << "Annualy alarm" << 1 << false << true << true << false;
    QTest::newRow("periodic") << 7 << "Periodic alarm" << 60 << false << false << true << false;
    QTest::newRow("event") << 8 << "Event" << 1 << true << true << false << true;
    QTest::newRow("reminder") << 9 << "Reminder" << 1 << true << true << false << true;
}

void TestAlarmKinds::constants()
{
    QFETCH(int, type);
    QFETCH(QString, typeName);
    QFETCH(int, lookBack);
    QFETCH(bool, autoDelete);
    QFETCH(bool, showInCalendar);
    QFETCH(bool, hasTasks);
    QFETCH(bool, hasIcon);

    // kind() with no options gives the prototype's own starting values.
    ZaAlarm* alarm = kind(type);
    QCOMPARE(alarm->type(), type);
    QCOMPARE(alarm->typeName(), typeName);
    QCOMPARE(alarm->lookBackSeconds(), lookBack);
    QCOMPARE(alarm->autoDelete(), autoDelete); // the one-off's box starts cleared
    QCOMPARE(alarm->showInCalendar(), showInCalendar);
    QCOMPARE(alarm->hasTasks(), hasTasks);
    Q_UNUSED(hasIcon) // pictures need the gui application: the forms' test checks the icons
    QVERIFY(!alarm->data("anything").isValid() || type == ZaAlarm::Reminder);
    // The static typeName overload gives an empty string for 0 and 11, numbers no alarm registered
    // here uses.
    QCOMPARE(ZaAlarm::typeName(11), QString());
    QCOMPARE(ZaAlarm::typeName(0), QString());
}

// Each row pins now and lists the stored keys and values setDefaults must produce; keys not listed
// are not checked.
void TestAlarmKinds::setDefaults_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("expected"); // stored keys that setDefaults gives

    // The time lands on the five-minute mark after now: 10:03:27 gives 10:05, 10:08:00 gives
    // 10:10, and 23:57:30 gives 00:00 of the next date.
    QTest::newRow("once, rounds down") << 1 << "2011-05-10T10:03:27" << "Date=2011-05-10;Time=10:05:00;AutoDelete=true";
    QTest::newRow("once, on a five") << 1 << "2011-05-10T10:08:00" << "Date=2011-05-10;Time=10:10:00;AutoDelete=true";
    QTest::newRow("once, over midnight") << 1 << "2011-05-10T23:57:30" << "Date=2011-05-11;Time=00:00:00;AutoDelete=true";
    // MinutesAfter moves to the next quarter hour: minute 57 gives 0 and minute 10 gives 15. The
    // window spans the current hour to the next one.
    QTest::newRow("hourly") << 2 << "2011-05-10T10:57:10" << "MinutesAfter=0;LimitTime=false;BeginTime=10:00:00;EndTime=11:00:00";
    QTest::newRow("hourly, last hour") << 2 << "2011-05-10T23:10:00" << "MinutesAfter=15;LimitTime=false;BeginTime=23:00:00;EndTime=00:00:00";
    // 2011-05-15 is a Sunday. The time 00:00 falls on Monday, so only WeekButton1 is set.
    QTest::newRow("daily, Sunday night") << 3 << "2011-05-15T23:57:00"
                                         << "Time=00:00:00;WeekButton1=true;WeekButton2=false;WeekButton7=false";
    QTest::newRow("weekly, Sunday night") << 4 << "2011-05-15T23:30:00" << "Time=00:00:00;DayOfWeek=0";
    // The time rolls over midnight into 2012, so DayOfMonth becomes 1; the yearly row gives 1
    // January as Day 1, Month 0.
    QTest::newRow("monthly, new year's eve") << 5 << "2011-12-31T23:20:00" << "Time=00:00:00;DayOfMonth=1";
    QTest::newRow("yearly, new year's eve") << 6 << "2011-12-31T23:30:00" << "Time=00:00:00;Day=1;Month=0";
    QTest::newRow("periodic") << 7 << "2011-05-10T23:40:00" << "Step=30;LimitTime=false;BeginTime=23:00:00;EndTime=00:00:00";
    // The old description set by setDefaults() is cleared to an empty string.
    QTest::newRow("event") << 8 << "2011-05-10T09:58:00" << "Date=2011-05-10;Time=10:00:00;Description=";
    // The reminder starts at now itself, milliseconds included, with a 5-minute delay and the
    // stock text.
    QTest::newRow("reminder") << 9 << "2011-05-10T09:58:00"
                              << "Minutes=5;Description=It's time to ...;StartDateTime=2011-05-10T09:58:00.000;Processed=false";
    // In the first pass of the hour Almaty repeats (00:00 +06 -> 23:00 +05).
    const QString firstPass = "[Asia/Almaty]";
    // 23:58 +06 moves to the five-minute mark 00:00 +06, which is the same instant as 23:00 +05.
    // The date stays 2024-02-29 and the wall time is 23:00.
    QTest::newRow("once, first pass of a repeated hour") << 1 << "2024-02-29T23:58:00+06:00" + firstPass
                                                         << "Date=2024-02-29;Time=23:00:00";
    // The next full hour after 23:30 +06 is 23:00 +05, still Thursday, which is DayOfWeek 3
    // counting from Monday as 0.
    QTest::newRow("weekly, first pass of a repeated hour") << 4 << "2024-02-29T23:30:00+06:00" + firstPass
                                                           << "Time=23:00:00;DayOfWeek=3";
    // The start is stored as UTC: 23:30 at +06 is 17:30Z, which names the instant without relying
    // on the repeated wall time.
    QTest::newRow("reminder, first pass of a repeated hour") << 9 << "2024-02-29T23:30:00+06:00" + firstPass
                                                             << "StartDateTime=2024-02-29T17:30:00.000Z";
}

void TestAlarmKinds::setDefaults()
{
    QFETCH(int, type);
    QFETCH(QString, now);
    QFETCH(QString, expected);

    TemporaryZoneFile zone;
    now = selectZoneOf(now, &zone);
    QVERIFY(!now.isEmpty());
    // setFixed pins the moment setDefaults reads as now; cleanup resets it.
    ZcTimeSource::setFixed(parse(now));
    // The event gets an old description first, so the row can see setDefaults clear it.
    ZaAlarm* alarm = kind(type, type == ZaAlarm::Event ? "Description=old" : QString());
    alarm->setDefaults();
    // Values are read back from the serializer group "Alarm", the same one the alarm writes into.
    ZcXmlSerializer document("AlarmData");
    document.beginGroup("Alarm");
    alarm->serialize(&document);
    for (const auto& pair : parseOptions(expected)) {
        const QVariant value = document.value(pair.first);
        QVERIFY2(value.isValid(), qPrintable(pair.first));
        QString text = value.toString();
        // QTime values are printed in ISO form, such as 10:05:00, to match the row text; other
        // values use QVariant's string form.
        if (value.userType() == QMetaType::QTime)
            text = value.toTime().toString(Qt::ISODate);
        // Comparing "key=value" strings makes a failure print which key differed.
        QCOMPARE(pair.first + "=" + text, pair.first + "=" + pair.second);
    }
}

// Lists, for each kind, the element names serialize writes, in the order it writes them.
void TestAlarmKinds::storedKeys_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("once") << 1 << QStringList{"Date", "Time", "AutoDelete"};
    QTest::newRow("hourly") << 2 << QStringList{"MinutesAfter", "LimitTime", "BeginTime", "EndTime"};
    QTest::newRow("daily") << 3 << QStringList{"Time", "WeekButton1", "WeekButton2", "WeekButton3", "WeekButton4",
                                               "WeekButton5", "WeekButton6", "WeekButton7"};
    QTest::newRow("weekly") << 4 << QStringList{"Time", "DayOfWeek"};
    QTest::newRow("monthly") << 5 << QStringList{"Time", "DayOfMonth"};
    QTest::newRow("yearly") << 6 << QStringList{"Time", "Day", "Month"};
    QTest::newRow("periodic") << 7 << QStringList{"Step", "LimitTime", "BeginTime", "EndTime"};
    QTest::newRow("event") << 8 << QStringList{"Date", "Time", "Description"};
    QTest::newRow("reminder") << 9 << QStringList{"Minutes", "Description", "StartDateTime", "Processed"};
}

void TestAlarmKinds::storedKeys()
{
    QFETCH(int, type);
    QFETCH(QStringList, keys);

    ZcXmlSerializer document("AlarmData");
    document.beginGroup("Alarm");
    QVERIFY(kind(type)->serialize(&document));
    QByteArray plain;
    // The encoded bytes are parsed with QDomDocument to read the element names.
    QVERIFY(document.encode(plain, false));
    QDomDocument dom;
    QVERIFY(dom.setContent(plain));
    QStringList written;
    const QDomElement group = dom.documentElement().firstChildElement("Alarm");
    // Collects the child element names of the Alarm group in document order, so both the set of
    // keys and their order are compared.
    for (QDomElement e = group.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        written << e.tagName();
    QCOMPARE(written, keys);
}

// Every kind below reads the same empty Alarm group. Each check shows which values keep their
// prior setting and which fall back.
void TestAlarmKinds::missingValues()
{
    ZcXmlSerializer empty("AlarmData");
    empty.beginGroup("Alarm");

    ZaAlarm* once = kind(1, "Date=2011-05-10;Time=08:00;AutoDelete=true");
    // Reading an empty group still reports success, and the next line shows the one-off keeps its
    // date and time.
    QVERIFY(once->deserialize(&empty));
    QCOMPARE(once->nextAlarm(QDateTime()), parse("2011-05-10T08:00:00")); // date and time kept
    // AutoDelete was true before the read and is false after it, unlike the date and time.
    QVERIFY(!once->autoDelete());

    ZaAlarm* monthly = kind(5, "Time=09:00;DayOfMonth=20");
    monthly->deserialize(&empty);
    // The time 09:00 survives the empty read while the day does not.
    QCOMPARE(monthly->nextAlarm(parse("2011-05-01T00:00:00")), parse("2011-05-01T09:00:00")); // day raised to 1

    ZaAlarm* yearly = kind(6, "Time=09:00;Day=20;Month=5");
    yearly->deserialize(&empty);
    // Time is kept; day and month both fall back, so from 2011-05-01 the next 1 January is in
    // 2012.
    QCOMPARE(yearly->nextAlarm(parse("2011-05-01T00:00:00")), parse("2012-01-01T09:00:00")); // 1 January

    ZaAlarm* periodic = kind(7, "Step=30");
    periodic->deserialize(&empty);
    QVERIFY(!periodic->nextAlarm(parse("2011-05-01T00:00:00")).isValid()); // step 0

    // Each reminder value has its own fallback, shown by the three checks below: minutes 1, no
    // start, and Processed cleared.
    ZaAlarm* reminder = kind(9, "Minutes=15;StartDateTime=2011-05-10T10:00:00;Processed=true");
    reminder->deserialize(&empty);
    QCOMPARE(reminder->data("minutes").toInt(), 1);
    QVERIFY(!reminder->data("date-time").toDateTime().isValid());
    QCOMPARE(reminder->data("processed").toBool(), false);
}

// Checks that clone gives an independent alarm without a parent, and that copyFrom ignores an
// alarm of another class.
void TestAlarmKinds::cloneAndCopyFrom()
{
    ZaAlarm* source = kind(1, "Date=2011-12-31;Time=23:45;AutoDelete=false");
    ZaAlarm* copy = source->clone();
    // The copy is added to m_made by hand, since it did not come from kind().
    m_made << copy;
    QVERIFY(!copy->parent());
    QCOMPARE(copy->nextAlarm(QDateTime()), parse("2011-12-31T23:45:00"));
    QVERIFY(!copy->autoDelete());
    // Changing the copy's time and AutoDelete must leave the source untouched, as the next two
    // checks show.
    QVERIFY(applyAlarmOptions(copy, {{"Time", "10:00"}, {"AutoDelete", "true"}}));
    QCOMPARE(source->nextAlarm(QDateTime()), parse("2011-12-31T23:45:00"));
    QVERIFY(!source->autoDelete());

    // Another class is ignored, both ways.
    ZaAlarm* daily = kind(3, "Time=07:00;WeekButton1=true");
    // Copying from a daily alarm into a one-off leaves the one-off's date and time as they were.
    source->copyFrom(daily);
    QCOMPARE(source->nextAlarm(QDateTime()), parse("2011-12-31T23:45:00"));
    ZaAlarm* hourly = kind(2, "MinutesAfter=10");
    ZaAlarm* periodic = kind(7, "Step=45");
    // Hourly and periodic share the LimitTime, BeginTime and EndTime keys, yet copyFrom between
    // them still changes nothing.
    hourly->copyFrom(periodic);
    QCOMPARE(hourly->description(), QString("Minutes after the hour: 10"));

}

// Checks how the yearly day is clamped when the month changes, and that reading stored values does
// not clamp too early.
void TestAlarmKinds::yearlyDayFollowsMonth()
{
    ZaAlarm* yearly = kind(6, "Time=10:00;Day=31;Month=0");
    // Day 31 with month February becomes 29, the longest February, not 28, since no year is fixed.
    QVERIFY(applyAlarmOptions(yearly, {{"Month", "1"}}));
    QCOMPARE(yearly->description(), QString("Time: 10:00 AM Day: 29 Month: February"));
    // Month and day given together keep day 29 in March.
    QVERIFY(applyAlarmOptions(yearly, {{"Month", "2"}, {"Day", "29"}}));
    QCOMPARE(yearly->description(), QString("Time: 10:00 AM Day: 29 Month: March"));

    // Stored day 31 with month March, whatever the form showed before.
    ZaAlarm* loaded = kind(6, "Time=10:00;Day=5;Month=1");
    ZcXmlSerializer document("AlarmData");
    document.beginGroup("Alarm");
    // Day 31 is written before month 2 (March), while the alarm still holds February. The read
    // must not clamp 31 to February's length before the month arrives.
    document.setValue("Time", QTime(10, 0));
    document.setValue("Day", 31);
    document.setValue("Month", 2);
    loaded->deserialize(&document);
    QCOMPARE(loaded->nextAlarm(parse("2011-01-01T00:00:00")), parse("2011-03-31T10:00:00"));
}

// Checks the reminder's data keys, the limits on its values, its computed title and a full round
// trip through the serializer.
void TestAlarmKinds::reminderValues()
{
    ZaAlarm* reminder = kind(9);
    // Keys are matched without regard to case, and minutes are held between 1 and 99999: 0 becomes
    // 1 and 100000 becomes 99999.
    reminder->setData("MINUTES", 0);
    QCOMPARE(reminder->data("minutes").toInt(), 1);
    reminder->setData("Minutes", 100000);
    QCOMPARE(reminder->data("minutes").toInt(), 99999);
    // The title is computed, so setting it is ignored and reading an unknown key gives an invalid
    // value.
    reminder->setData("title", "ignored");
    QVERIFY(!reminder->data("unknown").isValid());

    // The title depends on the time left until date-time, measured from the now fixed here.
    ZcTimeSource::setFixed(parse("2011-05-10T12:00:00"));
    const struct {
        qint64 secondsAhead;
        const char* title;
    } titles[] = {
        {30, "Less than a minute left"},
        {-3600, "Less than a minute left"}, // a start that has passed
        {5 * 60, "About 5 minute(s) left"},
        {90 * 60, "About 1 hour(s) left"},
        {3 * 86400, "About 3 day(s) left"},
        {20 * 86400, "About 2 week(s) left"},
    };
    // Time left is shown in whole units: 90 minutes gives 1 hour and 20 days gives 2 weeks.
    // Anything under a minute, or already past, gives "Less than a minute left".
    for (const auto& row : titles) {
        reminder->setData("date-time", ZcTimeSource::now().addSecs(row.secondsAhead));
        QCOMPARE(reminder->data("title").toString(), QString(row.title));
    }

    reminder->setData("minutes", 15);
    reminder->setData("description", "Line one\nLine two");
    reminder->setData("processed", true);
    // The description shows only the delay; the text set in the line before does not appear in it.
    QCOMPARE(reminder->description(), QString("Remind in 15 min."));
    ZcXmlSerializer document("AlarmData");
    document.beginGroup("Alarm");
    reminder->serialize(&document);
    ZaAlarm* read = kind(9);
    read->deserialize(&document);
    // All four stored values must read back equal, the start date-time included.
    for (const char* key : {"minutes", "description", "date-time", "processed"})
        QCOMPARE(read->data(key), reminder->data(key));
}

// Expected texts assume the US English locale from initTestCase, such as "5/10/11" and "8:00 AM";
// the once text ends with a space.
void TestAlarmKinds::descriptions()
{
    QCOMPARE(kind(1, "Date=2011-05-10;Time=08:00")->description(), QString("Date: 5/10/11, Time: 8:00 AM "));
    QCOMPARE(kind(2, "MinutesAfter=5")->description(), QString("Minutes after the hour: 5"));
    QCOMPARE(kind(2, "MinutesAfter=5;LimitTime=true;BeginTime=09:00;EndTime=17:00")->description(),
             QString("Minutes after the hour: 5 Time: 9:00 AM - 5:00 PM"));
    // No weekday chosen is shown as "None".
    QCOMPARE(kind(3, "Time=07:00")->description(), QString("Time: 7:00 AM Days: None"));
    QCOMPARE(kind(3, "Time=07:00;WeekButton1=true;WeekButton7=true")->description(),
             QString("Time: 7:00 AM Days: Mon, Sun"));
    QCOMPARE(kind(4, "Time=10:00;DayOfWeek=2")->description(), QString("Time: 10:00 AM Day of week: Wednesday"));
    QCOMPARE(kind(5, "Time=09:00;DayOfMonth=31")->description(), QString("Time: 9:00 AM Day of month: 31"));
    QCOMPARE(kind(7, "Step=25")->description(), QString("Step (minutes): 25"));
    // The event's description is its own text, line break kept.
    QCOMPARE(kind(8, "Description=Line one\nLine two")->description(), QString("Line one\nLine two"));
}

// Switches the default locale to German and back, checking that day and month names follow it
// while the stored choices stay.
void TestAlarmKinds::retranslateKeepsChoices()
{
    // Day and month names follow the language; the choices stay.
    ZaAlarm* weekly = kind(4, "Time=10:00;DayOfWeek=6");
    ZaAlarm* yearly = kind(6, "Time=10:00;Day=31;Month=7");
    ZaAlarm* daily = kind(3, "Time=10:00;WeekButton2=true");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // DayOfWeek 6 is Sunday, named in German once the locale changes.
    QVERIFY(weekly->description().endsWith("Sonntag"));
    // The labels stay English while the month name for Month 7 is read from the locale, as the row
    // expects.
    QVERIFY(yearly->description().contains("Day: 31 Month: August"));
    QVERIFY(daily->description().contains("Days: Di"));
    // The locale is put back, since later tests compare English texts.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(weekly->description().endsWith("Sunday"));
    // The daily alarm still fires on Tuesday, WeekButton2: from Monday noon on 2011-05-09 it gives
    // Tuesday 10:00.
    QCOMPARE(daily->nextAlarm(parse("2011-05-09T12:00:00")), parse("2011-05-10T10:00:00"));
}

// Runs without a GUI application, which is why constants leaves the icons unchecked. The moc file
// is included because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestAlarmKinds)
#include "tst_alarmkinds.moc"
