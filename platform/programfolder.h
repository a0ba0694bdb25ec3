#ifndef PROGRAMFOLDER_H
#define PROGRAMFOLDER_H

#include <QString>

// The program's own folder, which holds its resource folders ("Rings",
// "Avatars" ...). Paths made here are absolute, whatever the working folder.
namespace ProgramFolder {

// The folder of the running program (empty without an application object).
QString path();
// `relative` inside the program's folder, as an absolute clean path.
QString filePath(const QString& relative);
// Test seam: another folder; an empty path restores the program's own.
void setPath(const QString& folder);

}

#endif
