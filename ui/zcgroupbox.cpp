/*
 * Turns a checkable group box into a collapsible panel. Mouse tracking keeps a hovered flag for
 * the arrow at the header's right end. A press on the hovered arrow toggles the checked state, and
 * collapsing caps the maximum height at the header height while keeping the earlier cap to
 * restore. A box that is not checkable paints as a plain group box.
 */
#include "zcgroupbox.h"

#include "panelcolors.h"

#include <QMouseEvent>
#include <QPainter>

ZcGroupBox::ZcGroupBox(QWidget* parent)
    : QGroupBox(parent),
      m_downArrow(QStringLiteral(":/Images/GroupDownArrow_10.png")),
      m_upArrow(QStringLiteral(":/Images/GroupUpArrow_10.png")),
      m_savedMaximumHeight(maximumHeight())
{
    setMouseTracking(true);
}

int ZcGroupBox::headerHeight() const
{
    // The header is the taller of a text line and the arrow, plus 6: a 16-pixel font and a
    // 10-pixel arrow give 22.
    return qMax(fontMetrics().height() + 6, m_downArrow.height() + 6);
}

QRect ZcGroupBox::arrowRect() const
{
    const QSize arrow = m_downArrow.size();
    // The arrow sits 4 pixels from the right edge, centred vertically in the header.
    return QRect(width() - arrow.width() - 4, (headerHeight() - arrow.height()) / 2, arrow.width(), arrow.height());
}

void ZcGroupBox::setCollapsed(bool collapsed)
{
    setChecked(!collapsed);
    if (collapsed) {
        if (!m_heightSaved) {
            m_savedMaximumHeight = maximumHeight();
            m_heightSaved = true;
        }
        setMaximumHeight(headerHeight());
    } else {
        setMaximumHeight(m_savedMaximumHeight);
        m_heightSaved = false;
    }
    update();
}

void ZcGroupBox::mousePressEvent(QMouseEvent* event)
{
    if (!m_arrowHovered) {
        QGroupBox::mousePressEvent(event);
        return;
    }
    // setCollapsed applies the same checked state again, so only the height changes there; the
    // signal follows the final state.
    setChecked(!isChecked());
    setCollapsed(!isChecked());
    if (isChecked())
        emit expanded();
    else
        emit collapsed();
}

void ZcGroupBox::mouseMoveEvent(QMouseEvent* event)
{
    const bool over = arrowRect().contains(event->pos());
    if (!m_arrowHovered && over) {
        m_arrowHovered = true;
        // repaint redraws at once, so the arrow's opacity follows the cursor without delay.
        repaint();
    } else if (m_arrowHovered && !over) {
        m_arrowHovered = false;
        repaint();
    }
    QGroupBox::mouseMoveEvent(event);
}

void ZcGroupBox::paintEvent(QPaintEvent* event)
{
    if (!isCheckable()) {
        QGroupBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect r(0, 0, width(), height());
    const QRect header(0, 0, width(), headerHeight());
    paintHorizontalPanelGradient(&painter, header, header);
    painter.setPen(panelForegroundColor());
    // The title starts 10 pixels in and 3 pixels down from the header's top.
    painter.drawText(header.adjusted(10, 3, 0, 0), int(alignment()), title());
    painter.setPen(panelEdgeColor());
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    // The arrow is at half opacity unless hovered; it points up when expanded and down when
    // collapsed.
    if (!m_arrowHovered)
        painter.setOpacity(0.5);
    painter.drawPixmap(arrowRect().topLeft(), isChecked() ? m_upArrow : m_downArrow);
}
