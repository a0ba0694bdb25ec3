/*
 * Tests ZcTimeZone, a table of numbered zones each holding a name, an hour offset and a display
 * string, in which zone 0 is the machine's local zone. Rows check each table entry, the table's
 * size, offset formatting, what invalid and unknown ids read as, and copying and streaming. The
 * current-time tests switch the process zone through TZ, sometimes to a made-up POSIX rule zone
 * whose summer time is or is not in force today. They show that the machine's present daylight
 * correction is added to every zone's offset. initializeTimeZones rebuilds the table and takes
 * zone 0's offset from the zone in force at that call, so tests call it after each zone change
 * meant to count.
 */
#include "zctimezone.h"

#include <QtTest>

#include <ctime>

namespace {

// Every zone change goes through here; without tzset the C library may keep using the zone it
// already cached.
void setZone(const QByteArray& tz)
{
    qputenv("TZ", tz);
    ::tzset();
}

// Day number 1..365 of a date in the POSIX "Jn" form (29 February never counted).
int julianDay(const QDate& date)
{
    // dayOfYear counts 29 February in leap years, which the Jn form never does, so later days of a
    // leap year are pulled back by one: 1 March is 61 there and becomes 60, as in other years.
    int n = date.dayOfYear();
    // 29 February itself is not pulled back and so shares number 60 with 1 March.
    if (QDate::isLeapYear(date.year()) && date.month() > 2)
        --n;
    return qMin(n, 365);
}

// A zone one hour east of UTC whose one-hour summer time either covers today
// (a week around it) or lies half a year away.
QByteArray ruleZone(bool summerNow)
{
    // Both windows are built from today's date, so the rows hold whenever the test runs.
    const int today = julianDay(QDate::currentDate());
    // For a winter zone the centre is moved about half a year away: today 10 gives (10 + 182) %
    // 365 + 1 = 193.
    const int centre = summerNow ? today : (today + 182) % 365 + 1;
    // The +365, %365 and +1 keep each number in 1..365 across the year's end: centre 2 gives start
    // (2 - 4 + 365) % 365 + 1 = 364 and end (2 + 2) % 365 + 1 = 5.
    const int start = (centre - 4 + 365) % 365 + 1;  // centre - 3
    const int end = (centre + 2) % 365 + 1;           // centre + 3
    // In POSIX form "XST-1" means one hour east of UTC, because the sign is inverted. With no
    // offset after XDT, summer time is one hour ahead of standard time. With no times given, the
    // changes fall at 02:00 local.
    return QByteArray("XST-1XDT,J") + QByteArray::number(start) + ",J" + QByteArray::number(end);
}

}

class TestTimeZone : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts in Berlin with a freshly built table, so zone 0 begins at +1 whatever the
    // previous test left behind.
    void init()
    {
        setZone("Europe/Berlin");
        ZcTimeZone::initializeTimeZones();
    }
    // Leaves the process in Berlin after the last test, as init would.
    void cleanupTestCase() { setZone("Europe/Berlin"); }

    void table_data();
    void table();
    void tableCompleteness();
    void localZone();
    void formatOffset_data();
    void formatOffset();
    void invalidAndUnknownIds();
    void currentDateTime_data();
    void currentDateTime();
    void winterMarkedAsSummerTime();
    void toZoneTime();
    void copyAndStream_data();
    void copyAndStream();
};

