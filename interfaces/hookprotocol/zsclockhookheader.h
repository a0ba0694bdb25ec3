#ifndef ZSCLOCKHOOKHEADER_H
#define ZSCLOCKHOOKHEADER_H

#include "windowmessages.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtEndian>
#include <QtGlobal>

#include <cstddef>
#include <cstring>

// The shared clock block between the taskbar clock and its hook side:
//
//   offset 0          ZsClockHookHeader (33 bytes, packed, little-endian)
//   offset 33         pixels of the published rectangle: height rows of
//                     width * 4 bytes, top row first, no padding; premultiplied
//                     ARGB32 stored as blue, green, red, alpha
//   offset 8,388,648  the hook's clock window handle (32 bits)
//
// The block is guarded by its mutex ("<name>_MUTEX"); the helpers below never
// lock: callers hold the lock around them and never send a message while
// holding it.

#pragma pack(push, 1)
struct ZsClockHookHeader {
    qint32 left;        // published rectangle, in clock image coordinates
    qint32 top;
    qint32 width;
    qint32 height;
    qint32 depth;       // bits per pixel: 32
    qint32 alpha;       // constant alpha for the hook's painting: 255
    qint32 clockWidth;  // hook: available width (vertical bar); program: clock width
    qint32 clockHeight; // hook: available height (horizontal bar); program: clock height
    quint8 ready;       // 1 once a rectangle was published; never cleared
};
#pragma pack(pop)

static_assert(sizeof(ZsClockHookHeader) == 33, "the clock block's header is 33 bytes");
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the clock block's header is read in place as little-endian");

