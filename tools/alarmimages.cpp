// The alarm windows' pictures: plain vector drawings.

#include "alarmimages.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

namespace {

using Painter = std::function<void(QPainter&, qreal)>;

// A transparent square picture; `paint` draws on a 48-unit canvas scaled to `side`.
QImage drawn(int side, const Painter& paint)
{
    // Every drawing below uses 48-unit coordinates; for side 16 the scale is 1/3, so a point at
    // (48, 48) lands on the 16-pixel corner.
    return drawnImage(side, side, [&](QPainter& p) {
        p.scale(side / 48.0, side / 48.0);
        paint(p, side / 48.0);
    });
}

// A factor of 160 divides the colour's brightness by 1.6; it is used for every outline drawn
// around a filled shape.
QColor darker(const QColor& c) { return c.darker(160); }

void glossyDisc(QPainter& p, const QRectF& r, const QColor& color)
{
    // The highlight sits up and to the left of the centre, by a fifth of the width and a quarter
    // of the height, and spreads over 0.75 of the width; it fades from a lighter tint to the plain
    // colour.
    QRadialGradient g(r.center() - QPointF(r.width() / 5, r.height() / 4), r.width() * 0.75);
    g.setColorAt(0, color.lighter(150));
    g.setColorAt(1, color);
    p.setPen(QPen(darker(color), 1.5));
    p.setBrush(g);
    p.drawEllipse(r);
}

void bell(QPainter& p, const QColor& color)
{
    QPainterPath path;
    path.moveTo(10, 36);
    // The three curves trace the left flank, the crown and the right flank, and closeSubpath draws
    // the flat rim from (38, 36) back to (10, 36).
    path.cubicTo(14, 32, 13, 22, 15, 17);
    path.cubicTo(17, 10, 31, 10, 33, 17);
    path.cubicTo(35, 22, 34, 32, 38, 36);
    path.closeSubpath();
    QLinearGradient g(0, 10, 0, 36);
    g.setColorAt(0, color.lighter(140));
    g.setColorAt(1, color);
    p.setPen(QPen(darker(color), 1.5));
    p.setBrush(g);
    p.drawPath(path);
    // These are the clapper under the rim and the knob on top, drawn with the bell's pen and
    // gradient.
    p.drawEllipse(QRectF(20.5, 35, 7, 6));
    p.drawEllipse(QRectF(22, 7, 4, 4));
}

void calendarPage(QPainter& p, const QColor& header)
{
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(8, 9, 32, 32), 3, 3);
    p.setBrush(header);
    // The header is a second, shorter rounded rectangle drawn over the top of the white page, so
    // the page's upper corners and the header share one outline.
    p.drawRoundedRect(QRectF(8, 9, 32, 9), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 120));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF(12 + col * 6.5, 22 + row * 5.5, 4, 3.5));
}

void note(QPainter& p, const QColor& color)
{
    QPainterPath path;
    path.moveTo(10, 8);
    path.lineTo(38, 8);
    path.lineTo(38, 32);
    // The lower right corner is cut off diagonally from (38, 32) to (28, 40), which reads as a
    // folded corner.
    path.lineTo(28, 40);
    path.lineTo(10, 40);
    path.closeSubpath();
    p.setPen(QPen(darker(color), 1.5));
    p.setBrush(color);
    p.drawPath(path);
    p.setPen(QPen(darker(color), 1.5));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(14, 16 + i * 6), QPointF(34, 16 + i * 6));
}

void cake(QPainter& p)
{
    p.setPen(QPen(QColor(120, 40, 80), 1.5));
    p.setBrush(QColor(250, 170, 200));
    p.drawRoundedRect(QRectF(9, 24, 30, 15), 3, 3);
    p.setBrush(QColor(255, 240, 245));
    p.drawRoundedRect(QRectF(9, 22, 30, 6), 3, 3);
    p.setBrush(QColor(120, 170, 250));
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(15 + i * 8, 12, 3, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 190, 40));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QRectF(14.5 + i * 8, 6, 4, 6));
}

void clockFace(QPainter& p, const QColor& color)
{
    glossyDisc(p, QRectF(6, 6, 36, 36), color);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 24), QPointF(24, 13));
    p.drawLine(QPointF(24, 24), QPointF(32, 28));
}

// The small sign at the lower right of the add, remove and settings icons.
enum class Badge { None, Add, Remove, Settings };

