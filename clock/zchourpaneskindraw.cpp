// Frame drawing: draw, the background and its cache, the frame, the brush stamps.
#include "zchourpaneskin.h"

#include "shellhelpers.h"
#include "zctimesource.h"

#include <QDateTime>
#include <QHash>
#include <QPainter>

namespace {

// A size of exactly 0 x 0 marks an element that is not shown; draw adds the gap after an element
// only when it is present.
bool isPresent(const QSize& element)
{
    return element != QSize(0, 0);
}

// Fills *previous, *current and *next with the time texts of the second
// second (seconds since midnight) in format; a 12-hour format loses its
// trailing blank and day-period marker again.
void makeTimeTexts(int second, const QString& format, bool twelveHour, QString* previous, QString* current,
                   QString* next)
{
    // Only seconds 0 .. 86399 arrive here, since draw handles its -1 for an invalid time itself
    // and never calls this with it.
    const QTime now = QTime::fromMSecsSinceStartOfDay(second * 1000);
    // QTime::addSecs wraps around midnight, so second 0 gives 23:59:59 as its previous text and
    // second 86399 gives 00:00:00 as its next.
    const QTime texts[3] = {now.addSecs(-1), now, now.addSecs(1)};
    QString* targets[3] = {previous, current, next};
    for (int i = 0; i < 3; ++i) {
        QString text = texts[i].toString(format);
        if (twelveHour) {
            // The marker's length depends on the locale ("PM", "P. M." ...).
            const int marker = texts[i].toString(QStringLiteral("AP")).size();
            // Drops the marker and the one character before it, so the format is expected to end
            // in a blank and the marker: "3:05:07 PM" with marker "PM" (2 characters) loses 3
            // characters and becomes "3:05:07".
            text.chop(marker + 1);
        }
        *targets[i] = text;
    }
}

// Pixel (x, y) of the fade mask: transparent at the edges, opaque inside.
int maskAlpha(int x, int y, int w, int h, double fx, double fy)
{
    // fx and fy are fade distances in pixels, a quarter of each side in buildTimeAreaMask; a pixel
    // within that distance of an edge fades linearly, e.g. width 80, fx 20 and x 10 give rx 0.5
    // and alpha 127.
    const bool left = x <= fx;
    const bool right = w - x <= fx;
    const bool top = y <= fy;
    const bool bottom = h - y <= fy;
    const double rx = qMin(x / fx, 1.0);
    const double rxr = qMin((w - x) / fx, 1.0);
    const double ry = qMin(y / fy, 1.0);
    const double ryr = qMin((h - y) / fy, 1.0);
    // In a corner the two ramps multiply: x 10 and y 5 with fx 20 and fy 10 give int(0.5 * 255 *
    // 0.5) = 63.
    if (left && top)
        return int(rx * 255.0 * ry);
    if (left && bottom)
        return int(rx * 255.0 * ryr);
    if (right && top)
        return int(rxr * 255.0 * ry);
    if (right && bottom)
        return int(rxr * 255.0 * ryr);
    if (left)
        return int(rx * 255.0);
    if (right)
        return int(rxr * 255.0);
    if (top)
        return int(ry * 255.0);
    if (bottom)
        return int(ryr * 255.0);
    return 255;
}

} // namespace