void TestTimeZone::table_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("offset");
    QTest::addColumn<QString>("displayName");
    // Rows are named by their id, so a failure report names the zone number.
    auto row = [](int id, const char* name, double offset, const char* displayName) {
        QTest::addRow("%d", id) << id << QString::fromUtf8(name) << offset << QString::fromUtf8(displayName);
    };
    // Entries 1..83; zone 0 is the local one and is tested apart. The display text is "(GMT" +
    // offset + ") : " + name. Positive offsets get two hour digits, negative ones do not, and 0
    // shows no offset at all, as formatOffset checks below.
    row(1, "International Date Line West", -12.0, "(GMT-12:00) : International Date Line West");
    row(2, "Midway Island Samoa", -11.0, "(GMT-11:00) : Midway Island Samoa");
    row(3, "Hawaii", -10.0, "(GMT-10:00) : Hawaii");
    row(4, "Alaska", -9.0, "(GMT-9:00) : Alaska");
    row(5, "Pacific Time (US & Canada)", -8.0, "(GMT-8:00) : Pacific Time (US & Canada)");
    row(6, "Tijuna, Baja California", -8.0, "(GMT-8:00) : Tijuna, Baja California");
    row(7, "Arizona", -7.0, "(GMT-7:00) : Arizona");
    row(8, "Chihuahua, La Paz, Mazatlan", -7.0, "(GMT-7:00) : Chihuahua, La Paz, Mazatlan");
    row(9, "Mountain Time (US & Canada)", -7.0, "(GMT-7:00) : Mountain Time (US & Canada)");
    row(10, "Central America", -6.0, "(GMT-6:00) : Central America");
    row(11, "Central Time (US & Canda)", -6.0, "(GMT-6:00) : Central Time (US & Canda)");
    row(12, "Guadalajara, Mexico City, Monterrey", -6.0, "(GMT-6:00) : Guadalajara, Mexico City, Monterrey");
    row(13, "Saskatchewan", -6.0, "(GMT-6:00) : Saskatchewan");
    row(14, "Bogota, Lima, Quito, Rio Branco", -5.0, "(GMT-5:00) : Bogota, Lima, Quito, Rio Branco");
    row(15, "Eastern Time (US & Canada)", -5.0, "(GMT-5:00) : Eastern Time (US & Canada)");
    row(16, "Indiana (East)", -5.0, "(GMT-5:00) : Indiana (East)");
    row(17, "Atlantic Time (Canda)", -4.0, "(GMT-4:00) : Atlantic Time (Canda)");
    row(18, "Caracas, La Paz", -4.0, "(GMT-4:00) : Caracas, La Paz");
    row(19, "Manaus", -4.0, "(GMT-4:00) : Manaus");
    row(20, "Santiago", -4.0, "(GMT-4:00) : Santiago");
    row(21, "Newfoundland", -3.5, "(GMT-3:30) : Newfoundland");
    row(22, "Brazilia", -3.0, "(GMT-3:00) : Brazilia");
    row(23, "Buenos Aires, Georgtown", -3.0, "(GMT-3:00) : Buenos Aires, Georgtown");
    row(24, "Greenland", -3.0, "(GMT-3:00) : Greenland");
    row(25, "Montevideo", -3.0, "(GMT-3:00) : Montevideo");
    row(26, "Mid-Atlantic", -2.0, "(GMT-2:00) : Mid-Atlantic");
    row(27, "Azores", -1.0, "(GMT-1:00) : Azores");
    row(28, "Cape Verde Is.", -1.0, "(GMT-1:00) : Cape Verde Is.");
    row(29, "Casablanka, Monrovia, Reykjavik", 0.0, "(GMT) : Casablanka, Monrovia, Reykjavik");
    row(30, "GMT: Dublin, Edinburgh, Lisbon, London", 0.0, "(GMT) : GMT: Dublin, Edinburgh, Lisbon, London");
    row(31, "Amsterdam, Berlin, Rome, Stockholm, Vienna", 1.0, "(GMT+01:00) : Amsterdam, Berlin, Rome, Stockholm, Vienna");
    row(32, "Belgrade, Budapest, Ljubljana, Prague", 1.0, "(GMT+01:00) : Belgrade, Budapest, Ljubljana, Prague");
    row(33, "Brussels, Copenhagen, Madrid, Paris", 1.0, "(GMT+01:00) : Brussels, Copenhagen, Madrid, Paris");
    row(34, "Sarajeva, Skopje, Warsaw, Zagreb", 1.0, "(GMT+01:00) : Sarajeva, Skopje, Warsaw, Zagreb");
    row(35, "West Central Africa", 1.0, "(GMT+01:00) : West Central Africa");
    row(36, "Amman", 2.0, "(GMT+02:00) : Amman");
    row(37, "Athens, Bucharest, Istanbul", 2.0, "(GMT+02:00) : Athens, Bucharest, Istanbul");
    row(38, "Beriut", 2.0, "(GMT+02:00) : Beriut");
    row(39, "Cario", 2.0, "(GMT+02:00) : Cario");
    row(40, "Harare, Pretoria", 2.0, "(GMT+02:00) : Harare, Pretoria");
    row(41, "Helsinki, Kyiv, Rig, Sofia, Tallin, Vilnius", 2.0, "(GMT+02:00) : Helsinki, Kyiv, Rig, Sofia, Tallin, Vilnius");
    row(42, "Jerusalem", 2.0, "(GMT+02:00) : Jerusalem");
    row(43, "Minsk", 2.0, "(GMT+02:00) : Minsk");
    row(44, "Windhoek", 2.0, "(GMT+02:00) : Windhoek");
    row(45, "Baghdad", 3.0, "(GMT+03:00) : Baghdad");
    row(46, "Kuwait, Riyadh", 3.0, "(GMT+03:00) : Kuwait, Riyadh");
    row(47, "Moscow, St. Petersburg, Volgograd", 3.0, "(GMT+03:00) : Moscow, St. Petersburg, Volgograd");
    row(48, "Nairobi", 3.0, "(GMT+03:00) : Nairobi");
    row(49, "Tbilisi", 3.0, "(GMT+03:00) : Tbilisi");
    row(50, "Tehran", 3.5, "(GMT+03:30) : Tehran");
    row(51, "Abu Dhabi, Muscat", 4.0, "(GMT+04:00) : Abu Dhabi, Muscat");
    row(52, "Baku", 4.0, "(GMT+04:00) : Baku");
    row(53, "Yerevan", 4.0, "(GMT+04:00) : Yerevan");
    row(54, "Kabul", 4.5, "(GMT+04:30) : Kabul");
    row(55, "Ekaterinburg", 5.0, "(GMT+05:00) : Ekaterinburg");
    row(56, "Islamabad, Karachi, Tashkent", 5.0, "(GMT+05:00) : Islamabad, Karachi, Tashkent");
    row(57, "Chennai, Kolkata, Mumbai, New Delhi", 5.5, "(GMT+05:30) : Chennai, Kolkata, Mumbai, New Delhi");
    row(58, "Sri Jayawardenepura", 5.5, "(GMT+05:30) : Sri Jayawardenepura");
    row(59, "Kathmandu", 5.75, "(GMT+05:45) : Kathmandu");
    row(60, "Almaty, Novosibirsk", 6.0, "(GMT+06:00) : Almaty, Novosibirsk");
    row(61, "Astana, Dhaka", 6.0, "(GMT+06:00) : Astana, Dhaka");
    row(62, "Yangon (Rangoon)", 6.5, "(GMT+06:30) : Yangon (Rangoon)");
    row(63, "Bangkok, Hanoi, Jakarta", 7.0, "(GMT+07:00) : Bangkok, Hanoi, Jakarta");
    row(64, "Krasnoyarsk", 7.0, "(GMT+07:00) : Krasnoyarsk");
    row(65, "Beijing, Chongping, Hong Kong, Urmaqi", 8.0, "(GMT+08:00) : Beijing, Chongping, Hong Kong, Urmaqi");
    row(66, "Irkutsk, Ulaan Bataar", 8.0, "(GMT+08:00) : Irkutsk, Ulaan Bataar");
    row(67, "Kuala Lumpur, Singapore", 8.0, "(GMT+08:00) : Kuala Lumpur, Singapore");
    row(68, "Perth", 8.0, "(GMT+08:00) : Perth");
    row(69, "Taipei", 8.0, "(GMT+08:00) : Taipei");
    row(70, "Osaka, Sapporo, Tokyo", 9.0, "(GMT+09:00) : Osaka, Sapporo, Tokyo");
    row(71, "Seoul", 9.0, "(GMT+09:00) : Seoul");
    row(72, "Yakutsk", 9.0, "(GMT+09:00) : Yakutsk");
    row(73, "Adelaide", 9.5, "(GMT+09:30) : Adelaide");
    row(74, "Darwin", 9.5, "(GMT+09:30) : Darwin");
    row(75, "Brisbane", 10.0, "(GMT+10:00) : Brisbane");
    row(76, "Canberra, Melbourne, Sydney", 10.0, "(GMT+10:00) : Canberra, Melbourne, Sydney");
    row(77, "Guam, Port Moresby", 10.0, "(GMT+10:00) : Guam, Port Moresby");
    row(78, "Hobart", 10.0, "(GMT+10:00) : Hobart");
    row(79, "Vladivostok", 10.0, "(GMT+10:00) : Vladivostok");
    row(80, "Magadan, Solomon Is., New Caledonia", 11.0, "(GMT+11:00) : Magadan, Solomon Is., New Caledonia");
    row(81, "Auckland, Wellington", 12.0, "(GMT+12:00) : Auckland, Wellington");
    row(82, "Fiji, Kamchatka, Marshall Is.", 12.0, "(GMT+12:00) : Fiji, Kamchatka, Marshall Is.");
    row(83, "Nuku'alofa", 13.0, "(GMT+13:00) : Nuku'alofa");
}

