#ifndef ZADATETIMEALARM_H
#define ZADATETIMEALARM_H

#include "zaformalarm.h"

class QDateEdit;
class QGridLayout;
class QLabel;
class QTimeEdit;

// A kind that occurs once, at the date and time of its form's first two
// rows ("Date", "Time"); the one-off alarm and the event add their own rows.
class ZaDateTimeAlarm : public ZaFormAlarm
{
    Q_OBJECT

public:
    explicit ZaDateTimeAlarm(QObject* parent = nullptr);

    // Date and time five minutes ahead, the minutes cut down to a multiple of five.
    void setDefaults() override;
    // The occurrence when `from` is null or earlier, else none.
    QDateTime nextAlarm(const QDateTime& from) const override;
    int lookBackSeconds() const override;
    bool showInCalendar() const override;
    // "Date" and "Time"; the kind's own values follow.
    bool serialize(ZcXmlSerializer* serializer) override;
    bool deserialize(ZcXmlSerializer* serializer) override;

public slots:
    void retranslateUi() override;

protected:
    void copyDateTime(const ZaDateTimeAlarm* source);

    QDateEdit* m_dateEdit;
    QTimeEdit* m_timeEdit;
    QLabel* m_dateLabel;
    QLabel* m_timeLabel;
    // Rows 0 and 1 are taken.
    QGridLayout* m_layout;
};

#endif
