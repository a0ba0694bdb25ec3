#include "zcpathjobs.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <pthread.h>
#include <signal.h>
#include <sys/auxv.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

qint64 monotonicMsecs()
{
    struct timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

class ZcJobWaiter;

// What the job's side and the caller's side share: the object on the
// caller's thread that takes the answer, null once it is gone.
struct ZsLink
{
    std::mutex mutex;
    ZcJobWaiter* waiter = nullptr;
};

enum ZeJobState { Waiting, Running, Gone };

struct ZsJob
{
    QString key;
    QString fileSystem;
    std::function<void()> work;
    int timeoutMs = 0;
    std::shared_ptr<ZsLink> link = std::make_shared<ZsLink>();
    std::atomic<qint64> lastSign{0};   // when it started or last showed life
    std::atomic<bool> wanted{true};    // false once its caller gave it up
    std::atomic<int> verdict{0};       // kOpen, kKept or kGivenUp
    std::atomic<bool> refused{false};  // a step of its child went where nothing answers
    ZeJobState state = Waiting;        // under the registry's mutex
    bool entering = false;             // holds no place: waits for one on fileSystem (under the mutex)
    QString home;                      // where it started, till its child first moves (under the mutex)
    QString reserved;                  // started for it, where it counts till its child gets there
    std::atomic<bool> parked{false};   // gave its run up for a place on fileSystem: its work starts again
    std::atomic<int> phase{0};         // counts its starts and returns to the waiting list
    std::vector<int> channels;         // of children that may not have ended (its thread only)
    int childPid = 0;                  // the child that told its last step (its thread only)
    qint64 childWaits = -1;            // how often it had waited in the kernel then
    std::weak_ptr<ZsJob> self;
};

using ZsJobPtr = std::shared_ptr<ZsJob>;

// Whether a job's answer was taken for its caller (keepAnswer) or given up
// at its bound: whichever comes first holds.
const int kOpen = 0;
const int kKept = 1;
const int kGivenUp = 2;

struct ZsPath
{
    int running = 0;
    int waiting = 0;
    bool answered = false; // a job of it returned while others ran or waited
};

struct ZsFileSystem
{
    QList<ZsJobPtr> running;
    QList<ZsJobPtr> waiting;
    int reserved = 0; // jobs started for it whose children walk elsewhere first
};

// Whether a job may start there: a job started for it counts till its child
// is there, so a freed place starts one job, not all that wait.
bool hasPlace(const ZsFileSystem& fileSystem)
{
    return fileSystem.running.size() + fileSystem.reserved < ZcPathJobs::kMaxJobsPerFileSystem;
}

// The jobs not returned, by path and by file system, and the mount table.
// Never freed: a job may return while the process ends.
struct ZsRegistry
{
    std::mutex mutex;
    QHash<QString, ZsPath> paths;
    QHash<QString, ZsFileSystem> fileSystems;
    int running = 0;
    int mountInfo = -1;
    QStringList mountPoints;
    QHash<quint64, QString> mountById;     // mount points by the kernel's mount id
    QHash<quint64, QString> mountByDevice; // and by device, the first of each
    QHash<QString, QString> stuckAt; // by path: the file system its last refusal named
    std::condition_variable placeFreed;
};

ZsRegistry& registry()
{
    static ZsRegistry* const instance = new ZsRegistry;
    return *instance;
}

thread_local ZsJob* currentJob = nullptr;

// Absolute, without asking the file system; "." and doubled slashes go,
// ".." and a trailing slash stay: what they lead to is the kernel's to say.
QString keyOf(const QString& path)
{
    if (path.startsWith(QLatin1Char(':')) || path.isEmpty())
        return path;
    const QString absolute = path.startsWith(QLatin1Char('/')) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    QStringList names;
    for (const QString& name : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (name != QLatin1String("."))
            names << name;
    }
    const bool folder = !names.isEmpty() && (absolute.endsWith(QLatin1Char('/')) || absolute.endsWith(QLatin1String("/.")));
    return QLatin1Char('/') + names.join(QLatin1Char('/')) + (folder ? QStringLiteral("/") : QString());
}

// A mount point of /proc/self/mountinfo, its escapes (\040...) undone.
QString unescaped(const QByteArray& field)
{
    QByteArray plain;
    plain.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size() && field.at(i + 1) >= '0' && field.at(i + 1) <= '3') {
            plain += char(((field.at(i + 1) - '0') << 6) | ((field.at(i + 2) - '0') << 3) | (field.at(i + 3) - '0'));
            i += 3;
        } else {
            plain += field.at(i);
        }
    }
    return QFile::decodeName(plain);
}

// Reads the mount table again when the kernel says it changed (or at first):
// a look at /proc, never at a file system of the user's.
void refreshMounts(ZsRegistry& jobs)
{
    if (jobs.mountInfo >= 0) {
        struct pollfd changed = {jobs.mountInfo, POLLPRI, 0};
        if (::poll(&changed, 1, 0) <= 0 || !(changed.revents & (POLLPRI | POLLERR)))
            return;
        if (::lseek(jobs.mountInfo, 0, SEEK_SET) != 0) {
            ::close(jobs.mountInfo);
            jobs.mountInfo = -1;
        }
    }
    if (jobs.mountInfo < 0)
        jobs.mountInfo = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (jobs.mountInfo < 0)
        return;
    QByteArray table;
    char chunk[16384];
    for (;;) {
        const ssize_t got = ::read(jobs.mountInfo, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        table.append(chunk, int(got));
    }
    QStringList points;
    QHash<quint64, QString> byId;
    QHash<quint64, QString> byDevice;
    for (const QByteArray& line : table.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() <= 4 || !fields.at(4).startsWith('/'))
            continue;
        const QString point = unescaped(fields.at(4));
        points << point;
        byId.insert(fields.at(0).toULongLong(), point);
        const QList<QByteArray> device = fields.at(2).split(':');
        if (device.size() == 2) {
            const quint64 number = ::makedev(device.at(0).toUInt(), device.at(1).toUInt());
            if (!byDevice.contains(number))
                byDevice.insert(number, point);
        }
    }
    if (!points.isEmpty()) {
        jobs.mountPoints = points;
        jobs.mountById = byId;
        jobs.mountByDevice = byDevice;
    }
}

// The mount point of a folder a child told: by its mount id, else its device.
QString fileSystemOfMount(ZsRegistry& jobs, quint64 mountId, quint64 device)
{
    refreshMounts(jobs);
    const auto byId = jobs.mountById.constFind(mountId);
    if (mountId != 0 && byId != jobs.mountById.constEnd())
        return *byId;
    const auto byDevice = jobs.mountByDevice.constFind(device);
    if (byDevice != jobs.mountByDevice.constEnd())
        return *byDevice;
    // Not in the table (unmounted, reached through a held folder): its own.
    return QStringLiteral("(mount %1)").arg(mountId != 0 ? mountId : device);
}

// The longest mount point that holds `key` by name.
QString fileSystemOfKey(ZsRegistry& jobs, const QString& key)
{
    if (!key.startsWith(QLatin1Char('/')))
        return key.left(1); // a resource (":") or nothing
    refreshMounts(jobs);
    QString best = QStringLiteral("/");
    for (const QString& point : qAsConst(jobs.mountPoints)) {
        if (point.size() <= best.size())
            continue;
        if (key == point || (key.startsWith(point) && key.at(point.size()) == QLatin1Char('/')))
            best = point;
    }
    return best;
}

bool pastBound(const ZsJob& job, qint64 now)
{
    return now - job.lastSign.load() > job.timeoutMs;
}

// Whether a job holding a place there passed its bound: a job waiting for a
// place holds none.
bool isStuck(const ZsFileSystem& fileSystem, qint64 now)
{
    for (const ZsJobPtr& job : fileSystem.running) {
        if (pastBound(*job, now))
            return true;
    }
    return false;
}

