#ifndef ZCDATETIMEALARMFORM_H
#define ZCDATETIMEALARMFORM_H

#include "zaalarmform.h"

class QCheckBox;
class QLabel;
class QTextEdit;
class ZcDateTimeField;

// The form of the one-off alarm (date, time, "Auto delete") and of the
// event (date, time, description).
class ZcDateTimeAlarmForm : public ZaAlarmForm
{
    Q_OBJECT

public:
    explicit ZcDateTimeAlarmForm(int type, QWidget* parent = nullptr);

    void load(const ZaAlarm* kind) override;
    void store(ZaAlarm* kind) const override;

protected slots:
    void translate() override;

private:
    ZcDateTimeField* m_dateEdit;
    ZcDateTimeField* m_timeEdit;
    QLabel* m_dateLabel;
    QLabel* m_timeLabel;
    // The one-off alarm's.
    QCheckBox* m_autoDeleteCheckBox = nullptr;
    // The event's.
    QTextEdit* m_descriptionEdit = nullptr;
    QLabel* m_descriptionLabel = nullptr;
};

#endif
