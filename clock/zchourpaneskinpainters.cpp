// Element painters: weekday, date, time zones and add-ons, each from its cached picture.
#include "zchourpaneskin.h"
#include "zcaddonmanager.h"
#include "zctimesource.h"

#include "zcglfont.h"
#include "zihourpaneaddon.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {

// Centres text both ways within each box it is drawn in.
const int CenterFlags = Qt::AlignHCenter | Qt::AlignVCenter;

// Makes *picture a transparent picture of size, reusing its pixels when it
// already has that size and is not shared.
void clearPicture(QPixmap* picture, const QSize& size)
{
    if (picture->size() != size || !picture->isDetached())
        *picture = QPixmap(size);
    // The transparent fill lets undrawn areas show whatever lies below when the picture is drawn
    // onto the panel.
    picture->fill(Qt::transparent);
}

// True when the default locale is the one stored; otherwise stores it.
bool sameLocale(QLocale* stored)
{
    const QLocale current;
    if (current == *stored)
        return true;
    *stored = current;
    return false;
}

// Counts the application's language changes: a translator installed or removed.
class LanguageWatch : public QObject
{
public:
    // Parented to the application, so it is destroyed with it.
    explicit LanguageWatch(QObject* application)
        : QObject(application)
    {
    }
    int changes = 0;

protected:
    // Only events sent to the application object itself count; returning false lets every event
    // carry on unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == parent())
            ++changes;
        return false;
    }
};

// Creates the single watch on the first call that finds an application; with no application it
// returns 0, and changes before the watch exists are not counted.
int languageChanges()
{
    // The QPointer becomes null when the application deletes the watch, so a later application
    // gets a fresh watch and the count restarts at 0.
    static QPointer<LanguageWatch> watch;
    QCoreApplication* const application = QCoreApplication::instance();
    if (!application)
        return 0;
    if (!watch) {
        watch = new LanguageWatch(application);
        application->installEventFilter(watch);
    }
    return watch->changes;
}

// True when an element's texts would be made from what they were made from
// last time; otherwise that is stored.
bool sameInputs(ZsHourpaneFrameState::ZsTextInputs* kept, qint64 day, int flags, int format,
                const QString& separator)
{
    const QLocale locale;
    const int language = languageChanges();
    // The default locale and the language count are inputs too, so a new locale or translator
    // makes each element rebuild its texts.
    if (kept->day == day && kept->flags == flags && kept->format == format && kept->separator == separator
        && kept->locale == locale && kept->language == language)
        return true;
    // On any difference all six fields are overwritten, so the next call with the same inputs
    // returns true.
    kept->day = day;
    kept->flags = flags;
    kept->format = format;
    kept->separator = separator;
    kept->locale = locale;
    kept->language = language;
    return false;
}

QString withoutTrailingDot(QString text)
{
    // An abbreviated month name ending with a dot loses it, matching the width monthWidth
    // measured.
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// text, or as much of its start as fits width with "..." after it.
QString elided(const ZcGlFont* font, const QString& text, int width)
{
    if (font->textWidth(text) <= width)
        return text;
    const QString dots = QStringLiteral("...");
    // The room left beside the dots may be zero or negative; then no character is kept and only
    // "..." is returned.
    const int room = width - font->textWidth(dots);
    int used = 0;
    int kept = 0;
    // Characters are taken from the start while their summed widths stay within the room.
    while (kept < text.size() && used + font->charWidth(text.at(kept)) <= room)
        used += font->charWidth(text.at(kept++));
    // Cutting right after a high surrogate would split a surrogate pair, so that half is dropped
    // too.
    if (kept > 0 && kept < text.size() && text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept) + dots;
}

// True when key is line1 followed by line2, without joining them.
bool sameKey(const QString& key, const QString& line1, const QString& line2)
{
    // Compares the parts in place through QStringRef instead of building the joined string each
    // frame.
    return key.size() == line1.size() + line2.size() && QStringRef(&key, 0, line1.size()) == line1
        && QStringRef(&key, line1.size(), line2.size()) == line2;
}

// Line 1 over line 2 around the middle, or line 1 alone filling the element.
void drawLines(QPainter* painter, const ZcGlFont* font, const QSize& element, const QString& line1,
               const QString& line2, const QColor& color, bool shadow)
{
    const int w = element.width();
    const int h = element.height();
    const int size = font->size();
    if (line2.isEmpty()) {
        font->drawText(painter, 0, 0, w, h, CenterFlags, line1, color, shadow);
        return;
    }
    font->drawText(painter, 0, h / 2 - size, w, size, CenterFlags, line1, color, shadow);
    font->drawText(painter, 0, h / 2 + 1, w, size, CenterFlags, line2, color, shadow);
}

} // namespace

