#ifndef ZCALARMOPTIONS_H
#define ZCALARMOPTIONS_H

#include <QObject>

class QAction;

// The global alarm options, held here whether or not the Alarms page exists:
// alarms disabled, skipped alarms shown, the events' and birthdays'
// sub-reminders, and whether the page's option group is collapsed. Each
// option's effect on the alarm manager is applied here; views only show the
// options and change them.
//
// Two roads change an option. The set...() setters restore stored options:
// what they change in the sub-reminders is applied once, when control returns
// to the event loop, and only where the restored state differs. The
// change...() slots are the user's: they act at once.
class ZcAlarmOptions : public QObject
{
    Q_OBJECT

public:
    // The range of the events' reminder, in minutes before the event.
    static constexpr int minimumRemindMinutes = 1;
    static constexpr int maximumRemindMinutes = 60;

    explicit ZcAlarmOptions(QObject* parent = nullptr);
    ~ZcAlarmOptions() override;

    bool isAlarmSettingsCollapsed() const { return m_collapsed; }
    bool isAlarmsDisabled() const { return m_alarmsDisabled; }
    bool isShowSkippedAlarms() const { return m_showSkipped; }
    bool isEventRemind() const { return m_eventRemind; }
    int eventRemindMinutes() const { return m_minutes; }
    bool isBirthdayRemindTwoWeeks() const { return m_twoWeeks; }
    bool isBirthdayRemindTwoDays() const { return m_twoDays; }

    // Restoring stored options. A change asks to be saved like the user's,
    // but for the collapsed group.
    void setAlarmSettingsCollapsed(bool collapsed);
    void setAlarmsDisabled(bool disabled);
    // Tells the manager even when the option does not change.
    void setShowSkippedAlarms(bool show);
    void setEventRemind(bool remind);
    // Out of range minutes are brought to the nearest bound.
    void setEventRemindMinutes(int minutes);
    void setBirthdayRemindTwoWeeks(bool remind);
    void setBirthdayRemindTwoDays(bool remind);

    // The checkable entries of the clock's menu; they show and change the
    // options like the page's check boxes.
    QAction* disableAlarmsAction() const { return m_disableAlarmsAction; }
    QAction* showSkippedAlarmsAction() const { return m_showSkippedAlarmsAction; }

    // Sets the entries' texts in the current language.
    void retranslate();

signals:
    // Some option changed, by either road.
    void changed();
    void saveSettings();

public slots:
    // The user's changes: each acts at once and asks to be saved when the option changes.
    void changeAlarmSettingsCollapsed(bool collapsed);
    void changeAlarmsDisabled(bool disabled);
    void changeShowSkippedAlarms(bool show);
    void changeEventRemind(bool remind);
    void changeEventRemindMinutes(int minutes);
    void changeBirthdayRemindTwoWeeks(bool remind);
    void changeBirthdayRemindTwoDays(bool remind);

private:
    // The sub-reminder options as they stood before a restore.
    struct ZsReminderState {
        bool eventRemind = false;
        int minutes = 0;
        bool twoWeeks = false;
        bool twoDays = false;
    };

    QAction* optionAction(const char* name, void (ZcAlarmOptions::*slot)(bool));
    // Tells the manager the birthdays' reminders unless they are held.
    void changeBirthdayReminders(bool& option, bool remind);
    void announce();
    // Holds the sub-reminder changes until the event loop runs again.
    void holdReminders();
    void applyHeldReminders();

    bool m_collapsed = false;
    bool m_alarmsDisabled = false;
    bool m_showSkipped; // the manager's default until restored
    bool m_eventRemind = false;
    int m_minutes = 5;
    bool m_twoWeeks = false;
    bool m_twoDays = false;

    QAction* m_disableAlarmsAction;
    QAction* m_showSkippedAlarmsAction;

    bool m_held = false;
    ZsReminderState m_beforeRestore;
};

#endif
