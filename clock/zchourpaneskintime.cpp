// The animated time element and its reflection and underwater images.
#include "zchourpaneskin.h"

#include "zcglfont.h"

#include <QEasingCurve>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace {

// Centres each glyph in its cell, both ways.
const int CenterFlags = Qt::AlignHCenter | Qt::AlignVCenter;
// Two pi: rippleShift multiplies by it, so a phase step of 1.0 moves the wave through one whole
// turn.
const double TwoPi = 6.283185307179586;

// The effect values are compared with m_options.animationEffect and kept as qint8 in drawnEffects.
// Each Up/Down pair shares one offset curve; slidesUp tells the direction.
enum ZeEffect {
    NoEffect = 0,
    BlinkEffect = 1,
    SlideUpEffect = 2,
    SlideDownEffect = 3,
    IntersectEffect = 4,
    BounceUpEffect = 5,
    BounceDownEffect = 6,
    BackUpEffect = 7,
    BackDownEffect = 8,
    ElasticUpEffect = 9,
    ElasticDownEffect = 10
};

// One-character texts for drawText, made once per Latin-1 character.
const QString& charText(QChar c)
{
    // A Latin-1 text is built on first use and kept for the process. Every other character shares
    // one slot that the next such call overwrites, so that reference holds only until then.
    static QString latin1[256];
    static QString other;
    if (c.unicode() < 256) {
        QString& text = latin1[c.unicode()];
        if (text.isEmpty())
            text = QString(c);
        return text;
    }
    other = QString(c);
    return other;
}

QEasingCurve makeCurve(QEasingCurve::Type type)
{
    QEasingCurve curve(type);
    curve.setPeriod(1000.0);
    return curve;
}

// The vertical offset of a sliding character at msec for a line height size.
int slideOffset(int effect, int size, int msec)
{
    // These curves are built on the first call and shared by every later call.
    static const QEasingCurve bounce = makeCurve(QEasingCurve::OutBounce);
    static const QEasingCurve back = makeCurve(QEasingCurve::OutBack);
    static const QEasingCurve elastic = makeCurve(QEasingCurve::InElastic);
    // msec runs through one second, 0 to 1000, so progress runs from 0 to 1. For example, a plain
    // slide with size 40 at msec 250 gives int(40 * 0.25) = 10 pixels.
    const double progress = msec / 1000.0;
    switch (effect) {
    case SlideUpEffect:
    case SlideDownEffect:
        return int(size * msec / 1000.0);
    case BounceUpEffect:
    case BounceDownEffect:
        return int(bounce.valueForProgress(progress) * size);
    case BackUpEffect:
    case BackDownEffect:
        return int(back.valueForProgress(progress) * size);
    default:
        // Reached by ElasticUp and ElasticDown; paintTime calls this only after isSlide.
        return int(elastic.valueForProgress(progress) * size);
    }
}

bool slidesUp(int effect)
{
    return effect == SlideUpEffect || effect == BounceUpEffect || effect == BackUpEffect
        || effect == ElasticUpEffect;
}

bool isSlide(int effect)
{
    // The two plain slides plus the range 5 to 10 (bounce, back and elastic, each way). NoEffect,
    // Blink and Intersect fall outside.
    return effect == SlideUpEffect || effect == SlideDownEffect || (effect >= BounceUpEffect && effect <= ElasticDownEffect);
}

