/*
 * Keeps a list of placed brush stamps and a cached image of them, and paints a grid, that image
 * and a preview or selection over it. The mode setter and the new-stamp setters feed
 * refreshPreview, which renders a floating stamp for the cursor in stamping mode; a press there
 * appends a stamp and calls renderDrawing. In editing mode, moves find the hovered stamp, a press
 * selects it and starts a drag, and the release writes the dragged position back into the list.
 * renderDrawing leaves the selected stamp out of the drawing and keeps its image in m_stampImage,
 * so paintEvent can draw it alone at its place or under the drag.
 */
#include "zcadobedrawingframe.h"

#include <QFontMetrics>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Spacing in pixels between grid lines, counted outward from the centre lines in each direction.
const int gridStep = 20;

} // namespace

ZcAdobeDrawingFrame::ZcAdobeDrawingFrame(QWidget* parent)
    : QFrame(parent)
{
    // Move events then arrive with no button pressed, so the hover frame and the stamp preview can
    // follow the cursor.
    setMouseTracking(true);
}

ZcAdobeDrawingFrame::~ZcAdobeDrawingFrame() = default;

void ZcAdobeDrawingFrame::setMode(ZeMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    m_hoverIndex = -1;
    m_cursorPos = QPoint();
    m_dragging = false;
    m_dragOffset = QPoint();
    // m_stampImage holds the preview in one mode and the selected stamp in the other, so it is
    // cleared before either is rebuilt.
    m_stampImage = QImage();
    // The drawing left the selected stamp out; dropping the selection needs a new render to put
    // that stamp back.
    if (m_currentIndex != -1) {
        m_currentIndex = -1;
        renderDrawing();
    }
    refreshPreview();
    update();
}

void ZcAdobeDrawingFrame::setBrush(const ZcAdobeBrush::ZsBrush& brush)
{
    m_brush = brush;
    // With no placed stamps there is nothing to redraw, but the preview still follows the new
    // brush.
    if (!m_locations.isEmpty())
        renderDrawing();
    refreshPreview();
    update();
}

void ZcAdobeDrawingFrame::setStartColor(const QColor& color)
{
    // Only the preview and later stamps take the new setting; placed stamps keep the values stored
    // in their own location.
    m_startColor = color;
    refreshPreview();
}

void ZcAdobeDrawingFrame::setEndColor(const QColor& color)
{
    m_endColor = color;
    refreshPreview();
}

void ZcAdobeDrawingFrame::setStampSize(int size)
{
    m_stampSize = size;
    refreshPreview();
}

void ZcAdobeDrawingFrame::setAngle(int angle)
{
    m_angle = angle;
    refreshPreview();
}

void ZcAdobeDrawingFrame::removeCurrent()
{
    if (m_currentIndex == -1)
        return;
    if (m_currentIndex >= 0 && m_currentIndex < m_locations.size())
        m_locations.removeAt(m_currentIndex);
    // Removing shifts every later stamp down by one, so the selection is dropped rather than moved
    // onto a neighbour.
    m_currentIndex = -1;
    // The stamp under the mouse may be gone; the next move finds it again.
    m_hoverIndex = -1;
    // With no selection, every remaining stamp goes into the new drawing, and drawingChanged
    // reports it.
    renderDrawing();
    update();
}

QImage ZcAdobeDrawingFrame::renderStamp(const ZsLocation& location) const
{
    // Width and height are both the location's size, so each stamp is square; the hover test and
    // the selection frames rely on that.
    return ZcAdobeBrush::brushImage(m_brush, location.startColor, location.endColor, location.size, location.size,
                                    location.angle);
}

QPoint ZcAdobeDrawingFrame::centre() const
{
    // Integer halves: a frame 201 pixels wide puts the centre at x 100.
    return QPoint(width() / 2, height() / 2);
}

ZcAdobeDrawingFrame::ZsLocation ZcAdobeDrawingFrame::newStamp(const QPoint& position) const
{
    ZsLocation location;
    location.position = position;
    location.size = m_stampSize;
    location.angle = m_angle;
    location.startColor = m_startColor;
    location.endColor = m_endColor;
    return location;
}

void ZcAdobeDrawingFrame::refreshPreview()
{
    if (m_mode != StampingMode || !m_mouseInside)
        return;
    // An empty brush gives no preview, and paintEvent then draws nothing at the cursor. The base
    // renderStamp does not use the position, so a null point serves.
    m_stampImage = m_brush.data.isEmpty() ? QImage() : renderStamp(newStamp(QPoint()));
    update();
}

