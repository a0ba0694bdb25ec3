// File work off the caller's thread: jobs bounded per file system, jobs of
// one path sharing its look, the answer or a time-out on the caller's thread,
// a file system that stopped answering failing only its own jobs, and a job
// that never returns holds neither the caller nor the process's end.
#include "database.h"
#include "detachedread.h"
#include "pathhelpers.h"
#include "programlauncher.h"
#include "scriptrunner.h"
#include "smalldisk.h"
#include "stuckmount.h"
#include "zcpathjobs.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QSemaphore>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

int descriptorCount()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size();
}

// Processes `pid` started, and theirs, but a stuckfs and its own.
int processCount(int pid = ::getpid())
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(QStringLiteral("/proc/%1/task/%2/children").arg(pid).arg(task));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& child : children.readAll().split(' ')) {
            QFile name(QStringLiteral("/proc/%1/comm").arg(child.toInt()));
            if (child.toInt() <= 0 || (name.open(QIODevice::ReadOnly) && name.readAll() == "stuckfs\n"))
                continue;
            count += 1 + processCount(child.toInt());
        }
    }
    return count;
}

// Work that waits as a read on a share that went away does, until let go.
struct StuckWork
{
    std::shared_ptr<QSemaphore> gate = std::make_shared<QSemaphore>();
    std::shared_ptr<std::atomic<int>> ran = std::make_shared<std::atomic<int>>(0);
    std::function<void()> work() const
    {
        const std::shared_ptr<QSemaphore> held = gate;
        const std::shared_ptr<std::atomic<int>> count = ran;
        return [held, count] {
            ++*count;
            held->acquire();
            held->release(); // one let go lets all go
        };
    }
    ~StuckWork() { gate->release(); }
};

using Statuses = QList<ZcPathJobs::ZeStatus>;

// What a job was told: its path, its answer, the folder a refusal named,
// whether its file was copied whole, and when.
struct Told
{
    QString path;
    ZcPathJobs::ZeStatus status = ZcPathJobs::Busy;
    QString named;
    bool copied = false;
    qint64 atMsecs = 0;
};

// A job of `path` whose work says whether it did what it was for; what it
// is told goes to *told.
void doJob(QObject* context, const QString& path, QList<Told>* told, const QElapsedTimer& clock, int bound,
           const std::function<bool()>& work)
{
    auto done = std::make_shared<bool>(false);
    const auto tell = [told, path, done, &clock](ZcPathJobs::ZeStatus status) {
        told->append(Told{path, status, status == ZcPathJobs::NotAnswering ? ZcPathJobs::fileSystemOf(path) : QString(),
                          status == ZcPathJobs::Answered && *done, clock.elapsed()});
    };
    const ZcPathJobs::ZeStatus started = ZcPathJobs::start(
        path, context, [work, done] { *done = work(); }, tell, bound);
    if (started != ZcPathJobs::Answered)
        tell(started);
}

// A job that reads `path` as a sound's copy does (a child finds and reads
// it), after `before` on its thread.
void readJob(QObject* context, const QString& path, QList<Told>* told, const QElapsedTimer& clock,
             int bound = ZcPathJobs::kDefaultTimeoutMs, const std::function<void()>& before = nullptr,
             int afterMsecs = 0)
{
    doJob(context, path, told, clock, bound, [path, before, afterMsecs] {
        if (before)
            before();
        const int out = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        const bool copied = DetachedRead::copy(path, 16 << 20, out) == DetachedRead::Copied;
        ::close(out);
        if (afterMsecs > 0)
            QThread::msleep(afterMsecs);
        return copied;
    });
}

bool writeFile(const QString& path, int bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(QByteArray(bytes, 'r')) == bytes;
}

QString describe(const QList<Told>& told)
{
    QStringList lines;
    for (const Told& one : told)
        lines << QStringLiteral("%1: %2 %3 %4 at %5 ms")
                     .arg(one.path)
                     .arg(int(one.status))
                     .arg(one.named)
                     .arg(one.copied ? "copied" : "")
                     .arg(one.atMsecs);
    return lines.join('\n');
}

// The children's works of these tests.
void walkRoad(const ZcPathJobs::ZsChildArgs& given, ZcPathJobs::ZsChildReply*)
{
    char last[NAME_MAX + 1];
    const int folder = ZcPathJobs::walkTo(ZcPathJobs::kChildChannel, given.string(0), true, last);
    if (folder >= 0)
        ZcPathJobs::aboutToWaitIn(ZcPathJobs::kChildChannel, folder);
}
ZC_CHILD_WORK(walkRoad);

// Counts its standard descriptors on /dev/null, and the others it holds.
void countDescriptors(const ZcPathJobs::ZsChildArgs&, ZcPathJobs::ZsChildReply* answer)
{
    struct stat nowhere;
    if (::stat("/dev/null", &nowhere) != 0)
        return;
    for (int fd = 0; fd < 3; ++fd) {
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == nowhere.st_rdev)
            ++answer->values[0];
    }
    for (int fd = 3; fd < 4096; ++fd)
        answer->values[1] += ::fcntl(fd, F_GETFD) >= 0;
}
ZC_CHILD_WORK(countDescriptors);

// Whether its path opens through the road.
void openRoad(const ZcPathJobs::ZsChildArgs& given, ZcPathJobs::ZsChildReply* answer)
{
    answer->values[0] = ZcPathJobs::openThrough(ZcPathJobs::kChildChannel, given.string(0), O_PATH) >= 0;
}
ZC_CHILD_WORK(openRoad);

void answerSeven(const ZcPathJobs::ZsChildArgs&, ZcPathJobs::ZsChildReply* answer)
{
    answer->values[0] = 7;
}
ZC_CHILD_WORK(answerSeven);

void sleepFor(qint64 msecs)
{
    struct timespec wait = {time_t(msecs / 1000), long(msecs % 1000) * 1000000L};
    ::nanosleep(&wait, nullptr);
}

void lookSlowly(const ZcPathJobs::ZsChildArgs& given, ZcPathJobs::ZsChildReply*)
{
    sleepFor(given.numbers[0]);
}
ZC_CHILD_WORK(lookSlowly);

void lookAtNothing(const ZcPathJobs::ZsChildArgs&, ZcPathJobs::ZsChildReply*)
{
}
ZC_CHILD_WORK(lookAtNothing);