// Copies image into *out, mirrored vertically (1) or horizontally (2); other
// values copy it unchanged.
void mirrorInto(const QImage& image, int mirror, QImage* out)
{
    // The buffer is remade only when its size or format differs, so a kept buffer is reused frame
    // after frame.
    if (out->size() != image.size() || out->format() != image.format())
        *out = QImage(image.size(), image.format());
    const int h = image.height();
    const int w = image.width();
    // Rows are copied at the smaller of the two strides.
    const int bytes = qMin(image.bytesPerLine(), out->bytesPerLine());
    if (mirror == 2) {
        // The per-pixel reversal reads 32-bit words, so other depths go through
        // QImage::mirrored(true, false), which mirrors horizontally.
        if (image.depth() != 32) {
            *out = image.mirrored(true, false);
            return;
        }
        for (int y = 0; y < h; ++y) {
            const quint32* src = reinterpret_cast<const quint32*>(image.constScanLine(y));
            quint32* dst = reinterpret_cast<quint32*>(out->scanLine(y));
            for (int x = 0; x < w; ++x)
                dst[x] = src[w - 1 - x];
        }
        return;
    }
    // With mirror 1, row y gets row h-1-y. For h = 3, out row 0 takes image row 2. Any other value
    // copies the rows in order.
    for (int y = 0; y < h; ++y)
        std::memcpy(out->scanLine(y), image.constScanLine(mirror == 1 ? h - 1 - y : y), size_t(bytes));
}

// The band gradient of the reflection for an image of size s.
void makeFadeGradient(const QSize& s, int bands, int fade, QLinearGradient* gradient)
{
    QPointF start(0, 0);
    QPointF end(0, 0);
    // fade 1 runs top to bottom, 2 left to right, 3 bottom to top and 4 right to left. Other
    // values leave both points at the origin.
    switch (fade) {
    case 1:
        end = QPointF(0, s.height());
        break;
    case 2:
        end = QPointF(s.width(), 0);
        break;
    case 3:
        start = QPointF(0, s.height());
        break;
    case 4:
        start = QPointF(s.width(), 0);
        break;
    default:
        break;
    }
    QGradientStops stops;
    stops.reserve(2 * qMax(bands, 0));
    // Each band starts at alpha 80 and falls to 0 just before the next band begins. The tiny
    // offset keeps the two stops at a border apart, so the next band jumps back to 80. For bands =
    // 2 the stops are 0→80, 0.4999999→0, 0.5→80 and 0.9999999→0.
    for (int i = 0; i < bands; ++i) {
        stops.append(QGradientStop(double(i) / bands, QColor(0, 0, 0, 80)));
        stops.append(QGradientStop(double(i + 1) / bands - 0.0000001, QColor(0, 0, 0, 0)));
    }
    *gradient = QLinearGradient(start, end);
    // With bands of 0 or less no stops are set, and the gradient keeps its own.
    if (!stops.isEmpty())
        gradient->setStops(stops);
}

// reflectionImage into reused buffers; the gradient is remade only when the
// size, band count or fade changes.
void renderReflection(const QImage& image, int bands, int mirror, int fade, QImage* out,
                      QLinearGradient* gradient, QSize* gradientSize, int* gradientBands, int* gradientFade)
{
    mirrorInto(image, mirror, out);
    if (fade == 0 || out->isNull())
        return;
    // The cache key is size, bands and fade. Callers start it at -1 so the first call builds the
    // gradient.
    if (*gradientSize != image.size() || *gradientBands != bands || *gradientFade != fade) {
        makeFadeGradient(image.size(), bands, fade, gradient);
        *gradientSize = image.size();
        *gradientBands = bands;
        *gradientFade = fade;
    }
    QPainter painter(out);
    // DestinationIn keeps the mirrored pixels scaled by the gradient's alpha, so each band fades
    // out.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(out->rect(), *gradient);
}

int rippleShift(int half, int index, int extent, double phase)
{
    // 4 * index / extent makes four sine waves across the extent, shifted by phase. Adding 1 keeps
    // the value in 0..2, so the shift runs from 0 to 2 * half. For half 1, index 0 and phase 0 the
    // shift is 1.
    return int(half * (std::sin((4.0 * index / extent + phase) * TwoPi) + 1.0));
}

