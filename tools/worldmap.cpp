/*
 * Paints a 480 x 120 world map strip for the zone picker: a shaded sea, faint vertical hour lines,
 * coarse continent outlines and a pale strip along the bottom. The coastlines are kept as
 * longitude and latitude lists. outline turns each list into a pixel polygon with a plain linear
 * projection set by the shared constants. worldMap paints every land mass in a second pass, one
 * picture width to the right, so land that spills past the left edge reappears at the right.
 */
#include "worldmap.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <initializer_list>

namespace {

const int kWidth = 480;
const int kHeight = 120;
// Pixels per degree of longitude: 15 degrees are a 25th of the width.
const double kPerDegree = kWidth / 25.0 / 15.0;
// Greenwich, placed so that zone 0 rests under the middle of the picker.
const double kGreenwich = 145.7;
// These are the latitudes at the top and bottom edges. The 136 degrees between them span the 120
// rows, about 0.88 pixels per degree. Anything north of 78, such as Greenland's tip at 83, lands
// above row 0 and is clipped.
const double kNorth = 78.0;
const double kSouth = -58.0;

// A coastline vertex in degrees, with east and north positive.
struct ZsPoint {
    double lon;
    double lat;
};

// Maps each point linearly: x = 145.7 + lon * 1.28 and y = (78 - lat) * 120 / 136. For example,
// (-168, 66) in Alaska gives x about -69.3 and y about 10.6, left of the picture, and (180, 68)
// gives x about 376.1.
QPolygonF outline(std::initializer_list<ZsPoint> points)
{
    QPolygonF polygon;
    for (const ZsPoint& point : points)
        polygon << QPointF(kGreenwich + point.lon * kPerDegree, (kNorth - point.lat) * kHeight / (kNorth - kSouth));
    return polygon;
}

// Coarse coastlines (longitude, latitude in degrees).
QList<QPolygonF> landMasses()
{
    // The outlines are filled in list order, so wherever two overlap, the later one is painted on
    // top.
    return {
        // North and Central America
        outline({{-168, 66}, {-162, 70}, {-156, 71}, {-140, 70}, {-128, 70}, {-115, 68}, {-95, 72}, {-85, 70},
                 {-80, 64}, {-94, 60}, {-92, 57}, {-82, 55}, {-79, 52}, {-77, 60}, {-70, 59}, {-64, 60},
                 {-61, 56}, {-56, 52}, {-60, 47}, {-66, 44}, {-70, 42}, {-74, 40}, {-76, 35}, {-81, 31},
                 {-80, 26}, {-82, 27}, {-85, 30}, {-90, 29}, {-97, 27}, {-97, 22}, {-95, 18}, {-90, 21},
                 {-87, 21}, {-88, 16}, {-83, 15}, {-83, 10}, {-79, 9}, {-77, 8}, {-80, 7}, {-85, 10},
                 {-88, 13}, {-92, 14}, {-96, 16}, {-105, 20}, {-106, 23}, {-112, 29}, {-115, 31}, {-114, 28},
                 {-110, 23}, {-112, 26}, {-117, 32}, {-121, 35}, {-124, 40}, {-124, 47}, {-128, 51},
                 {-133, 55}, {-140, 60}, {-148, 61}, {-152, 59}, {-158, 57}, {-164, 55}, {-158, 58},
                 {-162, 60}, {-165, 62}}),
        // South America
        outline({{-77, 8}, {-72, 12}, {-62, 10}, {-52, 5}, {-50, 0}, {-44, -2}, {-35, -5}, {-35, -9},
                 {-39, -14}, {-40, -22}, {-48, -26}, {-53, -34}, {-58, -38}, {-62, -40}, {-65, -45},
                 {-68, -50}, {-69, -55}, {-73, -53}, {-75, -47}, {-73, -40}, {-72, -30}, {-70, -18},
                 {-76, -14}, {-81, -5}, {-80, 0}, {-78, 2}}),
        // Greenland, Iceland
        outline({{-73, 78}, {-60, 82}, {-35, 83}, {-20, 80}, {-20, 72}, {-25, 68}, {-40, 64}, {-43, 60},
                 {-50, 62}, {-54, 68}, {-60, 76}}),
        outline({{-24, 64}, {-14, 65}, {-14, 66}, {-22, 66.5}}),
        // Europe and Asia
        outline({{-10, 36}, {-9, 43}, {-2, 43}, {-1, 46}, {-5, 48}, {2, 51}, {5, 53}, {8, 55}, {10, 57},
                 {12, 55}, {14, 54}, {20, 55}, {24, 58}, {28, 60}, {22, 61}, {21, 65}, {25, 66}, {16, 68},
                 {18, 70}, {26, 71}, {40, 68}, {44, 68}, {55, 68}, {60, 70}, {70, 73}, {80, 73}, {90, 76},
                 {105, 78}, {115, 74}, {130, 72}, {140, 72}, {150, 71}, {160, 70}, {170, 70}, {180, 68},
                 {180, 65}, {178, 64}, {170, 60}, {163, 60}, {162, 54}, {156, 51}, {156, 57}, {160, 61},
                 {155, 60}, {142, 59}, {138, 54}, {141, 52}, {140, 48}, {135, 43}, {130, 42}, {129, 35},
                 {126, 37}, {127, 39}, {125, 40}, {122, 40}, {121, 37}, {119, 35}, {122, 31}, {121, 28},
                 {117, 24}, {110, 21}, {106, 20}, {108, 16}, {109, 12}, {105, 9}, {103, 11}, {100, 13},
                 {101, 7}, {104, 1}, {101, 3}, {98, 8}, {98, 16}, {94, 17}, {91, 22}, {88, 22}, {86, 20},
                 {80, 15}, {80, 10}, {77, 8}, {73, 16}, {73, 21}, {68, 23}, {66, 25}, {57, 25}, {56, 27},
                 {51, 28}, {48, 30}, {50, 26}, {51, 24}, {56, 24}, {56, 26}, {59, 22}, {52, 17}, {43, 13},
                 {39, 21}, {35, 28}, {34, 30}, {35, 33}, {36, 36}, {28, 37}, {26, 40}, {23, 40}, {22, 37},
                 {20, 40}, {19, 42}, {14, 45}, {12, 44}, {16, 41}, {18, 40}, {16, 38}, {15, 40}, {12, 42},
                 {10, 44}, {7, 44}, {3, 43}, {-1, 37}, {-5, 36}}),
        // Africa, Madagascar
        outline({{-17, 21}, {-16, 28}, {-10, 30}, {-6, 35}, {10, 37}, {11, 33}, {20, 31}, {25, 32},
                 {32, 31}, {34, 28}, {38, 22}, {43, 12}, {51, 12}, {50, 8}, {40, -2}, {40, -10}, {35, -20},
                 {35, -24}, {33, -27}, {27, -34}, {20, -35}, {18, -32}, {15, -27}, {12, -17}, {13, -10},
                 {9, -1}, {9, 4}, {5, 6}, {-3, 5}, {-8, 4}, {-13, 8}, {-17, 14}}),
        outline({{44, -25}, {47, -25}, {50, -15}, {49, -12}, {44, -16}}),
        // Britain, Ireland, Japan
        outline({{-5, 50}, {1, 51}, {2, 53}, {-2, 56}, {-2, 58}, {-5, 58}, {-6, 56}, {-3, 54}, {-5, 52}}),
        outline({{-10, 52}, {-6, 52}, {-6, 55}, {-8, 55}, {-10, 54}}),
        outline({{130, 31}, {135, 34}, {140, 35}, {142, 39}, {141, 42}, {145, 44}, {141, 45}, {140, 41},
                 {138, 37}, {133, 35}, {130, 33}}),
        // The islands between Asia and Australia
        outline({{95, 5}, {106, -6}, {102, -4}, {95, 3}}),
        outline({{109, 1}, {117, 7}, {119, 1}, {116, -4}, {110, -3}}),
        outline({{105, -6}, {114, -8}, {106, -7.5}}),
        outline({{131, -1}, {141, -3}, {150, -10}, {141, -9}, {137, -5}}),
        outline({{120, 18}, {122, 18}, {126, 7}, {122, 7}}),
        // Australia, New Zealand
        outline({{114, -22}, {122, -18}, {130, -12}, {137, -12}, {142, -11}, {146, -19}, {153, -25},
                 {151, -34}, {147, -38}, {141, -38}, {135, -34}, {131, -31}, {123, -34}, {115, -34}}),
        outline({{172, -34}, {178, -38}, {175, -41}, {170, -46}, {167, -46}, {172, -41}}),
    };
}

}

