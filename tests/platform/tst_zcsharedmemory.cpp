/*
 * Exercises ZcSharedMemory's POSIX blocks: how keys become segment and lock-file names,
 * create/attach/detach/remove, locking through a file in the runtime folder, and how it behaves
 * toward other processes and other users. Every key comes from uniqueName, which records it so
 * that cleanup unlinks the segments after each test, and init requires a runtime folder before any
 * test runs. Cross-process cases drive a helper executable, shmpeer, with the commands read,
 * increment, hold and lockonce. Tests that need objects owned by another uid skip unless run as
 * root. SmallDisk mounts a small filesystem for the no-room cases.
 */
#include "runtimefolder.h"
#include "refusedruntime.h"
#include "smalldisk.h"
#include "zcsharedmemory.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class TestSharedMemory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nameCuts_data();
    void nameCuts();
    void attachBeforeCreate();
    void createAttachAndSize();
    void acrossProcesses();
    void mutualExclusion();
    void killedHolderReleasesLock();
    void foreignOrUnreadableSegmentRefused();
    void takenNameGivesNewTag_data();
    void takenNameGivesNewTag();
    void blocksOfAnEarlierTagStayReachable();
    void lockFileSymlinkRefused();
    void lockUnlockPairs();
    void segmentNamesCarryTheSessionTag();
    void blocksOutliveTheRuntimeFolder();
    void fullSharedMemory();
    void failureTellsWhy_data();
    void failureTellsWhy();

private:
    QString uniqueName();
    // ZcSharedMemory takes a wide C string, so each key goes through std::wstring and c_str().
    std::wstring wide(const QString& s) const { return s.toStdWString(); }
    // The helper is looked up next to the test binary.
    QString peer() const { return QCoreApplication::applicationDirPath() + "/shmpeer"; }
    // The segment name can change when the session tag is replaced, so tests call this again
    // instead of keeping an earlier result.
    QByteArray segment(const QString& name) const
    {
        return ZcSharedMemory::segmentName(name);
    }
    // Returns true once the process has printed the given line followed by a newline, or false on
    // timeout or when it ends without printing it.
    bool waitForLine(QProcess& process, const QByteArray& line, int ms);

    // Every key handed out during the current test; cleanup unlinks their segments and then
    // empties the list.
    QStringList m_names;
    int m_counter = 0;
};

QString TestSharedMemory::uniqueName()
{
    // The pid keeps concurrent runs apart, and the counter keeps tests of this run apart, giving
    // for example QuilletTest_4242_3.
    const QString name = QString("QuilletTest_%1_%2").arg(::getpid()).arg(++m_counter);
    m_names << name;
    return name;
}

bool TestSharedMemory::waitForLine(QProcess& process, const QByteArray& line, int ms)
{
    QElapsedTimer timer;
    timer.start();
    // Output is gathered across reads, so a line split between two reads still matches.
    QByteArray seen;
    while (timer.elapsed() < ms) {
        process.waitForReadyRead(50);
        seen += process.readAllStandardOutput();
        // The trailing newline is required so that a partial line does not match.
        if (seen.contains(line + '\n'))
            return true;
        // After the process has ended and its output is drained, one last check decides the result
        // instead of waiting out the timeout.
        if (process.state() == QProcess::NotRunning && !process.bytesAvailable())
            return seen.contains(line + '\n');
    }
    return false;
}

void TestSharedMemory::init()
{
    // Lock files and the tag live in the runtime folder, so no test can run without one.
    QVERIFY(!runtimeFolder().isEmpty());
}

void TestSharedMemory::cleanup()
{
    for (const QString& name : qAsConst(m_names))
        ::shm_unlink(segment(name).constData());
    m_names.clear();
}

void TestSharedMemory::nameCuts_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<QString>("suffix");

    // The name is kept up to 129 characters, and the mutex name is the first 132 characters plus
    // as much of _MUTEX as fits in 132. For example, 127 characters gives 133, which is cut to 132
    // and ends in _MUTE; 130 characters leaves room for only _M.
    QTest::newRow("block name") << 29 << 29 << "_MUTEX";
    QTest::newRow("126 fits whole") << 126 << 126 << "_MUTEX";
    QTest::newRow("127 loses one") << 127 << 127 << "_MUTE";
    QTest::newRow("129") << 129 << 129 << "_MU";
    QTest::newRow("130") << 130 << 129 << "_M";
    // At 200 characters the first 132 already fill the mutex name, so no suffix is left at all.
    QTest::newRow("200") << 200 << 129 << "";
}