// Paints one frame and returns the rectangles that the paint helpers report as painted; a null
// painter yields an empty list and no painting.
QList<QRect> ZcHourpaneSkin::draw(const QVariant& dateTime, QPainter* painter, bool, bool)
{
    QList<QRect> rects;
    if (!painter)
        return rects;

    QDateTime t;
    int days = 0;
    // Uptime mode pairs the elapsed time of day with a null date; the whole days go into days,
    // which only paintDate receives.
    if (m_options.showUpTime)
        t = QDateTime(QDate(), ZcTimeSource::uptime(&days));
    else
        t = dateTime.toDateTime();
    const QTime timeOfDay = t.time();

    // All layout runs along the bar's long side: length and lengthOf measure along it, so the same
    // offsets serve both orientations.
    const bool horizontal = !m_options.isVertical();
    const int length = horizontal ? m_width : m_height;
    auto lengthOf = [horizontal](const QSize& element) { return horizontal ? element.width() : element.height(); };

    // The time's box grown by 20 pixels each way and centred across the bar; when a weekday is
    // shown it has 10 pixels of padding on each side, matching where draw places the time after
    // the weekday's 2-pixel gap.
    const QRect timeArea = horizontal
        ? QRect(m_width - 8 - m_weekdaySize.width() - m_timeSize.width() - 12, (m_height - m_timeSize.height()) / 2 - 10,
                m_timeSize.width() + 20, m_timeSize.height() + 20)
        : QRect((m_width - m_timeSize.width()) / 2 - 10, m_height - 8 - m_weekdaySize.height() - m_timeSize.height() - 12,
                m_timeSize.width() + 20, m_timeSize.height() + 20);
    // One pixel wider and taller than the margins leave, so the frame's last column and row lie at
    // m_width - m_horizontalMargin and m_height - m_verticalMargin; with a frame the clip keeps
    // every part inside it.
    const QRect frameRect(m_horizontalMargin, m_verticalMargin, m_width - 2 * m_horizontalMargin + 1,
                          m_height - 2 * m_verticalMargin + 1);
    if (m_frameType != NoFrame)
        painter->setClipRect(frameRect);

    // The background goes first so every element and the frame paint over it; its timeArea must
    // agree with the time placement below.
    rects += paintBackground(painter, timeArea);

    // o is the distance used up from the far end of the bar, starting 8 pixels in; elements go
    // inward as weekday, time, date, time zones and add-ons. With length 200 and a 30-pixel
    // weekday, the weekday starts at 162 and o becomes 40 with its 2-pixel gap.
    int o = 8;
    rects += paintWeekday(painter, t, length - o - lengthOf(m_weekdaySize));
    o += lengthOf(m_weekdaySize);
    if (isPresent(m_weekdaySize))
        o += 2;

    // The texts change once a second; within it they are kept.
    const int second = timeOfDay.isValid() ? timeOfDay.msecsSinceStartOfDay() / 1000 : -1;
    // A changed m_timeFormat also rebuilds the texts within the same second; an invalid time
    // stores second -1 and three empty texts.
    if (second != m_frame.textSecond || m_frame.textFormat != m_timeFormat) {
        m_frame.textSecond = second;
        m_frame.textFormat = m_timeFormat;
        if (second < 0) {
            m_frame.previousText.clear();
            m_frame.currentText.clear();
            m_frame.nextText.clear();
        } else {
            makeTimeTexts(second, m_timeFormat, m_options.use12HourFormat, &m_frame.previousText, &m_frame.currentText,
                          &m_frame.nextText);
        }
    }
    // The neighbouring seconds' texts go in as well, with the milliseconds into the current
    // second, 0 for an invalid time.
    rects += paintTime(painter, length - o - lengthOf(m_timeSize), m_frame.previousText, m_frame.currentText,
                       m_frame.nextText, timeOfDay.isValid() ? timeOfDay.msec() : 0);
    o += lengthOf(m_timeSize);
    // The gap after the time is 2 pixels when a date follows and 8 otherwise.
    o += isPresent(m_dateSize) ? 2 : 8;

    // days holds the uptime's whole days and stays 0 outside uptime mode.
    rects += paintDate(painter, t, days, length - o - lengthOf(m_dateSize));
    o += lengthOf(m_dateSize);
    if (isPresent(m_timezoneSize))
        o += 8;

    rects += paintTimezones(painter, length - o - lengthOf(m_timezoneSize));
    o += lengthOf(m_timezoneSize);
    if (isPresent(m_addonSize))
        o += 8;

    rects += paintAddons(painter, length - o - lengthOf(m_addonSize));

    // The frame is painted last, over all elements, and adds no rectangle.
    paintFrame(painter, frameRect);
    return rects;
}

