/*
 * Base of the per-kind option forms. create() maps an alarm's type id to the form class for that
 * kind. commit() and holdsRefusal() find every date and time field among the child widgets, so a
 * subclass needs no registration for its fields. holdsRefusal() commits first, so a refusal
 * reflects the latest typing.
 */
#include "zaalarmform.h"

#include "zaalarm.h"
#include "zcannualyalarmform.h"
#include "zcbirthdayform.h"
#include "zcdailyalarmform.h"
#include "zcdatetimealarmform.h"
#include "zcdatetimefield.h"
#include "zcmonthlyalarmform.h"
#include "zcreminderform.h"
#include "zcweeklyalarmform.h"
#include "zcwindowedalarmform.h"

ZaAlarmForm::ZaAlarmForm(QWidget* parent)
    : ZcWidget(parent)
{
    // translate() runs on each retranslateUi signal; the yearly form also calls it from its
    // constructor to fill its texts.
    connect(this, &ZcWidget::retranslateUi, this, &ZaAlarmForm::translate);
}

ZaAlarmForm::~ZaAlarmForm() = default;

void ZaAlarmForm::commit()
{
    for (ZcDateTimeField* field : findChildren<ZcDateTimeField*>())
        field->commit();
}

bool ZaAlarmForm::holdsRefusal()
{
    commit();
    // The first refused field in findChildren order takes the focus, and later fields are not
    // checked.
    for (ZcDateTimeField* field : findChildren<ZcDateTimeField*>()) {
        if (field->isRefused()) {
            field->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

ZaAlarmForm* ZaAlarmForm::create(int type, QWidget* parent)
{
    switch (type) {
    // The one-off alarm and the event share one form class, told apart by the type passed in.
    case ZaAlarm::OnceAlarm:
    case ZaAlarm::Event:
        return new ZcDateTimeAlarmForm(type, parent);
    case ZaAlarm::HourlyAlarm:
    case ZaAlarm::PeriodicAlarm:
        return new ZcWindowedAlarmForm(type, parent);
    case ZaAlarm::DailyAlarm:
        return new ZcDailyAlarmForm(parent);
    case ZaAlarm::WeeklyAlarm:
        return new ZcWeeklyAlarmForm(parent);
    case ZaAlarm::MonthlyAlarm:
        return new ZcMonthlyAlarmForm(parent);
    case ZaAlarm::AnnualyAlarm:
        return new ZcAnnualyAlarmForm(parent);
    case ZaAlarm::Reminder:
        return new ZcReminderForm(parent);
    case ZaAlarm::Birthday:
        return new ZcBirthdayForm(parent);
    default:
        return nullptr;
    }
}
