#include "programlauncher.h"

#include "detachedread.h"
#include "regularfile.h"
#include "zcpathjobs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <QScopeGuard>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <vector>

namespace ProgramLauncher {

namespace {

// The starter is read on a job's thread as well.
std::mutex& starterMutex()
{
    static std::mutex mutex;
    return mutex;
}

ZsStarter& starterSlot()
{
    static ZsStarter starter;
    return starter;
}

ZsStarter currentStarter()
{
    std::lock_guard<std::mutex> lock(starterMutex());
    return starterSlot();
}

ZsOpener& openerSlot()
{
    static ZsOpener opener;
    return opener;
}

bool openWithHandler(const QString& document)
{
    if (const ZsOpener& opener = openerSlot())
        return opener(document);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(document));
}

// What the child of launchProgram says: that it began (with its process
// id), what the file is (and a document's name as reached), that it is
// about to start the program, or why the start failed.
struct ZsLaunchWord
{
    int kind = 0;
    int target = 0;
    int error = 0;
    int pid = 0;
    char name[PATH_MAX + 1] = {};
};

enum ZeWord { Looked = 1, Starting = 2, StartFailed = 3, Began = 4 };

// The most bytes of a program's arguments (the kernel takes less).
const qint64 kMaxArgumentBytes = 4 << 20;

void say(const ZsLaunchWord& word)
{
    while (::send(ZcPathJobs::kChildChannel, &word, sizeof word, MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }
}

void answered()
{
    ZcPathJobs::signOfLife(ZcPathJobs::kChildChannel);
}

qint64 monotonicMsecs()
{
    struct timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// What the file at path is, by system calls alone (it runs in a child
// process, on the one road of its job), each call at most one request of
// its file system and a sign of life once answered: the entry as named and,
// through links, the file it leads to, each with the folder it lies in.
// *file gets the file reached (O_PATH), *folder its folder; *noExec says
// that an executable file lies where nothing may run.
ZeTarget examine(const char* path, int* file, int* folder, bool* noExec)
{
    const int channel = ZcPathJobs::kChildChannel;
    const int cached = AT_STATX_DONT_SYNC;
    char named[NAME_MAX + 1];
    char found[NAME_MAX + 1];
    const int namedFolder = ZcPathJobs::walkTo(channel, path, false, named);
    if (namedFolder < 0)
        return errno == ELOOP ? LinkLoop : Missing;
    struct statx entry;
    struct statx namedFolderStat;
    if (!ZcPathJobs::aboutToWaitIn(channel, namedFolder)
        || ::statx(namedFolder, "", AT_EMPTY_PATH | cached, STATX_BASIC_STATS, &namedFolderStat) != 0
        || ::statx(namedFolder, named, AT_SYMLINK_NOFOLLOW | cached, STATX_BASIC_STATS, &entry) != 0)
        return Missing;
    answered();
    // Only a link is walked again, through to what it leads to.
    int foundFolder = namedFolder;
    struct statx foundFolderStat = namedFolderStat;
    std::memcpy(found, named, sizeof found);
    if (S_ISLNK(entry.stx_mode)) {
        foundFolder = ZcPathJobs::walkTo(channel, path, true, found);
        if (foundFolder < 0)
            return errno == ELOOP ? LinkLoop : Missing;
        if (::statx(foundFolder, "", AT_EMPTY_PATH | cached, STATX_BASIC_STATS, &foundFolderStat) != 0)
            return Missing;
    }
    // What is judged is what was opened, and what starts.
    if (!ZcPathJobs::aboutToWaitIn(channel, foundFolder))
        return Missing;
    const int fd = ::openat(foundFolder, found, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return Missing;
    answered();
    struct statx st;
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS, &st) != 0)
        return Missing;
    answered();
    *file = fd;
    *folder = foundFolder;
    if (!S_ISREG(st.stx_mode))
        return NotAFile;
    if (RegularFile::isAnotherUsersFile(entry.stx_uid, namedFolderStat.stx_uid, namedFolderStat.stx_mode)
        || RegularFile::isAnotherUsersFile(st.stx_uid, foundFolderStat.stx_uid, foundFolderStat.stx_mode))
        return AnotherUsersFile;
    const bool allowed = ::faccessat(fd, "", X_OK, AT_EMPTY_PATH) == 0;
    answered();
    if (allowed)
        return Program;
    // Executable by its mode where the mount lets nothing run: a program
    // that cannot start, not a document.
    struct statvfs where;
    if ((st.stx_mode & 0111) && ::fstatvfs(fd, &where) == 0 && (where.f_flag & ST_NOEXEC)) {
        *noExec = true;
        return Program;
    }
    return Document;
}

// The program's arguments (argv[0] first) from the list on kChildExtra,
// each ending in a NUL; null when there is none or it is malformed.
char** argumentsOf()
{
    struct stat st;
    if (::fstat(ZcPathJobs::kChildExtra, &st) != 0 || st.st_size <= 0 || st.st_size > kMaxArgumentBytes)
        return nullptr;
    const size_t size = size_t(st.st_size);
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, ZcPathJobs::kChildExtra, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    char* const bytes = static_cast<char*>(mapped);
    if (bytes[size - 1] != '\0')
        return nullptr;
    size_t count = 0;
    for (size_t i = 0; i < size; ++i)
        count += bytes[i] == '\0';
    void* table = ::mmap(nullptr, (count + 1) * sizeof(char*), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (table == MAP_FAILED)
        return nullptr;
    char** const argv = static_cast<char**>(table);
    size_t n = 0;
    for (size_t at = 0; at < size; at += ::strlen(bytes + at) + 1)
        argv[n++] = bytes + at;
    argv[n] = nullptr;
    return argv;
}

// The exec waits where the file lies and, for a script, where its
// interpreter does: the child reads the file's head and looks at the
// interpreter first, each request a sign of life, and the job's place goes
// where the longer wait was. *script says the file starts with "#!". False
// when the job was refused or gave up on the way.
bool placeForExec(int file, int folder, bool* script)
{
    const int channel = ZcPathJobs::kChildChannel;
    char own[32];
    std::snprintf(own, sizeof own, "/proc/self/fd/%d", file);
    const qint64 fileStart = monotonicMsecs();
    const int fd = ::open(own, O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return true; // not readable: no script either
    answered();
    char head[256];
    const ssize_t got = ::pread(fd, head, sizeof head - 1, 0);
    answered();
    ::close(fd);
    answered();
    const qint64 fileWait = monotonicMsecs() - fileStart;
    if (got < 3 || head[0] != '#' || head[1] != '!')
        return true;
    *script = true;
    head[got] = '\0';
    size_t at = 2;
    while (head[at] == ' ' || head[at] == '\t')
        ++at;
    size_t end = at;
    while (head[end] && head[end] != ' ' && head[end] != '\t' && head[end] != '\n')
        ++end;
    if (head[at] != '/')
        return true; // the kernel's to find
    head[end] = '\0';
    const qint64 interpreterStart = monotonicMsecs();
    char last[NAME_MAX + 1];
    const int interpreterFolder = ZcPathJobs::walkTo(channel, head + at, true, last);
    if (interpreterFolder < 0)
        return errno != ETIMEDOUT;
    struct statx seen;
    if (!ZcPathJobs::aboutToWaitIn(channel, interpreterFolder))
        return false;
    ::statx(interpreterFolder, last, AT_STATX_DONT_SYNC, STATX_TYPE, &seen);
    answered();
    ::close(interpreterFolder);
    const qint64 interpreterWait = monotonicMsecs() - interpreterStart;
    return interpreterWait >= fileWait || ZcPathJobs::aboutToWaitIn(channel, folder);
}

// The child of launchProgram. Strings: the program, the working folder;
// the arguments on kChildExtra; numbers[0] 1 to look only. A program is
// started from the file reached once the job says so, detached: this child
// becomes it. Till its exec ended the job holds its place where the exec
// may wait.
void launchChild(const ZcPathJobs::ZsChildArgs& args)
{
    ZsLaunchWord word;
    word.kind = Began;
    word.pid = int(::getpid());
    say(word);
    int file = -1;
    int folder = -1;
    bool noExec = false;
    word.target = examine(args.string(0), &file, &folder, &noExec);
    if (noExec) {
        word.kind = StartFailed;
        word.error = EACCES;
        say(word);
        return;
    }
    if (word.target != Program || args.numbers[0] == 1) {
        word.kind = Looked;
        // A document by the name reached: no link left in it, nothing cleaned.
        char link[32];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", file);
        if (word.target == Document && (file < 0 || ::readlink(link, word.name, PATH_MAX) <= 0))
            word.target = Missing;
        say(word);
        return;
    }
    char** const argv = argumentsOf();
    bool script = false;
    if (!argv) {
        word.kind = StartFailed;
        word.error = E2BIG;
        say(word);
        return;
    }
    if (!placeForExec(file, folder, &script)) {
        word.kind = Looked;
        word.target = Missing;
        say(word);
        return;
    }
    // A script's interpreter reads it through its descriptor (/dev/fd/N);
    // any other program keeps none of its own file.
    if (script)
        ::fcntl(file, F_SETFD, 0);
    word.kind = Starting;
    say(word);
    char go = 0;
    while (::read(ZcPathJobs::kChildChannel, &go, 1) < 0 && errno == EINTR) {
    }
    if (go != 1)
        return;
    ::setsid();
    if (::chdir(args.string(1)) != 0)
        (void)::chdir("/");
    ::syscall(SYS_execveat, file, "", argv, environ, AT_EMPTY_PATH);
    word.kind = StartFailed;
    word.error = errno;
    say(word);
}
ZC_CHILD_WORK(launchChild);

// The child's next word, its steps answered; false at its end or once the
// job is no longer wanted.
bool hear(int channel, ZsLaunchWord* word)
{
    for (;;) {
        if (!ZcPathJobs::isWanted())
            return false;
        struct pollfd ready = {channel, POLLIN, 0};
        const int got = ::poll(&ready, 1, 250);
        if (got < 0 && errno != EINTR)
            return false;
        if (got == 0)
            ZcPathJobs::watchChild();
        if (got <= 0)
            continue;
        alignas(8) char said[sizeof(ZsLaunchWord)];
        const ssize_t size = ::recv(channel, said, sizeof said, 0);
        if (size < 0 && errno == EINTR)
            continue;
        if (size <= 0)
            return false;
        ZcPathJobs::stillAnswering();
        if (ZcPathJobs::answerStep(channel, said, size_t(size)))
            continue;
        if (size != ssize_t(sizeof *word))
            return false;
        std::memcpy(word, said, sizeof *word);
        return true;
    }
}

enum ZeExec { ExecEnded, ExecFailed, ExecWaits };

// Waits for the child's exec to end (its channel closed) or fail (a word),
// within the job's bound: each of its requests in the exec that was
// answered is a sign of life.
ZeExec awaitExec(int channel, ZsLaunchWord* word)
{
    for (;;) {
        if (!ZcPathJobs::isWanted())
            return ExecWaits;
        struct pollfd ready = {channel, POLLIN, 0};
        const int got = ::poll(&ready, 1, 100);
        if (got < 0 && errno != EINTR)
            return ExecWaits;
        if (got > 0) {
            const ssize_t size = ::recv(channel, word, sizeof *word, 0);
            if (size < 0 && errno == EINTR)
                continue;
            if (size == ssize_t(sizeof *word) && word->kind == StartFailed)
                return ExecFailed;
            return ExecEnded;
        }
        ZcPathJobs::watchChild();
    }
}

// Children that outlived their job's wait (in their look or their exec),
// with a copy of their channel: at the program's end those that have not
// ended or become their program go too.
struct ZsWaitingStart
{
    int pid;
    int channel;
};

std::mutex& waitingMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<ZsWaitingStart>& waitingStarts()
{
    static auto* starts = new std::vector<ZsWaitingStart>;
    return *starts;
}

bool execEnded(int channel)
{
    struct pollfd ended = {channel, POLLHUP, 0};
    return ::poll(&ended, 1, 0) != 0;
}

// Under the mutex: those whose exec ended or failed are forgotten.
void forgetEndedStarts()
{
    std::vector<ZsWaitingStart>& starts = waitingStarts();
    for (auto it = starts.begin(); it != starts.end();) {
        if (execEnded(it->channel)) {
            ::close(it->channel);
            it = starts.erase(it);
        } else {
            ++it;
        }
    }
}

void noteWaitingStart(int pid, int channel)
{
    if (pid <= 0)
        return;
    const int copy = ::fcntl(channel, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return;
    std::lock_guard<std::mutex> lock(waitingMutex());
    forgetEndedStarts();
    waitingStarts().push_back({pid, copy});
}

// A child whose channel is open has not become its program: it is ended.
struct ZsStartsSweep
{
    ~ZsStartsSweep()
    {
        std::lock_guard<std::mutex> lock(waitingMutex());
        forgetEndedStarts();
        for (const ZsWaitingStart& start : waitingStarts())
            ::kill(start.pid, SIGKILL);
    }
} startsSweep;

// The program and its arguments in a memory file for the child;
// -1 with *error when they cannot be given.
int argumentList(const QString& program, const QStringList& arguments, int* error)
{
    QByteArray bytes = QFile::encodeName(program);
    bytes += '\0';
    for (const QString& argument : arguments) {
        const QByteArray native = argument.toLocal8Bit();
        if (native.contains('\0')) {
            *error = EINVAL;
            return -1;
        }
        bytes += native;
        bytes += '\0';
        if (bytes.size() > kMaxArgumentBytes) {
            *error = E2BIG;
            return -1;
        }
    }
    const int fd = ::memfd_create("arguments", MFD_CLOEXEC);
    if (fd < 0) {
        *error = errno;
        return -1;
    }
    errno = 0;
    if (!DetachedRead::writeAll(fd, bytes.constData(), bytes.size())) {
        *error = errno != 0 ? errno : ENOSPC;
        ::close(fd);
        return -1;
    }
    return fd;
}

int failedStart(int error)
{
    return error == ENOEXEC || error == E2BIG ? ErrorBadFormat : error == ENOENT ? ErrorFileNotFound : ErrorAccessDenied;
}

}

QStringList splitParameters(const QString& parameters)
{
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (int i = 0; i < parameters.size(); ++i) {
        const QChar c = parameters.at(i);
        if (c == QLatin1Char('\\') && i + 1 < parameters.size() && parameters.at(i + 1) == QLatin1Char('"')) {
            current += QLatin1Char('"');
            inArgument = true;
            ++i;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
            inArgument = true;
        } else if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument)
        arguments << current;
    return arguments;
}

int launchProgram(const QString& file, const QString& parameters, ZeTarget* target, QString* document, int* error)
{
    int unused = 0;
    int& why = error ? *error : unused;
    why = 0;
    *target = Missing;
    if (document)
        document->clear();
    if (file.isEmpty())
        return ErrorFileNotFound;
    // Absolute, its ".." left to the kernel: the name cleaned may lead elsewhere.
    const QString path = QFileInfo(file).isRelative() ? QDir::currentPath() + QLatin1Char('/') + file : file;
    const ZsStarter starter = currentStarter();
    const QStringList arguments = splitParameters(parameters);
    ZcPathJobs::ZsChildArgs args;
    args.numbers[0] = starter ? 1 : 0;
    if (!args.add(QFile::encodeName(path)) || !args.add(QFile::encodeName(QDir::currentPath())))
        return ErrorBadFormat;
    const int list = argumentList(path, arguments, &why);
    if (list < 0)
        return ErrorBadFormat;
    const int channel = ZcPathJobs::startChild(launchChild, args, list);
    const int unstarted = errno;
    ::close(list);
    // No child to look: told, never taken for a missing file.
    if (channel < 0) {
        why = unstarted != 0 ? unstarted : EAGAIN;
        return ErrorFileNotFound;
    }
    // A child that may still wait in a file system, in its look or its
    // exec, holds the job there till it ended.
    bool held = true;
    int pid = 0;
    const auto closeChannel = qScopeGuard([channel, &held, &pid] {
        if (!held) {
            ::close(channel);
            return;
        }
        noteWaitingStart(pid, channel);
        ZcPathJobs::holdChannel(channel);
    });
    ZsLaunchWord word;
    if (!hear(channel, &word) || word.kind != Began)
        return ErrorFileNotFound;
    pid = word.pid;
    if (!hear(channel, &word))
        return ErrorFileNotFound;
    *target = ZeTarget(word.target);
    if (word.kind == Looked) {
        if (*target == Document && document)
            *document = QFile::decodeName(QByteArray(word.name, int(::strnlen(word.name, PATH_MAX))));
        if (*target == AnotherUsersFile)
            return ErrorAccessDenied;
        if (*target != Program)
            return ErrorFileNotFound;
        return starter(path, arguments) ? Started : ErrorAccessDenied;
    }
    if (*target != Program)
        return ErrorFileNotFound;
    if (word.kind == StartFailed) {
        why = word.error;
        return failedStart(why);
    }
    if (word.kind != Starting)
        return ErrorFileNotFound;
    // Its start is its own: the job's answer is kept, and the job waits
    // for the exec where it may wait.
    const char go = ZcPathJobs::keepAnswer() ? 1 : 0;
    while (::send(channel, &go, 1, MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }
    if (go != 1)
        return ErrorFileNotFound;
    // Started once the channel closed on the exec, without a word.
    switch (awaitExec(channel, &word)) {
    case ExecEnded:
        held = false;
        return Started;
    case ExecFailed:
        why = word.error;
        return failedStart(why);
    case ExecWaits:
        break;
    }
    return StartNotFinished;
}

int openDocument(const QString& file)
{
    return openWithHandler(file) ? Started : ErrorNoAssociation;
}

int openFile(const QString& file, const QString& parameters, int showCommand)
{
    if (showCommand < ShowNormal || showCommand > ShowMinimized)
        return ErrorBadFormat;
    ZeTarget target = Missing;
    QString document;
    const int result = launchProgram(file, parameters, &target, &document);
    return target == Document ? openDocument(document) : result;
}

void setStarter(const ZsStarter& starter)
{
    std::lock_guard<std::mutex> lock(starterMutex());
    starterSlot() = starter;
}

void setOpener(const ZsOpener& opener)
{
    openerSlot() = opener;
}

}
