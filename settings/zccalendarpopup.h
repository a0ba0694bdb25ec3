#ifndef ZCCALENDARPOPUP_H
#define ZCCALENDARPOPUP_H

#include <QObject>

class ZcCalendarWidget;
class ZcHourpaneWidget;
class ZcMainWindow;

// The taskbar clock's calendar popup, built when first needed: the clock's
// first click. It shows the calendar options, and its links open the settings
// window's pages and their Add dialogs.
class ZcCalendarPopup : public QObject
{
    Q_OBJECT

public:
    ZcCalendarPopup(ZcMainWindow* window, ZcHourpaneWidget* clock, QObject* parent = nullptr);
    ~ZcCalendarPopup() override;

    // The popup, built and handed to the clock on the first call.
    ZcCalendarWidget* calendar();

private:
    ZcMainWindow* m_window;
    ZcHourpaneWidget* m_clock;
    ZcCalendarWidget* m_calendar = nullptr;
};

#endif
