#ifndef ZCAVATARREPLY_H
#define ZCAVATARREPLY_H

#include <QByteArray>
#include <QImage>
#include <QtGlobal>

#include <functional>

class QIODevice;

// The avatar service's reply as the lookup reads it. The reply is untrusted:
// only a status 200 with a body of at most MaxBodyBytes whose picture is a
// PNG, JPEG or GIF of at most MaxPictureSide on each side is taken. Of a PNG
// the reader sees only the chunks that make the picture, whole and ending with
// IEND, and only image data that inflates to no more than its header's size.
class ZcAvatarReply
{
public:
    static const qint64 MaxBodyBytes = 1024 * 1024;
    static const qint64 MaxHeaderBytes = 16 * 1024;
    static const int MaxPictureSide = 2048;
    // A JPEG reader goes over the whole picture for every scan.
    static const int MaxJpegScans = 32;
    // A PNG's chunks, each a step for the reader.
    static const int MaxPngChunks = 4096;

    // Reads the header lines up to the blank line, calling waitForMore while
    // no whole line is at hand. True for a status 200 whose announced body is
    // not over MaxBodyBytes; bodyBytes is then the announced length (0 when
    // none is given). False when the blank line does not come (waitForMore is
    // empty or answers false) or comes after more than MaxHeaderBytes.
    static bool readHeader(QIODevice* device, qint64* bodyBytes,
                           const std::function<bool()>& waitForMore = std::function<bool()>());
    // "png", "jpeg" or "gif" from the body's first bytes; empty for anything else.
    static QByteArray format(const QByteArray& body);
    // The body's picture, or a null image when it is none of the formats
    // above, too large, or would cost a reader more than such a picture.
    static QImage picture(const QByteArray& body);
};

#endif
