// Files named by the user are opened only when they are regular files; the
// rest is refused at once, as a missing file is.
#include "regularfile.h"
#include "testsupport.h"
#include "watchedfifo.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>
#include <memory>

#include <unistd.h>

// Each test row builds its input under the home folder. It checks that the RegularFile helpers
// accept a regular file, reached directly or through a link. They must refuse a FIFO, a device, a
// folder or a missing name without opening it, cap readAll at a byte limit, and judge another
// user's file from owner ids and a folder mode alone.
class TestRegularFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void onlyRegularFilesOpen_data();
    void onlyRegularFilesOpen();
    void readAllStopsAtTheBound_data();
    void readAllStopsAtTheBound();
    void anotherUsersFile_data();
    void anotherUsersFile();
};

void TestRegularFile::initTestCase()
{
    TestSupport::initResources();
}

void TestRegularFile::onlyRegularFilesOpen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("error");  // readAll's
    QTest::newRow("regular file") << "file" << true << 0;
    QTest::newRow("empty regular file") << "empty" << true << 0;
    QTest::newRow("link to a regular file") << "link to file" << true << 0;
    QTest::newRow("compiled-in picture") << "resource" << true << 0;
    // FIFOs and devices are expected to fail readAll with ENODEV, a folder with EISDIR, and a
    // missing or empty name with ENOENT.
    QTest::newRow("FIFO") << "fifo" << false << ENODEV;
    QTest::newRow("link to a FIFO") << "link to fifo" << false << ENODEV;
    QTest::newRow("folder") << "folder" << false << EISDIR;
    QTest::newRow("device") << "device" << false << ENODEV;
    QTest::newRow("missing") << "missing" << false << ENOENT;
    // No branch below matches "none", so its path stays an empty QString.
    QTest::newRow("no name") << "none" << false << ENOENT;
}

void TestRegularFile::onlyRegularFilesOpen()
{
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    QFETCH(int, error);
    const QDir home = QDir::home();
    const QString file = home.filePath("picture.png");
    // bytes holds the expected content; the empty row writes nothing, leaving a zero-byte file.
    QByteArray bytes = kind == "empty" ? QByteArray() : QByteArray("not quite a picture\n");
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }
    // Every row ends by checking that this FIFO was never opened, so probing a kind never opens a
    // FIFO, which would block with no writer on the other end.
    const TestSupport::WatchedFifo fifo(home.filePath("fifo.png"));
    QVERIFY(fifo.isMade());
    // A link left by an earlier row would make QFile::link fail, as it does not replace an
    // existing name.
    QFile::remove(home.filePath("link.png"));

    QString path;
    if (kind == "file" || kind == "empty") {
        path = file;
    } else if (kind == "link to file" || kind == "link to fifo") {
        path = home.filePath("link.png");
        QVERIFY(QFile::link(kind == "link to file" ? file : fifo.path(), path));
    } else if (kind == "resource") {
        path = ":/Images/Tasks/MessageBox.png";
        QFile resource(path);
        QVERIFY(resource.open(QIODevice::ReadOnly));
        // The expected bytes become the resource's own content, so the later comparison holds for
        // it too.
        bytes = resource.readAll();
    } else if (kind == "fifo") {
        path = fifo.path();
    } else if (kind == "folder") {
        path = home.path();
    } else if (kind == "device") {
        path = "/dev/zero";
    } else if (kind == "missing") {
        path = home.filePath("missing.png");
    }

    const std::unique_ptr<QFile> opened = RegularFile::openFile(path);
    QCOMPARE(bool(opened), opens);
    if (opened) {
        // The name stays, for readers that go by the suffix.
        QCOMPARE(opened->fileName(), path);
        QCOMPARE(opened->readAll(), bytes);
    }
    QCOMPARE(RegularFile::isReadable(path), opens);
    // Names starting with ':' exist only inside Qt's resource system, so the descriptor-level open
    // and readAll are not tried on them.
    if (!path.startsWith(':')) {
        const int fd = RegularFile::open(path);
        QCOMPARE(fd >= 0, opens);
        if (fd >= 0)
            ::close(fd);
        // Both outputs start non-empty and non-zero, so a refusal must be seen to clear the buffer
        // and store the error code.
        QByteArray read("left over");
        int failure = -1;
        // A bound of 1024 is above every file made here, so only the kind decides the result.
        QCOMPARE(RegularFile::readAll(path, 1024, &read, &failure), opens);
        QCOMPARE(read, opens ? bytes : QByteArray());
        if (!opens)
            QCOMPARE(failure, error);
    }
    QVERIFY2(!fifo.wasOpened(), "the FIFO was opened");
}