// Draws the weekday element at pos along the panel from its cached picture and returns the
// rectangles repainted; the list is empty when the picture is reused.
QList<QRect> ZcHourpaneSkin::paintWeekday(QPainter* painter, const QDateTime& time, int pos)
{
    QList<QRect> rects;
    ZcGlFont* const font = m_weekdayFontInUse;
    if (!font || m_weekdaySize.width() <= 0 || m_weekdaySize.height() <= 0)
        return rects;
    // The uptime labels replace both the AM/PM marker and the day name.
    const bool marker = !m_options.showUpTime && m_options.use12HourFormat;
    const bool weekday = !m_options.showUpTime && m_options.showDayOfWeek;
    if (!m_options.showUpTime && !marker && !weekday)
        return rects;
    const QPoint at = m_options.isVertical() ? QPoint(0, pos) : QPoint(pos, 0);

    // The texts are made again only when what they depend on changed; they
    // are then compared with the key.
    int inputs = m_options.showUpTime ? 1 : 2;
    // Inputs are packed as bits: 1 uptime, 2 otherwise, 4 marker, 8 afternoon, 16 day name,
    // weekday 1 to 7 from bit 5. Example: 12-hour with day name at 14:00 on a Wednesday:
    // 2|4|8|16|96 = 126.
    if (marker)
        inputs |= 4 | (time.time().hour() >= 12 ? 8 : 0);
    if (weekday)
        inputs |= 16 | (time.date().dayOfWeek() << 5);
    // Day, format and separator play no part here, so they are fixed; an empty key means no
    // picture was made yet.
    if (sameInputs(&m_frame.weekdayInputs, 0, inputs, 0, QString()) && !m_weekdayKey.isEmpty()) {
        painter->drawPixmap(at, m_weekdayPicture);
        return rects;
    }
    QString& line1 = m_frame.line1;
    QString& line2 = m_frame.line2;
    if (m_options.showUpTime) {
        line1 = tr("UP");
        line2 = tr("TIME");
    } else {
        const QString day =
            weekday ? QLocale().standaloneDayName(time.date().dayOfWeek(), QLocale::ShortFormat).toUpper() : QString();
        if (marker) {
            line1 = time.time().hour() >= 12 ? tr("PM") : tr("AM");
            line2 = day;
        } else {
            line1 = day;
            line2.clear();
        }
    }
    // New inputs can still give the same texts; then the picture is reused and nothing is
    // reported.
    if (!m_weekdayKey.isEmpty() && sameKey(m_weekdayKey, line1, line2)) {
        painter->drawPixmap(at, m_weekdayPicture);
        return rects;
    }

    // The picture is redrawn at the element size, the key updated, and the whole element reported
    // as changed.
    clearPicture(&m_weekdayPicture, m_weekdaySize);
    QPainter element(&m_weekdayPicture);
    drawLines(&element, font, m_weekdaySize, line1, line2, m_smallFontColor, m_options.dropShadow);
    element.end();
    m_weekdayKey = line1 + line2;
    painter->drawPixmap(at, m_weekdayPicture);
    rects.append(QRect(at, m_weekdayPicture.size()));
    return rects;
}

