/*
 * A one-shot alarm kind that keeps most of its settings inside its own editing widgets. These are
 * a minutes spin box and a plain-text description, placed on the inherited m_form. The due time is
 * m_start plus the spin box's minutes. Settings arrive through setDefaults, copyFrom, setData or
 * deserialize. nextAlarm, data, description, title and serialize read the same widgets back. Once
 * m_processed is set, nextAlarm yields no time at all.
 */
#include "zcreminder.h"

#include "zctimesource.h"
#include "zcxmlserializer.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTextEdit>

// The four widgets are children of m_form, so the form owns and deletes them.
ZcReminder::ZcReminder(QObject* parent)
    : ZaFormAlarm(parent)
    , m_minutesSpinBox(new QSpinBox(&m_form))
    , m_descriptionEdit(new QTextEdit(&m_form))
    , m_minutesLabel(new QLabel(&m_form))
    , m_descriptionLabel(new QLabel(&m_form))
{
    m_icon.addFile(QStringLiteral(":/Images/ReminderIcon_16.png"));
    // QSpinBox clamps setValue to this range, so a 0 or missing value from setData or deserialize
    // becomes 1 minute.
    m_minutesSpinBox->setRange(1, 99999);
    // Pasted text stays plain, so toPlainText returns what the user sees.
    m_descriptionEdit->setAcceptRichText(false);
    auto* layout = new QGridLayout(&m_form);
    layout->addWidget(m_minutesLabel, 0, 0);
    layout->addWidget(m_minutesSpinBox, 0, 1);
    layout->addWidget(m_descriptionLabel, 1, 0);
    layout->addWidget(m_descriptionEdit, 2, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    // This runs last because it writes into the labels and the spin box built above.
    retranslateUi();
}

void ZcReminder::setDefaults()
{
    // A fresh reminder counts from now, so with the 5 minutes below it is due five minutes after
    // it was created.
    m_start = ZcTimeSource::now();
    m_minutesSpinBox->setValue(5);
    m_descriptionEdit->setPlainText(tr("It's time to ..."));
    m_processed = false;
}

void ZcReminder::copyFrom(const ZaAlarm* other)
{
    const auto* source = qobject_cast<const ZcReminder*>(other);
    // A null pointer, another kind or the object itself leaves everything unchanged.
    if (!source || source == this)
        return;
    m_start = source->m_start;
    m_minutesSpinBox->setValue(source->m_minutesSpinBox->value());
    m_descriptionEdit->setPlainText(source->m_descriptionEdit->toPlainText());
    m_processed = source->m_processed;
}

ZaAlarm* ZcReminder::clone() const
{
    // The copy has no parent, so the caller owns it.
    auto* copy = new ZcReminder();
    copy->copyFrom(this);
    return copy;
}

QDateTime ZcReminder::nextAlarm(const QDateTime& from) const
{
    // A processed reminder or one with no start has no next time, shown by an invalid QDateTime.
    if (m_processed || !m_start.isValid())
        return QDateTime();
    // The value is widened before multiplying. For example, a start of 10:00 with 5 minutes gives
    // 10:05.
    const QDateTime occurrence = m_start.addSecs(qint64(m_minutesSpinBox->value()) * 60);
    // An invalid from sets no lower bound. A from equal to the occurrence still returns it, and
    // only a later from drops it.
    if (from.isValid() && from > occurrence)
        return QDateTime();
    return occurrence;
}

QString ZcReminder::description() const
{
    return tr("Remind in ") + QString::number(m_minutesSpinBox->value()) + tr(" min.");
}

int ZcReminder::type() const { return Reminder; }

void ZcReminder::setData(const QString& key, const QVariant& value)
{
    // Keys match without regard to case, and unknown keys are ignored.
    const QString name = key.toLower();
    if (name == QLatin1String("date-time"))
        m_start = value.toDateTime();
    else if (name == QLatin1String("minutes"))
        m_minutesSpinBox->setValue(value.toInt());
    else if (name == QLatin1String("description"))
        m_descriptionEdit->setPlainText(value.toString());
    else if (name == QLatin1String("processed"))
        m_processed = value.toBool();
}

QVariant ZcReminder::data(const QString& key) const
{
    const QString name = key.toLower();
    if (name == QLatin1String("date-time"))
        return m_start;
    if (name == QLatin1String("minutes"))
        return m_minutesSpinBox->value();
    if (name == QLatin1String("description"))
        return m_descriptionEdit->toPlainText();
    if (name == QLatin1String("processed"))
        return m_processed;
    // Only data offers title; setData has no branch for it.
    if (name == QLatin1String("title"))
        return title();
    return QVariant();
}

QString ZcReminder::title() const
{
    // A start that has passed (or none) leaves less than a minute.
    const qint64 minutes = m_start.isValid() ? ZcTimeSource::now().secsTo(m_start) / 60 : 0;
    // secsTo divided by 60 truncates, so 59 seconds left gives 0 and a start already passed gives
    // a negative number. Both fall into this case.
    if (minutes <= 0)
        return tr("Less than a minute left");
    if (minutes < 60)
        return tr("About %n minute(s) left", nullptr, int(minutes));
    if (minutes < 1440)
        return tr("About %n hour(s) left", nullptr, int(minutes / 60));
    if (minutes < 10080)
        return tr("About %n day(s) left", nullptr, int(minutes / 1440));
    // The week count is capped at INT_MAX because tr's count argument is an int.
    return tr("About %n week(s) left", nullptr, int(qMin<qint64>(minutes / 10080, INT_MAX)));
}

int ZcReminder::lookBackSeconds() const { return 1; }
bool ZcReminder::autoDelete() const { return true; }
bool ZcReminder::showInCalendar() const { return true; }
bool ZcReminder::hasTasks() const { return false; }

bool ZcReminder::serialize(ZcXmlSerializer* serializer)
{
    serializer->setValue(QStringLiteral("Minutes"), m_minutesSpinBox->value());
    serializer->setValue(QStringLiteral("Description"), m_descriptionEdit->toPlainText());
    serializer->setValue(QStringLiteral("StartDateTime"), m_start);
    serializer->setValue(QStringLiteral("Processed"), m_processed);
    return true;
}

bool ZcReminder::deserialize(ZcXmlSerializer* serializer)
{
    // A missing Minutes reads as 0, which the spin box raises to 1.
    m_minutesSpinBox->setValue(serializer->value(QStringLiteral("Minutes")).toInt());
    m_descriptionEdit->setPlainText(serializer->value(QStringLiteral("Description")).toString());
    m_start = serializer->value(QStringLiteral("StartDateTime")).toDateTime();
    m_processed = serializer->value(QStringLiteral("Processed")).toBool();
    return true;
}

void ZcReminder::retranslateUi()
{
    m_minutesLabel->setText(tr("Remind me in"));
    m_descriptionLabel->setText(tr("Description"));
    m_minutesSpinBox->setSuffix(tr(" min."));
}
