/*
 * Creates the calendar popup widget on demand and wires it to the rest of the application. The
 * clock's popupWanted signal calls calendar(), which on the first call makes the widget, hands it
 * to the calendar options so they apply width, colours and shown add-ons, gives it to the clock,
 * and connects its request signals to the settings window's pages. Later calls return the same
 * widget. The destructor deletes the widget after taking it back from the clock.
 */
#include "zccalendarpopup.h"

#include "zcalarmspage.h"
#include "zcalarmswidget.h"
#include "zccalendaroptions.h"
#include "zccalendarwidget.h"
#include "zchourpanewidget.h"
#include "zcmainwindow.h"
#include "zcnotespage.h"
#include "zcnoteswidget.h"
#include "zcsettingsdocument.h"
#include "zctimezonespage.h"

ZcCalendarPopup::ZcCalendarPopup(ZcMainWindow* window, ZcHourpaneWidget* clock, QObject* parent)
    : QObject(parent), m_window(window), m_clock(clock)
{
    connect(clock, &ZcHourpaneWidget::popupWanted, this, [this] { calendar(); });
}

ZcCalendarPopup::~ZcCalendarPopup()
{
    // Only detaches when the clock still holds this popup, so a popup set later by other code is
    // left in place.
    if (m_clock->popup() == m_calendar)
        m_clock->setPopup(nullptr);
    delete m_calendar;
}

ZcCalendarWidget* ZcCalendarPopup::calendar()
{
    if (m_calendar)
        return m_calendar;
    m_calendar = new ZcCalendarWidget();
    // Options are attached before the clock gets the widget, so it already carries the stored
    // width, colours and add-ons.
    m_window->settings()->calendarOptions()->setCalendar(m_calendar);
    m_clock->setPopup(m_calendar);
    // The pages that answer are built when first asked.
    ZcMainWindow* window = m_window;
    // Each connection uses the receiving window or page as its context, so the connection ends if
    // that object is destroyed.
    connect(m_calendar, &ZcCalendarWidget::clockSettingsRequied, window, [window] { window->on_actionClock_triggered(); });
    ZcTimezonesPage* timezones = window->page<ZcTimezonesPage>();
    connect(m_calendar, &ZcCalendarWidget::addTimezoneRequied, timezones,
            [timezones] { timezones->on_actionTimezoneAdd_triggered(); });
    ZcNotesPage* notes = window->page<ZcNotesPage>();
    connect(m_calendar, &ZcCalendarWidget::addNoteRequied, notes,
            [notes] { notes->notesWidget()->on_actionAddNote_triggered(); });
    connect(m_calendar, &ZcCalendarWidget::addDiaryEntryRequied, notes,
            [notes] { notes->notesWidget()->on_actionAddDiaryEntry_triggered(); });
    ZcAlarmsPage* alarms = window->page<ZcAlarmsPage>();
    connect(m_calendar, &ZcCalendarWidget::addAlarmRequied, alarms,
            [alarms] { alarms->alarmsWidget()->on_actionAlarmAdd_triggered(); });
    connect(m_calendar, &ZcCalendarWidget::addBirthdayRequied, alarms,
            [alarms] { alarms->alarmsWidget()->on_actionBirthdayAdd_triggered(); });
    return m_calendar;
}
