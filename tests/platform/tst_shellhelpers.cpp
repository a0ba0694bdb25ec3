/*
 * Exercises the shell helpers against the live environment. publishTaskbarRecord writes a taskbar
 * record into the runtime folder, and taskbarGeometry reads it back or rejects it. The tests also
 * cover the move and size messages that refreshTaskbarLayout sends to a mailbox, uptime splitting
 * and the boot clock, zone offsets under varied TZ values, and some platform stubs. Records come
 * either from the publisher or, raw, from writeRecord. cleanup clears the record and the elevation
 * variable after each test so no row inherits another's state. Every rejected record in these
 * tests is expected to give the same fallback, a band along the bottom of the primary screen.
 */
#include "platforminfo.h"
#include "runtimefolder.h"
#include "shellhelpers.h"
#include "windowmessages.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTimeZone>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace WindowMessages;

// Test slots for the taskbar record, layout messages, uptime, time zone offsets, elevation and
// small helpers, with writeRecord for raw record text.
class TestShellHelpers : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void taskbarFromRecord_data();
    void taskbarFromRecord();
    void invalidRecordFallsBack_data();
    void invalidRecordFallsBack();
    void publishRefusesBadValues();
    void fallbackIsBottomOfScreen();
    void refreshSendsMoveAndSize();
    void uptime_data();
    void uptime();
    void uptimeFromBootClock();
    void zoneOffsets_data();
    void zoneOffsets();
    void elevation();
    void smallHelpers();

private:
    void writeRecord(const QByteArray& text);
    QString recordPath() const { return runtimeFolder() + "/taskbar"; }
};


void TestShellHelpers::cleanup()
{
    clearTaskbarRecord();
    qunsetenv("QUILLET_SIMULATE_ELEVATED");
}

