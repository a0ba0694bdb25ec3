#ifndef HOURPANEWIDGETPROBE_H
#define HOURPANEWIDGETPROBE_H

#include "clockhookblock.h"
#include "testsupport.h"
#include "windowmessages.h"
#include "zcadobebrush.h"
#include "zchourpaneskin.h"
#include "zchourpaneskininstance.h"
#include "zchourpanewidget.h"
#include "zcsharedmemory.h"
#include "zctimesource.h"
#include "zcxmlserializer.h"
#include "zsclockhookheader.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QVector>
#include <QtTest>

#include <cstring>
#include <functional>

// Reaches into the clock widget for the tests: fresh instances, the timers,
// the frame and the publishing of a chosen list of rectangles.
class HourpaneWidgetProbe
{
public:
    static ZcHourpaneWidget* create() { return new ZcHourpaneWidget; }
    static void destroy(ZcHourpaneWidget* widget) { delete widget; }

    static QTimer& clockTimer(ZcHourpaneWidget* w) { return w->m_clockTimer; }
    static QTimer& restoreTimer(ZcHourpaneWidget* w) { return w->m_restoreTimer; }
    static QProcess& process(ZcHourpaneWidget* w) { return w->m_process; }
    static QImage& frame(ZcHourpaneWidget* w) { return w->m_frame; }
    // A frame now, as a setting change or a size question draws it.
    static void frameTick(ZcHourpaneWidget* w) { w->onClockUpdate(); }
    // A wake of the frame timer.
    static void wake(ZcHourpaneWidget* w) { w->onClockTimer(); }
    // An attempt of the restore timer.
    static void restoreTick(ZcHourpaneWidget* w) { w->onRestoreTimerTimeout(); }
    static int nextWakeIn(ZcHourpaneWidget* w) { return w->nextWakeIn(); }
    // As if the hook had not answered for longer than a second.
    static void ageAnswer(ZcHourpaneWidget* w) { w->m_lastAnswer.invalidate(); }
    // Frames are driven by the test alone: the frame timer never starts.
    static void holdTimer(ZcHourpaneWidget* w)
    {
        w->m_wakesHeld = true;
        w->m_clockTimer.stop();
    }
    static void publish(ZcHourpaneWidget* w, const QVector<QRect>& rects)
    {
        w->publishFrame(rects, w->m_frame.sizeInBytes());
    }
};

// The hook side in the test process: the shared block, the shell's clock
// window ("TrayClockWClass") and the taskbar ("Shell_TrayWnd"). It records
// every message and, on each WM_PAINT, copies the published rectangle into
// its own picture of the clock, as the real hook does.
class FakeHook
{
public:
    struct ZsEvent {
        unsigned message = 0;
        QRect rect;          // the header's rectangle at a WM_PAINT
        bool pixelsMatch = false; // the block's pixels equal the widget's frame there
    };

    FakeHook()
    {
        window.setHandler([this](const WindowMessages::ZsWindowMessage& m, WindowMessages::LResult* r) {
            return onWindow(m, r);
        });
        taskbar.setHandler([this](const WindowMessages::ZsWindowMessage& m, WindowMessages::LResult*) {
            if (m.message == WindowMessages::WM_MOVE || m.message == WindowMessages::WM_SIZE)
                ++relayouts;
            return true;
        });
    }

    ~FakeHook()
    {
        block.remove();
        block.detach();
    }

    // Creates the block with the clock window's handle and the thickness.
    bool create(int clockHeight, int clockWidth = 0)
    {
        if (!block.create(ClockHook::kBlockSize) || !block.lock())
            return false;
        ZsClockHookHeader* h = ClockHook::header(block.data(), block.size());
        h->clockHeight = clockHeight;
        h->clockWidth = clockWidth;
        ClockHook::setClockWindow(block.data(), block.size(), window.handle());
        block.unlock();
        return true;
    }

    ZsClockHookHeader header() { return copyClockHookHeader(block); }

    void setThickness(int clockHeight, int clockWidth)
    {
        if (block.lock()) {
            ZsClockHookHeader* h = ClockHook::header(block.data(), block.size());
            h->clockHeight = clockHeight;
            h->clockWidth = clockWidth;
            block.unlock();
        }
    }

    void setWindowInBlock(WindowMessages::WindowHandle handle)
    {
        if (block.lock()) {
            ClockHook::setClockWindow(block.data(), block.size(), handle);
            block.unlock();
        }
    }

    WindowMessages::WindowHandle windowInBlock()
    {
        WindowMessages::WindowHandle handle = 0;
        if (block.lock()) {
            handle = ClockHook::clockWindow(block.data(), block.size());
            block.unlock();
        }
        return handle;
    }

    WindowMessages::LResult attach(ZcHourpaneWidget* clock, WindowMessages::WParam vertical = 0)
    {
        return WindowMessages::sendMessage(clock->nativeHandle(), ClockHook::WM_CLOCKHOOK_ATTACH, vertical);
    }

