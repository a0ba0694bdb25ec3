#include "zcnotificationqueue.h"

#include "zcnotificationwidget.h"

#include <QColor>
#include <QCoreApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QMutexLocker>

#include <algorithm>

namespace {

// Pixels between two stacked notices.
const int kStackGap = 10;

}

ZcNotificationQueue* ZcNotificationQueue::instance()
{
    static ZcNotificationQueue* queue = nullptr;
    if (!queue)
        queue = new ZcNotificationQueue;
    return queue;
}

ZcNotificationQueue::ZcNotificationQueue()
{
    installMouseHook();
    m_queueTimer.setInterval(100);
    connect(&m_queueTimer, &QTimer::timeout, this, &ZcNotificationQueue::onQueueTimerTimeout);
}

ZcNotificationQueue::~ZcNotificationQueue()
{
    removeMouseHook();
}

void ZcNotificationQueue::post(const QString& title, const QString& text, const QIcon& icon, const QColor& color,
                               bool hideOnMouseOver, bool hideOnClick)
{
    qInfo("Notification: %s: %s", qPrintable(title), qPrintable(text));
    QMutexLocker locker(&m_mutex);

    int equal = 0;
    for (const QList<QPointer<ZcNotificationWidget>>* list : {&m_pendingPopups, &m_shownPopups}) {
        for (const QPointer<ZcNotificationWidget>& popup : *list) {
            if (popup && popup->title() == title && popup->text() == text)
                ++equal;
        }
    }
    if (equal >= 3)
        return;

    ZcNotificationWidget* popup = new ZcNotificationWidget;
    popup->setTitle(title);
    popup->setText(text);
    if (!icon.isNull())
        popup->setIcon(icon);
    if (color.isValid())
        popup->setColor(color);
    popup->setHideOnMouseOver(hideOnMouseOver);
    popup->setHideOnClick(hideOnClick);
    m_pendingPopups.append(popup);
    if (!m_queueTimer.isActive())
        m_queueTimer.start();
}

void ZcNotificationQueue::onQueueTimerTimeout()
{
    for (int i = 0; i < m_shownPopups.size();) {
        ZcNotificationWidget* popup = m_shownPopups.at(i);
        if (popup && popup->isVisible()) {
            ++i;
            continue;
        }
        if (popup)
            popup->deleteLater();
        m_shownPopups.removeAt(i);
    }

    QMutexLocker locker(&m_mutex);
    while (!m_pendingPopups.isEmpty()) {
        const QPointer<ZcNotificationWidget> popup = m_pendingPopups.first();
        if (!popup) {
            m_pendingPopups.removeFirst();
            continue;
        }
        // One that the screen has no room for waits until a shown one goes.
        const int offset = placeFor(popup);
        if (offset < 0)
            break;
        m_pendingPopups.removeFirst();
        m_shownPopups.append(popup);
        popup->setStackOffset(offset);
        popup->show();
        break;
    }
    if (m_pendingPopups.isEmpty() && m_shownPopups.isEmpty())
        m_queueTimer.stop();
}

int ZcNotificationQueue::placeFor(const ZcNotificationWidget* popup) const
{
    if (m_shownPopups.isEmpty())
        return 0;
    const auto isFree = [this, popup](int offset) {
        if (!popup->fitsAt(offset))
            return false;
        for (const ZcNotificationWidget* shown : m_shownPopups) {
            if (shown && offset < shown->stackOffset() + shown->height() + kStackGap
                && shown->stackOffset() < offset + popup->height() + kStackGap)
                return false;
        }
        return true;
    };
    const ZcNotificationWidget* last = m_shownPopups.last();
    const int above = last ? last->stackOffset() + last->height() + kStackGap : 0;
    if (isFree(above))
        return above;
    QList<int> gaps{0};
    for (const ZcNotificationWidget* shown : m_shownPopups) {
        if (shown)
            gaps << shown->stackOffset() + shown->height() + kStackGap;
    }
    std::sort(gaps.begin(), gaps.end());
    for (int offset : gaps) {
        if (isFree(offset))
            return offset;
    }
    return -1;
}

void ZcNotificationQueue::installMouseHook()
{
    removeMouseHook();
    m_mouseHook = MouseHook::install(&ZcNotificationQueue::mouseHookProc);
}

void ZcNotificationQueue::removeMouseHook()
{
    if (m_mouseHook) {
        MouseHook::remove(m_mouseHook);
        m_mouseHook = 0;
    }
}

long ZcNotificationQueue::mouseHookProc(int code, unsigned message, const MouseHook::ZsMouseRecord* record)
{
    if (code < 0 || !record)
        return 0;

    QEvent::Type type;
    Qt::MouseButton button;
    switch (message) {
    case MouseHook::WM_MOUSEMOVE:
        type = QEvent::MouseMove;
        button = Qt::NoButton;
        break;
    case MouseHook::WM_LBUTTONDOWN:
        type = QEvent::MouseButtonPress;
        button = Qt::LeftButton;
        break;
    case MouseHook::WM_RBUTTONDOWN:
        type = QEvent::MouseButtonPress;
        button = Qt::RightButton;
        break;
    default:
        return 0;
    }

    // Handlers run while the list is walked (events are processed at once),
    // and may close, hide or delete popups.
    const QList<QPointer<ZcNotificationWidget>> popups = instance()->m_shownPopups;
    const QPoint global = record->pt;
    for (const QPointer<ZcNotificationWidget>& popup : popups) {
        if (!popup)
            continue;
        const QPoint local = popup->mapFromGlobal(global);
        if (!popup->rect().contains(local))
            continue;
        QCoreApplication::postEvent(popup, new QMouseEvent(type, local, global, button, Qt::NoButton, Qt::NoModifier));
        QCoreApplication::processEvents();
    }
    return 0;
}
