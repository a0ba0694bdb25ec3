/*
 * Keeps one process-wide panel base colour and derives the panel colours from it. The light, dark
 * and edge colours are recomputed from the base in HSV at each call, so they follow
 * setPanelBaseColor at once. The three gradient painters share paintCached, which draws a fill
 * function through a pixmap stored in QPixmapCache under a key made of the span and clip sizes and
 * the base colour.
 */
#include "panelcolors.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QWidget>

namespace {

QColor g_panelBaseColor(0x666666);

// The product goes through a 32-bit float before it is truncated, which is
// what makes 25 x 1.16 come out as 29.
int scaledComponent(int component, double factor)
{
    const float product = float(component * factor);
    const int result = int(product);
    return qBound(0, result, 255);
}

QColor derived(double saturationFactor, double valueFactor)
{
    const QColor base = g_panelBaseColor;
    QColor result;
    // For the default grey, saturation 0 stays 0; value 102 becomes 118 for the light colour and
    // 71 for the dark one. Results past 255 are clamped.
    result.setHsv(base.hue(), scaledComponent(base.saturation(), saturationFactor),
                  scaledComponent(base.value(), valueFactor), 255);
    return result;
}

// Shared by the three painters: equal sizes and colour give equal keys.
QString gradientCacheKey(const QRect& span, const QRect& clip)
{
    // Positions are not part of the key, so equal-sized rectangles anywhere share an entry; the
    // base colour's rgb means a new base colour misses the old entries.
    return QString::asprintf("mh_toolbar %d %d %d %d %d", span.width(), span.height(), clip.width(),
                             clip.height(), int(panelBaseColor().rgb()));
}

typedef void (*GradientFill)(QPainter* painter, const QRect& span, const QRect& fill);

void fillVertical(QPainter* painter, const QRect& span, const QRect& fill)
{
    // The gradient runs from right to left, light at the right edge and reaching the base colour
    // 30% of the way; a faint white line follows, one pixel in from the fill's right edge.
    QLinearGradient gradient(span.topRight(), span.topLeft());
    gradient.setColorAt(0, panelLightColor());
    gradient.setColorAt(0.301, panelBaseColor());
    gradient.setColorAt(1, panelDarkColor());
    painter->fillRect(fill, gradient);
    painter->setPen(QColor(255, 255, 255, 80));
    painter->drawLine(fill.topRight() - QPoint(1, 0), fill.bottomRight() - QPoint(1, 0));
}

void fillHorizontal(QPainter* painter, const QRect& span, const QRect& fill)
{
    const QColor light = panelLightColor();
    QLinearGradient gradient(fill.topLeft(), fill.bottomLeft());
    gradient.setColorAt(0, light.lighter(120));
    // The stops at 0.4 and 0.401 make a hard step from the light upper part to the base colour
    // below. A second pass lays a sideways shade that darkens both ends and brightens near 70% of
    // the span.
    gradient.setColorAt(0.4, light);
    gradient.setColorAt(0.401, panelBaseColor());
    gradient.setColorAt(1, panelDarkColor());
    painter->fillRect(fill, gradient);

    QColor shine = light.lighter(130);
    shine.setAlpha(100);
    QLinearGradient shade(span.topLeft(), span.topRight());
    shade.setColorAt(0, QColor(0, 0, 0, 30));
    shade.setColorAt(0.7, shine);
    shade.setColorAt(1, QColor(0, 0, 0, 40));
    painter->fillRect(fill, shade);
}

void fillMenu(QPainter* painter, const QRect& span, const QRect& fill)
{
    // A quarter of the base mixed with three quarters of near white gives a light tint for menus.
    const QColor menu = panelMixColors(panelBaseColor(), QColor(244, 244, 244), 25);
    QLinearGradient gradient(span.topLeft(), span.bottomLeft());
    gradient.setColorAt(0, menu.lighter(112));
    gradient.setColorAt(1, menu);
    painter->fillRect(fill, gradient);
}

// Paints through a new pixmap that is then cached when the cache holds no
// entry for the key yet; otherwise paints directly.
void paintCached(QPainter* painter, const QRect& span, const QRect& clip, GradientFill fill)
{
    const QString key = gradientCacheKey(span, clip);
    QPixmap cached;
    if (!panelPixmapCacheEnabled() || QPixmapCache::find(key, &cached)) {
        fill(painter, span, clip);
        return;
    }
    QPixmap pixmap(clip.size());
    {
        QPainter target(&pixmap);
        // The fill gets a rectangle at the pixmap's origin because this painter draws on the
        // pixmap; the inner scope ends that painter before the pixmap is drawn and cached.
        fill(&target, span, QRect(0, 0, clip.width(), clip.height()));
    }
    painter->drawPixmap(clip.topLeft(), pixmap);
    QPixmapCache::insert(key, pixmap);
}

}

