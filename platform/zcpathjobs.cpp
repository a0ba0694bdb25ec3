#include "zcpathjobs.h"

#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <mutex>

#include <pthread.h>
#include <signal.h>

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
