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
// - Jobs are bounded per file system (a mount, told from the mount table):
//   at most kMaxJobsPerFileSystem run on one at a time; more wait for a free
//   place. A job starts on the file system of its path's name, then walks
//   its path in a child before its work, name by name, its links followed,
//   and is charged to each file system before the walk looks into it (taking
//   a place there first; waiting for one, it keeps its own till its bound).
//   So a stall is charged where it waits, a link into a share to the share,
//   and a file system that stops answering holds only the jobs that went
//   into it. Compiled-in files (":/...") are walked nowhere.
// - Jobs of one path share its look: while the first runs, later ones wait
//   for it, and all start once it returned.
// - A job answers within its bound, which starts again at each sign of life
//   (stillAnswering), so a read that keeps bringing bytes is not cut.
// - While a job that passed its bound has not returned, its file system
//   takes no new job: a request fails at once (NotAnswering), as do those
//   waiting there, a walk that would go in, and jobs of the job's path;
//   fileSystemOf names the folder.
// - The answer comes on the caller's thread from its event loop: Answered
//   once the work has returned, or TimedOut once the bound has passed
//   (the work then goes on alone and its result is dropped). It never comes
//   after `context` is gone; a job still waiting to start is then dropped.
// - Threads are detached and never joined. A thread waiting in a file system
//   that never answers still holds the end of the whole process (the kernel
//   ends a process only once each of its threads has left the file system's
//   wait), so a job makes its system calls on the path through callInChild:
//   a child process waits there in its place, and the job's thread waits only
//   for the child's answer, a wait that ends with the process. A job counts
//   as running until its children ended.
//
// Call from the thread of `context` (which needs an event loop). The work
// must not touch `context` or anything the caller may free: it gets copies.
class ZcPathJobs
{
public:
    enum ZeStatus {
        Answered,    // the work returned
        Busy,        // not given any more: jobs of one path wait for each other
        Crowded,     // kMaxWaitingPerFileSystem jobs wait on its file system
        TimedOut,    // the work gave no sign of life within the bound
        NotAnswering // a job on its file system passed its bound and has not returned
    };

    static const int kDefaultTimeoutMs = 5000;
    static const int kMaxJobsPerFileSystem = 4;
    static const int kMaxWaitingPerFileSystem = 256;

    // Starts `work` for `path`, at once or once its file system and path
    // let it; Answered when it was taken, else Crowded or NotAnswering (and
    // `answer` is never called). `answer` is called exactly once for a taken
    // job, with Answered, TimedOut or NotAnswering (its file system stopped
    // answering while it waited to start).
    static ZeStatus start(const QString& path, QObject* context, std::function<void()> work,
                          std::function<void(ZeStatus)> answer, int timeoutMs = kDefaultTimeoutMs);

    // The same with a result: `answer` gets what `work` returned, or a
    // default Result when the job did not answer.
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
    // waits for its reply. The child holds no descriptor of this process
    // but the reply's socket (its standard input, output and error are
    // /dev/null), so its locks, pipes and sockets never stay with a child
    // that waits. `work` runs after a fork: system calls only (open, stat,
    // access...), nothing that takes a lock or allocates through Qt. False
    // when no child could be made or it ended without a reply. A reply is a
    // sign of life of the job.
    static bool callInChild(const std::function<void(ZsChildReply*)>& work, ZsChildReply* reply);
    // The same in two steps: `look` in the child, then `act` in the same
    // child only when `proceed`, here, says yes to look's reply. *reply is
    // act's, else look's; *acted says whether act ran.
    // act's reply is waited for only while the job is wanted (isWanted).
    static bool callInChild(const std::function<void(ZsChildReply*)>& look,
                            const std::function<bool(const ZsChildReply&)>& proceed,
                            const std::function<void(ZsChildReply*)>& act, ZsChildReply* reply, bool* acted);
    // The same, with act's result kept for the caller only when it comes
    // while the job is wanted (keepAnswer): then `settle` runs in the child
    // with true, its reply waited for however long it takes, and *reply has
    // its numbers with act's descriptor. Else settle runs there with false,
    // whenever act returns, to undo what act did, and the call is false.
    static bool callInChild(const std::function<void(ZsChildReply*)>& look,
                            const std::function<bool(const ZsChildReply&)>& proceed,
                            const std::function<void(ZsChildReply*)>& act,
                            const std::function<void(bool kept, ZsChildReply*)>& settle, ZsChildReply* reply,
                            bool* acted);

    // From a job's work: its file system answered (bytes came), its bound
    // starts again. Nothing elsewhere.
    static void stillAnswering();
    // From a job's work: false once its caller gave it up (it timed out, or
    // the caller is gone). True elsewhere.
    static bool isWanted();
    // From a job's work: takes its answer for its caller while it is
    // wanted; the caller then waits for the work's end, however long, and
    // is never told it timed out. False once the caller gave it up. True
    // elsewhere.
    static bool keepAnswer();
    // A child of this process that may not have ended yet (it may wait in a
    // file system): the job whose work made it waits for it once the work
    // returned, so that the job counts on its file system till then; made
    // elsewhere, it is reaped later without waiting.
    static void holdChild(qint64 pid);

    // The folder of the file system (its mount point) that the last refusal
    // of a job of `path` named, where its links led; without one, told from
    // the path's name without asking the file system.
    static QString fileSystemOf(const QString& path);
    // Jobs whose work has not returned yet (answered, timed out or not),
    // not counting those waiting to start.
    static int runningJobs();
    // Whether a job of path, running or waiting to start, has not returned.
    static bool isBusy(const QString& path);
};

#endif
