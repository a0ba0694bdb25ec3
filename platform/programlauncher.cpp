#include "programlauncher.h"

#include "regularfile.h"
#include "zcpathjobs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <QElapsedTimer>
#include <QScopeGuard>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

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

// What the child of launchProgram says: what the file is (and a document's
// name as reached), that it is about to start the program, or why the start
// failed.
struct ZsLaunchWord
{
    int kind = 0;
    int target = 0;
    int error = 0;
    char name[PATH_MAX + 1] = {};
};

enum ZeWord { Looked = 1, Starting = 2, StartFailed = 3 };

void say(const ZsLaunchWord& word)
{
    while (::send(ZcPathJobs::kChildChannel, &word, sizeof word, MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }
}

// What the file at path is, by system calls alone (it runs in a child
// process, on the one road of its job): the entry as named and, through
// links, the file it leads to, each with the folder it lies in. *file gets
// the file reached (O_PATH, not close-on-exec: a script is read through it).
ZeTarget examine(const char* path, int* file)
{
    const int channel = ZcPathJobs::kChildChannel;
    char named[NAME_MAX + 1];
    char found[NAME_MAX + 1];
    const int namedFolder = ZcPathJobs::walkTo(channel, path, false, named);
    if (namedFolder < 0)
        return errno == ELOOP ? LinkLoop : Missing;
    struct stat entry;
    struct stat namedFolderStat;
    if (!ZcPathJobs::aboutToWaitIn(channel, namedFolder)
        || ::fstatat(namedFolder, named, &entry, AT_SYMLINK_NOFOLLOW) != 0 || ::fstat(namedFolder, &namedFolderStat) != 0)
        return Missing;
    // Only a link is walked again, through to what it leads to.
    int foundFolder = namedFolder;
    struct stat foundFolderStat = namedFolderStat;
    std::memcpy(found, named, sizeof found);
    if (S_ISLNK(entry.st_mode)) {
        foundFolder = ZcPathJobs::walkTo(channel, path, true, found);
        if (foundFolder < 0)
            return errno == ELOOP ? LinkLoop : Missing;
        if (::fstat(foundFolder, &foundFolderStat) != 0)
            return Missing;
    }
    // What is judged is what was opened, and what starts.
    if (!ZcPathJobs::aboutToWaitIn(channel, foundFolder))
        return Missing;
    const int fd = ::openat(foundFolder, found, O_PATH | O_NOFOLLOW);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return Missing;
    ZcPathJobs::signOfLife(channel);
    *file = fd;
    if (!S_ISREG(st.st_mode))
        return NotAFile;
    if (RegularFile::isAnotherUsersFile(entry.st_uid, namedFolderStat.st_uid, namedFolderStat.st_mode)
        || RegularFile::isAnotherUsersFile(st.st_uid, foundFolderStat.st_uid, foundFolderStat.st_mode))
        return AnotherUsersFile;
    if (::faccessat(fd, "", X_OK, AT_EMPTY_PATH) != 0)
        return Document;
    return Program;
}

// The child of launchProgram. Strings: the program, the working folder, its
// arguments; numbers[0] 1 to look only. A program is started from the file
// reached once the job says so (it holds no place then), detached: this
// child becomes it.
void launchChild(const ZcPathJobs::ZsChildArgs& args)
{
    ZsLaunchWord word;
    int file = -1;
    word.target = examine(args.string(0), &file);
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
    const int count = qMin(args.strings, ZcPathJobs::ZsChildArgs::kMaxStrings);
    const char* argv[ZcPathJobs::ZsChildArgs::kMaxStrings + 1];
    argv[0] = args.string(0);
    int n = 1;
    for (int i = 2; i < count; ++i)
        argv[n++] = args.string(i);
    argv[n] = nullptr;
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
    ::syscall(SYS_execveat, file, "", const_cast<char* const*>(argv), environ, AT_EMPTY_PATH);
    word.kind = StartFailed;
    word.error = errno;
    say(word);
}
ZC_CHILD_WORK(launchChild);

// The child's next word within the bound of `msecs` (-1: the job's), its
// steps answered; false at its end or when none came in time (*late).
bool hear(int channel, ZsLaunchWord* word, int msecs, bool* late)
{
    *late = false;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (msecs < 0 && !ZcPathJobs::isWanted())
            return false;
        const qint64 left = msecs < 0 ? 250 : msecs - waited.elapsed();
        if (left < 0) {
            *late = true;
            return false;
        }
        struct pollfd ready = {channel, POLLIN, 0};
        const int got = ::poll(&ready, 1, int(qMin<qint64>(left, 250)));
        if (got < 0 && errno != EINTR)
            return false;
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

int launchProgram(const QString& file, const QString& parameters, ZeTarget* target, QString* document)
{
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
    bool fits = args.add(QFile::encodeName(path)) && args.add(QFile::encodeName(QDir::currentPath()));
    for (const QString& argument : arguments)
        fits = fits && args.add(argument.toLocal8Bit());
    if (!fits)
        return ErrorBadFormat;
    const int channel = ZcPathJobs::startChild(launchChild, args);
    if (channel < 0)
        return ErrorFileNotFound;
    // A child that may still wait in a file system holds the job there till
    // it ended; one that went on to the exec holds nothing.
    bool held = true;
    const auto closeChannel = qScopeGuard([channel, &held] {
        if (held)
            ZcPathJobs::holdChannel(channel);
        else
            ::close(channel);
    });
    ZsLaunchWord word;
    bool late = false;
    if (!hear(channel, &word, -1, &late))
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
    if (word.kind != Starting || *target != Program)
        return ErrorFileNotFound;
    // Its start is its own: the job's answer is kept, and the wait for the
    // exec (which may read an interpreter on a share) holds no place.
    const char go = ZcPathJobs::keepAnswer() ? 1 : 0;
    if (go == 1)
        ZcPathJobs::leavePlace();
    while (::send(channel, &go, 1, MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }
    if (go != 1)
        return ErrorFileNotFound;
    held = false;
    // Started once the channel closed on the exec, without a word.
    if (hear(channel, &word, ZcPathJobs::kDefaultTimeoutMs, &late))
        return word.error == ENOEXEC ? ErrorBadFormat : word.error == ENOENT ? ErrorFileNotFound : ErrorAccessDenied;
    return late ? StartNotFinished : Started;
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
