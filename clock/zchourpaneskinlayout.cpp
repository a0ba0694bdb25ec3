// Element layout: measuring each clock element, choosing its font, the time format.
#include "zchourpaneskin.h"

#include "zcglfont.h"
#include "zihourpaneaddon.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace {

// Fully opaque black, passed to every add-on as the fourth palette colour in addonElementSize.
const QColor opaqueBlack(0, 0, 0, 255);

// A null font measures as zero width, so the size functions still run when a font is not set and
// simply yield empty sizes.
int textWidth(const ZcGlFont* font, const QString& text)
{
    return font ? font->textWidth(text) : 0;
}

// The font's size serves as the height of one text line; a null font gives 0.
int lineHeight(const ZcGlFont* font)
{
    return font ? font->size() : 0;
}

} // namespace

// The widest of the ten digits is used for every digit place, so a time or date never outgrows its
// element whatever digits it shows, even in a proportional font.
int ZcHourpaneSkin::widestDigitWidth(ZcGlFont* font) const
{
    if (!font)
        return 0;
    int widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = std::max(widest, font->textWidth(QString(QLatin1Char(digit))));
    return widest;
}

// Measures the twelve short month names of the default locale upper-cased and without a trailing
// dot, as paintDate and paintTimezones draw them, and keeps the widest.
int ZcHourpaneSkin::monthWidth(ZcGlFont* font) const
{
    if (!font)
        return 0;
    const QLocale locale;
    int widest = 0;
    for (int month = 1; month <= 12; ++month) {
        QString name = locale.monthName(month, QLocale::ShortFormat).toUpper();
        if (name.endsWith(QLatin1Char('.')))
            name.chop(1);
        widest = std::max(widest, font->textWidth(name));
    }
    return widest;
}

int ZcHourpaneSkin::dayWidth(ZcGlFont* font) const
{
    if (!font)
        return 0;
    const QLocale locale;
    int widest = 0;
    for (int day = 1; day <= 7; ++day)
        widest = std::max(widest, font->textWidth(locale.dayName(day, QLocale::ShortFormat).toUpper()));
    return widest;
}

// Sizes the time element and also stores the font and layout that updateTimeFormat and
// timeCellWidth read, so it must run before them.
QSize ZcHourpaneSkin::timeElementSize()
{
    if (m_options.isHorizontal()) {
        // Horizontal panels use the main font when one line plus 2 pixels fits the panel height,
        // otherwise the mini font, and always one row.
        ZcGlFont* const f = lineHeight(m_font) + 2 <= m_height ? m_font : m_miniFont;
        m_timeFontInUse = f;
        m_timeLayout = SingleRowTimeLayout;
        const int dw = widestDigitWidth(f);
        // The first hour digit can only be 0, 1 or 2, so only those are measured for it; the other
        // digit places take the widest-digit width.
        const int firstDigit = std::max({textWidth(f, QStringLiteral("0")), textWidth(f, QStringLiteral("1")),
                                         textWidth(f, QStringLiteral("2"))});
        const int s = textWidth(f, m_timeSeparator);
        // Example: widest digit 10, first digit 8, separator 4: without seconds 3*10+8+4 = 42,
        // with seconds 5*10+8+2*4 = 66.
        const int width = m_options.showSeconds ? 5 * dw + firstDigit + 2 * s : 3 * dw + firstDigit + s;
        return QSize(width, lineHeight(f) + 1);
    }
    // In neither orientation there is no time element, and the cleared font makes timeCellWidth
    // return 0.
    if (!m_options.isVertical()) {
        m_timeFontInUse = nullptr;
        return QSize(0, 0);
    }

    // Vertical panels: candidates are tried widest first and the first whose width fits W wins;
    // the final fallback is taken even if it does not fit.
    const int W = m_width;
    struct Candidate
    {
        ZcGlFont* font;
        int layout;
        int width;
        int height;
    };
    auto pick = [this](const Candidate& candidate) {
        m_timeFontInUse = candidate.font;
        m_timeLayout = candidate.layout;
        return QSize(candidate.width, candidate.height);
    };

    ZcGlFont* const time = m_font;
    ZcGlFont* const mini = m_miniFont;
    const int dwT = widestDigitWidth(time);
    const int sT = textWidth(time, m_timeSeparator);
    const int sizeT = lineHeight(time);
    const int dwM = widestDigitWidth(mini);
    const int sM = textWidth(mini, m_timeSeparator);
    const int sizeM = lineHeight(mini);

    if (m_options.showSeconds) {
        // Example: widest digit 10, separator 4, W 50: one row needs 68, two rows 44, so the
        // two-row layout with the main font is chosen, two lines plus 1 pixel high.
        const Candidate rows[] = {
            {time, SingleRowTimeLayout, 6 * dwT + 2 * sT, sizeT},
            {time, TwoRowTimeLayout, 4 * dwT + sT, 2 * sizeT + 1},
            {time, StackedTimeLayout, 2 * dwT, 3 * sizeT + 2 * sT + 5},
            {mini, SingleRowTimeLayout, 6 * dwM + 2 * sM, sizeM},
            {mini, TwoRowTimeLayout, 4 * dwM + sM, 2 * sizeM + 1},
        };
        for (const Candidate& row : rows) {
            if (row.width <= W)
                return pick(row);
        }
        return pick({mini, StackedTimeLayout, 2 * dwM, 3 * sizeM + 2 * sM + 5});
    }

    // Without seconds there is no two-row choice; the stacked layout is two digits wide and two
    // lines plus the separator measure plus 3 pixels high.
    const Candidate rows[] = {
        {time, SingleRowTimeLayout, 4 * dwT + sT, sizeT},
        {time, StackedTimeLayout, 2 * dwT, 2 * sizeT + sT + 3},
        {mini, SingleRowTimeLayout, 4 * dwM + sM, sizeM},
    };
    for (const Candidate& row : rows) {
        if (row.width <= W)
            return pick(row);
    }
    return pick({mini, StackedTimeLayout, 2 * dwM, 2 * sizeM + sM + 3});
}

