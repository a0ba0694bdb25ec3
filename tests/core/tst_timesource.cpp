/*
 * Pins ZcTimeSource to fixed UTC instants under several TZ zones. Each row checks that
 * localWallMsecs equals the day count and time of day computed from ZcTimeSource::now(). It also
 * checks that localAt gives back the same instant, with the offset and hour that localtime_r
 * reports. Rows sit on both sides of the spring and autumn changes, in zones with half- and
 * quarter-hour offsets, before the epoch and far from the present. cleanup runs after every row,
 * so one row's clock and zone never reach the next.
 */
#include "zctimesource.h"

#include <QtTest>

#include <ctime>

// The clock's cheap local wall time agrees with the local date-time the
// program shows, at the moments where a conversion goes wrong first.
class TestTimeSource : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Runs after every row: the clock source is reset and the process goes back to its default
        // zone.
        ZcTimeSource::reset();
        // TZ is cleared and tzset rerun because the C library caches the zone it last read.
        qunsetenv("TZ");
        ::tzset();
    }
    void localWallMsecs_data();
    void localWallMsecs();
};

void TestTimeSource::localWallMsecs_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<qint64>("utcMsecs");

    // Turns a UTC calendar moment into epoch milliseconds, so rows can be written as readable
    // moments.
    const auto utc = [](int y, int mo, int d, int h, int mi, int s, int ms) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC).toMSecsSinceEpoch();
    };
    QTest::newRow("Berlin, winter") << QByteArray("Europe/Berlin") << utc(2026, 1, 15, 12, 0, 0, 250);
    QTest::newRow("Berlin, last ms before summer") << QByteArray("Europe/Berlin") << utc(2026, 3, 29, 0, 59, 59, 999);
    QTest::newRow("Berlin, first ms of summer") << QByteArray("Europe/Berlin") << utc(2026, 3, 29, 1, 0, 0, 0);
    QTest::newRow("Berlin, hour repeated in autumn") << QByteArray("Europe/Berlin") << utc(2026, 10, 25, 0, 30, 0, 1);
    QTest::newRow("Berlin, after the repeated hour") << QByteArray("Europe/Berlin") << utc(2026, 10, 25, 1, 30, 0, 1);
    QTest::newRow("Newfoundland, half hours west") << QByteArray("America/St_Johns") << utc(2026, 7, 1, 2, 15, 7, 500);
    QTest::newRow("Kathmandu, quarter hours east") << QByteArray("Asia/Kathmandu") << utc(2026, 12, 31, 18, 14, 59, 999);
    QTest::newRow("UTC, before the epoch") << QByteArray("UTC") << qint64(-500);
    QTest::newRow("Berlin, before the epoch") << QByteArray("Europe/Berlin") << qint64(-1);
    QTest::newRow("Berlin, summer 2040") << QByteArray("Europe/Berlin") << utc(2040, 3, 25, 10, 0, 0, 0);
    QTest::newRow("New York, summer 1965") << QByteArray("America/New_York") << utc(1965, 7, 4, 16, 0, 0, 0);
}

void TestTimeSource::localWallMsecs()
{
    QFETCH(QByteArray, tz);
    QFETCH(qint64, utcMsecs);

    // tzset must follow qputenv, so that localtime_r and the local conversions below see the new
    // zone.
    qputenv("TZ", tz);
    ::tzset();
    ZcTimeSource::setFixed(QDateTime::fromMSecsSinceEpoch(utcMsecs, Qt::UTC));
    const QDateTime now = ZcTimeSource::now();
    // Local wall time read as if it were UTC: whole local days since the epoch times 86400000,
    // plus milliseconds into the local day. A local 01:00:00.000 on the second day gives 86400000
    // + 3600000 = 90000000.
    const qint64 expected =
        QDate(1970, 1, 1).daysTo(now.date()) * 86400000 + now.time().msecsSinceStartOfDay();
    QCOMPARE(ZcTimeSource::localWallMsecs(), expected);

    // The date-time of the moment shows the C library's wall clock and offset.
    const time_t secs = time_t(utcMsecs >= 0 ? utcMsecs / 1000 : -((999 - utcMsecs) / 1000));
    // secs above rounds toward minus infinity, so it names the second that holds the instant: -1
    // ms gives -((999 + 1) / 1000) = -1 and -500 ms gives -(1499 / 1000) = -1, where plain
    // division would give 0.
    struct tm parts;
    QVERIFY(::localtime_r(&secs, &parts));
    const QDateTime at = ZcTimeSource::localAt(utcMsecs);
    QCOMPARE(at.toMSecsSinceEpoch(), utcMsecs);
    // tm_gmtoff is the offset east of UTC in seconds, summer time included.
    QCOMPARE(at.offsetFromUtc(), int(parts.tm_gmtoff));
    QCOMPARE(at.time().hour(), parts.tm_hour);
    // now must carry the same offset as the C library, not just the same wall time.
    QCOMPARE(now.offsetFromUtc(), int(parts.tm_gmtoff));
}

QTEST_GUILESS_MAIN(TestTimeSource)
#include "tst_timesource.moc"
