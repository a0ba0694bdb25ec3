/*
 * Implements a frameless desktop gadget window. This class handles fading, a hover menu, dragging,
 * optional resizing and saving settings; paintGadget() draws the content. A 33 ms update timer
 * drives stepAnimation(true) and a repaint, while paintEvent() calls stepAnimation(false) to clamp
 * and finish fades; the timer slows or stops once nothing moves. Size and shadow changes run on a
 * 0..100 QTimeLine: the first half fades the window out, the second applies the change and fades
 * it back in. Settings pass through serialize() and deserialize(), and also as XML through a
 * shared memory block.
 */
#include "zagadget.h"

#include "formhelpers.h"
#include "zcgadgetmanager.h"
#include "zcsharedmemory.h"
#include "zcxmlserializer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <cstring>

namespace {

// Added to or taken from the fade level and the menu opacity on each step. From 0, 15 steps (1.05)
// pass 1.0, so a fade advanced only by the 33 ms timer takes about half a second.
const double fadeStep = 0.07;
const int busyInterval = 33;

// Timer interval once nothing animates: 500 ms for type 0 and 66 ms for type 1. Any other type
// gives -1, which callers treat as "leave the interval as it is".
int idleInterval(int innerMoveType)
{
    switch (innerMoveType) {
    case 0:
        return 500;
    case 1:
        return 66;
    default:
        return -1;
    }
}

}

// Takes the shared block. The destructor removes and deletes it through releaseBlock().
ZaGadget::ZaGadget(ZcSharedMemory* block)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnBottomHint | Qt::FramelessWindowHint)
    , m_block(block)
{
    // One second for the whole cycle in smoothUpdate(): fade out, apply the change, fade in.
    m_timeLine.setDuration(1000);
    m_updateTimer.setInterval(busyInterval);
    m_menuTimer.setInterval(busyInterval);
}

ZaGadget::~ZaGadget()
{
    // Unregisters from the manager before the block is released.
    ZcGadgetManager::instance()->forgetGadget(this);
    releaseBlock(m_block);
}

void ZaGadget::releaseBlock(ZcSharedMemory* block)
{
    // Null is allowed. Otherwise the block is removed first, then deleted.
    if (!block)
        return;
    block->remove();
    delete block;
}

// Runs once after construction. It writes this gadget's settings into the shared block and starts
// the update timer; the menu timer starts only in showMenu().
void ZaGadget::init()
{
    setTitle(QStringLiteral("Default"));
    m_gripPixmap.load(QStringLiteral(":/Images/Resize.png"));
    // animateUpdate() splits these frames at 50: below it the window fades out, from 50 on the
    // change is applied and the window fades in.
    m_timeLine.setFrameRange(0, 100);
    writeSharedSettings();
    connect(&m_updateTimer, &QTimer::timeout, this, &ZaGadget::updateGadget);
    m_updateTimer.start(busyInterval);
    // Watches the pointer only while the menu shows.
    connect(&m_menuTimer, &QTimer::timeout, this, &ZaGadget::updateMenu);
    connect(&m_timeLine, &QTimeLine::frameChanged, this, &ZaGadget::animateUpdate);
    // Tracking delivers mouse moves without a pressed button, which the menu-item and grip hover
    // states need.
    setMouseTracking(true);
    // close() therefore deletes the gadget, so FadeOutAndClose ends its life.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
}

int ZaGadget::currentSize() const { return m_currentSize; }

void ZaGadget::setCurrentSize(int percent)
{
    // Setting the target as well leaves no pending change for animateUpdate().
    m_currentSize = percent;
    m_targetSize = percent;
}

bool ZaGadget::showWithShadow() const { return m_showWithShadow; }

void ZaGadget::setShowWithShadow(bool shadow)
{
    m_showWithShadow = shadow;
    m_targetShadow = shadow;
}

