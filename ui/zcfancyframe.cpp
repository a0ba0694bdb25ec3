/*
 * Paints the frame entirely itself: a horizontal panel gradient over the whole rectangle, then
 * highlight lines chosen by frameShape; any other shape gets the gradient alone.
 */
#include "zcfancyframe.h"

#include "panelcolors.h"

#include <QLinearGradient>
#include <QPainter>

ZcFancyFrame::ZcFancyFrame(QWidget* parent) : QFrame(parent, Qt::WindowFlags())
{
}

void ZcFancyFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    // The gradient runs from the right edge to the left, so stop 0 (light) lies at the right, stop
    // 1 (dark) at the left, and the base colour about 30% in from the right.
    QLinearGradient gradient(r.topRight(), r.topLeft());
    gradient.setColorAt(0, panelLightColor());
    gradient.setColorAt(0.301, panelBaseColor());
    gradient.setColorAt(1, panelDarkColor());
    painter.fillRect(r, gradient);

    const QColor light(255, 255, 255, 80);
    switch (frameShape()) {
    case QFrame::StyledPanel:
        painter.setPen(light);
        painter.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
        painter.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        painter.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
        painter.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        break;
    case QFrame::HLine:
        painter.setPen(light);
        // Left to right puts the black line on the top row with the light one just below it; right
        // to left moves the pair to the bottom row, light above black.
        if (layoutDirection() == Qt::LeftToRight) {
            painter.drawLine(r.topLeft() + QPoint(0, 1), r.topRight() + QPoint(0, 1));
            painter.setPen(Qt::black);
            painter.drawLine(r.topLeft(), r.topRight());
        } else {
            painter.drawLine(r.bottomLeft() - QPoint(0, 1), r.bottomRight() - QPoint(0, 1));
            painter.setPen(Qt::black);
            painter.drawLine(r.bottomLeft(), r.bottomRight());
        }
        break;
    default:
        break;
    }
}
