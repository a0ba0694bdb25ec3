/*
 * Turns the percent a subclass samples into a small gauge. Each paint that finds an update pending
 * calls takeSample, which clamps the value into 0..100 and keeps it in m_value. drawPicture then
 * draws an upright bar beside a text column, with the number above label(), both in font 2. The
 * width follows the text column and the height is GaugeHeight.
 */
#include "zagaugeaddon.h"

#include "zcglfont.h"

#include <QPainter>

namespace {
// One sample a second. The true passed with it makes the very first paint take a sample.
const int kUpdateMsecs = 1000;
const int kGaugeAndGap = 14;
}

ZaGaugeAddon::ZaGaugeAddon(const QString& name, const QString& description)
    : ZaHourpaneAddon(name, description, kUpdateMsecs, true)
{
}

int ZaGaugeAddon::textColumnWidth() const
{
    const ZcGlFont* text = font(2);
    if (!text)
        return 0;
    // The column fits the label or the widest number, "100%", whichever is wider. Without a font
    // it is 0, and the gauge is 14 pixels wide.
    return qMax(text->textWidth(label()), text->textWidth(QStringLiteral("100%")));
}

int ZaGaugeAddon::calculateWidth() const
{
    return textColumnWidth() + kGaugeAndGap;
}

int ZaGaugeAddon::calculateHeight() const
{
    return GaugeHeight;
}

QSize ZaGaugeAddon::calendarSize(const QSize&) const
{
    return QSize(calculateWidth(), GaugeHeight);
}

int ZaGaugeAddon::limitHeight(int height) const
{
    return qMin(height, GaugeHeight);
}

void ZaGaugeAddon::takeSample()
{
    const int load = sample();
    // A -1 (no value) shows as 0, and 130 would show as 100.
    m_value = load < 0 ? 0 : qMin(load, 100);
}

void ZaGaugeAddon::drawPicture(QPainter& painter, bool dropShadow)
{
    const int w = size().width();
    const int h = size().height();
    const int t = textColumnWidth();
    const int x0 = (w - (t + kGaugeAndGap)) / 2;
    const int right = x0 + t + kGaugeAndGap;
    painter.setBrush(Qt::NoBrush);
    if (dropShadow) {
        shadowColor().setAlpha(primaryColor().alpha());
        painter.setPen(shadowColor());
        painter.drawRect(right - 11, 2, 10, h - 3);
    }
    painter.setPen(primaryColor());
    painter.drawRect(right - 12, 1, 10, h - 3);
    // The bar is at most h - 6 pixels tall. At 50 % with h = 30 it is 12 pixels, filled from y =
    // 15 down to y = 27 inside the frame drawn from y = 1.
    const int bar = int((h - 6) * (m_value / 100.0));
    painter.fillRect(right - 10, h - 3 - bar, 7, bar, primaryColor());

    const ZcGlFont* text = font(2);
    if (!text)
        return;
    const int fs = text->size();
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter;
    text->drawText(&painter, x0, h / 2 - fs, t, fs, flags, QStringLiteral("%1%").arg(m_value), primaryColor(),
                   dropShadow);
    text->drawText(&painter, x0, h / 2 + 1, t, fs, flags, label(), primaryColor(), dropShadow);
}
