#ifndef ZAFORMALARM_H
#define ZAFORMALARM_H

#include "zaalarm.h"
#include "zcwidget.h"

#include <QIcon>
#include <QPair>

class QDate;
class QDateEdit;
class QDateTime;
class QTime;
class QTimeEdit;

// An alarm kind whose settings live in the editors of its options form.
// The form is a member, created with the kind and destroyed with it; its
// language-change signal reaches the kind's retranslateUi().
class ZaFormAlarm : public ZaAlarm
{
    Q_OBJECT

public:
    explicit ZaFormAlarm(QObject* parent = nullptr);
    ~ZaFormAlarm() override;

    const QIcon& icon() const override;
    QWidget* optionsWidget() const override;

protected:
    // The settings' texts in the default locale's short formats.
    static QString shortTime(const QTime& time);
    static QString shortDate(const QDate& date);
    // The local date and time of day `seconds` from now, the minutes cut
    // down to a multiple of `minuteStep` and the seconds dropped.
    static QPair<QDate, QTime> roundedAhead(int seconds, int minuteStep);

    // A stored date or time; a missing or invalid one leaves the editor as it was.
    static void loadDate(ZcXmlSerializer* serializer, const QString& key, QDateEdit* edit);
    static void loadTime(ZcXmlSerializer* serializer, const QString& key, QTimeEdit* edit);

    QIcon m_icon;
    mutable ZcWidget m_form;
};

#endif