void TestRegularFile::readAllStopsAtTheBound_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    // With a bound of 4096, sizes up to and including 4096 are read; 4097 is refused.
    QTest::newRow("one byte below") << qint64(4095) << true;
    QTest::newRow("at the bound") << qint64(4096) << true;
    QTest::newRow("one byte past") << qint64(4097) << false;
    // 3 GiB is past the signed 32-bit range; with the CPU-time check below it shows such a file is
    // refused without being read.
    QTest::newRow("3 GiB") << (qint64(3) << 30) << false;
}

// What is larger than the bound is refused, unread.
void TestRegularFile::readAllStopsAtTheBound()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);
    const QString path = QDir::home().filePath("sized.ini");
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(out.write("[head]\n") == 7);
        // resize pads the seven-byte head with zeros up to size, so the head stays at the start of
        // every file.
        QVERIFY(out.resize(size));
    }
    const qint64 cpuBefore = TestSupport::threadCpuMsecs();
    QByteArray bytes;
    int error = 0;
    QCOMPARE(RegularFile::readAll(path, 4096, &bytes, &error), read);
    // Less than 500 ms of this thread's CPU time may pass, whatever the size.
    QVERIFY(TestSupport::threadCpuMsecs() - cpuBefore < 500);
    // int(size) is reached only for the rows that are read, all small enough to fit.
    QCOMPARE(bytes.size(), read ? int(size) : 0);
    if (read)
        QVERIFY(bytes.startsWith("[head]\n"));
    else
        QCOMPARE(error, EFBIG);
    QFile::remove(path);
}

// Refused only where someone other than the file's owner may have put it:
// a folder others can write to, or a third user's folder.
void TestRegularFile::anotherUsersFile_data()
{
    const uint me = uint(::geteuid());
    // them and third are picked to differ from the running user's id, and from each other: if me
    // is 65534, them becomes 65533.
    const uint them = me == 65534 ? 65533 : 65534;
    const uint third = me == 65532 ? 65531 : 65532;
    QTest::addColumn<uint>("fileOwner");
    QTest::addColumn<uint>("folderOwner");
    QTest::addColumn<uint>("folderMode");
    QTest::addColumn<bool>("refused");
    // 01777 is a world-writable folder with the sticky bit set; 0777 below is the same without it.
    QTest::newRow("mine in /tmp") << me << 0u << 01777u << false;
    QTest::newRow("the system's in /tmp") << 0u << 0u << 01777u << false;
    QTest::newRow("theirs in /tmp") << them << 0u << 01777u << true;
    QTest::newRow("theirs in a shared folder, not sticky") << them << 0u << 0777u << true;
    QTest::newRow("theirs in a folder their group writes") << them << them << 0775u << true;
    QTest::newRow("theirs in their own folder") << them << them << 0755u << false;
    QTest::newRow("theirs in their own private folder") << them << them << 0700u << false;
    QTest::newRow("theirs in the system's folder") << them << 0u << 0755u << false;
    QTest::newRow("theirs in my folder") << them << me << 0755u << false;
    QTest::newRow("theirs in a third user's folder") << them << third << 0755u << true;
}

void TestRegularFile::anotherUsersFile()
{
    QFETCH(uint, fileOwner);
    QFETCH(uint, folderOwner);
    QFETCH(uint, folderMode);
    QFETCH(bool, refused);
    // ORing in 040000, the directory type bits of st_mode, turns the permission bits into a
    // folder's full mode value.
    QCOMPARE(RegularFile::isAnotherUsersFile(fileOwner, folderOwner, folderMode | 040000u), refused);
}

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