void ZaGadget::setTitle(const QString& title) { m_title = title; }
const QString& ZaGadget::title() const { return m_title; }
void ZaGadget::setShowTitle(bool show) { m_showTitle = show; }
bool ZaGadget::showTitle() const { return m_showTitle; }
bool ZaGadget::isResizable() const { return false; }

QPoint ZaGadget::scaledPosition(const QPoint& position, const QRect& storedScreen, const QRect& currentScreen)
{
    // An empty stored screen gives nothing to scale from, and this avoids dividing by zero.
    if (storedScreen.width() == 0 || storedScreen.height() == 0)
        return position;
    // Each axis scales by its own ratio and truncates: (100,50) stored on 1920x1080, shown on
    // 1280x720, gives (66,33).
    return QPoint(int(position.x() * (double(currentScreen.width()) / storedScreen.width())),
                  int(position.y() * (double(currentScreen.height()) / storedScreen.height())));
}

QPoint ZaGadget::menuPosition(const QSize& menuSize) const
{
    // Centred in the gadget, 20 px from the top: a gadget width of 200 and a menu width of 90 give
    // x 55.
    return QPoint((gadgetSize().width() - menuSize.width()) / 2, 20);
}

void ZaGadget::setBusyInterval()
{
    // Restarting only when needed keeps a busy timer from being reset. It also wakes a timer that
    // had slowed down or stopped.
    if (!m_updateTimer.isActive() || m_updateTimer.interval() != busyInterval)
        m_updateTimer.start(busyInterval);
}

void ZaGadget::fadeIn()
{
    setBusyInterval();
    m_fading = true;
    m_fadeMode = FadeIn;
    // Starts fully transparent; the update timer raises the level.
    m_fadeLevel = 0.0;
}

void ZaGadget::fadeOut()
{
    setBusyInterval();
    m_fading = true;
    m_fadeMode = FadeOut;
    m_fadeLevel = 1.0;
}

void ZaGadget::fadeOutAndClose()
{
    setBusyInterval();
    m_fading = true;
    m_fadeMode = FadeOutAndClose;
    m_fadeLevel = 1.0;
}

void ZaGadget::showMenu()
{
    setBusyInterval();
    m_menuShown = true;
    if (!m_menuTimer.isActive())
        m_menuTimer.start(busyInterval);
}

void ZaGadget::hideMenu()
{
    setBusyInterval();
    m_menuShown = false;
    m_menuTimer.stop();
}

void ZaGadget::addMenuItem(int id, const QPixmap& pixmap, const QPixmap& hoverPixmap)
{
    ZsGadgetMenuItem item;
    item.pixmap = pixmap;
    item.hoverPixmap = hoverPixmap;
    item.id = id;
    m_menuItems.append(item);
    // Each item adds its pixmap width plus 10 px, and the height is the tallest pixmap plus 10.
    // The hover test and painting lay items out the same way, starting 5 px in.
    m_menuSize.setWidth(m_menuSize.width() + pixmap.width() + 10);
    if (pixmap.height() + 10 > m_menuSize.height())
        m_menuSize.setHeight(pixmap.height() + 10);
}

int ZaGadget::innerMoveType() const { return m_innerMoveType; }
void ZaGadget::setInnerMoveType(int type) { m_innerMoveType = type; }

