/*
 * Busy overlay sized to its parent. A 100 ms timer advances a step counter and repaints, and the
 * paint draws twelve dots on a circle with the one at step mod 12 darker.
 */
#include "zcbusywidget.h"

#include <QPainter>

#include <cmath>

ZcBusyWidget::ZcBusyWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (parent)
        resize(parent->size());
    connect(&m_timer, &QTimer::timeout, this, &ZcBusyWidget::updateProgress);
    m_timer.start(100);
}

QRect ZcBusyWidget::dotRect(int i) const
{
    // Dots are 30 degrees apart on a radius of 30 around the centre; in a 200x100 widget, dot 0 is
    // at x = 30+100-10 = 120, y = 50-10 = 40.
    const double angle = i * 6.283185307179586 / 12;
    const int x = int(std::cos(angle) * 30 + width() / 2 - 10);
    const int y = int(std::sin(angle) * 30 + height() / 2 - 10);
    return QRect(x, y, 10, 10);
}

void ZcBusyWidget::updateProgress()
{
    ++m_step;
    // repaint draws at once rather than queueing an update.
    repaint();
}

void ZcBusyWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(0.5);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(0.8);
    painter.setPen(Qt::NoPen);
    const QBrush current(QColor(64, 64, 64));
    const QBrush other(QColor(128, 128, 128));
    for (int i = 0; i < 12; ++i) {
        painter.setBrush(m_step % 12 == i ? current : other);
        painter.drawEllipse(dotRect(i));
    }
}