void TestTimeZone::table()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(double, offset);
    QFETCH(QString, displayName);

    // The zone is built from its id alone; the expected name and display text must come from the
    // shared table.
    const ZcTimeZone zone(id);
    QCOMPARE(zone.name(), name);
    // utcOffset is static and takes the id, so it reads the same table without an object.
    QCOMPARE(ZcTimeZone::utcOffset(id), offset);
    QCOMPARE(zone.displayName(), displayName);
    // timeZoneNames is keyed by id, and value() of a missing id gives an empty string that cannot
    // match the expected text.
    QCOMPARE(ZcTimeZone::timeZoneNames().value(id), displayName);
    // timeZoneList is indexed by position, so this also checks that position and id agree for each
    // entry.
    QCOMPARE(ZcTimeZone::timeZoneList().value(id), displayName);
}

void TestTimeZone::tableCompleteness()
{
    const QMap<int, QString> names = ZcTimeZone::timeZoneNames();
    // 84 entries with first key 0 and last key 83 means the ids are exactly 0..83 with no gaps.
    QCOMPARE(names.size(), 84);
    QCOMPARE(names.firstKey(), 0);
    QCOMPARE(names.lastKey(), 83);
    // A QMap's values() come in key order, so the list is the display texts by ascending id.
    QCOMPARE(ZcTimeZone::timeZoneList(), names.values());

    // Building the table again starts from scratch.
    ZcTimeZone::initializeTimeZones();
    // Rebuilding gives an equal map: nothing is added or dropped by a second build.
    QCOMPARE(ZcTimeZone::timeZoneNames(), names);
}

