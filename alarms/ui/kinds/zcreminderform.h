#ifndef ZCREMINDERFORM_H
#define ZCREMINDERFORM_H

#include "zaalarmform.h"

class QLabel;
class QSpinBox;
class QTextEdit;

// The reminder's form: the minutes until it is due and its text.
class ZcReminderForm : public ZaAlarmForm
{
    Q_OBJECT

public:
    explicit ZcReminderForm(QWidget* parent = nullptr);

    void load(const ZaAlarm* kind) override;
    void store(ZaAlarm* kind) const override;

protected slots:
    void translate() override;

private:
    QSpinBox* m_minutesSpinBox;
    QTextEdit* m_descriptionEdit;
    QLabel* m_minutesLabel;
    QLabel* m_descriptionLabel;
};

#endif