// Same caching as paintWeekday, with the uptime day count or the date in the chosen format as two
// centred lines.
QList<QRect> ZcHourpaneSkin::paintDate(QPainter* painter, const QDateTime& time, int uptimeDays, int pos)
{
    QList<QRect> rects;
    ZcGlFont* const font = m_dateFontInUse;
    if (!font || m_dateSize.width() <= 0 || m_dateSize.height() <= 0)
        return rects;
    if (!m_options.showUpTime && !m_options.showDate)
        return rects;
    const QPoint at = m_options.isVertical() ? QPoint(0, pos) : QPoint(pos, 0);

    // The texts are made again only when what they depend on changed; they
    // are then compared with the key.
    const QDate date = time.date();
    const bool lz = m_options.showLeadingZero;
    // The day number is the Julian day or the uptime day count, so the texts are rebuilt when
    // either changes.
    const qint64 day = m_options.showUpTime ? qint64(uptimeDays) : date.toJulianDay();
    // Flags: 1 uptime, 2 date, 4 leading zero; format and separator only count when a date is
    // shown.
    const int flags = m_options.showUpTime ? 1 : (2 | (lz ? 4 : 0));
    const int format = m_options.showUpTime ? 0 : m_options.dateFormat;
    const QString separator = m_options.showUpTime ? QString() : m_dateSeparator;
    if (sameInputs(&m_frame.dateInputs, day, flags, format, separator) && !m_dateKey.isEmpty()) {
        painter->drawPixmap(at, m_datePicture);
        return rects;
    }
    QString& line1 = m_frame.line1;
    QString& line2 = m_frame.line2;
    const QString dayFormat = lz ? QStringLiteral("dd") : QStringLiteral("d");
    if (m_options.showUpTime) {
        line1 = QString::number(uptimeDays);
        line2 = tr("DAYS");
    } else {
        const QLocale locale;
        switch (m_options.dateFormat) {
        case ZsHourpaneOptions::DayMonthOverYearFormat:
            // Month names come through the default locale, upper-cased and without a trailing dot,
            // as monthWidth measured them.
            line1 = withoutTrailingDot(locale.toString(date, dayFormat + QLatin1String(" MMM")).toUpper());
            line2 = QString::number(date.year());
            break;
        case ZsHourpaneOptions::DayOverMonthNameFormat:
            line1 = date.toString(dayFormat);
            line2 = withoutTrailingDot(locale.toString(date, QStringLiteral("MMM")).toUpper());
            break;
        case ZsHourpaneOptions::DayMonthNumberOverYearFormat:
            line1 = date.toString(dayFormat + m_dateSeparator + (lz ? QLatin1String("MM") : QLatin1String("M")));
            line2 = QString::number(date.year());
            break;
        case ZsHourpaneOptions::DayOverMonthNumberFormat:
            line1 = date.toString(dayFormat);
            line2 = date.toString(lz ? QStringLiteral("MM") : QStringLiteral("M"));
            break;
        default:
            line1.clear();
            line2.clear();
            break;
        }
    }
    // An unknown format gives no text: the stored inputs are reset so the next call builds the
    // texts again, and nothing is drawn.
    if (line1.isEmpty() && line2.isEmpty()) {
        m_frame.dateInputs = ZsHourpaneFrameState::ZsTextInputs();
        return rects;
    }
    if (!m_dateKey.isEmpty() && sameKey(m_dateKey, line1, line2)) {
        painter->drawPixmap(at, m_datePicture);
        return rects;
    }

    clearPicture(&m_datePicture, m_dateSize);
    QPainter element(&m_datePicture);
    drawLines(&element, font, m_dateSize, line1, line2, m_smallFontColor, m_options.dropShadow);
    element.end();
    m_dateKey = line1 + line2;
    painter->drawPixmap(at, m_datePicture);
    rects.append(QRect(at, m_datePicture.size()));
    return rects;
}

