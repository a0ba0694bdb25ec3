#ifndef FOLDERCHAIN_H
#define FOLDERCHAIN_H

#include <QByteArray>

#include <sys/stat.h>
#include <sys/types.h>

// Whether the entry is the system's: root's, or, in a user namespace, shown
// as the overflow user or of an id the namespace maps to another id than the
// user's own (a subordinate id).
bool ownedBySystem(const struct stat& status);
// Whether users other than its owner and the system may change the folder:
// others, or a group not known to be root's, may write to it, without the
// sticky bit.
bool openToOthers(const struct stat& status);

// Whether another user may change or swap the absolute `path`: it (where its
// links lead) is there and not the user's, or a folder on the way to it, up
// to a folder of the system's, is another user's or the system's open to
// others; every folder that holds a link on the way is judged the
// same. The user's own folders on the way are the user's to mend. A path
// that is missing is judged by the folder it would be made in. *culprit is
// the folder at fault (no link in it), *owner its owner. Nothing is made.
bool foreignFolderOnTheWay(const QByteArray& path, QByteArray* culprit, uid_t* owner);

#endif
