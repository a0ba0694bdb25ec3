#ifndef ZCADOBEDRAWINGFRAME_H
#define ZCADOBEDRAWINGFRAME_H

#include "zcadobebrush.h"
#include "zsbrushlocation.h"

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QList>
#include <QPoint>

// Editor surface for brush-stamp backgrounds; owner of the stamp record.
// On a grid around the marked centre it stamps the brush where the mouse
// presses (stamping mode), or selects, drags and removes placed stamps
// (editing mode). Stamp positions are relative to the centre.
class ZcAdobeDrawingFrame : public QFrame
{
    Q_OBJECT
public:
    using ZsLocation = ZsBrushLocation;

    enum ZeMode { StampingMode = 1, EditingMode = 2 };

    explicit ZcAdobeDrawingFrame(QWidget* parent = nullptr);
    ~ZcAdobeDrawingFrame() override;

    // A new mode drops the selection, the hover and any drag.
    void setMode(ZeMode mode);
    ZeMode mode() const { return m_mode; }
    // The placed stamps are drawn anew with the new brush.
    void setBrush(const ZcAdobeBrush::ZsBrush& brush);
    const ZcAdobeBrush::ZsBrush& brush() const { return m_brush; }
    // The settings of new stamps; an invalid end colour stamps one colour.
    void setStartColor(const QColor& color);
    const QColor& startColor() const { return m_startColor; }
    void setEndColor(const QColor& color);
    const QColor& endColor() const { return m_endColor; }
    void setStampSize(int size);
    int stampSize() const { return m_stampSize; }
    void setAngle(int angle);
    int angle() const { return m_angle; }

    // The placed stamps in drawing order, and the selected one's index (-1: none).
    const QList<ZsLocation>& locations() const { return m_locations; }
    int currentIndex() const { return m_currentIndex; }

signals:
    // After every rendering of the stamps: all of them but the selected one.
    void drawingChanged(const QImage& image);
    void selectionChanged(const QColor& startColor, const QColor& endColor, int size, int angle);
    // A drag has moved the selected stamp to a new position.
    void dragAndDropFinished();

public slots:
    void removeCurrent();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // Every stamp image, the preview's and the drawing's, is rendered here.
    virtual QImage renderStamp(const ZsLocation& location) const;

private:
    QPoint centre() const;
    // A stamp of the new-stamp settings at position.
    ZsLocation newStamp(const QPoint& position) const;
    // Stamping mode with the mouse inside: the preview of the new-stamp settings.
    void refreshPreview();
    void renderDrawing();
    static void drawPositionLabel(QPainter* painter, const QPoint& at, const QString& text);

    ZeMode m_mode = StampingMode;
    ZcAdobeBrush::ZsBrush m_brush;
    QList<ZsLocation> m_locations;
    int m_hoverIndex = -1;
    int m_currentIndex = -1;
    // (0, 0) counts as no position.
    QPoint m_cursorPos;
    QColor m_startColor;
    QColor m_endColor;
    int m_stampSize = 32;
    int m_angle = 0;
    // Stamping: the preview; editing: the selected stamp, which the drawing leaves out.
    QImage m_stampImage;
    QImage m_drawing;
    bool m_mouseInside = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
};

#endif
