#ifndef ZONESCOPE_H
#define ZONESCOPE_H

#include <QByteArray>
#include <QDate>
#include <QList>

#include <time.h>

namespace TestSupport {

// TZ names a zone while the scope lasts; as it was afterwards.
class ZoneScope
{
public:
    explicit ZoneScope(const QByteArray& zone)
        : m_kept(qgetenv("TZ"))
        , m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        ::tzset();
    }
    ~ZoneScope()
    {
        if (m_had)
            qputenv("TZ", m_kept);
        else
            qunsetenv("TZ");
        ::tzset();
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    QByteArray m_kept;
    bool m_had;
};

// A day whose midnight the clocks skip (24:00 goes to 1:00) in its zone.
struct DayWithoutMidnight
{
    const char* zone;
    QDate day;
};

inline QList<DayWithoutMidnight> daysWithoutMidnight()
{
    return {{"America/Santiago", QDate(2026, 9, 6)}, {"America/Sao_Paulo", QDate(1985, 11, 2)}};
}

}

#endif
