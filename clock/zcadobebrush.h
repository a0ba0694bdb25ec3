#ifndef ZCADOBEBRUSH_H
#define ZCADOBEBRUSH_H

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QObject>

class QColor;
class QDataStream;
struct ZsBrushLocation;

// Grey-scale brushes: the stamp renderer of skin backgrounds, and a reader of
// the sampled brushes of Photoshop brush files (".abr").
class ZcAdobeBrush : public QObject
{
public:
    // width x height grey samples, row by row; 0 transparent, 255 full alpha.
    // Present when data is not empty; rendered only when data holds exactly
    // width x height bytes.
    struct ZsBrush
    {
        qint32 width = 0;
        qint32 height = 0;
        QByteArray data;
    };

    // The largest brush or stamp side taken from stored data or a brush file.
    static const int maxSide = 5000;

    explicit ZcAdobeBrush(QObject* parent = nullptr);
    ~ZcAdobeBrush() override;

    // The stamp: the brush tinted with startColor, or a vertical gradient to
    // endColor when that is valid, scaled to fit width x height keeping its
    // aspect ratio, rotated clockwise by angle degrees about the centre.
    // A null image for a brush that cannot be rendered or an empty size.
    static QImage brushImage(const ZsBrush& brush, const QColor& startColor, const QColor& endColor,
                             int width, int height, int angle);
    // The key of a location's stamp in a drawing's cache of rendered stamps:
    // its colours (an invalid end colour told apart from black, alpha
    // counted), size and angle.
    static QString stampKey(const ZsBrushLocation& location);

    bool loadFile(const QString& path);
    bool load(const QByteArray& contents);
    // A null image for an index outside the brush list.
    QImage brushImage(int index, const QColor& startColor, const QColor& endColor, int width, int height) const;

    const QList<ZsBrush>& brushes() const { return m_brushes; }

private:
    static bool isRenderable(const ZsBrush& brush);
    void loadVersion1Or2(QDataStream& in, int version);
    bool loadVersion6(QDataStream& in);
    bool readSampledBrush(QDataStream& in, quint32 top, quint32 left, quint32 bottom, quint32 right);
    static QByteArray unpackBits(const QByteArray& packed, int expectedSize);

    QList<ZsBrush> m_brushes;
};

Q_DECLARE_METATYPE(ZcAdobeBrush::ZsBrush)

// A brush that does not hold exactly width x height samples, or whose sides
// are negative or above ZcAdobeBrush::maxSide, reads as an empty brush.
QDataStream& operator<<(QDataStream& out, const ZcAdobeBrush::ZsBrush& brush);
QDataStream& operator>>(QDataStream& in, ZcAdobeBrush::ZsBrush& brush);

// Registers "ZcAdobeBrush::ZsBrush" and "ZcAdobeDrawingFrame::ZsLocation" with
// their stream operators; call once at start, before any document is read.
void registerBrushMetaTypes();

#endif