void badge(QPainter& p, Badge kind)
{
    if (kind == Badge::None)
        return;
    // The badge occupies the lower right square from 28 to 47, centred on (37.5, 37.5), and
    // overlaps the icon drawn before it.
    const QRectF r(28, 28, 19, 19);
    if (kind == Badge::Settings) {
        p.setPen(QPen(QColor(70, 70, 70), 1.5));
        p.setBrush(QColor(200, 200, 200));
        QPainterPath gear;
        for (int i = 0; i < 8; ++i) {
            QTransform t;
            t.translate(r.center().x(), r.center().y());
            t.rotate(i * 45);
            // Each tooth runs from 4.5 to 9.5 units out from the centre and is turned in 45-degree
            // steps, giving 8 teeth.
            gear.addPolygon(t.map(QPolygonF(QRectF(-2, -9.5, 4, 5))));
        }
        gear.addEllipse(r.adjusted(3, 3, -3, -3));
        // simplified() merges the teeth and the disc into one outline, so the pen does not draw
        // where they overlap.
        p.drawPath(gear.simplified());
        p.setBrush(Qt::white);
        p.drawEllipse(r.adjusted(7, 7, -7, -7));
        return;
    }
    glossyDisc(p, r, kind == Badge::Add ? QColor(40, 160, 40) : QColor(200, 40, 30));
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + 5, r.center().y()), QPointF(r.right() - 5, r.center().y()));
    if (kind == Badge::Add)
        p.drawLine(QPointF(r.center().x(), r.top() + 5), QPointF(r.center().x(), r.bottom() - 5));
}

// A 16-pixel 3 x 3 grid with one cell marked.
QImage anchor(int marked)
{
    return drawn(16, [marked](QPainter& p, qreal) {
        for (int i = 0; i < 9; ++i) {
            // Cell i sits in column i % 3 and row i / 3 on a 15-unit pitch; e.g. i = 5 gives
            // column 2, row 1, the cell at (33, 18).
            const QRectF cell(3 + (i % 3) * 15, 3 + (i / 3) * 15, 12, 12);
            p.setPen(QPen(QColor(60, 60, 60), 2));
            p.setBrush(i == marked ? QColor(40, 110, 210) : QColor(235, 235, 235));
            p.drawRect(cell);
        }
    });
}

// A head and shoulders on a coloured background; `frameless` for the tiles.
QImage person(int side, const QColor& background, const QColor& figure)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, side);
    g.setColorAt(0, background.lighter(130));
    g.setColorAt(1, background);
    // The gradient fills the whole image, so the picture is opaque even though the format has
    // alpha.
    p.fillRect(image.rect(), g);
    p.scale(side / 48.0, side / 48.0);
    p.setPen(Qt::NoPen);
    p.setBrush(figure);
    p.drawEllipse(QRectF(16, 8, 16, 18));
    // The shoulders' ellipse reaches y 58, past the 48-unit edge, so it is cut off at the bottom
    // of the picture.
    p.drawEllipse(QRectF(6, 28, 36, 30));
    p.end();
    return image;
}

QImage avatarFrame()
{
    QImage image(84, 84, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ring;
    ring.addRoundedRect(QRectF(2, 2, 80, 80), 8, 8);
    QPainterPath hole;
    hole.addRect(QRectF(10, 10, 60, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow is the same frame moved 1 right and 2 down in translucent black, drawn first so
    // the frame covers all of it but a thin offset edge.
    p.drawPath(ring.translated(1, 2).subtracted(hole));
    QLinearGradient g(0, 2, 0, 82);
    g.setColorAt(0, QColor(252, 252, 252));
    g.setColorAt(1, QColor(210, 210, 215));
    p.setPen(QPen(QColor(150, 150, 155), 1));
    p.setBrush(g);
    p.drawPath(ring.subtracted(hole));
    p.setPen(QPen(QColor(170, 170, 175), 1));
    p.setBrush(Qt::NoBrush);
    // The half-unit offsets put the 1-pixel line on pixel centres around the hole's edge.
    p.drawRect(QRectF(9.5, 9.5, 61, 61));
    p.end();
    return image;
}

QImage background()
{
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor(90, 150, 220));
    sky.setColorAt(0.6, QColor(200, 225, 245));
    sky.setColorAt(1, QColor(120, 170, 90));
    p.fillRect(image.rect(), sky);
    QPainterPath hills;
    hills.moveTo(0, 600);
    hills.lineTo(0, 420);
    hills.cubicTo(200, 330, 350, 470, 520, 400);
    hills.cubicTo(640, 350, 720, 380, 800, 360);
    hills.lineTo(800, 600);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 130, 60));
    p.drawPath(hills);
    // The sun fades to full transparency at its 70-pixel radius, so the disc has no visible edge.
    QRadialGradient sun(QPointF(620, 130), 70);
    sun.setColorAt(0, QColor(255, 250, 210));
    sun.setColorAt(1, QColor(255, 250, 210, 0));
    p.setBrush(sun);
    p.drawEllipse(QPointF(620, 130), 70, 70);
    p.end();
    return image;
}

}