namespace ClockHook {

constexpr wchar_t kBlockName[] = L"Hourpane_ClockHook_SharedData";

constexpr int kHeaderSize = 33;
constexpr int kPixelOffset = 33;
constexpr int kWindowOffset = 8388648;
constexpr int kPixelAreaSize = kWindowOffset - kPixelOffset; // 8,388,615
constexpr int kBlockSize = kWindowOffset + 4;               // 8,388,652

constexpr int kDepth = 32;
constexpr int kAlpha = 255;

// A clock size (width or height) read from the block or given as an answer is
// used only within this range; 0 or less is never published.
constexpr int kMinClockExtent = 1;
constexpr int kMaxClockExtent = 4096;

// The answer to WM_CLOCKHOOK_PING on both sides.
constexpr WindowMessages::LResult kPingAnswer = 777;

// The hook process's exit code when /dev/shm had no room for the block.
constexpr int kNoRoomExitCode = 3;

enum Message : unsigned {
    WM_CLOCKHOOK_PING = WindowMessages::WM_USER + 777,    // 0x709
    WM_CLOCKHOOK_ATTACH = WindowMessages::WM_USER + 1000, // 0x7E8
    WM_CLOCKHOOK_HSIZE = WindowMessages::WM_USER + 1001,  // 0x7E9
    WM_CLOCKHOOK_RBUTTON = WindowMessages::WM_USER + 1002,
    WM_CLOCKHOOK_LBUTTON = WindowMessages::WM_USER + 1003,
    WM_CLOCKHOOK_VSIZE = WindowMessages::WM_USER + 1004,
    WM_CLOCKHOOK_HOVER = WindowMessages::WM_USER + 1005
};

inline bool isClockExtent(qint64 value) { return value >= kMinClockExtent && value <= kMaxClockExtent; }

// The header of a mapped block; null when the block is missing or too small.
inline ZsClockHookHeader* header(void* block, quint64 blockSize)
{
    return block && blockSize >= quint64(kBlockSize) ? static_cast<ZsClockHookHeader*>(block) : nullptr;
}

inline const ZsClockHookHeader* header(const void* block, quint64 blockSize)
{
    return block && blockSize >= quint64(kBlockSize) ? static_cast<const ZsClockHookHeader*>(block) : nullptr;
}

// The clock window handle at kWindowOffset; 0 for a missing or too small block.
inline WindowMessages::WindowHandle clockWindow(const void* block, quint64 blockSize)
{
    if (!block || blockSize < quint64(kBlockSize))
        return 0;
    return qFromLittleEndian<quint32>(static_cast<const uchar*>(block) + kWindowOffset);
}

inline bool setClockWindow(void* block, quint64 blockSize, WindowMessages::WindowHandle handle)
{
    if (!block || blockSize < quint64(kBlockSize))
        return false;
    qToLittleEndian<quint32>(handle, static_cast<uchar*>(block) + kWindowOffset);
    return true;
}

// A rectangle whose pixels fit the pixel area: non-empty, at a non-negative
// position, width * height * 4 <= kPixelAreaSize. With a valid imageSize it
// must also lie wholly inside an image of that size.
inline bool fitsBlock(qint64 left, qint64 top, qint64 width, qint64 height, const QSize& imageSize = QSize())
{
    if (left < 0 || top < 0 || width <= 0 || height <= 0)
        return false;
    if (width > kPixelAreaSize / 4 || height > kPixelAreaSize / 4 || width * height * 4 > kPixelAreaSize)
        return false;
    if (imageSize.isValid() && (left + width > imageSize.width() || top + height > imageSize.height()))
        return false;
    return true;
}

inline bool fitsBlock(const QRect& rect, const QSize& imageSize = QSize())
{
    return fitsBlock(rect.x(), rect.y(), rect.width(), rect.height(), imageSize);
}

// A screen point as the click messages carry it: x in the low 16 bits, y in
// the high 16 bits.
inline WindowMessages::LParam packPoint(const QPoint& point)
{
    return WindowMessages::LParam((quint32(quint16(point.x()))) | (quint32(quint16(point.y())) << 16));
}

// The point of a click message; both coordinates are sign-extended 16-bit values.
inline QPoint unpackPoint(WindowMessages::LParam lParam)
{
    return QPoint(qint16(quint16(lParam & 0xFFFF)), qint16(quint16((lParam >> 16) & 0xFFFF)));
}

// Program side: writes rect of frame (32-bit premultiplied ARGB) into the
// header and the pixel area, ready := 1. False, with nothing written, when the
// block is too small, the frame has another format or the rectangle does not
// fit the block or the frame.
inline bool publishRect(void* block, quint64 blockSize, const QImage& frame, const QRect& rect)
{
    ZsClockHookHeader* h = header(block, blockSize);
    if (!h || frame.format() != QImage::Format_ARGB32_Premultiplied || !fitsBlock(rect, frame.size()))
        return false;
    uchar* out = static_cast<uchar*>(block) + kPixelOffset;
    const int rowBytes = rect.width() * 4;
    for (int y = rect.top(); y <= rect.bottom(); ++y, out += rowBytes)
        std::memcpy(out, frame.constScanLine(y) + rect.left() * 4, size_t(rowBytes));
    h->left = rect.left();
    h->top = rect.top();
    h->width = rect.width();
    h->height = rect.height();
    h->depth = kDepth;
    h->alpha = kAlpha;
    h->ready = 1;
    return true;
}

// Hook side: copies the published rectangle into image (32-bit premultiplied
// ARGB). False, with image untouched, when nothing was published yet, the
// depth is not 32 or the rectangle does not fit the block or the image.
// *rect and *alpha (clamped to 0..255) receive what was copied.
inline bool readRect(const void* block, quint64 blockSize, QImage* image, QRect* rect = nullptr, int* alpha = nullptr)
{
    const ZsClockHookHeader* h = header(block, blockSize);
    if (!h || !image || image->format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const ZsClockHookHeader copy = *h;
    if (copy.ready == 0 || copy.depth != kDepth || !fitsBlock(copy.left, copy.top, copy.width, copy.height, image->size()))
        return false;
    const uchar* in = static_cast<const uchar*>(block) + kPixelOffset;
    const int rowBytes = copy.width * 4;
    for (int y = 0; y < copy.height; ++y, in += rowBytes)
        std::memcpy(image->scanLine(copy.top + y) + copy.left * 4, in, size_t(rowBytes));
    if (rect)
        *rect = QRect(copy.left, copy.top, copy.width, copy.height);
    if (alpha)
        *alpha = qBound(0, copy.alpha, 255);
    return true;
}

// Hook side, the paint: image first takes the clock size the program last
// published, when both extents are clock extents and it differs (cleared
// then, *resized := true), and then receives the published rectangle as
// readRect copies it.
inline bool readFrame(const void* block, quint64 blockSize, QImage* image, bool* resized, QRect* rect = nullptr,
                      int* alpha = nullptr)
{
    if (resized)
        *resized = false;
    const ZsClockHookHeader* h = header(block, blockSize);
    if (!h || !image)
        return false;
    const QSize published(h->clockWidth, h->clockHeight);
    if (isClockExtent(published.width()) && isClockExtent(published.height()) && published != image->size()) {
        *image = QImage(published, QImage::Format_ARGB32_Premultiplied);
        image->fill(Qt::transparent);
        if (resized)
            *resized = true;
    }
    return readRect(block, blockSize, image, rect, alpha);
}

}

#endif