// The file system where a job of `key` passed its bound and has not
// returned, wherever its links led it; empty when none.
QString stuckLookOf(const ZsRegistry& jobs, const QString& key, qint64 now)
{
    for (auto mount = jobs.fileSystems.constBegin(); mount != jobs.fileSystems.constEnd(); ++mount) {
        for (const ZsJobPtr& job : mount->running) {
            if (job->key == key && pastBound(*job, now))
                return mount.key();
        }
    }
    return QString();
}

// A refusal of `key` names `fileSystem` (fileSystemOf).
void noteStuck(ZsRegistry& jobs, const QString& key, const QString& fileSystem)
{
    if (jobs.stuckAt.size() >= 256 && !jobs.stuckAt.contains(key))
        jobs.stuckAt.clear();
    jobs.stuckAt.insert(key, fileSystem);
}

void forgetIfIdle(ZsRegistry& jobs, const QString& key, const QString& fileSystem)
{
    const auto path = jobs.paths.find(key);
    if (path != jobs.paths.end() && path->running == 0 && path->waiting == 0)
        jobs.paths.erase(path);
    const auto mount = jobs.fileSystems.find(fileSystem);
    if (mount != jobs.fileSystems.end() && mount->running.isEmpty() && mount->waiting.isEmpty() && mount->reserved == 0)
        jobs.fileSystems.erase(mount);
}

bool hasWaiter(const ZsJob& job)
{
    std::lock_guard<std::mutex> lock(job.link->mutex);
    return job.link->waiter != nullptr;
}

// The jobs waiting on `fileSystem` that may start now go to `started`; all
// go to `failed` when a job there passed its bound, and so do those whose
// path's look passed it elsewhere. Under the mutex.
void takeStartable(ZsRegistry& jobs, const QString& fileSystem, QList<ZsJobPtr>* started, QList<ZsJobPtr>* failed)
{
    const auto mount = jobs.fileSystems.find(fileSystem);
    if (mount == jobs.fileSystems.end())
        return;
    const qint64 now = monotonicMsecs();
    const bool stuck = isStuck(*mount, now);
    QStringList left;
    for (auto it = mount->waiting.begin(); it != mount->waiting.end();) {
        const ZsJobPtr job = *it;
        ZsPath& path = jobs.paths[job->key];
        const bool looking = path.running > 0 && !path.answered;
        const QString stuckAt = stuck ? fileSystem : looking ? stuckLookOf(jobs, job->key, now) : QString();
        if (stuckAt.isEmpty() && (looking || !hasPlace(*mount))) {
            ++it; // waits for the look of its path, or for a place
            continue;
        }
        it = mount->waiting.erase(it);
        --path.waiting;
        job->state = Gone;
        if (!hasWaiter(*job)) {
            left << job->key; // no one waits for it
        } else if (!stuckAt.isEmpty()) {
            noteStuck(jobs, job->key, stuckAt);
            failed->append(job);
            left << job->key;
        } else {
            job->state = Running;
            job->lastSign = now;
            job->home = fileSystem;
            ++job->phase;
            mount->running.append(job);
            ++path.running;
            ++jobs.running;
            started->append(job);
        }
    }
    for (const QString& key : qAsConst(left))
        forgetIfIdle(jobs, key, fileSystem);
}

// Where the job is charged now: the steps of its child move it.
QString fileSystemNow(const ZsJobPtr& job)
{
    ZsRegistry& jobs = registry();
    std::lock_guard<std::mutex> lock(jobs.mutex);
    return job->fileSystem;
}

// Lives on the caller's thread; answers once, from the first of the work's
// end, the bound and its file system's failure, then goes.
class ZcJobWaiter : public QObject
{
public:
    ZcJobWaiter(QObject* context, std::function<void(ZcPathJobs::ZeStatus)> answer, const ZsJobPtr& job)
        : QObject(context), m_answer(std::move(answer)), m_job(job)
    {
        job->link->waiter = this;
        const std::shared_ptr<ZsLink> link = job->link;
        const std::weak_ptr<ZsJob> weak = job;
        connect(this, &QObject::destroyed, [link, weak] {
            {
                std::lock_guard<std::mutex> lock(link->mutex);
                link->waiter = nullptr;
            }
            if (const ZsJobPtr gone = weak.lock())
                giveUp(gone);
        });
    }

    void finish(ZcPathJobs::ZeStatus status)
    {
        if (m_answered)
            return;
        m_answered = true;
        // Work that gave up at its bound did not answer.
        if (status == ZcPathJobs::Answered && m_job->verdict.load() == kGivenUp)
            status = ZcPathJobs::TimedOut;
        if (status != ZcPathJobs::Answered)
            m_job->wanted = false;
        deleteLater();
        // The answer may free the context, and this with it.
        const std::function<void(ZcPathJobs::ZeStatus)> answer = std::move(m_answer);
        answer(status);
    }

    // The job runs (its start `phase`): its bound counts from its last sign
    // of life.
    void watchBound(int phase)
    {
        if (m_answered || m_job->phase.load() != phase)
            return;
        const qint64 left = m_job->lastSign.load() + m_job->timeoutMs - monotonicMsecs();
        if (left >= 0) {
            QTimer::singleShot(int(qMin<qint64>(left + 1, INT_MAX)), this, [this, phase] { watchBound(phase); });
            return;
        }
        // A kept answer comes with the work's end, however late.
        int verdict = kOpen;
        if (!m_job->verdict.compare_exchange_strong(verdict, kGivenUp) && verdict == kKept)
            return;
        // The answer may free this.
        const QString fileSystem = fileSystemNow(m_job);
        finish(ZcPathJobs::TimedOut);
        // Those waiting on its file system learn it now.
        startOrFail(fileSystem);
    }

    // The job waits to start (from `phase`): it fails once a job before it
    // on its file system, or one of its path wherever it went, passed its
    // bound.
    void watchWaiting(int phase)
    {
        if (m_answered)
            return;
        ZsRegistry& jobs = registry();
        const qint64 now = monotonicMsecs();
        qint64 next = -1;
        {
            std::lock_guard<std::mutex> lock(jobs.mutex);
            if (m_job->state != Waiting || m_job->phase.load() != phase)
                return;
            for (auto mount = jobs.fileSystems.constBegin(); mount != jobs.fileSystems.constEnd(); ++mount) {
                const bool own = mount.key() == m_job->fileSystem;
                for (const ZsJobPtr& job : mount->running) {
                    if (!own && job->key != m_job->key)
                        continue;
                    const qint64 due = job->lastSign.load() + job->timeoutMs;
                    if (next < 0 || due < next)
                        next = due;
                }
            }
        }
        if (next < 0 || next < now) {
            startOrFail(m_job->fileSystem);
            next = now + 100; // looked at again should it still wait
        }
        QTimer::singleShot(int(qMin<qint64>(next - now + 1, INT_MAX)), this, [this, phase] { watchWaiting(phase); });
    }

    static void post(const ZsJobPtr& job, ZcPathJobs::ZeStatus status)
    {
        std::lock_guard<std::mutex> lock(job->link->mutex);
        if (ZcJobWaiter* waiter = job->link->waiter)
            QMetaObject::invokeMethod(waiter, [waiter, status] { waiter->finish(status); }, Qt::QueuedConnection);
    }

    // Its waiter watches the job's bound (running) or its file system
    // (waiting) from its `phase` on.
    static void watch(const ZsJobPtr& job, bool running, int phase)
    {
        std::lock_guard<std::mutex> lock(job->link->mutex);
        if (ZcJobWaiter* waiter = job->link->waiter) {
            QMetaObject::invokeMethod(
                waiter, [waiter, running, phase] { running ? waiter->watchBound(phase) : waiter->watchWaiting(phase); },
                Qt::QueuedConnection);
        }
    }

    // Starts the jobs waiting on fileSystem that may start, or fails them all
    // when it stopped answering.
    static void startOrFail(const QString& fileSystem);

private:
    // The caller went: a job still waiting to start is dropped.
    static void giveUp(const ZsJobPtr& job)
    {
        job->wanted = false;
        ZsRegistry& jobs = registry();
        std::lock_guard<std::mutex> lock(jobs.mutex);
        if (job->state != Waiting)
            return;
        job->state = Gone;
        jobs.fileSystems[job->fileSystem].waiting.removeOne(job);
        --jobs.paths[job->key].waiting;
        forgetIfIdle(jobs, job->key, job->fileSystem);
    }

