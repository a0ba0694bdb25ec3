#include "programlauncher.h"

#include "regularfile.h"
#include "zcpathjobs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <climits>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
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

bool startDetached(const QString& program, const QStringList& arguments)
{
    if (const ZsStarter starter = currentStarter())
        return starter(program, arguments);
    return QProcess::startDetached(program, arguments);
}

bool openWithHandler(const QString& document)
{
    if (const ZsOpener& opener = openerSlot())
        return opener(document);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(document));
}

// What the file at path is, by system calls alone (it runs in a child
// process, on the one road of its job): the entry as named and, through
// links, the file it leads to, each with the folder it lies in.
ZeTarget examine(const char* path)
{
    const int channel = ZcPathJobs::kChildChannel;
    char named[NAME_MAX + 1];
    char found[NAME_MAX + 1];
    const int namedFolder = ZcPathJobs::walkTo(channel, path, false, named);
    if (namedFolder < 0)
        return Missing;
    struct stat entry;
    struct stat namedFolderStat;
    if (!ZcPathJobs::aboutToWaitIn(channel, namedFolder)
        || ::fstatat(namedFolder, named, &entry, AT_SYMLINK_NOFOLLOW) != 0 || ::fstat(namedFolder, &namedFolderStat) != 0)
        return Missing;
    // Only a link is walked again, through to what it leads to.
    int foundFolder = namedFolder;
    struct stat st = entry;
    struct stat foundFolderStat = namedFolderStat;
    std::memcpy(found, named, sizeof found);
    if (S_ISLNK(entry.st_mode)) {
        foundFolder = ZcPathJobs::walkTo(channel, path, true, found);
        if (foundFolder < 0 || !ZcPathJobs::aboutToWaitIn(channel, foundFolder)
            || ::fstatat(foundFolder, found, &st, AT_SYMLINK_NOFOLLOW) != 0
            || ::fstat(foundFolder, &foundFolderStat) != 0)
            return Missing;
    }
    if (!S_ISREG(st.st_mode))
        return NotAFile;
    if (RegularFile::isAnotherUsersFile(entry.st_uid, namedFolderStat.st_uid, namedFolderStat.st_mode)
        || RegularFile::isAnotherUsersFile(st.st_uid, foundFolderStat.st_uid, foundFolderStat.st_mode))
        return AnotherUsersFile;
    if (::faccessat(foundFolder, found, X_OK, 0) != 0)
        return Document;
    return Program;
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

int launchProgram(const QString& file, const QString& parameters, ZeTarget* target)
{
    *target = Missing;
    if (file.isEmpty())
        return ErrorFileNotFound;
    // Absolute, its ".." left to the kernel: the name cleaned may lead elsewhere.
    const QString path = QFileInfo(file).isRelative() ? QDir::currentPath() + QLatin1Char('/') + file : file;
    const QByteArray native = QFile::encodeName(path);
    ZcPathJobs::ZsChildReply reply;
    if (!ZcPathJobs::callInChild([&native](ZcPathJobs::ZsChildReply* answer) { answer->values[0] = examine(native.constData()); },
                                 &reply))
        return ErrorFileNotFound;
    *target = ZeTarget(reply.values[0]);
    if (*target == AnotherUsersFile)
        return ErrorAccessDenied;
    if (*target != Program)
        return ErrorFileNotFound;
    // The program's own start (its exec) is in a process of its own as well.
    return startDetached(path, splitParameters(parameters)) ? Started : ErrorAccessDenied;
}

int openDocument(const QString& file)
{
    return openWithHandler(QFileInfo(file).absoluteFilePath()) ? Started : ErrorNoAssociation;
}

int openFile(const QString& file, const QString& parameters, int showCommand)
{
    if (showCommand < ShowNormal || showCommand > ShowMinimized)
        return ErrorBadFormat;
    ZeTarget target = Missing;
    const int result = launchProgram(file, parameters, &target);
    return target == Document ? openDocument(file) : result;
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
