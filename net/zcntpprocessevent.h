#ifndef ZCNTPPROCESSEVENT_H
#define ZCNTPPROCESSEVENT_H

#include <QEvent>
#include <QString>

// A step of an NTP query for the GUI thread: progress 5, 30, 60, 90 or 100
// with its status text, or -1 with the error text.
class ZcNtpProcessEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = QEvent::Type(QEvent::User + 2); // 1002
    static constexpr int ErrorValue = -1;

    ZcNtpProcessEvent(int value, int maximum, const QString& text)
        : QEvent(EventType), m_value(value), m_maximum(maximum), m_text(text)
    {
    }

    int value() const { return m_value; }
    int maximum() const { return m_maximum; }
    const QString& text() const { return m_text; }

private:
    int m_value;
    int m_maximum;
    QString m_text;
};

#endif