// underwaterImage of a 32-bit image into reused buffers; *result gets the
// image. A shift never reaches past the row or column.
void renderRipple(const QImage& image, int amplitude, double phase, QImage* rows, QImage* result)
{
    const int w = image.width();
    const int h = image.height();
    // The amplitude 2 that paintTime passes gives half 1, so shifts of 0 to 2 pixels.
    const int half = amplitude / 2;
    if (rows->size() != image.size() || rows->format() != image.format())
        *rows = QImage(image.size(), image.format());
    if (result->size() != image.size() || result->format() != image.format())
        *result = QImage(image.size(), image.format());
    if (w <= 0 || h <= 0)
        return;

    // Four bytes per pixel: the image must be 32-bit, which underwaterImage ensures.
    const size_t rowBytes = size_t(w) * 4;
    for (int y = 0; y < h; ++y) {
        const quint32* src = reinterpret_cast<const quint32*>(image.constScanLine(y));
        quint32* dst = reinterpret_cast<quint32*>(rows->scanLine(y));
        // Row y moves right by s: the first s pixels repeat the row's start, then the row follows,
        // cut at the width. The bound keeps both copy lengths within the row.
        const int s = qBound(0, rippleShift(half, y, h, phase), w);
        std::memcpy(dst, src, size_t(s) * 4);
        std::memcpy(dst + s, src, rowBytes - size_t(s) * 4);
    }
    // The result starts as the unshifted image, so the top t pixels of each column keep their own
    // colour.
    for (int y = 0; y < h; ++y)
        std::memcpy(result->scanLine(y), image.constScanLine(y), rowBytes);
    for (int x = 0; x < w; ++x) {
        const int t = qBound(0, rippleShift(half, x, w, phase), h);
        // Going bottom-up, each pixel of column x takes the pixel t rows above it in the
        // row-shifted image, moving the column down by t.
        for (int y = h - 1; y >= t; --y)
            reinterpret_cast<quint32*>(result->scanLine(y))[x] =
                reinterpret_cast<const quint32*>(rows->constScanLine(y - t))[x];
    }
}

bool sameAt(const QString& text, int i, QChar c)
{
    // The bound means a shorter previous or next text counts as different at i.
    return i < text.size() && text.at(i) == c;
}

} // namespace

