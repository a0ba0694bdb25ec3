/*
 * Paints a sample string centred in the frame, first in half-transparent grey one pixel down and
 * right as a shadow, then in the text colour. The font is resized on each resize.
 */
#include "zcfontpreviewframe.h"

#include <QPainter>
#include <QResizeEvent>

ZcFontPreviewFrame::ZcFontPreviewFrame(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags()),
      m_sampleText(QStringLiteral("1234567890:.-ABC")),
      m_font(QStringLiteral("Arial")),
      m_textColor(0, 0, 0, 255)
{
}

void ZcFontPreviewFrame::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setFont(m_font);
        const int flags = Qt::AlignHCenter | Qt::AlignVCenter;
        painter.setPen(QColor(128, 128, 128, 128));
        painter.drawText(QRect(1, 1, width(), height()), flags, m_sampleText);
        painter.setPen(m_textColor);
        painter.drawText(QRect(0, 0, width(), height()), flags, m_sampleText);
    }
    QFrame::paintEvent(event);
}

void ZcFontPreviewFrame::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size();
    m_pixelSize = 1;
    m_font.setPixelSize(m_pixelSize);
    QFontMetrics metrics(m_font, this);
    // The size grows one pixel at a time while the text is narrower than the width minus 12 and
    // the size is below the height minus 12. In a frame 100 high, it stops at 88 at the most, and
    // the step back leaves 87.
    while (metrics.horizontalAdvance(m_sampleText) < size.width() - 12 && m_font.pixelSize() < size.height() - 12) {
        ++m_pixelSize;
        m_font.setPixelSize(m_pixelSize);
        metrics = QFontMetrics(m_font, this);
    }
    // The loop stops one step past the fitting size; at least 1 stays valid.
    m_pixelSize = qMax(1, m_pixelSize - 1);
    m_font.setPixelSize(m_pixelSize);
}
