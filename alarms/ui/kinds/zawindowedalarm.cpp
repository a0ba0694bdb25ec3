/*
 * Shared base of the minute-based kinds, whose options are a minute count and an optional active
 * window between two times of day. Subclasses supply only the stored key, the caption and the
 * description prefix of the minute count. The base lays out the form, defaults the window to the
 * current hour, and copies values only between instances of the same type. It also writes and
 * reads the four values.
 */
#include "zawindowedalarm.h"

#include "zctimesource.h"
#include "zcxmlserializer.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTimeEdit>

ZaWindowedAlarm::ZaWindowedAlarm(QObject* parent)
    : ZaFormAlarm(parent)
    , m_minutesSpinBox(new QSpinBox(&m_form))
    , m_limitCheckBox(new QCheckBox(&m_form))
    , m_beginTimeEdit(new QTimeEdit(&m_form))
    , m_endTimeEdit(new QTimeEdit(&m_form))
    , m_minutesLabel(new QLabel(&m_form))
    , m_afterLabel(new QLabel(&m_form))
    , m_beforeLabel(new QLabel(&m_form))
{
    auto* layout = new QGridLayout(&m_form);
    layout->addWidget(m_minutesLabel, 0, 0);
    layout->addWidget(m_minutesSpinBox, 0, 1);
    // The check box spans three columns so its long caption is not squeezed into the label column.
    layout->addWidget(m_limitCheckBox, 1, 0, 1, 3);
    layout->addWidget(m_afterLabel, 2, 0);
    layout->addWidget(m_beginTimeEdit, 2, 1);
    layout->addWidget(m_beforeLabel, 3, 0);
    layout->addWidget(m_endTimeEdit, 3, 1);
    // Stretching the empty column 3 and row 4 keeps the editors packed in the top-left corner.
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(4, 1);
}

void ZaWindowedAlarm::setDefaults()
{
    const int hour = ZcTimeSource::now().time().hour();
    m_beginTimeEdit->setTime(QTime(hour, 0));
    // The end wraps past midnight: at any time in hour 23 the window becomes 23:00 to 00:00.
    m_endTimeEdit->setTime(QTime((hour + 1) % 24, 0));
    // The window starts unchecked, so the suggested times take no part until the user enables
    // them.
    m_limitCheckBox->setChecked(false);
}

void ZaWindowedAlarm::copyFrom(const ZaAlarm* other)
{
    const auto* source = qobject_cast<const ZaWindowedAlarm*>(other);
    // The cast accepts any subclass, so the type check keeps two different kinds from copying each
    // other's minute count, whose key and caption differ per subclass.
    if (!source || source == this || source->type() != type())
        return;
    m_minutesSpinBox->setValue(source->m_minutesSpinBox->value());
    m_limitCheckBox->setChecked(source->m_limitCheckBox->isChecked());
    m_beginTimeEdit->setTime(source->m_beginTimeEdit->time());
    m_endTimeEdit->setTime(source->m_endTimeEdit->time());
}

QString ZaWindowedAlarm::description() const
{
    // The text is the prefix and the count, then, only when the window is on, " Time: " and both
    // times in the locale's short format.
    QString text = minutesPrefix() + QString::number(m_minutesSpinBox->value());
    if (m_limitCheckBox->isChecked()) {
        text += tr(" Time: ") + shortTime(m_beginTimeEdit->time()) + QStringLiteral(" - ")
            + shortTime(m_endTimeEdit->time());
    }
    return text;
}

int ZaWindowedAlarm::lookBackSeconds() const { return 60; }
bool ZaWindowedAlarm::autoDelete() const { return false; }
bool ZaWindowedAlarm::showInCalendar() const { return false; }
bool ZaWindowedAlarm::hasTasks() const { return true; }

bool ZaWindowedAlarm::serialize(ZcXmlSerializer* serializer)
{
    serializer->setValue(minutesKey(), m_minutesSpinBox->value());
    serializer->setValue(QStringLiteral("LimitTime"), m_limitCheckBox->isChecked());
    serializer->setValue(QStringLiteral("BeginTime"), m_beginTimeEdit->time());
    serializer->setValue(QStringLiteral("EndTime"), m_endTimeEdit->time());
    return true;
}

bool ZaWindowedAlarm::deserialize(ZcXmlSerializer* serializer)
{
    // A missing minute value reads as 0, which the spin box clamps into its range. Missing times
    // leave the editors unchanged.
    m_minutesSpinBox->setValue(serializer->value(minutesKey()).toInt());
    m_limitCheckBox->setChecked(serializer->value(QStringLiteral("LimitTime")).toBool());
    loadTime(serializer, QStringLiteral("BeginTime"), m_beginTimeEdit);
    loadTime(serializer, QStringLiteral("EndTime"), m_endTimeEdit);
    return true;
}

void ZaWindowedAlarm::retranslateUi()
{
    m_minutesLabel->setText(minutesCaption());
    m_limitCheckBox->setText(tr("The alarm should be active only during this time"));
    m_afterLabel->setText(tr("After"));
    m_beforeLabel->setText(tr("Before"));
}
