/*
 * Lets the user pick part of a picture. The picture is drawn Margin pixels in, a QRubberBand child
 * marks the selection, and each repaint copies the selected pixels and emits cropChanged. Mouse
 * moves pick a hover zone, a press turns it into a drag mode, and later moves shift or resize the
 * band from the geometry saved at the press until release. setCropAnchor and setCropRect instead
 * animate the band's geometry, and each animation step causes a repaint.
 */
#include "zcimagecropframe.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QRubberBand>

#include <algorithm>

ZcImageCropFrame::ZcImageCropFrame(QWidget* parent)
    : QFrame(parent)
    , m_rubberBand(new QRubberBand(QRubberBand::Rectangle, this))
    , m_animation(new QPropertyAnimation(m_rubberBand, "geometry", this))
{
    setMouseTracking(true);
    // The band lets mouse events through, so the frame itself sees presses and moves over the
    // selection.
    m_rubberBand->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_rubberBand->hide();
    // Every step of an animation repaints, and so reports the crop.
    connect(m_animation, &QPropertyAnimation::valueChanged, this, [this]() { update(); });
}

ZcImageCropFrame::~ZcImageCropFrame() = default;

void ZcImageCropFrame::setPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    // The frame is fixed at the picture plus Margin on every side, so a 200x120 picture gives
    // 204x124, and width() and height() bound every drag.
    const QSize frameSize = pixmap.size() + QSize(2 * Margin, 2 * Margin);
    setMinimumSize(frameSize);
    setMaximumSize(frameSize);
    resize(frameSize);
    // The starting selection is the largest square at the top-left, which is 120x120 in that
    // example.
    const int side = std::min(pixmap.width(), pixmap.height());
    m_rubberBand->setGeometry(Margin, Margin, side, side);
    m_rubberBand->show();
    update();
}

void ZcImageCropFrame::setAspectRatio(double ratio)
{
    m_aspectRatio = ratio;
}

void ZcImageCropFrame::setMinimumCropSize(const QSize& size)
{
    m_minimumCropSize = size;
}

QRect ZcImageCropFrame::selection() const
{
    return m_rubberBand->geometry();
}

QRect ZcImageCropFrame::anchorRect(int type) const
{
    const int w = m_pixmap.width();
    const int h = m_pixmap.height();
    // An anchor rectangle is half the picture's width. Its height is half the picture's height, or
    // the width times the ratio. For example, 200x120 with ratio 1 gives 100x100, and CenterAnchor
    // then sits at left (200-100)/2+2 = 52 and top (120-100)/2+2 = 12.
    const int cw = w / 2;
    int ch = h / 2;
    if (m_aspectRatio > 0)
        ch = int(m_aspectRatio * cw);

    int left;
    switch (type) {
    case TopLeftAnchor: case MiddleLeftAnchor: case BottomLeftAnchor:
        left = Margin;
        break;
    case TopCenterAnchor: case CenterAnchor: case BottomCenterAnchor:
        left = (w - cw) / 2 + Margin;
        break;
    case TopRightAnchor: case MiddleRightAnchor: case BottomRightAnchor:
        left = w - cw + Margin;
        break;
    default:
        return QRect();
    }
    int top;
    // Anchor ids run row by row, so comparing with the last id of each row picks the row.
    if (type <= TopRightAnchor)
        top = Margin;
    else if (type <= MiddleRightAnchor)
        top = (h - ch) / 2 + Margin;
    else
        top = h - ch + Margin;
    return QRect(left, top, cw, ch);
}

void ZcImageCropFrame::setCropAnchor(int type)
{
    const QRect target = anchorRect(type);
    // Only anchor moves report the rectangle in cropChanged. setCropRect clears the flag, so a
    // rectangle set from outside is not reported back.
    m_reportRect = true;
    emit anchorChanged(type);
    animateTo(target);
}

void ZcImageCropFrame::setCropRect(const QRect& cropRect)
{
    m_reportRect = false;
    // The caller gives picture coordinates, and the band lives in frame coordinates, hence the
    // Margin shift.
    animateTo(cropRect.translated(Margin, Margin));
}

void ZcImageCropFrame::animateTo(const QRect& target)
{
    // Stopping first lets a new target start from wherever a running animation left the band.
    m_animation->stop();
    m_animation->setDuration(300);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    m_animation->setStartValue(m_rubberBand->geometry());
    m_animation->setEndValue(target);
    m_animation->start();
}

