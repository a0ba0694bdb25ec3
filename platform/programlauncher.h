#ifndef PROGRAMLAUNCHER_H
#define PROGRAMLAUNCHER_H

#include <QString>
#include <QStringList>

#include <functional>

// Opening a program or document the way the desktop shell does, with the
// shell's result numbers: above 32 is success.
//
// Linux stand-in: an executable file is started detached with its parameters
// split into arguments (double quotes group, a backslash escapes a quote),
// from the very file that was looked at; it inherits no descriptor of it
// unless it is a script, whose interpreter reads it through one. An
// executable file on a mount where nothing may run is refused (EACCES).
// Anything else is opened with the desktop's default handler by the name the
// look reached. Nothing goes
// through a shell. The show command cannot be applied to another program's
// window here and is only checked.
namespace ProgramLauncher {

enum ZeShowCommand { ShowNormal = 0, ShowMaximized = 1, ShowMinimized = 2 };

// Shell result numbers.
enum ZeResult {
    ErrorFileNotFound = 2,
    ErrorAccessDenied = 5,
    ErrorBadFormat = 11,
    ErrorNoAssociation = 31,
    StartNotFinished = 1, // the program's start (its exec) did not finish within the bound
    Started = 42
};

// What a file named to be opened is, as far as it can be told.
enum ZeTarget {
    Missing,         // nothing there, or nothing named
    Program,         // an executable regular file
    Document,        // another regular file: opened by its handler
    NotAFile,        // a folder, a FIFO, a device, a socket
    AnotherUsersFile, // another user's, in a folder others can write
    LinkLoop         // its road met more than 40 links (a loop)
};

// Opens `file`; the result is Started or one of the error numbers. It may
// wait on a file system that does not answer: the alarm tick and the editors
// use launchProgram on a thread of their own (ZcPathJobs) and openDocument.
int openFile(const QString& file, const QString& parameters, int showCommand);

// The part of openFile that looks at the file and starts a program; it may
// wait. Started, StartNotFinished or an error number for a Program, else
// ErrorFileNotFound; *target says what the file is. A Document is left to
// openDocument, with the name the look reached in *document (no link left in
// it). *error gets the errno of a start that failed (a mount where nothing
// may run: EACCES; arguments too long: E2BIG), else 0.
//
// Its exec waits where the file and, for a script, its interpreter lie; the
// job holds its place there till the exec ended, each request of the exec
// answered a sign of life. StartNotFinished: no sign within the job's bound;
// the place stays held till the child ends, and at the program's end a
// child still in its exec is ended.
int launchProgram(const QString& file, const QString& parameters, ZeTarget* target, QString* document = nullptr,
                  int* error = nullptr);

// Opens a document with the desktop's handler (on the main
// thread); Started or ErrorNoAssociation.
int openDocument(const QString& file);

// The parameters as the argument list a started program receives.
QStringList splitParameters(const QString& parameters);

// Test seams. A starter gets the program and its arguments, an opener the
// document; each returns whether it succeeded. Empty functions restore the
// real ones. A starter is called on the thread of launchProgram.
using ZsStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
using ZsOpener = std::function<bool(const QString& document)>;
void setStarter(const ZsStarter& starter);
void setOpener(const ZsOpener& opener);

}

#endif