void ZcAdobeDrawingFrame::renderDrawing()
{
    // A frame with no width or height gives a null image; the loop still runs so the selected
    // stamp's image is found, but nothing is painted.
    m_drawing = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter;
    if (!m_drawing.isNull()) {
        m_drawing.fill(Qt::transparent);
        painter.begin(&m_drawing);
        // Stamp positions are relative to the centre and name the top-left corner: a 32-pixel
        // stamp at (-16, -16) sits centred on the middle.
        painter.translate(centre());
    }
    // Locations with equal keys share one rendered image, so a drawing of many identical stamps
    // renders the brush only once.
    QHash<QString, QImage> stamps;
    for (int i = 0; i < m_locations.size(); ++i) {
        const ZsLocation& location = m_locations.at(i);
        const QString key = ZcAdobeBrush::stampKey(location);
        auto it = stamps.constFind(key);
        if (it == stamps.constEnd())
            it = stamps.insert(key, renderStamp(location));
        // The selected stamp is cached but not painted here; paintEvent draws it on its own.
        if (i == m_currentIndex)
            m_stampImage = it.value();
        else if (painter.isActive())
            painter.drawImage(location.position, it.value());
    }
    if (painter.isActive())
        painter.end();
    // Emitted even when the image is null, as before the frame has any size.
    emit drawingChanged(m_drawing);
}

void ZcAdobeDrawingFrame::drawPositionLabel(QPainter* painter, const QPoint& at, const QString& text)
{
    const QFontMetrics metrics = painter->fontMetrics();
    // The text is drawn with at as its baseline; the box reaches the font height above it and is 4
    // pixels wider and taller than the text, starting 2 pixels to its left.
    const QRect box(at.x() - 2, at.y() - metrics.height(), metrics.horizontalAdvance(text) + 4, metrics.height() + 4);
    painter->fillRect(box, QColor(255, 255, 0, 64));
    painter->setPen(Qt::black);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(box);
    painter->drawText(at, text);
}

void ZcAdobeDrawingFrame::paintEvent(QPaintEvent* event)
{
    const QPoint c = centre();
    QPainter painter(this);

    painter.setPen(QColor(0, 0, 0, 64));
    // Lines are counted outward from the centre, so the grid always meets it whatever the frame's
    // size; the centre lines themselves are drawn next, in red.
    for (int x = c.x() + gridStep; x < width(); x += gridStep)
        painter.drawLine(x, 0, x, height());
    for (int x = c.x() - gridStep; x > 0; x -= gridStep)
        painter.drawLine(x, 0, x, height());
    for (int y = c.y() + gridStep; y < height(); y += gridStep)
        painter.drawLine(0, y, width(), y);
    for (int y = c.y() - gridStep; y > 0; y -= gridStep)
        painter.drawLine(0, y, width(), y);

    painter.setPen(QPen(QColor(255, 0, 0, 64), 2));
    painter.drawLine(c.x(), 0, c.x(), height());
    painter.drawLine(0, c.y(), width(), c.y());

    // After a resize without a new render, the older image is centred, which keeps its middle on
    // the frame's new centre.
    if (!m_drawing.isNull())
        painter.drawImage((width() - m_drawing.width()) / 2, (height() - m_drawing.height()) / 2, m_drawing);

    if (m_mode == StampingMode) {
        // m_cursorPos is already the preview's top-left corner, shifted by half the image in
        // mouseMoveEvent; the label shows it relative to the centre, which is the position a press
        // would store.
        if (m_mouseInside && !m_cursorPos.isNull() && !m_stampImage.isNull()) {
            painter.drawImage(m_cursorPos, m_stampImage);
            const QPoint relative = m_cursorPos - c;
            drawPositionLabel(&painter, m_cursorPos, QStringLiteral("%1, %2").arg(relative.x()).arg(relative.y()));
        }
    } else {
        // From here coordinates match stamp positions; during a drag m_cursorPos is in this space
        // too.
        painter.translate(c);
        painter.setBrush(Qt::NoBrush);
        if (!m_dragging && m_hoverIndex >= 0 && m_hoverIndex < m_locations.size()) {
            const ZsLocation& hovered = m_locations.at(m_hoverIndex);
            painter.setPen(QPen(QColor(200, 0, 0), 2));
            // The frame covers exactly the stamp's size, while the hit test in mouseMoveEvent
            // takes one more pixel on each far edge.
            painter.drawRect(QRect(hovered.position, QSize(hovered.size, hovered.size)));
        }
        if (m_currentIndex >= 0 && m_currentIndex < m_locations.size()) {
            const ZsLocation& current = m_locations.at(m_currentIndex);
            painter.setPen(QColor(0, 0, 200));
            // A drag that has not moved yet has no cursor position, so the stamp stays at its
            // place with its blue frame.
            if (!m_dragging || m_cursorPos.isNull()) {
                painter.drawImage(current.position, m_stampImage);
                painter.drawRect(
                    QRect(current.position - QPoint(1, 1), QSize(current.size + 2, current.size + 2)));
            } else {
                painter.drawImage(m_cursorPos, m_stampImage);
                drawPositionLabel(&painter, m_cursorPos,
                                  QStringLiteral("%1, %2").arg(m_cursorPos.x()).arg(m_cursorPos.y()));
            }
        }
    }
    painter.end();
    // The base call comes last, so the frame's border is drawn over the content.
    QFrame::paintEvent(event);
}