void makeFile(const ZcPathJobs::ZsChildArgs& given, ZcPathJobs::ZsChildReply*)
{
    ::close(::open(given.string(0), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
}
ZC_CHILD_WORK(makeFile);

void makeFileSlowly(const ZcPathJobs::ZsChildArgs& given, ZcPathJobs::ZsChildReply* answer)
{
    sleepFor(given.numbers[0]);
    makeFile(given, answer);
}
ZC_CHILD_WORK(makeFileSlowly);

void settleSlowly(const ZcPathJobs::ZsChildArgs& given, bool keep, ZcPathJobs::ZsChildReply* answer)
{
    sleepFor(given.numbers[1]);
    answer->values[0] = keep ? 1 : 2;
    if (!keep)
        ::unlink(given.string(0));
}
ZC_CHILD_WORK(settleSlowly);

// `programs` started as a helper is: with its arguments and a socket on its
// channel, as `uid`, each asked for a child of every work number of
// `works`. The programs that made one; a program that neither ends nor
// serves within a few seconds is ended. Those that could not be started go
// to *notStarted.
QStringList madeChildren(const QStringList& programs, uid_t uid, const QList<quint32>& works,
                         QStringList* notStarted = nullptr)
{
    struct Started
    {
        QString program;
        pid_t pid = -1;
        std::vector<int> channels;
    };
    std::vector<Started> started;
    for (const QString& program : programs) {
        int helper[2];
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, helper) != 0)
            return {QStringLiteral("no socket")};
        const QByteArray file = QFile::encodeName(program);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setpgid(0, 0);
            if (::dup2(helper[1], ZcPathJobs::kHelperChannel) < 0)
                ::_exit(127);
            ::syscall(SYS_close_range, ZcPathJobs::kHelperChannel + 1, ~0u, 0u);
            // Another user's run of a program of ours (which may look up a
            // host by its argument) reaches no network.
            if (uid != ::getuid()
                && (::unshare(CLONE_NEWNET) != 0 || ::setgroups(0, nullptr) != 0 || ::setresgid(uid, uid, uid) != 0
                    || ::setresuid(uid, uid, uid) != 0))
                ::_exit(127);
            if (::chdir("/") != 0)
                ::_exit(127);
            ::execl(file.constData(), "quillet-path-helper", ZcPathJobs::kHelperMarker, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(helper[1]);
        Started one;
        one.program = program;
        one.pid = pid;
        for (const quint32 work : works) {
            int channel[2];
            if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, channel) != 0)
                break;
            ZcPathJobs::ZsChildRequest request;
            request.work = work;
            const size_t head = offsetof(ZcPathJobs::ZsChildRequest, args) + offsetof(ZcPathJobs::ZsChildArgs, bytes);
            ZcPathJobs::sendMessage(helper[0], &request, head, &channel[1], 1, MSG_DONTWAIT);
            ::close(channel[1]);
            one.channels.push_back(channel[0]);
        }
        ::close(helper[0]); // a helper ends once it served what was asked
        started.push_back(one);
    }
    QElapsedTimer waited;
    waited.start();
    for (Started& one : started) {
        int status = 0;
        pid_t ended;
        while ((ended = ::waitpid(one.pid, &status, WNOHANG)) == 0 && waited.elapsed() < 3000)
            QThread::msleep(20);
        ::kill(-one.pid, SIGKILL);
        if (ended == 0) {
            ::kill(one.pid, SIGKILL);
            ::waitpid(one.pid, &status, 0);
        }
        if (notStarted && WIFEXITED(status) && WEXITSTATUS(status) == 127)
            *notStarted << one.program;
    }
    QStringList served;
    for (Started& one : started) {
        for (const int channel : one.channels) {
            struct pollfd said = {channel, POLLIN, 0};
            quint32 word = 0;
            if (::poll(&said, 1, 1000) == 1 && ::recv(channel, &word, sizeof word, MSG_DONTWAIT) == ssize_t(sizeof word)
                && word == ZcPathJobs::kChildMade && !served.contains(one.program))
                served << one.program;
            ::close(channel);
        }
    }
    return served;
}

QList<quint32> numbers(quint32 from, quint32 to)
{
    QList<quint32> all;
    for (quint32 n = from; n <= to; ++n)
        all << n;
    return all;
}

// Work that first takes the road of `path` in a child, as a read does (its
// job is charged where it leads), then does `work` unless refused there.
std::function<void()> roadThen(const QString& path, const std::function<void()>& work)
{
    const QByteArray native = QFile::encodeName(path);
    return [native, work] {
        ZcPathJobs::ZsChildReply reply;
        ZcPathJobs::ZsChildArgs args;
        args.add(native);
        ZcPathJobs::callInChild(walkRoad, args, &reply);
        if (ZcPathJobs::isWanted())
            work();
    };
}

}

