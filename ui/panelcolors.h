#ifndef PANELCOLORS_H
#define PANELCOLORS_H

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>

class QPainter;

// One family of greys for every panel-styled widget: a process-wide base
// colour (#666666 unless changed), the colours derived from it, the panel
// caption metrics and the cached gradient painters. GUI thread only.

// Base height in pixels of panel bars.
int panelNavigationHeight();
// Point size of panel captions.
qreal panelFontPointSize();
// Panel text: white.
QColor panelForegroundColor();

QColor panelBaseColor();
// Brighter: value x 1.16.
QColor panelLightColor();
// Darker and more saturated: value x 0.7, saturation x 1.1.
QColor panelDarkColor();
// Half brightness: border lines.
QColor panelEdgeColor();

// percent % of first plus the rest of second; keeps first's alpha.
QColor panelMixColors(const QColor& first, const QColor& second, int percent);
// palette with white text (grey while inactive) for panel labels.
QPalette panelLabelPalette(const QPalette& palette);
// Ignores an invalid colour or the current one; otherwise stores it and
// repaints the top-level windows.
void setPanelBaseColor(const QColor& color);
bool panelPixmapCacheEnabled();

// Fill clip with a gradient running over span (both in the painter's
// coordinates).
void paintVerticalPanelGradient(QPainter* painter, const QRect& span, const QRect& clip);
void paintHorizontalPanelGradient(QPainter* painter, const QRect& span, const QRect& clip);
void paintMenuPanelGradient(QPainter* painter, const QRect& span, const QRect& clip);

// A grey copy of image: ARGB32 keeping each pixel's alpha, or opaque RGB32.
QImage greyscaleImage(const QImage& image, bool keepAlpha);

#endif
