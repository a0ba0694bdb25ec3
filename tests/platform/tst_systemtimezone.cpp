#include "systemtimezone.h"
#include "temporaryzonefile.h"

#include <QDateTime>
#include <QFile>
#include <QtTest>

#include <cstdio>

// A zone file chosen anew while the program runs is followed; the TZ variable
// names the file here, as /etc/localtime is not the test's to change.
class TestSystemTimeZone : public QObject
{
    Q_OBJECT

private slots:
    void followsANewZone();
    void followsAZoneFileWritten_data();
    void followsAZoneFileWritten();
};

void TestSystemTimeZone::followsANewZone()
{
    if (!TemporaryZoneFile::hasZones({"Europe/Berlin", "Asia/Tokyo"}))
        QSKIP("no zone data");
    TemporaryZoneFile zone;
    QVERIFY(zone.linkTo("Europe/Berlin"));
    zone.select();

    const QDateTime winter = QDateTime::fromMSecsSinceEpoch(1704067200000); // 2024-01-01 00:00 UTC
    auto offset = [&] { return QDateTime::fromMSecsSinceEpoch(winter.toMSecsSinceEpoch()).offsetFromUtc(); };
    followSystemTimeZone(); // notes the file
    QCOMPARE(offset(), 3600);
    QVERIFY(!followSystemTimeZone());

    // The zone is changed while the program runs: local times follow it.
    QVERIFY(zone.linkTo("Asia/Tokyo"));
    QVERIFY(followSystemTimeZone());
    QCOMPARE(offset(), 9 * 3600);
    QVERIFY(!followSystemTimeZone());

    // A zone named by TZ stays.
    qputenv("TZ", "Europe/Berlin");
    QVERIFY(!followSystemTimeZone());
}

// A zone file that is no link: written over in place, or a new one renamed
// over it, as packages and tools do; a file beside it changes nothing.
void TestSystemTimeZone::followsAZoneFileWritten_data()
{
    QTest::addColumn<bool>("renamed");
    QTest::newRow("written in place") << false;
    QTest::newRow("renamed over") << true;
}

void TestSystemTimeZone::followsAZoneFileWritten()
{
    QFETCH(bool, renamed);
    QFile berlin(TemporaryZoneFile::zoneData("Europe/Berlin"));
    QFile tokyo(TemporaryZoneFile::zoneData("Asia/Tokyo"));
    if (!berlin.open(QIODevice::ReadOnly) || !tokyo.open(QIODevice::ReadOnly))
        QSKIP("no zone data");
    TemporaryZoneFile zone;
    const QString localtime = zone.path();
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    };
    QVERIFY(write(localtime, berlin.readAll()));
    zone.select();
    const qint64 winter = 1704067200000; // 2024-01-01 00:00 UTC
    auto offset = [&] { return QDateTime::fromMSecsSinceEpoch(winter).offsetFromUtc(); };
    followSystemTimeZone();
    QCOMPARE(offset(), 3600);

    QVERIFY(write(localtime + QStringLiteral(".beside"), "x"));
    QVERIFY(!followSystemTimeZone());

    const QByteArray tokyoBytes = tokyo.readAll();
    if (renamed) {
        const QString fresh = localtime + QStringLiteral(".new");
        QVERIFY(write(fresh, tokyoBytes));
        QVERIFY(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(localtime).constData()) == 0);
    } else {
        QVERIFY(write(localtime, tokyoBytes));
    }
    QVERIFY(followSystemTimeZone());
    QCOMPARE(offset(), 9 * 3600);
    QVERIFY(!followSystemTimeZone());
}

QTEST_GUILESS_MAIN(TestSystemTimeZone)
#include "tst_systemtimezone.moc"