// Returns the changed areas in painter coordinates, offset by the element origin X, Y.
QList<QRect> ZcHourpaneSkin::paintTime(QPainter* painter, int pos, const QString& previous, const QString& current,
                                       const QString& next, int msec)
{
    QList<QRect> rects;
    ZcGlFont* const f = m_timeFontInUse;
    if (!f)
        return rects;

    const bool sameLength = current.size() == next.size();
    int frameEffect = m_options.animationEffect;
    // A frame animates only when next has the same length and differs. Otherwise every character
    // is still, except a blinking separator.
    if (next.isEmpty() || !sameLength || next == current)
        frameEffect = NoEffect;

    const int tw = m_timeSize.width();
    const int th = m_timeSize.height();
    const QChar c = m_timeSeparator.isEmpty() ? QChar() : m_timeSeparator.at(0);
    const int sw = f->charWidth(c);
    const int cell = timeCellWidth(current);
    const int size = f->size();
    const bool shadow = m_fontAllowDropShadow && m_options.dropShadow;
    const bool horizontal = !m_options.isVertical();
    // Horizontal: pos is the x and the element is centred vertically. Vertical: pos is the y and
    // it is centred horizontally.
    const int X = horizontal ? pos : (m_width - tw) / 2;
    const int Y = horizontal ? (m_height - th) / 2 : pos;

    // A zero-size element drops the picture, so the next frame builds it again.
    if (tw <= 0 || th <= 0) {
        m_lastMsec = msec;
        m_timePicture = QPixmap();
        return rects;
    }

    // A font replaced by a setter drops the picture: measure again.
    if (m_timePicture.isNull())
        m_frame.metricsFont = nullptr;

    // What each character looks like in this frame: still, or moving.
    const bool underwater = m_options.underwaterEffect;
    const bool blinking = m_options.blinkingTimeSeparator;
    // A character equal to the one in next does not move. A blinking separator blinks whatever the
    // frame effect is.
    auto effectAt = [&](int i) {
        const QChar ch = current.at(i);
        int effect = frameEffect;
        if (sameLength && ch == next.at(i))
            effect = NoEffect;
        if (blinking && ch == c)
            effect = BlinkEffect;
        return effect;
    };
    // A character is unchanged when the last frame drew it still, as it is now:
    // frames can be a second, a minute or a clock jump apart. Without a last
    // picture, when it stays the same from the second before to the next.
    const bool drawnKept = !m_timePicture.isNull() && m_timePicture.size() == m_timeSize
        && m_frame.drawnText.size() == current.size() && m_frame.drawnEffects.size() == current.size();
    auto unchangedAt = [&](int i, int effect) {
        if (effect != NoEffect)
            return false;
        if (!drawnKept)
            return sameAt(previous, i, current.at(i)) && sameAt(next, i, current.at(i));
        return m_frame.drawnEffects.at(i) == NoEffect && m_frame.drawnText.at(i) == current.at(i);
    };

    // The element is painted in place: the previous frame's picture keeps its
    // unchanged start, the rest is cleared. With the ripple it is painted into
    // a scratch image first.
    int first = 0;
    int x = 0;
    // Reuse needs one row without the ripple. The stacked and two-row layouts move x and y, so the
    // prefix width below would not hold for them.
    const bool reusable = !underwater && m_timeLayout == SingleRowTimeLayout && drawnKept;
    if (reusable) {
        int separators = 0;
        int i = 0;
        for (; i < current.size(); ++i) {
            if (!unchangedAt(i, effectAt(i)))
                break;
            if (current.at(i) == c)
                ++separators;
        }
        first = i;
        // The pixel start of the first redrawn character. Take "12:34" with cell 20 and separator
        // width 8: when only the last digit changes, first = 4 and separators = 1, so x = 3 * 20 +
        // 8 = 68.
        x = (first - separators) * cell + separators * sw;
    } else if (!underwater && (m_timePicture.isNull() || m_timePicture.size() != m_timeSize)) {
        m_timePicture = QPixmap(m_timeSize);
    }
    m_lastMsec = msec;

    QPaintDevice* device = &m_timePicture;
    if (underwater) {
        if (m_frame.elementImage.size() != m_timeSize)
            m_frame.elementImage = QImage(m_timeSize, QImage::Format_ARGB32_Premultiplied);
        // The ripple moves every pixel, so the scratch image is cleared and fully redrawn each
        // frame.
        m_frame.elementImage.fill(Qt::transparent);
        device = &m_frame.elementImage;
    } else if (!reusable) {
        m_timePicture.fill(Qt::transparent);
    }

    QPainter element(device);
    // Source mode writes the transparent pixels themselves, clearing the old tail; SourceOver
    // would leave it showing. The glyphs are then drawn with SourceOver again.
    if (reusable && x < tw) {
        element.setCompositionMode(QPainter::CompositionMode_Source);
        element.fillRect(QRect(x, 0, tw - x, th), Qt::transparent);
        element.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    const int layout = m_timeLayout;
    const QRect elementRect(0, 0, tw, th);
    QColor color = m_fontColor;
    int y = 0;
    for (int i = first; i < current.size(); ++i) {
        if (layout == StackedTimeLayout) {
            // Stacked layout: each separator (index 2 or 5) goes down by its width and is centred
            // on its own row. The digit after it (index 3 or 6) goes down by a line and centres
            // two cells.
            if (i == 2 || i == 5) {
                y += sw + 1;
                x = (tw - size) / 2;
            } else if (i == 3 || i == 6) {
                y += size + 1;
                x = (tw - 2 * cell) / 2;
            }
        } else if (layout == TwoRowTimeLayout) {
            // Two-row layout: index 5 is skipped, and index 6 onward starts the second row,
            // centred on two cells.
            if (i == 5)
                continue;
            if (i == 6) {
                y += size + 1;
                x = (tw - 2 * cell) / 2;
            }
        }
        // The clip keeps a sliding character within its own row.
        const QRect clip(x, y, tw, size + 1);
        element.setClipRect(clip);

        const QChar ch = current.at(i);
        const bool separator = ch == c;
        const int effect = effectAt(i);
        const int cw = separator ? sw : cell;
        const bool unchanged = unchangedAt(i, effect);
        const bool turned = separator && layout == StackedTimeLayout;
        // A turned separator reaches below its row; only the clip bounds it.
        auto turnedArea = [&]() {
            return f->charArea(x, y + size - sw, ch, shadow, -90.0).intersected(clip & elementRect).translated(X, Y);
        };

        switch (effect) {
        case NoEffect:
            if (turned) {
                f->drawChar(&element, x, y + size - sw, ch, m_fontColor, shadow, -90.0);
                if (!unchanged)
                    rects.append(turnedArea());
            } else {
                f->drawText(&element, x, y, cw, size, CenterFlags, charText(ch), m_fontColor, shadow);
                if (!unchanged)
                    rects.append(QRect(X + x, Y + y, cw + 1, size + 1));
            }
            break;
        case BlinkEffect: {
            // Visible in the first half of each second.
            const bool visible = msec <= 500;
            color.setAlpha(visible ? 255 : 0);
            if (turned) {
                if (visible)
                    f->drawChar(&element, x, y + size - sw, ch, color, shadow, -90.0);
                // A blinking cell is always reported, even while hidden, so its area is repainted
                // when it vanishes.
                rects.append(turnedArea());
            } else {
                if (visible)
                    f->drawText(&element, x, y, cw, size, CenterFlags, charText(ch), color, shadow);
                rects.append(QRect(X + x, Y + y, cw + 1, size + 1));
            }
            break;
        }
        case IntersectEffect: {
            // A cross-fade. At msec 250, a = 63: the current character gets alpha 192 and the next
            // one 63.
            const int a = int(msec / 1000.0 * 255.0);
            color.setAlpha(255 - a);
            f->drawText(&element, x, y, cw, size, CenterFlags, charText(ch), color, shadow);
            color.setAlpha(a);
            f->drawText(&element, x, y, cw, size, CenterFlags, charText(next.at(i)), color, shadow);
            if (!unchanged)
                rects.append(QRect(X + x, Y + y, cw + 1, size + 1));
            break;
        }
        default:
            if (isSlide(effect)) {
                const int offset = slideOffset(effect, size, msec);
                const bool up = slidesUp(effect);
                // The current character moves out and the next follows one line behind. Sliding up
                // with size 40 and offset 10: current at y-10, next at y+30.
                const int currentY = up ? y - offset : y + offset;
                const int nextY = up ? y - offset + size : y + offset - size;
                f->drawText(&element, x, currentY, cw, size, CenterFlags, charText(ch), m_fontColor, shadow);
                f->drawText(&element, x, nextY, cw, size, CenterFlags, charText(next.at(i)), m_fontColor, shadow);
                if (!unchanged) {
                    // Covers the cell both where it starts and one line over in the slide's
                    // direction.
                    const QRect cellRect(X + x, Y + y, cw + 1, th + 1);
                    rects.append(cellRect.united(cellRect.translated(0, up ? size : -size)));
                }
            } else {
                // An unknown effect hides a changing character: its cell changes.
                rects.append(QRect(X + x, Y + y, cw + 1, size + 1));
            }
            break;
        }
        x += cw;
    }
    element.end();

    // What the picture now shows, for the next frame's comparison.
    m_frame.drawnText = current;
    // Records each character's effect, for unchangedAt in the next frame.
    m_frame.drawnEffects.resize(current.size());
    for (int i = 0; i < current.size(); ++i)
        m_frame.drawnEffects[i] = qint8(effectAt(i));

    QImage elementImage;
    if (underwater) {
        // The phase is msec / 1000, so the wave moves one turn per second.
        renderRipple(m_frame.elementImage, 2, msec / 1000.0, &m_frame.rippleRows, &m_frame.rippleImage);
        // The picture keeps the ripple's transparency, so the background shows.
        if (m_timePicture.isNull() || m_timePicture.size() != m_timeSize || !m_timePicture.hasAlphaChannel()) {
            m_timePicture = QPixmap(m_timeSize);
            m_timePicture.fill(Qt::transparent);
        }
        QPainter copy(&m_timePicture);
        copy.setCompositionMode(QPainter::CompositionMode_Source);
        copy.drawImage(0, 0, m_frame.rippleImage);
        copy.end();
        // The ripple moves the whole element, so one rect covers all of it, with a 2-pixel margin.
        rects.clear();
        rects.append(QRect(X, Y, tw + 2, th + 2));
        elementImage = m_frame.rippleImage;
    }

    if (m_options.showReflection) {
        if (elementImage.isNull())
            elementImage = m_timePicture.toImage();
        if (m_frame.metricsFont != f || m_frame.metricsSeparator != m_timeSeparator) {
            m_frame.metricsFont = f;
            m_frame.metricsSeparator = m_timeSeparator;
            // The height of the separator and the digits, measured again only when the font or
            // separator changes. A cleared metricsFont forces it.
            m_frame.metricsTextHeight = f->textHeight(m_timeSeparator + QLatin1String("1234567890"));
        }
        // The reflection's offset below the element top: twice the line height, less the baseline
        // and the measured text height.
        const int d = 2 * size - f->baseline() - m_frame.metricsTextHeight;
        const bool vertical = m_options.isVertical();
        // One band per row of the element: 1 for horizontal or single-row, 2 for two-row, 3 for
        // stacked.
        const int bands = !vertical || layout == SingleRowTimeLayout ? 1 : (layout == TwoRowTimeLayout ? 2 : 3);
        // Mirrored vertically, faded top to bottom.
        renderReflection(elementImage, bands, 1, 1, &m_frame.reflection, &m_frame.reflectionGradient,
                         &m_frame.reflectionGradientSize, &m_frame.reflectionBands, &m_frame.reflectionFade);
        elementImage = QImage(); // the picture must not stay shared while it is painted next frame
        const QImage& R = m_frame.reflection;
        const int rw = R.width();
        // Copies one row-high strip of the reflection, from sourceY, to targetY.
        auto part = [&](int sourceY, int targetY) {
            painter->drawImage(QPoint(X, targetY), R, QRect(0, sourceY, rw, size));
            rects.append(QRect(X, targetY, rw, size));
        };
        if (bands == 1) {
            painter->drawImage(X, Y + d, R);
            rects.append(QRect(X, Y + d, rw, R.height()));
        } else if (bands == 2) {
            // The source offsets count from the top of the mirrored image; the targets follow the
            // element's rows from the top. Each row is thus flipped in its own place rather than
            // the whole element at once.
            part(size + 1, Y + d);
            part(0, Y + size + 1 + d);
        } else {
            part(2 * sw + 2 * size + 4, Y + d);
            part(size + sw + 2, Y + size + sw + 3 + d);
            part(0, Y + 2 * size + 2 * sw + 5 + d);
        }
    }

    // The element is drawn last, over its reflection.
    painter->drawPixmap(X, Y, m_timePicture);
    return rects;
}

QImage ZcHourpaneSkin::reflectionImage(const QImage& image, int bands, int mirror, int fade)
{
    QImage result;
    QLinearGradient gradient;
    // The -1 values force renderReflection to build the gradient.
    QSize gradientSize(-1, -1);
    int gradientBands = -1;
    int gradientFade = -1;
    renderReflection(image, bands, mirror, fade, &result, &gradient, &gradientSize, &gradientBands, &gradientFade);
    return result;
}

QImage ZcHourpaneSkin::underwaterImage(const QImage& image, int amplitude, double phase)
{
    if (image.isNull())
        return QImage();
    // renderRipple copies four bytes per pixel, so other depths are converted first.
    const QImage source = image.depth() == 32 ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage rows;
    QImage result;
    renderRipple(source, amplitude, phase, &rows, &result);
    return result;
}