// Called with advance true by the update timer and false by paintEvent(). Advancing moves the fade
// level and shows or hides the window. The non-advancing call clamps the level and ends the fade
// once it has passed its end. The menu opacity moves on every call either way.
void ZaGadget::stepAnimation(bool advance)
{
    bool active = false;
    if (m_fading) {
        switch (m_fadeMode) {
        case FadeIn:
            if (advance) {
                m_fadeLevel += fadeStep;
                // On the first step a hidden window is shown, then lowered so it stays below other
                // windows.
                if (!isVisible()) {
                    show();
                    lower();
                }
            } else if (m_fadeLevel >= 1.0) {
                m_fadeLevel = 1.0;
                m_fading = false;
            }
            break;
        case FadeOut:
            if (advance) {
                m_fadeLevel -= fadeStep;
                if (m_fadeLevel <= 0)
                    hide();
            } else if (m_fadeLevel <= 0) {
                m_fadeLevel = 0;
                m_fading = false;
            }
            break;
        case FadeOutAndClose:
            if (advance) {
                m_fadeLevel -= fadeStep;
                if (m_fadeLevel <= 0) {
                    hide();
                    // With WA_DeleteOnClose set in init(), this deletes the gadget.
                    close();
                }
            } else if (m_fadeLevel <= 0) {
                m_fadeLevel = 0;
                m_fading = false;
                close();
            }
            break;
        default:
            break;
        }
        // Any fade that was running counts as activity, including on the call that ends it.
        active = true;
    }

    if (m_menuShown) {
        if (m_menuOpacity < 1.0) {
            m_menuOpacity += fadeStep;
            active = true;
        } else {
            m_menuOpacity = 1.0;
        }
    } else {
        if (m_menuOpacity > 0) {
            m_menuOpacity -= fadeStep;
            active = true;
        } else {
            m_menuOpacity = 0;
        }
    }

    // Idle: types 0 and 1 drop to their slower interval, and type 0 stops altogether; other types
    // keep ticking. setBusyInterval() restarts the timer when something moves again.
    if (!active) {
        const int idle = idleInterval(m_innerMoveType);
        if (idle > 0 && m_updateTimer.interval() != idle)
            m_updateTimer.setInterval(idle);
        // Nothing moves inside: the picture stays as it is until something changes it.
        if (m_innerMoveType == 0)
            m_updateTimer.stop();
    }
}

QSize ZaGadget::desktopSize()
{
    // With no primary screen the size is empty.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualSize() : QSize();
}

QRect ZaGadget::defaultScreenGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

// Clamps a window position so the gadget area, inset by gadgetOffset(), stays on the desktop. With
// offset (10,10), width 200 and a 1920-wide desktop, x -30 becomes -10 and x 1800 becomes 1730.
// The right and bottom checks come last, so they win when the window is larger than the desktop.
QPoint ZaGadget::keptOnDesktop(QPoint p) const
{
    const QPoint o = gadgetOffset();
    const QSize desktop = desktopSize();
    if (p.x() + o.x() < 0)
        p.setX(-o.x());
    if (p.y() + o.y() < 0)
        p.setY(-o.y());
    if (p.x() + width() - o.x() > desktop.width())
        p.setX(desktop.width() - width() + o.x());
    if (p.y() + height() - o.y() > desktop.height())
        p.setY(desktop.height() - height() + o.y());
    return p;
}

void ZaGadget::updateGadget()
{
    stepAnimation(true);
    if (m_limitPosition)
        move(keptOnDesktop(pos()));
    // repaint() paints at once, so the clamping step in paintEvent() runs within the same tick.
    repaint();
}

void ZaGadget::updateSettings()
{
    readSharedSettings();
    update();
}

void ZaGadget::updateMenu()
{
    // While resizing, the mouse is grabbed and the menu stays.
    if (!m_menuShown || m_resizing)
        return;
    const QPoint cursor = QCursor::pos();
    const QRect area(pos(), size());
    // Polls the pointer while the menu shows, apart from any leave event, and hides the menu once
    // the pointer is outside the window rectangle.
    if (cursor.x() < area.left() || cursor.x() > area.left() + area.width() || cursor.y() < area.top()
        || cursor.y() > area.top() + area.height())
        hideMenu();
}

bool ZaGadget::mouseIgnored() const
{
    // A gadget on its way to being closed takes no more mouse input.
    return m_ignoreMouse || (m_fading && m_fadeMode == FadeOutAndClose);
}

void ZaGadget::enterEvent(QEvent* event)
{
    if (mouseIgnored()) {
        event->ignore();
        return;
    }
    setCursor(Qt::OpenHandCursor);
    showMenu();
}

