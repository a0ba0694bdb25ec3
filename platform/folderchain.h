#ifndef FOLDERCHAIN_H
#define FOLDERCHAIN_H

#include <QByteArray>

#include <sys/types.h>

// Whether another user may change or swap the absolute `path`: it (where its
// links lead) is there and not the user's, or a folder on the way to it, up
// to a folder of root's, is another user's or root's open to others without
// the sticky bit; every folder that holds a link on the way is judged the
// same. The user's own folders on the way are the user's to mend. A path
// that is missing is judged by the folder it would be made in. *culprit is
// the folder at fault (no link in it), *owner its owner. Nothing is made.
bool foreignFolderOnTheWay(const QByteArray& path, QByteArray* culprit, uid_t* owner);

#endif
