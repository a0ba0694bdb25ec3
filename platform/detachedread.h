#ifndef DETACHEDREAD_H
#define DETACHEDREAD_H

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

// A regular file the user names, copied into a descriptor by a child process
// of its own, with the checks of RegularFile (looked at before the open,
// opened without blocking, refused unless regular). A file system that stops
// answering holds that child, which even SIGKILL may not end, and the calling
// thread only in a wait that the end of the process cuts: the process itself
// always ends. The child keeps no descriptor of the process but `out`.
//
// Blocks until the copy ended: call it on a thread that may wait.
namespace DetachedRead {

enum ZeResult {
    Copied,
    NotAFile,    // missing, or not a regular file
    TooLarge,    // larger than maxBytes
    NotReadable, // a read failed, or the child ended early
    NotWritten,  // a write into `out` failed
    Stopped      // `proceed` said no
};

// Asked once the file is open, with its identity (device, inode, size and
// times) and size; false stops before any byte is read.
using Proceed = std::function<bool(const QByteArray& identity, qint64 size)>;

// Copies the regular file at path, of at most maxBytes, into `out` from its
// current offset.
ZeResult copy(const QString& path, qint64 maxBytes, int out, const Proceed& proceed = Proceed());

// The picture in the regular file at path, copied whole (at most maxBytes)
// into memory first; null as RegularFile::readPicture has it.
QImage readPicture(const QString& path, int maxSide, qint64 maxBytes);

}

#endif