// The element exists only when it has something to show: an AM/PM marker, the day of the week, or
// the uptime labels.
QSize ZcHourpaneSkin::weekdayElementSize()
{
    if (!m_options.use12HourFormat && !m_options.showDayOfWeek && !m_options.showUpTime)
        return QSize(0, 0);
    if (!m_options.isHorizontal() && !m_options.isVertical())
        return QSize(0, 0);

    // With uptime shown only UP and TIME count; otherwise the width is the widest of AM, PM and
    // the day names that are enabled.
    auto labelWidth = [this](ZcGlFont* f) {
        if (m_options.showUpTime)
            return std::max(textWidth(f, tr("UP")), textWidth(f, tr("TIME")));
        int widest = 0;
        if (m_options.use12HourFormat)
            widest = std::max(textWidth(f, tr("AM")), textWidth(f, tr("PM")));
        if (m_options.showDayOfWeek)
            widest = std::max(widest, dayWidth(f));
        return widest;
    };

    if (m_options.isHorizontal()) {
        // Marker and day name together take two lines. Example: small font size 12, two lines need
        // 2*12+5 = 29, so a panel 28 high falls back to the small mini font.
        const int rows = m_options.use12HourFormat && m_options.showDayOfWeek ? 2 : 1;
        const int needed = rows * lineHeight(m_smallFont) + (rows == 1 ? 4 : 5);
        ZcGlFont* const f = needed > m_height ? m_smallMiniFont : m_smallFont;
        m_weekdayFontInUse = f;
        return QSize(labelWidth(f), m_height);
    }

    // The small mini font is taken whenever the labels are too wide for the small font, without
    // checking that it fits either.
    ZcGlFont* const f = labelWidth(m_smallFont) <= m_width ? m_smallFont : m_smallMiniFont;
    m_weekdayFontInUse = f;
    // Two lines with a 1-pixel gap are needed for the uptime labels or for marker plus day name.
    const bool twoLines = m_options.showUpTime || (m_options.use12HourFormat && m_options.showDayOfWeek);
    return QSize(m_width, twoLines ? 2 * lineHeight(f) + 1 : lineHeight(f));
}

QSize ZcHourpaneSkin::dateElementSize()
{
    if (!m_options.showDate)
        return QSize(0, 0);
    if (!m_options.isHorizontal() && !m_options.isVertical())
        return QSize(0, 0);

    // Width of the wider of the two date lines for each format; an unknown format gives 0, and
    // paintDate then draws nothing.
    auto contentWidth = [this](ZcGlFont* f) {
        if (m_options.showUpTime)
            return textWidth(f, tr("DAYS"));
        const int dw = widestDigitWidth(f);
        switch (m_options.dateFormat) {
        case ZsHourpaneOptions::DayMonthOverYearFormat:
            // Day and month name share the first line, measured against the four-digit year on the
            // second.
            return std::max(3 * dw + monthWidth(f), 4 * dw);
        case ZsHourpaneOptions::DayOverMonthNameFormat:
            return std::max(2 * dw, monthWidth(f));
        case ZsHourpaneOptions::DayMonthNumberOverYearFormat:
            return std::max(4 * dw + textWidth(f, m_dateSeparator), 4 * dw);
        case ZsHourpaneOptions::DayOverMonthNumberFormat:
            return 2 * dw;
        default:
            return 0;
        }
    };

    // Horizontal dates always have two lines; the small font is kept if both plus 5 pixels fit the
    // panel height.
    if (m_options.isHorizontal()) {
        ZcGlFont* const f = 2 * lineHeight(m_smallFont) + 5 > m_height ? m_smallMiniFont : m_smallFont;
        m_dateFontInUse = f;
        return QSize(contentWidth(f), m_height);
    }

    ZcGlFont* const f = contentWidth(m_smallFont) <= m_width ? m_smallFont : m_smallMiniFont;
    m_dateFontInUse = f;
    return QSize(m_width, 2 * lineHeight(f) + 1);
}

