#include "programlauncher.h"

#include "regularfile.h"
#include "zcpathjobs.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <climits>
#include <cstring>
#include <mutex>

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

// The parent folder of a path: into folder, at most size bytes; false when
// too long.
bool parentOf(const char* path, char* folder, size_t size)
{
    const char* slash = std::strrchr(path, '/');
    const size_t length = slash ? (slash == path ? 1 : size_t(slash - path)) : 1;
    if (length + 1 > size)
        return false;
    if (slash)
        std::memcpy(folder, path, length);
    else
        folder[0] = '.';
    folder[length] = '\0';
    return true;
}

// Whether the file st, met at path, may have been put there by another user.
bool isAnotherUsers(const char* path, const struct stat& st)
{
    char folder[PATH_MAX];
    struct stat folderStat;
    return parentOf(path, folder, sizeof folder) && ::stat(folder, &folderStat) == 0
        && RegularFile::isAnotherUsersFile(st.st_uid, folderStat.st_uid, folderStat.st_mode);
}

// What the file at path is, by system calls alone (it runs in a child
// process): the entry as named and, through links, the file it leads to.
ZeTarget examine(const char* path)
{
    struct stat st;
    struct stat entry;
    if (::stat(path, &st) != 0 || ::lstat(path, &entry) != 0)
        return Missing;
    if (!S_ISREG(st.st_mode))
        return NotAFile;
    char real[PATH_MAX];
    if (isAnotherUsers(path, entry) || (::realpath(path, real) && isAnotherUsers(real, st)))
        return AnotherUsersFile;
    if (::access(path, X_OK) != 0)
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
    const QString path = QFileInfo(file).absoluteFilePath();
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
