/*
 * Holds the global alarm options and passes each one's effect on to ZcAlarmManager. Restore
 * setters route into the same change slots the user triggers, but the sub-reminder setters first
 * call holdReminders. That snapshots the old reminder state and queues applyHeldReminders, so the
 * manager is told once, after the restore, and only of real differences. Each real change emits
 * changed and saveSettings, except a restored collapse, which emits only changed.
 */
#include "zcalarmoptions.h"

#include "zcalarmmanager.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>
#include <QtGlobal>

ZcAlarmOptions::ZcAlarmOptions(QObject* parent)
    : QObject(parent),
      m_showSkipped(ZcAlarmManager::showSkippedByDefault)
{
    m_disableAlarmsAction = optionAction("actionDisableAlarms", &ZcAlarmOptions::changeAlarmsDisabled);
    m_showSkippedAlarmsAction = optionAction("actionShowSkippedAlarms", &ZcAlarmOptions::changeShowSkippedAlarms);
    m_showSkippedAlarmsAction->setChecked(m_showSkipped);
    retranslate();
}

ZcAlarmOptions::~ZcAlarmOptions() = default;

QAction* ZcAlarmOptions::optionAction(const char* name, void (ZcAlarmOptions::*slot)(bool))
{
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    // triggered passes the checked state to the change slot.
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void ZcAlarmOptions::retranslate()
{
    // The page's own texts: the check boxes and the menu entries read alike.
    m_disableAlarmsAction->setText(QCoreApplication::translate("ZcAlarmsWidget", "Disable alarms"));
    m_showSkippedAlarmsAction->setText(QCoreApplication::translate("ZcAlarmsWidget", "Show skipped alarms"));
}

void ZcAlarmOptions::announce()
{
    emit changed();
    emit saveSettings();
}

// Restoring.

void ZcAlarmOptions::setAlarmSettingsCollapsed(bool collapsed)
{
    // A restored collapse emits changed but asks for no save.
    if (collapsed == m_collapsed)
        return;
    m_collapsed = collapsed;
    emit changed();
}

void ZcAlarmOptions::setAlarmsDisabled(bool disabled)
{
    // This takes the user's path, so a change is also announced and saved.
    changeAlarmsDisabled(disabled);
}

void ZcAlarmOptions::setShowSkippedAlarms(bool show)
{
    changeShowSkippedAlarms(show);
    // The manager is told here as well because changeShowSkippedAlarms returns early when the
    // value is already set.
    ZcAlarmManager::instance()->setShowSkipped(show);
}

void ZcAlarmOptions::setEventRemind(bool remind)
{
    // The hold comes first, so the snapshot holds the state before this change.
    holdReminders();
    changeEventRemind(remind);
}

void ZcAlarmOptions::setEventRemindMinutes(int minutes)
{
    holdReminders();
    changeEventRemindMinutes(minutes);
}

void ZcAlarmOptions::setBirthdayRemindTwoWeeks(bool remind)
{
    holdReminders();
    changeBirthdayRemindTwoWeeks(remind);
}

void ZcAlarmOptions::setBirthdayRemindTwoDays(bool remind)
{
    holdReminders();
    changeBirthdayRemindTwoDays(remind);
}

void ZcAlarmOptions::holdReminders()
{
    // Only the first setter of a burst takes the snapshot and queues the single-shot apply.
    if (m_held)
        return;
    m_held = true;
    m_beforeRestore.eventRemind = m_eventRemind;
    m_beforeRestore.minutes = m_minutes;
    m_beforeRestore.twoWeeks = m_twoWeeks;
    m_beforeRestore.twoDays = m_twoDays;
    QTimer::singleShot(0, this, &ZcAlarmOptions::applyHeldReminders);
}

void ZcAlarmOptions::applyHeldReminders()
{
    if (!m_held)
        return;
    m_held = false;
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    const ZsReminderState& before = m_beforeRestore;
    // For example, if before.eventRemind was false and the restored value is true with 10 minutes,
    // addEventReminders(10) runs once. An unchanged true with 5 minutes does nothing.
    if (m_eventRemind && (!before.eventRemind || before.minutes != m_minutes))
        manager->addEventReminders(m_minutes);
    else if (!m_eventRemind && before.eventRemind)
        manager->removeEventReminders();
    if (before.twoWeeks != m_twoWeeks || before.twoDays != m_twoDays)
        manager->setBirthdayReminders(m_twoWeeks, m_twoDays);
}

// The user's changes.

void ZcAlarmOptions::changeAlarmSettingsCollapsed(bool collapsed)
{
    if (collapsed == m_collapsed)
        return;
    m_collapsed = collapsed;
    announce();
}

void ZcAlarmOptions::changeAlarmsDisabled(bool disabled)
{
    // The entry's check mark is set even when nothing changes, so it follows the caller.
    m_disableAlarmsAction->setChecked(disabled);
    if (disabled == m_alarmsDisabled)
        return;
    m_alarmsDisabled = disabled;
    // The show-skipped entry is greyed out while alarms are disabled.
    m_showSkippedAlarmsAction->setEnabled(!disabled);
    ZcAlarmManager::instance()->setAlarmsEnabled(!disabled);
    announce();
}

void ZcAlarmOptions::changeShowSkippedAlarms(bool show)
{
    m_showSkippedAlarmsAction->setChecked(show);
    if (show == m_showSkipped)
        return;
    m_showSkipped = show;
    ZcAlarmManager::instance()->setShowSkipped(show);
    announce();
}

void ZcAlarmOptions::changeEventRemind(bool remind)
{
    if (remind == m_eventRemind)
        return;
    m_eventRemind = remind;
    // While held, the manager is told later by applyHeldReminders.
    if (!m_held) {
        if (remind)
            ZcAlarmManager::instance()->addEventReminders(m_minutes);
        else
            ZcAlarmManager::instance()->removeEventReminders();
    }
    announce();
}

void ZcAlarmOptions::changeEventRemindMinutes(int minutes)
{
    // For example, 90 becomes 60 and 0 becomes 1.
    minutes = qBound(minimumRemindMinutes, minutes, maximumRemindMinutes);
    if (minutes == m_minutes)
        return;
    m_minutes = minutes;
    if (m_eventRemind && !m_held)
        ZcAlarmManager::instance()->addEventReminders(minutes);
    announce();
}

void ZcAlarmOptions::changeBirthdayRemindTwoWeeks(bool remind)
{
    changeBirthdayReminders(m_twoWeeks, remind);
}

void ZcAlarmOptions::changeBirthdayRemindTwoDays(bool remind)
{
    changeBirthdayReminders(m_twoDays, remind);
}

// option refers to one of the two birthday members, so one routine serves both, and the manager
// always gets both values.
void ZcAlarmOptions::changeBirthdayReminders(bool& option, bool remind)
{
    if (remind == option)
        return;
    option = remind;
    if (!m_held)
        ZcAlarmManager::instance()->setBirthdayReminders(m_twoWeeks, m_twoDays);
    announce();
}