// Paints the cached background, building the cache on first use; only the call that builds or
// marks the cache returns the full rectangle, and reuse returns nothing.
QList<QRect> ZcHourpaneSkin::paintBackground(QPainter* painter, const QRect& timeArea)
{
    QList<QRect> rects;
    const bool brush = m_backgroundBrushActive;
    // Nothing needs drawing when the brush is off and there is either no background or a picture
    // background without a picture.
    if (!brush && (m_backgroundType == NoBackground || (m_backgroundType == PictureBackground && m_backgroundImage.isNull()))) {
        // Nothing to paint: a 1 x 1 marker records that the clock was reported once.
        if (m_backgroundCache.isNull()) {
            m_backgroundCache = QPixmap(1, 1);
            rects.append(QRect(0, 0, m_width, m_height));
        }
        return rects;
    }
    // A cached background is blitted unchanged; timeArea and the options are not read again while
    // the cache is non-null.
    if (!m_backgroundCache.isNull()) {
        painter->drawPixmap(0, 0, m_backgroundCache);
        return rects;
    }
    // A widget with no area gets no cache, so the next call tries again.
    if (m_width <= 0 || m_height <= 0)
        return rects;

    QImage image(m_width, m_height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // inner leaves out the margins; the fills stay inside it while the cache image covers the
    // whole widget.
    const QRect inner(m_horizontalMargin, m_verticalMargin, m_width - 2 * m_horizontalMargin,
                      m_height - 2 * m_verticalMargin);
    QPainter p(&image);
    switch (m_backgroundType) {
    case SolidBackground:
        p.fillRect(inner, m_solidColor);
        break;
    case GradientBackground:
        switch (m_gradientDirection) {
        case TopToBottomGradient:
        case LeftToRightGradient: {
            const bool down = m_gradientDirection == TopToBottomGradient;
            // The line runs across the whole widget, not from inner's edges, so the margins shift
            // where the two colours fall.
            QLinearGradient gradient(0, 0, down ? 0 : m_width, down ? m_height : 0);
            gradient.setColorAt(0, m_gradientColor1);
            gradient.setColorAt(1, m_gradientColor2);
            p.fillRect(inner, gradient);
            break;
        }
        case ConicalGradient: {
            // Starting and ending the sweep on colour 1 avoids a seam at angle 0.
            QConicalGradient gradient(m_width / 2, m_height / 2, 0);
            gradient.setColorAt(0, m_gradientColor1);
            gradient.setColorAt(0.5, m_gradientColor2);
            gradient.setColorAt(1, m_gradientColor1);
            p.fillRect(inner, gradient);
            break;
        }
        case RadialGradient: {
            // The radius is half the width whatever the height; past it the end colour continues.
            QRadialGradient gradient(m_width / 2, m_height / 2, m_width / 2);
            gradient.setColorAt(0, m_gradientColor1);
            gradient.setColorAt(1, m_gradientColor2);
            p.fillRect(inner, gradient);
            break;
        }
        default:
            break;
        }
        break;
    case PictureBackground:
        if (!m_backgroundImage.isNull()) {
            p.save();
            if (m_backgroundImageAlpha != 255)
                p.setOpacity((255 - m_backgroundImageAlpha) / 255.0);
            // The picture fills either the time area alone or the whole inner rectangle.
            const QRect target = m_backgroundFillOnlyTimeArea ? timeArea : inner;
            const int tw = target.width();
            const int th = target.height();
            const int pw = m_backgroundImage.width();
            const int ph = m_backgroundImage.height();
            int sx = 0;
            int sy = 0;
            // Anchors 0 .. 8 form a 3 x 3 grid, row by row from the top left: anchor 4 with a 100
            // x 60 picture and an 80 x 40 target takes source origin (10, 10), the picture's
            // centre. Any other value keeps the top-left corner.
            if (m_backgroundImageAnchor >= 0 && m_backgroundImageAnchor <= 8) {
                const int column = m_backgroundImageAnchor % 3;
                const int row = m_backgroundImageAnchor / 3;
                sx = column == 0 ? 0 : (column == 1 ? (pw - tw) / 2 : pw - tw);
                sy = row == 0 ? 0 : (row == 1 ? (ph - th) / 2 : ph - th);
            }
            // Only the part of the picture that exists is copied.
            const QRect source = QRect(sx, sy, tw, th).intersected(m_backgroundImage.rect());
            // A picture smaller than the target gives a negative origin: a 40-wide picture centred
            // on an 80-wide target has sx -20, so the source starts at 0 and lands 20 pixels into
            // the target.
            if (!source.isEmpty())
                p.drawPixmap(target.topLeft() + (source.topLeft() - QPoint(sx, sy)), m_backgroundImage, source);
            p.restore();
        }
        break;
    case StoredGradientBackground:
        p.fillRect(inner, QBrush(m_advancedGradient));
        break;
    default:
        break;
    }
    // The brush stamps cover the whole widget and are drawn after the fill, so they lie on top of
    // it.
    if (brush && !m_brushImage.isNull())
        p.drawImage(0, 0, m_brushImage);
    p.end();

    // The fade mask is rebuilt only when it is missing or the time area's size has changed;
    // outside that area the cache is transparent.
    if (m_backgroundFillOnlyTimeArea) {
        if (m_timeAreaMask.isNull() || m_timeAreaMask.size() != timeArea.size())
            buildTimeAreaMask(timeArea.width(), timeArea.height());
        m_backgroundCache = QPixmap::fromImage(applyTimeAreaMask(image, m_timeAreaMask, timeArea));
    } else {
        m_backgroundCache = QPixmap::fromImage(image);
    }
    painter->drawPixmap(0, 0, m_backgroundCache);
    // Reported as painted only on this call, which builds the cache.
    rects.append(QRect(0, 0, m_backgroundCache.width(), m_backgroundCache.height()));
    return rects;
}

// Draws a one-pixel frame on frameRect's outermost pixels; any type other than plain, sunken or
// raised draws nothing.
void ZcHourpaneSkin::paintFrame(QPainter* painter, const QRect& frameRect)
{
    if (m_frameType != PlainFrame && m_frameType != SunkenFrame && m_frameType != RaisedFrame)
        return;
    const QRect& r = frameRect;
    const int right = r.x() + r.width() - 1;
    const int bottom = r.y() + r.height() - 1;
    if (m_frameType == PlainFrame) {
        if (r.width() > 1 && r.height() > 1) {
            // The same pixels as the outline below, filled in four strips
            // rather than stroked on every frame; each pixel once, as a
            // translucent colour must be blended.
            painter->fillRect(QRect(r.x(), r.y(), r.width(), 1), m_frameColor);
            painter->fillRect(QRect(r.x(), bottom, r.width(), 1), m_frameColor);
            painter->fillRect(QRect(r.x(), r.y() + 1, 1, r.height() - 2), m_frameColor);
            painter->fillRect(QRect(right, r.y() + 1, 1, r.height() - 2), m_frameColor);
            return;
        }
        // A rectangle one pixel wide or tall falls back to a stroked outline.
        painter->setPen(m_frameColor);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r.x(), r.y(), r.width() - 1, r.height() - 1);
        return;
    }
    // Sunken puts the base colour on top and left and the 150% lighter colour on right and bottom;
    // raised swaps the two.
    const QColor light = m_frameColor.lighter(150);
    painter->setPen(m_frameType == SunkenFrame ? m_frameColor : light);
    painter->drawLine(r.x(), r.y(), right, r.y());
    painter->drawLine(r.x(), r.y(), r.x(), bottom);
    painter->setPen(m_frameType == SunkenFrame ? light : m_frameColor);
    painter->drawLine(right, r.y(), right, bottom);
    painter->drawLine(r.x(), bottom, right, bottom);
}