void ZaGadget::leaveEvent(QEvent* event)
{
    if (mouseIgnored()) {
        event->ignore();
        return;
    }
    setCursor(Qt::ArrowCursor);
    hideMenu();
}

void ZaGadget::mousePressEvent(QMouseEvent* event)
{
    if (mouseIgnored()) {
        event->ignore();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    if (!m_menuShown)
        showMenu();
    if (event->button() != Qt::LeftButton)
        return;

    // Hover flags are set in mouseMoveEvent(), so a click goes to the item last hovered.
    for (const ZsGadgetMenuItem& item : qAsConst(m_menuItems)) {
        if (item.hovered) {
            emit menuItemClicked(item.id);
            return;
        }
    }

    // Resizing records the start size and the press point (here an absolute position, not an
    // offset) and grabs the mouse. It then enlarges the window to the desktop's far corner, so the
    // candidate outline can be painted beyond the current size.
    if (isResizable() && m_gripHovered) {
        setCursor(Qt::SizeFDiagCursor);
        grabMouse();
        m_resizeStartSize = size();
        m_resizeCandidateSize = size();
        m_dragOffset = event->globalPos();
        m_resizing = true;
        const QSize desktop = desktopSize();
        resize(desktop.width() - frameGeometry().left(), desktop.height() - frameGeometry().top());
        return;
    }

    if (!m_unmovable) {
        setCursor(Qt::ClosedHandCursor);
        // A non-null drag offset marks a drag in progress: moveEvent() holds off save() and
        // mouseMoveEvent() moves the window only while it is set.
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
        repaint();
    }
}

void ZaGadget::mouseMoveEvent(QMouseEvent* event)
{
    if (mouseIgnored()) {
        event->ignore();
        return;
    }
    if (!m_menuShown)
        showMenu();

    if (m_resizing && isResizable()) {
        // s is the current size as a fraction; r below is the candidate's size as a fraction of
        // 100%.
        const double s = m_currentSize / 100.0;
        const int dx = event->globalPos().x() - m_dragOffset.x();
        const int startWidth = m_resizeStartSize.width();
        const int startHeight = m_resizeStartSize.height();
        // Only horizontal motion counts. The height follows the width ratio, so the aspect stays
        // the same.
        int w = startWidth + dx;
        const double ratio = startWidth > 0 ? double(w) / startWidth : 1.0;
        int h = int(startHeight * ratio);
        const double r = ratio * s;
        // Clamps to 25% to 250%. At 100% with a start width of 200 and dx -160, w is 40 and r 0.2,
        // so w becomes 51; on release 51/200*100 truncates to 25. The 0.255 and 2.505 factors
        // leave room for that truncation.
        if (r < 0.25) {
            w = int(startWidth * (0.255 / s));
            h = int(startHeight * (0.255 / s));
        } else if (r > 2.5) {
            w = int(startWidth * (2.505 / s));
            h = int(startHeight * (2.505 / s));
        }
        m_resizeCandidateSize = QSize(w, h);
        repaint();
        return;
    }

    // Moves only while the left button is held and a drag offset is set.
    if (!m_unmovable && (event->buttons() & Qt::LeftButton) && !m_dragOffset.isNull()) {
        QPoint target = event->globalPos() - m_dragOffset;
        if (m_limitPosition)
            target = keptOnDesktop(target);
        move(target);
    }

    Qt::CursorShape cursor = Qt::ArrowCursor;
    const QPoint at = event->pos();
    if (m_menuOpacity > 0) {
        if (!m_unmovable)
            cursor = m_dragOffset.isNull() ? Qt::OpenHandCursor : Qt::ClosedHandCursor;
        const QPoint m = menuPosition(m_menuSize);
        // The menu slides down with its opacity, by up to 10 px; the hit tests add the same d as
        // paintEvent().
        const int d = int(m_menuOpacity * 10);
        if (at.x() >= m.x() && at.x() <= m.x() + m_menuSize.width() && at.y() >= m.y() + d
            && at.y() <= m.y() + d + m_menuSize.height())
            cursor = Qt::ArrowCursor;
        int xi = 5;
        // Same layout as paintEvent(): items start 5 px in, sit 10 px apart and begin 5 px below
        // the menu top.
        for (ZsGadgetMenuItem& item : m_menuItems) {
            const bool hovered = at.x() >= m.x() + xi && at.x() <= m.x() + xi + item.pixmap.width()
                && at.y() >= m.y() + 5 + d && at.y() <= m.y() + 5 + d + item.pixmap.height();
            if (hovered != item.hovered) {
                item.hovered = hovered;
                update();
            }
            xi += item.pixmap.width() + 10;
        }
    }
    if (isResizable()) {
        // The grip area starts 34 px in from the bottom-right corner and spans the grip pixmap,
        // where paintEvent() draws it.
        const bool overGrip = at.x() >= width() - 34 && at.x() <= width() + m_gripPixmap.width() - 34
            && at.y() >= height() - 34 && at.y() <= height() + m_gripPixmap.height() - 34;
        if (overGrip)
            cursor = Qt::SizeFDiagCursor;
        if (overGrip != m_gripHovered) {
            m_gripHovered = overGrip;
            update();
        }
    }
    setCursor(cursor);
}

void ZaGadget::mouseReleaseEvent(QMouseEvent* event)
{
    if (mouseIgnored()) {
        event->ignore();
        return;
    }
    if (!m_menuShown)
        showMenu();
    if (event->button() != Qt::LeftButton)
        return;

    if (m_resizing && isResizable()) {
        releaseMouse();
        m_resizing = false;
        const int startWidth = m_resizeStartSize.width();
        // The new percentage follows the width ratio: at 100%, a start width of 200 and a
        // candidate width of 300 give 150.
        const int newSize =
            startWidth > 0 ? int(double(m_resizeCandidateSize.width()) / startWidth * m_currentSize) : m_currentSize;
        if (newSize != m_currentSize) {
            // Tells animateUpdate() to keep the top-left corner in place instead of recentring.
            m_resizeInPlace = true;
            smoothUpdate(newSize, showWithShadow());
        } else {
            // Same size: the window, enlarged on press, goes back to its start size.
            resize(m_resizeStartSize);
        }
        setCursor(Qt::SizeFDiagCursor);
        m_dragOffset = QPoint();
        m_resizeCandidateSize = QSize();
        m_resizeStartSize = QSize();
        // Keeps the menu fully shown after the resize.
        m_menuOpacity = 1.0;
        repaint();
        save();
        return;
    }

    if (!m_unmovable) {
        setCursor(Qt::OpenHandCursor);
        // Clearing the offset ends the drag, and save() then records the final place that
        // moveEvent() skipped during the drag.
        m_dragOffset = QPoint();
        repaint();
        save();
    }
}

void ZaGadget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Skips saving during drags and resizes; the release calls save() once.
    if (m_dragOffset.isNull())
        save();
}