void ZcImageCropFrame::paintEvent(QPaintEvent* event)
{
    if (!m_pixmap.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(Margin, Margin, m_pixmap);
        painter.end();
        // The selection is converted back to picture coordinates, and this is also the rectangle
        // that cropChanged reports.
        const QRect r = m_rubberBand->geometry().translated(-Margin, -Margin);
        // copy() of an empty rectangle would give the whole picture.
        const QRect inside = r.intersected(m_pixmap.rect());
        m_croppedPixmap = inside.isEmpty() ? QPixmap() : m_pixmap.copy(inside);
        // The signal is emitted on every paint, including paints the selection did not cause, so
        // listeners can receive the same crop more than once.
        emit cropChanged(m_croppedPixmap, m_reportRect ? r : QRect());
    }
    QFrame::paintEvent(event);
}

ZcImageCropFrame::ZeCropZone ZcImageCropFrame::zoneAt(const QPoint& pos) const
{
    const QRect s = m_rubberBand->geometry();
    const int x = pos.x();
    const int y = pos.y();
    // Each edge band is five pixels wide and lies inside the selection. Only corners resize, so a
    // pointer on an edge alone means move. Bottom-right is tested first, so it wins when the
    // corners of a tiny selection overlap.
    const bool nearLeft = s.left() <= x && x <= s.left() + 4;
    const bool nearRight = s.right() - 4 <= x && x <= s.right();
    const bool nearTop = s.top() <= y && y <= s.top() + 4;
    const bool nearBottom = s.bottom() - 4 <= y && y <= s.bottom();
    if (nearRight && nearBottom)
        return BottomRightZone;
    if (nearLeft && nearTop)
        return TopLeftZone;
    if (nearRight && nearTop)
        return TopRightZone;
    if (nearLeft && nearBottom)
        return BottomLeftZone;
    if (s.contains(pos))
        return MoveZone;
    return OutsideZone;
}

void ZcImageCropFrame::mousePressEvent(QMouseEvent* event)
{
    switch (m_hoverZone) {
    case MoveZone:
        // For a move, the offset from the band's top-left is kept, so the band does not jump to
        // the cursor.
        m_dragPoint = event->pos() - m_rubberBand->pos();
        m_dragMode = MoveZone;
        break;
    case BottomRightZone: case TopLeftZone: case TopRightZone: case BottomLeftZone:
        m_dragPoint = event->pos();
        // Resizes work from the press point and the geometry at press time, so each move
        // recomputes from the start instead of adding up steps.
        m_startRect = m_rubberBand->geometry();
        m_dragMode = m_hoverZone;
        break;
    case OutsideZone:
        break;
    }
}

void ZcImageCropFrame::mouseReleaseEvent(QMouseEvent*)
{
    m_dragMode = OutsideZone;
}

void ZcImageCropFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragMode == OutsideZone) {
        m_hoverZone = zoneAt(event->pos());
        static const Qt::CursorShape cursors[] = {Qt::ArrowCursor, Qt::SizeAllCursor, Qt::SizeFDiagCursor,
                                                  Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeBDiagCursor};
        // The cursor table is indexed by ZeCropZone value, so its order must follow the enum.
        setCursor(cursors[m_hoverZone]);
        return;
    }
    if (m_dragMode == MoveZone) {
        QPoint p = event->pos() - m_dragPoint;
        const QSize size = m_rubberBand->size();
        // The band is kept Margin pixels inside the frame, which is the picture's area; in a
        // 204-wide frame, a 100-wide band stops at x = 204-100-2 = 102.
        if (p.x() < Margin)
            p.setX(Margin);
        if (p.x() + size.width() + Margin > width())
            p.setX(width() - size.width() - Margin);
        if (p.y() < Margin)
            p.setY(Margin);
        if (p.y() + size.height() + Margin > height())
            p.setY(height() - size.height() - Margin);
        m_rubberBand->move(p);
    } else {
        resizeSelection(event->pos());
    }
    update();
}

