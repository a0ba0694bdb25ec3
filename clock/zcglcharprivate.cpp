/*
 * Holds one glyph of a bitmap font and draws it, either tinted to a colour or filled with a
 * texture, caching each prepared pixmap under a colour or texture key. Its picture comes from
 * setImage, which for fixed-colour glyphs also builds a black silhouette for shadows, or from
 * setAlphaData, whose run-length stream image() decodes on first use. Every setter clears the
 * cache, so no pixmap of an older picture survives. The static codec writes an image's alpha
 * channel row by row and column by column, and keeps the shorter stream.
 */
#include "zcglcharprivate.h"

#include <QColor>
#include <QPainter>
#include <QTransform>
#include <QtEndian>

namespace {

// Tint cache keys, made once per colour so that drawing does not build strings.
QString tintKey(QRgb rgba)
{
    // Shared by all glyphs for the whole process; it grows by one entry for each distinct colour
    // ever drawn.
    static QHash<QRgb, QString> keys;
    auto it = keys.constFind(rgba);
    if (it == keys.constEnd()) {
        const QString key = QStringLiteral("%1,%2,%3,%4")
                                .arg(qRed(rgba))
                                .arg(qGreen(rgba))
                                .arg(qBlue(rgba))
                                .arg(qAlpha(rgba));
        it = keys.insert(rgba, key);
    }
    return it.value();
}

// Rotation about the z axis; quarter turns are mirrored afterwards.
QPixmap turned(const QPixmap& pixmap, double angle)
{
    QPixmap result = pixmap.transformed(QTransform().rotate(angle), Qt::FastTransformation);
    // The flip is vertical after +90 and horizontal after -90; other angles are only rotated.
    if (angle == 90.0)
        result = QPixmap::fromImage(result.toImage().mirrored(false, true));
    else if (angle == -90.0)
        result = QPixmap::fromImage(result.toImage().mirrored(true, false));
    return result;
}

void appendRuns(QByteArray* out, const QVector<uchar>& alphas)
{
    int end = alphas.size();
    while (end > 0 && alphas.at(end - 1) == 0)
        --end; // trailing transparent pixels need no runs
    int i = 0;
    while (i < end) {
        const uchar a = alphas.at(i);
        int count = 1;
        // A run stops at 255 because its count is one byte; e.g. 300 equal pixels give runs of 255
        // and 45.
        while (i + count < end && count < 255 && alphas.at(i + count) == a)
            ++count;
        out->append(char(count));
        out->append(char(a));
        i += count;
    }
    // The zero count ends the stream; the decoder leaves every pixel after it transparent, which
    // is why trailing transparent pixels could be dropped.
    out->append(char(0));
    out->append(char(0));
}

QByteArray encodeInOrder(const QImage& image, uchar order)
{
    const int w = image.width();
    const int h = image.height();
    QVector<uchar> alphas;
    alphas.reserve(w * h);
    // Order 1 lists pixels row by row, order 2 column by column.
    if (order == 1) {
        for (int y = 0; y < h; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < w; ++x)
                alphas.append(uchar(qAlpha(line[x])));
        }
    } else {
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                alphas.append(uchar(qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x])));
    }
    // The header is width and height as big-endian 32-bit values, then the order byte.
    QByteArray out(9, Qt::Uninitialized);
    qToBigEndian<qint32>(w, out.data());
    qToBigEndian<qint32>(h, out.data() + 4);
    out[8] = char(order);
    appendRuns(&out, alphas);
    return out;
}

} // namespace

ZcGlCharPrivate::ZcGlCharPrivate(QObject* parent)
    : QObject(parent)
    , m_anyColor(true)
{
}

ZcGlCharPrivate::~ZcGlCharPrivate() = default;

void ZcGlCharPrivate::setRect(const QRect& rect)
{
    m_rect = rect;
}

const QRect& ZcGlCharPrivate::rect() const
{
    return m_rect;
}

