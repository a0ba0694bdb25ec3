#ifndef RUNTIMEFOLDER_H
#define RUNTIMEFOLDER_H

#include <QString>

// The per-user folder for runtime files (shared-memory locks, mailboxes,
// single-instance lock, scripts, sound copies): $XDG_RUNTIME_DIR/quillet. It
// plays the role of the Windows session namespace. Created 0700 on first use;
// refused (empty string) when it is a symbolic link, not a folder, not ours,
// or open to others.
// Without XDG_RUNTIME_DIR (or when it names no folder) it is a folder of
// /tmp made by mkdtemp, "/tmp/quillet-<uid>-XXXXXX": no other user can make
// it first, as no fixed name is used. Its name is recorded in the data
// folder, which only the user can write, in "~/.Quillet/runtime-<host>" (one
// record per machine for a shared home), taken under a lock: the program,
// its companions and a second instance all find the same folder. A recorded
// folder that is gone or no longer ours is replaced by a new one.
QString runtimeFolder();
// The folder runtimeFolder() checks, whether or not it passed (without
// XDG_RUNTIME_DIR the one at fault when none could be had: the data folder
// or /tmp).
QString runtimeFolderPath();

#endif
