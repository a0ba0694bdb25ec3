#ifndef ZCPATHJOBS_H
#define ZCPATHJOBS_H

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// File work on a path the user names (an open, a look at its kind, a read)
// run on a thread of its own, so that a file system that stops answering
// holds that thread and never the caller's.
//
// - At most one job per path waits at a time: a request for a path whose
//   job has not returned yet fails at once (Busy) and starts nothing. A job
//   still waiting after its bound keeps its path busy until it returns.
// - At most kMaxThreads jobs run at once; past that a request fails at once
//   (Crowded).
// - The answer comes on the caller's thread from its event loop: Answered
//   once the work has returned, or TimedOut once the bound has passed
//   (the work then goes on alone and its result is dropped). It never comes
//   after `context` is gone.
// - Threads are detached and never joined. A thread waiting in a file system
//   that never answers still holds the end of the whole process (the kernel
//   ends a process only once each of its threads has left the file system's
//   wait), so a job makes its system calls on the path through callInChild:
//   a child process waits there in its place, and the job's thread waits only
//   for the child's answer, a wait that ends with the process.
//
// Call from the thread of `context` (which needs an event loop). The work
// must not touch `context` or anything the caller may free: it gets copies.
class ZcPathJobs
{
public:
    enum ZeStatus {
        Answered, // the work returned
        Busy,     // a job of the same path still waits
        Crowded,  // kMaxThreads jobs still wait
        TimedOut  // the work did not return within the bound
    };

    static const int kDefaultTimeoutMs = 5000;
    static const int kMaxThreads = 16;

    // Starts `work` for `path`; Answered when it started, else Busy or
    // Crowded (and `answer` is never called). `answer` is called exactly
    // once for a started job, with Answered or TimedOut.
    static ZeStatus start(const QString& path, QObject* context, std::function<void()> work,
                          std::function<void(ZeStatus)> answer, int timeoutMs = kDefaultTimeoutMs);

    // The same with a result: `answer` gets what `work` returned, or a
    // default Result when the job timed out.
    template <typename Result>
    static ZeStatus run(const QString& path, QObject* context, std::function<Result()> work,
                        std::function<void(ZeStatus, const Result&)> answer, int timeoutMs = kDefaultTimeoutMs)
    {
        auto result = std::make_shared<Result>();
        return start(
            path, context, [work, result] { *result = work(); },
            [answer, result](ZeStatus status) { answer(status, status == Answered ? *result : Result()); },
            timeoutMs);
    }

    // What a child of callInChild answers: a few numbers and at most one
    // open descriptor (received close-on-exec; the caller owns it).
    struct ZsChildReply {
        int values[4] = {0, 0, 0, 0};
        int descriptor = -1;
    };

    // Runs `work` in a child process made for it, from a job's work, and
    // waits for its reply. The child holds none of this process's
    // descriptors, so its locks and sockets never stay with a child that
    // waits. `work` runs after a fork: system calls only (open, stat,
    // access...), nothing that takes a lock or allocates through Qt. False
    // when no child could be made or it ended without a reply.
    static bool callInChild(const std::function<void(ZsChildReply*)>& work, ZsChildReply* reply);

    // Jobs whose work has not returned yet (answered, timed out or not).
    static int runningJobs();
    // Whether a job of path has not returned yet.
    static bool isBusy(const QString& path);
};

#endif
