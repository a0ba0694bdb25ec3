/*
 * Fades an overlay out over its parent. A time line counts frames from 1000 down to 0, and each
 * frame repaints the parent's window brush at opacity frame/1000, so frame 500 paints at half
 * strength. Painting frame 0 closes the widget, and WA_DeleteOnClose then deletes it.
 */
#include "zcfaderwidget.h"

#include <QPainter>
#include <QTimeLine>

ZcFaderWidget::ZcFaderWidget(QWidget* parent) : QWidget(parent)
{
    m_fadeBrush = parent ? parent->palette().brush(QPalette::Window) : QBrush(Qt::white);
    m_timeLine = new QTimeLine(333, this);
    m_timeLine->setFrameRange(1000, 0);
    connect(m_timeLine, &QTimeLine::frameChanged, this, QOverload<>::of(&QWidget::update));
    setAttribute(Qt::WA_DeleteOnClose);
    if (parent)
        resize(parent->size());
}

int ZcFaderWidget::fadeDuration() const
{
    return m_timeLine->duration();
}

void ZcFaderWidget::setFadeDuration(int milliseconds)
{
    m_timeLine->setDuration(milliseconds);
}

void ZcFaderWidget::start()
{
    m_timeLine->start();
    show();
}

void ZcFaderWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int frame = m_timeLine->currentFrame();
    painter.setOpacity(frame / 1000.0);
    painter.fillRect(rect(), m_fadeBrush);
    if (frame <= 0)
        close();
}
