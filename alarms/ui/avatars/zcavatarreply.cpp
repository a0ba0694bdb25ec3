#include "zcavatarreply.h"

#include <QBuffer>
#include <QImageReader>
#include <QList>
#include <QPair>
#include <QVector>
#include <QtEndian>

#include <zlib.h>

namespace {
// "\r\n": the blank line that ends the header.
const int kBlankLineBytes = 2;
const int kGifMaxCodes = 4096;
const int kGifSubBlockBytes = 256;

// The chunks a picture is made of: the header, palette, transparency, image
// data and end, and the colour chunks that hold no compressed data.
bool pngChunkForPicture(const char* type)
{
    static const char* const kept[] = {"IHDR", "PLTE", "tRNS", "IDAT", "IEND", "gAMA", "cHRM", "sRGB", "sBIT"};
    for (const char* name : kept) {
        if (qstrncmp(type, name, 4) == 0)
            return true;
    }
    return false;
}

// The bits of a pixel for a colour type and bit depth of a PNG header; 0 for
// a pair the format does not have.
int pngBitsPerPixel(int colourType, int bitDepth)
{
    const bool belowByte = bitDepth == 1 || bitDepth == 2 || bitDepth == 4;
    const bool whole = bitDepth == 8 || bitDepth == 16;
    switch (colourType) {
    case 0:
        return belowByte || whole ? bitDepth : 0;
    case 2:
        return whole ? 3 * bitDepth : 0;
    case 3:
        return belowByte || bitDepth == 8 ? bitDepth : 0;
    case 4:
        return whole ? 2 * bitDepth : 0;
    case 6:
        return whole ? 4 * bitDepth : 0;
    }
    return 0;
}

// The bytes of a PNG's image data once inflated: each row with its filter
// byte; interlaced, the rows of the seven passes, an empty pass none.
qint64 pngRawBytes(int width, int height, int bitsPerPixel, bool interlaced)
{
    auto passBytes = [bitsPerPixel](qint64 columns, qint64 rows) {
        return columns > 0 && rows > 0 ? rows * ((columns * bitsPerPixel + 7) / 8 + 1) : 0;
    };
    if (!interlaced)
        return passBytes(width, height);
    // First column, first row, column step, row step.
    static const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    qint64 bytes = 0;
    for (const auto& pass : passes)
        bytes += passBytes((width - pass[0] + pass[2] - 1) / pass[2], (height - pass[1] + pass[3] - 1) / pass[3]);
    return bytes;
}

// Whether the zlib stream held by the pieces (offset, length) of `png`
// inflates to no more than `limit` bytes. The output goes through a small
// buffer and is dropped; inflating stops one byte past the limit. A stream
// that ends early or is broken is the reader's to refuse.
bool pngImageDataWithin(const QByteArray& png, const QVector<QPair<int, int>>& pieces, qint64 limit)
{
    z_stream stream = {};
    if (inflateInit(&stream) != Z_OK)
        return false;
    char out[16 * 1024];
    qint64 inflated = 0;
    int status = Z_OK;
    for (const QPair<int, int>& piece : pieces) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(png.constData() + piece.first));
        stream.avail_in = uInt(piece.second);
        while (stream.avail_in > 0 && status == Z_OK && inflated <= limit) {
            const uInt room = uInt(qMin<qint64>(sizeof(out), limit + 1 - inflated));
            stream.next_out = reinterpret_cast<Bytef*>(out);
            stream.avail_out = room;
            status = inflate(&stream, Z_NO_FLUSH);
            inflated += room - stream.avail_out;
        }
        if (status != Z_OK || inflated > limit)
            break;
    }
    inflateEnd(&stream);
    return inflated <= limit;
}

