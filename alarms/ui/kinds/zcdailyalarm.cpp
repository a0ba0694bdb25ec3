/*
 * Implements a daily alarm whose state lives in widgets on m_form: one time edit and seven
 * checkable day buttons, Monday first. setDefaults, copyFrom and deserialize write these widgets.
 * nextAlarm, description and serialize read them directly, so no separate copy of the settings
 * exists. retranslateUi labels the buttons with the current locale's short day names.
 */
#include "zcdailyalarm.h"

#include "zcxmlserializer.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QTimeEdit>
#include <QToolButton>

ZcDailyAlarm::ZcDailyAlarm(QObject* parent)
    : ZaFormAlarm(parent)
    , m_timeEdit(new QTimeEdit(&m_form))
    , m_timeLabel(new QLabel(&m_form))
    , m_daysGroupBox(new QGroupBox(&m_form))
{
    auto* daysLayout = new QGridLayout(m_daysGroupBox);
    // Button index 0–6 matches QDate::dayOfWeek 1–7 minus one, with Monday as 1.
    for (int day = 0; day < 7; ++day) {
        auto* button = new QToolButton(m_daysGroupBox);
        button->setCheckable(true);
        daysLayout->addWidget(button, 0, day);
        m_dayButtons << button;
    }
    auto* layout = new QGridLayout(&m_form);
    layout->addWidget(m_timeLabel, 0, 0);
    layout->addWidget(m_timeEdit, 0, 1);
    layout->addWidget(m_daysGroupBox, 1, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);
    retranslateUi();
}

void ZcDailyAlarm::setDefaults()
{
    const QPair<QDate, QTime> ahead = roundedAhead(300, 5);
    m_timeEdit->setTime(ahead.second);
    for (int day = 0; day < 7; ++day)
        m_dayButtons.at(day)->setChecked(day + 1 == ahead.first.dayOfWeek());
}

void ZcDailyAlarm::copyFrom(const ZaAlarm* other)
{
    const auto* source = qobject_cast<const ZcDailyAlarm*>(other);
    // Copying from itself is skipped, as is copying from a different alarm kind.
    if (!source || source == this)
        return;
    m_timeEdit->setTime(source->m_timeEdit->time());
    for (int day = 0; day < 7; ++day)
        m_dayButtons.at(day)->setChecked(source->m_dayButtons.at(day)->isChecked());
}

ZaAlarm* ZcDailyAlarm::clone() const
{
    auto* copy = new ZcDailyAlarm();
    copy->copyFrom(this);
    return copy;
}

QDateTime ZcDailyAlarm::nextAlarm(const QDateTime& from) const
{
    if (!from.isValid())
        return QDateTime();
    const QTime time = m_timeEdit->time();
    // Eight days, k = 0 to 7, so a ticked weekday whose time has already passed today is still
    // found a week later. With only Monday ticked at 09:00 and from Monday 10:00, k = 0 fails and
    // k = 7 gives next Monday 09:00.
    for (int k = 0; k <= 7; ++k) {
        const QDate date = from.date().addDays(k);
        if (!m_dayButtons.at(date.dayOfWeek() - 1)->isChecked())
            continue;
        const QDateTime candidate = localDateTime(date, time);
        // Strictly after, so an alarm exactly at from is not returned again.
        if (candidate > from)
            return candidate;
    }
    // Reached only when no day is ticked.
    return QDateTime();
}

QString ZcDailyAlarm::description() const
{
    QString text = tr("Time: ") + shortTime(m_timeEdit->time()) + QLatin1Char(' ') + tr("Days: ");
    const QString separator = QStringLiteral(", ");
    for (const QToolButton* button : m_dayButtons) {
        if (button->isChecked())
            text += button->text() + separator;
    }
    // A trailing separator means at least one day was listed. With Mon and Wed ticked the text
    // ends "Days: Mon, Wed"; with none ticked it ends "Days: None".
    if (text.endsWith(separator))
        text.chop(separator.size());
    else
        text += tr("None");
    return text;
}

int ZcDailyAlarm::type() const { return DailyAlarm; }
int ZcDailyAlarm::lookBackSeconds() const { return 1; }
bool ZcDailyAlarm::autoDelete() const { return false; }
bool ZcDailyAlarm::showInCalendar() const { return false; }
bool ZcDailyAlarm::hasTasks() const { return true; }

bool ZcDailyAlarm::serialize(ZcXmlSerializer* serializer)
{
    serializer->setValue(QStringLiteral("Time"), m_timeEdit->time());
    // Keys are WeekButton1 to WeekButton7, Monday first.
    for (int day = 0; day < 7; ++day)
        serializer->setValue(QStringLiteral("WeekButton") + QString::number(day + 1), m_dayButtons.at(day)->isChecked());
    return true;
}

bool ZcDailyAlarm::deserialize(ZcXmlSerializer* serializer)
{
    loadTime(serializer, QStringLiteral("Time"), m_timeEdit);
    for (int day = 0; day < 7; ++day) {
        const QString key = QStringLiteral("WeekButton") + QString::number(day + 1);
        // A missing key gives an invalid QVariant, whose toBool is false, so that day is unticked.
        m_dayButtons.at(day)->setChecked(serializer->value(key).toBool());
    }
    return true;
}

void ZcDailyAlarm::retranslateUi()
{
    m_timeLabel->setText(tr("Time"));
    m_daysGroupBox->setTitle(tr("Days of week"));
    // A default-constructed QLocale follows the application's current default locale.
    const QLocale locale;
    for (int day = 0; day < 7; ++day)
        m_dayButtons.at(day)->setText(locale.dayName(day + 1, QLocale::ShortFormat));
}