void TestShellHelpers::writeRecord(const QByteArray& text)
{
    // Removing first means a file or link left behind is replaced by a fresh file rather than
    // written through.
    QFile::remove(recordPath());
    QFile file(recordPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

void TestShellHelpers::taskbarFromRecord_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("edge");

    QTest::newRow("top of 1920x1080") << QRect(0, 0, 1920, 40) << int(Qt::AlignTop);
    QTest::newRow("bottom") << QRect(0, 1040, 1920, 40) << int(Qt::AlignBottom);
    QTest::newRow("left") << QRect(0, 0, 62, 1080) << int(Qt::AlignLeft);
    // A rect at negative y and past the first screen's width must round-trip unchanged, so
    // coordinates on other screens are kept.
    QTest::newRow("right, second screen") << QRect(3778, -200, 62, 1080) << int(Qt::AlignRight);
}

void TestShellHelpers::taskbarFromRecord()
{
    QFETCH(QRect, rect);
    QFETCH(int, edge);

    QVERIFY(publishTaskbarRecord(rect, Qt::Alignment(edge)));
    const ZsTaskbarGeometry geometry = taskbarGeometry();
    QCOMPARE(geometry.rect, rect);
    QCOMPARE(int(geometry.edge), edge);
}

void TestShellHelpers::invalidRecordFallsBack_data()
{
    QTest::addColumn<QByteArray>("text");
    // Every row carries the test's own pid, so only the field under test makes the record invalid,
    // not a dead publisher.
    const QByteArray pid = QByteArray::number(::getpid());

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\x01\x02 rect");
    QTest::newRow("wrong header") << "QuilletTaskbar 2\nrect 0 0 1920 40\nedge top\npid " + pid + "\n";
    QTest::newRow("zero width") << "QuilletTaskbar 1\nrect 0 0 0 40\nedge top\npid " + pid + "\n";
    QTest::newRow("negative height") << "QuilletTaskbar 1\nrect 0 0 1920 -40\nedge top\npid " + pid + "\n";
    // 99999999999 does not fit in an int, so the parse must fail rather than wrap.
    QTest::newRow("huge") << "QuilletTaskbar 1\nrect 0 0 99999999999 40\nedge top\npid " + pid + "\n";
    QTest::newRow("not a number") << "QuilletTaskbar 1\nrect 0 0 1920 4O\nedge top\npid " + pid + "\n";
    QTest::newRow("unknown edge") << "QuilletTaskbar 1\nrect 0 0 1920 40\nedge middle\npid " + pid + "\n";
    QTest::newRow("extra line") << "QuilletTaskbar 1\nrect 0 0 1920 40\nedge top\npid " + pid + "\nmore\n";
    QTest::newRow("unterminated") << "QuilletTaskbar 1\nrect 0 0 1920 40\nedge top\npid " + pid;
    // An otherwise valid record padded with 300 spaces is expected to be refused for its length
    // alone.
    QTest::newRow("oversized") << "QuilletTaskbar 1\nrect 0 0 1920 40\nedge top\npid " + pid + "\n"
            + QByteArray(300, ' ');
}

void TestShellHelpers::invalidRecordFallsBack()
{
    QFETCH(QByteArray, text);

    // Read before any record is written (cleanup has cleared it), so this is the default geometry.
    const ZsTaskbarGeometry fallback = taskbarGeometry();
    writeRecord(text);
    const ZsTaskbarGeometry geometry = taskbarGeometry();
    QCOMPARE(geometry.rect, fallback.rect);
    QCOMPARE(geometry.edge, fallback.edge);
    QCOMPARE(geometry.edge, Qt::Alignment(Qt::AlignBottom));
}

void TestShellHelpers::publishRefusesBadValues()
{
    // Two edges at once, no edge, or zero width are each refused, and none of them leaves a file
    // behind.
    QVERIFY(!publishTaskbarRecord(QRect(0, 0, 1920, 40), Qt::AlignTop | Qt::AlignLeft));
    QVERIFY(!publishTaskbarRecord(QRect(0, 0, 1920, 40), Qt::Alignment()));
    QVERIFY(!publishTaskbarRecord(QRect(0, 0, 0, 40), Qt::AlignTop));
    QVERIFY(!QFile::exists(recordPath()));

    // A record whose publisher has ended is stale.
    const pid_t child = ::fork();
    // The child exits with _exit so only the exit status reports whether publishing worked; the
    // record then outlives its publisher's pid.
    if (child == 0)
        ::_exit(publishTaskbarRecord(QRect(0, 0, 1920, 40), Qt::AlignTop) ? 0 : 1);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QVERIFY(QFile::exists(recordPath()));
    // The file exists, yet the fallback edge comes back because its publisher has ended.
    QCOMPARE(taskbarGeometry().edge, Qt::Alignment(Qt::AlignBottom));

    // A symbolic link in place of the record is not followed.
    QVERIFY(clearTaskbarRecord());
    // A record valid in every field, with this process's pid, is put elsewhere; if the link were
    // followed the edge would read top.
    const QString real = QDir::homePath() + "/record";
    QFile file(real);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("QuilletTaskbar 1\nrect 0 0 1920 40\nedge top\npid " + QByteArray::number(::getpid()) + "\n");
    file.close();
    QVERIFY(QFile::link(real, recordPath()));
    QCOMPARE(taskbarGeometry().edge, Qt::Alignment(Qt::AlignBottom));
}

void TestShellHelpers::fallbackIsBottomOfScreen()
{
    QVERIFY(clearTaskbarRecord());
    // Clearing when no record exists still succeeds, so clearing twice is harmless.
    QVERIFY(clearTaskbarRecord());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY(!screen.isEmpty());
    const ZsTaskbarGeometry geometry = taskbarGeometry();
    QCOMPARE(geometry.edge, Qt::Alignment(Qt::AlignBottom));
    // For a 1920x1080 screen at the origin, bottom() is 1079, so the band starts at 1080 minus the
    // thickness and spans the full width.
    QCOMPARE(geometry.rect, QRect(screen.left(), screen.bottom() + 1 - kDefaultTaskbarThickness,
                                  screen.width(), kDefaultTaskbarThickness));
}

void TestShellHelpers::refreshSendsMoveAndSize()
{
    refreshTaskbarLayout(); // no taskbar window: nothing to do

    QVector<ZsWindowMessage> received;
    // A mailbox under that name gives refreshTaskbarLayout a receiver; until then the call above
    // had nothing to send to.
    ZcMailbox tray("Shell_TrayWnd");
    QVERIFY(tray.isValid());
    // The nested refreshTaskbarLayout call must add no messages, so exactly two arrive per outer
    // call.
    tray.setHandler([&](const ZsWindowMessage& message, LResult*) {
        received << message;
        // The layout pass asks again while the first request is handled.
        refreshTaskbarLayout();
        return true;
    });

    QVERIFY(publishTaskbarRecord(QRect(-10, 1040, 1920, 40), Qt::AlignBottom));
    refreshTaskbarLayout();
    QCOMPARE(received.size(), 2);
    QCOMPARE(received.at(0).message, unsigned(WM_MOVE));
    QCOMPARE(received.at(0).wParam, WParam(0));
    // x of -10 becomes 0xFFF6 in the low 16 bits, and y 1040 goes to the high 16 bits.
    QCOMPARE(received.at(0).lParam, LParam(0xFFF6u | (1040u << 16)));
    QCOMPARE(received.at(1).message, unsigned(WM_SIZE));
    QCOMPARE(received.at(1).wParam, WParam(0));
    // Width 1920 fills the low word and height 40 the high word.
    QCOMPARE(received.at(1).lParam, LParam(1920u | (40u << 16)));

    // The guard is cleared afterwards.
    refreshTaskbarLayout();
    // Two more messages arrive, so the reentry guard does not stay set.
    QCOMPARE(received.size(), 4);
}

void TestShellHelpers::uptime_data()
{
    QTest::addColumn<quint64>("ms");
    QTest::addColumn<int>("days");
    QTest::addColumn<QTime>("time");

    QTest::newRow("zero") << quint64(0) << 0 << QTime(0, 0);
    // 90061001 ms is one day of 86400000 ms plus 3661001 ms, which is 1 h 1 min 1 s 1 ms.
    QTest::newRow("one day and a bit") << quint64(90061001) << 1 << QTime(1, 1, 1, 1);
    QTest::newRow("last ms of a day") << quint64(86399999) << 0 << QTime(23, 59, 59, 999);
    // 4294968296 ms is 49 days (4233600000 ms) plus 61368296 ms, which is 17 h 2 min 48 s 296 ms,
    // so nothing wraps at 32 bits.
    QTest::newRow("past 32 bits") << quint64(4294967296ULL + 1000) << 49 << QTime(17, 2, 48, 296);
    QTest::newRow("a year") << quint64(365) * 86400000ULL + 5 << 365 << QTime(0, 0, 0, 5);
}

void TestShellHelpers::uptime()
{
    QFETCH(quint64, ms);
    QFETCH(int, days);
    QFETCH(QTime, time);

    int gotDays = -1;
    QCOMPARE(uptimeTimeOfDay(ms, &gotDays), time);
    QCOMPARE(gotDays, days);
    // A null days pointer is accepted and the time of day is unchanged.
    QCOMPARE(uptimeTimeOfDay(ms, nullptr), time);
}

void TestShellHelpers::uptimeFromBootClock()
{
    QFile file("/proc/uptime");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The first field of /proc/uptime is the seconds since boot.
    const double seconds = file.readAll().split(' ').value(0).toDouble();
    QVERIFY(seconds > 0);
    const double ours = double(systemUptimeMsecs()) / 1000.0;
    QVERIFY2(qAbs(ours - seconds) < 2.0, qPrintable(QString("%1 vs %2").arg(ours).arg(seconds)));
}

void TestShellHelpers::zoneOffsets_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<double>("standard");
    QTest::addColumn<double>("bias");

    QTest::newRow("UTC") << QByteArray("UTC") << 0.0 << 0.0;
    QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << 5.5 << 0.0;
    QTest::newRow("Caracas") << QByteArray("America/Caracas") << -4.0 << 0.0;
    // A POSIX TZ rule whose daylight time starts at day 0 and ends after the last day, so it is in
    // force all year.
    QTest::newRow("always summer") << QByteArray("<+01>-1<+02>-2,0/0,J365/25") << 1.0 << 1.0;
    const bool summer = QTimeZone("Europe/Berlin").isDaylightTime(QDateTime::currentDateTimeUtc());
    // The expected bias follows the current date, so these rows hold in summer and winter alike.
    QTest::newRow("Berlin now") << QByteArray("Europe/Berlin") << 1.0 << (summer ? 1.0 : 0.0);
    const bool southernSummer = QTimeZone("Australia/Sydney").isDaylightTime(QDateTime::currentDateTimeUtc());
    QTest::newRow("Sydney now") << QByteArray("Australia/Sydney") << 10.0 << (southernSummer ? 1.0 : 0.0);

    // Zone data that marks winter as summer time one hour below the standard.
    const int dublinNow = QTimeZone("Europe/Dublin").offsetFromUtc(QDateTime::currentDateTimeUtc());
    // The bias expected is the zone's present offset in hours.
    QTest::newRow("Dublin now") << QByteArray("Europe/Dublin") << 0.0 << dublinNow / 3600.0;
    // The same shape as a rule, its lower offset for 200 days that hold 1 January
    // or 1 July (they are less apart): from today, or from ten days on.
    const int today = QDate::currentDate().dayOfYear();
    // day() wraps past 365; for example 400 gives 35. The rule has standard +01 and a daylight +00
    // one hour below it, running from day first to first + 200.
    auto lowerFor200Days = [](int first) {
        auto day = [](int n) { return QByteArray::number((n - 1) % 365 + 1); };
        return QByteArray("<+01>-1<+00>0,J") + day(first) + "/0,J" + day(first + 200) + "/0";
    };
    // Starting three days ago, the span holds today and expects bias 0; starting ten days on, it
    // expects bias 1. The standard is 0 in both.
    QTest::newRow("lower offset now") << lowerFor200Days(today - 3 + 365) << 0.0 << 0.0;
    QTest::newRow("lower offset later") << lowerFor200Days(today + 10) << 0.0 << 1.0;
}

