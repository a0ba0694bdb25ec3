#include "zcpathjobs.h"

#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <mutex>

#include <cerrno>
#include <cstring>

#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The paths whose jobs have not returned. Never freed: a job may return
// while the process ends.
struct ZsRegistry
{
    std::mutex mutex;
    QSet<QString> busy;
    int running = 0;
};

ZsRegistry& registry()
{
    static ZsRegistry* const instance = new ZsRegistry;
    return *instance;
}

// What the job's thread and the caller's side share: the object on the
// caller's thread that takes the answer, null once it is gone.
class ZcJobWaiter;

struct ZsLink
{
    std::mutex mutex;
    ZcJobWaiter* waiter = nullptr;
};

// Lives on the caller's thread; answers once, from the first of the work's
// end and the bound, then goes.
class ZcJobWaiter : public QObject
{
public:
    ZcJobWaiter(QObject* context, std::function<void(ZcPathJobs::ZeStatus)> answer)
        : QObject(context), m_answer(std::move(answer))
    {
    }

    void finish(ZcPathJobs::ZeStatus status)
    {
        if (m_answered)
            return;
        m_answered = true;
        deleteLater();
        // The answer may free the context, and this with it.
        const std::function<void(ZcPathJobs::ZeStatus)> answer = std::move(m_answer);
        answer(status);
    }

private:
    std::function<void(ZcPathJobs::ZeStatus)> m_answer;
    bool m_answered = false;
};

struct ZsJob
{
    QString key;
    std::function<void()> work;
    std::shared_ptr<ZsLink> link;
};

void* runJob(void* argument)
{
    ZsJob* job = static_cast<ZsJob*>(argument);
    job->work();
    {
        ZsRegistry& jobs = registry();
        std::lock_guard<std::mutex> lock(jobs.mutex);
        jobs.busy.remove(job->key);
        --jobs.running;
    }
    {
        std::lock_guard<std::mutex> lock(job->link->mutex);
        if (ZcJobWaiter* waiter = job->link->waiter)
            QMetaObject::invokeMethod(waiter, [waiter] { waiter->finish(ZcPathJobs::Answered); }, Qt::QueuedConnection);
    }
    delete job;
    return nullptr;
}

QString keyOf(const QString& path)
{
    // Absolute and clean, without asking the file system.
    return QFileInfo(path).absoluteFilePath();
}

}

ZcPathJobs::ZeStatus ZcPathJobs::start(const QString& path, QObject* context, std::function<void()> work,
                                       std::function<void(ZeStatus)> answer, int timeoutMs)
{
    const QString key = keyOf(path);
    ZsRegistry& jobs = registry();
    {
        std::lock_guard<std::mutex> lock(jobs.mutex);
        if (jobs.busy.contains(key))
            return Busy;
        if (jobs.running >= kMaxThreads)
            return Crowded;
        jobs.busy.insert(key);
        ++jobs.running;
    }

    auto* waiter = new ZcJobWaiter(context, std::move(answer));
    auto link = std::make_shared<ZsLink>();
    link->waiter = waiter;
    QObject::connect(waiter, &QObject::destroyed, [link] {
        std::lock_guard<std::mutex> lock(link->mutex);
        link->waiter = nullptr;
    });
    QTimer::singleShot(qMax(0, timeoutMs), waiter, [waiter] { waiter->finish(TimedOut); });

    ZsJob* job = new ZsJob{key, std::move(work), link};
    // Signals stay with the caller's threads; the job's thread is never joined.
    sigset_t all;
    sigset_t kept;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &kept);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    const bool started = pthread_create(&thread, &attributes, runJob, job) == 0;
    pthread_attr_destroy(&attributes);
    pthread_sigmask(SIG_SETMASK, &kept, nullptr);
    if (started)
        return Answered;

    delete job;
    delete waiter;
    std::lock_guard<std::mutex> lock(jobs.mutex);
    jobs.busy.remove(key);
    --jobs.running;
    return Crowded;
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
    return jobs.busy.contains(key);
}

bool ZcPathJobs::callInChild(const std::function<void(ZsChildReply*)>& work, ZsChildReply* reply)
{
    *reply = ZsChildReply();
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sockets) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(sockets[0]);
        ::close(sockets[1]);
        return false;
    }
    if (child == 0) {
        // Only the reply's socket stays open, as descriptor 3.
        if (sockets[1] != 3 && ::dup2(sockets[1], 3) != 3)
            ::_exit(1);
        if (::syscall(SYS_close_range, 4u, ~0u, 0u) != 0) {
            const long last = qBound(4L, ::sysconf(_SC_OPEN_MAX), 65536L);
            for (int fd = 4; fd < last; ++fd)
                ::close(fd);
        }
        ZsChildReply answer;
        work(&answer);
        struct iovec data = {&answer, sizeof answer};
        union {
            char buffer[CMSG_SPACE(sizeof(int))];
            struct cmsghdr align;
        } control;
        std::memset(&control, 0, sizeof control);
        struct msghdr message = {};
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        if (answer.descriptor >= 0) {
            message.msg_control = control.buffer;
            message.msg_controllen = sizeof control.buffer;
            struct cmsghdr* header = CMSG_FIRSTHDR(&message);
            header->cmsg_level = SOL_SOCKET;
            header->cmsg_type = SCM_RIGHTS;
            header->cmsg_len = CMSG_LEN(sizeof(int));
            std::memcpy(CMSG_DATA(header), &answer.descriptor, sizeof(int));
        }
        while (::sendmsg(3, &message, MSG_NOSIGNAL) < 0 && errno == EINTR) {
        }
        ::_exit(0);
    }
    ::close(sockets[1]);
    ZsChildReply answer;
    struct iovec data = {&answer, sizeof answer};
    union {
        char buffer[CMSG_SPACE(sizeof(int))];
        struct cmsghdr align;
    } control;
    struct msghdr message = {};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control.buffer;
    message.msg_controllen = sizeof control.buffer;
    ssize_t got;
    while ((got = ::recvmsg(sockets[0], &message, MSG_CMSG_CLOEXEC)) < 0 && errno == EINTR) {
    }
    ::close(sockets[0]);
    // The child ends right after its reply (or is gone already).
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (got != ssize_t(sizeof answer))
        return false;
    int descriptor = -1;
    for (struct cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS
            && header->cmsg_len >= CMSG_LEN(sizeof(int)))
            std::memcpy(&descriptor, CMSG_DATA(header), sizeof(int));
    }
    *reply = answer;
    reply->descriptor = descriptor;
    return true;
}
