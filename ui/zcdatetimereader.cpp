#include "zcdatetimereader.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>

namespace {

const char* const kNotDate = QT_TRANSLATE_NOOP("ZcDateTimeField", "Not a date");
const char* const kNotTime = QT_TRANSLATE_NOOP("ZcDateTimeField", "Not a time");
const char* const kNoSuchDay = QT_TRANSLATE_NOOP("ZcDateTimeField", "No such day");
const char* const kShortYear = QT_TRANSLATE_NOOP("ZcDateTimeField", "Year in four digits");
const char* const kNoSuchTime = QT_TRANSLATE_NOOP("ZcDateTimeField", "No such time that day");
const char* const kTwoReadings = QT_TRANSLATE_NOOP("ZcDateTimeField", "Type it with its separators");

// Typed text longer than this is refused unread.
const int kMaxText = 64;

// The letters of an AM or PM text, lower case ("a. m." gives "am").
QString lettersOf(const QString& text)
{
    QString letters;
    for (const QChar c : text)
        if (c.isLetter())
            letters += c.toLower();
    return letters;
}

bool isTimeLetter(QChar letter)
{
    return QStringLiteral("hHmsA").contains(letter);
}

bool isDigit(QChar c)
{
    return c.isDigit() && c.digitValue() >= 0;
}

// How telling a reason for refusing one reading is: a reading refused as
// "Not a date" may just be the wrong split of the text.
int weight(const char* reason)
{
    if (reason == kNoSuchTime)
        return 3;
    if (reason == kNoSuchDay)
        return 2;
    return reason == kShortYear ? 1 : 0;
}

// What one split of the typed text gave, section by section.
struct Reading
{
    int day = 1;
    int month = 1;
    int year = 2000;
    // Digits typed for the year; 0 when the format has none.
    int yearDigits = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // 0 none typed, 1 AM, 2 PM.
    int half = 0;
};

// Goes through every split of the text into the format's sections and hands
// each complete one to found, until found answers false.
struct Walk
{
    const QList<ZcDateTimeReader::Section>& sections;
    const QString& text;
    QString am;
    QString pm;
    std::function<bool(const Reading&)> found;
    // The furthest section reached, for the refusal's wording.
    int reached = 0;
    bool stopped = false;

    // Whether the text ends at pos or has a separator there.
    bool endsAt(int pos) const { return pos == text.size() || !text.at(pos).isLetterOrNumber(); }

    void from(int index, int pos, const Reading& reading)
    {
        if (stopped)
            return;
        reached = qMax(reached, index);
        if (index == sections.size()) {
            if (pos == text.size() && !found(reading))
                stopped = true;
            return;
        }
        const ZcDateTimeReader::Section& section = sections.at(index);
        if (section.letter.isNull()) {
            // The format's own text, any separators or none.
            const bool own = text.midRef(pos, section.text.size()).compare(section.text, Qt::CaseInsensitive) == 0;
            if (own)
                from(index + 1, pos + section.text.size(), reading);
            int end = pos;
            while (end < text.size() && !text.at(end).isLetterOrNumber())
                ++end;
            if (!own || end != pos + section.text.size())
                from(index + 1, end, reading);
            return;
        }
        if (section.letter == QLatin1Char('A')) {
            int end = pos;
            QString letters;
            while (end < text.size() && !isDigit(text.at(end))) {
                if (text.at(end).isLetter())
                    letters += text.at(end).toLower();
                ++end;
            }
            // Without AM or PM the hour reads as on a 24-hour clock.
            if (letters.isEmpty()) {
                from(index + 1, pos, reading);
                return;
            }
            Reading next = reading;
            const bool oneLetter = letters.size() == 1;
            if (letters == am || (oneLetter && am.startsWith(letters) && !pm.startsWith(letters)))
                next.half = 1;
            else if (letters == pm || (oneLetter && pm.startsWith(letters) && !am.startsWith(letters)))
                next.half = 2;
            else
                return;
            from(index + 1, end, next);
            return;
        }
        int digits = 0;
        while (pos + digits < text.size() && digits < 4 && isDigit(text.at(pos + digits)))
            ++digits;
        const bool year = section.letter == QLatin1Char('y');
        for (int width = qMin(digits, year ? 4 : 2); width >= 1; --width) {
            if (year && section.count == 2 && width != 2 && !(width == 4 && endsAt(pos + width)))
                continue;
            if (!year && section.count == 2 && width == 1 && !endsAt(pos + 1))
                continue;
            int value = 0;
            for (int i = 0; i < width; ++i)
                value = value * 10 + text.at(pos + i).digitValue();
            Reading next = reading;
            switch (section.letter.toLatin1()) {
            case 'd':
                next.day = value;
                break;
            case 'M':
                next.month = value;
                break;
            case 'y':
                next.year = value;
                next.yearDigits = width;
                break;
            case 'h':
            case 'H':
                next.hour = value;
                break;
            case 'm':
                next.minute = value;
                break;
            case 's':
                next.second = value;
                break;
            default:
                return;
            }
            from(index + 1, pos + width, next);
        }
    }
};

}

