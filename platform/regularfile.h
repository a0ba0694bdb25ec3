#ifndef REGULARFILE_H
#define REGULARFILE_H

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;
class QImage;

// Files the user names (pictures, sounds, skins, fonts, documents) are read
// only when they are regular files. A FIFO, a device, a socket or a folder is
// refused as a missing file is, at once: nothing waits for a writer, and a
// device is not even opened. A symbolic link is followed.
namespace RegularFile {

// A descriptor open for reading (blocking, close-on-exec) on the regular file
// at path; -1 when there is none.
int open(const QString& path);

// The regular file at path open for reading, answering to path as its name;
// null when there is none. A path of the compiled-in resources (":/...")
// opens the resource.
std::unique_ptr<QFile> openFile(const QString& path);

// The picture in the regular file at path (or a compiled-in one); null when
// there is none, it does not read as a picture, or it is larger than
// maxSide pixels a side, which is asked of its header before it is decoded.
QImage readPicture(const QString& path, int maxSide);

// The whole regular file at path into *bytes, when it holds at most
// maxBytes (at most 1 GiB): nothing larger is read. False otherwise, with an errno value in
// *error: ENOENT when nothing is there, EISDIR for a folder, ENODEV for
// anything else that is no regular file, EFBIG when larger, or what the open
// or a read met.
bool readAll(const QString& path, qint64 maxBytes, QByteArray* bytes, int* error = nullptr);

// Whether openFile would open path.
bool isReadable(const QString& path);

// Whether a file owned by fileOwner, in a folder owned by folderOwner with
// the mode folderMode, may have been put there by someone other than its
// owner: it belongs to neither this user nor the system, and the folder lets
// others than its owner write in it (a shared folder such as /tmp, sticky or
// not) or belongs to a third user. Another user's file in that user's own
// folder, which only that user may write to, is not.
bool isAnotherUsersFile(uint fileOwner, uint folderOwner, uint folderMode);

}

#endif