void ZcAdobeDrawingFrame::enterEvent(QEvent* event)
{
    m_mouseInside = true;
    refreshPreview();
    QFrame::enterEvent(event);
}

void ZcAdobeDrawingFrame::leaveEvent(QEvent* event)
{
    m_mouseInside = false;
    // Only the preview depends on the mouse being inside; in editing mode the image is the
    // selected stamp and has to stay.
    if (m_mode == StampingMode)
        m_stampImage = QImage();
    m_cursorPos = QPoint();
    m_hoverIndex = -1;
    update();
    QFrame::leaveEvent(event);
}

void ZcAdobeDrawingFrame::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    if (m_mode == StampingMode) {
        m_cursorPos = pos;
        // Shifting by half the preview centres it on the mouse; with no preview the position is
        // the mouse itself.
        if (!m_stampImage.isNull())
            m_cursorPos -= QPoint(m_stampImage.width() / 2, m_stampImage.height() / 2);
    } else if (!m_dragging || m_dragOffset.isNull()) {
        const QPoint relative = pos - centre();
        m_hoverIndex = -1;
        // The first match in list order wins, which is the lowest of overlapping stamps, since
        // later ones are drawn on top.
        for (int i = 0; i < m_locations.size(); ++i) {
            const ZsLocation& location = m_locations.at(i);
            // The square with its far edges.
            if (QRect(location.position, QSize(location.size + 1, location.size + 1)).contains(relative)) {
                m_hoverIndex = i;
                break;
            }
        }
    } else {
        // The result is centre-relative: a press at widget (120, 110) on a stamp at (10, 5) gives
        // offset (110, 105), and moving to (130, 110) gives (20, 5).
        m_cursorPos = pos - m_dragOffset;
    }
    update();
}

void ZcAdobeDrawingFrame::mousePressEvent(QMouseEvent* event)
{
    if (m_mode == StampingMode) {
        // Worked: a 200x200 frame with a 32-pixel preview and the mouse at (150, 100) has
        // m_cursorPos (134, 84), which stores (34, -16).
        if (m_mouseInside && !m_cursorPos.isNull() && !m_stampImage.isNull()) {
            m_locations.append(newStamp(m_cursorPos - centre()));
            renderDrawing();
        }
    } else if (m_hoverIndex < 0 || m_hoverIndex >= m_locations.size()) {
        m_currentIndex = -1;
        m_stampImage = QImage();
        renderDrawing();
        m_dragging = false;
        m_dragOffset = QPoint();
    } else {
        m_currentIndex = m_hoverIndex;
        renderDrawing();
        const ZsLocation current = m_locations.at(m_currentIndex);
        emit selectionChanged(current.startColor, current.endColor, current.size, current.angle);
        m_dragging = true;
        // The offset from the stamp's corner to the press point keeps the same spot of the stamp
        // under the mouse while it is dragged.
        m_dragOffset = event->pos() - current.position;
    }
    update();
}

void ZcAdobeDrawingFrame::mouseReleaseEvent(QMouseEvent*)
{
    if (m_mode == EditingMode && m_dragging) {
        // The stamp moves and the signal fires only when the drag changed the position. No render
        // is needed, since the selected stamp is outside the drawing and paintEvent draws it from
        // the list.
        if (m_currentIndex >= 0 && m_currentIndex < m_locations.size() && !m_cursorPos.isNull()
            && m_cursorPos != m_locations.at(m_currentIndex).position) {
            m_locations[m_currentIndex].position = m_cursorPos;
            emit dragAndDropFinished();
        }
        m_dragging = false;
        m_dragOffset = QPoint();
        m_cursorPos = QPoint();
    }
    update();
}