void ZaGadget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_dragOffset.isNull())
        save();
}

void ZaGadget::smoothUpdate(int size, bool shadow)
{
    // In the second half the change has already been applied, so the time line restarts from frame
    // 0 for the new target. In the first half the fade-out keeps running and picks up the new
    // target at frame 50.
    if (m_timeLine.state() == QTimeLine::Running && m_timeLine.currentFrame() >= 50)
        m_timeLine.stop();
    m_targetSize = size;
    m_targetShadow = shadow;
    emit smoothUpdateStart();
    if (m_timeLine.state() != QTimeLine::Running)
        m_timeLine.start();
}

void ZaGadget::animateUpdate(int frame)
{
    // First half: the window fades from its stored opacity toward 0; frame 25 gives half of that
    // opacity.
    if (frame < 50) {
        setWindowOpacity((50 - frame) / 50.0 * m_windowOpacity);
        return;
    }
    // Only the first frame from 50 on finds a difference. setCurrentSize() and setShowWithShadow()
    // make the targets equal, so later frames only fade in.
    if (m_currentSize != m_targetSize || m_showWithShadow != m_targetShadow) {
        hide();
        const QSize before = gadgetSize();
        if (m_currentSize != m_targetSize)
            setCurrentSize(m_targetSize);
        if (m_showWithShadow != m_targetShadow)
            setShowWithShadow(m_targetShadow);
        const QSize after = gadgetSize();
        if (m_resizeInPlace) {
            resize(after);
            m_resizeInPlace = false;
        } else {
            // Keeps the centre in place: shrinking from 200x100 to 100x50 moves the window by
            // (50,25).
            setGeometry(x() + (before.width() - after.width()) / 2, y() + (before.height() - after.height()) / 2,
                        after.width(), after.height());
        }
        show();
        setWindowOpacity(0);
        repaint();
        save();
    }
    // Second half: the opacity climbs back to the stored value, which it reaches at frame 100.
    setWindowOpacity((frame - 50) / 50.0 * m_windowOpacity);
    if (frame == 100)
        emit smoothUpdateComplete();
}

