#include "scriptrunner.h"

#include "regularfile.h"
#include "runtimefolder.h"
#include "zcpathjobs.h"
#include "zcscriptprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace ScriptRunner {

namespace {

QString& interpreterOverride()
{
    static QString path;
    return path;
}

// Highest number tried before giving up on a folder full of old files.
const int kMaxScriptNumber = 100000;

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

}

QString interpreter()
{
    if (!interpreterOverride().isEmpty())
        return interpreterOverride();
    if (QCoreApplication::instance()) {
        const QSettings ini(QCoreApplication::applicationDirPath() + QStringLiteral("/quillet.ini"),
                            QSettings::IniFormat);
        const QString configured = ini.value(QStringLiteral("Platform/ScriptInterpreter")).toString();
        if (!configured.isEmpty())
            return configured;
    }
    return QStringLiteral("/bin/sh");
}

void setInterpreter(const QString& path)
{
    interpreterOverride() = path;
}

QString defaultScript()
{
    return QStringLiteral("#!") + interpreter();
}

QString scriptFolder()
{
    return runtimeFolder();
}

ZsScriptFile createScriptFile(const QByteArray& content)
{
    const QString folder = scriptFolder();
    if (folder.isEmpty())
        return ZsScriptFile();
    for (int n = 1; n <= kMaxScriptNumber; ++n) {
        const QString path = folder + QStringLiteral("/lintwell-%1.sh").arg(n);
        const QByteArray native = QFile::encodeName(path);
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return ZsScriptFile();
        }
        // Kept clear of the standard descriptors, which the interpreter's own replace.
        const int held = fd > STDERR_FILENO ? fd : ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        if (held != fd)
            ::close(fd);
        struct stat st;
        if (held < 0 || ::fstat(held, &st) != 0 || !writeAll(held, content) || ::fsync(held) != 0) {
            ::unlink(native.constData());
            if (held >= 0)
                ::close(held);
            return ZsScriptFile();
        }
        ZsScriptFile file;
        file.path = path;
        file.device = quint64(st.st_dev);
        file.inode = quint64(st.st_ino);
        file.descriptor = held;
        return file;
    }
    return ZsScriptFile();
}

bool removeScriptFile(const ZsScriptFile& file)
{
    if (file.isNull())
        return false;
    const QByteArray native = QFile::encodeName(file.path);
    struct stat st;
    const bool ours = ::lstat(native.constData(), &st) == 0 && S_ISREG(st.st_mode)
        && quint64(st.st_dev) == file.device && quint64(st.st_ino) == file.inode;
    const bool removed = ours && ::unlink(native.constData()) == 0;
    if (file.descriptor >= 0)
        ::close(file.descriptor);
    return removed;
}

