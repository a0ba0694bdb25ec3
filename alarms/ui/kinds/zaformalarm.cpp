/*
 * Shared plumbing for alarm kinds that are backed by a form. The options widget is the kind's own
 * member form; because that member is mutable, const code can hand out a non-const pointer to it.
 * The helpers format times and dates, compute a rounded default moment, and load stored values
 * without overwriting an editor when the data is bad.
 */
#include "zaformalarm.h"

#include "zctimesource.h"
#include "zcxmlserializer.h"

#include <QDateTime>
#include <QDateEdit>
#include <QLocale>
#include <QTimeEdit>

ZaFormAlarm::ZaFormAlarm(QObject* parent)
    : ZaAlarm(parent)
{
    // The form's language-change signal is forwarded to the kind's retranslateUi(), which
    // subclasses override to relabel their editors.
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
    // Integer division truncates: minute 17 with step 5 gives 17/5*5 = 15, so minuteStep must be
    // positive.
    return qMakePair(ahead.date(), QTime(time.hour(), time.minute() / minuteStep * minuteStep));
}

void ZaFormAlarm::loadDate(ZcXmlSerializer* serializer, const QString& key, QDateEdit* edit)
{
    // toDate() on a missing key gives an invalid date, which the check below skips.
    const QDate date = serializer->value(key).toDate();
    if (date.isValid())
        edit->setDate(date);
}

void ZaFormAlarm::loadTime(ZcXmlSerializer* serializer, const QString& key, QTimeEdit* edit)
{
    const QTime time = serializer->value(key).toTime();
    if (time.isValid())
        edit->setTime(time);
}
