#ifndef PANELSTYLE_H
#define PANELSTYLE_H

#include <QImage>
#include <QPalette>
#include <QRect>

class QPainter;
class QWidget;

// The panel test and helpers of the panel widget style. GUI thread only.

// False when the widget or an ancestor has "_q_custom_style_disabled" set.
bool customStyleAllowed(const QWidget* widget);
// True when the widget or an ancestor is a tool bar, status bar or menu bar
// whose styling is allowed.
bool isOnPanel(const QWidget* widget);
// palette with white window and button text (white at alpha 100 disabled).
QPalette panelTextPalette(const QPalette& palette);
// Draws image stretched into target keeping borders of the given widths at
// their size; a null image draws nothing.
void drawNinePatchImage(const QImage& image, QPainter* painter, QRect target, int left, int top, int right,
                        int bottom);

#endif
