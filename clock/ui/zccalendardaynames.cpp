/*
 * Watches the calendar's month table viewport and, on each resize, sets the header to short day
 * names, falling back to single letters when any short name is wider than its column. fit can also
 * be called directly, as after a locale change; without a table view it does nothing.
 */
#include "zccalendardaynames.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QTableView>

ZcCalendarDayNames::ZcCalendarDayNames(QCalendarWidget* calendar)
    : QObject(calendar), m_calendar(calendar), m_view(calendar->findChild<QTableView*>())
{
    if (m_view)
        m_view->viewport()->installEventFilter(this);
}

void ZcCalendarDayNames::fit()
{
    if (!m_view)
        return;
    // Single letters are the last choice and stay set even when they do not fit either.
    for (const QCalendarWidget::HorizontalHeaderFormat format :
         {QCalendarWidget::ShortDayNames, QCalendarWidget::SingleLetterDayNames}) {
        m_calendar->setHorizontalHeaderFormat(format);
        if (namesFit())
            return;
    }
}

bool ZcCalendarDayNames::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fit();
    return QObject::eventFilter(watched, event);
}

bool ZcCalendarDayNames::namesFit() const
{
    // The columns share the table's width; a cell loses its grid line, and
    // the delegate elides a text wider than the rest less its margins.
    const QAbstractItemModel* model = m_view->model();
    const int columns = model->columnCount();
    if (columns <= 0)
        return true;
    const int margin = m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1;
    // Worked: a 350-pixel viewport with 7 columns, a grid and a margin of 3 leaves 350 / 7 - 1 - 6
    // = 43 pixels for each name.
    const int room = m_view->viewport()->width() / columns - (m_view->showGrid() ? 1 : 0) - 2 * margin;
    for (int column = 0; column < columns; ++column) {
        const QModelIndex index = model->index(0, column);
        const QFont font = index.data(Qt::FontRole).value<QFont>().resolve(m_view->font());
        if (QFontMetrics(font).horizontalAdvance(index.data().toString()) > room)
            return false;
    }
    return true;
}