class TestPathJobs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Two file systems of their own, made after the jobs read the mount
        // table once; the work never looks into them.
        QObject context;
        bool answered = false;
        QCOMPARE(ZcPathJobs::start(QDir::home().filePath("first"), &context, [] {},
                                   [&](ZcPathJobs::ZeStatus) { answered = true; }),
                 ZcPathJobs::Answered);
        QTRY_VERIFY(answered);
        if (!SmallDisk::unavailable().isEmpty())
            return;
        QVERIFY(SmallDisk::mount(shareA(), 1024 * 1024));
        QVERIFY(SmallDisk::mount(shareB(), 1024 * 1024));
    }
    void cleanupTestCase()
    {
        SmallDisk::unmount(shareA());
        SmallDisk::unmount(shareB());
    }
    void cleanup()
    {
        // Jobs let go by a test end before the next starts.
        QTRY_COMPARE_WITH_TIMEOUT(ZcPathJobs::runningJobs(), 0, 10000);
    }

    // The mount table is read again once it changed.
    void fileSystemByName()
    {
        // A compiled-in file lies on none of the disks.
        QCOMPARE(ZcPathJobs::fileSystemOf(":/Sounds/ring.mp3"), QStringLiteral(":"));
        SKIP_WITHOUT_SMALL_DISK();
        QCOMPARE(ZcPathJobs::fileSystemOf(shareA() + "/sub/ring.mp3"), shareA());
        QCOMPARE(ZcPathJobs::fileSystemOf(shareA()), shareA());
        QCOMPARE(ZcPathJobs::fileSystemOf(shareB() + "/./x/../ring.mp3"), shareB());
        // A sibling whose name begins alike is not on it.
        QVERIFY(ZcPathJobs::fileSystemOf(shareA() + "x/ring.mp3") != shareA());
        const QString later = QDir::home().filePath("later");
        QVERIFY(ZcPathJobs::fileSystemOf(later + "/ring.mp3") != later);
        QVERIFY(SmallDisk::mount(later, 1024 * 1024));
        QCOMPARE(ZcPathJobs::fileSystemOf(later + "/ring.mp3"), later);
        QVERIFY(SmallDisk::unmount(later));
        QVERIFY(ZcPathJobs::fileSystemOf(later + "/ring.mp3") != later);
    }

    void answersOnTheCallersThread()
    {
        QObject context;
        QThread* worker = nullptr;
        QThread* answeredOn = nullptr;
        int answers = 0;
        ZcPathJobs::ZeStatus got = ZcPathJobs::Busy;
        QString value;
        const auto started = ZcPathJobs::run<QString>(
            "/some/file", &context,
            [&worker] {
                worker = QThread::currentThread();
                return QStringLiteral("read");
            },
            [&](ZcPathJobs::ZeStatus status, const QString& result) {
                ++answers;
                got = status;
                value = result;
                answeredOn = QThread::currentThread();
            });
        QCOMPARE(started, ZcPathJobs::Answered);
        QTRY_COMPARE(answers, 1);
        QCOMPARE(got, ZcPathJobs::Answered);
        QCOMPARE(value, QStringLiteral("read"));
        QCOMPARE(answeredOn, QThread::currentThread());
        QVERIFY(worker != QThread::currentThread());
        QTRY_VERIFY(!ZcPathJobs::isBusy("/some/file"));
        // The bound passing later adds nothing.
        QTest::qWait(300);
        QCOMPARE(answers, 1);
    }

    // Jobs of one path wait for the first one's look and then each runs;
    // when that look does not answer they fail with it, and so does every
    // later job on its file system until it returns, but none elsewhere.
    void jobsOfOnePathShareItsLook_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::newRow("the look answers late") << true;
        QTest::newRow("the look does not answer") << false;
    }
    void jobsOfOnePathShareItsLook()
    {
        SKIP_WITHOUT_SMALL_DISK();
        QFETCH(bool, answers);
        const int bound = answers ? 20000 : 300;
        StuckWork stuck;
        QObject context;
        Statuses first;
        Statuses others;
        std::atomic<int> ran{0};
        const QString file = shareA() + "/ring.mp3";
        const int before = threadCount();
        QCOMPARE(ZcPathJobs::start(file, &context, stuck.work(), [&](ZcPathJobs::ZeStatus s) { first << s; }, bound),
                 ZcPathJobs::Answered);
        QTRY_COMPARE(*stuck.ran, 1);
        for (int i = 0; i < 8; ++i) {
            // The same path, also as spelled otherwise.
            const QString path = i % 2 ? file : shareA() + "/.//ring.mp3";
            QCOMPARE(ZcPathJobs::start(path, &context, [&ran] { ++ran; }, [&](ZcPathJobs::ZeStatus s) { others << s; },
                                       bound),
                     ZcPathJobs::Answered);
        }
        QTest::qWait(100);
        QCOMPARE(ran.load(), 0);
        QCOMPARE(ZcPathJobs::runningJobs(), 1);
        QVERIFY2(threadCount() <= before + 1,
                 qPrintable(QStringLiteral("%1 threads, %2 before").arg(threadCount()).arg(before)));
        QVERIFY(ZcPathJobs::isBusy(file));
        if (answers) {
            stuck.gate->release();
            QTRY_COMPARE(others.size(), 8);
            QCOMPARE(others, Statuses() << ZcPathJobs::Answered << ZcPathJobs::Answered << ZcPathJobs::Answered
                                        << ZcPathJobs::Answered << ZcPathJobs::Answered << ZcPathJobs::Answered
                                        << ZcPathJobs::Answered << ZcPathJobs::Answered);
            QCOMPARE(ran.load(), 8);
            QCOMPARE(first, Statuses{ZcPathJobs::Answered});
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(others.size(), 8, 10000);
        QCOMPARE(first, Statuses{ZcPathJobs::TimedOut});
        QCOMPARE(others.count(ZcPathJobs::NotAnswering), 8);
        QCOMPARE(ran.load(), 0);
        // Told at once while it has not returned, with its folder.
        for (const QString& path : {file, shareA() + "/other.png"})
            QCOMPARE(ZcPathJobs::start(path, &context, [] {}, [](ZcPathJobs::ZeStatus) {}), ZcPathJobs::NotAnswering);
        QCOMPARE(ZcPathJobs::fileSystemOf(file), shareA());
        // Other file systems answer.
        Statuses elsewhere;
        for (const QString& path : {shareB() + "/ring.mp3", QDir::home().filePath("ring.mp3")})
            QCOMPARE(ZcPathJobs::start(path, &context, [] {}, [&](ZcPathJobs::ZeStatus s) { elsewhere << s; }),
                     ZcPathJobs::Answered);
        QTRY_COMPARE(elsewhere, Statuses() << ZcPathJobs::Answered << ZcPathJobs::Answered);
        // Once it returned, its file system is asked again.
        stuck.gate->release();
        QTRY_VERIFY(!ZcPathJobs::isBusy(file));
        QTest::qWait(100);
        QCOMPARE(first.size(), 1); // nothing late after the time-out
        Statuses again;
        QCOMPARE(ZcPathJobs::start(file, &context, [] {}, [&](ZcPathJobs::ZeStatus s) { again << s; }),
                 ZcPathJobs::Answered);
        QTRY_COMPARE(again, Statuses{ZcPathJobs::Answered});
    }

    // Distinct paths of one file system that does not answer take at most
    // kMaxJobsPerFileSystem threads; the others wait, and fail with them.
    // Another file system is not held back.
    void threadsBoundedPerFileSystem()
    {
        SKIP_WITHOUT_SMALL_DISK();
        const int bound = ZcPathJobs::kMaxJobsPerFileSystem;
        StuckWork stuck;
        QObject context;
        Statuses answers;
        const int before = threadCount();
        for (int i = 0; i < 3 * bound; ++i) {
            QCOMPARE(ZcPathJobs::start(QStringLiteral("%1/%2.png").arg(shareA()).arg(i), &context, stuck.work(),
                                       [&answers](ZcPathJobs::ZeStatus s) { answers << s; }, 400),
                     ZcPathJobs::Answered);
        }
        QTRY_COMPARE(stuck.ran->load(), bound);
        QCOMPARE(ZcPathJobs::runningJobs(), bound);
        QVERIFY2(threadCount() <= before + bound,
                 qPrintable(QStringLiteral("%1 threads, %2 before").arg(threadCount()).arg(before)));
        bool elsewhere = false;
        QCOMPARE(ZcPathJobs::start(shareB() + "/ring.mp3", &context, [] {},
                                   [&](ZcPathJobs::ZeStatus s) { elsewhere = s == ZcPathJobs::Answered; }),
                 ZcPathJobs::Answered);
        QTRY_VERIFY(elsewhere);
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 3 * bound, 10000);
        QCOMPARE(answers.count(ZcPathJobs::TimedOut), bound);
        QCOMPARE(answers.count(ZcPathJobs::NotAnswering), 2 * bound);
        QCOMPARE(stuck.ran->load(), bound);
        QVERIFY(threadCount() <= before + bound);
    }

    // A job whose path leads through links into another file system is
    // charged there: once it passed its bound, jobs of its path and of that
    // file system are refused, naming it, and so is a walk through a link
    // into it, while the file system of the link's name answers.
    void chargedWhereItsLinksLead_data()
    {
        QTest::addColumn<QStringList>("links"); // name in HOME = target, "@" for shareA
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("other"); // another file of shareA through a link
        QTest::newRow("a folder link") << QStringList{"toA=@"} << "toA/ring.mp3"
                                       << "toA/other.png";
        QTest::newRow("a file link") << QStringList{"ring-link.mp3=@/ring.mp3", "other-link.png=@/other.png"}
                                     << "ring-link.mp3" << "other-link.png";
        QTest::newRow("a relative link through ..")
            << QStringList{"relA=shareA/sub/.."} << "relA/ring.mp3" << "relA/other.png";
        QTest::newRow("a link to a link") << QStringList{"firstA=@", "secondA=firstA"} << "secondA/ring.mp3"
                                          << "firstA/other.png";
    }
    void chargedWhereItsLinksLead()
    {
        SKIP_WITHOUT_SMALL_DISK();
        QFETCH(QStringList, links);
        QFETCH(QString, path);
        QFETCH(QString, other);
        QVERIFY(QDir(shareA()).mkpath("sub"));
        for (const QString& link : links) {
            const QString name = QDir::home().filePath(link.section('=', 0, 0));
            const QString target = link.section('=', 1).replace("@", shareA());
            QFile::remove(name);
            QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()), 0);
        }
        const QString through = QDir::home().filePath(path);
        StuckWork stuck;
        QObject context;
        Statuses first;
        QCOMPARE(ZcPathJobs::start(through, &context, roadThen(through, stuck.work()),
                                   [&](ZcPathJobs::ZeStatus s) { first << s; }, 2000),
                 ZcPathJobs::Answered);
        QTRY_COMPARE(*stuck.ran, 1);
        QTRY_COMPARE_WITH_TIMEOUT(first, Statuses{ZcPathJobs::TimedOut}, 10000);
        // Its path and its file system are refused at once, naming it.
        for (const QString& refused : {through, shareA() + "/third.png"}) {
            QCOMPARE(ZcPathJobs::start(refused, &context, [] {}, [](ZcPathJobs::ZeStatus) {}),
                     ZcPathJobs::NotAnswering);
            QCOMPARE(ZcPathJobs::fileSystemOf(refused), shareA());
        }
        // Another file through a link is refused once its road gets there.
        Statuses others;
        std::atomic<int> ran{0};
        const QString otherPath = QDir::home().filePath(other);
        QCOMPARE(ZcPathJobs::start(otherPath, &context, roadThen(otherPath, [&ran] { ++ran; }),
                                   [&](ZcPathJobs::ZeStatus s) { others << s; }),
                 ZcPathJobs::Answered);
        QTRY_COMPARE(others, Statuses{ZcPathJobs::NotAnswering});
        QCOMPARE(ZcPathJobs::fileSystemOf(otherPath), shareA());
        // The file system of the links' names answers.
        Statuses home;
        const QString homeFile = QDir::home().filePath("ring.mp3");
        QCOMPARE(ZcPathJobs::start(homeFile, &context, roadThen(homeFile, [&ran] { ++ran; }),
                                   [&](ZcPathJobs::ZeStatus s) { home << s; }),
                 ZcPathJobs::Answered);
        QTRY_COMPARE(home, Statuses{ZcPathJobs::Answered});
        QCOMPARE(ran.load(), 1);
        stuck.gate->release();
        QTRY_VERIFY(!ZcPathJobs::isBusy(through));
        for (const QString& link : links)
            QFile::remove(QDir::home().filePath(link.section('=', 0, 0)));
    }

    // A job whose path leads through a link into a file system whose places
    // are all taken waits for one, holding no thread meanwhile, and its work
    // runs again once it has one.
    void placeTakenWhereTheLinkLeads()
    {
        SKIP_WITHOUT_SMALL_DISK();
        const QString link = QDir::home().filePath("linkedA");
        QFile::remove(link);
        QVERIFY(QFile::link(shareA(), link));
        StuckWork stuck;
        QObject context;
        for (int i = 0; i < ZcPathJobs::kMaxJobsPerFileSystem; ++i)
            QCOMPARE(ZcPathJobs::start(QStringLiteral("%1/held-%2.png").arg(shareA()).arg(i), &context, stuck.work(),
                                       [](ZcPathJobs::ZeStatus) {}, 20000),
                     ZcPathJobs::Answered);
        QTRY_COMPARE(stuck.ran->load(), ZcPathJobs::kMaxJobsPerFileSystem);
        const int threads = threadCount();
        std::atomic<int> ran{0};
        Statuses through;
        QCOMPARE(ZcPathJobs::start(link + "/free.png", &context, roadThen(link + "/free.png", [&ran] { ++ran; }),
                                   [&](ZcPathJobs::ZeStatus s) { through << s; }, 20000),
                 ZcPathJobs::Answered);
        QTest::qWait(300);
        QCOMPARE(ran.load(), 0);
        QTRY_COMPARE(ZcPathJobs::runningJobs(), ZcPathJobs::kMaxJobsPerFileSystem);
        QTRY_COMPARE(threadCount(), threads);
        QVERIFY(through.isEmpty());
        stuck.gate->release();
        QTRY_COMPARE(through, Statuses{ZcPathJobs::Answered});
        QCOMPARE(ran.load(), 1);
        QFile::remove(link);
    }

    // A hundred jobs through links into a share answering each request in
    // 2 s: those waiting for a place there hold no thread, child or
    // descriptor, so what the program holds stays under a ceiling that does
    // not grow with their number, and beside them a local job and a database
    // save succeed, within a desktop's limit of descriptors.
    void waitingJobsHoldNothing()
    {
        const QDir home = QDir::home();
        const QString source = home.filePath("source-many");
        QDir(source).removeRecursively();
        QVERIFY(QDir().mkpath(source));
        for (int i = 0; i < 8; ++i)
            QVERIFY(writeFile(QStringLiteral("%1/ring-%2").arg(source).arg(i), 4096));
        const QString shared = home.filePath("slow-share");
        TestSupport::StuckMount share(QStringLiteral(STUCKFS_HELPER), source, shared, 2, {"STUCKFS_THREADS=1"});
        if (!share.unavailable().isEmpty())
            QSKIP(qPrintable(share.unavailable()));
        const QString local = home.filePath("ring.wav");
        QVERIFY(writeFile(local, 4096));
        const int jobs = 100;
        for (int i = 0; i < jobs; ++i) {
            const QString name = home.filePath(QStringLiteral("many-%1.wav").arg(i));
            QFile::remove(name);
            QVERIFY(QFile::link(QStringLiteral("%1/ring-%2").arg(shared).arg(i % 8), name));
        }
        struct rlimit kept;
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &kept), 0);
        struct rlimit lowered = kept;
        lowered.rlim_cur = qMin<rlim_t>(kept.rlim_cur, 400);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
        const auto restore = qScopeGuard([&kept] { ::setrlimit(RLIMIT_NOFILE, &kept); });
        ZcPathJobs::startHelper();
        const int threads = threadCount();
        const int descriptors = descriptorCount();
        const int processes = processCount();

        QList<Told> told;
        QElapsedTimer clock;
        clock.start();
        auto context = std::make_unique<QObject>();
        // A bound that outlasts the stand-in's looks, one name at a time.
        for (int i = 0; i < jobs; ++i)
            readJob(context.get(), home.filePath(QStringLiteral("many-%1.wav").arg(i)), &told, clock, 30000);
        // From the start on: the places of the links' disk and the share's.
        int mostThreads = 0;
        int mostDescriptors = 0;
        int mostProcesses = 0;
        for (int i = 0; i < 10; ++i) {
            mostThreads = qMax(mostThreads, threadCount());
            mostDescriptors = qMax(mostDescriptors, descriptorCount());
            mostProcesses = qMax(mostProcesses, processCount());
            QTest::qWait(250);
        }
        const QString held = QStringLiteral("%1 threads, %2 descriptors, %3 processes; before %4, %5, %6")
                                 .arg(mostThreads)
                                 .arg(mostDescriptors)
                                 .arg(mostProcesses)
                                 .arg(threads)
                                 .arg(descriptors)
                                 .arg(processes);
        const int places = ZcPathJobs::kMaxJobsPerFileSystem;
        QVERIFY2(mostThreads <= threads + 4 * places, qPrintable(held));
        QVERIFY2(mostDescriptors <= descriptors + 10 * places, qPrintable(held));
        QVERIFY2(mostProcesses <= processes + 4 * places, qPrintable(held));
        // Then only the share's places run.
        QTRY_VERIFY_WITH_TIMEOUT(ZcPathJobs::runningJobs() <= places, 10000);

        QList<Told> near;
        readJob(context.get(), local, &near, clock);
        QTRY_VERIFY_WITH_TIMEOUT(!near.isEmpty(), 2000);
        QVERIFY2(near.first().status == ZcPathJobs::Answered && near.first().copied, qPrintable(describe(near)));
        QCOMPARE(openDefaultDatabase(home.filePath("many.db")), ZeDatabaseStatus::Opened);
        QVERIFY(writeTogether([] {
            QSqlQuery query;
            if (!query.exec("CREATE TABLE saved (value INTEGER)") || !query.exec("INSERT INTO saved VALUES (1)"))
                return query.lastError();
            return QSqlError();
        }));
        closeDefaultDatabase();
        // None was refused: those waiting still wait.
        for (const Told& one : qAsConst(told))
            QVERIFY2(one.status == ZcPathJobs::Answered, qPrintable(describe(told)));
        context.reset();
        for (int i = 0; i < jobs; ++i)
            QFile::remove(home.filePath(QStringLiteral("many-%1.wav").arg(i)));
    }

    // Beside a share that stops answering, a busy or a slow one, or links
    // across disks, a job on a local file answers within a second and no
    // file system that answers is refused: a stall is charged where the
    // child of a job waits, and jobs waiting for a place hold none.
    void localFileAnswersBesideShares_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::newRow(".. after a link into a dead share") << "dotdot";
        QTest::newRow("a link changed between the first look and the open") << "changed";
        QTest::newRow("/proc/self/fd into a dead share") << "procself";
        QTest::newRow("/proc/<pid>/fd into a dead share") << "procpid";
        QTest::newRow("crossed links between two disks") << "crossed";
        QTest::newRow("a busy answering share, four more jobs through a link") << "busy";
        QTest::newRow("a share answering each step in 2 s") << "slow";
        QTest::newRow("two jobs of one path through a link") << "twice";
        QTest::newRow("output in a dead share's root whose attributes wait") << "rootout";
        QTest::newRow("a link to a dead share's root whose attributes wait") << "rootlink";
        QTest::newRow("a share answering each request in 3 s") << "slow3";
        QTest::newRow("a share reading 20 KB/s") << "trickle";
        QTest::newRow("a program and a script's output on a share answering each request in 3 s") << "programs";
        QTest::newRow("30 MB on a share answering each read in 60 ms") << "slowreads";
        QTest::newRow("ring.wav/ beside ring.wav") << "slash";
    }
    void localFileAnswersBesideShares()
    {
        QFETCH(QString, scene);
        const QDir home = QDir::home();
        const QString local = home.filePath("ring.wav");
        QVERIFY(writeFile(local, 4096));
        const bool dead = scene == "dotdot" || scene == "changed" || scene.startsWith("proc") || scene.startsWith("root");
        const QString shared = home.filePath("share");
        const QString source = home.filePath("source-share");
        QDir(source).removeRecursively();
        QVERIFY(QDir().mkpath(source));
        std::unique_ptr<TestSupport::StuckMount> share;
        if (scene == "crossed" || scene == "twice") {
            SKIP_WITHOUT_SMALL_DISK();
        } else if (scene != "slash") {
            int seconds = 60;
            QStringList settings;
            if (scene == "busy") {
                seconds = 0;
                settings << "STUCKFS_READ_RATE=100000" << "STUCKFS_THREADS=1";
                for (int i = 0; i < 8; ++i)
                    QVERIFY(writeFile(QStringLiteral("%1/big-%2").arg(source).arg(i), 250000));
            } else if (scene == "slow") {
                seconds = 2;
                settings << "STUCKFS_THREADS=1";
                for (int i = 0; i < 2; ++i)
                    QVERIFY(writeFile(QStringLiteral("%1/ring-%2").arg(source).arg(i), 4096));
            } else if (scene == "slow3") {
                seconds = 3;
                settings << "STUCKFS_THREADS=1";
                QVERIFY(writeFile(source + "/ring.wav", 4096));
            } else if (scene == "trickle") {
                seconds = 0;
                settings << "STUCKFS_READ_RATE=20000";
                QVERIFY(writeFile(source + "/ring.wav", 150000));
            } else if (scene == "slowreads") {
                seconds = 0;
                settings << "STUCKFS_READ_MSECS=60";
                QVERIFY(writeFile(source + "/ring.wav", 30 << 20));
            } else if (scene == "programs") {
                seconds = 3;
                settings << "STUCKFS_THREADS=1" << "STUCKFS_WRITABLE=1";
                QVERIFY(writeFile(source + "/old.log", 100));
                QFile tool(source + "/tool");
                QVERIFY(tool.open(QIODevice::WriteOnly));
                tool.write("#!/bin/sh\n: > \"$1\"\n");
                tool.close();
                QVERIFY(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            } else {
                if (scene.startsWith("root"))
                    settings << "STUCKFS_ROOT_SECONDS=60";
                QVERIFY(writeFile(source + "/ring.wav", 4096));
            }
            share.reset(new TestSupport::StuckMount(QStringLiteral(STUCKFS_HELPER), source, shared, seconds, settings));
            if (!share->unavailable().isEmpty())
                QSKIP(qPrintable(share->unavailable()));
        }
        QStringList links;
        std::vector<int> held;
        const auto tidy = qScopeGuard([&] {
            for (const QString& name : qAsConst(links))
                QFile::remove(name);
            for (const int fd : held)
                ::close(fd);
        });
        const auto link = [&links](const QString& name, const QString& target) {
            QFile::remove(name);
            links << name;
            return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()) == 0;
        };

        QObject context;
        QList<Told> told;
        QElapsedTimer clock;
        clock.start();
        int expected = 0;
        if (scene == "dotdot") {
            QVERIFY(link(home.filePath("lk"), shared + "/sub"));
            readJob(&context, home.filePath("lk/../ring.wav"), &told, clock, 300);
            expected = 1;
        } else if (scene == "changed") {
            QDir(home.filePath("near")).removeRecursively();
            QVERIFY(QDir().mkpath(home.filePath("near")));
            QVERIFY(writeFile(home.filePath("near/ring.wav"), 4096));
            QVERIFY(link(home.filePath("flip"), home.filePath("near")));
            const QString path = home.filePath("flip/ring.wav");
            const QByteArray native = QFile::encodeName(path);
            auto looked = std::make_shared<std::atomic<bool>>(false);
            auto gate = std::make_shared<QSemaphore>();
            readJob(&context, path, &told, clock, 3000, [native, looked, gate] {
                ZcPathJobs::ZsChildReply reply;
                ZcPathJobs::ZsChildArgs args;
                args.add(native);
                ZcPathJobs::callInChild(openRoad, args, &reply);
                *looked = reply.values[0] == 1;
                gate->acquire();
            });
            QTRY_VERIFY(*looked);
            QVERIFY(link(home.filePath("flip"), shared + "/sub"));
            gate->release();
            expected = 1;
        } else if (scene.startsWith("proc")) {
            const int folder = ::open(QFile::encodeName(shared).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            QVERIFY(folder >= 0);
            held.push_back(folder);
            const QString self = scene == "procself" ? QStringLiteral("self") : QString::number(::getpid());
            readJob(&context, QStringLiteral("/proc/%1/fd/%2/sub/ring.wav").arg(self).arg(folder), &told, clock, 300);
            expected = 1;
        } else if (scene == "crossed") {
            QVERIFY(link(shareA() + "/toB", shareB()));
            QVERIFY(link(shareB() + "/toA", shareA()));
            // More each way than either disk has places.
            for (int i = 0; i < 16; ++i) {
                QVERIFY(writeFile(QStringLiteral("%1/a-%2").arg(shareA()).arg(i), 1024));
                QVERIFY(writeFile(QStringLiteral("%1/b-%2").arg(shareB()).arg(i), 1024));
            }
            for (int i = 0; i < 16; ++i) {
                readJob(&context, QStringLiteral("%1/toB/b-%2").arg(shareA()).arg(i), &told, clock,
                        ZcPathJobs::kDefaultTimeoutMs, nullptr, 30);
                readJob(&context, QStringLiteral("%1/toA/a-%2").arg(shareB()).arg(i), &told, clock,
                        ZcPathJobs::kDefaultTimeoutMs, nullptr, 30);
            }
            expected = 32;
        } else if (scene == "busy") {
            for (int i = 0; i < ZcPathJobs::kMaxJobsPerFileSystem; ++i)
                readJob(&context, QStringLiteral("%1/big-%2").arg(shared).arg(i), &told, clock);
            QVERIFY(link(home.filePath("toS"), shared));
            for (int i = 0; i < 4; ++i)
                readJob(&context, home.filePath(QStringLiteral("toS/big-%1").arg(4 + i)), &told, clock);
            expected = 8;
        } else if (scene == "slow") {
            // Two: the stand-in looks at one name at a time.
            QVERIFY(link(home.filePath("toSlow"), shared));
            for (int i = 0; i < 2; ++i)
                readJob(&context, home.filePath(QStringLiteral("toSlow/ring-%1").arg(i)), &told, clock);
            expected = 2;
        } else if (scene.startsWith("root")) {
            // The second waits for the first's look and fails where it waits.
            QString path = shared + "/out.log";
            std::function<bool()> work = [path] { return ScriptRunner::openOutputFile(path).descriptor != nullptr; };
            if (scene == "rootlink") {
                path = home.filePath("toRoot");
                QVERIFY(link(path, shared));
                work = [path] {
                    const int out = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
                    const bool copied = DetachedRead::copy(path, 16 << 20, out) == DetachedRead::Copied;
                    ::close(out);
                    return copied;
                };
            }
            for (int i = 0; i < 2; ++i)
                doJob(&context, path, &told, clock, 300, work);
            expected = 2;
        } else if (scene == "slow3" || scene == "trickle") {
            readJob(&context, shared + "/ring.wav", &told, clock);
            expected = 1;
        } else if (scene == "programs") {
            const QString marker = home.filePath("ran");
            QFile::remove(marker);
            doJob(&context, shared + "/tool", &told, clock, ZcPathJobs::kDefaultTimeoutMs, [shared, marker] {
                ProgramLauncher::ZeTarget target = ProgramLauncher::Missing;
                return ProgramLauncher::launchProgram(shared + "/tool", marker, &target) == ProgramLauncher::Started;
            });
            // A script's output, one there beside it, then a new one: a make
            // holds the folder for a look and the make.
            const auto output = [&context, &told, &clock](const QString& path) {
                doJob(&context, path, &told, clock, ZcPathJobs::kDefaultTimeoutMs, [path] {
                    const ScriptRunner::ZsOutputFile output = ScriptRunner::openOutputFile(path);
                    return output.fd() >= 0 && ::write(output.fd(), "out\n", 4) == 4;
                });
            };
            output(shared + "/old.log");
            QTRY_VERIFY_WITH_TIMEOUT(told.size() == 2, 30000);
            output(shared + "/new.log");
            expected = 3;
        } else if (scene == "slowreads") {
            const QString path = shared + "/ring.wav";
            doJob(&context, path, &told, clock, ZcPathJobs::kDefaultTimeoutMs, [path] {
                const int out = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
                const bool copied = DetachedRead::copy(path, 64 << 20, out) == DetachedRead::Copied;
                ::close(out);
                return copied;
            });
            expected = 1;
        } else if (scene == "slash") {
            // A job of its own, not one with ring.wav: it answers its own.
            readJob(&context, local + '/', &told, clock, ZcPathJobs::kDefaultTimeoutMs, nullptr, 3000);
            expected = 1;
        } else if (scene == "twice") {
            QVERIFY(writeFile(shareA() + "/one.wav", 4096));
            QVERIFY(link(home.filePath("toOne"), shareA()));
            for (int i = 0; i < 2; ++i)
                readJob(&context, home.filePath("toOne/one.wav"), &told, clock, ZcPathJobs::kDefaultTimeoutMs, nullptr,
                        300);
            expected = 2;
        }
        // A share that stops answering holds its jobs past their bound first.
        if (dead)
            QTRY_VERIFY_WITH_TIMEOUT(told.size() == expected, 20000);
        else
            QTest::qWait(300);

        QList<Told> near;
        QElapsedTimer waited;
        waited.start();
        readJob(&context, local, &near, clock);
        // Under a share's step (2 s at least) it would wait longer.
        QTRY_VERIFY_WITH_TIMEOUT(!near.isEmpty() || waited.elapsed() > 1500, 2500);
        QVERIFY2(!near.isEmpty() && near.first().status == ZcPathJobs::Answered && near.first().copied,
                 qPrintable(QStringLiteral("after %1 ms:\n").arg(waited.elapsed()) + describe(near) + '\n'
                            + describe(told)));
        QVERIFY2(waited.elapsed() <= 1500, qPrintable(QStringLiteral("answered after %1 ms").arg(waited.elapsed())));

        QTRY_VERIFY_WITH_TIMEOUT(told.size() == expected, 60000);
        for (const Told& one : qAsConst(told)) {
            // Refused or timed out only where it waits in a share that stopped.
            if (scene == "slash") {
                QVERIFY2(one.status == ZcPathJobs::Answered && !one.copied, qPrintable(describe(told)));
            } else if (!dead) {
                QVERIFY2(one.status == ZcPathJobs::Answered && one.copied, qPrintable(describe(told)));
            } else if (one.status == ZcPathJobs::NotAnswering) {
                QVERIFY2(one.named == shared, qPrintable(describe(told)));
            }
        }
        if (scene == "twice")
            QVERIFY2(qAbs(told.at(1).atMsecs - told.at(0).atMsecs) < 2500, qPrintable(describe(told)));
        // Its output waits in the root's look, a link's road never asks it.
        if (scene == "rootout")
            QVERIFY2(told.at(1).status == ZcPathJobs::NotAnswering, qPrintable(describe(told)));
        if (scene == "programs")
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.filePath("ran")), 20000);
        if (scene == "slowreads")
            QVERIFY2(told.first().atMsecs < 25000, qPrintable(describe(told)));
    }

    // A job that keeps showing life is not cut, however long it takes.
    void signsOfLifeKeepAJob()
    {
        QObject context;
        Statuses answers;
        QCOMPARE(ZcPathJobs::start(
                     "/some/steady/file", &context,
                     [] {
                         for (int i = 0; i < 30; ++i) {
                             QThread::msleep(50);
                             ZcPathJobs::stillAnswering();
                         }
                     },
                     [&](ZcPathJobs::ZeStatus s) { answers << s; }, 400),
                 ZcPathJobs::Answered);
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 20000);
        QCOMPARE(answers, Statuses{ZcPathJobs::Answered});
    }

    // No answer reaches a caller that is gone, from the work or the bound.
    void noAnswerAfterTheContextWent()
    {
        StuckWork stuck;
        int answers = 0;
        auto context = std::make_unique<QObject>();
        QCOMPARE(ZcPathJobs::start("/share/a", context.get(), stuck.work(), [&answers](ZcPathJobs::ZeStatus) { ++answers; }, 100),
                 ZcPathJobs::Answered);
        QCOMPARE(ZcPathJobs::start("/share/b", context.get(), [] {}, [&answers](ZcPathJobs::ZeStatus) { ++answers; }, 100),
                 ZcPathJobs::Answered);
        // Waits behind /share/a, and is dropped with its caller.
        bool waiterRan = false;
        QCOMPARE(ZcPathJobs::start("/share/a", context.get(), [&waiterRan] { waiterRan = true; },
                                   [&answers](ZcPathJobs::ZeStatus) { ++answers; }, 100),
                 ZcPathJobs::Answered);
        context.reset();
        QTest::qWait(300);
        stuck.gate->release();
        QTRY_COMPARE(ZcPathJobs::runningJobs(), 0);
        QTRY_VERIFY(!ZcPathJobs::isBusy("/share/a"));
        QTest::qWait(100);
        QCOMPARE(answers, 0);
        QVERIFY(!waiterRan);
    }

    // A road of more than 40 links is told as a loop, not as a missing file,
    // by a read, a picture's read and a program's look.
    void loopOfLinksTold_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("loop");
        QTest::newRow("a link to itself") << "self" << true;
        QTest::newRow("a folder link to itself on the road") << "folder" << true;
        QTest::newRow("41 links in a chain") << "chain 41" << true;
        QTest::newRow("40 links in a chain") << "chain 40" << false;
    }
    void loopOfLinksTold()
    {
        QFETCH(QString, road);
        QFETCH(bool, loop);
        QTemporaryDir dir(QDir::home().filePath("loops-XXXXXX"));
        QVERIFY(dir.isValid());
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(dir.filePath("picture.png")));
        QString path = dir.filePath("self.png");
        if (road == "self") {
            QVERIFY(QFile::link(path, path));
        } else if (road == "folder") {
            QVERIFY(QFile::link(dir.filePath("round"), dir.filePath("round")));
            path = dir.filePath("round/picture.png");
        } else {
            path = dir.filePath("picture.png");
            for (int i = road.mid(6).toInt(); i > 0; --i) {
                const QString link = dir.filePath(QStringLiteral("link%1.png").arg(i));
                QVERIFY(QFile::link(path, link));
                path = link;
            }
        }
        struct Found
        {
            DetachedRead::ZeResult copied = DetachedRead::NotReadable;
            DetachedRead::ZePictureProblem picture = DetachedRead::PictureNotRead;
            ProgramLauncher::ZeTarget target = ProgramLauncher::Missing;
        };
        QObject context;
        Found found;
        bool answered = false;
        QCOMPARE(ZcPathJobs::run<Found>(
                     path, &context,
                     [path] {
                         Found seen;
                         const int out = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
                         seen.copied = DetachedRead::copy(path, 1 << 20, out);
                         ::close(out);
                         DetachedRead::readPicture(path, 64, 1 << 20, &seen.picture);
                         ProgramLauncher::launchProgram(path, QString(), &seen.target);
                         return seen;
                     },
                     [&](ZcPathJobs::ZeStatus, const Found& seen) {
                         found = seen;
                         answered = true;
                     }),
                 ZcPathJobs::Answered);
        QTRY_VERIFY(answered);
        QCOMPARE(found.copied, loop ? DetachedRead::LinkLoop : DetachedRead::Copied);
        QCOMPARE(found.picture, loop ? DetachedRead::PictureLinkLoop : DetachedRead::PictureRead);
        QCOMPARE(found.target, loop ? ProgramLauncher::LinkLoop : ProgramLauncher::Document);
    }

    // A child of a job holds none of the program's descriptors, its standard
    // ones lead to /dev/null.
    void childHoldsNoDescriptor()
    {
        int pipeEnds[2];
        QCOMPARE(::pipe(pipeEnds), 0); // inherited by anything that forks
        const auto closePipe = qScopeGuard([&] {
            ::close(pipeEnds[0]);
            ::close(pipeEnds[1]);
        });
        ZcPathJobs::ZsChildReply reply;
        QVERIFY(ZcPathJobs::callInChild(countDescriptors, ZcPathJobs::ZsChildArgs(), &reply));
        QCOMPARE(reply.values[0], 3);
        QCOMPARE(reply.values[1], 1); // its reply's socket
    }

    // The helper that makes the children is made again once it went.
    void helperMadeAgain()
    {
        const auto call = [] {
            ZcPathJobs::ZsChildReply reply;
            return ZcPathJobs::callInChild(answerSeven, ZcPathJobs::ZsChildArgs(), &reply) && reply.values[0] == 7;
        };
        QVERIFY(call());
        // The one started, ended here.
        const QList<pid_t> helpers = TestSupport::pathHelpers();
        QCOMPARE(helpers.size(), 1);
        QCOMPARE(::kill(helpers.first(), SIGKILL), 0);
        const auto gone = [&helpers] {
            QFile status(QStringLiteral("/proc/%1/status").arg(helpers.first()));
            return !status.open(QIODevice::ReadOnly) || status.readAll().contains("\nState:\tZ");
        };
        QTRY_VERIFY(gone());
        QVERIFY(call());
    }

    // A helper that stops taking requests (stopped as a debugger does) is let
    // go: local jobs answer a second later, no file system is blamed, and
    // the stopped one is ended and reaped.
    void stoppedHelperLetGo()
    {
        ZcPathJobs::ZsChildReply reply;
        QVERIFY(ZcPathJobs::callInChild(answerSeven, ZcPathJobs::ZsChildArgs(), &reply));
        const QList<pid_t> helpers = TestSupport::pathHelpers();
        QCOMPARE(helpers.size(), 1);
        const pid_t stopped = helpers.first();
        QCOMPARE(::kill(stopped, SIGSTOP), 0);
        const auto resume = qScopeGuard([stopped] { ::kill(stopped, SIGCONT); });
        QObject context;
        QList<Told> told;
        QElapsedTimer clock;
        clock.start();
        QStringList paths;
        for (int i = 0; i < 10; ++i) {
            paths << QDir::home().filePath(QStringLiteral("stopped-%1.wav").arg(i));
            QVERIFY(writeFile(paths.last(), 4096));
            readJob(&context, paths.last(), &told, clock);
        }
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), paths.size(), 15000);
        for (const Told& one : qAsConst(told))
            QVERIFY2(one.status == ZcPathJobs::Answered && one.copied && one.atMsecs < 4000, qPrintable(describe(told)));
        QVERIFY(!TestSupport::pathHelpers().contains(stopped));
        QVERIFY(!QFile::exists(QStringLiteral("/proc/%1").arg(stopped)));
        // Later jobs of those paths are not refused.
        told.clear();
        readJob(&context, paths.first(), &told, clock);
        QTRY_COMPARE(told.size(), 1);
        QCOMPARE(told.first().status, ZcPathJobs::Answered);
    }

    // Only the program (here the test in its place) serves as its helper, and
    // only the process that started it; every other executable of the
    // project started so by another user makes no child. A work outside the
    // list makes none either.
    void helperServesOnlyItsProgram()
    {
        const QString self = QCoreApplication::applicationFilePath();
        QCOMPARE(madeChildren({self}, ::getuid(), numbers(1, 64)), QStringList{self});
        // Numbers outside the list, and a function's address.
        const QList<quint32> outside{0, 65, 100000, 0x7fffffff, 0xffffffff,
                                     quint32(quintptr(reinterpret_cast<void*>(&answerSeven)))};
        QCOMPARE(madeChildren({self}, ::getuid(), outside), QStringList());
        if (::getuid() != 0)
            QSKIP("another user needs root");
        const pid_t probe = ::fork();
        if (probe == 0)
            ::_exit(::unshare(CLONE_NEWNET) == 0 ? 0 : 1);
        int probed = -1;
        ::waitpid(probe, &probed, 0);
        if (probed != 0)
            QSKIP("no network of its own for another user's programs");
        const uid_t other = 65534;
        QCOMPARE(madeChildren({self}, other, numbers(1, 64)), QStringList());
        // The project's other executables, as built beside it.
        QDir build(QCoreApplication::applicationDirPath()); // tests/platform
        QVERIFY(build.cd(QStringLiteral("../..")));
        QStringList programs;
        QDirIterator found(build.path(), QDir::Files | QDir::Executable, QDirIterator::Subdirectories);
        while (found.hasNext()) {
            const QString path = found.next();
            const QString name = found.fileName();
            if (path.contains(QLatin1String("/CMakeFiles/")) || name.contains(QLatin1String(".so"))
                || name.startsWith(QLatin1String("tst_")) || name.startsWith(QLatin1String("bench_"))
                || name == QLatin1String("QuilletApp"))
                continue;
            QFile file(path);
            if (file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("\x7f" "ELF"))
                programs << path;
        }
        QVERIFY(!programs.isEmpty());
        QStringList notStarted;
        QCOMPARE(madeChildren(programs, other, numbers(1, 16), &notStarted), QStringList());
        QCOMPARE(notStarted, QStringList());
    }

    // The second step of a call runs only while its job is wanted: a look
    // that answers after the bound leaves the file as it was.
    void secondStepOnlyWhileWanted_data()
    {
        QTest::addColumn<int>("lookMsecs");
        QTest::addColumn<bool>("acts");
        QTest::newRow("the look answers in time") << 0 << true;
        QTest::newRow("the look answers after the bound") << 1500 << false;
    }
    void secondStepOnlyWhileWanted()
    {
        QFETCH(int, lookMsecs);
        QFETCH(bool, acts);
        const QByteArray made = QFile::encodeName(QDir::home().filePath(QStringLiteral("made-%1").arg(lookMsecs)));
        QObject context;
        Statuses answers;
        auto acted = std::make_shared<bool>(false);
        QCOMPARE(ZcPathJobs::start(
                     QString::fromLocal8Bit(made), &context,
                     [made, lookMsecs, acted] {
                         ZcPathJobs::ZsChildReply reply;
                         ZcPathJobs::ZsChildArgs args;
                         args.numbers[0] = lookMsecs;
                         args.add(made);
                         ZcPathJobs::callInChild(
                             lookSlowly, [](const ZcPathJobs::ZsChildReply&) { return ZcPathJobs::isWanted(); },
                             makeFile, args, &reply, acted.get());
                     },
                     [&](ZcPathJobs::ZeStatus s) { answers << s; }, 500),
                 ZcPathJobs::Answered);
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 10000);
        QCOMPARE(answers.first(), acts ? ZcPathJobs::Answered : ZcPathJobs::TimedOut);
        QTRY_COMPARE_WITH_TIMEOUT(ZcPathJobs::runningJobs(), 0, 10000);
        QCOMPARE(*acted, acts);
        QCOMPARE(QFile::exists(QString::fromLocal8Bit(made)), acts);
    }

    // A second step that answers after the bound is undone in its child, and
    // its job is told as one that did not answer; one in time is kept.
    void lateSecondStepUndone_data()
    {
        QTest::addColumn<int>("actMsecs");
        QTest::addColumn<int>("settleMsecs");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<int>("settledAs");
        QTest::newRow("the act answers in time") << 0 << 0 << true << 1;
        QTest::newRow("the act answers after the bound") << 5000 << 0 << false << 0;
        // Kept, but its settling is not waited for past the bound.
        QTest::newRow("the settling answers after the bound") << 0 << 6000 << true << 0;
    }
    void lateSecondStepUndone()
    {
        QFETCH(int, actMsecs);
        QFETCH(int, settleMsecs);
        QFETCH(bool, kept);
        QFETCH(int, settledAs);
        const QByteArray made =
            QFile::encodeName(QDir::home().filePath(QStringLiteral("undone-%1-%2").arg(actMsecs).arg(settleMsecs)));
        QObject context;
        Statuses answers;
        auto settled = std::make_shared<int>(-1);
        QCOMPARE(ZcPathJobs::start(
                     QString::fromLocal8Bit(made), &context,
                     [made, actMsecs, settleMsecs, settled] {
                         ZcPathJobs::ZsChildReply reply;
                         bool acted = false;
                         ZcPathJobs::ZsChildArgs args;
                         args.numbers[0] = actMsecs;
                         args.numbers[1] = settleMsecs;
                         args.add(made);
                         const bool answered = ZcPathJobs::callInChild(
                             lookAtNothing, [](const ZcPathJobs::ZsChildReply&) { return ZcPathJobs::isWanted(); },
                             makeFileSlowly, settleSlowly, args, &reply, &acted);
                         *settled = answered ? reply.values[0] : 0;
                     },
                     [&](ZcPathJobs::ZeStatus s) { answers << s; }, 2000),
                 ZcPathJobs::Answered);
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 30000);
        QCOMPARE(answers.first(), kept ? ZcPathJobs::Answered : ZcPathJobs::TimedOut);
        QTRY_COMPARE_WITH_TIMEOUT(ZcPathJobs::runningJobs(), 0, 30000);
        QCOMPARE(*settled, settledAs);
        QCOMPARE(QFile::exists(QString::fromLocal8Bit(made)), kept);
    }

    // The helper ends with the program, even while it is stopped.
    void helperEndsWithTheProgram()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATHJOBS_STOPPED_HELPER", "1");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        const pid_t helper = pid_t(child.readAllStandardOutput().trimmed().toInt());
        QVERIFY(helper > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(QStringLiteral("/proc/%1").arg(helper)), 10000);
    }

    // A program whose job never returns still ends at once, cleanly.
    void stuckJobDoesNotHoldTheEnd()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATHJOBS_STUCK_CHILD", "1");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForStarted());
        const bool ended = child.waitForFinished(30000);
        const QByteArray said = child.readAll();
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        QVERIFY2(ended, "the program with a stuck job did not end");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, said.constData());
        QVERIFY2(said.contains("stuck job started"), said.constData());
    }

