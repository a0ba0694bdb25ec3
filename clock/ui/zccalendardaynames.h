#ifndef ZCCALENDARDAYNAMES_H
#define ZCCALENDARDAYNAMES_H

#include <QObject>

class QCalendarWidget;
class QTableView;

// Keeps the day names heading a month calendar whole: the locale's short
// names where every one fits its column, else its narrow ones. Looks again
// whenever the month's table changes its width.
class ZcCalendarDayNames : public QObject
{
    Q_OBJECT

public:
    explicit ZcCalendarDayNames(QCalendarWidget* calendar);

    // Chooses the names for the present width, font and locale.
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool namesFit() const;

    QCalendarWidget* m_calendar;
    QTableView* m_view;
};

#endif
