// The clock block as both sides read it: one block of the full size, shared
// by the clock widget and a companion in this process. Each input is written
// over the block's header, its clock window handle and the start of its pixel
// area; then the companion paints from it, the clock attaches and answers a
// size question (reading the taskbar's thickness and the clock window), and
// the companion paints the frame the clock published.
//
// Input: header (33 bytes), clock window handle (4 bytes, little-endian), one
// byte of choices, then pixel bytes.
#include "fuzzsupport.h"
#include "windowmessages.h"
#include "zchourpanewidget.h"
#include "zcsharedmemory.h"
#include "zctimesource.h"
#include "zsclockhookheader.h"

#include <QDateTime>
#include <QImage>
#include <QtEndian>

#include <cstdlib>
#include <cstring>

using namespace WindowMessages;

namespace {

enum ZeChoice : uint8_t {
    VerticalAttach = 0x01,   // the companion attaches as a vertical taskbar
    VerticalQuestion = 0x02, // the size question is the vertical one
    ForcedQuestion = 0x04,   // the size question asks even when nothing changed
    CompanionWindow = 0x08   // the handle in the block is the companion's window
};

// The thickness every input starts from (both orientations).
const qint32 kStartThickness = 40;

const size_t kChoiceAt = ClockHook::kHeaderSize + 4;
const size_t kPixelsAt = kChoiceAt + 1;

// The companion: the block's owner and its clock window, which paints from the
// block at every repaint as the real one does.
struct Companion;
Companion* companion = nullptr;

struct Companion {
    ZcSharedMemory block{ClockHook::kBlockName};
    ZcMailbox window{QStringLiteral("TrayClockWClass")};
    QImage image;
    size_t written = 0; // pixel bytes the last input wrote

    Companion()
    {
        if (!block.create(ClockHook::kBlockSize) || !window.isValid())
            std::abort();
        std::atexit([] { companion->block.remove(); });
        window.setHandler([this](const ZsWindowMessage& m, LResult* r) {
            if (m.message == WM_PAINT) {
                paint();
                *r = 1;
            } else if (m.message == ClockHook::WM_CLOCKHOOK_PING)
                *r = ClockHook::kPingAnswer;
            return true;
        });
    }

    bool paint()
    {
        if (!block.lock())
            return false;
        bool resized = false;
        QRect rect;
        int alpha = 0;
        const bool copied = ClockHook::readFrame(block.data(), block.size(), &image, &resized, &rect, &alpha);
        block.unlock();
        return copied;
    }
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(true);
    if (!companion) {
        ZcTimeSource::setFixed(QDateTime(QDate(2024, 3, 5), QTime(13, 5, 9)));
        companion = new Companion;
    }
    ZcHourpaneWidget* clock = ZcHourpaneWidget::instance();
    uchar* block = static_cast<uchar*>(companion->block.data());

    // Every input starts from the same clock: what the last one wrote is
    // cleared and the clock takes the start thickness both ways.
    if (!companion->block.lock())
        std::abort();
    std::memset(block, 0, ClockHook::kPixelOffset + companion->written);
    ClockHook::header(block, companion->block.size())->clockWidth = kStartThickness;
    ClockHook::header(block, companion->block.size())->clockHeight = kStartThickness;
    ClockHook::setClockWindow(block, companion->block.size(), 0);
    companion->block.unlock();
    sendMessage(clock->nativeHandle(), ClockHook::WM_CLOCKHOOK_ATTACH, 1);
    sendMessage(clock->nativeHandle(), ClockHook::WM_CLOCKHOOK_ATTACH, 0);

    // The input over the block.
    const uint8_t choices = size > kChoiceAt ? data[kChoiceAt] : 0;
    if (!companion->block.lock())
        std::abort();
    std::memset(block, 0, ClockHook::kPixelOffset);
    std::memcpy(block, data, qMin(size, size_t(ClockHook::kHeaderSize)));
    quint32 handle = 0;
    if (size > ClockHook::kHeaderSize)
        std::memcpy(&handle, data + ClockHook::kHeaderSize, qMin(size - ClockHook::kHeaderSize, size_t(4)));
    ClockHook::setClockWindow(block, companion->block.size(),
                              choices & CompanionWindow ? companion->window.handle() : qFromLittleEndian(handle));
    companion->written = size > kPixelsAt ? qMin(size - kPixelsAt, size_t(ClockHook::kPixelAreaSize)) : 0;
    std::memcpy(block + ClockHook::kPixelOffset, data + kPixelsAt, companion->written);
    companion->block.unlock();

    // The companion paints what stands in the block; its picture starts anew.
    companion->image = QImage();
    companion->paint();
    ClockHook::unpackPoint(LParam(qFromLittleEndian(handle)));

    // The clock attaches, is asked its size (drawing and publishing a frame,
    // which the companion paints at its repaint) and paints once more.
    sendMessage(clock->nativeHandle(), ClockHook::WM_CLOCKHOOK_ATTACH, choices & VerticalAttach ? 1 : 0);
    sendMessage(clock->nativeHandle(),
                choices & VerticalQuestion ? ClockHook::WM_CLOCKHOOK_VSIZE : ClockHook::WM_CLOCKHOOK_HSIZE,
                choices & ForcedQuestion ? 1 : 0);
    companion->paint();
    return 0;
}