void TestSharedMemory::nameCuts()
{
    QFETCH(int, length);
    QFETCH(int, nameLength);
    QFETCH(QString, suffix);

    QString name;
    // The name cycles through a to z, so any cut shows in the compared text.
    for (int i = 0; i < length; ++i)
        name += QChar('a' + i % 26);
    const ZcSharedMemory memory(wide(name).c_str());
    QCOMPARE(memory.name(), name.left(nameLength));
    QCOMPARE(memory.mutexName(), name.left(132) + suffix);
    // The expected length is min(132, length + 6). For example, the 29-character block name gives
    // a 35-character mutex name.
    QCOMPARE(memory.mutexName().size(), qMin(132, length + 6));
}

void TestSharedMemory::attachBeforeCreate()
{
    ZcSharedMemory memory(wide(uniqueName()).c_str());
    // Attaching before any create fails and leaves no mapping and a size of 0.
    QVERIFY(!memory.attach());
    QVERIFY(!memory.data());
    QCOMPARE(memory.size(), 0u);

    // A key containing slashes is refused both as a block and as a lock.
    ZcSharedMemory slashed(L"Quillet/../x");
    QVERIFY(!slashed.create(100));
    QVERIFY(!slashed.lock());
}

void TestSharedMemory::createAttachAndSize()
{
    const unsigned page = unsigned(::sysconf(_SC_PAGESIZE));
    const QString name = uniqueName();
    ZcSharedMemory creator(wide(name).c_str());
    QVERIFY(creator.create(100));
    // A request of 100 bytes is rounded up to one whole page, and the new block reads as all
    // zeros.
    QCOMPARE(creator.size(), page);
    const QByteArray zeros(int(page), '\0');
    QCOMPARE(QByteArray(static_cast<const char*>(creator.data()), int(page)), zeros);

    struct stat st;
    const int fd = ::shm_open(segment(name).constData(), O_RDONLY, 0);
    QVERIFY(fd >= 0);
    QCOMPARE(::fstat(fd, &st), 0);
    ::close(fd);
    // The segment is created readable and writable by its owner only.
    QCOMPARE(st.st_mode & 0777, mode_t(0600));

    // An existing block is used whatever its size.
    ZcSharedMemory other(wide(name).c_str());
    // Asking for three pages on an existing name attaches to the one-page block as it is.
    QVERIFY(other.create(int(page) * 3));
    QCOMPARE(other.size(), page);
    // Both objects map the same memory, so a write through one is seen through the other.
    static_cast<char*>(creator.data())[10] = 42;
    QCOMPARE(static_cast<char*>(other.data())[10], char(42));

    // Attaching again replaces the earlier view; detach allows a new attach.
    QVERIFY(other.attach());
    QVERIFY(other.data());
    QCOMPARE(static_cast<char*>(other.data())[10], char(42));
    // Detach drops the mapping, so data becomes null and size becomes 0.
    QVERIFY(other.detach());
    QVERIFY(!other.data());
    QCOMPARE(other.size(), 0u);
    QVERIFY(other.attach());

    // After remove unlinks the name, a new object can no longer attach to it.
    QVERIFY(creator.remove());
    ZcSharedMemory late(wide(name).c_str());
    QVERIFY(!late.attach());
    // Mappings already open stay usable after the name is removed.
    QCOMPARE(static_cast<char*>(other.data())[10], char(42));
}

void TestSharedMemory::acrossProcesses()
{
    const QString name = uniqueName();
    ZcSharedMemory memory(wide(name).c_str());
    // 8388652 is not a multiple of 4096, so the reported size may be rounded up and is only
    // checked to be at least that.
    QVERIFY(memory.create(8388652));
    QVERIFY(memory.size() >= 8388652u);
    memcpy(memory.data(), "peerdata", 8);

    QProcess process;
    process.start(peer(), {"read", name});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    // The peer prints the size it mapped and the first 8 bytes, which shows it sees the same block
    // and size.
    QCOMPARE(process.readAllStandardOutput(), QByteArray::number(memory.size()) + " peerdata\n");
}

