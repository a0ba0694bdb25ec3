/*
 * Paints a header bar with the current date and time, repainted every 333 ms while shown, and an
 * optional close pixmap at its right end. Mouse moves track whether the cursor is over the close
 * pixmap's rectangle and repaint when that changes; a press while hovered emits timeToClose. The
 * text comes from the locale's long date-time format with withoutZone removing the zone name.
 */
#include "zccalendarheaderframe.h"

#include "zctimesource.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

ZcCalendarHeaderFrame::ZcCalendarHeaderFrame(QWidget* parent)
    : ZcFancyFrame(parent),
      m_closePixmap(QStringLiteral(":/Images/CloseButton_16.png")),
      m_closeHoverPixmap(QStringLiteral(":/Images/CloseButtonHover_16.png"))
{
    setMouseTracking(true);
    connect(&m_repaintTimer, &QTimer::timeout, this, &ZcCalendarHeaderFrame::onTimerTimeout);
    m_repaintTimer.setParent(this);
    m_repaintTimer.setInterval(333);
}

void ZcCalendarHeaderFrame::showEvent(QShowEvent* event)
{
    ZcFancyFrame::showEvent(event);
    m_repaintTimer.start();
}

void ZcCalendarHeaderFrame::hideEvent(QHideEvent* event)
{
    m_repaintTimer.stop();
    ZcFancyFrame::hideEvent(event);
}

ZcCalendarHeaderFrame::~ZcCalendarHeaderFrame() = default;

QRect ZcCalendarHeaderFrame::closeButtonRect() const
{
    // The pixmap is centred vertically and kept as far from the right edge as from the top: a
    // 32-pixel bar with a 16-pixel pixmap gives a margin of 8.
    const int margin = (height() - m_closePixmap.height()) / 2;
    return QRect(width() - m_closePixmap.width() - margin, margin, m_closePixmap.width(), m_closePixmap.height());
}

QString ZcCalendarHeaderFrame::dateTimeText()
{
    const QLocale locale;
    return locale.toString(ZcTimeSource::now(), withoutZone(locale.dateTimeFormat(QLocale::LongFormat)));
}

QString ZcCalendarHeaderFrame::withoutZone(const QString& format)
{
    // Drops every unquoted "t" (the zone name) with the blanks before it and
    // the brackets around it.
    QString result;
    bool quoted = false;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != QLatin1Char('t')) {
            result += c;
            continue;
        }
        // A run such as "tt" is one zone field and goes as a whole.
        while (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('t'))
            ++i;
        // Worked: "h:mm:ss AP (t)" becomes "h:mm:ss AP": the "(" is chopped, the ")" skipped, then
        // the blank before them removed. Quote characters toggle quoting and are kept, so a quoted
        // t stays.
        if (result.endsWith(QLatin1Char('(')) && i + 1 < format.size() && format.at(i + 1) == QLatin1Char(')')) {
            result.chop(1);
            ++i;
        }
        while (result.endsWith(QLatin1Char(' ')))
            result.chop(1);
    }
    // A zone at the very start leaves the blanks after it, which trimming removes.
    return result.trimmed();
}

void ZcCalendarHeaderFrame::onTimerTimeout()
{
    repaint();
}

void ZcCalendarHeaderFrame::mousePressEvent(QMouseEvent*)
{
    // m_closeHovered is set only by moves, so a press with no move over the button first does
    // nothing.
    if (m_closeButtonVisible && m_closeHovered)
        emit timeToClose();
}

void ZcCalendarHeaderFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_closeButtonVisible)
        return;
    const bool hovered = closeButtonRect().contains(event->pos());
    if (hovered != m_closeHovered) {
        m_closeHovered = hovered;
        repaint();
    }
}

void ZcCalendarHeaderFrame::paintEvent(QPaintEvent* event)
{
    ZcFancyFrame::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    const QString text = dateTimeText();
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    painter.setPen(QColor(0, 0, 0, 255));
    painter.drawText(QRect(11, 1, width(), height()), flags, text);
    painter.setPen(QColor(255, 255, 255, 255));
    painter.drawText(QRect(10, 0, width(), height()), flags, text);
    if (m_closeButtonVisible) {
        const QPixmap& pixmap = m_closeHovered ? m_closeHoverPixmap : m_closePixmap;
        const int margin = (height() - pixmap.height()) / 2;
        painter.drawPixmap(width() - pixmap.width() - margin, margin, pixmap);
    }
}
