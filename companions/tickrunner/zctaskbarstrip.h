#ifndef ZCTASKBARSTRIP_H
#define ZCTASKBARSTRIP_H

#include <QImage>
#include <QWidget>

// A taskbar-like strip along one edge of the primary screen with the clock
// area at its end (right end of a horizontal strip, bottom end of a vertical
// one). It keeps the assembled clock image and shows it in the clock area;
// presses and hover over the clock area are reported as signals.
class ZcTaskbarStrip : public QWidget
{
    Q_OBJECT

public:
    ZcTaskbarStrip(Qt::Alignment edge, int thickness);

    Qt::Alignment edge() const { return m_edge; }
    bool isHorizontal() const { return m_edge == Qt::AlignTop || m_edge == Qt::AlignBottom; }
    int thickness() const { return m_thickness; }
    // The strip's rectangle in screen coordinates.
    QRect placement() const { return m_placement; }

    // Moves the strip to its edge with the new thickness.
    void setThickness(int thickness);
    // The clock's width (horizontal strip) or height (vertical strip).
    void setClockLength(int length);
    // The clock area in the strip's coordinates; empty before the clock's size is known.
    QRect clockArea() const;

    // The assembled clock image (32-bit premultiplied ARGB), written in place.
    QImage* writableClockImage() { return &m_image; }
    const QImage& clockImage() const { return m_image; }
    // Shows the image anew after it was given a new size.
    void clockImageResized();
    // Shows the image's rect anew, painted with the constant alpha.
    void clockImageChanged(const QRect& rect, int alpha);

signals:
    void clockPressed(bool right, const QPoint& globalPos);
    void clockHoverChanged(bool over);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void place();
    void setHover(bool over);

    Qt::Alignment m_edge;
    int m_thickness;
    int m_clockLength = 0;
    int m_alpha = 255;
    bool m_hover = false;
    QRect m_placement;
    QImage m_image;
};

#endif