void TestTimeZone::localZone()
{
    // Europe/Berlin: standard offset +1 whatever the season.
    const ZcTimeZone local(0);
    // Zone 0's name is fixed; its display text adds " (Local)" after the name.
    QCOMPARE(local.name(), QStringLiteral("Local Time"));
    QCOMPARE(local.displayName(), QStringLiteral("(GMT+01:00) : Local Time (Local)"));
    QCOMPARE(ZcTimeZone::utcOffset(0), 1.0);

    // Zone 0 keeps the offset it had when the table was built.
    setZone("Asia/Kolkata");
    QCOMPARE(ZcTimeZone::utcOffset(0), 1.0);
    QCOMPARE(local.displayName(), QStringLiteral("(GMT+01:00) : Local Time (Local)"));
    // Only a rebuild picks up the new process zone; after it, the same object shows Kolkata's
    // +05:30.
    ZcTimeZone::initializeTimeZones();
    QCOMPARE(local.displayName(), QStringLiteral("(GMT+05:30) : Local Time (Local)"));
}

void TestTimeZone::formatOffset_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<QString>("text");
    // Zero gives an empty string, so a zone at GMT shows as "(GMT)" with nothing after it.
    QTest::newRow("zero") << 0.0 << QString();
    QTest::newRow("+5.5") << 5.5 << QStringLiteral("05:30");
    // Fractions of an hour become minutes: 0.75 h is 45 min.
    QTest::newRow("+5.75") << 5.75 << QStringLiteral("05:45");
    QTest::newRow("+13") << 13.0 << QStringLiteral("13:00");
    // Negative offsets keep their minus sign and get no padding of the hour; positive ones below
    // 10 are padded to two digits.
    QTest::newRow("-3.5") << -3.5 << QStringLiteral("-3:30");
    QTest::newRow("-5") << -5.0 << QStringLiteral("-5:00");
    QTest::newRow("-12") << -12.0 << QStringLiteral("-12:00");
}

void TestTimeZone::formatOffset()
{
    QFETCH(double, offset);
    QFETCH(QString, text);
    // A ZsTimeZoneData is built by hand with an empty first field, the name "Somewhere" and the
    // row's offset, so formatting is tested apart from the table.
    const ZsTimeZoneData data(QString(), QStringLiteral("Somewhere"), offset);
    QCOMPARE(ZcTimeZone::formatOffset(data), text);
    // formatTimeZone adds "+" only for positive offsets; negative text already starts with "-",
    // and zero has no text at all.
    const QString sign = offset > 0 ? QStringLiteral("+") : QString();
    QCOMPARE(ZcTimeZone::formatTimeZone(data), QStringLiteral("(GMT") + sign + text + QStringLiteral(") : Somewhere"));
}

