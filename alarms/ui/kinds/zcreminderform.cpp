/*
 * A standalone editor for a reminder, with the same minutes and description widgets that
 * ZcReminder builds. load copies a reminder's minutes and text into the widgets, and store writes
 * them back. Any other kind is ignored by both.
 */
#include "zcreminderform.h"

#include "zcreminder.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTextEdit>

ZcReminderForm::ZcReminderForm(QWidget* parent)
    : ZaAlarmForm(parent)
    , m_minutesSpinBox(new QSpinBox(this))
    , m_descriptionEdit(new QTextEdit(this))
    , m_minutesLabel(new QLabel(this))
    , m_descriptionLabel(new QLabel(this))
{
    // The range matches ZcReminder's own spin box, so a stored value is not clamped differently
    // here.
    m_minutesSpinBox->setRange(1, 99999);
    m_descriptionEdit->setAcceptRichText(false);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_minutesLabel, 0, 0);
    layout->addWidget(m_minutesSpinBox, 0, 1);
    layout->addWidget(m_descriptionLabel, 1, 0);
    layout->addWidget(m_descriptionEdit, 2, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    translate();
}

void ZcReminderForm::load(const ZaAlarm* kind)
{
    const auto* source = qobject_cast<const ZcReminder*>(kind);
    if (!source)
        return;
    m_minutesSpinBox->setValue(source->minutes());
    m_descriptionEdit->setPlainText(source->text());
}

void ZcReminderForm::store(ZaAlarm* kind) const
{
    auto* target = qobject_cast<ZcReminder*>(kind);
    if (!target)
        return;
    target->setMinutes(m_minutesSpinBox->value());
    target->setText(m_descriptionEdit->toPlainText());
}

void ZcReminderForm::translate()
{
    // The texts come from ZcReminder's translation context, so they share its translations.
    m_minutesLabel->setText(ZcReminder::tr("Remind me in"));
    m_descriptionLabel->setText(ZcReminder::tr("Description"));
    m_minutesSpinBox->setSuffix(ZcReminder::tr(" min."));
}
