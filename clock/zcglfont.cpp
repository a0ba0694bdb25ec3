/*
 * Draws text in bitmap fonts made of glyph objects the font owns, aligning one line or
 * word-wrapped lines inside a rectangle. A character is looked up in the font, then under its
 * other letter case, then in the fonts registered process-wide at the same or smaller pixel sizes,
 * largest first, so a font can borrow glyphs it lacks. Widths add up glyph rectangles. drawText
 * and drawTextured share drawLines, which places lines vertically by the font size and hands each
 * glyph to its own draw or drawTextured and their cached pixmaps.
 */
#include "zcglfont.h"

#include "zcglcharprivate.h"

#include <QPainter>
#include <QStringList>
#include <QTransform>
#include <QtMath>

#include <cmath>
#include <limits>

namespace {

// Fonts registered process-wide by pixel size.
QMap<int, ZcGlFont*>& registry()
{
    // Holds pointers it does not delete; registering again at a pixel size replaces the earlier
    // font.
    static QMap<int, ZcGlFont*> fonts;
    return fonts;
}

int startX(int flags, const QRect& rect, int widest)
{
    if (flags & Qt::AlignLeft)
        return rect.left();
    // Right alignment keeps the last pixel column free: left 0, width 100 and text 40 start at 59.
    if (flags & Qt::AlignRight)
        return rect.left() + rect.width() - 1 - widest;
    // Half rounds up: width 101 and text 40 start at floor(30.5 + 0.5) = 31.
    if (flags & Qt::AlignHCenter)
        return rect.left() + qFloor((rect.width() - widest) / 2.0 + 0.5);
    return rect.left();
}

int startY(int flags, const QRect& rect, int lines, int size)
{
    // The block is the line count times the pixel size, computed in 64 bits and clamped to int
    // when it is returned.
    const qint64 block = qint64(lines) * size;
    qint64 y = rect.top();
    if (flags & Qt::AlignVCenter)
        y = rect.top() + (rect.height() - block) / 2;
    else if (flags & Qt::AlignBottom)
        y = rect.top() + rect.height() - block;
    return int(qBound<qint64>(std::numeric_limits<int>::min(), y, std::numeric_limits<int>::max()));
}

} // namespace

ZcGlFont::ZcGlFont(QObject* parent)
    : QObject(parent)
    , m_size(0)
    , m_baseline(0)
    , m_textureScale(1.0)
    , m_anyColor(true)
{
}

ZcGlFont::~ZcGlFont()
{
    qDeleteAll(m_glyphs);
}

void ZcGlFont::registerFont(int pixelSize, ZcGlFont* font)
{
    registry().insert(pixelSize, font);
}

int ZcGlFont::size() const
{
    return m_size;
}

int ZcGlFont::baseline() const
{
    return m_baseline;
}

bool ZcGlFont::isAnyColor() const
{
    return m_anyColor;
}

bool ZcGlFont::hasGlyph(QChar c) const
{
    return m_glyphs.contains(c.unicode());
}

ZcGlCharPrivate* ZcGlFont::findGlyph(QChar c) const
{
    auto it = m_glyphs.constFind(c.unicode());
    if (it != m_glyphs.constEnd())
        return it.value();
    // E.g. a missing 'a' tries 'A'; a character without case goes straight to the registry.
    const QChar other = c.isUpper() ? c.toLower() : c.toUpper();
    if (other != c) {
        it = m_glyphs.constFind(other.unicode());
        if (it != m_glyphs.constEnd())
            return it.value();
    }
    const QMap<int, ZcGlFont*>& fonts = registry();
    // Stepping back from upperBound visits sizes up to m_size, largest first; e.g. a 14-pixel font
    // with 10, 12 and 16 registered tries 12, then 10. Only the exact character is sought there.
    for (auto entry = fonts.upperBound(m_size); entry != fonts.constBegin();) {
        --entry;
        if (!entry.value())
            continue;
        const auto found = entry.value()->m_glyphs.constFind(c.unicode());
        if (found != entry.value()->m_glyphs.constEnd())
            return found.value();
    }
    return nullptr;
}

int ZcGlFont::charWidth(QChar c) const
{
    const ZcGlCharPrivate* glyph = findGlyph(c);
    return glyph ? glyph->rect().width() : 0;
}

int ZcGlFont::textWidth(const QString& text) const
{
    qint64 width = 0;
    for (const QChar c : text) {
        if (const ZcGlCharPrivate* glyph = findGlyph(c))
            width += glyph->rect().width();
    }
    // Summed in 64 bits and clamped, so a long text of wide glyphs cannot overflow int.
    return int(qBound<qint64>(std::numeric_limits<int>::min(), width, std::numeric_limits<int>::max()));
}

int ZcGlFont::textHeight(const QString& text) const
{
    bool found = false;
    int height = 0;
    for (const QChar c : text) {
        if (const ZcGlCharPrivate* glyph = findGlyph(c)) {
            // The tallest glyph height found; 0 when no glyph is found.
            height = found ? qMax(height, glyph->rect().height()) : glyph->rect().height();
            found = true;
        }
    }
    return height;
}

QRect ZcGlFont::drawChar(QPainter* painter, int x, int y, QChar c, const QColor& color, bool shadow,
                         double angle) const
{
    ZcGlCharPrivate* glyph = findGlyph(c);
    if (!glyph)
        return QRect();
    glyph->draw(painter, x, y, color, shadow, angle);
    // The area uses the glyph's advance and height, not the drawn picture; charArea gives the
    // picture's bounds.
    return QRect(x, y, glyph->rect().width(), glyph->rect().height());
}