// The PNG with only the chunks of a picture, in their order, up to IEND; text
// (plain or compressed), profiles and the rest are left out unread, so no
// reader inflates them. Empty when the first chunk is not a header of a
// picture within the side bound, a chunk's type is not four letters, a chunk
// runs past the end of the body, IEND does not come, there are more than
// MaxPngChunks, or the image data inflates past the size the header gives.
QByteArray pngPicture(const QByteArray& png)
{
    const int signatureBytes = 8;
    // Length and type before the data, CRC after it.
    const int frameBytes = 12;
    const int headerBytes = 13;
    const int size = png.size();
    QByteArray picture = png.left(signatureBytes);
    QVector<QPair<int, int>> imageData;
    qint64 rawBytes = 0;
    int chunks = 0;
    bool ended = false;
    for (int at = signatureBytes; at < size && !ended;) {
        if (size - at < frameBytes)
            return QByteArray();
        if (++chunks > ZcAvatarReply::MaxPngChunks)
            return QByteArray();
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        const char* type = png.constData() + at + 4;
        for (int i = 0; i < 4; ++i) {
            const char lower = char(type[i] | 0x20);
            if (lower < 'a' || lower > 'z')
                return QByteArray();
        }
        if (qint64(length) > qint64(size - at - frameBytes))
            return QByteArray();
        const char* data = type + 4;
        if (chunks == 1) {
            if (qstrncmp(type, "IHDR", 4) != 0 || length != headerBytes)
                return QByteArray();
            const quint32 width = qFromBigEndian<quint32>(data);
            const quint32 height = qFromBigEndian<quint32>(data + 4);
            const int bitsPerPixel = pngBitsPerPixel(quint8(data[9]), quint8(data[8]));
            const int interlace = quint8(data[12]);
            if (width == 0 || height == 0 || width > quint32(ZcAvatarReply::MaxPictureSide)
                || height > quint32(ZcAvatarReply::MaxPictureSide) || bitsPerPixel == 0 || interlace > 1)
                return QByteArray();
            rawBytes = pngRawBytes(int(width), int(height), bitsPerPixel, interlace == 1);
        }
        if (qstrncmp(type, "IDAT", 4) == 0)
            imageData.append(qMakePair(at + 8, int(length)));
        if (pngChunkForPicture(type))
            picture.append(png.constData() + at, int(length) + frameBytes);
        ended = qstrncmp(type, "IEND", 4) == 0;
        at += int(length) + frameBytes;
    }
    if (!ended || !pngImageDataWithin(png, imageData, rawBytes))
        return QByteArray();
    return picture;
}

// Every scan starts with the marker FF DA, so counting the pairs anywhere in
// the body bounds the scans from above.
bool jpegScansBounded(const QByteArray& jpeg)
{
    int scans = 0;
    for (int at = jpeg.indexOf("\xFF\xDA"); at >= 0; at = jpeg.indexOf("\xFF\xDA", at + 2)) {
        if (++scans > ZcAvatarReply::MaxJpegScans)
            return false;
    }
    return true;
}

// Follows the string lengths of a GIF image's LZW codes: false when they
// come to more than `pixels` (the reader decodes them all, past the frame
// too), hold a code the table does not, or go on for more than a sub-block
// after the end code (the reader takes up codes again further on).
bool gifCodesFit(const QByteArray& data, int minCodeSize, qint64 pixels)
{
    if (minCodeSize < 1 || minCodeSize > 11)
        return false;
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    QVector<int> lengths(kGifMaxCodes, 1);
    int codeSize = minCodeSize + 1;
    int next = end + 1;
    int previous = -1;
    qint64 decoded = 0;
    quint32 bits = 0;
    int bitCount = 0;
    for (int at = 0; at < data.size(); ++at) {
        bits |= quint32(quint8(data.at(at))) << bitCount;
        bitCount += 8;
        while (bitCount >= codeSize) {
            const int code = int(bits & ((1u << codeSize) - 1));
            bits >>= codeSize;
            bitCount -= codeSize;
            if (code == clear) {
                codeSize = minCodeSize + 1;
                next = end + 1;
                previous = -1;
                continue;
            }
            if (code == end)
                return data.size() - at - 1 < kGifSubBlockBytes;
            int length = 0;
            if (code < clear || (code > end && code < next))
                length = lengths.at(code);
            else if (code == next && previous >= 0)
                length = lengths.at(previous) + 1;
            else
                return false;
            if (previous >= 0 && next < kGifMaxCodes) {
                lengths[next] = lengths.at(previous) + 1;
                if (++next >= (1 << codeSize) && codeSize < 12)
                    ++codeSize;
            }
            previous = code;
            decoded += length;
            if (decoded > pixels)
                return false;
        }
    }
    return true;
}

