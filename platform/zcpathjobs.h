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
// - Jobs are bounded per file system (a mount): at most
//   kMaxJobsPerFileSystem run on one at a time; more wait for a free place.
//   A job starts charged to the file system of its path's name. Its work
//   finds its path in the child that does the work (openThrough, walkTo):
//   name by name from the root, its links read and followed there, ".." as
//   the kernel takes it, no name cleaned. Before each look into a folder the
//   child tells the job's thread the file system it is about to wait in, and
//   the job moves its place there first: it holds a place only where its
//   child waits. So a stall is charged where it waits, a link into a share
//   to the share. Compiled-in files (":/...") lie nowhere.
// - A job that finds no free place where its child goes holds nothing while
//   it waits: the child is told no (its road fails), the work's run is over
//   (isWanted says no, its answer is dropped), and once its children ended
//   its thread goes; only its record waits there, its bound not running.
//   With a place, its work runs again from the start: a run whose child was
//   told no must leave nothing behind. A job started from the waiting list
//   keeps its place there while its child walks elsewhere first (the root),
//   so each freed place starts one job. A job whose answer was kept
//   (keepAnswer) waits for a place on its thread instead.
// - Jobs of one path (by name) share its look: while the first runs, later
//   ones wait for it, and all start once it returned.
// - A job answers within its bound, which starts again at each sign of life
//   (stillAnswering, each step and reply of its child), so a read that keeps
//   bringing bytes is not cut.
// - While a job holding a place passed its bound and has not returned, its
//   file system takes no new job: a request fails at once (NotAnswering), as
//   do those waiting there, a child about to go in, and jobs of the job's
//   path; fileSystemOf names the folder. Once it returned, it is asked again.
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
    // job, with Answered, TimedOut, NotAnswering (its file system stopped
    // answering while it waited to start) or Crowded (too many waited where
    // its child went).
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

    // What a child's work is given: a few numbers and NUL-terminated byte
    // strings, copied (a child reads no memory of this process).
    struct ZsChildArgs {
        static const int kMaxBytes = 32768;
        static const int kMaxStrings = 256;
        qint64 numbers[4] = {0, 0, 0, 0};
        int strings = 0;
        int used = 0;
        char bytes[kMaxBytes];
        // Appends a string; false when it has a NUL or there is no room.
        bool add(const QByteArray& value);
        // The string at index, "" past the last (system calls only).
        const char* string(int index) const;
    };

    // A child's work: a plain function of this program listed with
    // ZC_CHILD_WORK, run after its child was made by a small helper process
    // of its own. A request names it by its number in that list.
    typedef void (*ZfChildWork)(const ZsChildArgs& args, ZsChildReply* reply);
    typedef void (*ZfChildSettle)(const ZsChildArgs& args, bool kept, ZsChildReply* reply);
    typedef void (*ZfChildMain)(const ZsChildArgs& args);

    // An entry of the list of children's works (one section of the program).
    struct alignas(32) ZsChildWorkEntry {
        constexpr ZsChildWorkEntry(ZfChildMain function) : main(function) {}
        constexpr ZsChildWorkEntry(ZfChildWork function) : work(function) {}
        constexpr ZsChildWorkEntry(ZfChildSettle function) : settle(function) {}
        ZfChildMain main = nullptr;
        ZfChildWork work = nullptr;
        ZfChildSettle settle = nullptr;
    };

    // Starts the helper that makes the children, once; later calls start
    // it again only if it went. Called by the program once its working
    // folder and zone are set; a job starts it when needed.
    static void startHelper();

    // From the start-up of an executable that serves as its own helper
    // (pathhelperentry.cpp): with the helper's arguments, from the process
    // that started it, with no more rights than its user, serves it and
    // never returns; else keeps the executable's file open, so that its
    // helpers run the very code that asks them. No other executable makes
    // children.
    static void enterHelper(int argc, char** argv);

    // The helper's arguments and its channel to the process that started it.
    static constexpr const char* kHelperMarker = "--quillet-path-helper";
    static const int kHelperChannel = 3;
    // A request on that channel: the child's work and its functions by their
    // numbers in the list (1 is its first, 0 none), with the child's channel
    // and `extra` as descriptors. A child made says kChildMade first.
    struct ZsChildRequest {
        quint32 tag = 0x51504a48;
        quint32 work = 0;
        quint32 functions[3] = {0, 0, 0};
        quint32 reserved = 0;
        ZsChildArgs args;
    };
    static const quint32 kChildMade = 0x51504b41;

    // Runs `work` in a child process made for it, from a job's work, and
    // waits for its reply. The child holds no descriptor of this process
    // but the reply's socket (its standard input, output and error are
    // /dev/null), so its locks, pipes and sockets never stay with a child
    // that waits. `work` runs in a fork of the helper: system calls only
    // (open, stat, access...). False when no child could be made or it ended
    // without a reply. A reply is a sign of life of the job.
    static bool callInChild(ZfChildWork work, const ZsChildArgs& args, ZsChildReply* reply);
    // The same in two steps: `look` in the child, then `act` in the same
    // child only when `proceed`, here, says yes to look's reply. *reply is
    // act's, else look's; *acted says whether act ran.
    // act's reply is waited for only while the job is wanted (isWanted).
    static bool callInChild(ZfChildWork look, const std::function<bool(const ZsChildReply&)>& proceed,
                            ZfChildWork act, const ZsChildArgs& args, ZsChildReply* reply, bool* acted);
    // The same, with act's result kept for the caller only when it comes
    // while the job is wanted (keepAnswer): then `settle` runs in the child
    // with true, its reply waited for within the job's bound, and *reply has
    // its numbers with act's descriptor. Else settle runs there with false,
    // whenever act returns, to undo what act did, and the call is false.
    static bool callInChild(ZfChildWork look, const std::function<bool(const ZsChildReply&)>& proceed,
                            ZfChildWork act, ZfChildSettle settle, const ZsChildArgs& args, ZsChildReply* reply,
                            bool* acted);

    // A child of the helper running `main` with its channel (a SOCK_SEQPACKET
    // socket) as kChildChannel and `extra`, when given, as kChildExtra; it
    // ends when main returns. The caller's end of the channel (close-on-exec),
    // -1 with errno set when no child could be made (EAGAIN: no helper took
    // the request). A child that could not be made closes
    // its end at once.
    static const int kChildExtra = 4;
    static int startChild(ZfChildMain main, const ZsChildArgs& args, int extra = -1);
    // From a job's work: the child on `channel` may still wait in a file
    // system; the job counts there till it ended (its end of the channel
    // closed). Elsewhere the channel is just closed. Takes the channel.
    static void holdChannel(int channel);

    // The road to a path, taken in a child process by system calls alone
    // (after a fork: no lock, no allocation). `channel` is the child's end of
    // a SOCK_SEQPACKET socket to the job's thread, which answers each step
    // with answerStep (in a child of callInChild: kChildChannel); -1 tells
    // nobody. A step that is refused (its file system does not answer) fails
    // the road with ETIMEDOUT.
    static const int kChildChannel = 3;
    // The folder that holds path's last name, reached name by name from the
    // root (or the working folder), each link read and followed (an absolute
    // target from the root, a relative one from the folder of the link, at
    // most 40), ".." opened as the kernel takes it. With followLast a last
    // name that is a link is followed too. Its descriptor (O_PATH) and the
    // name in `last` (NAME_MAX + 1 bytes; "." when the path ends in a
    // folder); -1 with errno.
    static int walkTo(int channel, const char* path, bool followLast, char* last);
    // Opens path from the folder walkTo reached, links followed; `flags` get
    // O_NOFOLLOW and O_CLOEXEC. With `kind` (S_IFREG, S_IFDIR) it is looked
    // at first and refused with errno EINVAL when it is of another kind.
    static int openThrough(int channel, const char* path, int flags, unsigned kind = 0);
    // Tells the job's thread that the child is about to wait in the file
    // system of `folder`; false when it may not.
    static bool aboutToWaitIn(int channel, int folder);
    // Tells the job's thread that the child's last request was answered:
    // walkTo and openThrough tell each (a look, a link read, an open), and
    // a child's work tells each of its own (an attribute read, a read).
    static void signOfLife(int channel);
    // Sends one message with `count` (at most 2) descriptors on `socket`
    // (system calls only); false with errno when it was not sent.
    static bool sendMessage(int socket, const void* data, size_t size, const int* descriptors, int count, int flags);
    // On a job's thread: whether the message from a child is a step, and if
    // so answers it on `channel` (a job's place moves to the step's file
    // system first, or waits for one there).
    static bool answerStep(int channel, const void* message, size_t size);

    // From a job's work: its file system answered (bytes came), its bound
    // starts again. Nothing elsewhere.
    static void stillAnswering();
    // From a job's work, while it waits for its child: each request the
    // child that told the last step made and had answered since the last
    // call (one more of its waits in the kernel ended, also within one call
    // such as a look and a create, or an exec) is a sign of life.
    static void watchChild();
    // From a job's work: false once its caller gave it up (it timed out, or
    // the caller is gone). True elsewhere.
    static bool isWanted();
    // From a job's work: takes its answer for its caller while it is
    // wanted; the caller then waits for the work's end, however long, and
    // is never told it timed out. False once the caller gave it up. True
    // elsewhere.
    static bool keepAnswer();
    // The name jobs of one path share: absolute, "." and doubled slashes
    // gone, ".." and a trailing slash kept (where they lead is the kernel's
    // to say).
    static QString pathKey(const QString& path);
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

// Lists `function` (a plain function of the program) as a child's work.
#define ZC_CHILD_WORK(function) ZC_CHILD_WORK_AS(function, __COUNTER__)
#define ZC_CHILD_WORK_AS(function, n) ZC_CHILD_WORK_NAMED(function, n)
#define ZC_CHILD_WORK_NAMED(function, n)                                                                 \
    __attribute__((used, section("quillet_child_works"))) static const ZcPathJobs::ZsChildWorkEntry \
        zcChildWork##n(function)

#endif
