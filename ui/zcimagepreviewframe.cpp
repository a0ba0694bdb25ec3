/*
 * Previews a pixmap inside a frame; each setter stores its value and schedules a repaint. Without
 * framing, the whole pixmap is drawn centred horizontally at the top. With framing, it is clipped
 * to the frame, drawn 2 pixels in inside a border and faded by the opacity value, and the anchor
 * chooses which part of a larger pixmap shows.
 */
#include "zcimagepreviewframe.h"

#include <QPainter>

ZcImagePreviewFrame::ZcImagePreviewFrame(QWidget* parent) : QFrame(parent, Qt::WindowFlags())
{
}

void ZcImagePreviewFrame::setPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    update();
}

void ZcImagePreviewFrame::setFramed(bool framed)
{
    m_framed = framed;
    update();
}

void ZcImagePreviewFrame::setOpacityValue(int value)
{
    m_opacityValue = value;
    update();
}

void ZcImagePreviewFrame::setAnchor(int anchor)
{
    m_anchor = anchor;
    update();
}

void ZcImagePreviewFrame::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        const int W = width();
        const int H = height();
        if (m_pixmap.isNull()) {
            if (m_framed)
                painter.drawRect(0, 0, W - 1, H - 1);
        } else if (!m_framed) {
            painter.drawPixmap((W - m_pixmap.width()) / 2, 0, m_pixmap);
        } else {
            const int pw = m_pixmap.width();
            const int ph = m_pixmap.height();
            // Left edge of the centred pixmap, shifted 2 left; a pixmap wider than the frame
            // starts at 2 instead.
            int x = (W - pw) / 2 - 2;
            if (x < 0)
                x = 2;
            const int w = pw > W ? W - 4 : pw;
            const int h = ph > H ? H - 4 : ph;
            painter.save();
            // 0 means fully opaque and 255 fully clear: a value of 64 gives (255-64)/255, about
            // 0.75.
            if (m_opacityValue != 255)
                painter.setOpacity((255 - m_opacityValue) / 255.0);
            int sx = 0;
            int sy = 0;
            // The source offset picks the visible part, and anchors not listed keep the top-left
            // corner. A 300-wide pixmap in a 200-wide frame with Center takes its source from x
            // 50.
            switch (m_anchor) {
            case TopCenter: sx = (pw - W) / 2; break;
            case TopRight: sx = pw - W; break;
            case CenterLeft: sy = (ph - H) / 2; break;
            case Center: sx = (pw - W) / 2; sy = (ph - H) / 2; break;
            case CenterRight: sx = pw - W; sy = (ph - H) / 2; break;
            case BottomLeft: sy = ph - H; break;
            case BottomCenter: sx = (pw - W) / 2; sy = ph - H; break;
            case BottomRight: sx = pw - W; sy = ph - H; break;
            default: break;
            }
            painter.drawPixmap(QRect(x, 2, w, h), m_pixmap, QRect(sx, sy, w, h));
            painter.restore();
            // Drawn after restore so the border is at full opacity; it leaves a one-pixel gap
            // around the image.
            painter.drawRect(x - 2, 0, w + 3, h + 3);
        }
    }
    QFrame::paintEvent(event);
}

void ZcImagePreviewFrame::resizeEvent(QResizeEvent* event)
{
    // Only passes the resize on; painting reads the size afresh each time.
    QFrame::resizeEvent(event);
}
