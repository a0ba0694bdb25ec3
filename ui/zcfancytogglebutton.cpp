/*
 * Draws a checkable push button in two layers. The style sheet's border images paint the
 * background, and their 19-pixel left border forms the number strip. paintEvent then writes the
 * number centred in that strip and the elided text beside it.
 */
#include "zcfancytogglebutton.h"

#include <QApplication>
#include <QPainter>

ZcFancyToggleButton::ZcFancyToggleButton(int number, const QString& text, QWidget* parent)
    : QPushButton(parent), m_numberText(QString::number(number)), m_text(text)
{
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);
    setStyleSheet(QStringLiteral(
        "QPushButton { border-image: url(:/images/panel_button.png) 2 2 2 19; border-width: 2px 2px 2px 19px; "
        "padding-left: -17; padding-right: 4 } "
        "QPushButton:checked { border-image: url(:/images/panel_button_checked.png) 2 2 2 19 } "
        "QPushButton:checked:hover { border-image: url(:/images/panel_button_checked_hover.png) 2 2 2 19 } "
        "QPushButton:pressed:hover { border-image: url(:/images/panel_button_pressed.png) 2 2 2 19 } "
        "QPushButton:hover { border-image: url(:/images/panel_button_hover.png) 2 2 2 19 } "));
}

QSize ZcFancyToggleButton::sizeHint() const
{
    ensurePolished();
    const QSize text = fontMetrics().size(Qt::TextSingleLine, m_text);
    // Width adds 26 for the strip, the text offset and a right margin, and height adds 4. A text
    // of 80×16 gives 106×20, unless the global strut is larger.
    return QSize(text.width() + 26, text.height() + 4).expandedTo(QApplication::globalStrut());
}

void ZcFancyToggleButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    const QFontMetrics metrics = fontMetrics();
    // Baseline that centres one text line: height 20, line height 16 and ascent 12 give
    // (20-16+1)/2+12 = 14.
    const int y = (height() - metrics.height() + 1) / 2 + metrics.ascent();
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(Qt::white);
    // The number is centred in the 20-pixel strip and is always white.
    painter.drawText((20 - metrics.horizontalAdvance(m_numberText)) / 2, y, m_numberText);
    if (!isChecked())
        painter.setPen(Qt::black);
    // The text starts at 22 and is elided to fit the width, less one pixel.
    painter.drawText(22, y, metrics.elidedText(m_text, Qt::ElideRight, width() - 22 - 1));
}