QSize ZcHourpaneSkin::timezoneElementSize()
{
    // Every entry is first counted as shown; fitTimezones may lower this once the room along the
    // panel is known.
    m_timezonesShown = m_timezones.size();
    if (m_timezones.isEmpty())
        return QSize(0, 0);
    if (!m_options.isHorizontal() && !m_options.isVertical())
        return QSize(0, 0);

    if (m_options.isHorizontal()) {
        ZcGlFont* const f = 2 * lineHeight(m_smallFont) + 5 > m_height ? m_smallMiniFont : m_smallFont;
        m_timezoneFontInUse = f;
        const int timeWidth = timezoneTimeWidth(f);
        // Columns are keyed by label, so entries with equal labels share one width, and no column
        // is narrower than the time text.
        m_timezoneColumnWidths.clear();
        // The label is painted upper-cased; measure it that way.
        for (const ZsTimezoneEntry& entry : qAsConst(m_timezones))
            m_timezoneColumnWidths.insert(entry.label, std::max(timeWidth, textWidth(f, entry.label.toUpper())));
        // Starting at -8 cancels the gap after the last column. Example: columns 60 and 70 give
        // -8+68+78 = 138. The sum is kept in 64 bits and clamped to the int range.
        qint64 length = -8;
        for (const ZsTimezoneEntry& entry : qAsConst(m_timezones))
            length += m_timezoneColumnWidths.value(entry.label) + 8;
        return QSize(int(std::min<qint64>(length, std::numeric_limits<int>::max())), m_height);
    }

    const int n = m_timezones.size();
    // The small font if the time text fits the panel width, else the small mini font, else the
    // small mini font with day and clock on separate lines.
    if (timezoneTimeWidth(m_smallFont) <= m_width) {
        m_timezoneFontInUse = m_smallFont;
        m_timezoneThreeRows = false;
    } else if (timezoneTimeWidth(m_smallMiniFont) <= m_width) {
        m_timezoneFontInUse = m_smallMiniFont;
        m_timezoneThreeRows = false;
    } else {
        m_timezoneFontInUse = m_smallMiniFont;
        m_timezoneThreeRows = true;
    }
    const int size = lineHeight(m_timezoneFontInUse);
    // Each entry is two lines plus 1 pixel, or three lines plus 2, plus an 8-pixel gap, less the
    // last gap. Example: size 10, two rows, 3 entries: 3*29-8 = 79.
    const qint64 length = qint64(n) * (m_timezoneThreeRows ? 3 * size + 10 : 2 * size + 9) - 8;
    return QSize(m_width, int(std::min<qint64>(length, std::numeric_limits<int>::max())));
}

int ZcHourpaneSkin::timezoneTimeWidth(ZcGlFont* font) const
{
    // Day, month name, hour, separator and minute: the same for every entry.
    return monthWidth(font) + 8 * widestDigitWidth(font) + textWidth(font, m_timeSeparator);
}

