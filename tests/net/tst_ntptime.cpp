// NTP timestamp arithmetic: fractions, Julian days, differences, steps and the era's wrap.
#include "zcntptime.h"

#include <QtTest>

// Each _data slot fills rows for the slot of the same name, which QtTest runs once per row.
class TestNtpTime : public QObject
{
    Q_OBJECT
private slots:
    void fractions_data();
    void fractions();
    void julianDays_data();
    void julianDays();
    void fromDateTime_data();
    void fromDateTime();
    void secondsTo_data();
    void secondsTo();
    void addSeconds_data();
    void addSeconds();
    void wireBytes();
    void toDateTime();
};

void TestNtpTime::fractions_data()
{
    QTest::addColumn<quint32>("fraction");
    QTest::addColumn<int>("msec");
    QTest::addColumn<double>("seconds");
    QTest::newRow("zero") << quint32(0) << 0 << 0.0;
    // The full fraction 4294967295 counts as exactly one second, so fractions are read against
    // 2^32 − 1 rather than 2^32.
    QTest::newRow("all ones is one second") << quint32(4294967295u) << 1000 << 1.0;
    // Milliseconds round to nearest: 4292819812 / 4294967295 × 1000 is just over 999.5 and gives
    // 1000, while one less falls just under and gives 999.
    QTest::newRow("first fraction giving 1000") << quint32(4292819812u) << 1000 << 4292819812.0 / 4294967295.0;
    QTest::newRow("just below") << quint32(4292819811u) << 999 << 4292819811.0 / 4294967295.0;
    QTest::newRow("half") << quint32(2147483648u) << 500 << 2147483648.0 / 4294967295.0;
}

void TestNtpTime::fractions()
{
    QFETCH(quint32, fraction);
    QFETCH(int, msec);
    QFETCH(double, seconds);
    QCOMPARE(int(fractionToMsec(fraction)), msec);
    QCOMPARE(fractionToSeconds(fraction), seconds);
    // These expected values fit ms × 2^32 / 1000 rounded to nearest: 1 gives 4294967.296 →
    // 4294967, 2 gives 8589934.592 → 8589935, and 999 gives 4290672328.704 → 4290672329.
    QCOMPARE(msecToFraction(1), quint32(4294967));
    QCOMPARE(msecToFraction(2), quint32(8589935));
    QCOMPARE(msecToFraction(3), quint32(12884902));
    QCOMPARE(msecToFraction(999), quint32(4290672329u));
}

void TestNtpTime::julianDays_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("number");
    // Each day is checked against QDate::toJulianDay, then converted back, so julianDay and
    // fromJulianDay must round-trip.
    QTest::newRow("era start") << 1900 << 1 << 1 << 2415021;
    QTest::newRow("unix epoch") << 1970 << 1 << 1 << 2440588;
    QTest::newRow("leap day") << 2024 << 2 << 29 << 2460370;
    QTest::newRow("era end") << 2036 << 2 << 7 << 2464731;
}

void TestNtpTime::julianDays()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, number);
    QCOMPARE(ZcNtpTime::julianDay(quint16(year), quint16(month), quint16(day)), number);
    QCOMPARE(int(QDate(year, month, day).toJulianDay()), number);
    quint16 y = 0, m = 0, d = 0;
    ZcNtpTime::fromJulianDay(number, &y, &m, &d);
    QCOMPARE(QDate(y, m, d), QDate(year, month, day));
}

void TestNtpTime::fromDateTime_data()
{
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<quint32>("seconds");
    QTest::addColumn<quint32>("fraction");
    QTest::newRow("era start") << QDateTime(QDate(1900, 1, 1), QTime(0, 0)) << quint32(0) << quint32(0);
    // 2208988800 is the 25567 days from 1900 to 1970 in seconds; the 1 ms matches
    // msecToFraction(1).
    QTest::newRow("unix epoch, 1 ms") << QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0, 1)) << quint32(2208988800u)
                                      << quint32(4294967);
    // 2036-02-07 06:28:16 lies 2^32 seconds after the era start, so its seconds field wraps to 0,
    // and the second before it holds the maximum.
    QTest::newRow("last second of the era") << QDateTime(QDate(2036, 2, 7), QTime(6, 28, 15))
                                            << quint32(4294967295u) << quint32(0);
    QTest::newRow("wraps to the start") << QDateTime(QDate(2036, 2, 7), QTime(6, 28, 16)) << quint32(0)
                                        << quint32(0);
    // The fields are taken as they stand, whatever the zone.
    QTest::newRow("local fields") << QDateTime(QDate(1900, 1, 2), QTime(1, 0), Qt::LocalTime) << quint32(90000)
                                  << quint32(0);
}

