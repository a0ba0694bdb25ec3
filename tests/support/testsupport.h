#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QProcess;

namespace TestSupport {
// The program's folder of the build (QuilletApp, Fonts/, Skins/, x64/ ...).
QString binDir();
// The source tree's root.
QString sourceDir();
// A path under the source tree's tests/ folder.
QString fixture(const QString& relative);
// HOME/program, made afresh: links to the build's program folder, but
// QuilletApp a real file (its folder is where it looks) and `own` a folder of
// its own holding real files of the build's `ownFiles`, for the caller to
// change; empty on failure.
QString programFolder(const QString& own, const QStringList& ownFiles = QStringList());
// Copies the clock's bitmap fonts committed under tests/clock/fixtures/Fonts
// (made once by tools/fontmaker) to HOME/Fonts and makes HOME the working
// folder, where the clock looks for "Fonts/...". Tests that compare pixels or
// measure text draw with them, whatever the system's font packages hold.
bool useFixtureFonts();
// Registers the compiled-in images (":/Images/...").
void initResources();
// The base64 text of a stored picture value whose PNG header claims w x h
// pixels (its pixel data is one empty block): a forged picture.
QByteArray claimedPicture(int w, int h);
// A PNG chunk of that type and data, with its length and CRC.
QByteArray pngChunk(const char* type, const QByteArray& data);

// Starts a private Xvfb in `server` (the display number chosen by the server,
// no TCP) and returns the environment for programs on it (DISPLAY and the xcb
// platform); empty when Xvfb is missing or does not come up in 10 seconds.
QProcessEnvironment startXvfb(QProcess& server, const QString& screen = QStringLiteral("1280x1024x24"));

// A memory figure of a process from /proc/<process>/status ("VmRSS", "VmHWM" ...),
// in KiB; process is a pid or "self". -1 when the process or the line is not there.
qint64 memoryKiB(const QString& process, const QByteArray& field);
// CPU time (user and system) in milliseconds: what work costs, whatever else
// runs on the machine. Of the calling thread, and of the children of the
// process that were waited for.
qint64 threadCpuMsecs();
qint64 childrenCpuMsecs();

// Opens the default SQLite connection on `fileName` in HOME and hands it to QDjango.
bool openDatabase(const QString& fileName);
// The columns of a table of the default connection as "<name> <type in lower case>".
QStringList tableColumns(const QString& table);
}

#endif