// Corner drags: the height step first, then the width step; with a ratio the
// other coordinate follows each limit, and a width limit has the last word.
void ZcImageCropFrame::resizeSelection(const QPoint& pos)
{
    const QRect s = m_startRect;
    const QSize m = m_minimumCropSize;
    const double a = m_aspectRatio;
    const bool ratio = a > 0;
    const int w = width();
    const int h = height();
    const int lowest = Margin;
    // dx and dy are the cursor's travel since the press.
    int dx = pos.x() - m_dragPoint.x();
    int dy = pos.y() - m_dragPoint.y();

    switch (m_dragMode) {
    case BottomRightZone: {
        if (ratio) {
            // With a ratio, the larger of the two travels sets the width change and the height
            // follows; for example, dx 10, dy 4 and ratio 0.5 give dx 10, dy 5.
            const int d = std::max(dx, dy);
            dx = d;
            dy = int(d * a);
        }
        // The new bottom stops at h - 3, the picture's last row; a 124-high frame gives row 121,
        // which is 2 + 120 - 1.
        if (s.bottom() + dy + 3 > h) {
            dy = h - s.bottom() - 3;
            if (ratio)
                dx = int(dy / a);
        } else if (s.height() + dy < m.height()) {
            // The selection never shrinks below the minimum crop height, which is 50 by default.
            dy = m.height() - s.height();
            if (ratio)
                dx = int(dy / a);
        }
        if (s.right() + dx + 3 > w) {
            dx = w - s.right() - 3;
            if (ratio)
                dy = int(dx * a);
        } else if (s.width() + dx < m.width()) {
            dx = m.width() - s.width();
            if (ratio)
                dy = int(dx * a);
        }
        m_rubberBand->setGeometry(s.left(), s.top(), s.width() + dx, s.height() + dy);
        break;
    }
    case TopLeftZone: {
        if (ratio) {
            // Dragging up and to the left makes dx and dy negative, so min picks the larger
            // travel.
            const int d = std::min(dx, dy);
            dx = d;
            dy = int(d * a);
        }
        // lowest is Margin, the picture's first row and column in frame coordinates.
        if (s.top() + dy < lowest) {
            dy = lowest - s.top();
            if (ratio)
                dx = int(dy / a);
        } else if (s.height() - dy < m.height()) {
            dy = s.height() - m.height();
            if (ratio)
                dx = int(dy / a);
        }
        if (s.left() + dx < lowest) {
            dx = lowest - s.left();
            if (ratio)
                dy = int(dx * a);
        } else if (s.width() - dx < m.width()) {
            dx = s.width() - m.width();
            if (ratio)
                dy = int(dx * a);
        }
        m_rubberBand->setGeometry(s.left() + dx, s.top() + dy, s.width() - dx, s.height() - dy);
        break;
    }
    case TopRightZone: {
        if (ratio) {
            // Moving up means a negative dy, so -dy is compared with dx, and the height step is
            // made negative again.
            const int d = std::max(dx, -dy);
            dx = d;
            dy = int(-d * a);
        }
        if (s.top() + dy < lowest) {
            dy = lowest - s.top();
            if (ratio)
                dx = int(-dy / a);
        } else if (s.height() - dy < m.height()) {
            dy = s.height() - m.height();
            if (ratio)
                dx = int(-dy / a);
        }
        // Like the bottom limit, the right edge stops at w - 3, the picture's last column.
        if (s.right() + dx + 3 > w) {
            dx = w - s.right() - 3;
            if (ratio)
                dy = int(-dx * a);
        } else if (s.width() + dx < m.width()) {
            dx = m.width() - s.width();
            if (ratio)
                dy = int(-dx * a);
        }
        m_rubberBand->setGeometry(s.left(), s.top() + dy, s.width() + dx, s.height() - dy);
        break;
    }
    case BottomLeftZone: {
        if (ratio) {
            // Moving left means a negative dx, so -dx is compared with dy, and the width step is
            // made negative again.
            const int d = std::max(-dx, dy);
            dx = -d;
            dy = int(d * a);
        }
        if (s.bottom() + dy + 3 > h) {
            dy = h - s.bottom() - 3;
            if (ratio)
                dx = int(-dy / a);
        } else if (s.height() + dy < m.height()) {
            dy = m.height() - s.height();
            if (ratio)
                dx = int(-dy / a);
        }
        if (s.left() + dx < lowest) {
            dx = lowest - s.left();
            if (ratio)
                dy = int(-dx * a);
        } else if (s.width() - dx < m.width()) {
            dx = s.width() - m.width();
            if (ratio)
                dy = int(-dx * a);
        }
        // The right edge stays where it was and the bottom edge follows dy, so only the left and
        // bottom sides move.
        m_rubberBand->setGeometry(s.left() + dx, s.top(), s.width() - dx, s.height() + dy);
        break;
    }
    case OutsideZone: case MoveZone:
        break;
    }
}