QRect ZcGlFont::charArea(int x, int y, QChar c, bool shadow, double angle) const
{
    const ZcGlCharPrivate* glyph = findGlyph(c);
    if (!glyph || glyph->image().isNull())
        return QRect();
    QSize size = glyph->image().size();
    const double quarters = angle / 90.0;
    if (quarters != std::floor(quarters)) {
        // Any other angle: the turned picture's bounds, with a pixel to spare.
        const QRect bounds = QTransform().rotate(angle).mapRect(QRectF(QPointF(0, 0), QSizeF(size))).toAlignedRect();
        size = bounds.size() + QSize(1, 1);
    } else if (int(quarters) % 2 != 0) {
        size.transpose();
    }
    // The extra pixel each way covers the shadow's one-pixel offset in draw().
    const int spread = shadow ? 1 : 0;
    return QRect(x, y, size.width() + spread, size.height() + spread);
}

void ZcGlFont::drawText(QPainter* painter, const QRect& rect, int flags, const QString& text,
                        const QColor& color, bool shadow) const
{
    drawLines(painter, rect, flags, text, color, shadow, false);
}

void ZcGlFont::drawText(QPainter* painter, int x, int y, int width, int height, int flags,
                        const QString& text, const QColor& color, bool shadow) const
{
    drawLines(painter, QRect(x, y, width, height), flags, text, color, shadow, false);
}

void ZcGlFont::drawTextured(QPainter* painter, const QRect& rect, int flags, const QString& text) const
{
    // Without a texture the text is drawn plain white, without shadow.
    if (m_texture.isNull())
        drawLines(painter, rect, flags, text, Qt::white, false, false);
    else
        drawLines(painter, rect, flags, text, Qt::white, false, true);
}

void ZcGlFont::drawTextured(QPainter* painter, int x, int y, int width, int height, int flags,
                            const QString& text) const
{
    drawTextured(painter, QRect(x, y, width, height), flags, text);
}

void ZcGlFont::clearCache()
{
    for (ZcGlCharPrivate* glyph : qAsConst(m_glyphs))
        glyph->clearCache();
}

// Word wrap: breaks at spaces; a lone "\n" between spaces closes a line.
// Every wrapped line keeps the space after each of its words. Returns the line count
// used for vertical placement.
int ZcGlFont::wrapLines(const QRect& rect, const QString& text, QStringList* lines) const
{
    // Starts at one line, and each break adds one; e.g. a 50-pixel rect and two 30-pixel pieces
    // give "ab " and "cd " with count 2.
    int count = 1;
    qint64 width = 0;
    QString current;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        const QString piece = word + QLatin1Char(' ');
        const int pieceWidth = textWidth(piece);
        width += pieceWidth;
        // A line break counts only as a word of its own between spaces; its width was added above
        // but is reset here.
        if (word == QLatin1String("\n")) {
            lines->append(current);
            ++count;
            width = 0;
            current.clear();
        } else if (width > rect.width()) {
            lines->append(current);
            ++count;
            // The overflowing piece opens the new line, so its width becomes the running width.
            width = pieceWidth;
            current = piece;
        } else {
            current += piece;
        }
    }
    if (!current.isEmpty())
        lines->append(current);
    return count;
}

// Each line is aligned horizontally by its own width.
int ZcGlFont::lineStartX(int flags, const QRect& rect, const QString& line) const
{
    // Width is measured only for right or centre alignment; startX ignores it otherwise.
    const int widest = (flags & (Qt::AlignRight | Qt::AlignHCenter)) ? textWidth(line) : 0;
    return startX(flags, rect, widest);
}

void ZcGlFont::drawLines(QPainter* painter, const QRect& rect, int flags, const QString& text,
                         const QColor& color, bool shadow, bool textured) const
{
    if (!painter)
        return;
    if (!(flags & Qt::TextWordWrap)) {
        // Without TextWordWrap the whole text is one line; a "\n" in it is looked up as a glyph
        // like any character.
        drawLine(painter, lineStartX(flags, rect, text), startY(flags, rect, 1, m_size), text, color,
                 shadow, textured);
        return;
    }
    QStringList lines;
    const int count = wrapLines(rect, text, &lines);
    int y = startY(flags, rect, count, m_size);
    for (const QString& line : qAsConst(lines)) {
        drawLine(painter, lineStartX(flags, rect, line), y, line, color, shadow, textured);
        // Lines step by the pixel size, not by their glyph heights.
        y += m_size;
    }
}

void ZcGlFont::drawLine(QPainter* painter, int x, int y, const QString& line, const QColor& color,
                        bool shadow, bool textured) const
{
    for (const QChar c : line) {
        ZcGlCharPrivate* glyph = findGlyph(c);
        if (!glyph)
            continue;
        const QRect& r = glyph->rect();
        // Each glyph is centred on the line: a font of size 12 and a glyph of height 16 give top y
        // - 2. Its x offset shifts the drawing, and its width advances the pen.
        const int top = y - (r.height() - m_size) / 2;
        if (textured)
            glyph->drawTextured(painter, x + r.x(), top, m_texture, m_textureScale);
        else
            glyph->draw(painter, x + r.x(), top, color, shadow, 0.0);
        x += r.width();
    }
}
