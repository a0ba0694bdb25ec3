#ifndef WHOLEFILE_H
#define WHOLEFILE_H

#include <QByteArray>
#include <QString>

// Files written whole: the bytes go to a new file beside the old one, which
// takes its place only once every byte is on the disk. On any failure (a full
// or read-only disk, a short write, a failed sync or rename) the old file is
// left exactly as it was and the new one is removed. A symbolic link is
// followed: the file it names is replaced.
namespace WholeFile {

// The mode of the written file: an existing file's own mode (a new file gets
// 0666 less the umask), or the user's alone (0600) whatever was there.
enum ZeMode { KeepMode, PrivateMode };

// Replaces fileName's contents with bytes; false when not every byte could be
// stored, with the system's reason in *reason.
bool write(const QString& fileName, const QByteArray& bytes, ZeMode mode = KeepMode, QString* reason = nullptr);

// Why nothing can be written beside fileName now (in its folder, or the
// nearest one there is): the system's text for a read-only file system, a
// full one or a folder that is not writable; empty when none of these is seen.
QString writeObstacle(const QString& fileName);

}

#endif
