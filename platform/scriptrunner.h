#ifndef SCRIPTRUNNER_H
#define SCRIPTRUNNER_H

#include <QByteArray>
#include <QString>

#include <memory>

class ZcScriptProcess;

// Batch scripts written to a temporary file and run by the command interpreter.
//
// Linux stand-in: the interpreter is a setting, the value "ScriptInterpreter"
// of group [Platform] in the program folder's quillet.ini (default /bin/sh);
// the script file is "lintwell-<n>.sh" in the per-user runtime folder (see
// runtimefolder.h), created exclusively with mode 0600 for the first free n.
// The interpreter gets the file through the descriptor this process holds
// ("/dev/fd/<n>") as its only argument, never a command line, so nothing
// passes through a shell's parsing and it reads what was written, whatever
// becomes of the name.
namespace ScriptRunner {

// A script file this process created: its path and identity on disk. The
// file stays open until removeScriptFile, so its inode cannot be reused by a
// file put in its place.
struct ZsScriptFile {
    QString path;
    quint64 device = 0;
    quint64 inode = 0;
    int descriptor = -1;
    bool isNull() const { return path.isEmpty(); }
};

// The interpreter's path.
QString interpreter();
// Test seam: another interpreter; an empty path restores the setting.
void setInterpreter(const QString& path);

// The text of a new script: the interpreter's "#!" line, which every shell
// reads as a comment, so it runs cleanly and does nothing.
QString defaultScript();

// The folder of the script files; empty when there is no private folder.
QString scriptFolder();

// Creates the first free "lintwell-<n>.sh" exclusively (0600), writes the
// bytes; the file stays open. A null file when it cannot be created or written
// (a partly written file is removed).
ZsScriptFile createScriptFile(const QByteArray& content);

// Deletes the file when it is still the one createScriptFile made (same
// device and inode, a regular file) and closes it; true when it was deleted.
bool removeScriptFile(const ZsScriptFile& file);

// Why an output file was not opened.
enum ZeOutputProblem {
    OutputOpened,
    OutputNotRegular,   // a FIFO, a device, a socket or a folder
    OutputIsLink,       // a symbolic link, which is not followed
    OutputOfAnotherUser, // another user's file in a folder others can write
    OutputNotOpened     // the open failed: `error` says why
};

// An output file open for writing, emptied; the descriptor is closed with
// the last copy.
struct ZsOutputFile {
    ZeOutputProblem problem = OutputNotOpened;
    int error = 0; // errno of OutputNotOpened
    std::shared_ptr<const int> descriptor;
    int fd() const { return descriptor ? *descriptor : -1; }
};

// Opens `path` to receive a script's standard output, replacing its
// contents: a file not there yet is created 0600 (exclusively), one that is
// there must be a regular file reached without a symbolic link as its last
// part and must not be another user's in a folder others can write. Nothing
// waits for a FIFO's reader. It may wait on a file system that does not
// answer: call it in a job of ZcPathJobs (its system calls on the path are
// made by a child process). The file is looked at first and made or emptied
// only if the job is still wanted then (ZcPathJobs::isWanted).
ZsOutputFile openOutputFile(const QString& path);

// Starts `process` on the script: the interpreter with the script's
// descriptor, handed to it, as argument.
void start(ZcScriptProcess* process, const ZsScriptFile& file);

}

#endif