QList<ZcDateTimeReader::Section> ZcDateTimeReader::sections(const QString& format)
{
    QList<Section> parts;
    const auto addText = [&parts](const QString& text) {
        if (!parts.isEmpty() && parts.last().letter.isNull())
            parts.last().text += text;
        else
            parts.append({QChar(), 0, text});
    };
    for (int i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            const int end = format.indexOf(QLatin1Char('\''), i + 1);
            if (end == i + 1) {
                addText(QStringLiteral("'"));
            } else {
                addText(format.mid(i + 1, (end < 0 ? format.size() : end) - i - 1));
            }
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        if (c.toLower() == QLatin1Char('a')) {
            const int n = i + 1 < format.size() && format.at(i + 1).toLower() == QLatin1Char('p') ? 2 : 1;
            parts.append({QLatin1Char('A'), 1, QString()});
            i += n;
            continue;
        }
        if (!QStringLiteral("dMyhHmszt").contains(c)) {
            addText(QString(c));
            ++i;
            continue;
        }
        int n = 1;
        while (i + n < format.size() && format.at(i + n) == c)
            ++n;
        const bool year = c == QLatin1Char('y');
        if (year ? (n != 2 && n != 4) : (n > 2 || c == QLatin1Char('z') || c == QLatin1Char('t')))
            return {};
        parts.append({c, n, QString()});
        i += n;
    }
    return parts;
}

ZcDateTimeReader::ZcDateTimeReader(const QString& format, const QString& amText, const QString& pmText)
    : m_sections(sections(format))
    , m_am(lettersOf(amText))
    , m_pm(lettersOf(pmText))
    , m_shown(QDate(2000, 1, 1).startOfDay())
{
}

void ZcDateTimeReader::setShown(const QDateTime& shown)
{
    m_shown = shown;
}

void ZcDateTimeReader::setRange(const QDateTime& minimum, const QDateTime& maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void ZcDateTimeReader::setTimeSpec(Qt::TimeSpec spec, const QTimeZone& zone)
{
    m_spec = spec;
    m_zone = zone;
}

const char* ZcDateTimeReader::read(const QString& typed, QDateTime* value) const
{
    const QString text = typed.trimmed();
    bool hasDate = false;
    bool hasTime = false;
    int yearCount = 0;
    for (const Section& section : m_sections) {
        if (section.letter.isNull())
            continue;
        hasDate = hasDate || !isTimeLetter(section.letter);
        hasTime = hasTime || isTimeLetter(section.letter);
        if (section.letter == QLatin1Char('y'))
            yearCount = section.count;
    }
    const QDate keptDay = m_shown.date();
    const QTime keptTime = m_shown.time();

    // The values read, and the most telling reason among the readings that
    // gave none.
    QList<QDateTime> values;
    const char* best = nullptr;
    const auto refuse = [&best](const char* reason) {
        if (!best || weight(reason) > weight(best))
            best = reason;
        return true;
    };
    const auto judge = [&](Reading r) {
        QDate day = keptDay;
        if (hasDate) {
            if (yearCount == 4 && r.yearDigits < 4)
                return refuse(kShortYear);
            if (yearCount == 2 && r.yearDigits == 2) {
                // The year closest to the one shown.
                const int shown = keptDay.year();
                r.year += shown - shown % 100;
                if (r.year > shown + 50)
                    r.year -= 100;
                else if (r.year <= shown - 50)
                    r.year += 100;
            }
            if (r.month < 1 || r.month > 12 || r.day < 1 || r.day > 31 || !QDate(r.year, r.month, 1).isValid())
                return refuse(kNotDate);
            day = QDate(r.year, r.month, r.day);
            if (!day.isValid())
                return refuse(kNoSuchDay);
        }
        QTime time = keptTime;
        if (hasTime) {
            if (r.half != 0) {
                if (r.hour < 1 || r.hour > 12)
                    return refuse(kNotTime);
                r.hour = r.hour % 12 + (r.half == 2 ? 12 : 0);
            }
            time = QTime(r.hour, r.minute, r.second);
            if (!time.isValid())
                return refuse(kNotTime);
        }
        const QDateTime result = m_spec == Qt::LocalTime || m_spec == Qt::UTC ? QDateTime(day, time, m_spec)
                                                                              : QDateTime(day, time, m_zone);
        if (!result.isValid())
            return refuse(kNoSuchTime);
        if ((m_minimum.isValid() && result < m_minimum) || (m_maximum.isValid() && result > m_maximum))
            return refuse(hasDate ? kNotDate : kNotTime);
        // By the clock: a time the clocks show twice is one value.
        if (std::none_of(values.cbegin(), values.cend(), [&result](const QDateTime& v) {
                return v.date() == result.date() && v.time() == result.time();
            }))
            values.append(result);
        // Two values are enough to refuse the text.
        return values.size() < 2;
    };

    Reading start;
    start.day = keptDay.day();
    start.month = keptDay.month();
    start.year = keptDay.year();
    Walk walk{m_sections, text, m_am, m_pm, judge};
    if (!m_sections.isEmpty() && text.size() <= kMaxText)
        walk.from(0, 0, start);
    if (values.size() > 1)
        return kTwoReadings;
    if (values.size() == 1) {
        *value = values.first();
        return nullptr;
    }
    if (best)
        return best;
    // No split of the text fits the format: the section it failed at says
    // whether the date or the time is wrong.
    bool timeFailed = !hasDate;
    for (int i = qMin(walk.reached, m_sections.size() - 1); hasDate && hasTime && i >= 0; --i) {
        if (!m_sections.at(i).letter.isNull()) {
            timeFailed = isTimeLetter(m_sections.at(i).letter);
            break;
        }
    }
    return timeFailed ? kNotTime : kNotDate;
}
