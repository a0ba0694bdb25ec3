#ifndef ZCHOURPANEWIDGET_H
#define ZCHOURPANEWIDGET_H

#include "windowmessages.h"
#include "zcclockresources.h"
#include "zcsharedmemory.h"
#include "zsclockhookheader.h"

#include <QBrush>
#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QLibrary>
#include <QLinearGradient>
#include <QPointer>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <QWidget>

class QMenu;
class QPainter;
class ZcHourpaneSkin;
class ZcHourpaneSkinInstance;

// The process-wide taskbar clock. Never shown: it renders the clock face of
// the current skin into an off-screen frame, hands the changed rectangles to
// the taskbar companion (the hook side) through the shared clock block and
// answers the hook's messages (clicks, hover, size questions) that reach its
// mailbox.
//
// The frame timer wakes when the picture can change: at the next whole second
// (the next minute when neither seconds nor blinking separators are shown; the
// next half second while the separators blink), every 40 ms while an animation
// or the underwater effect is on, every 200 ms while add-ons are shown. Only
// pixels that differ from what the hook shows are published. The hook hears
// from the clock at least once a second (an answered repaint or a ping); one
// that stops answering or ends is started again every second, and told by
// startFailed when it cannot be for a few seconds. GUI thread only.
class ZcHourpaneWidget : public QWidget
{
    Q_OBJECT

public:
    // Created on the first call, never destroyed.
    static ZcHourpaneWidget* instance();

    // Starts the hook process (or re-attaches the hook library); false when it
    // could not be started. The hook attaches later with its own message.
    bool startClock();
    // Why the last startClock failed for want of a file or name (a translated
    // sentence naming it and where it was looked for), or why the hook process
    // it started could not make the block; empty otherwise.
    QString startProblemText() const;
    // Detaches, stops the frames and ends the hook; true when it ended.
    bool stopClock();

    // The widget never deletes a skin. A name unknown to the catalogue leaves
    // the clock without a skin.
    void setSkin(ZcHourpaneSkin* skin);
    void setSkin(const QString& name);
    ZcHourpaneSkin* skin() const { return m_skin; }
    ZcHourpaneSkinInstance* skinInstance() const { return m_skinInstance; }
    // The name last given to setSkin; empty after setSkin with a skin object.
    QString skinName() const { return m_skinName; }

    // Not owned. Setting another menu draws a frame at once.
    void setContextMenu(QMenu* menu);
    QMenu* contextMenu() const;
    // Not owned; shown on a left click in the clock. Without one a click asks
    // for it first (popupWanted).
    void setPopup(QWidget* popup);
    QWidget* popup() const;

    // True when the value changed; the next frame draws or removes the light.
    bool setHover(bool on);
    bool hover() const { return m_hover; }

    // Writes the clock's size into the block while attached; true when it
    // changed (the taskbar is then laid out again). Sizes of 0 or less are
    // never written.
    bool publishClockSize();

    // Drops every rectangle that another one of the list contains (of equal
    // ones the first stays) and the null rectangles; a single rectangle is
    // kept as it is. In place, without allocating.
    static void mergeDirtyRects(QVector<QRect>& rects);
    // Replaces several rectangles by the one around them when that one is at
    // most twice their area: one repaint of a few more pixels costs less
    // than a round trip each.
    static void joinCloseRects(QVector<QRect>& rects);

    // The handle of the widget's window, handed to the hook in decimal.
    WindowMessages::WindowHandle nativeHandle() const { return m_mailbox.handle(); }
    bool isAttached() const { return m_header != nullptr; }
    // The hook process runs (or the hook library is in place).
    bool isRunning() const;
    QSize clockSize() const { return m_size; }
    const QImage& frame() const { return m_frame; }

    // ---- Test seams -----------------------------------------------------
    // The hook process file and arguments added after the window handle; an
    // empty program restores "x64/Tickrunner" in the program's folder.
    static void setHookProgram(const QString& program, const QStringList& extraArguments = QStringList());

signals:
    void clockWidthUpdated();
    void clockHeightUpdated();
    // Once, when the first frame reached the hook.
    void firstFramePublished();
    // A left click found no popup; one set by a receiver shows at once.
    void popupWanted();
    // The hook process ended because /dev/shm had no room for the block
    // (startProblemText says so); the clock is not started again by itself.
    // Also once when a lost hook could not be started again for a few
    // seconds; the attempts go on.
    void startFailed();
    // A hook attached again after its loss was told by startFailed.
    void clockReturned();

public slots:
    // Measures the clock again, publishes its size and draws a frame; only
    // while a hook is attached.
    void updateSkinWidth();

private slots:
    // Draws a frame now, keeps the hook's liveness and schedules the next wake.
    void onClockUpdate();
    // A wake of the frame timer: a frame when the picture can have changed.
    void onClockTimer();
    void onRestoreTimerTimeout();
    void onHookFinished(int exitCode, QProcess::ExitStatus status);

private:
    friend class HourpaneWidgetProbe;

