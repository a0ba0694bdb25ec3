/*
 * Places a borderless, always-on-top dock window along one edge of the primary screen and draws
 * the clock image in the clock area at its end. place() derives the screen rectangle from edge and
 * thickness, and clockArea() derives the clock's rectangle from that size and the clock length;
 * painting, presses and hover all test against clockArea().
 */
#include "zctaskbarstrip.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace {
const QColor kStripColor(28, 30, 34);
}

ZcTaskbarStrip::ZcTaskbarStrip(Qt::Alignment edge, int thickness)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_edge(edge), m_thickness(thickness)
{
    setAttribute(Qt::WA_X11NetWmWindowTypeDock);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Qt does not clear an opaque-paint widget, so paintEvent fills every exposed rect before
    // drawing the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setWindowTitle(QStringLiteral("Tickrunner"));
    place();
}

void ZcTaskbarStrip::setThickness(int thickness)
{
    if (thickness == m_thickness)
        return;
    m_thickness = thickness;
    place();
}

void ZcTaskbarStrip::place()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect g = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    const int t = m_thickness;
    // Any edge other than top, left or right gives the bottom strip. right() and bottom() are last
    // pixels, hence the +1: a 1920-wide screen at x 0 with thickness 40 puts a right strip at x
    // 1880.
    if (m_edge == Qt::AlignTop)
        m_placement = QRect(g.left(), g.top(), g.width(), t);
    else if (m_edge == Qt::AlignLeft)
        m_placement = QRect(g.left(), g.top(), t, g.height());
    else if (m_edge == Qt::AlignRight)
        m_placement = QRect(g.right() - t + 1, g.top(), t, g.height());
    else
        m_placement = QRect(g.left(), g.bottom() - t + 1, g.width(), t);
    setGeometry(m_placement);
    update();
}

void ZcTaskbarStrip::setClockLength(int length)
{
    if (length == m_clockLength)
        return;
    m_clockLength = length;
    update();
}

QRect ZcTaskbarStrip::clockArea() const
{
    const QSize s = m_placement.size();
    // Until a positive length is known the area is empty, so nothing is drawn or hit there.
    if (m_clockLength <= 0)
        return QRect();
    if (isHorizontal())
        return QRect(s.width() - m_clockLength, 0, m_clockLength, s.height());
    return QRect(0, s.height() - m_clockLength, s.width(), m_clockLength);
}

void ZcTaskbarStrip::clockImageResized()
{
    update(clockArea());
}

void ZcTaskbarStrip::clockImageChanged(const QRect& rect, int alpha)
{
    const QRect area = clockArea();
    // A new alpha changes every clock pixel, so the whole area is queued; otherwise rect, in image
    // coordinates, is moved onto the area and clipped to it.
    if (alpha != m_alpha) {
        m_alpha = alpha;
        update(area);
        return;
    }
    // Painted at once: a frame at rest is one small rectangle, and a repaint
    // deferred to the event loop would take one more pass of it.
    repaint(rect.translated(area.topLeft()) & area);
}

void ZcTaskbarStrip::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), kStripColor);
    const QRect area = clockArea() & event->rect();
    if (area.isEmpty() || m_image.isNull())
        return;
    painter.setClipRect(area);
    painter.setOpacity(m_alpha / 255.0);
    painter.drawImage(clockArea().topLeft(), m_image);
}

void ZcTaskbarStrip::mousePressEvent(QMouseEvent* event)
{
    const bool left = event->button() == Qt::LeftButton;
    if ((left || event->button() == Qt::RightButton) && clockArea().contains(event->pos()))
        emit clockPressed(!left, event->globalPos());
}

void ZcTaskbarStrip::mouseMoveEvent(QMouseEvent* event)
{
    setHover(clockArea().contains(event->pos()));
}

void ZcTaskbarStrip::leaveEvent(QEvent*)
{
    setHover(false);
}

void ZcTaskbarStrip::setHover(bool over)
{
    // Only changes are signalled, so moves inside the area send one hover message.
    if (over == m_hover)
        return;
    m_hover = over;
    emit clockHoverChanged(over);
}