    std::function<void(ZcPathJobs::ZeStatus)> m_answer;
    ZsJobPtr m_job;
    bool m_answered = false;
};

void* runJob(void* argument);

bool launch(const ZsJobPtr& job)
{
    auto* held = new ZsJobPtr(job);
    // Signals stay with the caller's threads; the job's thread is never joined.
    sigset_t all;
    sigset_t kept;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &kept);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    const bool started = pthread_create(&thread, &attributes, runJob, held) == 0;
    pthread_attr_destroy(&attributes);
    pthread_sigmask(SIG_SETMASK, &kept, nullptr);
    if (!started)
        delete held;
    return started;
}

// Leaves the place the job holds, if any; at its first move from where it
// started it counts there still (`keepHome`) till its child gets there.
// Under the mutex; the file system freed, or empty.
QString leavePlace(ZsRegistry& jobs, const ZsJobPtr& job, bool keepHome = false)
{
    const QString home = job->home;
    job->home.clear();
    if (job->entering)
        return QString();
    const QString left = job->fileSystem;
    ZsFileSystem& mount = jobs.fileSystems[left];
    mount.running.removeOne(job);
    job->entering = true;
    if (keepHome && left == home && job->reserved.isEmpty()) {
        job->reserved = left;
        ++mount.reserved;
        return QString();
    }
    jobs.placeFreed.notify_all();
    forgetIfIdle(jobs, job->key, left);
    return left;
}

// The job no longer counts where it started. Under the mutex; the file
// system freed, or empty.
QString dropReserved(ZsRegistry& jobs, const ZsJobPtr& job)
{
    const QString freed = job->reserved;
    if (freed.isEmpty())
        return freed;
    job->reserved.clear();
    --jobs.fileSystems[freed].reserved;
    jobs.placeFreed.notify_all();
    forgetIfIdle(jobs, job->key, freed);
    return freed;
}

// The file systems where jobs wait. Under the mutex.
QStringList waitingFileSystems(const ZsRegistry& jobs)
{
    QStringList waiting;
    for (auto mount = jobs.fileSystems.constBegin(); mount != jobs.fileSystems.constEnd(); ++mount) {
        if (!mount->waiting.isEmpty())
            waiting << mount.key();
    }
    return waiting;
}

// A job that ran or was to run is gone; what waited for its place or its
// path may start. Returns the file systems where jobs wait.
QStringList ended(const ZsJobPtr& job)
{
    ZsRegistry& jobs = registry();
    std::lock_guard<std::mutex> lock(jobs.mutex);
    leavePlace(jobs, job);
    dropReserved(jobs, job);
    if (job->state == Running) {
        ZsPath& path = jobs.paths[job->key];
        --path.running;
        path.answered = true;
        --jobs.running;
    }
    job->state = Gone;
    job->entering = false;
    forgetIfIdle(jobs, job->key, job->fileSystem);
    jobs.placeFreed.notify_all();
    return waitingFileSystems(jobs);
}

// A job that gave its run up for a place (parked) waits for one again as a
// record: no thread, child or descriptor. Returns whether it waits (else it
// is gone: its caller went, or *crowded when too many wait there), its
// *phase, and in *waiting the file systems where jobs wait.
bool waitAgain(const ZsJobPtr& job, QStringList* waiting, int* phase, bool* crowded)
{
    ZsRegistry& jobs = registry();
    std::lock_guard<std::mutex> lock(jobs.mutex);
    ZsPath& path = jobs.paths[job->key];
    --path.running;
    --jobs.running;
    ZsFileSystem& mount = jobs.fileSystems[job->fileSystem];
    *crowded = mount.waiting.size() >= ZcPathJobs::kMaxWaitingPerFileSystem;
    const bool again = job->wanted && job->verdict.load() == kOpen && !*crowded && hasWaiter(*job);
    job->entering = false;
    if (again) {
        job->state = Waiting;
        job->parked = false;
        job->lastSign = monotonicMsecs();
        *phase = ++job->phase;
        mount.waiting.append(job);
        ++path.waiting;
    } else {
        job->state = Gone;
        forgetIfIdle(jobs, job->key, job->fileSystem);
    }
    *waiting = waitingFileSystems(jobs);
    return again;
}

// Starts what was taken; a job whose thread could not be made fails.
void startTaken(const QList<ZsJobPtr>& started)
{
    for (const ZsJobPtr& job : started) {
        const int phase = job->phase.load();
        if (launch(job)) {
            ZcJobWaiter::watch(job, true, phase);
            continue;
        }
        for (const QString& fileSystem : ended(job))
            ZcJobWaiter::startOrFail(fileSystem);
        ZcJobWaiter::post(job, ZcPathJobs::Crowded);
    }
}

void ZcJobWaiter::startOrFail(const QString& fileSystem)
{
    QList<ZsJobPtr> started;
    QList<ZsJobPtr> failed;
    {
        ZsRegistry& jobs = registry();
        std::lock_guard<std::mutex> lock(jobs.mutex);
        takeStartable(jobs, fileSystem, &started, &failed);
    }
    for (const ZsJobPtr& job : qAsConst(failed))
        post(job, ZcPathJobs::NotAnswering);
    startTaken(started);
}

// Waits till the other end of a child's channel closed (the child ended).
void awaitEnd(int channel)
{
    struct pollfd ended = {channel, POLLHUP, 0};
    while (::poll(&ended, 1, -1) < 0 && errno == EINTR) {
    }
    ::close(channel);
}

// The job's child is about to wait in `target`: the job holds its place
// there first. Where none is free it holds nothing more: it is parked (its
// child is told no, and once its work returned its thread goes and the job
// waits for a place there as a record, its work to start again). Only a job
// that still counts where it was started (its child has not got there yet)
// or whose answer is kept waits for a place on its thread; while it waits it
// holds none and its bound does not run. False when that file system does
// not answer (the job is refused, naming it), the job was given up, or it
// was parked.
bool enterFileSystem(const ZsJobPtr& job, const QString& target)
{
    ZsRegistry& jobs = registry();
    std::unique_lock<std::mutex> lock(jobs.mutex);
    for (;;) {
        const qint64 now = monotonicMsecs();
        if (job->refused || job->parked)
            return false;
        if (!job->wanted || job->verdict.load() == kGivenUp || pastBound(*job, now)) {
            // Given up: what the work returns is no answer.
            int verdict = kOpen;
            job->verdict.compare_exchange_strong(verdict, kGivenUp);
            return false;
        }
        if (!job->entering && job->fileSystem == target) {
            job->home.clear();
            job->lastSign = now;
            return true;
        }
        QStringList freed;
        bool entered = false;
        if (isStuck(jobs.fileSystems[target], now)) {
            freed << leavePlace(jobs, job) << dropReserved(jobs, job);
            job->refused = true;
            noteStuck(jobs, job->key, target);
        } else if (jobs.fileSystems[target].running.size() < ZcPathJobs::kMaxJobsPerFileSystem) {
            // Where it was started for, its count becomes its place.
            freed << leavePlace(jobs, job, true);
            ZsFileSystem& mount = jobs.fileSystems[target];
            if (job->reserved == target) {
                job->reserved.clear();
                --mount.reserved;
            }
            mount.running.append(job);
            job->entering = false;
            entered = true;
        } else {
            freed << leavePlace(jobs, job, true);
            // Waits here on its thread only when it counts where it was
            // started (a few a file system) or its answer is kept.
            if (job->reserved.isEmpty() && job->verdict.load() != kKept)
                job->parked = true;
        }
        job->fileSystem = target;
        job->lastSign = now; // a wait for a place is no stall
        freed.removeAll(QString());
        if (!freed.isEmpty()) {
            lock.unlock();
            for (const QString& fileSystem : qAsConst(freed))
                ZcJobWaiter::startOrFail(fileSystem);
            lock.lock();
        }
        if (job->refused || job->parked)
            return false;
        if (entered)
            return true;
        jobs.placeFreed.wait_for(lock, std::chrono::milliseconds(100));
    }
}

