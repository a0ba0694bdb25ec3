/*
 * Draws a label by hand in the bold panel font, with an optional 16x16 icon at its left. When
 * openExternalLinks is set it acts as a link: the enter and leave events set the hover state that
 * drives the underline and cursor, and a left press while hovered emits linkActivated.
 */
#include "zcfancylabel.h"

#include "panelcolors.h"

#include <QMouseEvent>
#include <QPainter>

ZcFancyLabel::ZcFancyLabel(QWidget* parent) : QLabel(parent, Qt::WindowFlags())
{
}

QSize ZcFancyLabel::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    // 2 pixels of padding, plus 18 for an icon (a 2-pixel offset and 16 wide): a 60-pixel text
    // with an icon asks for 2 + 18 + 60 + 2 = 82.
    int width = 2;
    int height = metrics.height();
    if (!m_icon.isNull()) {
        width += 18;
        height = qMax(18, height);
    }
    if (!text().isEmpty())
        width += metrics.horizontalAdvance(text()) + 2;
    return QSize(width, height);
}

void ZcFancyLabel::mousePressEvent(QMouseEvent* event)
{
    if (openExternalLinks() && m_hovered && event->button() == Qt::LeftButton)
        emit linkActivated();
}

void ZcFancyLabel::enterEvent(QEvent*)
{
    m_hovered = true;
    if (openExternalLinks())
        setCursor(Qt::PointingHandCursor);
    // repaint() redraws at once, so the underline follows the pointer without waiting for the
    // event loop.
    repaint();
}

void ZcFancyLabel::leaveEvent(QEvent*)
{
    m_hovered = false;
    if (openExternalLinks())
        setCursor(Qt::ArrowCursor);
    repaint();
}

void ZcFancyLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    int x = 0;
    if (!m_icon.isNull()) {
        painter.drawPixmap(2, (height() - 16) / 2, m_icon.pixmap(16, 16, QIcon::Normal, QIcon::Off));
        x = 18;
    }
    QFont panelFont = painter.font();
    panelFont.setPointSizeF(panelFontPointSize());
    panelFont.setBold(true);
    panelFont.setUnderline(openExternalLinks() && m_hovered);
    painter.setFont(panelFont);

    const bool enabled = isEnabled();
    const QRect textRect(x, 0, width() - x, height());
    // The first pass is the shadow; the second, one pixel higher in the panel foreground colour,
    // leaves it showing as a one-pixel edge beneath the text.
    painter.setPen(QColor(30, 30, 30, enabled ? 80 : 30));
    painter.drawText(textRect, int(alignment()), text());
    QColor foreground = panelForegroundColor();
    if (!enabled)
        foreground.setAlpha(80);
    painter.setPen(foreground);
    painter.translate(0, -1);
    painter.drawText(textRect, int(alignment()), text());
}