void TestSharedMemory::mutualExclusion()
{
    const QString name = uniqueName();
    ZcSharedMemory memory(wide(name).c_str());
    QVERIFY(memory.create(4));

    // Each peer adds 1 to the shared int this many times under the lock; a lost update would leave
    // the total below 600.
    const int rounds = 300;
    QProcess first, second;
    first.start(peer(), {"increment", name, QString::number(rounds)});
    second.start(peer(), {"increment", name, QString::number(rounds)});
    QVERIFY(first.waitForFinished(60000));
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);

    // The total is read under the lock, like the peers' writes.
    QVERIFY(memory.lock());
    QCOMPARE(*static_cast<int*>(memory.data()), 2 * rounds);
    QVERIFY(memory.unlock());
}

void TestSharedMemory::killedHolderReleasesLock()
{
    const QString name = uniqueName();
    QProcess holder;
    holder.start(peer(), {"hold", name});
    // The holder prints "locked" once it holds the lock and then keeps it.
    QVERIFY(waitForLine(holder, "locked", 10000));

    QProcess waiter;
    waiter.start(peer(), {"lockonce", name});
    QVERIFY(waiter.waitForStarted());
    // While the holder lives, the waiter must not get the lock within 500 ms.
    QVERIFY(!waitForLine(waiter, "got", 500));

    ::kill(pid_t(holder.processId()), SIGKILL);
    QVERIFY(holder.waitForFinished(5000));
    QVERIFY(waitForLine(waiter, "got", 10000));
    QVERIFY(waiter.waitForFinished(5000));
    QCOMPARE(waiter.exitCode(), 0);

    ZcSharedMemory memory(wide(name).c_str());
    QVERIFY(memory.lock());
    QVERIFY(memory.isLocked());
    QVERIFY(memory.unlock());
    QVERIFY(!memory.isLocked());
    // Cleanup unlinks only segments, so the lock file is removed here.
    QFile::remove(runtimeFolder() + '/' + memory.mutexName());
}