// What a child tells before it looks into a folder.
struct ZsStep
{
    quint32 tag = 0x51535450;
    quint32 told = 0; // 1: on the file system granted last, no answer awaited; 2: a call answered
    quint64 mountId = 0;
    quint64 device = 0;
    qint32 pid = 0; // the child's
    quint32 reserved = 0;
};

// How often process `pid` went to wait in the kernel: each request of a file
// system answered lets it go on to the next. -1 when it cannot be told.
qint64 waitsOf(int pid)
{
    char name[48];
    std::snprintf(name, sizeof name, "/proc/%d/status", pid);
    const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char text[4096];
    ssize_t got;
    while ((got = ::read(fd, text, sizeof text - 1)) < 0 && errno == EINTR) {
    }
    ::close(fd);
    if (got <= 0)
        return -1;
    text[got] = '\0';
    static const char field[] = "\nvoluntary_ctxt_switches:";
    const char* const at = std::strstr(text, field);
    return at ? std::strtoll(at + sizeof field - 1, nullptr, 10) : -1;
}

// The children are made by a helper: the program's own file, opened when
// the program started, run again (posix_spawn, no copy of this process)
// with the marker argument, which its entry recognises before anything else
// of it runs. It is single-threaded, holds nothing but its channel
// (descriptor 3) and /dev/null, serves only the process that started it, and
// forks a child for each request that names a listed work; its children are
// reaped by the kernel.

using ZsChildRequest = ZcPathJobs::ZsChildRequest;

const size_t kRequestHead = offsetof(ZsChildRequest, args) + offsetof(ZcPathJobs::ZsChildArgs, bytes);

// How long a helper may take to make a child before it is let go.
const int kHelperTakesMs = 1000;
const int kHelperAttempts = 3;

}

// The list of children's works: the entries of one section, in this
// executable's own order.
extern "C" {
extern const ZcPathJobs::ZsChildWorkEntry __start_quillet_child_works[] __attribute__((visibility("hidden")));
extern const ZcPathJobs::ZsChildWorkEntry __stop_quillet_child_works[] __attribute__((visibility("hidden")));
}

namespace {

quint32 listedWorks()
{
    return quint32(__stop_quillet_child_works - __start_quillet_child_works);
}

// A work's number in the list (from 1); 0 for none or one not listed.
template <typename Function>
quint32 numberOf(Function function, Function ZcPathJobs::ZsChildWorkEntry::*kind)
{
    if (!function)
        return 0;
    for (quint32 i = 0; i < listedWorks(); ++i) {
        if (__start_quillet_child_works[i].*kind == function)
            return i + 1;
    }
    return 0;
}

// The work of a number, of that kind; null for none.
template <typename Function>
Function listedWork(quint32 number, Function ZcPathJobs::ZsChildWorkEntry::*kind)
{
    return number >= 1 && number <= listedWorks() ? __start_quillet_child_works[number - 1].*kind : nullptr;
}

// In a child: its functions, from the request.
quint32 childFunctions[3] = {0, 0, 0};

// One message and at most `most` descriptors of it (close-on-exec; any more
// closed); `whole` when neither was cut.
ssize_t receiveWithDescriptors(int socket, void* buffer, size_t size, int* fds, int most, bool* whole)
{
    struct iovec data = {buffer, size};
    union {
        char buffer[CMSG_SPACE(2 * sizeof(int))];
        struct cmsghdr align;
    } control;
    struct msghdr message = {};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control.buffer;
    message.msg_controllen = sizeof control.buffer;
    ssize_t got;
    while ((got = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC)) < 0 && errno == EINTR) {
    }
    int count = 0;
    for (struct cmsghdr* header = got > 0 ? CMSG_FIRSTHDR(&message) : nullptr; header;
         header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS)
            continue;
        const size_t n = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (size_t i = 0; i < n; ++i) {
            int fd;
            std::memcpy(&fd, CMSG_DATA(header) + i * sizeof(int), sizeof fd);
            if (count < most)
                fds[count++] = fd;
            else
                ::close(fd);
        }
    }
    *whole = !(message.msg_flags & (MSG_TRUNC | MSG_CTRUNC));
    return got;
}

[[noreturn]] void runChild(const ZsChildRequest& request, int channel, int extra)
{
    // Moved to the fixed numbers, close-on-exec; all else closed. The
    // standard descriptors are the helper's /dev/null.
    const int movedChannel = ::fcntl(channel, F_DUPFD_CLOEXEC, 10);
    const int movedExtra = extra >= 0 ? ::fcntl(extra, F_DUPFD_CLOEXEC, 10) : -1;
    if (movedChannel < 0 || ::dup3(movedChannel, ZcPathJobs::kChildChannel, O_CLOEXEC) < 0)
        ::_exit(1);
    if (extra >= 0 && (movedExtra < 0 || ::dup3(movedExtra, ZcPathJobs::kChildExtra, O_CLOEXEC) < 0))
        ::_exit(1);
    const unsigned firstFree = extra >= 0 ? ZcPathJobs::kChildExtra + 1 : ZcPathJobs::kChildChannel + 1;
    if (::syscall(SYS_close_range, firstFree, ~0u, 0u) != 0) {
        for (int fd = int(firstFree); fd < 65536; ++fd)
            ::close(fd);
    }
    // Made: the job hears it before anything of its work.
    const quint32 made = ZcPathJobs::kChildMade;
    if (::send(ZcPathJobs::kChildChannel, &made, sizeof made, MSG_NOSIGNAL) != ssize_t(sizeof made))
        ::_exit(1);
    for (int i = 0; i < 3; ++i)
        childFunctions[i] = request.functions[i];
    listedWork(request.work, &ZcPathJobs::ZsChildWorkEntry::main)(request.args);
    ::_exit(0);
}

// A request whose work and functions are listed, of their kinds, and whose
// arguments are whole.
bool validRequest(const ZsChildRequest& request, ssize_t size)
{
    using Entry = ZcPathJobs::ZsChildWorkEntry;
    if (size < ssize_t(kRequestHead) || request.tag != ZsChildRequest().tag || request.reserved != 0
        || !listedWork(request.work, &Entry::main))
        return false;
    if ((request.functions[0] && !listedWork(request.functions[0], &Entry::work))
        || (request.functions[1] && !listedWork(request.functions[1], &Entry::work))
        || (request.functions[2] && !listedWork(request.functions[2], &Entry::settle)))
        return false;
    const ZcPathJobs::ZsChildArgs& args = request.args;
    return args.used >= 0 && args.used <= ZcPathJobs::ZsChildArgs::kMaxBytes && size == ssize_t(kRequestHead) + args.used
        && args.strings >= 0 && args.strings <= ZcPathJobs::ZsChildArgs::kMaxStrings
        && (args.used == 0 || args.bytes[args.used - 1] == '\0');
}