void TestTimeZone::invalidAndUnknownIds()
{
    // A default-constructed zone has id -1 and reads as invalid in each accessor.
    const ZcTimeZone invalid;
    QCOMPARE(invalid.id(), -1);
    QCOMPARE(invalid.displayName(), QStringLiteral("Invalid timezone"));
    QCOMPARE(invalid.name(), QStringLiteral("Invalid timezone"));
    // Its current time is a null QDateTime rather than any zone's time.
    QVERIFY(!invalid.currentDateTime().isValid());

    // Other ids outside the table read as the local zone, computed at each lookup.
    const ZcTimeZone unknown(100);
    QCOMPARE(unknown.displayName(), ZcTimeZone(0).displayName());
    // 1.0 is Berlin's standard offset, left by init.
    QCOMPARE(ZcTimeZone::utcOffset(100), 1.0);
    setZone("Asia/Kathmandu");
    // An unknown id follows the zone change without a rebuild, unlike zone 0's table entry, which
    // keeps the offset from the last build.
    QCOMPARE(unknown.displayName(), QStringLiteral("(GMT+05:45) : Local Time (Local)"));
    // A negative id other than -1 is also read as unknown and gives Kathmandu's 5.75 h.
    QCOMPARE(ZcTimeZone::utcOffset(-7), 5.75);
}

void TestTimeZone::currentDateTime_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<bool>("summer");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("expectedOffsetSecs");

    // One rule zone with summer time off today and one with it on, both one hour east in standard
    // time.
    const QByteArray winter = ruleZone(false);
    const QByteArray summer = ruleZone(true);
    // The machine's daylight correction is added to every zone.
    QTest::newRow("winter, London") << winter << false << 30 << 0;
    // Expected shifts in seconds: zone 30 is GMT, so 0 in winter and 3600 in summer, all of it the
    // machine's correction.
    QTest::newRow("summer, London") << summer << true << 30 << 3600;
    // Kathmandu's 5.75 h is 20700 s; adding the summer hour gives 24300.
    QTest::newRow("winter, Kathmandu") << winter << false << 59 << 20700;
    QTest::newRow("summer, Kathmandu") << summer << true << 59 << 24300;
    // Newfoundland's -3.5 h is -12600 s; with the summer hour, -9000.
    QTest::newRow("winter, Newfoundland") << winter << false << 21 << -12600;
    QTest::newRow("summer, Newfoundland") << summer << true << 21 << -9000;
    // Zone 0 takes the rule zone's standard +1 h (3600 s), and 7200 once the machine's summer hour
    // is added.
    QTest::newRow("winter, local") << winter << false << 0 << 3600;
    QTest::newRow("summer, local") << summer << true << 0 << 7200;
    // With no summer rule the correction is 0, and zone 0 is UTC itself.
    QTest::newRow("no rules, local") << QByteArray("UTC") << false << 0 << 0;
}

void TestTimeZone::currentDateTime()
{
    QFETCH(QByteArray, tz);
    QFETCH(bool, summer);
    QFETCH(int, id);
    QFETCH(int, expectedOffsetSecs);

    setZone(tz);
    // Rebuild so that zone 0 takes this row's standard offset.
    ZcTimeZone::initializeTimeZones();
    // Guards the setup: if today does not fall in or out of summer as the row wants, the row stops
    // here rather than failing later on offsets.
    QCOMPARE(QDateTime::currentDateTime().isDaylightTime(), summer);

    const ZcTimeZone zone(id);
    // before and after bracket the call, so the result must lie between them shifted by the
    // expected offset, with no other tolerance.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const QDateTime now = zone.currentDateTime();
    const QDateTime after = QDateTime::currentDateTimeUtc();
    // The zone's wall time comes back labelled UTC: the value is shifted by the offset, not
    // converted to another spec.
    QCOMPARE(now.timeSpec(), Qt::UTC);
    QVERIFY2(now >= before.addSecs(expectedOffsetSecs) && now <= after.addSecs(expectedOffsetSecs),
             qPrintable(now.toString(Qt::ISODateWithMs) + " vs " + before.toString(Qt::ISODateWithMs)));
}