// Draws the time zone element from its cached picture, rebuilt when the formatted times differ;
// entries past the shown count are left out.
QList<QRect> ZcHourpaneSkin::paintTimezones(QPainter* painter, int pos)
{
    QList<QRect> rects;
    ZcGlFont* const font = m_timezoneFontInUse;
    // Clamped to the list, which may have shrunk since fitTimezones set the count.
    const int shown = std::min(m_timezonesShown, int(m_timezones.size()));
    if (shown <= 0 || !font || m_timezoneSize.width() <= 0 || m_timezoneSize.height() <= 0)
        return rects;
    const QPoint at = m_options.isVertical() ? QPoint(0, pos) : QPoint(pos, 0);

    // The texts change with the minute (the zones' offsets are whole minutes,
    // and so are daylight changes), the separator and the locale; the list,
    // labels and colours drop the key themselves.
    const qint64 minute = ZcTimeSource::currentMSecsSinceEpoch() / 60000;
    // sameLocale runs on every call, before the condition below, so the stored locale stays
    // current even when the key is empty.
    const bool localeKept = sameLocale(&m_frame.timezoneLocale);
    if (!m_timezoneKey.isEmpty() && localeKept && minute == m_frame.timezoneMinute
        && m_timeSeparator == m_frame.timezoneSeparator) {
        painter->drawPixmap(at, m_timezonePicture);
        return rects;
    }
    // Stored before the key is built, so later calls in the same minute return early.
    m_frame.timezoneMinute = minute;
    m_frame.timezoneSeparator = m_timeSeparator;

    const QLocale locale;
    const QString keyFormat = QLatin1String("dd MMM hh") + m_timeSeparator + QLatin1String("mm");
    QVector<QDateTime> times;
    times.reserve(shown);
    QString key;
    for (int i = 0; i < shown; ++i) {
        const ZsTimezoneEntry& entry = m_timezones.at(i);
        // Each zone's time is read once and kept, so the key and the drawn text come from the same
        // instant.
        const QDateTime t = entry.zone.currentDateTime();
        times.append(t);
        // The key covers each shown entry's upper-cased label, zone id and local day, month and
        // time to the minute.
        key += entry.label.toUpper();
        key += QString::number(entry.zone.id());
        key += locale.toString(t, keyFormat).toUpper();
    }
    if (key == m_timezoneKey) {
        painter->drawPixmap(at, m_timezonePicture);
        return rects;
    }

    clearPicture(&m_timezonePicture, m_timezoneSize);
    QPainter element(&m_timezonePicture);
    const bool vertical = m_options.isVertical();
    const int size = font->size();
    const int W = m_timezoneSize.width();
    const int H = m_timezoneSize.height();
    // The %1 passes through date formatting unchanged and is then replaced by the month name
    // without its trailing dot. Example: "05 %1 14:30" becomes "05 JAN 14:30".
    const QString timeFormat = QLatin1String("dd %1 hh") + m_timeSeparator + QLatin1String("mm");
    const QString shortTimeFormat = QLatin1String("hh") + m_timeSeparator + QLatin1String("mm");
    // Running offset along the panel, advanced by each entry and the 8-pixel gap after it,
    // matching the lengths from the layout code.
    int q = 0;
    for (int i = 0; i < shown; ++i) {
        const ZsTimezoneEntry& entry = m_timezones.at(i);
        const QDateTime& t = times.at(i);
        QString label = entry.label.toUpper();
        const QString month = withoutTrailingDot(locale.toString(t, QStringLiteral("MMM")).toUpper());
        const QString text = locale.toString(t, timeFormat).arg(month, 0).toUpper();
        if (vertical) {
            // A vertical label wider than the panel less both margins is cut to its first three
            // characters.
            if (font->textWidth(label) + 2 * m_horizontalMargin > W)
                label = label.left(3);
            font->drawText(&element, 0, q, W, size, CenterFlags, label, m_timezoneNameColor, m_options.dropShadow);
            // Day and month, then the clock, go on separate lines below the label; with the gap an
            // entry takes three lines plus 10, as timezoneElementSize assumed.
            if (m_timezoneThreeRows) {
                const QString day = withoutTrailingDot(locale.toString(t, QStringLiteral("dd MMM")).toUpper());
                const QString clock = locale.toString(t, shortTimeFormat).toUpper();
                font->drawText(&element, 0, q + size + 1, W, size, CenterFlags, day, m_timezoneTimeColor, m_options.dropShadow);
                font->drawText(&element, 0, q + 2 * size + 2, W, size, CenterFlags, clock, m_timezoneTimeColor,
                               m_options.dropShadow);
                q += 3 * size + 2;
            } else {
                font->drawText(&element, 0, q + size + 1, W, size, CenterFlags, text, m_timezoneTimeColor, m_options.dropShadow);
                q += 2 * size + 1;
            }
        } else {
            // The column width is looked up by the raw label among the capped widths; the label is
            // elided to it and both lines centred in it.
            const int cw = m_timezoneColumnWidths.value(entry.label, 0);
            label = elided(font, label, cw);
            font->drawText(&element, q, H / 2 - size, cw, size, CenterFlags, label, m_timezoneNameColor, m_options.dropShadow);
            font->drawText(&element, q, H / 2 + 1, cw, size, CenterFlags, text, m_timezoneTimeColor, m_options.dropShadow);
            q += cw;
        }

        // A line in the middle of the 8-pixel gap after each entry, across the panel: the time
        // font's "00" width (vertical) or size (horizontal) less 10, centred. Example: W 60, "00"
        // 30 wide: n 20, p 20, from x 20 to 40.
        if (m_options.showSplitter) {
            const ZcGlFont* timeFont = m_timeFontInUse;
            const int n = (timeFont ? (vertical ? timeFont->textWidth(QStringLiteral("00")) : timeFont->size()) : 0) - 10;
            const int p = ((vertical ? W : H) - n) / 2;
            if (m_options.dropShadow) {
                element.setPen(QColor(0, 0, 0, m_timezoneSplitterColor.alpha()));
                if (vertical)
                    element.drawLine(p + 1, q + 5, p + n + 1, q + 5);
                else
                    element.drawLine(q + 5, p + 1, q + 5, p + n + 1);
            }
            element.setPen(m_timezoneSplitterColor);
            if (vertical)
                element.drawLine(p, q + 4, p + n, q + 4);
            else
                element.drawLine(q + 4, p, q + 4, p + n);
        }
        q += 8;
    }
    element.end();
    m_timezoneKey = key;
    painter->drawPixmap(at, m_timezonePicture);
    rects.append(QRect(at, m_timezonePicture.size()));
    return rects;
}

