/*
 * Builds the twelve zodiac pictures. Each sign is a table entry of name, element colour and star
 * positions. zodiacPicture paints one as a shaded disc in its element's colour, with the stars
 * joined by a translucent line and marked by white dots. zodiacPictures pairs each sign's file
 * name with a callback that paints the picture only when it is called.
 */
#include "zodiacimages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>

namespace {

const int kSide = 130;

// A sign as a small constellation: its stars (in a 0..1 square) joined in order.
struct ZsConstellation {
    const char* name;
    QColor element;
    QList<QPointF> stars;
};

const QColor kFire(214, 92, 48);
const QColor kEarth(96, 150, 72);
const QColor kAir(86, 150, 210);
const QColor kWater(60, 92, 180);

// Stars are joined in list order, so a branching figure revisits a star to go back along a stroke
// (Cancer, Sagittarius), and a closed figure repeats its first star at the end (Capricorn, Libra).
QList<ZsConstellation> constellations()
{
    return {
        {"Aries", kFire, {{0.22, 0.40}, {0.45, 0.30}, {0.66, 0.36}, {0.78, 0.52}}},
        {"Taurus", kEarth, {{0.18, 0.25}, {0.40, 0.45}, {0.52, 0.55}, {0.70, 0.48}, {0.84, 0.30}, {0.55, 0.78}}},
        {"Gemini", kAir, {{0.30, 0.20}, {0.32, 0.50}, {0.35, 0.80}, {0.62, 0.78}, {0.64, 0.48}, {0.66, 0.20}}},
        {"Cancer", kWater, {{0.50, 0.20}, {0.48, 0.48}, {0.25, 0.72}, {0.48, 0.48}, {0.74, 0.74}}},
        {"Leo", kFire, {{0.78, 0.30}, {0.62, 0.22}, {0.50, 0.34}, {0.56, 0.50}, {0.30, 0.60}, {0.20, 0.78}, {0.52, 0.72}}},
        {"Virgo", kEarth, {{0.18, 0.30}, {0.35, 0.42}, {0.50, 0.36}, {0.60, 0.55}, {0.80, 0.62}, {0.55, 0.80}}},
        {"Libra", kAir, {{0.25, 0.62}, {0.50, 0.28}, {0.75, 0.62}, {0.25, 0.62}, {0.40, 0.82}}},
        {"Scorpio", kWater, {{0.18, 0.25}, {0.32, 0.35}, {0.45, 0.50}, {0.50, 0.70}, {0.65, 0.80}, {0.80, 0.70}, {0.84, 0.55}}},
        {"Sagittarius", kFire, {{0.25, 0.78}, {0.42, 0.58}, {0.58, 0.42}, {0.76, 0.24}, {0.58, 0.42}, {0.40, 0.32}, {0.62, 0.62}}},
        {"Capricorn", kEarth, {{0.20, 0.30}, {0.45, 0.42}, {0.80, 0.30}, {0.70, 0.62}, {0.40, 0.74}, {0.20, 0.30}}},
        {"Aquarius", kAir, {{0.15, 0.35}, {0.30, 0.28}, {0.45, 0.40}, {0.60, 0.32}, {0.75, 0.45}, {0.58, 0.62}, {0.40, 0.75}}},
        {"Pisces", kWater, {{0.20, 0.25}, {0.30, 0.45}, {0.45, 0.70}, {0.60, 0.60}, {0.76, 0.52}, {0.84, 0.62}}},
    };
}

QImage zodiacPicture(const ZsConstellation& sign)
{
    return drawnImage(kSide, kSide, [&](QPainter& p) {
        // The gradient's centre lies up and left of the middle, at (49.4, 44.2) for a side of 130,
        // with a radius of 91, so the disc darkens towards its lower right rim.
        QRadialGradient disc(QPointF(kSide * 0.38, kSide * 0.34), kSide * 0.7);
        disc.setColorAt(0, sign.element.lighter(150));
        disc.setColorAt(1, sign.element.darker(170));
        p.setPen(QPen(sign.element.darker(220), 3));
        p.setBrush(disc);
        p.drawEllipse(QRectF(3, 3, kSide - 6, kSide - 6));

        // Maps the unit square onto 15..115 pixels, keeping a margin inside the disc: (0.22, 0.40)
        // lands at (37, 55).
        const auto at = [](const QPointF& star) { return QPointF(15 + star.x() * 100, 15 + star.y() * 100); };
        QPainterPath lines;
        lines.moveTo(at(sign.stars.first()));
        for (const QPointF& star : sign.stars)
            lines.lineTo(at(star));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 150), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(lines);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (const QPointF& star : sign.stars)
            p.drawEllipse(at(star), 5, 5);
    });
}

}

QList<ZsDrawnPicture> zodiacPictures()
{
    QList<ZsDrawnPicture> pictures;
    for (const ZsConstellation& sign : constellations())
        pictures.append({QString::fromLatin1(sign.name) + QStringLiteral(".png"), [sign] { return zodiacPicture(sign); }});
    return pictures;
}
