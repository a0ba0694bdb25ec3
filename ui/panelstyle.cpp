/*
 * Helpers for panel styling. The two tests walk up a widget's parent chain: one looks for a
 * property that turns the custom style off, the other looks for a tool bar, status bar or menu bar
 * that allows styling. The other two functions build a palette with white panel text and draw an
 * image stretched with fixed borders. The functions share no state and can be called in any order.
 */
#include "panelstyle.h"

#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>

bool customStyleAllowed(const QWidget* widget)
{
    // Walks from the widget up through every ancestor, so a property set on any one of them turns
    // the style off for the whole subtree; a null widget returns true.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->property("_q_custom_style_disabled").toBool())
            return false;
    }
    return true;
}

bool isOnPanel(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        // Only the panel and its own ancestors are checked for the property, not the widgets
        // between the start widget and the panel; a panel whose styling is off does not end the
        // walk, and a higher panel can still match.
        if ((qobject_cast<const QToolBar*>(w) || qobject_cast<const QStatusBar*>(w)
             || qobject_cast<const QMenuBar*>(w))
            && customStyleAllowed(w)) {
            return true;
        }
    }
    return false;
}

QPalette panelTextPalette(const QPalette& palette)
{
    QPalette result = palette;
    const QBrush white(Qt::white);
    result.setBrush(QPalette::WindowText, white);
    result.setBrush(QPalette::ButtonText, white);
    // Alpha 100 of 255 makes disabled text a faint white.
    const QColor dimmed(255, 255, 255, 100);
    result.setBrush(QPalette::Disabled, QPalette::WindowText, dimmed);
    result.setBrush(QPalette::Disabled, QPalette::ButtonText, dimmed);
    return result;
}

void drawNinePatchImage(const QImage& image, QPainter* painter, QRect target, int left, int top, int right,
                        int bottom)
{
    if (image.isNull())
        return;
    const int W = image.width();
    const int H = image.height();
    const int X = target.left();
    const int Y = target.top();
    const int TW = target.width();
    const int TH = target.height();
    // Corners are drawn at their source size, top and bottom edges stretch only in width, and side
    // columns stretch only in height; a border of 0 skips its pieces.
    if (top > 0) {
        painter->drawImage(QRect(X + left, Y, TW - left - right, top), image, QRect(left, 0, W - left - right, top));
        if (left > 0)
            painter->drawImage(QRect(X, Y, left, top), image, QRect(0, 0, left, top));
        if (right > 0)
            painter->drawImage(QRect(X + TW - right, Y, right, top), image, QRect(W - right, 0, right, top));
    }
    if (left > 0)
        painter->drawImage(QRect(X, Y + top, left, TH - top - bottom), image, QRect(0, top, left, H - top - bottom));
    // The centre stretches both ways: with a 30x30 image, borders of 10 and a 100x50 target, the
    // source's 10x10 centre fills 80x30 at (X+10, Y+10).
    painter->drawImage(QRect(X + left, Y + top, TW - left - right, TH - top - bottom), image,
                       QRect(left, top, W - left - right, H - top - bottom));
    if (right > 0) {
        painter->drawImage(QRect(X + TW - right, Y + top, right, TH - top - bottom), image,
                           QRect(W - right, top, right, H - top - bottom));
    }
    if (bottom > 0) {
        painter->drawImage(QRect(X + left, Y + TH - bottom, TW - left - right, bottom), image,
                           QRect(left, H - bottom, W - left - right, bottom));
        if (left > 0)
            painter->drawImage(QRect(X, Y + TH - bottom, left, bottom), image, QRect(0, H - bottom, left, bottom));
        if (right > 0) {
            painter->drawImage(QRect(X + TW - right, Y + TH - bottom, right, bottom), image,
                               QRect(W - right, H - bottom, right, bottom));
        }
    }
}