// Draws the add-ons element from its cached picture, rebuilt when an add-on asks for an update or
// the list, names or sizes changed; only add-ons repainted this call report a rectangle.
QList<QRect> ZcHourpaneSkin::paintAddons(QPainter* painter, int pos)
{
    QList<QRect> rects;
    if (m_addons.isEmpty() || m_addonSize.width() <= 0 || m_addonSize.height() <= 0)
        return rects;
    const QPoint at = m_options.isVertical() ? QPoint(0, pos) : QPoint(pos, 0);

    // The key is made of names and sizes: while the same add-ons keep their
    // sizes it is unchanged, so it is only built when one of them differs.
    bool update = false;
    // Compares each add-on's pointer, size and name with the entries saved last time; the loop
    // goes on after a mismatch so every update request is still seen.
    bool sameAddons = !m_addonKey.isEmpty() && m_frame.addonEntries.size() == m_addons.size();
    for (int i = 0; i < m_addons.size(); ++i) {
        const ZiHourpaneAddon* addon = m_addons.at(i);
        if (addon->isUpdateRequied())
            update = true;
        if (sameAddons) {
            const ZsHourpaneFrameState::ZsAddonEntry& entry = m_frame.addonEntries.at(i);
            sameAddons = entry.addon == addon && entry.size == addon->size() && entry.name == addon->name();
        }
    }
    if (!update && sameAddons) {
        painter->drawPixmap(at, m_addonPicture);
        return rects;
    }

    QString key;
    m_frame.addonEntries.resize(m_addons.size());
    for (int i = 0; i < m_addons.size(); ++i) {
        const ZiHourpaneAddon* addon = m_addons.at(i);
        const QSize& s = addon->size();
        key += addon->name();
        key += QString::number(s.width());
        key += QString::number(s.height());
        ZsHourpaneFrameState::ZsAddonEntry& entry = m_frame.addonEntries[i];
        entry.addon = addon;
        entry.name = addon->name();
        entry.size = s;
    }
    // The key can match when the fast check failed, for instance for other add-on objects with the
    // same names and sizes; the picture is then reused.
    if (!update && key == m_addonKey) {
        painter->drawPixmap(at, m_addonPicture);
        return rects;
    }

    clearPicture(&m_addonPicture, m_addonSize);
    QPainter element(&m_addonPicture);
    const bool vertical = m_options.isVertical();
    int q = 0;
    for (ZiHourpaneAddon* addon : qAsConst(m_addons)) {
        const QSize s = addon->size();
        const QPoint place = vertical ? QPoint((m_addonSize.width() - s.width()) / 2, q)
                                      : QPoint(q, (m_addonSize.height() - s.height()) / 2);
        const QString& name = addon->name();
        // Stored pixmaps are keyed by name, so add-ons with equal names share one.
        auto stored = m_addonPictures.find(name);
        // A stored pixmap is reused unless its add-on asks for an update.
        if (!addon->isUpdateRequied() && stored != m_addonPictures.end()) {
            element.drawPixmap(place, stored.value());
        } else {
            const QImage& image = addon->paint(m_options.dropShadow);
            if (stored == m_addonPictures.end())
                stored = m_addonPictures.insert(name, QPixmap());
            QPixmap& picture = stored.value();
            const bool fits = ZcAddonManager::pictureFits(addon, image, s.boundedTo(m_addonSize));
            // When ZcAddonManager::pictureFits rejects the image the stored pixmap is made null,
            // yet the add-on's own size is still reported as changed.
            if (!fits) {
                picture = QPixmap(); // its slot stays empty
            } else if (!image.isNull() && picture.size() == image.size() && picture.isDetached()
                       && picture.hasAlphaChannel() == image.hasAlphaChannel()) {
                // An add-on that updates every frame repaints its stored pixmap in place.
                QPainter copy(&picture);
                // Source mode replaces the old pixels, transparent ones included, instead of
                // blending the new image over them.
                copy.setCompositionMode(QPainter::CompositionMode_Source);
                copy.drawImage(0, 0, image);
            } else {
                picture = QPixmap::fromImage(image);
            }
            element.drawPixmap(place, picture);
            // Rectangles are given in panel coordinates by adding the element's position.
            rects.append(QRect(place + at, fits ? picture.size() : s));
        }
        q += (vertical ? s.height() : s.width()) + 8;
    }
    element.end();
    m_addonKey = key;
    painter->drawPixmap(at, m_addonPicture);
    return rects;
}
