#ifndef ZSBRUSHLOCATION_H
#define ZSBRUSHLOCATION_H

#include <QColor>
#include <QMetaType>
#include <QPoint>

class QDataStream;

// One brush stamp of a background: its top-left corner relative to the centre
// of the drawing, the side of the square stamp, the clockwise rotation in
// degrees, and its colour (with a valid endColor, a vertical gradient).
// Stored in documents under the type name "ZcAdobeDrawingFrame::ZsLocation".
struct ZsBrushLocation
{
    QPoint position;
    qint32 size = 0;
    qint32 angle = 0;
    QColor startColor;
    QColor endColor;
};

// The stored name is the drawing frame's nested type: register under it.
template <>
struct QMetaTypeId<ZsBrushLocation>
{
    enum { Defined = 1 };
    static int qt_metatype_id()
    {
        static QBasicAtomicInt metatypeId = Q_BASIC_ATOMIC_INITIALIZER(0);
        if (const int id = metatypeId.loadAcquire())
            return id;
        const int id = qRegisterMetaType<ZsBrushLocation>("ZcAdobeDrawingFrame::ZsLocation",
                                                          reinterpret_cast<ZsBrushLocation*>(quintptr(-1)));
        metatypeId.storeRelease(id);
        return id;
    }
};

// A size outside 0 .. ZcAdobeBrush::maxSide reads as 0.
QDataStream& operator<<(QDataStream& out, const ZsBrushLocation& location);
QDataStream& operator>>(QDataStream& in, ZsBrushLocation& location);

#endif