// Cuts the time zone element down to room pixels along the panel; it relies on timezoneElementSize
// having set the font, rows, shown count and column widths.
void ZcHourpaneSkin::fitTimezones(int room)
{
    const int n = m_timezonesShown;
    if (n <= 0 || !m_timezoneFontInUse)
        return;
    if (m_options.isVertical()) {
        const int size = lineHeight(m_timezoneFontInUse);
        const int entry = m_timezoneThreeRows ? 3 * size + 10 : 2 * size + 9;
        // Adding 8 to the room allows for the missing gap after the last entry. Example: entry 29,
        // room 79 gives 87/29 = 3 entries; room 78 gives 2.
        const int shown = std::min(n, entry > 0 ? std::max(0, room + 8) / entry : n);
        m_timezonesShown = shown;
        m_timezoneSize = shown > 0 ? QSize(m_width, shown * entry - 8) : QSize(0, 0);
        return;
    }

    // Labels give way first, down to the time text; then the last lines.
    const int narrowest = timezoneTimeWidth(m_timezoneFontInUse);
    // Every column is at least the narrowest width, so capping all of them there always fits the
    // entries counted here, and low starts as a valid cap.
    const int shown = std::min(n, std::max(0, room + 8) / (narrowest + 8));
    auto lengthAt = [this, shown](int cap) {
        qint64 length = -8;
        for (int i = 0; i < shown; ++i)
            length += std::min(m_timezoneColumnWidths.value(m_timezones.at(i).label), cap) + 8;
        return length;
    };
    int low = narrowest;
    int high = narrowest;
    for (int i = 0; i < shown; ++i)
        high = std::max(high, m_timezoneColumnWidths.value(m_timezones.at(i).label));
    // Binary search for the largest cap whose total length still fits; the rounded-up midpoint
    // lets low = cap make progress. Example: low 60, high 61 tries 61.
    while (low < high) {
        const int cap = low + (high - low + 1) / 2;
        if (lengthAt(cap) <= room)
            low = cap;
        else
            high = cap - 1;
    }
    // Every stored width is capped, shown or not; paintTimezones uses these as column widths and
    // elides labels to them.
    for (auto column = m_timezoneColumnWidths.begin(); column != m_timezoneColumnWidths.end(); ++column)
        column.value() = std::min(column.value(), low);
    m_timezonesShown = shown;
    m_timezoneSize = shown > 0 ? QSize(int(lengthAt(low)), m_height) : QSize(0, 0);
}

// Each add-on gets fonts, palette, direction and the panel's cross size less an allowance before
// its size is read, so its size reflects those settings.
QSize ZcHourpaneSkin::addonElementSize()
{
    if (m_addons.isEmpty())
        return QSize(0, 0);
    if (!m_options.isHorizontal() && !m_options.isVertical())
        return QSize(0, 0);

    const bool horizontal = m_options.isHorizontal();
    const int d = horizontal ? addonHeightAllowance() : addonWidthAllowance();
    const ZiHourpaneAddon::ZeDirection direction =
        horizontal ? ZiHourpaneAddon::HorizontalDirection : ZiHourpaneAddon::VerticalDirection;
    int total = 0;
    for (ZiHourpaneAddon* addon : qAsConst(m_addons)) {
        addon->setFonts(m_smallFont, m_smallMiniFont, m_addonFont);
        addon->setPalette(m_addonPrimaryColor, m_addonSecondaryColor, m_addonAdditionalColor, opaqueBlack);
        addon->setDirection(direction);
        if (horizontal)
            addon->setHeight(m_height - d);
        else
            addon->setWidth(m_width - d);
        const QSize size = addon->size();
        total += (horizontal ? size.width() : size.height()) + 8;
    }
    // Sizes are summed along the panel with an 8-pixel gap between add-ons; subtracting 8 removes
    // the gap after the last.
    return horizontal ? QSize(total - 8, m_height) : QSize(m_width, total - 8);
}

// Builds the QDateTime pattern for the time text from the layout chosen by timeElementSize, so it
// must run after that. Example: single row, no leading zero, separator ':', seconds, 12-hour:
// "h:mm:ss AP".
void ZcHourpaneSkin::updateTimeFormat()
{
    // The stacked and two-row layouts place characters by index (separators
    // at 2 and 5), so there the hour always has two digits.
    const bool twoDigitHour = m_options.showLeadingZero || m_timeLayout != SingleRowTimeLayout;
    QString format = twoDigitHour ? QStringLiteral("hh") : QStringLiteral("h");
    format += m_timeSeparator;
    format += QLatin1String("mm");
    if (m_options.showSeconds) {
        format += m_timeSeparator;
        format += QLatin1String("ss");
    }
    if (m_options.use12HourFormat)
        format += QLatin1String(" AP");
    m_timeFormat = format;
}

// Width of one character cell in the time element, derived from m_timeSize and the font in use; 0
// without a font.
int ZcHourpaneSkin::timeCellWidth(const QString& text) const
{
    if (!m_timeFontInUse)
        return 0;
    const QChar separator = m_timeSeparator.isEmpty() ? QChar() : m_timeSeparator.at(0);
    const int sw = m_timeFontInUse->charWidth(separator);
    switch (m_timeLayout) {
    case StackedTimeLayout:
        // Stacked rows hold two digits each, so a cell is half the element width.
        return m_timeSize.width() / 2;
    case TwoRowTimeLayout:
        // The two-row layout was sized for four digits and one separator in its widest row.
        return (m_timeSize.width() - sw) / 4;
    default: {
        // Only the first character of the separator is counted and measured. Example: "12:34",
        // width 46, separator 6: one separator, four cells, (46-6)/4 = 10.
        const int k = separator.isNull() ? 0 : text.count(separator);
        const int cells = text.size() - k;
        if (cells <= 0)
            return 0;
        return (m_timeSize.width() - k * sw) / cells;
    }
    }
}