void ZaGadget::paintEvent(QPaintEvent*)
{
    // Clamps and ends fades before drawing, using the level the timer last set.
    stepAnimation(false);
    const QSize g = gadgetSize();
    const QPoint o = gadgetOffset();
    const double op = m_menuOpacity;
    const double f = m_fadeLevel;

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // At level 0 nothing is drawn; with the translucent background the window is then invisible.
    if (f <= 0) {
        painter.end();
        return;
    }
    painter.setOpacity(f);

    // Resize overlay: a half-transparent white box with the grip and a size percentage, drawn at
    // the menu opacity.
    if (isResizable() && op > 0) {
        painter.save();
        painter.setOpacity(op);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 128));
        QFont font(QStringLiteral("Tahoma"));
        font.setPointSize(14);
        if (m_resizing && m_resizeStartSize.isValid() && m_resizeCandidateSize.isValid()) {
            const QSize c = m_resizeCandidateSize;
            painter.drawRect(0, 0, c.width(), c.height());
            painter.drawPixmap(c.width() - 34, c.height() - 34, m_gripPixmap);
            painter.setPen(QColor(0, 0, 0, 200));
            painter.setFont(font);
            // The percentage the candidate would give, by the same formula as the release.
            const int percent = m_resizeStartSize.width() > 0
                ? int(double(m_currentSize) * c.width() / m_resizeStartSize.width())
                : m_currentSize;
            painter.drawText(3, 17, QStringLiteral("%1%").arg(percent));
        } else {
            // Outside a resize, the box grows with the menu opacity.
            painter.drawRect(0, 0, int(g.width() * op), int(g.height() * op));
            painter.drawPixmap(g.width() - 34, g.height() - 34, m_gripPixmap);
            painter.setPen(QColor(0, 0, 0, 200));
            painter.setFont(font);
            painter.drawText(3, 17, QStringLiteral("%1%").arg(m_currentSize));
        }
        painter.restore();
    }

    painter.save();
    paintGadget(&painter);
    painter.restore();

    if (op > 0) {
        const QPoint m = menuPosition(m_menuSize);
        const int d = int(op * 10);
        if (!m_menuItems.isEmpty()) {
            painter.setPen(Qt::white);
            painter.setBrush(Qt::black);
            // The menu and title boxes are drawn at 75% of the menu opacity; their contents at the
            // full menu opacity. Both are also scaled by the fade level.
            painter.setOpacity(op * 0.75 * f);
            painter.drawRoundedRect(QRect(QPoint(m.x(), m.y() + d), m_menuSize), 5, 5);
            painter.setOpacity(op * f);
            int x = 5;
            for (int i = 0; i < m_menuItems.size(); ++i) {
                const ZsGadgetMenuItem& item = m_menuItems.at(i);
                painter.drawPixmap(m.x() + x, m.y() + 5 + d, item.hovered ? item.hoverPixmap : item.pixmap);
                x += item.pixmap.width() + 10;
                // A gray separator sits in the middle of each 10 px gap; there is none after the
                // last item.
                if (i + 1 < m_menuItems.size()) {
                    painter.setPen(Qt::gray);
                    painter.drawLine(m.x() + x - 5, m.y() + 3 + d, m.x() + x - 5, m.y() + m_menuSize.height() - 3 + d);
                }
            }
        }

        const QFontMetrics metrics(painter.font());
        // The title box is the text width plus 40, at most the gadget width. It is centred and
        // lifted above the bottom by the offset and the slide d, and drawn whenever the menu
        // opacity is above zero.
        const int tw = qMin(metrics.horizontalAdvance(m_title) + 40, g.width());
        const int th = metrics.height() + 6;
        const QRect box((g.width() - tw) / 2, g.height() - o.y() - th - d, tw, th);
        painter.setPen(Qt::white);
        painter.setBrush(Qt::black);
        painter.setOpacity(op * 0.75 * f);
        painter.drawRoundedRect(box, 5, 5);
        painter.setOpacity(op * f);
        painter.drawText(box, Qt::AlignCenter, m_title);
        painter.setOpacity(1);
    }
    painter.end();
}

