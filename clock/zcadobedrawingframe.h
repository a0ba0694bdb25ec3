#ifndef ZCADOBEDRAWINGFRAME_H
#define ZCADOBEDRAWINGFRAME_H

#include <QColor>
#include <QFrame>
#include <QMetaType>
#include <QPoint>

class QDataStream;

// Editor surface for brush-stamp backgrounds; owner of the stamp record.
class ZcAdobeDrawingFrame : public QFrame
{
    Q_OBJECT
public:
    // One stamp: its top-left corner relative to the centre of the drawing,
    // the side of the square stamp, the clockwise rotation in degrees, and
    // its colour (with a valid endColor, a vertical gradient).
    struct ZsLocation
    {
        QPoint position;
        qint32 size = 0;
        qint32 angle = 0;
        QColor startColor;
        QColor endColor;
    };

    explicit ZcAdobeDrawingFrame(QWidget* parent = nullptr);
    ~ZcAdobeDrawingFrame() override;
};

Q_DECLARE_METATYPE(ZcAdobeDrawingFrame::ZsLocation)

// A size outside 0 .. ZcAdobeBrush::maxSide reads as 0.
QDataStream& operator<<(QDataStream& out, const ZcAdobeDrawingFrame::ZsLocation& location);
QDataStream& operator>>(QDataStream& in, ZcAdobeDrawingFrame::ZsLocation& location);

#endif