// Renders every brush stamp into m_brushImage, which paintBackground lays over the background; the
// image is reset first, so an empty brush or widget leaves it null.
void ZcHourpaneSkin::renderBrushBackground()
{
    m_brushImage = QImage();
    if (m_backgroundBrush.data.isEmpty() || m_backgroundBrush.width == 0 || m_backgroundBrush.height == 0)
        return;
    if (m_width <= 0 || m_height <= 0)
        return;

    m_brushImage = QImage(m_width, m_height, QImage::Format_ARGB32);
    m_brushImage.fill(Qt::transparent);
    QPainter painter(&m_brushImage);
    // Each location's position counts from the widget's centre: (0, 0) puts the stamp's top-left
    // corner there.
    painter.translate(m_width / 2, m_height / 2);
    // Stamps with the same key are rendered once and reused for each location that shares it; this
    // cache lasts only for this call.
    QHash<QString, QImage> stamps;
    for (const ZsBrushLocation& location : qAsConst(m_backgroundBrushLocations)) {
        const QString key = ZcAdobeBrush::stampKey(location);
        auto it = stamps.constFind(key);
        if (it == stamps.constEnd())
            it = stamps.insert(key, ZcAdobeBrush::brushImage(m_backgroundBrush, location.startColor, location.endColor,
                                                              location.size, location.size, location.angle));
        painter.drawImage(location.position, it.value());
    }
}

// Builds a black mask whose alpha fades in over a quarter of each side from every edge; a size
// with no area leaves the mask null.
void ZcHourpaneSkin::buildTimeAreaMask(int width, int height)
{
    if (width <= 0 || height <= 0) {
        m_timeAreaMask = QImage();
        return;
    }
    QImage mask(width, height, QImage::Format_ARGB32);
    const double fx = width / 4.0;
    const double fy = height / 4.0;
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgba(0, 0, 0, maskAlpha(x, y, width, height, fx, fy));
    }
    m_timeAreaMask = mask;
}

// Returns image with its alpha replaced: zero outside area, and inside it the mask's alpha times
// the pixel's alpha over 255, so mask 127 on an opaque pixel gives 127. Colour channels are kept.
QImage ZcHourpaneSkin::applyTimeAreaMask(const QImage& image, const QImage& mask, const QRect& area)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const QImage alpha = mask.format() == QImage::Format_ARGB32 ? mask : mask.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        // my and mx index the mask from area's top-left corner; rows or columns past the mask's
        // edge count as alpha 0.
        const int my = y - area.y();
        const QRgb* maskLine =
            my >= 0 && my < alpha.height() ? reinterpret_cast<const QRgb*>(alpha.constScanLine(my)) : nullptr;
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = line[x];
            int a = 0;
            if (area.contains(x, y)) {
                const int mx = x - area.x();
                const int m = maskLine && mx >= 0 && mx < alpha.width() ? qAlpha(maskLine[mx]) : 0;
                a = int(m / 255.0 * qAlpha(pixel) / 255.0 * 255.0);
            }
            line[x] = qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), a);
        }
    }
    return result;
}