private:
    static QString shareA();
    static QString shareB();
};

// The child of stuckJobDoesNotHoldTheEnd: a job that waits forever on a pipe
// nobody writes, then the end of the program.
static int runStuckChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int fds[2];
    if (::pipe(fds) != 0)
        return 2;
    const int readEnd = fds[0];
    const auto status = ZcPathJobs::start(
        "/share/never", &app,
        [readEnd] {
            char c;
            (void)::read(readEnd, &c, 1);
        },
        [](ZcPathJobs::ZeStatus) {}, 100);
    if (status != ZcPathJobs::Answered)
        return 3;
    QTimer::singleShot(300, &app, [] {
        fprintf(stdout, "stuck job started\n");
        fflush(stdout);
        QCoreApplication::quit();
    });
    return app.exec();
}

QString TestPathJobs::shareA()
{
    return QDir::home().filePath("shareA");
}

QString TestPathJobs::shareB()
{
    return QDir::home().filePath("shareB");
}

// The child of helperEndsWithTheProgram: its helper made and stopped, then
// the end of the program, as a termination request ends it.
static int runStoppedHelperChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ZcPathJobs::startHelper();
    const QList<pid_t> helpers = TestSupport::pathHelpers();
    if (helpers.size() != 1 || ::kill(helpers.first(), SIGSTOP) != 0)
        return 2;
    std::printf("%d\n", int(helpers.first()));
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("PATHJOBS_STOPPED_HELPER"))
        return runStoppedHelperChild(argc, argv);
    if (qEnvironmentVariableIsSet("PATHJOBS_STUCK_CHILD"))
        return runStuckChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestPathJobs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zcpathjobs.moc"