void TestSharedMemory::foreignOrUnreadableSegmentRefused()
{
    // A segment of size 0 (its creator never sized it): nothing is mapped.
    const QString empty = uniqueName();
    // The segment is created but never sized, so it is left at 0 bytes.
    int fd = ::shm_open(segment(empty).constData(), O_RDWR | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    ::close(fd);
    ZcSharedMemory emptyMemory(wide(empty).c_str());
    QVERIFY(!emptyMemory.attach());
    QVERIFY(!emptyMemory.data());
    // Neither an own segment nor a name that does not exist counts as taken by another user.
    QVERIFY(!ZcSharedMemory::takenByAnotherUser(wide(empty).c_str()));
    QVERIFY(!ZcSharedMemory::takenByAnotherUser(wide(uniqueName()).c_str()));

    if (::geteuid() != 0)
        QSKIP("changing a segment's owner needs root");
    const QString foreign = uniqueName();
    fd = ::shm_open(segment(foreign).constData(), O_RDWR | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::ftruncate(fd, 4096), 0);
    // Root hands the segment to uid 65534, so it belongs to a different user than this process.
    QCOMPARE(::fchown(fd, 65534, 65534), 0);
    ::close(fd);
    ZcSharedMemory foreignMemory(wide(foreign).c_str());
    QVERIFY(!foreignMemory.attach());
    QVERIFY(!foreignMemory.data());
    // Attach, remove and the taken check all treat the other user's segment as off limits; the
    // test unlinks it itself.
    QVERIFY(!foreignMemory.remove());
    QVERIFY(ZcSharedMemory::takenByAnotherUser(wide(foreign).c_str()));
    ::shm_unlink(segment(foreign).constData());
}

namespace {

// Kinds of object another user can leave at a segment's path.
enum class ZeTaken { PrivateFile, PublicFullFile, Fifo, SymbolicLink, Folder };

struct ZsSeen {
    // Type and permission bits, owner and size of a path, compared before and after to show the
    // object was left alone.
    mode_t mode = 0;
    uid_t owner = 0;
    off_t size = 0;
};

// Uses lstat, so a symbolic link is described itself and its target is never followed; a missing
// path gives all-zero fields, and size is kept only for regular files.
ZsSeen seen(const QByteArray& path)
{
    struct stat st;
    ZsSeen s;
    if (::lstat(path.constData(), &st) == 0)
        s = {st.st_mode, st.st_uid, S_ISREG(st.st_mode) ? st.st_size : 0};
    return s;
}

}

Q_DECLARE_METATYPE(ZeTaken)

void TestSharedMemory::takenNameGivesNewTag_data()
{
    QTest::addColumn<ZeTaken>("kind");
    QTest::newRow("private file") << ZeTaken::PrivateFile;
    QTest::newRow("full-size file open to all") << ZeTaken::PublicFullFile;
    QTest::newRow("fifo") << ZeTaken::Fifo;
    QTest::newRow("symbolic link") << ZeTaken::SymbolicLink;
    QTest::newRow("folder") << ZeTaken::Folder;
}

// Another user who saw a name of the session takes it while it is free:
// creating it takes a new tag that a peer process follows, and his object is
// neither opened, changed nor removed.
void TestSharedMemory::takenNameGivesNewTag()
{
    QFETCH(ZeTaken, kind);
    if (::geteuid() != 0)
        QSKIP("objects of another user need root");
    const QString name = uniqueName();
    const QByteArray taken = segment(name);
    // The segment name begins with a slash, so appending it to /dev/shm gives the object's path.
    const QByteArray path = "/dev/shm" + taken;
    const QByteArray target = QFile::encodeName(QDir::homePath()) + "/target";
    // Tries both rmdir and unlink, since only one of them fits the kind of object that was made.
    auto unlinkTaken = qScopeGuard([&] {
        ::rmdir(path.constData());
        ::unlink(path.constData());
        ::unlink(target.constData());
    });
    bool made = false;
    switch (kind) {
    case ZeTaken::PrivateFile:
    case ZeTaken::PublicFullFile: {
        const bool full = kind == ZeTaken::PublicFullFile;
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL, full ? 0644 : 0600);
        // fchmod sets the mode again in case the umask cut bits at creation. 8392704 is 8388652
        // rounded up to a 4096-byte page, the size the create below would give.
        made = fd >= 0 && ::fchmod(fd, full ? 0644 : 0600) == 0 && ::ftruncate(fd, full ? 8392704 : 4096) == 0
            && ::fchown(fd, 65534, 65534) == 0;
        if (fd >= 0)
            ::close(fd);
        break;
    }
    case ZeTaken::Fifo:
        made = ::mkfifo(path.constData(), 0600) == 0 && ::chown(path.constData(), 65534, 65534) == 0;
        break;
    case ZeTaken::SymbolicLink:
        made = ::symlink(target.constData(), path.constData()) == 0
            && ::lchown(path.constData(), 65534, 65534) == 0;
        break;
    case ZeTaken::Folder:
        made = ::mkdir(path.constData(), 0700) == 0 && ::chown(path.constData(), 65534, 65534) == 0;
        break;
    }
    QVERIFY(made);
    const ZsSeen before = seen(path);

    // The taken check reports the object, whatever its kind.
    QVERIFY(ZcSharedMemory::takenByAnotherUser(wide(name).c_str()));
    ZcSharedMemory memory(wide(name).c_str());
    QVERIFY(!memory.attach());
    // Attach refuses the other user's object, but create succeeds by moving the session to a new
    // tag.
    QVERIFY(memory.create(8388652));
    QVERIFY(memory.size() >= 8388652u);
    const QByteArray fresh = segment(name);
    QVERIFY(fresh != taken);
    QVERIFY(!ZcSharedMemory::takenByAnotherUser(wide(name).c_str()));
    // claimName succeeds and keeps the fresh segment name rather than picking yet another one.
    QVERIFY(ZcSharedMemory::claimName(wide(name).c_str()));
    QCOMPARE(segment(name), fresh);
    QFile tag(runtimeFolder() + "/shared-memory-tag");
    QVERIFY(tag.open(QIODevice::ReadOnly));
    // The new tag is written back to the tag file, where other processes of the session read it.
    QVERIFY(fresh.endsWith("." + tag.readAll()));
    QCOMPARE(QFileInfo(QFile::decodeName("/dev/shm" + fresh)).ownerId(), ::getuid());

    // A peer process finds the block under the new tag.
    memcpy(memory.data(), "newtag!!", 8);
    QProcess process;
    process.start(peer(), {"read", name});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardOutput(), QByteArray::number(memory.size()) + " newtag!!\n");

    // Remove unlinks only the fresh block of ours.
    QVERIFY(memory.remove());
    QVERIFY(!QFileInfo::exists(QFile::decodeName("/dev/shm" + fresh)));
    const ZsSeen after = seen(path);
    // The other user's object keeps its mode, owner and size, and a link's target is never created
    // through it.
    QCOMPARE(after.mode, before.mode);
    QCOMPARE(after.owner, uid_t(65534));
    QCOMPARE(after.size, before.size);
    QVERIFY(!QFileInfo::exists(QFile::decodeName(target)));
}

