#include "zczodiacsign.h"

namespace {

struct ZsSignRange {
    const char* name;
    int firstMonth;
    int firstDay;
    int lastMonth;
    int lastDay;
};

const ZsSignRange kSigns[] = {
    {"Aries", 3, 21, 4, 19},      {"Taurus", 4, 20, 5, 20},       {"Gemini", 5, 21, 6, 20},
    {"Cancer", 6, 21, 7, 22},     {"Leo", 7, 23, 8, 22},          {"Virgo", 8, 23, 9, 22},
    {"Libra", 9, 23, 10, 22},     {"Scorpio", 10, 23, 11, 21},    {"Sagittarius", 11, 22, 12, 21},
    {"Capricorn", 12, 22, 1, 19}, {"Aquarius", 1, 20, 2, 19},     {"Pisces", 2, 20, 3, 20},
};

// The day of `day` (stored in year 1 or 2) placed yearOffset years from year.
QDate placed(const QDate& day, int year)
{
    const int y = year + day.year() - 1;
    // 29 February of the stored range does not occur; the table has none.
    return QDate(y, day.month(), qMin(day.day(), QDate(y, day.month(), 1).daysInMonth()));
}

}

ZcZodiacSign* ZcZodiacSign::instance()
{
    static ZcZodiacSign* table = new ZcZodiacSign;
    return table;
}

ZcZodiacSign::ZcZodiacSign()
{
    for (const ZsSignRange& sign : kSigns) {
        auto* entry = new ZsZodiacEntry;
        entry->name = QString::fromLatin1(sign.name);
        entry->firstDay = QDate(1, sign.firstMonth, sign.firstDay);
        entry->lastDay = QDate(sign.lastMonth < sign.firstMonth ? 2 : 1, sign.lastMonth, sign.lastDay);
        entry->image = QPixmap(QStringLiteral(":/Images/") + entry->name + QStringLiteral(".png"));
        m_entries.append(entry);
    }
}

ZcZodiacSign::~ZcZodiacSign()
{
    qDeleteAll(m_entries);
}

const ZsZodiacEntry* ZcZodiacSign::signForDate(const QDateTime& dateTime) const
{
    const QDate date = dateTime.date();
    const int year = date.year();
    for (const ZsZodiacEntry* entry : m_entries) {
        if (placed(entry->firstDay, year) <= date && date <= placed(entry->lastDay, year))
            return entry;
        // A range that runs into the next year also ends in this one.
        if (entry->lastDay.year() == 2 && placed(entry->firstDay, year - 1) <= date
            && date <= placed(entry->lastDay, year - 1))
            return entry;
    }
    return m_entries.first();
}
