// Files written whole on a full or read-only disk: the old bytes stay.
#include "smalldisk.h"
#include "wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <cerrno>
#include <cstring>

class TestWholeFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void failedWriteLeavesTheOldFile_data();
    void failedWriteLeavesTheOldFile();
    void modes();

private:
    QString folder() const { return QDir::homePath() + "/disk"; }
    QString file() const { return folder() + "/document"; }
};

void TestWholeFile::initTestCase()
{
    // Every test mounts a small disk at folder(), so without one the whole case is skipped here.
    SKIP_WITHOUT_SMALL_DISK();
}

// Full leaves no free space, PagesShort leaves two 4096-byte pages free, and ReadOnly makes the
// mount read-only (see the fill call below).
enum class Disk { Full, PagesShort, ReadOnly };
Q_DECLARE_METATYPE(Disk)

void TestWholeFile::failedWriteLeavesTheOldFile_data()
{
    QTest::addColumn<Disk>("disk");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("error");
    // Under the buffer of Qt's file classes and above it.
    QTest::newRow("full, small document") << Disk::Full << 3000 << ENOSPC;
    QTest::newRow("full, large document") << Disk::Full << 40000 << ENOSPC;
    // 10892 bytes need three 4096-byte pages (8192 < 10892 <= 12288), one more than the two left
    // free.
    QTest::newRow("two pages free, three needed") << Disk::PagesShort << 10892 << ENOSPC;
    QTest::newRow("read-only") << Disk::ReadOnly << 3000 << EROFS;
}

void TestWholeFile::failedWriteLeavesTheOldFile()
{
    QFETCH(Disk, disk);
    QFETCH(int, size);
    QFETCH(int, error);
    const SmallDisk::Scope mounted(folder());
    QVERIFY(SmallDisk::mount(folder(), 1024 * 1024));
    const QByteArray old(5000, 'o');
    QVERIFY(WholeFile::write(file(), old, WholeFile::PrivateMode));
    // fill gets the bytes to keep free: 8192 for PagesShort, 0 for a full disk.
    QVERIFY(disk == Disk::ReadOnly ? SmallDisk::readOnly(folder()) : SmallDisk::fill(folder(), disk == Disk::PagesShort ? 2 * 4096 : 0));
    // Hidden files are listed too, so the later comparison shows the failed write left no extra
    // file in the folder.
    const QStringList before = QDir(folder()).entryList(QDir::Files | QDir::Hidden);

    QString reason;
    QVERIFY(!WholeFile::write(file(), QByteArray(size, 'n'), WholeFile::KeepMode, &reason));
    QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(error)));
    // writeObstacle must report nothing with two pages free, even though the document does not
    // fit; on a full or read-only disk it must name the write's own error.
    QCOMPARE(WholeFile::writeObstacle(file()), disk == Disk::PagesShort ? QString() : reason);
    QFile kept(file());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), old);
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), before);

    // Room again: the next write stores every byte.
    QVERIFY(disk == Disk::ReadOnly ? SmallDisk::writable(folder()) : SmallDisk::release(folder()));
    QVERIFY(WholeFile::write(file(), QByteArray(size, 'n'), WholeFile::KeepMode, &reason));
    QVERIFY(reason.isEmpty());
    // A size equal to the new one shows that no tail of the old 5000 bytes stayed; for example,
    // 3000 for the small document.
    QCOMPARE(QFileInfo(file()).size(), qint64(size));
}

void TestWholeFile::modes()
{
    const SmallDisk::Scope mounted(folder());
    QVERIFY(SmallDisk::mount(folder(), 1024 * 1024));
    const QFile::Permissions others = QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(WholeFile::write(file(), "a", WholeFile::PrivateMode));
    // PrivateMode gives the owner write access and no read access to group or others.
    QCOMPARE(QFileInfo(file()).permissions() & (others | QFile::WriteOwner), QFile::WriteOwner);
    QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner | others));
    // Without a mode, the existing permissions stay, here the read bits for others set just above.
    QVERIFY(WholeFile::write(file(), "b"));
    QCOMPARE(QFileInfo(file()).permissions() & others, others);
    // PrivateMode on an existing file takes those read bits away again.
    QVERIFY(WholeFile::write(file(), "c", WholeFile::PrivateMode));
    QCOMPARE(QFileInfo(file()).permissions() & others, QFile::Permissions());

    // A link keeps pointing at the file it names, which gets the bytes.
    QVERIFY(QFile::link(file(), folder() + "/link"));
    QVERIFY(WholeFile::write(folder() + "/link", "d"));
    QVERIFY(QFileInfo(folder() + "/link").isSymLink());
    QFile target(file());
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), QByteArray("d"));
}

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
