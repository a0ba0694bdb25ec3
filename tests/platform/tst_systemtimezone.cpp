#include "systemtimezone.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// A zone file chosen anew while the program runs is followed; the TZ variable
// names the file here, as /etc/localtime is not the test's to change.
class TestSystemTimeZone : public QObject
{
    Q_OBJECT

private slots:
    void followsANewZone();
};

void TestSystemTimeZone::followsANewZone()
{
    const QString berlin = QStringLiteral("/usr/share/zoneinfo/Europe/Berlin");
    const QString tokyo = QStringLiteral("/usr/share/zoneinfo/Asia/Tokyo");
    if (!QFile::exists(berlin) || !QFile::exists(tokyo))
        QSKIP("no zone data");
    QTemporaryDir dir;
    const QString localtime = dir.filePath(QStringLiteral("localtime"));
    QVERIFY(QFile::link(berlin, localtime));
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", ":" + QFile::encodeName(localtime));

    const QDateTime winter = QDateTime::fromMSecsSinceEpoch(1704067200000); // 2024-01-01 00:00 UTC
    auto offset = [&] { return QDateTime::fromMSecsSinceEpoch(winter.toMSecsSinceEpoch()).offsetFromUtc(); };
    followSystemTimeZone(); // notes the file
    QCOMPARE(offset(), 3600);
    QVERIFY(!followSystemTimeZone());

    // The zone is changed while the program runs: local times follow it.
    QVERIFY(QFile::remove(localtime));
    QVERIFY(QFile::link(tokyo, localtime));
    QVERIFY(followSystemTimeZone());
    QCOMPARE(offset(), 9 * 3600);
    QVERIFY(!followSystemTimeZone());

    // A zone named by TZ stays.
    qputenv("TZ", "Europe/Berlin");
    QVERIFY(!followSystemTimeZone());
    qputenv("TZ", saved);
}

QTEST_GUILESS_MAIN(TestSystemTimeZone)
#include "tst_systemtimezone.moc"
