#ifndef DETACHEDREAD_H
#define DETACHEDREAD_H

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

// A regular file the user names, read by a child process of its own, with
// the checks of RegularFile (looked at before the open, opened without
// blocking, refused unless regular), and copied into a descriptor by the
// calling thread as its bytes arrive through a pipe. A file system that stops
// answering holds that child, which even SIGKILL may not end, never the
// caller: a wait of kStallMsecs with no answer (no byte) ends the copy
// (NotAnswered), however long a copy that keeps answering takes. The child
// keeps no descriptor of the process but its pipes (its standard input,
// output and error are /dev/null), so `out` is never held by it; in a path
// job it is a sign of life of the job at each answer and is held by the job
// till it ended (ZcPathJobs::holdChannel).
//
// Blocks until the copy ended: call it on a thread that may wait.
namespace DetachedRead {

enum ZeResult {
    Copied,
    NotAFile,    // missing, or not a regular file
    TooLarge,    // larger than maxBytes
    NotReadable, // a read failed, or the child ended early
    NotWritten,  // a write into `out` failed
    Stopped,     // `proceed` said no
    NotAnswered, // no answer came within kStallMsecs
    LinkLoop     // its road met more than 40 links (a loop)
};

// The longest wait for an answer of the child (the open, or the next bytes).
const int kStallMsecs = 5000;

// Asked once the file is open, with its identity (device, inode, size and
// times) and size; false stops before any byte is read.
using Proceed = std::function<bool(const QByteArray& identity, qint64 size)>;

// Writes all of data to fd (a local file or pipe); false on a failed write.
bool writeAll(int fd, const char* data, qint64 size);

// Copies the regular file at path, of at most maxBytes, into `out` from its
// current offset.
ZeResult copy(const QString& path, qint64 maxBytes, int out, const Proceed& proceed = Proceed());

// Why readPicture gave no picture.
enum ZePictureProblem {
    PictureRead,
    PictureNotRead,      // no file, no picture, or more than maxBytes
    PictureOversized,    // more than maxSide pixels a side
    PictureNotAnswered,  // its file did not answer within kStallMsecs
    PictureLinkLoop      // its road met more than 40 links (a loop)
};

// The picture in the regular file at path, copied whole (at most maxBytes)
// into memory first; null as RegularFile::readPicture has it, and why in
// *problem when given.
QImage readPicture(const QString& path, int maxSide, qint64 maxBytes, ZePictureProblem* problem = nullptr);

}

#endif