void ZcGlCharPrivate::setImage(const QImage& image, bool anyColor)
{
    m_image = image;
    m_alphaData.clear();
    m_anyColor = anyColor;
    m_tintCache.clear();
    m_shadow = QPixmap();
    if (anyColor || image.isNull())
        return;
    // Clearing the colour bits and keeping alpha turns the picture into a black shape of the
    // glyph, used for shadows.
    QImage silhouette = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < silhouette.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(silhouette.scanLine(y));
        for (int x = 0; x < silhouette.width(); ++x)
            line[x] &= 0xff000000u;
    }
    m_shadow = QPixmap::fromImage(silhouette);
}

void ZcGlCharPrivate::setAlphaData(const QByteArray& data)
{
    // The stream is decoded later by image(), which is const and writes the mutable members.
    m_image = QImage();
    m_alphaData = data;
    m_anyColor = true;
    m_tintCache.clear();
    m_shadow = QPixmap();
}

const QImage& ZcGlCharPrivate::image() const
{
    // Decoding happens once: clearing the stream marks it done, and a stream that fails to decode
    // leaves a null image.
    if (!m_alphaData.isEmpty()) {
        m_image = decodeAlphaImage(m_alphaData);
        m_alphaData.clear();
    }
    return m_image;
}

void ZcGlCharPrivate::draw(QPainter* painter, int x, int y, const QColor& color, bool shadow,
                           double angle)
{
    if (!painter)
        return;
    QColor opaque = color;
    // The key uses the opaque colour, so every alpha of one colour shares one pixmap; e.g. red at
    // alpha 128 and at 255 reuse it, drawn at opacity about 0.5 and at 1.
    opaque.setAlpha(255);
    const QRgb rgba = opaque.rgba();
    const QString key = tintKey(rgba);
    auto it = m_tintCache.constFind(key);
    if (it == m_tintCache.constEnd()) {
        QPixmap prepared;
        if (m_anyColor) {
            QImage tinted = image().convertToFormat(QImage::Format_ARGB32);
            for (int row = 0; row < tinted.height(); ++row) {
                QRgb* line = reinterpret_cast<QRgb*>(tinted.scanLine(row));
                for (int col = 0; col < tinted.width(); ++col)
                    line[col] &= rgba;
            }
            prepared = QPixmap::fromImage(tinted);
        } else {
            // A fixed-colour glyph ignores the colour and caches the same picture under each
            // colour key.
            prepared = QPixmap::fromImage(image());
        }
        it = m_tintCache.insert(key, prepared);
    }
    QPixmap pixmap = it.value(); // copied before the shadow may grow the cache

    // Only the opacity changes, so it alone is saved and restored.
    const qreal oldOpacity = painter->opacity();
    if (color.alpha() != 255)
        painter->setOpacity(color.alpha() / 255.0);
    if (angle != 0.0)
        pixmap = turned(pixmap, angle);
    if (shadow) {
        // Any-colour shadows draw the glyph again in black, one pixel right and down, through the
        // same cache; fixed-colour glyphs use the silhouette turned by the same angle.
        if (m_anyColor)
            draw(painter, x + 1, y + 1, Qt::black, false, angle);
        else
            painter->drawPixmap(x + 1, y + 1, angle != 0.0 ? turned(m_shadow, angle) : m_shadow);
    }
    painter->drawPixmap(x, y, pixmap);
    painter->setOpacity(oldOpacity);
}

