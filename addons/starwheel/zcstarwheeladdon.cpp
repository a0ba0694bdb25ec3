/*
 * Draws the zodiac picture for today, scaled into the picture, with the sign name in font 1 above
 * it once the side reaches 64 pixels. The size answers follow the same rule: they keep an 8-pixel
 * margin from a taskbar side of 48 or more, and leave room for the widest name. Nothing is
 * sampled, so the picture is drawn afresh at each paint.
 */
#include "zcstarwheeladdon.h"

#include "zcglfont.h"
#include "zczodiacsign.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPainter>

namespace {
const int kUpdateMsecs = 3600000;
const int kLargestPicture = 130;
const int kNameFromSide = 64;
const int kTaskbarMargin = 8;
const int kMarginFromSide = 48;
const char* const kWidestName = "Sagittarius";

// Gives 0 without a font, so the layout still works, just with no room for text.
int fontSize(const ZcGlFont* font)
{
    return font ? font->size() : 0;
}
}

ZcStarwheelAddon::ZcStarwheelAddon()
    : ZaHourpaneAddon(QStringLiteral("Star Wheel"),
                      QCoreApplication::translate("ZcStarwheelAddon", "Shows zodiac sign for current date"),
                      kUpdateMsecs, false)
{
}

ZiHourpaneAddon* ZcStarwheelAddon::createInstance() const
{
    return new ZcStarwheelAddon;
}

int ZcStarwheelAddon::calculateWidth() const
{
    int h = rememberedHeight();
    // A height of 80 loses 8 and becomes 72, which holds the name, so the width is the larger of
    // 72 and the width of "Sagittarius". A height of 50 gives 42, for a square picture with no
    // name.
    if (h >= kMarginFromSide)
        h -= kTaskbarMargin;
    if (h < kNameFromSide)
        return h;
    const int nameWidth = font(1) ? font(1)->textWidth(QString::fromLatin1(kWidestName)) : 0;
    return qMax(qMin(kLargestPicture, h), nameWidth);
}

int ZcStarwheelAddon::calculateHeight() const
{
    int w = rememberedWidth();
    if (w >= kMarginFromSide)
        w -= kTaskbarMargin;
    if (w < kNameFromSide)
        return w;
    const int fs = fontSize(font(1));
    // A width of 100 with 12-pixel text gives 92 + 12 + 2 = 106, which is under the cap of 144.
    return qMin(w + fs + 2, fs + kLargestPicture + 2);
}

QSize ZcStarwheelAddon::calendarSize(const QSize& slot) const
{
    // A 100 × 80 slot gives a 72 × 72 picture.
    const int side = qMin(slot.width(), slot.height()) - kTaskbarMargin;
    return QSize(side, side);
}

void ZcStarwheelAddon::drawPicture(QPainter& painter, bool dropShadow)
{
    // A picture tool may fix the day through the object's "fixedDate" property.
    const QDate fixed = property("fixedDate").toDate();
    const QDateTime now = fixed.isValid() ? QDateTime(fixed, QTime(12, 0)) : QDateTime::currentDateTime();
    const ZsZodiacEntry* entry = ZcZodiacSign::instance()->signForDate(now);
    const int w = size().width();
    const int h = size().height();
    const int s = qMin(kLargestPicture, qMin(w, h));
    if (s < kNameFromSide) {
        painter.drawPixmap((w - s) / 2, (h - s) / 2,
                           entry->image.scaled(s, s, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return;
    }
    const int fs = fontSize(font(1));
    // A 100 × 100 picture with 12-pixel text gets an 86-pixel image from y = 14, with the name in
    // the 12 rows above it.
    const int p = s - fs - 2;
    const int y = fs + (h - s) / 2 + 2;
    painter.drawPixmap((w - p) / 2, y, entry->image.scaled(p, p, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (font(1))
        font(1)->drawText(&painter, 0, y - fs - 2, w, fs, Qt::AlignHCenter | Qt::AlignVCenter, entry->name,
                          primaryColor(), dropShadow);
}