// A block made before the tag was replaced is still found by its name in
// this process, and removed by the object that made it; new blocks go under
// the new tag.
void TestSharedMemory::blocksOfAnEarlierTagStayReachable()
{
    if (::geteuid() != 0)
        QSKIP("objects of another user need root");
    const QString early = uniqueName();
    ZcSharedMemory earlyBlock(wide(early).c_str());
    // This block is made under the first tag, before anything is taken.
    QVERIFY(earlyBlock.create(4096));
    const QByteArray earlySegment = segment(early);
    memcpy(earlyBlock.data(), "early!!!", 8);

    // Another name of the session, taken: its creation replaces the tag.
    const QString takenName = uniqueName();
    const QByteArray taken = segment(takenName);
    const int fd = ::shm_open(taken.constData(), O_RDWR | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    const bool made = ::fchown(fd, 65534, 65534) == 0;
    ::close(fd);
    auto unlinkTaken = qScopeGuard([&] { ::shm_unlink(taken.constData()); });
    QVERIFY(made);
    ZcSharedMemory later(wide(takenName).c_str());
    QVERIFY(later.create(4096));
    // Creating the taken name replaced the tag, so the early key now maps to a different segment
    // name.
    QVERIFY(segment(early) != earlySegment);

    ZcSharedMemory reader(wide(early).c_str());
    // A new object for the early key still reaches the block made under the old tag in this
    // process.
    QVERIFY(reader.attach());
    QCOMPARE(QByteArray(static_cast<const char*>(reader.data()), 8), QByteArray("early!!!"));
    // The object that made the early block removes its old segment, and after that the key no
    // longer attaches.
    QVERIFY(earlyBlock.remove());
    QVERIFY(!QFileInfo::exists(QFile::decodeName("/dev/shm" + earlySegment)));
    QVERIFY(!reader.attach());
    QVERIFY(later.remove());
}

void TestSharedMemory::lockFileSymlinkRefused()
{
    const QString name = uniqueName();
    ZcSharedMemory memory(wide(name).c_str());
    const QString lockPath = runtimeFolder() + '/' + memory.mutexName();
    const QString target = QDir::homePath() + "/target";
    // A symbolic link is planted where the lock file would go, pointing at a path in the home
    // folder.
    QVERIFY(QFile::link(target, lockPath));
    // Lock refuses the link, and its target is never created.
    QVERIFY(!memory.lock());
    QVERIFY(!memory.isLocked());
    QVERIFY(!QFile::exists(target));
    QFile::remove(lockPath);
}

void TestSharedMemory::lockUnlockPairs()
{
    ZcSharedMemory memory(wide(uniqueName()).c_str());
    // Unlock without a held lock fails.
    QVERIFY(!memory.unlock());
    QVERIFY(memory.lock());
    QVERIFY(memory.lock()); // already held: no second wait on our own lock
    const QByteArray path = QFile::encodeName(runtimeFolder() + '/' + memory.mutexName());
    const int fd = ::open(path.constData(), O_RDWR);
    QVERIFY(fd >= 0);
    // A second open of the lock file gets a separate open file description, so flock from it
    // conflicts while the lock is held and succeeds after unlock.
    QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), -1);
    QVERIFY(memory.unlock());
    QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    ::close(fd);

    // Detach and destruction release a held lock.
    QVERIFY(memory.lock());
    QVERIFY(memory.detach());
    QVERIFY(!memory.isLocked());
    QFile::remove(QFile::decodeName(path));
}

