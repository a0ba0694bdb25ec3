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
// Notices of one kind that wait apart while the screen has no room; more are
// folded into the last of them.
const int kWaitingOfKind = 3;
// Notices with one title and text that wait or show apart; more are folded
// into the last of their kind that waits.
const int kShownIdentical = 3;
// Folded notices listed by their first lines, and the length of each.
const int kListedFolded = 3;
const int kListedLength = 200;
// Notices that wait at most; beyond, the oldest goes.
const int kMaxWaiting = 64;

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
    dropDeletedNext();

    int equal = 0;
    for (const ZsNotice& waiting : qAsConst(m_waiting)) {
        if (waiting.title == title && waiting.text == text)
            ++equal;
    }
    for (const QPointer<ZcNotificationWidget>& popup : qAsConst(m_shownPopups)) {
        if (popup && popup->title() == title && popup->text() == text)
            ++equal;
    }

    ZsNotice notice;
    notice.title = title;
    notice.text = text;
    notice.icon = icon;
    notice.color = color;
    notice.hideOnMouseOver = hideOnMouseOver;
    notice.hideOnClick = hideOnClick;
    enqueue(notice, equal >= kShownIdentical);
    // The next one to show is ready at once; the others wait as they are.
    nextPopup();
    if (!m_queueTimer.isActive())
        m_queueTimer.start();
}

int ZcNotificationQueue::waitingCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_waiting.size() - (m_nextPopupMade && !m_nextPopup && !m_waiting.isEmpty() ? 1 : 0);
}

bool ZcNotificationQueue::ZsNotice::isKindOf(const ZsNotice& other) const
{
    return title == other.title && color == other.color && hideOnMouseOver == other.hideOnMouseOver
        && hideOnClick == other.hideOnClick;
}

QString ZcNotificationQueue::ZsNotice::shownText() const
{
    if (folded == 0)
        return text;
    // Alike ones are only counted.
    if (listed.isEmpty() && !unlisted)
        return text + QLatin1Char('\n') + ZcNotificationQueue::tr("%n more like this", nullptr, folded);
    QStringList lines{text, ZcNotificationQueue::tr("%n more like this:", nullptr, folded)};
    lines << listed;
    if (unlisted)
        lines << QString(QChar(0x2026));
    return lines.join(QLatin1Char('\n'));
}

void ZcNotificationQueue::enqueue(const ZsNotice& notice, bool manyIdentical)
{
    int ofKind = 0;
    int last = -1;
    for (int i = 0; i < m_waiting.size(); ++i) {
        if (m_waiting.at(i).isKindOf(notice)) {
            ++ofKind;
            last = i;
        }
    }
    // While the screen has room, each is shown in its turn. A notice folds
    // only into the newest waiting one, so none shows before one posted
    // earlier; only when too many wait does it fold into an older one of its
    // kind rather than push out the oldest.
    const bool newest = last >= 0 && last == m_waiting.size() - 1;
    if ((newest && (manyIdentical || (m_held && ofKind >= kWaitingOfKind))) || (last >= 0 && m_waiting.size() >= kMaxWaiting)) {
        ZsNotice& into = m_waiting[last];
        ++into.folded;
        QString line = notice.text.section(QLatin1Char('\n'), 0, 0);
        if (line.size() > kListedLength)
            line = line.left(kListedLength - 1) + QChar(0x2026);
        if (!into.listed.contains(line) && line != into.text.section(QLatin1Char('\n'), 0, 0)) {
            if (into.listed.size() < kListedFolded)
                into.listed << line;
            else
                into.unlisted = true;
        }
        if (last == 0 && m_nextPopup)
            m_nextPopup->setText(into.shownText());
        return;
    }
    if (m_waiting.size() >= kMaxWaiting) {
        const ZsNotice dropped = m_waiting.takeFirst();
        qInfo("Notification not shown, too many wait: %s", qPrintable(dropped.title));
        delete m_nextPopup.data();
        m_nextPopupMade = false;
    }
    m_waiting.append(notice);
}

void ZcNotificationQueue::dropDeletedNext()
{
    if (m_nextPopupMade && !m_nextPopup && !m_waiting.isEmpty())
        m_waiting.removeFirst();
    m_nextPopupMade = !m_nextPopup.isNull();
}

ZcNotificationWidget* ZcNotificationQueue::nextPopup()
{
    dropDeletedNext();
    if (m_waiting.isEmpty())
        return nullptr;
    if (!m_nextPopup) {
        m_nextPopup = makePopup(m_waiting.first());
        m_nextPopupMade = true;
    }
    return m_nextPopup;
}

ZcNotificationWidget* ZcNotificationQueue::makePopup(const ZsNotice& notice)
{
    auto* popup = new ZcNotificationWidget;
    popup->setTitle(notice.title);
    popup->setText(notice.shownText());
    if (!notice.icon.isNull())
        popup->setIcon(notice.icon);
    if (notice.color.isValid())
        popup->setColor(notice.color);
    popup->setHideOnMouseOver(notice.hideOnMouseOver);
    popup->setHideOnClick(notice.hideOnClick);
    return popup;
}

void ZcNotificationQueue::show(ZcNotificationWidget* popup, int offset)
{
    m_shownPopups.append(popup);
    popup->setStackOffset(offset);
    popup->show();
}

void ZcNotificationQueue::onQueueTimerTimeout()
{
    bool gone = false;
    for (int i = 0; i < m_shownPopups.size();) {
        ZcNotificationWidget* popup = m_shownPopups.at(i);
        if (popup && popup->isVisible()) {
            ++i;
            continue;
        }
        if (popup)
            popup->deleteLater();
        m_shownPopups.removeAt(i);
        gone = true;
    }

    QMutexLocker locker(&m_mutex);
    if (ZcNotificationWidget* popup = nextPopup()) {
        // One that the screen has no room for waits until a shown one goes.
        const int offset = placeFor(popup);
        m_held = offset < 0;
        if (!m_held) {
            m_waiting.removeFirst();
            m_nextPopup.clear();
            m_nextPopupMade = false;
            show(popup, offset);
        } else if (gone) {
            // The room a notice left that the oldest waiting one does not fit
            // goes to the next one that does.
            for (int i = 1; i < m_waiting.size(); ++i) {
                ZcNotificationWidget* later = makePopup(m_waiting.at(i));
                const int at = placeFor(later);
                if (at >= 0) {
                    m_waiting.removeAt(i);
                    show(later, at);
                    break;
                }
                delete later;
            }
        }
    }
    if (m_waiting.isEmpty())
        m_held = false;
    if (m_waiting.isEmpty() && m_shownPopups.isEmpty())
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