    enum ZePublishResult { Published, FrameReplaced, Detached };

    ZcHourpaneWidget();
    ~ZcHourpaneWidget() override;

    // The hook's messages (the native-event handler).
    bool winEvent(const WindowMessages::ZsWindowMessage& message, WindowMessages::LResult* result);
    WindowMessages::LResult attach(WindowMessages::WParam wParam);
    WindowMessages::LResult answerSizeQuestion(bool horizontal, WindowMessages::WParam wParam);
    // Opens the context menu for a click at point (screen coordinates).
    void popupContextMenu(const QPoint& point);

    void forgetHeader();
    // Detaches and starts the hook again each second until one attaches.
    void restoreLater();
    // Waits for the ended hook process, answering its messages meanwhile.
    bool waitForHookEnd();
    void recomputeSize();
    // A frame of the clock's size; the current one is kept when it has that size.
    void resizeFrame();
    void paintHoverLight(QPainter* painter, QVector<QRect>& rects);
    void drawFrame();
    // Shrinks each rectangle to the pixels that differ from what the hook
    // shows and drops the ones without any; all stay while that is unknown.
    void keepChangedPixels(QVector<QRect>& rects) const;
    // Publishes rects of the frame (noted frameBytes in size).
    void publishFrame(const QVector<QRect>& rects, qsizetype frameBytes);
    // Pings the hook when it has not answered for a second; restarts it when
    // the ping goes unanswered.
    void keepAlive();
    // Frames at a fixed pace: while an effect runs or add-ons are shown.
    int pacedInterval() const;
    // The steps of the wall clock and of the uptime the picture stands at (-1
    // for one it does not show) and the milliseconds to the next step.
    void pictureSteps(qint64* wallStep, qint64* uptimeStep, qint64* untilNext) const;
    // Milliseconds to the next wake: the next step, the paced interval or the
    // liveness ping, whichever comes first.
    int nextWakeIn() const;
    void scheduleNextWake();
    void wakeIn(int milliseconds);
    ZePublishResult publishRect(const QRect& rect, qsizetype frameBytes);
    // Reads the answer to the last repaint, if it came (or waits for it).
    void collectPaintAnswer(bool wait);
    // Takes the clock window's handle from the block (the lock is held).
    void readClockWindow();
    bool startHookProcess();

    ZcSharedMemory m_shared;
    ZsClockHookHeader* m_header = nullptr;
    QProcess m_process;
    QLibrary m_library;
    ZcHourpaneSkin* m_skin = nullptr;
    ZcHourpaneSkinInstance* m_skinInstance = nullptr;
    QImage m_frame;
    // What the hook shows, where known (m_publishedValid).
    QImage m_published;
    bool m_publishedValid = false;
    bool m_firstFramePublished = false;
    QSize m_size;
    // The steps the last frame was drawn at; a frame is wanted regardless.
    qint64 m_shownWallStep = -1;
    qint64 m_shownUptimeStep = -1;
    bool m_frameWanted = false;
    // Test seam: the frame timer is never started (frames come on request).
    bool m_wakesHeld = false;
    // Since the hook last answered a repaint or a ping.
    QElapsedTimer m_lastAnswer;
    // A repaint sent to m_paintWindow whose answer was not read yet.
    bool m_paintAwaited = false;
    WindowMessages::WindowHandle m_paintWindow = 0;
    // Since the system's time zone was last looked at.
    QElapsedTimer m_zoneLooked;
    QTimer m_clockTimer;
    QTimer m_restoreTimer;
    // Attempts since the hook was lost, and since the running one was
    // started again (-1: none waits for its attach).
    int m_lostTicks = 0;
    int m_attachTicks = -1;
    // startFailed told the loss; cleared by the next attach.
    bool m_lossTold = false;
    QPointer<QMenu> m_contextMenu;
    QPointer<QWidget> m_popup;
    bool m_hover = false;
    bool m_lightDrawn = false;
    QImage m_light;
    QLinearGradient m_darkEdge;
    QLinearGradient m_lightEdge;
    QBrush m_darkBrush;
    QBrush m_lightBrush;
    int m_edgeHeight = -1;

    QString m_skinName;
    ZcClockResources::ZsResult m_startProblem;
    ZcMailbox m_mailbox;
    // The block's clock window as last read, and the last one found valid.
    WindowMessages::WindowHandle m_blockWindow = 0;
    WindowMessages::WindowHandle m_clockWindow = 0;
    bool m_libraryHook = false;
    // The hook is being stopped: it may not attach again.
    bool m_stopping = false;
    // Since when a hook process ignores the polite terminate.
    QElapsedTimer m_terminateClock;
    // Rectangle lists of the frames in progress (a size question can nest a
    // frame in another), kept for reuse.
    QVector<QVector<QRect>> m_spareRects;
};

#endif