QList<ZsDrawnPicture> alarmPictures()
{
    const QColor alarmColor(235, 170, 40);
    const QColor eventColor(230, 80, 60);
    const QColor reminderColor(255, 230, 120);
    // Each picture is a painter on the 48-unit canvas, so the same drawing serves every icon size.
    auto alarm = [=](QPainter& p, qreal) { bell(p, alarmColor); };
    auto event = [=](QPainter& p, qreal) { calendarPage(p, eventColor); };
    auto reminder = [=](QPainter& p, qreal) { note(p, reminderColor); };
    auto birthday = [](QPainter& p, qreal) { cake(p); };
    // Wraps a base painter so the badge is drawn after it, on top of its lower right corner.
    auto with = [](const Painter& base, Badge kind) {
        return [base, kind](QPainter& p, qreal s) { base(p, s); badge(p, kind); };
    };

    // Each entry pairs a file name with a function; nothing is drawn until that function is
    // called.
    QList<ZsDrawnPicture> pictures = {
        {QStringLiteral("AvatarFrame_84.png"), [=] { return avatarFrame(); }},
        {QStringLiteral("DefaultGravatar_80.jpg"), [=] { return person(80, QColor(30, 100, 170), QColor(230, 240, 250)); }},
        {QStringLiteral("Gravatar_80.png"), [=] { return person(80, QColor(150, 150, 150), QColor(235, 235, 235)); }},
        {QStringLiteral("AnonAvatar_80.png"), [=] { return person(80, QColor(120, 90, 160), QColor(240, 230, 250)); }},
        {QStringLiteral("Background_800.jpg"), [=] { return background(); }},
        {QStringLiteral("AvatarEditor_16.png"), [=] { return drawn(16, [](QPainter& p, qreal) {
             // A 48-pixel person picture is drawn into 44 units of the canvas, so it is shrunk on
             // top of the 1/3 scale to 16 pixels.
             p.drawImage(QRectF(2, 2, 44, 44), person(48, QColor(120, 90, 160), Qt::white));
         }); }},
        {QStringLiteral("BrowseImageIcon_16.png"), [=] { return drawn(16, [](QPainter& p, qreal) {
             p.setPen(QPen(QColor(150, 110, 30), 2));
             p.setBrush(QColor(250, 210, 100));
             p.drawRoundedRect(QRectF(3, 12, 42, 30), 3, 3);
             p.drawRoundedRect(QRectF(3, 7, 18, 8), 2, 2);
         }); }},
        {QStringLiteral("ClearIcon_16.png"), [=] { return drawn(16, [](QPainter& p, qreal) {
             p.setPen(QPen(QColor(190, 40, 30), 7, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(10, 10), QPointF(38, 38));
             p.drawLine(QPointF(38, 10), QPointF(10, 38));
         }); }},
        {QStringLiteral("EventIcon_48.png"), [=] { return drawn(48, event); }},
        {QStringLiteral("BirthdayIcon_48.png"), [=] { return drawn(48, birthday); }},
        {QStringLiteral("AddAlarmIcon_48.png"), [=] { return drawn(48, with(alarm, Badge::Add)); }},
        {QStringLiteral("RemoveAlarmIcon_48.png"), [=] { return drawn(48, with(alarm, Badge::Remove)); }},
        {QStringLiteral("AlarmSettingsIcon_48.png"), [=] { return drawn(48, with(alarm, Badge::Settings)); }},
        {QStringLiteral("AddEventIcon_48.png"), [=] { return drawn(48, with(event, Badge::Add)); }},
        {QStringLiteral("RemoveEventIcon_48.png"), [=] { return drawn(48, with(event, Badge::Remove)); }},
        {QStringLiteral("EventSettingsIcon_48.png"), [=] { return drawn(48, with(event, Badge::Settings)); }},
        {QStringLiteral("AddReminderIcon_48.png"), [=] { return drawn(48, with(reminder, Badge::Add)); }},
        {QStringLiteral("RemoveReminderIcon_48.png"), [=] { return drawn(48, with(reminder, Badge::Remove)); }},
        {QStringLiteral("ReminderSettingsIcon_48.png"), [=] { return drawn(48, with(reminder, Badge::Settings)); }},
        {QStringLiteral("AddBirthdayIcon_48.png"), [=] { return drawn(48, with(birthday, Badge::Add)); }},
        {QStringLiteral("RemoveBirthdayIcon_48.png"), [=] { return drawn(48, with(birthday, Badge::Remove)); }},
        {QStringLiteral("BirthdaySettingsIcon_48.png"), [=] { return drawn(48, with(birthday, Badge::Settings)); }},
        {QStringLiteral("GeneralIcon_48.png"), [=] { return drawn(48, [](QPainter& p, qreal) {
             // The badge's centre 37.5 becomes (37.5 - 27) x 2.2, about 23, so the gear fills the
             // canvas nearly centred, spanning 2.2 to 44 units.
             p.scale(2.2, 2.2); p.translate(-27, -27); badge(p, Badge::Settings); }); }},
        {QStringLiteral("TasksIcon_48.png"), [=] { return drawn(48, [](QPainter& p, qreal) {
             p.setPen(QPen(QColor(90, 90, 90), 1.5));
             p.setBrush(Qt::white);
             p.drawRoundedRect(QRectF(8, 5, 32, 38), 3, 3);
             for (int i = 0; i < 4; ++i) {
                 p.setBrush(QColor(60, 160, 60));
                 p.drawRect(QRectF(12, 11 + i * 8, 5, 5));
                 p.drawLine(QPointF(21, 13.5 + i * 8), QPointF(35, 13.5 + i * 8));
             }
         }); }},
        {QStringLiteral("RemoveIcon_16.png"), [=] { return drawn(16, [](QPainter& p, qreal) { p.scale(2.5, 2.5); p.translate(-28, -28); badge(p, Badge::Remove); }); }},
        {QStringLiteral("AlarmsDisableIcon_28.png"), [=] { return drawn(28, [&](QPainter& p, qreal) {
             bell(p, alarmColor);
             p.setPen(QPen(QColor(200, 30, 30), 5, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(8, 40), QPointF(40, 8));
         }); }},
        {QStringLiteral("AlarmsSkippedIcon_28.png"), [=] { return drawn(28, [&](QPainter& p, qreal) {
             bell(p, alarmColor);
             // The clock is shrunk to 0.55 and moved to the lower right; its disc, 6 to 42 units,
             // lands at about 25 to 45.
             p.save(); p.translate(22, 22); p.scale(0.55, 0.55); clockFace(p, QColor(60, 120, 200)); p.restore();
         }); }},
        {QStringLiteral("RemindMeIcon_28.png"), [=] { return drawn(28, [](QPainter& p, qreal) { clockFace(p, QColor(60, 120, 200)); }); }},
        {QStringLiteral("TwoWeeksIcon_28.png"), [=] { return drawn(28, [](QPainter& p, qreal) {
             calendarPage(p, QColor(60, 120, 200));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(230, 80, 60));
             // The two red bands cover the first two rows of day cells across all four columns.
             p.drawRect(QRectF(11, 21, 27, 5));
             p.drawRect(QRectF(11, 27, 27, 5));
         }); }},
        {QStringLiteral("TwoDaysIcon_28.png"), [=] { return drawn(28, [](QPainter& p, qreal) {
             calendarPage(p, QColor(60, 120, 200));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(230, 80, 60));
             // A single red band across the left part of the top row.
             p.drawRect(QRectF(11, 21, 10, 5));
         }); }},
    };
    // The names follow the same row-major order as anchor(), so index 0 is the upper left cell and
    // index 8 the lower right.
    static const char* const anchorNames[9] = {"LeftUp", "CenterUp", "RightUp", "LeftCenter", "CenterCenter",
                                                "RightCenter", "LeftDown", "CenterDown", "RightDown"};
    for (int i = 0; i < 9; ++i)
        pictures.append({QStringLiteral("Anchor%1Icon_16.png").arg(QLatin1String(anchorNames[i])), [i] { return anchor(i); }});

    return pictures;
}
