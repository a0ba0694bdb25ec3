#ifndef RUNTIMEFOLDER_H
#define RUNTIMEFOLDER_H

#include <QString>

// The per-user folder for runtime files (shared-memory locks, mailboxes,
// scripts, sound copies): $XDG_RUNTIME_DIR/quillet. It
// plays the role of the Windows session namespace. Made 0700 on first use; the
// user's own folder left open to others is made private (never through a
// link), and an entry of the user's that is no folder (a link, a file), or
// another user's entry in the user's own base that no one else may write to,
// is kept aside as "quillet.damaged-<yyyyMMdd-HHmmss>" and a new folder made.
// Refused (empty string) only when it belongs to another user in a shared
// base or cannot be made. Without XDG_RUNTIME_DIR (or when it names no folder
// of the user's) it is a folder of
// /tmp made by mkdtemp, "/tmp/quillet-<uid>-XXXXXX": no other user can make
// it first, as no fixed name is used. Its name is recorded in the data
// folder, which only the user can write, in "~/.Quillet/runtime-<host>" (one
// record per machine for a shared home), taken under a lock: the program,
// its companions and a second instance all find the same folder; none is
// made in a home of another user (root's kept excepted). A data
// folder that is a link to a folder of the user's own is that folder; one too
// open is made private. A record that is not a regular file of the user (a
// FIFO, a link, a folder, another owner's file) is kept aside unopened, as
// "runtime-<host>.damaged-<yyyyMMdd-HHmmss>", and a new one written. A
// recorded folder that is gone or no longer ours is replaced by a new one.
//
// The folder is held open from the moment it was judged, and the path
// returned leads through that descriptor ("/proc/self/fd/<n>"): whatever is
// made there lands in the judged folder, whatever becomes of its name. The
// path is for this process alone; runtimeFolderPath() is the folder's name.
// When the held folder was removed (a cleaner of /tmp), a new one is made,
// judged and recorded at the next call, held under the same number, and the
// callbacks of onRuntimeFolderRenewed() make again what lived in the old one.
QString runtimeFolder();

// Whether this process may make a folder of /tmp and record it (by default
// it may). A start that is to end at once (another copy runs) may not: it
// uses the recorded folder or none, and the record stays as it was.
void setRuntimeRecordWritable(bool writable);

// Called, on the thread that found it, once a held folder that was removed
// has been replaced: `folder` is the path runtimeFolder() now returns.
void onRuntimeFolderRenewed(void (*callback)(const QString& folder));

enum class RuntimeFolderProblem {
    None,
    OtherUser, // runtimeFolderPath() belongs to another user
    NotMade    // runtimeFolderPath() could not be made, written or made private
};

// Why runtimeFolder() is empty; None when it is not.
RuntimeFolderProblem runtimeFolderProblem();
// The name of the folder runtimeFolder() leads to, for telling and for other
// processes; when refused, the one at fault (the runtime folder, the data
// folder or what its link names, the record, /tmp).
QString runtimeFolderPath();

#endif
