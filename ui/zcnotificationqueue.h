#ifndef ZCNOTIFICATIONQUEUE_H
#define ZCNOTIFICATIONQUEUE_H

#include "mousehook.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QColor;
class QIcon;
class ZcNotificationWidget;

// The process-wide popup notification service. Posted popups wait in a queue;
// every 100 ms the oldest one is shown, 10 pixels above the most recently
// shown one, and popups that have closed are deleted. A low-level mouse hook
// forwards moves and presses anywhere on the desktop to the shown popups.
// GUI thread only.
class ZcNotificationQueue : public QObject
{
    Q_OBJECT
public:
    // Created on first use; never destroyed.
    static ZcNotificationQueue* instance();
    ~ZcNotificationQueue() override;

    // Queues one popup; silently refused while three popups with the same
    // title and text are pending or shown. A null icon shows none, an invalid
    // colour keeps the default.
    void post(const QString& title, const QString& text, const QIcon& icon, const QColor& color,
              bool hideOnMouseOver, bool hideOnClick);

    void installMouseHook();
    void removeMouseHook();
    static long mouseHookProc(int code, unsigned message, const MouseHook::ZsMouseRecord* record);

private slots:
    void onQueueTimerTimeout();

private:
    ZcNotificationQueue();
    // Where `popup` rests: above the most recent notice, or, where that rises
    // past the screen's top, in the lowest gap between the shown ones that
    // holds it; -1 while none does.
    int placeFor(const ZcNotificationWidget* popup) const;

    QMutex m_mutex;
    // Guarded pointers: a popup deleted behind the queue's back drops out.
    QList<QPointer<ZcNotificationWidget>> m_pendingPopups;
    // Runs while a notice is pending or shown.
    QTimer m_queueTimer{this};
    QList<QPointer<ZcNotificationWidget>> m_shownPopups;
    MouseHook::HookHandle m_mouseHook = 0;
};

#endif