QImage worldMap()
{
    // The image is not cleared first because the sea fill below covers every pixel with opaque
    // colours, so no uninitialised data remains.
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sea(0, 0, 0, kHeight);
    sea.setColorAt(0, QColor(52, 102, 164));
    sea.setColorAt(0.5, QColor(74, 134, 196));
    sea.setColorAt(1, QColor(52, 102, 164));
    painter.fillRect(image.rect(), sea);

    // The hour bands, faintly, each centred on its zone's meridian.
    painter.setPen(QPen(QColor(255, 255, 255, 40), 1));
    // Each band is 19.2 pixels, and the lines fall half a band from each hour's position. Hour 0
    // gives x = 145.7 + 0.5 * 19.2 = 155.3, hour -13 about -93.1 and hour 13 about 404.9; lines
    // that fall off the picture are clipped.
    const double band = kWidth / 25.0;
    for (int hour = -13; hour <= 13; ++hour) {
        const double x = kGreenwich + (hour + 0.5) * band;
        painter.drawLine(QPointF(x, 0), QPointF(x, kHeight));
    }

    // Each land mass is drawn once more one picture width to the right, so
    // the strip joins up when it is laid side by side.
    painter.setPen(QPen(QColor(70, 96, 40), 0.8));
    painter.setBrush(QColor(150, 178, 96));
    const QList<QPolygonF> lands = landMasses();
    // The second pass shifts by 480, so parts left of x 0 reappear at the right; Alaska's tip at
    // -69.3, for example, is redrawn at about 410.7. No outline reaches past x 376, so nothing
    // needs shifting the other way.
    for (int shift : {0, kWidth}) {
        for (const QPolygonF& land : lands)
            painter.drawPolygon(land.translated(shift, 0));
    }
    // Antarctica along the bottom edge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(232, 238, 242));
    // Rows 117 to 119 across the full width, without an outline, just above the bottom edge where
    // the latitude reaches kSouth.
    painter.drawRect(QRectF(0, kHeight - 3, kWidth, 3));
    return image;
}
