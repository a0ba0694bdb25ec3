#ifndef RUNTIMEFOLDER_H
#define RUNTIMEFOLDER_H

#include <QString>

// The per-user folder for runtime files (shared-memory locks, mailboxes,
// single-instance lock): $XDG_RUNTIME_DIR/quillet, or /tmp/quillet-<uid>.
// It plays the role of the Windows session namespace. Created 0700 on first
// use; refused (empty string) when it is a symbolic link, not a folder, not
// ours, or open to others.
QString runtimeFolder();
// The folder runtimeFolder() checks, whether or not it passed.
QString runtimeFolderPath();

#endif
