/*
 * Colour swatch label. Pressing opens the colour dialog, and a valid choice is stored, ticks a
 * check box buddy and emits the old and new colours. Hover state dims or undims the drop-down
 * arrow, and mouse moves show the colour as hex in a tool tip.
 */
#include "zccolorlabel.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

ZcColorLabel::ZcColorLabel(QObject* buddy, QWidget* parent)
    : QLabel(parent, Qt::WindowFlags()),
      m_buddy(buddy),
      m_arrow(QStringLiteral(":/Images/ColorDownArrow_10.png")),
      m_color(Qt::black)
{
    // Without tracking, mouseMoveEvent would only fire while a button is held, so the tool tip
    // would not follow the pointer.
    setMouseTracking(true);
}

void ZcColorLabel::setColor(const QColor& color, bool checkBuddy)
{
    m_color = color;
    repaint();
    if (checkBuddy) {
        if (auto* box = qobject_cast<QCheckBox*>(m_buddy))
            box->setChecked(true);
    }
}

QString ZcColorLabel::colorText() const
{
    // Each channel becomes two hex digits padded with '0': (255, 128, 0) gives "#FF8000"; alpha is
    // left out.
    return QStringLiteral("#%1%2%3")
        .arg(m_color.red(), 2, 16, QLatin1Char('0'))
        .arg(m_color.green(), 2, 16, QLatin1Char('0'))
        .arg(m_color.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

void ZcColorLabel::mousePressEvent(QMouseEvent* event)
{
    const QColor chosen = QColorDialog::getColor(m_color, this);
    // A cancelled dialog returns an invalid colour, so the colour stays and nothing is emitted.
    if (chosen.isValid()) {
        const QColor old = m_color;
        setColor(chosen, true);
        emit colorChanged(old, chosen);
    }
    event->accept();
}

void ZcColorLabel::mouseMoveEvent(QMouseEvent* event)
{
    QToolTip::showText(event->globalPos(), colorText(), this);
}

void ZcColorLabel::enterEvent(QEvent* event)
{
    m_hovered = true;
    repaint();
    event->accept();
}

void ZcColorLabel::leaveEvent(QEvent* event)
{
    m_hovered = false;
    repaint();
    event->accept();
}

void ZcColorLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect().adjusted(2, 2, -2, -2), m_color);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, width() - 1, height() - 1);
    if (isEnabled() && !m_arrow.isNull()) {
        // The arrow is drawn at 0.8 opacity unless hovered, at the bottom-right corner.
        if (!m_hovered)
            painter.setOpacity(0.8);
        painter.drawPixmap(width() - m_arrow.width(), height() - m_arrow.height(), m_arrow);
    }
    // A half-transparent white wash over everything marks the disabled state.
    if (!isEnabled())
        painter.fillRect(rect(), QColor(255, 255, 255, 128));
}