// Segment names end in the session's random tag, kept where only this user
// can read it; a damaged tag is made anew.
void TestSharedMemory::segmentNamesCarryTheSessionTag()
{
    const QByteArray name = segment("Quillet_Tag");
    QFile tag(runtimeFolder() + "/shared-memory-tag");
    QVERIFY(tag.open(QIODevice::ReadOnly));
    const QByteArray stored = tag.readAll();
    tag.close();
    // The tag is 32 lowercase hex digits.
    QVERIFY2(QRegularExpression("^[0-9a-f]{32}$").match(QString::fromLatin1(stored)).hasMatch(), stored.constData());
    // A segment name is the key, the uid and the tag, joined by dots after a leading slash.
    QCOMPARE(name, "/Quillet_Tag." + QByteArray::number(::getuid()) + "." + stored);
    QCOMPARE(int(tag.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)), 0);
    // The tag is read back unchanged, so the segment name stays stable across calls.
    QCOMPARE(segment("Quillet_Tag"), name);

    QVERIFY(tag.open(QIODevice::WriteOnly));
    tag.write("not a tag");
    tag.close();
    // The damaged tag is replaced, the new tag is written to the file, and it is then used
    // steadily.
    const QByteArray fresh = segment("Quillet_Tag");
    QVERIFY(fresh != name);
    QVERIFY(tag.open(QIODevice::ReadOnly));
    QVERIFY(fresh.endsWith("." + tag.readAll()));
    QCOMPARE(segment("Quillet_Tag"), fresh);
}

// The runtime folder removed under a running session (a cleaner of /tmp): the
// lock is taken where the others look, and a process started later still
// finds the block.
void TestSharedMemory::blocksOutliveTheRuntimeFolder()
{
    const QString name = uniqueName();
    ZcSharedMemory memory(wide(name).c_str());
    QVERIFY(memory.create(4096));
    memcpy(memory.data(), "survived", 8);
    QVERIFY(memory.lock());
    QVERIFY(memory.unlock());
    // The whole runtime folder is deleted while the block stays mapped.
    QVERIFY(QDir(runtimeFolderPath()).removeRecursively());

    QVERIFY(memory.lock());
    // Locking again puts the lock file back at the expected path.
    QVERIFY(QFileInfo::exists(runtimeFolderPath() + '/' + memory.mutexName()));
    QVERIFY(memory.unlock());
    QProcess process;
    process.start(peer(), {"read", name});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardOutput(), QByteArray::number(memory.size()) + " survived\n");
}

// /dev/shm is full (anyone may fill it): a block made before keeps every
// page, one that finds no room fails with that reason and leaves nothing.
void TestSharedMemory::fullSharedMemory()
{
    SKIP_WITHOUT_SMALL_DISK();
    const QString folder = QString::fromLatin1(SmallDisk::SharedMemory);
    const SmallDisk::Scope mounted(folder);
    // A 1 MiB filesystem is mounted over the shared-memory folder; each block below is a quarter
    // of it.
    QVERIFY(SmallDisk::mount(folder, 1024 * 1024));
    const int blockSize = 256 * 1024;
    const QString early = uniqueName();
    ZcSharedMemory before(wide(early).c_str());
    QVERIFY(before.create(blockSize));
    // A sparse block of ours, as an earlier run might have left.
    const QString leftOver = uniqueName();
    const int fd = ::shm_open(segment(leftOver).constData(), O_RDWR | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    // ftruncate without writing reserves no pages, so the block stays sparse.
    const bool sparse = ::ftruncate(fd, blockSize) == 0;
    ::close(fd);
    QVERIFY(sparse);
    // The filesystem is then filled, leaving no free room.
    QVERIFY(SmallDisk::fill(folder));

    // Written in a child: a fault would end it, not the test.
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGBUS, SIG_DFL);
        std::memset(before.data(), 1, before.size());
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
             WIFSIGNALED(status) ? ::strsignal(WTERMSIG(status)) : "exited with an error");

    // Both a new key and the sparse leftover fail with NoRoom and leave no mapping.
    for (const QString& name : {uniqueName(), leftOver}) {
        ZcSharedMemory block(wide(name).c_str());
        QVERIFY2(!block.create(blockSize), qPrintable(name));
        QCOMPARE(block.failure(), ZcSharedMemory::ZeFailure::NoRoom);
        QVERIFY(!block.data());
        QCOMPARE(block.size(), 0u);
    }
    QStringList left = SmallDisk::entries(folder);
    // mid(1) drops the slash to get the file name. Only the filler and the early block may remain,
    // so the failed create also took away the sparse leftover.
    QStringList kept{"filler", QString::fromUtf8(segment(early).mid(1))};
    left.sort();
    kept.sort();
    QCOMPARE(left, kept);

    // With room again the same name is made.
    QVERIFY(SmallDisk::release(folder));
    ZcSharedMemory again(wide(leftOver).c_str());
    // Once there is room again, the same key is created and failure goes back to None.
    QVERIFY(again.create(blockSize));
    QCOMPARE(again.failure(), ZcSharedMemory::ZeFailure::None);
    QVERIFY(before.remove());
    QVERIFY(again.remove());
}

