/*
 * Runs the external alarmprobe tool as a child process and checks the text it prints. next gives a
 * kind, options and a start time and compares the next due moment, many cases falling around zone
 * offset changes; each time argument passes through selectZoneOf so the probe runs in the zone
 * that time names. dump builds a database holding one event through the manager, then has the
 * probe print the row and its decoded documents, which must appear in order. Both tests launch the
 * tool through run.
 */
#include "registeralarmkinds.h"
#include "testalarmkit.h"
#include "testsupport.h"
#include "alarmoptions.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zctimesource.h"

#include <QDir>
#include <QDjango.h>
#include <QProcess>
#include <QSqlDatabase>
#include <QtCrypto>
#include <QtTest>

// The probe tool as people outside the program run it.
class TestAlarmProbe : public QObject
{
    Q_OBJECT

private slots:
    void next_data();
    void next();
    void dump();

private:
    QString run(const QStringList& args, int expectedExit = 0);
};

// Failures come back as text ("(timeout)" after 30 seconds, or the exit code followed by stderr),
// so a QCOMPARE on the result shows the cause directly.
QString TestAlarmProbe::run(const QStringList& args, int expectedExit)
{
    QProcess probe;
    probe.start(TestSupport::binDir() + "/tools/alarmprobe", args);
    if (!probe.waitForFinished(30000))
        return QStringLiteral("(timeout)");
    if (probe.exitCode() != expectedExit)
        return QStringLiteral("(exit %1) ").arg(probe.exitCode()) + QString::fromUtf8(probe.readAllStandardError());
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

void TestAlarmProbe::next_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");

    // Day 31 of a month without one falls back to the last day of February, nine hours in.
    QTest::newRow("monthly 31 in February")
        << QStringList{"--kind", "monthly", "--opt", "Time=09:00", "--opt", "DayOfMonth=31", "--from", "2011-01-31T10:00:00"}
        << "2011-02-28T09:00:00+01:00";
    // Kinds are accepted by number as well as by name; the later "hourly" rows use the same
    // MinutesAfter option as kind 2.
    QTest::newRow("autumn hour, second pass")
        << QStringList{"--kind", "2", "--opt", "MinutesAfter=30", "--from", "2026-10-25T02:30:00+02:00"}
        << "2026-10-25T02:30:00+01:00";
    // Due at 08:00 with a 5-minute snooze; asked at 08:02, the next moment is 08:05.
    QTest::newRow("snoozed one-off")
        << QStringList{"--kind", "once", "--opt", "Date=2011-05-10", "--opt", "Time=08:00", "--snooze", "5",
                       "--from", "2011-05-10T08:02:00"}
        << "2011-05-10T08:05:00+02:00";
    // A due moment equal to --from is not returned, so the result is "invalid".
    QTest::newRow("passed") << QStringList{"--kind", "event", "--opt", "Date=2011-05-10", "--opt", "Time=18:00",
                                           "--from", "2011-05-10T18:00:00"}
                            << "invalid";    // Lord Howe moves by half an hour: 2026-04-05 02:00 -> 01:30, 2026-10-04 02:00 -> 02:30.
    QTest::newRow("half-hour gap, hourly keeps the minute")
        << QStringList{"--kind", "hourly", "--opt", "MinutesAfter=0", "--from", "2026-10-04T02:30:00.001[Australia/Lord_Howe]"}
        << "2026-10-04T03:00:00+11:00";
    QTest::newRow("half-hour autumn, one-off not again")
        << QStringList{"--kind", "once", "--opt", "Date=2026-04-05", "--opt", "Time=01:45",
                       "--from", "2026-04-05T01:30:00+10:30[Australia/Lord_Howe]"}
        << "invalid";
    // Standard time moved back: Almaty 2024-03-01 00:00 +06 -> 2024-02-29 23:00 +05,
    // Caracas 2007-12-09 03:00 -04 -> 02:30 -04:30.
    QTest::newRow("standard time back, one-off first pass")
        << QStringList{"--kind", "1", "--opt", "Date=2024-02-29", "--opt", "Time=23:30",
                       "--from", "2024-02-29T00:00:00.000+06:00[Asia/Almaty]"}
        << "2024-02-29T23:30:00+06:00";
    QTest::newRow("far future, the zone's offset")
        << QStringList{"--kind", "1", "--opt", "Date=2040-03-25", "--opt", "Time=12:00",
                       "--from", "2040-01-01T00:00:00.000+01:00"}
        << "2040-03-25T12:00:00+02:00";
    QTest::newRow("half-hour back, hourly not before the moment")
        << QStringList{"--kind", "2", "--opt", "MinutesAfter=30", "--from", "2007-12-09T02:30:00.001-04:30[America/Caracas]"}
        << "2007-12-09T03:30:00-04:30";
    // Casey: 2010-03-05 02:00 +11 -> 2010-03-04 23:00 +08.
    QTest::newRow("back across midnight, hourly: the earliest")
        << QStringList{"--kind", "hourly", "--opt", "MinutesAfter=30", "--from", "2010-03-04T23:40:00+11:00[Antarctica/Casey]"}
        << "2010-03-05T00:30:00+11:00";
    QTest::newRow("back across midnight, weekly: not before --from")
        << QStringList{"--kind", "4", "--opt", "Time=00:29", "--opt", "DayOfWeek=4",
                       "--from", "2010-03-04T15:00:00.001Z[Antarctica/Casey]"}
        << "2010-03-12T00:29:00+08:00";
    // Goose Bay: 2009-11-01 00:01 -03 -> 2009-10-31 23:01 -04; the window's
    // steps are 00:30 and 01:00, both after the change.
    const QStringList gooseBayNight{"--kind", "periodic", "--opt", "Step=30", "--opt", "LimitTime=true",
                                    "--opt", "BeginTime=00:00", "--opt", "EndTime=01:00", "--from"};
    QTest::newRow("back across midnight, periodic window: before the change")
        << gooseBayNight + QStringList{"2009-10-31T23:59:00-03:00[America/Goose_Bay]"} << "2009-11-01T00:30:00-04:00";
    QTest::newRow("back across midnight, periodic window: later, the same")
        << gooseBayNight + QStringList{"2009-10-31T23:30:00.001-04:00[America/Goose_Bay]"} << "2009-11-01T00:30:00-04:00";
}