// Walks the GIF's blocks: the screen (the picture the reader makes, whatever
// size it reports) and every image must lie within the side bound, and an
// image's codes must not decode to more pixels than its frame holds.
bool gifImagesBounded(const QByteArray& gif)
{
    const int size = gif.size();
    auto byteAt = [&](int at) { return at < size ? int(quint8(gif.at(at))) : 0; };
    auto skipColours = [](int flags) { return flags & 0x80 ? 3 << ((flags & 7) + 1) : 0; };
    const int screenWidth = byteAt(6) | byteAt(7) << 8;
    const int screenHeight = byteAt(8) | byteAt(9) << 8;
    if (screenWidth > ZcAvatarReply::MaxPictureSide || screenHeight > ZcAvatarReply::MaxPictureSide)
        return false;
    // Header (6 bytes), screen descriptor (7), global colour table.
    int at = 13 + skipColours(byteAt(10));
    while (at < size) {
        const int introducer = byteAt(at++);
        if (introducer == 0x21) {
            ++at;
            for (int length = byteAt(at++); at < size && length > 0; length = byteAt(at++))
                at += length;
        } else if (introducer == 0x2C) {
            const int width = byteAt(at + 4) | byteAt(at + 5) << 8;
            const int height = byteAt(at + 6) | byteAt(at + 7) << 8;
            if (width > ZcAvatarReply::MaxPictureSide || height > ZcAvatarReply::MaxPictureSide)
                return false;
            at += 9 + skipColours(byteAt(at + 8));
            const int minCodeSize = byteAt(at++);
            QByteArray data;
            for (int length = byteAt(at++); at < size && length > 0; length = byteAt(at++)) {
                data += gif.mid(at, length);
                at += length;
            }
            if (!gifCodesFit(data, minCodeSize, qint64(width) * height))
                return false;
        } else {
            break;
        }
    }
    return true;
}
}

bool ZcAvatarReply::readHeader(QIODevice* device, qint64* bodyBytes, const std::function<bool()>& waitForMore)
{
    qint64 remaining = 0;
    qint64 headerBytes = 0;
    bool statusOk = false;
    bool statusSeen = false;
    for (;;) {
        if (!device->canReadLine()) {
            // The part of a line received so far counts too.
            if (headerBytes + device->bytesAvailable() > MaxHeaderBytes || !waitForMore || !waitForMore())
                return false;
            continue;
        }
        const QByteArray line = device->readLine();
        headerBytes += line.size();
        if (headerBytes > MaxHeaderBytes)
            return false;
        if (line.size() == kBlankLineBytes)
            break;
        if (!statusSeen) {
            statusSeen = true;
            const QList<QByteArray> words = line.simplified().split(' ');
            statusOk = words.size() >= 2 && words.at(0).startsWith("HTTP/") && words.at(1) == "200";
            continue;
        }
        const QList<QByteArray> parts = line.split(':');
        if (parts.size() == 2 && parts.at(0).trimmed().toLower() == "content-length") {
            bool ok = false;
            remaining = parts.at(1).trimmed().toLongLong(&ok);
            if (!ok)
                remaining = 0;
        }
    }
    *bodyBytes = remaining;
    return statusOk && remaining <= MaxBodyBytes;
}

QByteArray ZcAvatarReply::format(const QByteArray& body)
{
    if (body.startsWith("\x89PNG\r\n\x1A\n"))
        return QByteArrayLiteral("png");
    if (body.startsWith("\xFF\xD8\xFF"))
        return QByteArrayLiteral("jpeg");
    if (body.startsWith("GIF87a") || body.startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    return QByteArray();
}

QImage ZcAvatarReply::picture(const QByteArray& body)
{
    const QByteArray kind = format(body);
    if (kind.isEmpty())
        return QImage();
    if (kind == "jpeg" && !jpegScansBounded(body))
        return QImage();
    if (kind == "gif" && !gifImagesBounded(body))
        return QImage();
    const QByteArray picture = kind == "png" ? pngPicture(body) : body;
    if (picture.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(picture);
    buffer.open(QIODevice::ReadOnly);
    // Only the reader of the format found; no other is asked.
    QImageReader reader(&buffer, kind);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MaxPictureSide || size.height() > MaxPictureSide)
        return QImage();
    return reader.read();
}
