#ifndef ZCNOTIFICATIONQUEUE_H
#define ZCNOTIFICATIONQUEUE_H

#include "mousehook.h"

#include <QColor>
#include <QIcon>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class ZcNotificationWidget;

// The process-wide popup notification service. Posted notices wait in a
// queue; every 100 ms the oldest one is made a popup and shown, 10 pixels
// above the most recently shown one, and popups that have closed are deleted.
// While the screen has no room, notices of one kind (title, colour and hide
// flags) that wait beyond a few are folded into the newest waiting one where
// it is of their kind, which says how many there were; so are identical ones
// beyond a few that wait or show: folding puts none before one posted
// earlier. None is dropped unless too many wait: the waiting ones are
// bounded. Where a shown one goes and the oldest waiting one does not fit the
// room it left, the next waiting one that fits takes it. A low-level mouse
// hook forwards moves and presses anywhere on the desktop to the shown
// popups. GUI thread only.
class ZcNotificationQueue : public QObject
{
    Q_OBJECT
public:
    // Created on first use; never destroyed.
    static ZcNotificationQueue* instance();
    ~ZcNotificationQueue() override;

    // Queues one notice; while three with the same title and text wait or
    // show, it is folded into the newest waiting one if that is of its kind.
    // A null icon shows none, an invalid colour keeps the default.
    void post(const QString& title, const QString& text, const QIcon& icon, const QColor& color,
              bool hideOnMouseOver, bool hideOnClick);
    // Notices posted and not yet shown, folded ones counted once.
    int waitingCount() const;

    void installMouseHook();
    void removeMouseHook();
    static long mouseHookProc(int code, unsigned message, const MouseHook::ZsMouseRecord* record);

private slots:
    void onQueueTimerTimeout();

private:
    // A notice as posted, with those of its kind folded into it.
    struct ZsNotice
    {
        QString title;
        QString text;
        QIcon icon;
        QColor color;
        bool hideOnMouseOver = false;
        bool hideOnClick = false;
        int folded = 0;
        // First lines of some of the folded ones.
        QStringList listed;
        // Some other first line was left out.
        bool unlisted = false;

        bool isKindOf(const ZsNotice& other) const;
        // The text as shown: with the folded ones told.
        QString shownText() const;
    };

    ZcNotificationQueue();
    // Adds `notice` to the waiting ones, folded into the newest when that is
    // of its kind and `manyIdentical` or enough of that kind wait for room;
    // when too many wait, into the newest of its kind; else, when too many
    // wait, the oldest goes.
    void enqueue(const ZsNotice& notice, bool manyIdentical);
    // The popup for the oldest waiting notice, made when first asked for;
    // null when none waits.
    ZcNotificationWidget* nextPopup();
    static ZcNotificationWidget* makePopup(const ZsNotice& notice);
    void show(ZcNotificationWidget* popup, int offset);
    // A notice whose popup was deleted behind the queue's back drops out.
    void dropDeletedNext();
    // Where `popup` rests: above the most recent notice, or, where that rises
    // past the screen's top, in the lowest gap between the shown ones that
    // holds it; -1 while none does.
    int placeFor(const ZcNotificationWidget* popup) const;

    mutable QMutex m_mutex;
    // Oldest first; made a popup only when shown.
    QList<ZsNotice> m_waiting;
    // The oldest waiting notice's popup while it waits for room.
    QPointer<ZcNotificationWidget> m_nextPopup;
    bool m_nextPopupMade = false;
    // The screen had no room for it at the last tick.
    bool m_held = false;
    // Runs while a notice is pending or shown.
    QTimer m_queueTimer{this};
    // Guarded pointers: a popup deleted behind the queue's back drops out.
    QList<QPointer<ZcNotificationWidget>> m_shownPopups;
    MouseHook::HookHandle m_mouseHook = 0;
};

#endif
