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
const char* const kNoHalf = QT_TRANSLATE_NOOP("ZcDateTimeField", "Type AM or PM");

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

// The text is read by code point: a digit outside the first plane is a digit.
bool isDigit(uint c)
{
    return QChar::isDigit(c) && QChar::digitValue(c) >= 0;
}

bool isSeparator(uint c)
{
    return !QChar::isLetterOrNumber(c);
}

// What an AM or PM text may hold: letters, dots and spaces.
bool isHalfChar(uint c)
{
    return QChar::isLetter(c) || QChar::isSpace(c) || c == '.';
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
    const QVector<uint>& text;
    // Each section's own text, by code point.
    QVector<QVector<uint>> ownTexts;
    QString am;
    QString pm;
    std::function<bool(const Reading&)> found;
    // The furthest section reached, for the refusal's wording.
    int reached = 0;
    bool stopped = false;

    // Whether the text ends at pos or has a separator there.
    bool endsAt(int pos) const { return pos == text.size() || isSeparator(text.at(pos)); }

    // Whether the format's own text is at pos, in any case.
    bool hasAt(int pos, const QVector<uint>& own) const
    {
        if (pos + own.size() > text.size())
            return false;
        for (int i = 0; i < own.size(); ++i) {
            if (QChar::toCaseFolded(text.at(pos + i)) != QChar::toCaseFolded(own.at(i)))
                return false;
        }
        return true;
    }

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
            const QVector<uint>& ownText = ownTexts.at(index);
            const bool own = hasAt(pos, ownText);
            if (own)
                from(index + 1, pos + ownText.size(), reading);
            int end = pos;
            while (end < text.size() && isSeparator(text.at(end)))
                ++end;
            if (!own || end != pos + ownText.size())
                from(index + 1, end, reading);
            return;
        }
        if (section.letter == QLatin1Char('A')) {
            int end = pos;
            QString letters;
            while (end < text.size() && isHalfChar(text.at(end))) {
                if (QChar::isLetter(text.at(end)))
                    letters += QString::fromUcs4(&text.at(end), 1).toLower();
                ++end;
            }
            // Without AM or PM only an hour a 24-hour clock alone shows is
            // read; the others are refused.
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
                value = value * 10 + QChar::digitValue(text.at(pos + i));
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
    bool hasHalf = false;
    int yearCount = 0;
    QVector<QVector<uint>> ownTexts;
    for (const Section& section : m_sections) {
        ownTexts.append(section.text.toUcs4());
        if (section.letter.isNull())
            continue;
        hasHalf = hasHalf || section.letter == QLatin1Char('A');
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
    // A reading whose hour is on both halves of the day, neither typed.
    bool noHalf = false;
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
            } else if (hasHalf && r.hour >= 1 && r.hour <= 12 && QTime(r.hour, r.minute, r.second).isValid()) {
                // Morning or evening: the text is refused whatever else it reads as.
                noHalf = true;
                return false;
            }
            time = QTime(r.hour, r.minute, r.second);
            if (!time.isValid())
                return refuse(kNotTime);
        }
        const bool bySpec = m_spec == Qt::LocalTime || m_spec == Qt::UTC;
        QDateTime result = bySpec ? QDateTime(day, time, m_spec) : QDateTime(day, time, m_zone);
        if (!result.isValid()) {
            if (hasTime)
                return refuse(kNoSuchTime);
            // A day is a day: the kept time is not that day, so its first one.
            result = bySpec ? day.startOfDay(m_spec) : day.startOfDay(m_zone);
            if (!result.isValid())
                return refuse(kNoSuchDay);
        }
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
    const QVector<uint> codePoints = text.toUcs4();
    Walk walk{m_sections, codePoints, ownTexts, m_am, m_pm, judge};
    if (!m_sections.isEmpty() && text.size() <= kMaxText)
        walk.from(0, 0, start);
    if (noHalf)
        return kNoHalf;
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
