/*
 * Shared base of the alarm kinds whose settings live on a form: it owns the form and icon that
 * subclasses fill, forwards the form's retranslateUi signal to the alarm, and offers locale
 * formatting and a rounded default moment.
 */
#include "zaformalarm.h"

#include "zctimesource.h"

#include <QDateTime>
#include <QLocale>

ZaFormAlarm::ZaFormAlarm(QObject* parent)
    : ZaAlarm(parent)
{
    connect(&m_form, &ZcWidget::retranslateUi, this, &ZaAlarm::retranslateUi);
}

ZaFormAlarm::~ZaFormAlarm() = default;

const QIcon& ZaFormAlarm::icon() const
{
    return m_icon;
}

QWidget* ZaFormAlarm::optionsWidget() const
{
    return &m_form;
}

QString ZaFormAlarm::shortTime(const QTime& time)
{
    return QLocale().toString(time, QLocale::ShortFormat);
}

QString ZaFormAlarm::shortDate(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

QPair<QDate, QTime> ZaFormAlarm::roundedAhead(int seconds, int minuteStep)
{
    const QDateTime ahead = ZcTimeSource::now().addSecs(seconds);
    const QTime time = ahead.time();
    // Minutes are rounded down to the step and seconds dropped: 12:58 plus 300 seconds is 13:03,
    // which gives 13:00 with a step of 5.
    return qMakePair(ahead.date(), QTime(time.hour(), time.minute() / minuteStep * minuteStep));
}