void TestNtpTime::fromDateTime()
{
    QFETCH(QDateTime, dateTime);
    QFETCH(quint32, seconds);
    QFETCH(quint32, fraction);
    const ZcNtpTime time(dateTime);
    QCOMPARE(time.seconds(), seconds);
    QCOMPARE(time.fraction(), fraction);
}

void TestNtpTime::secondsTo_data()
{
    QTest::addColumn<quint64>("a");
    QTest::addColumn<quint64>("b");
    QTest::addColumn<double>("difference");
    QTest::newRow("5 - 3") << (quint64(5) << 32) << (quint64(3) << 32) << 2.0;
    QTest::newRow("3 - 5") << (quint64(3) << 32) << (quint64(5) << 32) << -2.0;
    // 2^31 over 2^32 − 1 is just over a half, the same divisor as in fractions.
    QTest::newRow("half a fraction") << quint64(0x80000000u) << quint64(0) << 0.5000000001164153;
    QTest::newRow("equal") << quint64(77) << quint64(77) << 0.0;
    // Read as signed: a value just after the wrap is later than one just before.
    QTest::newRow("across the wrap") << (quint64(5) << 32) << (quint64(0xFFFFFFFBu) << 32) << 10.0;
}

void TestNtpTime::secondsTo()
{
    QFETCH(quint64, a);
    QFETCH(quint64, b);
    QFETCH(double, difference);
    QCOMPARE(ZcNtpTime(a).secondsTo(ZcNtpTime(b)), difference);
}

void TestNtpTime::addSeconds_data()
{
    QTest::addColumn<quint64>("start");
    QTest::addColumn<double>("step");
    QTest::addColumn<quint64>("expected");
    // The expected fractions sit one on each side of 2^31. This fits half of 2^32 − 1 taken as
    // 2147483647: adding gives 11 s plus 2147483647, while subtracting borrows a second, giving
    // 2^32 − 2147483647 = 2147483649 with 10 − 1 − 1 = 8 s.
    QTest::newRow("-1.5 borrows across the fraction")
        << (quint64(10) << 32) << -1.5 << ((quint64(8) << 32) | 2147483649u);
    QTest::newRow("+1.5") << (quint64(10) << 32) << 1.5 << ((quint64(11) << 32) | 2147483647u);
    // Seconds wrap modulo 2^32, so one second before zero is 0xFFFFFFFF with no fraction.
    QTest::newRow("wraps below zero") << quint64(0) << -1.0 << (quint64(0xFFFFFFFFu) << 32);
    QTest::newRow("zero") << quint64(12345) << 0.0 << quint64(12345);
}

void TestNtpTime::addSeconds()
{
    QFETCH(quint64, start);
    QFETCH(double, step);
    QFETCH(quint64, expected);
    QCOMPARE(ZcNtpTime(start).addSeconds(step).value(), expected);
}

void TestNtpTime::wireBytes()
{
    // The wire form is big-endian, seconds first and then fraction, and reading the 8 bytes back
    // gives an equal value.
    const ZcNtpTime time(0x01020304u, 0xA0B0C0D0u);
    const QByteArray bytes = time.toNetworkOrder();
    QCOMPARE(bytes.toHex(), QByteArray("01020304a0b0c0d0"));
    QCOMPARE(ZcNtpTime(reinterpret_cast<const uchar*>(bytes.constData())), time);
}

void TestNtpTime::toDateTime()
{
    // The value is read as UTC and shown in local time (the tests run in Europe/Berlin).
    const ZcNtpTime time(QDateTime(QDate(2024, 7, 1), QTime(12, 30, 15, 250)));
    const QDateTime local = time.toDateTime();
    QCOMPARE(local.timeSpec(), Qt::LocalTime);
    QCOMPARE(local.toUTC(), QDateTime(QDate(2024, 7, 1), QTime(12, 30, 15, 250), Qt::UTC));
    // A fraction rounding up to 1000 ms stays inside its second.
    QCOMPARE(ZcNtpTime(time.seconds(), 4294967295u).toDateTime().toUTC(),
             QDateTime(QDate(2024, 7, 1), QTime(12, 30, 15, 999), Qt::UTC));
}

QTEST_GUILESS_MAIN(TestNtpTime)
#include "tst_ntptime.moc"
