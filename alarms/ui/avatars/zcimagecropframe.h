#ifndef ZCIMAGECROPFRAME_H
#define ZCIMAGECROPFRAME_H

#include <QFrame>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPropertyAnimation;
class QRubberBand;

// Shows a picture at its natural size with a movable, resizable selection.
// Painting reports the selected part of the picture (and, after an anchor
// was chosen, the selected rectangle in picture coordinates).
class ZcImageCropFrame : public QFrame
{
    Q_OBJECT

public:
    // What the mouse is over, and the drag that runs.
    enum ZeCropZone {
        OutsideZone = 0,
        MoveZone = 1,
        BottomRightZone = 2,
        TopLeftZone = 3,
        TopRightZone = 4,
        BottomLeftZone = 5
    };

    // Anchor ids, row by row.
    enum ZeCropAnchor {
        TopLeftAnchor = 1,
        TopCenterAnchor = 2,
        TopRightAnchor = 3,
        MiddleLeftAnchor = 4,
        CenterAnchor = 5,
        MiddleRightAnchor = 6,
        BottomLeftAnchor = 7,
        BottomCenterAnchor = 8,
        BottomRightAnchor = 9
    };

    // The picture is drawn this far from the frame's edges.
    static const int Margin = 2;

    explicit ZcImageCropFrame(QWidget* parent = nullptr);
    ~ZcImageCropFrame() override;

    void setPixmap(const QPixmap& pixmap);
    QPixmap pixmap() const { return m_pixmap; }
    // Selection height divided by width; 0 or less means free.
    void setAspectRatio(double ratio);
    double aspectRatio() const { return m_aspectRatio; }
    void setMinimumCropSize(const QSize& size);
    QSize minimumCropSize() const { return m_minimumCropSize; }
    int pixmapWidth() const { return m_pixmap.width(); }
    int pixmapHeight() const { return m_pixmap.height(); }

    // The selection in frame coordinates.
    QRect selection() const;
    ZeCropZone hoverZone() const { return m_hoverZone; }
    ZeCropZone dragMode() const { return m_dragMode; }
    // The rectangle an anchor gives for the current picture and ratio, in
    // frame coordinates; null for an unknown id.
    QRect anchorRect(int type) const;
    QPropertyAnimation* animation() const { return m_animation; }

public slots:
    void setCropAnchor(int type);
    void setCropRect(const QRect& cropRect);

signals:
    void cropChanged(const QPixmap& croppedPixmap, const QRect& croppedRect);
    void anchorChanged(int type);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void animateTo(const QRect& target);
    ZeCropZone zoneAt(const QPoint& pos) const;
    void resizeSelection(const QPoint& pos);

    QPixmap m_pixmap;
    QPixmap m_croppedPixmap;
    QRubberBand* m_rubberBand;
    QPropertyAnimation* m_animation;
    double m_aspectRatio = -1.0;
    bool m_reportRect = false;
    ZeCropZone m_hoverZone = OutsideZone;
    ZeCropZone m_dragMode = OutsideZone;
    QPoint m_dragPoint;
    QRect m_startRect;
    QSize m_minimumCropSize = QSize(50, 50);
};

#endif