bool ZaGadget::serialize(ZcXmlSerializer* serializer)
{
    // During an animation the target values are written, so a save made mid-animation stores where
    // the animation ends.
    const bool animating = m_timeLine.state() == QTimeLine::Running;
    serializer->beginSection(QStringLiteral("Gadget"));
    serializer->setValue(QStringLiteral("Title"), m_title);
    serializer->setValue(QStringLiteral("ShowTitle"), m_showTitle);
    serializer->setValue(QStringLiteral("WindowOpacity"), m_windowOpacity);
    serializer->setValue(QStringLiteral("WindowStaysOnTop"), bool(windowFlags() & Qt::WindowStaysOnTopHint));
    serializer->setValue(QStringLiteral("WindowStaysOnBottom"), bool(windowFlags() & Qt::WindowStaysOnBottomHint));
    serializer->setValue(QStringLiteral("IgnoreMouse"), m_ignoreMouse);
    serializer->setValue(QStringLiteral("Unmovable"), m_unmovable);
    serializer->setValue(QStringLiteral("LimitPosition"), m_limitPosition);
    serializer->setValue(QStringLiteral("InnerMoveType"), m_innerMoveType);
    // The primary screen's geometry is stored as well, so deserialize() can scale the position on
    // a screen of another size.
    serializer->setValue(QStringLiteral("ScreenGeometry"), defaultScreenGeometry());
    serializer->setValue(QStringLiteral("Geometry"), geometry());
    serializer->setValue(QStringLiteral("CurrentSize"), animating ? m_targetSize : m_currentSize);
    serializer->setValue(QStringLiteral("ShowWithShadow"), animating ? m_targetShadow : m_showWithShadow);
    return true;
}