namespace {

// The output's folder, reached on the one road of the job (it runs in the
// child), once: the look, the open and the settling all start from it. A
// step into a file system that does not answer fails it.
int outputFolder(const char* folderPath, bool tell = true)
{
    static int reached = -1;
    if (reached < 0)
        reached = ZcPathJobs::openThrough(ZcPathJobs::kChildChannel, folderPath, O_PATH | O_DIRECTORY, S_IFDIR);
    return reached >= 0 && (!tell || ZcPathJobs::aboutToWaitIn(ZcPathJobs::kChildChannel, reached)) ? reached : -1;
}

void answered()
{
    ZcPathJobs::signOfLife(ZcPathJobs::kChildChannel);
}

// The entry `name` in `folder` as its look found it (one request), a link
// not followed; false with errno.
bool lookUp(int folder, const char* name, struct stat* st)
{
    struct statx seen;
    if (::statx(folder, name, AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC, STATX_BASIC_STATS, &seen) != 0)
        return false;
    answered();
    *st = {};
    st->st_mode = seen.stx_mode;
    st->st_uid = seen.stx_uid;
    st->st_dev = makedev(seen.stx_dev_major, seen.stx_dev_minor);
    st->st_ino = seen.stx_ino;
    return true;
}

// A look at the output file before anything is made or emptied, by system
// calls alone (it runs in a child process): values[0] the problem
// (OutputOpened: it may be opened), values[1] an errno value.
void lookAtOutput(const ZcPathJobs::ZsChildArgs& args, ZcPathJobs::ZsChildReply* reply)
{
    const char* const folderPath = args.string(0);
    const char* const name = args.string(1);
    const auto said = [reply](ZeOutputProblem problem, int error) {
        reply->values[0] = problem;
        reply->values[1] = error;
    };
    const int folder = outputFolder(folderPath);
    struct stat folderStat;
    if (folder < 0 || ::fstat(folder, &folderStat) != 0)
        return said(OutputNotOpened, errno);
    answered();
    struct stat st;
    if (!lookUp(folder, name, &st))
        return said(errno == ENOENT ? OutputOpened : OutputNotOpened, errno == ENOENT ? 0 : errno);
    if (S_ISLNK(st.st_mode))
        return said(OutputIsLink, 0);
    if (!S_ISREG(st.st_mode))
        return said(OutputNotRegular, 0);
    if (RegularFile::isAnotherUsersFile(st.st_uid, folderStat.st_uid, folderStat.st_mode))
        return said(OutputOfAnotherUser, 0);
    said(OutputOpened, 0);
    reply->values[2] = 1; // there: opened without making it
}
ZC_CHILD_WORK(lookAtOutput);

// The open of openOutputFile, by system calls alone (it runs in a child
// process), after the look's reply in *reply: values[0] the problem,
// values[1] an errno value, values[2] 1 when the file was made. A file
// there is not emptied yet (settleOutput); one the look found is opened
// without a make, which would hold its folder for a look and a make.
void openOutput(const ZcPathJobs::ZsChildArgs& args, ZcPathJobs::ZsChildReply* reply)
{
    const char* const folderPath = args.string(0);
    const char* const name = args.string(1);
    const auto failed = [reply](ZeOutputProblem problem, int error) {
        reply->values[0] = problem;
        reply->values[1] = error;
    };
    const int folder = outputFolder(folderPath);
    struct stat folderStat;
    if (folder < 0 || ::fstat(folder, &folderStat) != 0)
        return failed(OutputNotOpened, errno);
    answered();
    const int flags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const bool there = reply->values[2] == 1;
    reply->values[2] = 0;
    int fd = there ? -1 : ::openat(folder, name, flags | O_CREAT | O_EXCL, 0600);
    const bool made = fd >= 0;
    struct stat st;
    if (made)
        answered();
    else if (!there && errno != EEXIST)
        return failed(errno == ELOOP ? OutputIsLink : OutputNotOpened, errno);
    if (!made) {
        // Looked at before the open: opening a device can do something by itself.
        if (!lookUp(folder, name, &st))
            return failed(OutputNotOpened, errno);
        if (S_ISLNK(st.st_mode))
            return failed(OutputIsLink, 0);
        if (!S_ISREG(st.st_mode))
            return failed(OutputNotRegular, 0);
        if (RegularFile::isAnotherUsersFile(st.st_uid, folderStat.st_uid, folderStat.st_mode))
            return failed(OutputOfAnotherUser, 0);
        fd = ::openat(folder, name, flags);
        if (fd < 0)
            return failed(errno == ELOOP ? OutputIsLink : errno == ENXIO ? OutputNotRegular : OutputNotOpened, errno);
        answered();
    }
    // What was opened, should the name have changed hands since.
    ZeOutputProblem problem = OutputOpened;
    int error = 0;
    const int statError = ::fstat(fd, &st) == 0 ? 0 : errno;
    answered();
    if (statError != 0)
        problem = OutputNotOpened, error = statError;
    else if (!S_ISREG(st.st_mode))
        problem = OutputNotRegular;
    else if (!made && RegularFile::isAnotherUsersFile(st.st_uid, folderStat.st_uid, folderStat.st_mode))
        problem = OutputOfAnotherUser;
    if (problem != OutputOpened)
        return failed(problem, error);
    const int fileFlags = ::fcntl(fd, F_GETFL);
    if (fileFlags >= 0)
        ::fcntl(fd, F_SETFL, fileFlags & ~O_NONBLOCK);
    failed(OutputOpened, 0);
    reply->values[2] = made ? 1 : 0;
    reply->descriptor = fd;
}
ZC_CHILD_WORK(openOutput);

// After the open, in its child: a file there is emptied once the task took
// the answer; a file made for a task that gave up is removed again, so that
// what was told as failed leaves the folder as it was.
void settleOutput(const ZcPathJobs::ZsChildArgs& args, bool kept, ZcPathJobs::ZsChildReply* reply)
{
    const char* const folderPath = args.string(0);
    const char* const name = args.string(1);
    const int fd = reply->descriptor;
    if (reply->values[0] != OutputOpened || fd < 0)
        return;
    const bool made = reply->values[2] != 0;
    if (kept) {
        if (!made && ::ftruncate(fd, 0) != 0) {
            reply->values[0] = OutputNotOpened;
            reply->values[1] = errno;
        }
        answered();
        return;
    }
    if (!made)
        return;
    // Only the file this open made, should the name have changed hands;
    // closed first, as some shares keep a removed file that is open.
    const int folder = outputFolder(folderPath, false); // the job may have gone
    struct stat opened;
    struct stat named;
    const bool known = ::fstat(fd, &opened) == 0;
    ::close(fd);
    reply->descriptor = -1;
    if (folder >= 0 && known && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
        ::unlinkat(folder, name, 0);
}
ZC_CHILD_WORK(settleOutput);

}

ZsOutputFile openOutputFile(const QString& path)
{
    ZsOutputFile output;
    // Its folder as named, its ".." left to the kernel.
    const QString absolute = QFileInfo(path).isRelative() ? QDir::currentPath() + QLatin1Char('/') + path : path;
    const int slash = absolute.lastIndexOf(QLatin1Char('/'));
    const QByteArray folder = QFile::encodeName(slash > 0 ? absolute.left(slash) : QStringLiteral("/"));
    const QByteArray name = QFile::encodeName(absolute.mid(slash + 1));
    if (path.isEmpty() || name.isEmpty()) {
        output.error = ENOENT;
        return output;
    }
    // Made or emptied only while its caller still waits: an answer that
    // comes after it gave up leaves the file as it was (a file made then is
    // removed again; one there is emptied only once the answer is kept).
    ZcPathJobs::ZsChildReply reply;
    bool opened = false;
    ZcPathJobs::ZsChildArgs args;
    if (!args.add(folder) || !args.add(name)) {
        output.error = ENAMETOOLONG;
        return output;
    }
    if (!ZcPathJobs::callInChild(
            lookAtOutput,
            [](const ZcPathJobs::ZsChildReply& looked) {
                return looked.values[0] == OutputOpened && ZcPathJobs::isWanted();
            },
            openOutput, settleOutput, args, &reply, &opened)) {
        output.error = EIO;
        return output;
    }
    output.problem = ZeOutputProblem(reply.values[0]);
    output.error = reply.values[1];
    if (!opened && output.problem == OutputOpened)
        output.problem = OutputNotOpened, output.error = ETIMEDOUT;
    int fd = reply.descriptor;
    if (output.problem == OutputOpened && fd < 0) {
        output.problem = OutputNotOpened;
        output.error = EIO;
    }
    // Kept clear of the standard descriptors, which the process's own replace.
    if (fd >= 0 && fd <= 2) {
        const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
        ::close(fd);
        fd = moved;
    }
    if (output.problem != OutputOpened || fd < 0) {
        if (fd >= 0)
            ::close(fd);
        if (output.problem == OutputOpened)
            output.problem = OutputNotOpened, output.error = EMFILE;
        return output;
    }
    output.descriptor = std::shared_ptr<const int>(new int(fd), [](const int* descriptor) {
        ::close(*descriptor);
        delete descriptor;
    });
    return output;
}

void start(ZcScriptProcess* process, const ZsScriptFile& file)
{
    process->setInheritedDescriptor(file.descriptor);
    process->start(interpreter(), QStringList() << QStringLiteral("/dev/fd/%1").arg(file.descriptor),
                   QIODevice::ReadOnly);
    process->setInheritedDescriptor(-1);
}

}
