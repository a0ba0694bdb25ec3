#ifndef ZCGLCHARPRIVATE_H
#define ZCGLCHARPRIVATE_H

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QString>

class QColor;
class QPainter;

// One glyph of a bitmap font: its rectangle (x = drawing offset from the pen,
// width = advance, height = height used for vertical centring) and its image,
// either an alpha mask drawn in any colour or a fixed-colour picture.
// The field layout is shared with the add-ons' own compiled copy: keep it.
class ZcGlCharPrivate : public QObject
{
public:
    // Largest width or height of a glyph image read from a font file.
    static constexpr int MaxImageSide = 1024;

    explicit ZcGlCharPrivate(QObject* parent = nullptr);
    ~ZcGlCharPrivate() override;

    void setRect(const QRect& rect);
    const QRect& rect() const;

    void setImage(const QImage& image, bool anyColor);
    // A run-length alpha stream (a glyph of any colour), decoded at its
    // first use: a font's unused glyphs cost only their bytes.
    void setAlphaData(const QByteArray& data);
    const QImage& image() const;

    void draw(QPainter* painter, int x, int y, const QColor& color, bool shadow, double angle);
    void drawTextured(QPainter* painter, int x, int y, const QImage& texture, double scale);
    void clearCache();

    // The run-length alpha stream of font files. Decoding gives a null image
    // when the header is short or a side is not in 1..MaxImageSide.
    static QImage decodeAlphaImage(const QByteArray& data);
    // The image size a stream's header gives; invalid where decoding fails.
    static QSize alphaImageSize(const QByteArray& data);
    static QByteArray encodeAlphaImage(const QImage& image);

private:
    QRect m_rect;
    mutable QImage m_image;
    mutable QByteArray m_alphaData; // not decoded yet
    QPixmap m_shadow;
    bool m_anyColor;
    QHash<QString, QPixmap> m_tintCache;
};

#endif