// Whether the helper may serve: it has no more rights than its user, and
// its channel is a socket of the process that started it, of its user.
bool mayServe()
{
    if (::getauxval(AT_SECURE) != 0 || ::getuid() != ::geteuid() || ::getgid() != ::getegid())
        return false;
    int type = 0;
    socklen_t length = sizeof type;
    if (::getsockopt(ZcPathJobs::kHelperChannel, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_SEQPACKET)
        return false;
    struct ucred peer = {};
    length = sizeof peer;
    return ::getsockopt(ZcPathJobs::kHelperChannel, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0
        && peer.pid == ::getppid() && peer.uid == ::getuid();
}

[[noreturn]] void helperLoop()
{
    if (!mayServe())
        ::_exit(126);
    // Nothing of what started it: its file (descriptor 4) or more.
    if (::syscall(SYS_close_range, ZcPathJobs::kHelperChannel + 1, ~0u, 0u) != 0) {
        for (int fd = ZcPathJobs::kHelperChannel + 1; fd < 65536; ++fd)
            ::close(fd);
    }
    ::prctl(PR_SET_NAME, "quillet-helper", 0, 0, 0);
    struct sigaction reaped = {};
    reaped.sa_handler = SIG_DFL;
    reaped.sa_flags = SA_NOCLDWAIT;
    sigemptyset(&reaped.sa_mask);
    ::sigaction(SIGCHLD, &reaped, nullptr);
    static ZsChildRequest request;
    for (;;) {
        int fds[2] = {-1, -1};
        bool whole = false;
        const ssize_t got =
            receiveWithDescriptors(ZcPathJobs::kHelperChannel, &request, sizeof request, fds, 2, &whole);
        if (got <= 0)
            ::_exit(0); // the program went
        // Anything else makes no child: its channel closes at once.
        if (fds[0] >= 0 && whole && validRequest(request, got)) {
            if (::fork() == 0)
                runChild(request, fds[0], fds[1]);
        }
        for (const int fd : fds) {
            if (fd >= 0)
                ::close(fd);
        }
    }
}

struct ZsHelper
{
    std::mutex mutex;
    int program = -1; // the program's file, opened at its start
    int channel = -1;
    pid_t pid = -1;
    bool endsWithProgram = false;
};

ZsHelper& helperProcess()
{
    static ZsHelper* const instance = new ZsHelper;
    return *instance;
}

// The helper holds nothing of the program's: it ends with it, even stopped.
void endHelper()
{
    ZsHelper& helper = helperProcess();
    if (helper.pid > 0)
        ::kill(helper.pid, SIGKILL);
}

// Under the helper's mutex.
bool spawnHelper(ZsHelper& helper)
{
    if (helper.program < 0) {
        errno = ENOEXEC; // not an executable that serves as its helper
        return false;
    }
    if (!helper.endsWithProgram) {
        helper.endsWithProgram = true;
        std::atexit(endHelper);
    }
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    // Above the fixed numbers, so that their copies there stay open over the exec.
    const int theirs = ::fcntl(ends[1], F_DUPFD_CLOEXEC, 10);
    ::close(ends[1]);
    if (theirs < 0) {
        ::close(ends[0]);
        return false;
    }
    const int programCopy = ZcPathJobs::kHelperChannel + 1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDWR, 0);
    posix_spawn_file_actions_adddup2(&actions, 0, 1);
    posix_spawn_file_actions_adddup2(&actions, 0, 2);
    posix_spawn_file_actions_adddup2(&actions, theirs, ZcPathJobs::kHelperChannel);
    posix_spawn_file_actions_adddup2(&actions, helper.program, programCopy);
    posix_spawn_file_actions_addclosefrom_np(&actions, programCopy + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    char name[] = "quillet-path-helper";
    char marker[64];
    std::strncpy(marker, ZcPathJobs::kHelperMarker, sizeof marker - 1);
    marker[sizeof marker - 1] = '\0';
    char* const arguments[] = {name, marker, nullptr};
    char program[32];
    std::snprintf(program, sizeof program, "/proc/self/fd/%d", programCopy);
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, program, &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(theirs);
    if (failed != 0) {
        ::close(ends[0]);
        errno = failed;
        return false;
    }
    helper.channel = ends[0];
    helper.pid = pid;
    return true;
}

// Under the helper's mutex: the helper is let go, ended and reaped.
// Ends a helper that was let go; waited for outside the helper's mutex.
void reapHelper(pid_t pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// Under the helper's mutex: lets the helper go; the process to reap.
pid_t dropHelper(ZsHelper& helper)
{
    ::close(helper.channel);
    helper.channel = -1;
    const pid_t pid = helper.pid;
    helper.pid = -1;
    if (pid > 0)
        ::kill(pid, SIGKILL);
    return pid;
}

// A wait for the helper is no stall of the job's file system (a job past
// its bound stays so).
void waitForHelper(int pollMs)
{
    ZcPathJobs::stillAnswering();
    if (pollMs > 0)
        ::poll(nullptr, 0, pollMs);
}

// Whether the child of `channel` was made by `deadline`: its first word.
bool childMade(int channel, qint64 deadline)
{
    for (;;) {
        const qint64 left = deadline - monotonicMsecs();
        if (left < 0)
            return false;
        struct pollfd ready = {channel, POLLIN, 0};
        const int got = ::poll(&ready, 1, int(qMin<qint64>(left + 1, 100)));
        const int pollError = errno;
        waitForHelper(0);
        if (got < 0 && pollError != EINTR)
            return false;
        if (got <= 0)
            continue;
        quint32 made = 0;
        ssize_t read;
        while ((read = ::recv(channel, &made, sizeof made, MSG_DONTWAIT)) < 0 && errno == EINTR) {
        }
        // Nothing, or a closed end: the helper went before it made it.
        return read == ssize_t(sizeof made) && made == ZcPathJobs::kChildMade;
    }
}

// Asks the helper for a child running work number `work`; the job's end of
// its channel once the child was made, or -1. A helper that does not make it
// within kHelperTakesMs (stopped, gone) is let go and a new one asked.
int requestChild(quint32 work, const quint32 functions[3], const ZcPathJobs::ZsChildArgs& args, int extra)
{
    if (work == 0 || args.used < 0 || args.used > ZcPathJobs::ZsChildArgs::kMaxBytes)
        return -1;
    std::unique_ptr<ZsChildRequest> request(new ZsChildRequest);
    request->work = work;
    for (int i = 0; i < 3; ++i)
        request->functions[i] = functions ? functions[i] : 0;
    std::memcpy(&request->args, &args, offsetof(ZcPathJobs::ZsChildArgs, bytes) + size_t(args.used));
    ZsHelper& helper = helperProcess();
    for (int attempt = 0; attempt < kHelperAttempts; ++attempt) {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
            return -1;
        const int given[2] = {ends[1], extra};
        const qint64 deadline = monotonicMsecs() + kHelperTakesMs;
        pid_t asked = -1;
        bool sent = false;
        // Never a blocking send under the mutex: a full queue is waited for
        // outside it, within the same bound.
        for (;;) {
            int error = 0;
            {
                std::lock_guard<std::mutex> lock(helper.mutex);
                if (helper.channel < 0 && !spawnHelper(helper)) {
                    const int why = errno;
                    ::close(ends[0]);
                    ::close(ends[1]);
                    errno = why != 0 ? why : EAGAIN;
                    return -1;
                }
                asked = helper.pid;
                sent = ZcPathJobs::sendMessage(helper.channel, request.get(), kRequestHead + size_t(args.used), given,
                                               extra >= 0 ? 2 : 1, MSG_DONTWAIT);
                error = sent ? 0 : errno;
            }
            if (sent || (error != EAGAIN && error != ENOBUFS) || monotonicMsecs() >= deadline)
                break;
            waitForHelper(20);
        }
        ::close(ends[1]);
        if (sent && childMade(ends[0], deadline))
            return ends[0];
        ::close(ends[0]);
        pid_t dropped = -1;
        {
            std::lock_guard<std::mutex> lock(helper.mutex);
            if (helper.channel >= 0 && helper.pid == asked)
                dropped = dropHelper(helper);
        }
        reapHelper(dropped);
    }
    // No helper took it.
    errno = EAGAIN;
    return -1;
}

void* runJob(void* argument)
{
    const ZsJobPtr job = *static_cast<ZsJobPtr*>(argument);
    delete static_cast<ZsJobPtr*>(argument);
    currentJob = job.get();
    job->work();
    const bool parked = job->parked;
    if (!parked) {
        job->work = nullptr;
        ZcJobWaiter::post(job, job->refused ? ZcPathJobs::NotAnswering : ZcPathJobs::Answered);
    }
    // Its children end before it counts as returned: one that waits in the
    // file system still counts there.
    for (const int channel : job->channels)
        awaitEnd(channel);
    job->channels.clear();
    currentJob = nullptr;
    QStringList waiting;
    if (!parked) {
        waiting = ended(job);
    } else {
        int phase = 0;
        bool crowded = false;
        if (waitAgain(job, &waiting, &phase, &crowded)) {
            ZcJobWaiter::watch(job, false, phase);
        } else {
            job->work = nullptr;
            if (crowded)
                ZcJobWaiter::post(job, ZcPathJobs::Crowded);
        }
    }
    for (const QString& fileSystem : qAsConst(waiting))
        ZcJobWaiter::startOrFail(fileSystem);
    return nullptr;
}

// Sends a reply on the child's socket (descriptor 3).
void sendReply(const ZcPathJobs::ZsChildReply& answer)
{
    ZcPathJobs::sendMessage(ZcPathJobs::kChildChannel, &answer, sizeof answer, &answer.descriptor,
                            answer.descriptor >= 0 ? 1 : 0, 0);
}

enum ZeReceived { GotReply, GotStep, GotNothing };

// One message from the child: a step, answered here, or a reply, its
// descriptor received close-on-exec.
ZeReceived receiveOne(int socket, ZcPathJobs::ZsChildReply* reply)
{
    alignas(8) char said[64];
    int descriptor = -1;
    bool whole = false;
    const ssize_t got = receiveWithDescriptors(socket, said, sizeof said, &descriptor, 1, &whole);
    if (got != ssize_t(sizeof *reply) || !whole) {
        if (descriptor >= 0)
            ::close(descriptor);
        return got > 0 && ZcPathJobs::answerStep(socket, said, size_t(got)) ? GotStep : GotNothing;
    }
    std::memcpy(reply, said, sizeof *reply);
    reply->descriptor = descriptor;
    return GotReply;
}

// A reply within the job's bound from its last sign of life, its steps
// answered (each a sign); false when none came.
bool receiveWithinBound(int socket, ZcPathJobs::ZsChildReply* reply)
{
    for (;;) {
        int slice = -1;
        if (currentJob) {
            const qint64 left = currentJob->lastSign.load() + currentJob->timeoutMs - monotonicMsecs();
            if (left < 0)
                return false;
            slice = int(qMin<qint64>(left + 1, 250));
        }
        struct pollfd ready = {socket, POLLIN, 0};
        const int got = ::poll(&ready, 1, slice);
        if (got > 0) {
            const ZeReceived received = receiveOne(socket, reply);
            if (received != GotStep)
                return received == GotReply;
            if (currentJob)
                currentJob->lastSign = monotonicMsecs();
        } else if (got == 0) {
            ZcPathJobs::watchChild();
        } else if (errno != EINTR) {
            return false;
        }
    }
}

// callInChild's child: look, then act and settle when told.
void callMain(const ZcPathJobs::ZsChildArgs& args)
{
    using Entry = ZcPathJobs::ZsChildWorkEntry;
    const auto look = listedWork(childFunctions[0], &Entry::work);
    const auto act = listedWork(childFunctions[1], &Entry::work);
    const auto settle = listedWork(childFunctions[2], &Entry::settle);
    ZcPathJobs::ZsChildReply answer;
    if (look)
        look(args, &answer);
    sendReply(answer);
    if (!act)
        return;
    char go = 0;
    while (::read(ZcPathJobs::kChildChannel, &go, 1) < 0 && errno == EINTR) {
    }
    if (go != 1)
        return;
    if (answer.descriptor >= 0)
        ::close(answer.descriptor);
    answer.descriptor = -1;
    act(args, &answer);
    sendReply(answer);
    // Kept, or undone: a parent that gave up or went says no.
    if (!settle)
        return;
    char keep = 0;
    while (::read(ZcPathJobs::kChildChannel, &keep, 1) < 0 && errno == EINTR) {
    }
    settle(args, keep == 1, &answer);
    if (answer.descriptor >= 0)
        ::close(answer.descriptor);
    answer.descriptor = -1;
    sendReply(answer);
}
ZC_CHILD_WORK(callMain);

// A reply that comes while the job is wanted, its steps answered; false
// once it is not: the wait is bounded by the job's.
bool receiveWhileWanted(int socket, ZcPathJobs::ZsChildReply* reply)
{
    for (;;) {
        if (!ZcPathJobs::isWanted())
            return false;
        int slice = -1;
        if (currentJob) {
            const qint64 left = currentJob->lastSign.load() + currentJob->timeoutMs - monotonicMsecs();
            slice = int(qBound<qint64>(1, left + 1, 250));
        }
        struct pollfd ready = {socket, POLLIN, 0};
        const int got = ::poll(&ready, 1, slice);
        if (got > 0) {
            const ZeReceived received = receiveOne(socket, reply);
            if (received != GotStep)
                return received == GotReply;
        } else if (got == 0) {
            ZcPathJobs::watchChild();
        } else if (errno != EINTR) {
            return false;
        }
    }
}

}

ZcPathJobs::ZeStatus ZcPathJobs::start(const QString& path, QObject* context, std::function<void()> work,
                                       std::function<void(ZeStatus)> answer, int timeoutMs)
{
    const ZsJobPtr job = std::make_shared<ZsJob>();
    job->self = job;
    job->key = keyOf(path);
    job->work = std::move(work);
    job->timeoutMs = qMax(0, timeoutMs);
    // Linked before it is filed: a job that waits is started only while
    // someone waits for it.
    auto* waiter = new ZcJobWaiter(context, std::move(answer), job);

    ZsRegistry& jobs = registry();
    ZeStatus status = Answered;
    bool runNow = false;
    {
        std::lock_guard<std::mutex> lock(jobs.mutex);
        job->fileSystem = fileSystemOfKey(jobs, job->key);
        ZsFileSystem& mount = jobs.fileSystems[job->fileSystem];
        ZsPath& pathState = jobs.paths[job->key];
        const qint64 now = monotonicMsecs();
        const QString look = stuckLookOf(jobs, job->key, now);
        if (isStuck(mount, now) || !look.isEmpty()) {
            status = NotAnswering;
            noteStuck(jobs, job->key, look.isEmpty() ? job->fileSystem : look);
        } else if (mount.waiting.size() >= kMaxWaitingPerFileSystem) {
            status = Crowded;
        } else {
            jobs.stuckAt.remove(job->key); // asked again
            runNow = hasPlace(mount) && (pathState.running == 0 || pathState.answered);
            job->lastSign = now;
            job->home = job->fileSystem;
            if (runNow) {
                job->state = Running;
                mount.running.append(job);
                ++pathState.running;
                ++jobs.running;
            } else {
                mount.waiting.append(job);
                ++pathState.waiting;
            }
        }
        if (status != Answered) {
            job->state = Gone;
            forgetIfIdle(jobs, job->key, job->fileSystem);
        }
    }
    if (status != Answered) {
        delete waiter;
        return status;
    }
    if (!runNow) {
        waiter->watchWaiting(0);
        return Answered;
    }
    if (!launch(job)) {
        for (const QString& fileSystem : ended(job))
            ZcJobWaiter::startOrFail(fileSystem);
        delete waiter;
        return Crowded;
    }
    waiter->watchBound(0);
    return Answered;
}

void ZcPathJobs::stillAnswering()
{
    // A job past its bound is given up, whatever comes after.
    const qint64 now = monotonicMsecs();
    if (currentJob && !pastBound(*currentJob, now))
        currentJob->lastSign = now;
}

bool ZcPathJobs::isWanted()
{
    if (!currentJob)
        return true;
    // A parked job's run ends: its work starts again once it has a place.
    if (currentJob->parked)
        return false;
    if (currentJob->wanted && !currentJob->refused && !pastBound(*currentJob, monotonicMsecs()))
        return true;
    // Given up here, should the bound's watch not have said so yet: what
    // the work returns then is no answer.
    int verdict = kOpen;
    currentJob->verdict.compare_exchange_strong(verdict, kGivenUp);
    return false;
}

bool ZcPathJobs::keepAnswer()
{
    if (!currentJob)
        return true;
    if (isWanted()) {
        int verdict = kOpen;
        currentJob->verdict.compare_exchange_strong(verdict, kKept);
    }
    return currentJob->verdict.load() == kKept;
}

void ZcPathJobs::holdChannel(int channel)
{
    if (channel < 0)
        return;
    // Nothing more is said to it: a child waiting for a word ends.
    ::shutdown(channel, SHUT_WR);
    if (currentJob) {
        currentJob->channels.push_back(channel);
        currentJob->childPid = 0;
    } else {
        ::close(channel);
    }
}

void ZcPathJobs::watchChild()
{
    if (!currentJob || currentJob->childPid <= 0)
        return;
    const qint64 waits = waitsOf(currentJob->childPid);
    if (waits > currentJob->childWaits && currentJob->childWaits >= 0)
        stillAnswering();
    currentJob->childWaits = waits;
}

void ZcPathJobs::startHelper()
{
    ZsHelper& helper = helperProcess();
    std::lock_guard<std::mutex> lock(helper.mutex);
    if (helper.channel >= 0 && ::waitpid(helper.pid, nullptr, WNOHANG) == 0)
        return;
    if (helper.channel >= 0)
        reapHelper(dropHelper(helper));
    spawnHelper(helper);
}

int ZcPathJobs::startChild(ZfChildMain main, const ZsChildArgs& args, int extra)
{
    return requestChild(numberOf(main, &ZsChildWorkEntry::main), nullptr, args, extra);
}

void ZcPathJobs::enterHelper(int argc, char** argv)
{
    if (argc == 2 && argv && argv[1] && std::strcmp(argv[1], kHelperMarker) == 0)
        helperLoop();
    // Above the numbers a helper's descriptors are moved to.
    ZsHelper& helper = helperProcess();
    const int program = ::open("/proc/self/exe", O_PATH | O_CLOEXEC);
    if (program >= 0) {
        helper.program = ::fcntl(program, F_DUPFD_CLOEXEC, 10);
        ::close(program);
    }
}

// The entry's way in (pathhelperentry.cpp).
extern "C" void quilletEnterPathHelper(int argc, char** argv)
{
    ZcPathJobs::enterHelper(argc, argv);
}

bool ZcPathJobs::ZsChildArgs::add(const QByteArray& value)
{
    if (value.contains('\0') || strings >= kMaxStrings || used + value.size() + 1 > kMaxBytes)
        return false;
    std::memcpy(bytes + used, value.constData(), size_t(value.size()) + 1);
    used += value.size() + 1;
    ++strings;
    return true;
}

const char* ZcPathJobs::ZsChildArgs::string(int index) const
{
    int at = 0;
    for (int i = 0; i < index && at < used; ++i)
        at += int(::strnlen(bytes + at, size_t(used - at))) + 1;
    return index >= 0 && index < strings && at < used ? bytes + at : "";
}

QString ZcPathJobs::fileSystemOf(const QString& path)
{
    const QString key = keyOf(path);
    ZsRegistry& jobs = registry();
    std::lock_guard<std::mutex> lock(jobs.mutex);
    const auto refused = jobs.stuckAt.constFind(key);
    return refused != jobs.stuckAt.constEnd() ? *refused : fileSystemOfKey(jobs, key);
}

int ZcPathJobs::runningJobs()
{
    ZsRegistry& jobs = registry();
    std::lock_guard<std::mutex> lock(jobs.mutex);
    return jobs.running;
}

bool ZcPathJobs::isBusy(const QString& path)
{
    const QString key = keyOf(path);
    ZsRegistry& jobs = registry();
    std::lock_guard<std::mutex> lock(jobs.mutex);
    return jobs.paths.contains(key);
}

bool ZcPathJobs::callInChild(ZfChildWork work, const ZsChildArgs& args, ZsChildReply* reply)
{
    bool acted = false;
    return callInChild(work, nullptr, nullptr, nullptr, args, reply, &acted);
}

bool ZcPathJobs::callInChild(ZfChildWork look, const std::function<bool(const ZsChildReply&)>& proceed,
                             ZfChildWork act, const ZsChildArgs& args, ZsChildReply* reply, bool* acted)
{
    return callInChild(look, proceed, act, nullptr, args, reply, acted);
}

bool ZcPathJobs::callInChild(ZfChildWork look, const std::function<bool(const ZsChildReply&)>& proceed,
                             ZfChildWork act, ZfChildSettle settle, const ZsChildArgs& args, ZsChildReply* reply,
                             bool* acted)
{
    *reply = ZsChildReply();
    *acted = false;
    const quint32 functions[3] = {numberOf(look, &ZsChildWorkEntry::work), numberOf(act, &ZsChildWorkEntry::work),
                                  numberOf(settle, &ZsChildWorkEntry::settle)};
    // A function not listed is no work for a child.
    if ((look && !functions[0]) || (act && !functions[1]) || (settle && !functions[2]))
        return false;
    const bool twoSteps = act != nullptr;
    const int channel = requestChild(numberOf(&callMain, &ZsChildWorkEntry::main), functions, args, -1);
    if (channel < 0)
        return false;
    ZsChildReply first;
    bool replied = receiveWhileWanted(channel, &first);
    if (replied) {
        stillAnswering();
        *reply = first;
        if (twoSteps) {
            const char go = proceed && proceed(first) ? 1 : 0;
            while (::send(channel, &go, 1, MSG_NOSIGNAL) < 0 && errno == EINTR) {
            }
            if (go == 1) {
                if (first.descriptor >= 0)
                    ::close(first.descriptor);
                *reply = ZsChildReply();
                *acted = true;
                replied = receiveWhileWanted(channel, reply);
                if (replied)
                    stillAnswering();
                if (settle) {
                    const bool kept = replied && keepAnswer();
                    if (replied) {
                        const char keep = kept ? 1 : 0;
                        while (::send(channel, &keep, 1, MSG_NOSIGNAL) < 0 && errno == EINTR) {
                        }
                    }
                    ZsChildReply last;
                    replied = kept && receiveWithinBound(channel, &last);
                    if (replied)
                        std::memcpy(reply->values, last.values, sizeof reply->values);
                    else if (reply->descriptor >= 0)
                        ::close(reply->descriptor), reply->descriptor = -1;
                }
            }
        }
    }
    // It ends right after its reply, or is gone already; an end that waits
    // in the file system (a close) holds the job, not the caller.
    holdChannel(channel);
    return replied;
}

bool ZcPathJobs::answerStep(int channel, const void* message, size_t size)
{
    ZsStep step;
    if (size != sizeof step)
        return false;
    std::memcpy(&step, message, sizeof step);
    if (step.tag != ZsStep().tag)
        return false;
    if (currentJob && step.pid > 0 && step.pid != currentJob->childPid) {
        currentJob->childPid = step.pid;
        currentJob->childWaits = waitsOf(step.pid);
    }
    if (step.told != 0) {
        stillAnswering(); // the call before it answered
        return true;
    }
    bool go = true;
    if (const ZsJobPtr job = currentJob ? currentJob->self.lock() : nullptr) {
        ZsRegistry& jobs = registry();
        QString target;
        {
            std::lock_guard<std::mutex> lock(jobs.mutex);
            target = fileSystemOfMount(jobs, step.mountId, step.device);
        }
        stillAnswering(); // the call before it answered
        go = enterFileSystem(job, target);
    }
    const char answer = go ? 1 : 0;
    while (::send(channel, &answer, 1, MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }
    return true;
}

// The road, in a child: system calls only, on the stack.

bool ZcPathJobs::aboutToWaitIn(int channel, int folder)
{
    if (channel < 0)
        return true;
    // The mount the job's thread let this child wait in last (a child's own
    // copy: each is made by a fork of a process that never sets it).
    static quint64 granted = 0;
    ZsStep step;
    step.pid = qint32(::getpid());
    struct statx seen;
    if (::statx(folder, "", AT_EMPTY_PATH | AT_STATX_DONT_SYNC, STATX_TYPE | STATX_MNT_ID, &seen) == 0) {
        step.mountId = (seen.stx_mask & STATX_MNT_ID) ? seen.stx_mnt_id : 0;
        step.device = ::makedev(seen.stx_dev_major, seen.stx_dev_minor);
    }
    // Where its place is already: a sign of life only.
    if (step.mountId != 0 && step.mountId == granted)
        step.told = 1;
    while (::send(channel, &step, sizeof step, MSG_NOSIGNAL) < 0) {
        if (errno != EINTR)
            return false;
    }
    if (step.told == 1)
        return true;
    char go = 0;
    ssize_t got;
    while ((got = ::read(channel, &go, 1)) < 0 && errno == EINTR) {
    }
    granted = got == 1 && go == 1 ? step.mountId : 0;
    return got == 1 && go == 1;
}

void ZcPathJobs::signOfLife(int channel)
{
    if (channel < 0)
        return;
    ZsStep step;
    step.told = 2;
    step.pid = qint32(::getpid());
    while (::send(channel, &step, sizeof step, MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }
}

namespace {

// Fails the road with `error`, its folder closed.
int failRoad(int folder, int error)
{
    if (folder >= 0)
        ::close(folder);
    errno = error;
    return -1;
}

}

int ZcPathJobs::walkTo(int channel, const char* path, bool followLast, char* last)
{
    char left[2 * PATH_MAX + 2]; // still to walk
    char spare[2 * PATH_MAX + 2];
    char target[PATH_MAX + 1];
    char name[NAME_MAX + 1];
    size_t leftLength = std::strlen(path);
    if (leftLength == 0)
        return failRoad(-1, ENOENT);
    if (leftLength >= sizeof left)
        return failRoad(-1, ENAMETOOLONG);
    std::memcpy(left, path, leftLength + 1);
    int folder = ::open(path[0] == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return -1;
    int links = 0;
    size_t at = 0;
    for (;;) {
        while (left[at] == '/')
            ++at;
        if (!left[at]) {
            last[0] = '.';
            last[1] = '\0';
            return folder;
        }
        size_t end = at;
        while (left[end] && left[end] != '/')
            ++end;
        const size_t nameLength = end - at;
        if (nameLength > NAME_MAX)
            return failRoad(folder, ENAMETOOLONG);
        std::memcpy(name, left + at, nameLength);
        name[nameLength] = '\0';
        const bool isLast = !left[end]; // a trailing slash asks for a folder
        const bool dots = std::strcmp(name, "..") == 0;
        at = end;
        if (std::strcmp(name, ".") == 0)
            continue;
        if (isLast && !dots && !followLast) {
            std::memcpy(last, name, nameLength + 1);
            return folder;
        }
        if (!aboutToWaitIn(channel, folder))
            return failRoad(folder, ETIMEDOUT);
        // One request a call, a sign of life once answered: the name's
        // look, then a link's target.
        const bool lastHere = isLast && !dots;
        const int next = ::openat(folder, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            if (!lastHere || errno != ENOENT)
                return failRoad(folder, errno);
            std::memcpy(last, name, nameLength + 1); // not there: it lies in this folder
            return folder;
        }
        signOfLife(channel);
        struct statx seen;
        if (::statx(next, "", AT_EMPTY_PATH | AT_STATX_DONT_SYNC, STATX_TYPE, &seen) != 0) {
            ::close(next);
            return failRoad(folder, errno);
        }
        if (lastHere && !S_ISLNK(seen.stx_mode)) {
            ::close(next);
            std::memcpy(last, name, nameLength + 1);
            return folder;
        }
        if (S_ISDIR(seen.stx_mode)) {
            ::close(folder);
            folder = next;
            continue;
        }
        if (!S_ISLNK(seen.stx_mode)) {
            ::close(next);
            return failRoad(folder, ENOTDIR);
        }
        const ssize_t got = ::readlinkat(next, "", target, sizeof target - 1);
        ::close(next);
        if (got < 0)
            return failRoad(folder, errno);
        signOfLife(channel);
        // A link: its target, then what was left after it.
        if (++links > 40)
            return failRoad(folder, ELOOP);
        if (got == 0)
            return failRoad(folder, ENOENT);
        const size_t rest = leftLength - at;
        if (size_t(got) + 1 + rest >= sizeof spare)
            return failRoad(folder, ENAMETOOLONG);
        std::memcpy(spare, target, size_t(got));
        spare[got] = '/';
        std::memcpy(spare + got + 1, left + at, rest + 1);
        if (rest == 0)
            spare[got] = '\0'; // the link was the last name
        leftLength = size_t(got) + (rest ? 1 + rest : 0);
        std::memcpy(left, spare, leftLength + 1);
        at = 0;
        if (target[0] == '/') {
            ::close(folder);
            folder = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (folder < 0)
                return -1;
        }
    }
}

int ZcPathJobs::openThrough(int channel, const char* path, int flags, unsigned kind)
{
    char last[NAME_MAX + 1];
    const int folder = walkTo(channel, path, true, last);
    if (folder < 0)
        return -1;
    if (!aboutToWaitIn(channel, folder))
        return failRoad(folder, ETIMEDOUT);
    // Its entry first, without a look into it: a mount point is a step into
    // the file system it leads to, where its look and its open wait.
    int place = folder;
    const int entry = ::openat(folder, last, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    const int entryError = errno;
    if (entry >= 0) {
        place = entry;
        if (!aboutToWaitIn(channel, entry)) {
            ::close(entry);
            return failRoad(folder, ETIMEDOUT);
        }
    }
    if (entry >= 0)
        signOfLife(channel);
    const auto fail = [folder, entry](int error) {
        if (entry >= 0)
            ::close(entry);
        return failRoad(folder, error);
    };
    // Its kind as the look found it: opening a device or FIFO can do
    // something by itself.
    struct statx seen;
    if (entry >= 0 && ::statx(entry, "", AT_EMPTY_PATH | AT_STATX_DONT_SYNC, STATX_TYPE, &seen) != 0)
        return fail(errno);
    if (kind != 0) {
        if (entry < 0)
            return fail(entryError);
        if ((seen.stx_mode & S_IFMT) != kind)
            return fail(S_ISLNK(seen.stx_mode) ? ELOOP : EINVAL);
    }
    if (!aboutToWaitIn(channel, place))
        return fail(ETIMEDOUT);
    // The file looked at is opened through its descriptor (one request, no
    // look again); a name not there yet is made by its name.
    int fd;
    if (entry >= 0 && !(flags & O_CREAT)) {
        if (S_ISLNK(seen.stx_mode))
            return fail(ELOOP);
        char own[32];
        std::snprintf(own, sizeof own, "/proc/self/fd/%d", entry);
        fd = ::open(own, (flags & ~O_NOFOLLOW) | O_CLOEXEC);
    } else {
        fd = ::openat(folder, last, flags | O_NOFOLLOW | O_CLOEXEC, 0600);
    }
    const int error = errno;
    if (fd >= 0)
        signOfLife(channel);
    if (entry >= 0)
        ::close(entry);
    ::close(folder);
    errno = error;
    return fd;
}

bool ZcPathJobs::sendMessage(int socket, const void* data, size_t size, const int* descriptors, int count, int flags)
{
    if (count < 0 || count > 2)
        return false;
    struct iovec bytes = {const_cast<void*>(data), size};
    union {
        char buffer[CMSG_SPACE(2 * sizeof(int))];
        struct cmsghdr align;
    } control;
    std::memset(&control, 0, sizeof control);
    struct msghdr message = {};
    message.msg_iov = &bytes;
    message.msg_iovlen = 1;
    if (count > 0) {
        message.msg_control = control.buffer;
        message.msg_controllen = CMSG_SPACE(count * sizeof(int));
        struct cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(count * sizeof(int));
        std::memcpy(CMSG_DATA(header), descriptors, count * sizeof(int));
    }
    ssize_t sent;
    while ((sent = ::sendmsg(socket, &message, MSG_NOSIGNAL | flags)) < 0 && errno == EINTR) {
    }
    return sent >= 0;
}

QString ZcPathJobs::pathKey(const QString& path)
{
    return keyOf(path);
}