void TestShellHelpers::zoneOffsets()
{
    QFETCH(QByteArray, tz);
    QFETCH(double, standard);
    QFETCH(double, bias);

    // TZ is restored before comparing, since a failing QCOMPARE returns and would leave the
    // variable changed.
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", tz);
    const double gotStandard = utcOffsetHours();
    const double gotBias = daylightBiasHours();
    qputenv("TZ", saved);
    QCOMPARE(gotStandard, standard);
    QCOMPARE(gotBias, bias);
}

void TestShellHelpers::elevation()
{
    // Without the simulation variable, no relaunch happens.
    QVERIFY(!relaunchUnelevated()); // also when the tests run as root
    qputenv("QUILLET_SIMULATE_ELEVATED", "1");
    QVERIFY(relaunchUnelevated());
    qputenv("QUILLET_SIMULATE_ELEVATED", "0");
    QVERIFY(!relaunchUnelevated());
}

void TestShellHelpers::smallHelpers()
{
    // These expected values record how the helpers behave on this platform: no glass frame, names
    // passed through, and the application folder as system folder.
    QVERIFY(!extendGlassFrame(0, QRect()));
    QVERIFY(!extendGlassFrame(0, QRect(0, 0, 10, 10)));
    QCOMPARE(shortPathName("/no/such/Long Folder Name/file.txt"), QString("/no/such/Long Folder Name/file.txt"));
    QCOMPARE(systemDirectory(), QCoreApplication::applicationDirPath());
    QVERIFY(PlatformInfo::isWow64Process());
    QVERIFY(PlatformInfo::isVistaOrLater());
}

QTEST_MAIN(TestShellHelpers)
#include "tst_shellhelpers.moc"