int panelNavigationHeight() { return 24; }

qreal panelFontPointSize() { return 7.5; }

QColor panelForegroundColor() { return QColor(Qt::white); }

QColor panelBaseColor() { return g_panelBaseColor; }

QColor panelLightColor() { return derived(1.0, 1.16); }

QColor panelDarkColor() { return derived(1.1, 0.7); }

QColor panelEdgeColor()
{
    const QColor base = g_panelBaseColor;
    QColor result;
    // With the default grey, value 102 halves to 51.
    result.setHsv(base.hue(), base.saturation(), base.value() / 2, 255);
    return result;
}

QColor panelMixColors(const QColor& first, const QColor& second, int percent)
{
    QColor result = first;
    // Each term is divided by 100 separately, with integer truncation: 25 percent of red 102 mixed
    // with 244 gives 25 + 183 = 208.
    result.setRed(percent * first.red() / 100 + second.red() * (100 - percent) / 100);
    result.setGreen(percent * first.green() / 100 + second.green() * (100 - percent) / 100);
    result.setBlue(percent * first.blue() / 100 + second.blue() * (100 - percent) / 100);
    return result;
}

QPalette panelLabelPalette(const QPalette& palette)
{
    QPalette result = palette;
    const QColor white(Qt::white);
    result.setColor(QPalette::Active, QPalette::Text, white);
    result.setColor(QPalette::Active, QPalette::WindowText, white);
    result.setColor(QPalette::Inactive, QPalette::Text, white.darker(200));
    result.setColor(QPalette::Inactive, QPalette::WindowText, white.darker(200));
    return result;
}

void setPanelBaseColor(const QColor& color)
{
    // Comparing first avoids repainting every window for an unchanged colour.
    if (!color.isValid() || color == g_panelBaseColor)
        return;
    g_panelBaseColor = color;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        window->update();
}

bool panelPixmapCacheEnabled() { return true; }

void paintVerticalPanelGradient(QPainter* painter, const QRect& span, const QRect& clip)
{
    paintCached(painter, span, clip, fillVertical);
}

void paintHorizontalPanelGradient(QPainter* painter, const QRect& span, const QRect& clip)
{
    paintCached(painter, span, clip, fillHorizontal);
}

void paintMenuPanelGradient(QPainter* painter, const QRect& span, const QRect& clip)
{
    paintCached(painter, span, clip, fillMenu);
}

QImage greyscaleImage(const QImage& image, bool keepAlpha)
{
    if (image.isNull())
        return QImage();
    // ARGB32 scan lines hold exactly what QImage::pixel() answers.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage result(image.size(), keepAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    result.fill(qRgb(0, 0, 0));
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            // qGray weights red, green and blue as 11:16:5 over 32, so green counts most.
            const int grey = qGray(in[x]);
            out[x] = qRgba(grey, grey, grey, keepAlpha ? qAlpha(in[x]) : 255);
        }
    }
    return result;
}
