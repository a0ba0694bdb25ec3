/*
 * Checks a task's parameter map through TestTask, a helper from testalarmkit.h. The byte form must
 * round-trip, and reading must replace whatever the reader held. Damaged bytes must leave the
 * reader empty. Each data function feeds rows to the slot of the same name, which QtTest runs once
 * for each row. A clone must share no state with its prototype, and the static group lookup is
 * checked for the ids 0 to 5.
 */
#include "testalarmkit.h"
#include "testsupport.h"

#include <QtTest>

class TestZaTask : public QObject
{
    Q_OBJECT

private slots:
    void byteForm_data();
    void byteForm();
    void readingReplaces();
    void damagedBytes_data();
    void damagedBytes();
    void cloneIsIndependent();
    void groups_data();
    void groups();
};

void TestZaTask::byteForm_data()
{
    QTest::addColumn<QVariantMap>("parameters");
    QTest::addColumn<QByteArray>("hex");

    QTest::newRow("empty") << QVariantMap() << QByteArray("00000000");
    QTest::newRow("later name first")
        << QVariantMap{{"MESSAGE", "m"}, {"TITLE", "t"}}
        << QByteArray("000000020000000a005400490054004c00450000000a000000000200740000000e004d0045005300530041004700450000000a0000000002006d");
    // An empty hex column makes byteForm skip the exact-bytes comparison, so these int, bool and
    // colour values are checked only by reading back what was written.
    QTest::newRow("int, bool and colour, round trip only")
        << QVariantMap{{"LOOP", 3}, {"HIDEMOVE", false}, {"COLOR", QColor(51, 102, 255)}} << QByteArray();
}

void TestZaTask::byteForm()
{
    QFETCH(QVariantMap, parameters);
    QFETCH(QByteArray, hex);

    TestTask task;
    task.setParameters(parameters);
    const QByteArray bytes = task.toByteArray();
    if (!hex.isEmpty())
        QCOMPARE(bytes.toHex(), hex);
    TestTask read;
    // An entry set before reading must be gone afterwards, because the result is compared against
    // exactly the written map.
    read.setParameter("STALE", 1);
    QVERIFY(read.fromByteArray(bytes));
    QCOMPARE(read.parameters(), parameters);
}

void TestZaTask::readingReplaces()
{
    TestTask source;
    source.setParameter("TITLE", "t");
    TestTask target;
    target.setParameter("MESSAGE", "old");
    target.setParameter("TITLE", "old");
    // Reading replaces rather than merges: MESSAGE is absent from the source, so it must vanish,
    // and TITLE takes the source's value.
    target.fromByteArray(source.toByteArray());
    QCOMPARE(target.parameters(), QVariantMap({{"TITLE", "t"}}));
    QVERIFY(!target.parameter("MESSAGE").isValid());
    target.clearParameters();
    QVERIFY(target.parameters().isEmpty());
}

void TestZaTask::damagedBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");

    TestTask task;
    task.setParameter("TITLE", "t");
    task.setParameter("MESSAGE", "m");
    // These are valid bytes for two entries; below they serve only as the base of a shortened
    // copy.
    const QByteArray good = task.toByteArray();
    QTest::newRow("nothing") << QByteArray();
    // Dropping the last three bytes cuts inside the final value.
    QTest::newRow("cut short") << good.left(good.size() - 3);
    QTest::newRow("count beyond the bytes") << QByteArray::fromHex("7fffffff0000000a0054");
    QTest::newRow("odd string length") << QByteArray::fromHex("0000000100000003005400");
    QTest::newRow("unknown user type") << QByteArray::fromHex("00000001000000020041" "0000007f00" "00000004" "4e6f7065");
    // One entry named "A" whose value claims 0x10000000 elements in a few bytes.
    QTest::newRow("list of 0x10000000") << QByteArray::fromHex("00000001000000020041" "0000000900" "10000000");
    QTest::newRow("string list of 0x10000000") << QByteArray::fromHex("00000001000000020041" "0000000b00" "10000000");
    QTest::newRow("map of 0x10000000") << QByteArray::fromHex("00000001000000020041" "0000000800" "10000000");
    // A picture whose header claims 24000 x 24000 pixels.
    QTest::newRow("picture of 24000 x 24000")
        << QByteArray::fromHex("00000001000000020041") + QByteArray::fromBase64(TestSupport::claimedPicture(24000, 24000));
}

void TestZaTask::damagedBytes()
{
    QFETCH(QByteArray, bytes);
    TestTask task;
    // The preset KEPT entry must also go when reading fails, so a failed read leaves the map empty
    // rather than keeping the old contents.
    task.setParameter("KEPT", true);
    QVERIFY(!task.fromByteArray(bytes));
    QVERIFY(task.parameters().isEmpty());
}

void TestZaTask::cloneIsIndependent()
{
    TestTask prototype;
    prototype.setParameter("TITLE", "t");
    // The prototype is finished first to show that the clone does not take over the finished
    // state.
    prototype.finish();
    ZaTask* copy = prototype.clone();
    // The clone has no parent, so the test owns it and deletes it at the end.
    QVERIFY(!copy->parent());
    QVERIFY(!copy->isFinished());
    copy->setParameter("TITLE", "changed");
    QCOMPARE(prototype.parameter("TITLE").toString(), QString("t"));
    delete copy;
}

void TestZaTask::groups_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("name");

    QTest::newRow("none") << 0 << QString();
    QTest::newRow("system") << 1 << "System";
    QTest::newRow("message") << 2 << "Message";
    QTest::newRow("sound") << 3 << "Sound";
    QTest::newRow("execute") << 4 << "Execute";
    // An id past the last group gives an empty name, like id 0.
    QTest::newRow("beyond") << 5 << QString();
}

void TestZaTask::groups()
{
    QFETCH(int, group);
    QFETCH(QString, name);
    QCOMPARE(ZaTask::groupName(group), name);
    // Only ids without a name must have a null icon; the icons of named groups are not checked
    // here.
    if (name.isEmpty())
        QVERIFY(ZaTask::groupIcon(group).isNull());
}

// This runs the cases under a QCoreApplication, since no widget is made.
QTEST_GUILESS_MAIN(TestZaTask)
#include "tst_zatask.moc"