bool ZaGadget::deserialize(ZcXmlSerializer* serializer)
{
    serializer->beginSection(QStringLiteral("Gadget"));
    setTitle(serializer->value(QStringLiteral("Title")).toString());
    // Missing keys fall back to: title shown, opacity 1, stays on bottom, mouse taken, movable,
    // position not limited, type 0, size 100 and no shadow.
    setShowTitle(serializer->value(QStringLiteral("ShowTitle"), true).toBool());
    m_windowOpacity = serializer->value(QStringLiteral("WindowOpacity"), 1.0).toReal();
    setWindowOpacity(m_windowOpacity);

    Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint;
    if (serializer->value(QStringLiteral("WindowStaysOnTop"), false).toBool())
        flags |= Qt::WindowStaysOnTopHint;
    if (serializer->value(QStringLiteral("WindowStaysOnBottom"), true).toBool())
        flags |= Qt::WindowStaysOnBottomHint;
    // Qt hides a widget whose flags change, so it is shown again. When the flags are unchanged
    // they are left alone.
    if (windowFlags() != flags) {
        setWindowFlags(flags);
        show();
    }

    m_ignoreMouse = serializer->value(QStringLiteral("IgnoreMouse"), false).toBool();
    // Ignoring the mouse also makes the window transparent to it, so mouse events go to what lies
    // below.
    setAttribute(Qt::WA_TransparentForMouseEvents, m_ignoreMouse);
    m_unmovable = serializer->value(QStringLiteral("Unmovable"), false).toBool();
    m_limitPosition = serializer->value(QStringLiteral("LimitPosition"), false).toBool();

    const int moveType = serializer->value(QStringLiteral("InnerMoveType"), 0).toInt();
    if (moveType != m_innerMoveType) {
        m_innerMoveType = moveType;
        const int idle = idleInterval(moveType);
        // Types without an idle interval leave the timer as it is.
        if (idle > 0)
            m_updateTimer.start(idle);
    }

    const QRect storedScreen = serializer->value(QStringLiteral("ScreenGeometry")).toRect();
    const QVariant stored = serializer->value(QStringLiteral("Geometry"));
    if (stored.isValid())
        setGeometry(stored.toRect());

    const int size = serializer->value(QStringLiteral("CurrentSize"), 100).toInt();
    const bool shadow = serializer->value(QStringLiteral("ShowWithShadow"), false).toBool();
    const bool changed = size != m_currentSize || shadow != m_showWithShadow;
    const bool loading = ZcGadgetManager::instance()->isLoading();
    // Outside loading, a change animates; while the manager loads, it is applied at once and the
    // position is scaled.
    if (changed && !loading)
        smoothUpdate(size, shadow);
    if (loading) {
        if (size != m_currentSize)
            setCurrentSize(size);
        if (shadow != m_showWithShadow)
            setShowWithShadow(shadow);
        // Keeps the relative place on a screen of another size.
        const QRect screen = defaultScreenGeometry();
        if (storedScreen != screen && storedScreen.width() != 0 && storedScreen.height() != 0)
            move(scaledPosition(pos(), storedScreen, screen));
    }
    // Shown whole on a screen at hand, wherever it was stored.
    fitWindowToScreens(this);
    return true;
}

void ZaGadget::writeSharedSettings()
{
    if (!m_block || !m_block->lock())
        return;
    ZcXmlSerializer document(QStringLiteral("GadgetSharedMemory"));
    serialize(&document);
    QByteArray bytes;
    document.encode(bytes, false);
    // Never writes past the block or past the manager's fixed size.
    const int capacity = int(qMin<unsigned>(m_block->size(), ZcGadgetManager::SharedBlockSize));
    char* data = static_cast<char*>(m_block->data());
    // Zero-filling first leaves a NUL after a shorter document, which is where
    // readSharedSettings() stops. A document longer than the capacity is cut off.
    std::memset(data, 0, size_t(capacity));
    std::memcpy(data, bytes.constData(), size_t(qMin(bytes.size(), capacity)));
    m_block->unlock();
}

void ZaGadget::readSharedSettings()
{
    if (!m_block || !m_block->lock())
        return;
    const int capacity = int(qMin<unsigned>(m_block->size(), ZcGadgetManager::SharedBlockSize));
    QByteArray bytes(static_cast<const char*>(m_block->data()), capacity);
    // Everything up to the first NUL is the document; with no NUL the whole capacity is read.
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    ZcXmlSerializer document(QStringLiteral("GadgetSharedMemory"));
    document.decode(bytes, false);
    // The settings are applied while the lock is still held, so no writer can change the block
    // during deserialize().
    deserialize(&document);
    m_block->unlock();
}