    int count(unsigned message) const
    {
        int n = 0;
        for (const ZsEvent& e : events)
            n += e.message == message;
        return n;
    }

    QVector<QRect> paintedRects() const
    {
        QVector<QRect> rects;
        for (const ZsEvent& e : events)
            if (e.message == WindowMessages::WM_PAINT)
                rects << e.rect;
        return rects;
    }

    ZcMailbox window{QStringLiteral("TrayClockWClass")};
    ZcMailbox taskbar{QStringLiteral("Shell_TrayWnd")};
    ZcSharedMemory block{ClockHook::kBlockName};
    ZcHourpaneWidget* clock = nullptr; // whose frame the pixels are checked against
    QVector<ZsEvent> events;
    QImage picture;                    // the clock as the hook assembled it
    WindowMessages::LResult pingAnswer = ClockHook::kPingAnswer;
    // The companion answers a repaint with 1; 0 is a hook that says nothing.
    WindowMessages::LResult paintAnswer = 1;
    int relayouts = 0;
    // Called at each WM_PAINT after it was recorded.
    std::function<void(int paintIndex)> onPaint;

private:
    bool onWindow(const WindowMessages::ZsWindowMessage& m, WindowMessages::LResult* result)
    {
        if (m.message == ClockHook::WM_CLOCKHOOK_PING) {
            events.append({m.message, QRect(), false});
            *result = pingAnswer;
            return true;
        }
        if (m.message != WindowMessages::WM_PAINT)
            return false;
        ZsEvent e{m.message, QRect(), false};
        if (block.lock()) {
            const ZsClockHookHeader h = *ClockHook::header(block.data(), block.size());
            e.rect = QRect(h.left, h.top, h.width, h.height);
            if (h.clockWidth > 0 && h.clockHeight > 0 && h.clockWidth <= 4096 && h.clockHeight <= 4096
                && picture.size() != QSize(h.clockWidth, h.clockHeight)) {
                picture = QImage(h.clockWidth, h.clockHeight, QImage::Format_ARGB32_Premultiplied);
                picture.fill(0);
            }
            ClockHook::readRect(block.data(), block.size(), &picture);
            if (clock && ClockHook::fitsBlock(e.rect, HourpaneWidgetProbe::frame(clock).size())) {
                const QImage& frame = HourpaneWidgetProbe::frame(clock);
                const uchar* in = static_cast<const uchar*>(block.data()) + ClockHook::kPixelOffset;
                e.pixelsMatch = true;
                for (int y = 0; y < e.rect.height() && e.pixelsMatch; ++y, in += e.rect.width() * 4)
                    e.pixelsMatch = std::memcmp(in, frame.constScanLine(e.rect.top() + y) + e.rect.left() * 4,
                                                size_t(e.rect.width()) * 4) == 0;
            }
            block.unlock();
        }
        events.append(e);
        if (onPaint)
            onPaint(count(WindowMessages::WM_PAINT) - 1);
        *result = paintAnswer;
        return true;
    }
};

namespace HourpaneTest {

// The fixed time of the frames: Friday, 17 May 2024, 10:08:42.
inline QDateTime& fixedTime()
{
    static QDateTime time(QDate(2024, 5, 17), QTime(10, 8, 42));
    return time;
}

// Fonts are the committed fixtures; the light comes from the resources.
inline void prepare()
{
    QVERIFY(TestSupport::useFixtureFonts());
    TestSupport::initResources();
    registerBrushMetaTypes();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ZcTimeSource::setFixed(fixedTime());
}

// A small skin: a solid dark background in a one-pixel frame, light texts.
inline ZcHourpaneSkin* makeSkin()
{
    ZcXmlSerializer look(QStringLiteral("VarnethTraySkin"));
    look.beginGroup(QStringLiteral("Info"));
    look.setValue(QStringLiteral("Name"), QStringLiteral("Test"));
    look.setValue(QStringLiteral("Type"), 0);
    look.beginGroup(QStringLiteral("TraySkin"));
    look.setValue(QStringLiteral("BackgroundFillOnlyTimeArea"), false);
    look.setValue(QStringLiteral("BackgroundType"), 1);
    look.setValue(QStringLiteral("SolidColor"), QColor(30, 60, 90));
    look.setValue(QStringLiteral("BackgroundBrushActive"), false);
    look.setValue(QStringLiteral("FrameType"), 1);
    look.setValue(QStringLiteral("FrameColor"), QColor(200, 200, 200));
    look.setValue(QStringLiteral("FontColor"), QColor(250, 250, 240));
    look.setValue(QStringLiteral("FontAllowDropShadow"), true);
    look.setValue(QStringLiteral("SmallFontColor"), QColor(180, 220, 255));
    look.setValue(QStringLiteral("TimeSeparator"), QStringLiteral(":"));
    look.setValue(QStringLiteral("DateSeparator"), QStringLiteral("."));
    ZcHourpaneSkin* skin = new ZcHourpaneSkin;
    skin->deserialize(&look);
    return skin;
}

}

#endif
