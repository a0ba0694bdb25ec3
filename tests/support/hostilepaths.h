#ifndef HOSTILEPATHS_H
#define HOSTILEPATHS_H

#include "watchedfifo.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace TestSupport {

// Paths a user or a stored value can name that a reader must refuse without
// waiting or swelling: a FIFO (watched: a reader that opens it is freed and
// counted), /dev/zero, a folder, a symbolic link to each, and a picture of
// 20000 x 20000 pixels of one colour that takes some 50 KB on disk. The
// links and the picture are named like pictures. Made in folder.
class HostilePaths
{
public:
    explicit HostilePaths(const QString& folder);
    ~HostilePaths();
    HostilePaths(const HostilePaths&) = delete;
    HostilePaths& operator=(const HostilePaths&) = delete;

    bool isMade() const { return m_made; }
    // "fifo", "zero", "folder", "link to fifo", "link to zero", "link to
    // folder", "huge picture".
    static QStringList kinds();
    QString path(const QString& kind) const;
    // What a picture reader bound to `side` pixels tells of the path of `kind`.
    QString pictureRefusal(const QString& kind, int side) const;
    // Whether a reader opened the FIFO (directly or through its link) since
    // it was made or made again.
    bool fifoOpened() const { return m_fifo && m_fifo->wasOpened(); }
    // Makes the FIFO again, unopened, in the same place; false on failure.
    bool remakeFifo();

private:
    QString m_folder;
    std::unique_ptr<WatchedFifo> m_fifo;
    bool m_made = false;
};

// A PNG of w x h black pixels (one bit of grey each), written row by row:
// neither the file nor the writer takes memory in proportion to the pixels.
bool writeOneColourPng(const QString& path, int w, int h);

}

#endif