void ZcGlCharPrivate::drawTextured(QPainter* painter, int x, int y, const QImage& texture,
                                   double scale)
{
    if (!painter)
        return;
    // A new texture or scale builds a fresh pixmap; older ones stay cached until clearCache or a
    // new picture.
    const QString key = QStringLiteral("tex%1/%2").arg(texture.cacheKey()).arg(scale);
    auto it = m_tintCache.constFind(key);
    if (it == m_tintCache.constEnd()) {
        QPixmap prepared;
        if (m_anyColor) {
            QImage filled = image().convertToFormat(QImage::Format_ARGB32);
            QImage tex = texture;
            if (scale != 1.0 && !tex.isNull()) {
                // The side is the larger of the scaled texture's longer side and the glyph's
                // longer side; e.g. a 64 x 32 texture at 0.25 for a 20 x 30 glyph uses 30, which
                // gives 30 x 15.
                const int side = qMax(qMax(qRound(texture.width() * scale), qRound(texture.height() * scale)),
                                      qMax(filled.width(), filled.height()));
                tex = tex.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            }
            tex = tex.convertToFormat(QImage::Format_ARGB32);
            for (int row = 0; row < filled.height(); ++row) {
                QRgb* line = reinterpret_cast<QRgb*>(filled.scanLine(row));
                const QRgb* texLine = row < tex.height()
                                          ? reinterpret_cast<const QRgb*>(tex.constScanLine(row))
                                          : nullptr;
                for (int col = 0; col < filled.width(); ++col)
                    line[col] &= (texLine && col < tex.width()) ? texLine[col] : 0u; // uncovered: transparent
            }
            prepared = QPixmap::fromImage(filled);
        } else {
            prepared = QPixmap::fromImage(image());
        }
        it = m_tintCache.insert(key, prepared);
    }
    painter->drawPixmap(x, y, it.value());
}

void ZcGlCharPrivate::clearCache()
{
    m_tintCache.clear();
}

QSize ZcGlCharPrivate::alphaImageSize(const QByteArray& data)
{
    // Nine bytes are needed: width, height and order.
    if (data.size() < 9)
        return QSize();
    const uchar* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qint32 width = qFromBigEndian<qint32>(bytes);
    const qint32 height = qFromBigEndian<qint32>(bytes + 4);
    if (width <= 0 || height <= 0 || width > MaxImageSide || height > MaxImageSide)
        return QSize();
    return QSize(width, height);
}

QImage ZcGlCharPrivate::decodeAlphaImage(const QByteArray& data)
{
    const QSize size = alphaImageSize(data);
    if (!size.isValid())
        return QImage();
    const uchar* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qint32 width = size.width();
    const qint32 height = size.height();
    const uchar order = bytes[8];
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return QImage();
    image.fill(0);
    // An unknown order byte gives a transparent image of the stated size, not a null one.
    if (order != 1 && order != 2)
        return image;

    QRgb* bits = reinterpret_cast<QRgb*>(image.bits());
    const int stride = image.bytesPerLine() / int(sizeof(QRgb));
    const qint64 total = qint64(width) * height;
    qint64 pos = 0;
    // Pairs are a count and an alpha, drawn as white so that draw() can tint by AND. The loop ends
    // at a zero count, at the last whole pair, or once every pixel is set.
    for (int i = 9; i + 1 < data.size() && pos < total; i += 2) {
        const int count = bytes[i];
        if (count == 0)
            break;
        const QRgb pixel = qRgba(255, 255, 255, bytes[i + 1]);
        const qint64 end = qMin(total, pos + count); // pixels past the image are dropped
        for (; pos < end; ++pos) {
            int px, py;
            if (order == 1) {
                px = int(pos % width);
                py = int(pos / width);
            } else {
                // Column order: pixel 7 of a 3-high image lands at x 2, y 1.
                px = int(pos / height);
                py = int(pos % height);
            }
            // The stride comes from bytesPerLine, so any row padding is respected.
            bits[py * stride + px] = pixel;
        }
    }
    return image;
}

QByteArray ZcGlCharPrivate::encodeAlphaImage(const QImage& image)
{
    if (image.isNull())
        return QByteArray();
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QByteArray rows = encodeInOrder(argb, 1);
    const QByteArray columns = encodeInOrder(argb, 2);
    // Ties keep row order.
    return columns.size() < rows.size() ? columns : rows;
}