// Ways another user can keep a block from being made, each matched to the failure it should give.
enum class ZeBlocked { NoNames, FolderRefused, TakenEverywhere };
Q_DECLARE_METATYPE(ZeBlocked)
Q_DECLARE_METATYPE(ZcSharedMemory::ZeFailure)

void TestSharedMemory::failureTellsWhy_data()
{
    QTest::addColumn<ZeBlocked>("blocked");
    QTest::addColumn<ZcSharedMemory::ZeFailure>("failure");
    QTest::newRow("/dev/shm out of names") << ZeBlocked::NoNames << ZcSharedMemory::ZeFailure::NoRoom;
    QTest::newRow("runtime folder refused") << ZeBlocked::FolderRefused << ZcSharedMemory::ZeFailure::FolderNotPrivate;
    QTest::newRow("name taken, no new tag kept") << ZeBlocked::TakenEverywhere << ZcSharedMemory::ZeFailure::Taken;
}

// Another local user keeps a block from being made in several ways; each
// failure says which, so that the caller can tell the user.
void TestSharedMemory::failureTellsWhy()
{
    QFETCH(ZeBlocked, blocked);
    QFETCH(ZcSharedMemory::ZeFailure, failure);
    const QString shm = QString::fromLatin1(SmallDisk::SharedMemory);
    const SmallDisk::Scope mounted(shm);
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // A runtime folder of each row's own.
    const QString other = QDir::homePath() + "/runtime-" + QString::number(int(blocked));
    const SmallDisk::Scope readOnly(other + "/quillet");
    // The guard puts the original runtime folder variable back when the test ends.
    const auto restore = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", runtime); });
    const QString name = uniqueName();
    QByteArray taken;
    const auto unlinkTaken = qScopeGuard([&] {
        if (!taken.isEmpty())
            ::unlink(("/dev/shm" + taken).constData());
    });
    switch (blocked) {
    case ZeBlocked::NoNames:
        SKIP_WITHOUT_SMALL_DISK();
        // A small mount whose names fillNames then uses up, so no new segment can be created.
        QVERIFY(SmallDisk::mount(shm, 1024 * 1024, 16));
        QVERIFY(SmallDisk::fillNames(shm));
        break;
    case ZeBlocked::FolderRefused:
        // The helper builds a folder that runtimeFolder refuses, and the variable points at it.
        QVERIFY(!TestSupport::refusedRuntimeFolder(other).isEmpty());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(other));
        QVERIFY(runtimeFolder().isEmpty());
        break;
    case ZeBlocked::TakenEverywhere: {
        SKIP_WITHOUT_SMALL_DISK(); // root, for an object of another user
        QVERIFY(QDir().mkpath(other));
        // 0x7700 gives the owner read, write and execute access and nobody else.
        QVERIFY(QFile::setPermissions(other, QFile::Permissions(0x7700)));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(other));
        // The name is taken under this row's tag by another uid.
        taken = segment(name);
        const int fd = ::open(("/dev/shm" + taken).constData(), O_RDWR | O_CREAT | O_EXCL, 0600);
        const bool made = fd >= 0 && ::fchown(fd, 65534, 65534) == 0;
        if (fd >= 0)
            ::close(fd);
        QVERIFY(made);
        // No new tag can be written.
        QVERIFY(SmallDisk::readOnly(other + "/quillet"));
        // The folder is held as it was judged: looked at again, it is the read-only one.
        qputenv("XDG_RUNTIME_DIR", runtime);
        QVERIFY(!runtimeFolder().isEmpty());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(other));
        break;
    }
    }
    // Create fails, failure names the expected cause, and nothing stays mapped.
    ZcSharedMemory block(wide(name).c_str());
    QVERIFY(!block.create(4096));
    QCOMPARE(block.failure(), failure);
    QVERIFY(!block.data());
}

QTEST_GUILESS_MAIN(TestSharedMemory)
#include "tst_zcsharedmemory.moc"