void TestTimeZone::winterMarkedAsSummerTime()
{
    // Europe/Dublin's zone data marks winter as summer time, one hour below
    // its standard: the standard offset is still the winter one.
    setZone("Europe/Dublin");
    ZcTimeZone::initializeTimeZones();
    // Zone 0 shows GMT, Dublin's winter offset, even when the test runs in summer.
    QCOMPARE(ZcTimeZone(0).displayName(), QStringLiteral("(GMT) : Local Time (Local)"));

    const QDateTime before = QDateTime::currentDateTimeUtc();
    const int correction = QTimeZone("Europe/Dublin").offsetFromUtc(before);  // 0 in winter, 3600 in summer
    // The local zone, GMT, +1 and +5:45.
    for (int id : {0, 30, 31, 59}) {
        // Table offset in seconds plus today's correction: zone 59 in summer gives 5.75 * 3600 +
        // 3600 = 24300.
        const qint64 expected = qint64(ZcTimeZone::utcOffset(id) * 3600) + correction;
        const QDateTime now = ZcTimeZone(id).currentDateTime();
        const qint64 shift = before.secsTo(now);
        // Up to 2 s of slack, because before is taken once for all four zones.
        QVERIFY2(shift >= expected && shift <= expected + 2, qPrintable(QStringLiteral("zone %1: %2 s, not %3 s")
                                                                  .arg(id).arg(shift).arg(expected)));
    }
}

void TestTimeZone::toZoneTime()
{
    // Winter and summer in Berlin; no daylight correction is applied.
    const QDateTime winter(QDate(2024, 1, 15), QTime(12, 0), Qt::LocalTime);
    // 12:00 in Berlin's winter is 11:00 UTC; zone 57's +5:30 makes 16:30, labelled UTC.
    QCOMPARE(ZcTimeZone::toZoneTime(winter, 57), QDateTime(QDate(2024, 1, 15), QTime(16, 30), Qt::UTC));
    const QDateTime summer(QDate(2024, 7, 15), QTime(12, 0), Qt::LocalTime);
    // 12:00 in Berlin's summer is 10:00 UTC. Zone 30 adds nothing, and no summer hour is added
    // here, unlike in currentDateTime.
    QCOMPARE(ZcTimeZone::toZoneTime(summer, 30), QDateTime(QDate(2024, 7, 15), QTime(10, 0), Qt::UTC));
    // Zone 1's -12 h from 10:00 UTC crosses into the day before: 22:00.
    QCOMPARE(ZcTimeZone::toZoneTime(summer, 1), QDateTime(QDate(2024, 7, 14), QTime(22, 0), Qt::UTC));
}

void TestTimeZone::copyAndStream_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("bytes");
    // The exact bytes are fixed per id, so any change to a zone's stream form fails here.
    QTest::newRow("invalid") << -1 << QByteArray::fromHex("ffffffff");
    QTest::newRow("local") << 0 << QByteArray::fromHex("00000000");
    QTest::newRow("last") << 83 << QByteArray::fromHex("00000053");
}

void TestTimeZone::copyAndStream()
{
    QFETCH(int, id);
    QFETCH(QByteArray, bytes);

    QObject owner;
    // The zone gets a QObject parent so the copy can be checked for not taking it over.
    const ZcTimeZone zone(id, &owner);
    const ZcTimeZone copy(zone);
    QCOMPARE(copy.id(), id);
    // A copy takes the id but no parent.
    QVERIFY(!copy.parent());

    QByteArray written;
    {
        QDataStream out(&written, QIODevice::WriteOnly);
        // The stream version is set on both sides, so the bytes do not depend on the library's
        // default version.
        out.setVersion(QDataStream::Qt_4_6);
        out << zone;
    }
    QCOMPARE(written, bytes);

    // read starts at 42, so a successful read is seen to replace its id.
    ZcTimeZone read(42);
    QDataStream in(written);
    in.setVersion(QDataStream::Qt_4_6);
    in >> read;
    QCOMPARE(read.id(), id);

    // A truncated stream leaves the zone as it was.
    QDataStream truncated(written.left(2));
    // Only the first two bytes are given, so the read fails and the id set by the full read stays.
    truncated >> read;
    QCOMPARE(read.id(), id);
}

QTEST_GUILESS_MAIN(TestTimeZone)
#include "tst_timezone.moc"
