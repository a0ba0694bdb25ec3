#ifndef SCRIPTRUNNER_H
#define SCRIPTRUNNER_H

#include <QByteArray>
#include <QString>

class QProcess;

// Batch scripts written to a temporary file and run by the command interpreter.
//
// Linux stand-in: the interpreter is a setting, the value "ScriptInterpreter"
// of group [Platform] in the program folder's quillet.ini (default /bin/sh);
// the script file is "lintwell-<n>.sh" in the per-user runtime folder (see
// runtimefolder.h), created exclusively with mode 0600 for the first free n.
// The interpreter gets the file's path as its only argument, never a command
// line, so nothing passes through a shell's parsing.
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

// Sends the standard output of `process` to `path`, replacing its contents;
// a file that is not there yet is created 0600. An empty path sends it
// nowhere in particular (the process's own channel). False when the file
// cannot be made: the process then fails to start.
bool setOutputFile(QProcess* process, const QString& path);

// Starts `process` on the script: the interpreter with the path as argument.
void start(QProcess* process, const ZsScriptFile& file);

}

#endif