void TestAlarmProbe::next()
{
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    // The zone file is shared by every argument of one row, so the probe runs in a single zone per
    // case.
    TemporaryZoneFile zone; // the probe runs in the zone a time names
    for (QString& arg : args)
        arg = selectZoneOf(arg, &zone);
    QCOMPARE(run(QStringList{"next"} + args), expected);
    // An unknown option must end the probe with exit code 2 and print nothing to stdout.
    QVERIFY(run({"next", "--kind", "daily", "--opt", "Nope=1", "--from", "2011-05-10T08:00"}, 2).isEmpty());
}

void TestAlarmProbe::dump()
{
    QCA::Initializer crypto;
    // A fixed clock keeps the created row's times, and the reminder built from the event, the same
    // on every run.
    ZcTimeSource::setFixed(QDateTime(QDate(2026, 5, 1), QTime(12, 0)));
    const QString file = QDir::home().filePath("probe.data");
    {
        // Becomes the default connection, which QDjango and the manager singleton then write
        // through.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE");
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QDjango::setDatabase(db);
        ZcAlarmManager* manager = ZcAlarmManager::instance();
        registerAlarmKinds(manager);
        manager->registerTaskPrototype(new TestTask(ZaTask::PopupBoxTask));
        ZcAlarmInstance* event = manager->createAlarm("Dentist", ZaAlarm::Event);
        // The options are applied to the kind created by createAlarm; the dump must show them back
        // under [Alarm].
        applyAlarmOptions(event->alarm(), {{"Date", "2026-05-04"}, {"Time", "09:30"}, {"Description", "Bring the card"}});
        ZaTask* popup = event->addTask(ZaTask::PopupBoxTask);
        popup->setParameter("TITLE", "t");
        popup->setParameter("MESSAGE", "m");
        event->addReminder(60);
        QVERIFY(event->save());
    }
    const QString text = run({"dump", "--db", file});
    // Fails if the output marks any document as not encrypted or reports that something could not
    // be read.
    QVERIFY2(!text.contains("NOT ENCRYPTED") && !text.contains("cannot"), qPrintable(text));
    const QStringList expectedInOrder = {
        "row 1", "id = 1", "a_name = Dentist", "b_type = 8", "c_alarmData = <", "d_createTime = ", "e_lastActive = NULL",
        "f_snoozeTime = 0", "g_isActive = ", "h_tasksData = <", "i_remindersData = <", "j_parent = -1",
        "AlarmData: encrypted", "[Alarm]", "Date = 2026-05-04", "Time = 09:30:00.000", "Description = Bring the card",
        "TasksData: encrypted", "[Tasks]", "TasksCount = 1", "[Task1]", "Type = 12",
        "Data = 000000020000000a005400490054004c00450000000a000000000200740000000e004d0045005300530041004700450000000a0000000002006d",
        "RemindersData: encrypted", "[Reminders]", "RemindersCount = 1", "[Reminder1]", "Minutes = 60",
        "Description = Event: Dentist", "StartDateTime = 2026-05-04T09:30:00+02:00", "Processed = false", "1 row(s)"};
    // Each expected piece must appear after the end of the previous match. This checks the order
    // while allowing other text in between.
    int at = 0;
    for (const QString& expected : expectedInOrder) {
        const int found = text.indexOf(expected, at);
        QVERIFY2(found >= 0, qPrintable(expected + "\n" + text));
        at = found + expected.size();
    }
}

QTEST_GUILESS_MAIN(TestAlarmProbe)
#include "tst_alarmprobe.moc"
