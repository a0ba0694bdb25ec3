// Task icons and avatars: plain vector drawings.

#include "taskimages.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

// Uses a premultiplied ARGB format, which QPainter can blend into directly. The painter is ended
// before the image is returned, so all drawing is complete in the returned copy.
QImage drawnImage(int width, int height, const std::function<void(QPainter&)>& paint)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so this fill is what makes every area the drawing
    // leaves untouched transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    p.end();
    return image;
}

namespace {

// Every drawing here is laid out on 32 x 32 and scaled to the side.
QImage canvas(int side, const std::function<void(QPainter&)>& paint)
{
    // The lambda captures side and paint by reference, which holds only because drawnImage calls
    // it before returning. Dividing by 32.0 keeps the factor fractional: at side 48 it is 1.5, so
    // the layout point (16, 16) lands on pixel (24, 24); at side 16 it is 0.5, where integer
    // division would give 1 and 0.
    return drawnImage(side, side, [&](QPainter& p) {
        p.scale(side / 32.0, side / 32.0);
        paint(p);
    });
}

// By default the shading spans the whole 32-unit layout. Callers pass a shape's own top and
// bottom, as window does with r.top() and r.bottom(), so the full range of colours falls across
// that shape.
QLinearGradient vertical(const QColor& top, const QColor& bottom, qreal y0 = 0, qreal y1 = 32)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// The avatars' backdrop: a rounded tile shading from top to bottom.
void tile(QPainter& p, const QColor& top, const QColor& bottom)
{
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(top, bottom));
    // Covers the full layout, so after scaling the tile fills the whole picture; its 4-unit
    // corners become 6 pixels at side 48. It leaves the pen at NoPen, and the avatar drawings
    // after it rely on that to fill their shapes without outlines.
    p.drawRoundedRect(QRectF(0, 0, 32, 32), 4, 4);
}

// A glossy disc filling most of the picture.
void disc(QPainter& p, const QColor& light, const QColor& dark)
{
    // The highlight sits up and to the left of the disc centre (16, 16). The radius of 22 is
    // larger than the distance to the disc's farthest edge, about 5.8 + 14 = 19.8, so the rim
    // stops short of pure dark.
    QRadialGradient fill(QPointF(13, 11), 22);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    p.setPen(QPen(dark.darker(140), 1));
    p.setBrush(fill);
    // A 28-unit circle inset by 2 on each side, which leaves room inside the layout for the 1-unit
    // outline.
    p.drawEllipse(QRectF(2, 2, 28, 28));
}

// A small window frame with a title bar.
void window(QPainter& p, const QRectF& r, const QColor& bar)
{
    p.setPen(QPen(QColor(60, 70, 90), 1));
    p.setBrush(vertical(Qt::white, QColor(225, 230, 238), r.top(), r.bottom()));
    p.drawRoundedRect(r, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(bar);
    // The bar is inset half a unit and made 1 unit narrower so it sits inside the frame's stroke,
    // which straddles the rounded rectangle's edge. It is 5 units tall and drawn without a pen.
    p.drawRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, 5));
}

void speaker(QPainter& p, const QColor& color)
{
    // The box spans x 4 to 9, and the cone flares out to x 16 and from y 5 to 27. Both are centred
    // on y 16, which leaves the right half free for the waves.
    QPainterPath body;
    body.moveTo(4, 12);
    body.lineTo(9, 12);
    body.lineTo(16, 5);
    body.lineTo(16, 27);
    body.lineTo(9, 20);
    body.lineTo(4, 20);
    body.closeSubpath();
    p.setPen(QPen(color.darker(160), 1));
    p.setBrush(vertical(color.lighter(140), color));
    p.drawPath(body);
}

void waves(QPainter& p, const QColor& color)
{
    p.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counted anticlockwise from three o'clock, so each arc
    // runs from -50 to +50 degrees around the right side. Both boxes start at x 12 and are centred
    // on y 16, so the arcs' outer points sit at x 20 and 26, right of the cone's mouth at 16.
    p.drawArc(QRectF(12, 10, 8, 12), -50 * 16, 100 * 16);
    p.drawArc(QRectF(12, 6, 14, 20), -50 * 16, 100 * 16);
}

void powerSymbol(QPainter& p)
{
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The ring starts at 125 degrees and sweeps 290, ending at 415, that is 55 degrees. The
    // 70-degree gap between 55 and 125 is centred on 90, straight up, where the next stroke drops
    // from y 7.5 to the ring's middle.
    p.drawArc(QRectF(9, 9, 14, 14), 125 * 16, 290 * 16);
    p.drawLine(QPointF(16, 7.5), QPointF(16, 15));
}

void rebootArrow(QPainter& p)
{
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The ring runs from 100 degrees round to 380, that is 20, leaving an 80-degree gap at the
    // upper right. The head is placed at the ring's start near the top, pointing right into that
    // gap.
    p.drawArc(QRectF(9, 9, 14, 14), 100 * 16, 280 * 16);
    QPainterPath head;
    head.moveTo(13, 6);
    head.lineTo(19, 9.5);
    head.lineTo(13, 13);
    head.closeSubpath();
    // The pen is cleared so the head is a solid fill without the 2.6-unit round stroke.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(head);
}

void logoff(QPainter& p)
{
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.setBrush(vertical(QColor(200, 150, 90), QColor(140, 95, 50)));
    p.drawRect(QRectF(5, 3, 13, 26)); // the door
    p.setBrush(QColor(250, 220, 120));
    p.drawEllipse(QRectF(14, 15, 2.5, 2.5));
    QPainterPath arrow;
    // The shaft runs from the door's edge at x 17 to x 24 and is 4 units tall. The head's tip
    // reaches (30, 16), about level with the knob.
    arrow.moveTo(17, 14);
    arrow.lineTo(24, 14);
    arrow.lineTo(24, 10);
    arrow.lineTo(30, 16);
    arrow.lineTo(24, 22);
    arrow.lineTo(24, 18);
    arrow.lineTo(17, 18);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(20, 90, 30), 1));
    p.setBrush(vertical(QColor(120, 220, 110), QColor(40, 150, 50), 10, 22));
    p.drawPath(arrow);
}

void padlock(QPainter& p)
{
    p.setPen(QPen(QColor(110, 110, 120), 3));
    p.setBrush(Qt::NoBrush);
    // The shackle is a thick outline with no fill, 16 units tall from y 3. The body drawn next
    // starts at y 13 and covers the shackle's lower part, so the order of these two steps matters.
    p.drawRoundedRect(QRectF(10, 3, 12, 16), 6, 6);
    p.setPen(QPen(QColor(150, 100, 20), 1));
    p.setBrush(vertical(QColor(255, 215, 90), QColor(210, 150, 30), 13, 30));
    p.drawRoundedRect(QRectF(6, 13, 20, 16), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 10));
    // The keyhole is a 4-unit circle with a narrow slot below it, filled without a pen.
    p.drawEllipse(QRectF(14, 18, 4, 4));
    p.drawRect(QRectF(15.2, 21, 1.6, 4));
}

void textLines(QPainter& p, qreal x, qreal y, qreal width, int count)
{
    p.setPen(QPen(QColor(120, 130, 150), 1.4, Qt::SolidLine, Qt::RoundCap));
    // Each line sits 4 units below the last, and odd lines end 4 units short: with width 18 and
    // count 3, the lengths are 18, 14 and 18.
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(x, y + i * 4), QPointF(x + width - (i % 2) * 4, y + i * 4));
}

void bubble(QPainter& p, const QRectF& r, const QColor& color)
{
    QPainterPath path;
    path.addRoundedRect(r, 5, 5);
    QPainterPath tail;
    tail.moveTo(r.left() + 6, r.bottom() - 1);
    tail.lineTo(r.left() + 4, r.bottom() + 6);
    tail.lineTo(r.left() + 12, r.bottom() - 1);
    tail.closeSubpath();
    // The tail starts 1 unit above the body's bottom so the two shapes overlap. Uniting them
    // yields one outline, so the stroke draws no seam across the tail's root. The tail reaches 6
    // units below r: with both callers' bottoms at 22 and 24, the tips stay inside the layout at
    // 28 and 30.
    path = path.united(tail);
    p.setPen(QPen(color.darker(170), 1));
    p.setBrush(vertical(color.lighter(150), color, r.top(), r.bottom()));
    p.drawPath(path);
}

void playTriangle(QPainter& p, const QRectF& r, const QColor& color)
{
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    // The apex sits at the middle of r's right edge, so the triangle points right.
    path.lineTo(r.right(), r.center().y());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(color.darker(160), 1));
    p.setBrush(vertical(color.lighter(150), color, r.top(), r.bottom()));
    p.drawPath(path);
}

void gear(QPainter& p, const QPointF& centre, qreal radius, const QColor& color)
{
    QPainterPath path;
    const int teeth = 8;
    // Sixteen vertices a 22.5-degree step apart alternate between the full radius on even steps
    // and 0.78 of it on odd ones, which gives eight teeth. At radius 13 the vertices alternate
    // between 13 and about 10.1.
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal angle = i * M_PI / teeth;
        const qreal r = (i % 2) ? radius * 0.78 : radius;
        const QPointF point(centre.x() + r * qCos(angle), centre.y() + r * qSin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(centre, radius * 0.32, radius * 0.32);
    p.setPen(QPen(color.darker(170), 1));
    p.setBrush(vertical(color.lighter(140), color));
    // Subtracting the hole leaves it truly empty, so the backdrop shows through. Its radius is
    // 0.32 of the gear's, about 4.2 at radius 13.
    p.drawPath(path.subtracted(hole));
}

void scriptPage(QPainter& p)
{
    p.setPen(QPen(QColor(40, 40, 50), 1));
    p.setBrush(vertical(QColor(70, 75, 90), QColor(25, 28, 35)));
    p.drawRoundedRect(QRectF(3, 5, 26, 22), 2.5, 2.5);
    p.setPen(QPen(QColor(120, 230, 120), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(8, 11), QPointF(12, 15), QPointF(8, 19)}));
    p.drawLine(QPointF(14, 20), QPointF(21, 20));
}

void monitor(QPainter& p)
{
    p.setPen(QPen(QColor(50, 55, 65), 1));
    p.setBrush(vertical(QColor(90, 95, 110), QColor(40, 44, 52)));
    p.drawRoundedRect(QRectF(3, 4, 26, 18), 2, 2);
    p.setBrush(vertical(QColor(120, 180, 240), QColor(40, 90, 170), 6, 20));
    p.drawRect(QRectF(5.5, 6.5, 21, 13));
    p.setBrush(QColor(80, 85, 95));
    p.drawRect(QRectF(13, 22, 6, 4));
    p.drawRoundedRect(QRectF(8, 26, 16, 3), 1.2, 1.2);
}

void stopSquare(QPainter& p)
{
    p.setPen(QPen(QColor(120, 20, 20), 1));
    p.setBrush(vertical(QColor(240, 110, 100), QColor(180, 40, 30)));
    p.drawRoundedRect(QRectF(7, 7, 18, 18), 2.5, 2.5);
}

// 32 x 32 drawing scaled to 48 x 48: a face on a coloured disc.
void face(QPainter& p, const QColor& skin, const QColor& backdrop)
{
    // Because the tile leaves the pen at NoPen, the shoulders, head and eyes are filled without
    // outlines. The shoulders' ellipse reaches y 38, past the 32-unit layout, and is cut off at
    // the picture's bottom edge.
    tile(p, backdrop.lighter(130), backdrop);
    p.setBrush(skin.darker(115));
    p.drawEllipse(QRectF(5, 22, 22, 16)); // shoulders
    p.setBrush(skin);
    p.drawEllipse(QRectF(10, 6, 12, 14));
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QRectF(13, 11, 1.8, 1.8));
    p.drawEllipse(QRectF(17.2, 11, 1.8, 1.8));
    p.setPen(QPen(QColor(120, 50, 40), 1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The arc starts at -20 degrees and sweeps -140, clockwise, so it runs along the lower part of
    // its box and reads as a smile.
    p.drawArc(QRectF(13.5, 12, 5, 4), -20 * 16, -140 * 16);
}

void silhouette(QPainter& p)
{
    // Relies, like face, on tile leaving the pen at NoPen. The body ellipse reaches y 39 and is
    // cut off at the bottom.
    tile(p, QColor(235, 238, 242), QColor(200, 205, 214));
    p.setBrush(QColor(150, 158, 172));
    p.drawEllipse(QRectF(10.5, 5, 11, 12));
    p.drawEllipse(QRectF(4, 19, 24, 20));
}

void bell(QPainter& p)
{
    tile(p, QColor(255, 250, 225), QColor(245, 225, 170));
    QPainterPath shape;
    shape.moveTo(7, 24);
    shape.cubicTo(10, 21, 9, 8, 16, 7);
    shape.cubicTo(23, 8, 22, 21, 25, 24);
    shape.closeSubpath();
    p.setPen(QPen(QColor(160, 110, 20), 1));
    p.setBrush(vertical(QColor(255, 220, 90), QColor(215, 150, 30), 7, 24));
    p.drawPath(shape);
    // The clapper and top knob reuse the bell's pen and gradient. The knob lies above the
    // gradient's start at y 7, so with the default pad spread it takes the top colour.
    p.drawEllipse(QRectF(14, 23, 4, 4));
    p.drawEllipse(QRectF(14.5, 4.5, 3, 3));
}

void star(QPainter& p)
{
    tile(p, QColor(70, 90, 160), QColor(30, 40, 90));
    QPainterPath path;
    // Ten vertices 36 degrees apart alternate between radius 12 and 5.5. The first angle, -90
    // degrees, points straight up because y grows downward, so the star stands on two points
    // around (16, 17).
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const qreal r = (i % 2) ? 5.5 : 12;
        const QPointF point(16 + r * qCos(angle), 17 + r * qSin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    p.setPen(QPen(QColor(200, 150, 20), 1));
    p.setBrush(vertical(QColor(255, 240, 140), QColor(250, 190, 40), 5, 29));
    p.drawPath(path);
}

void heart(QPainter& p)
{
    tile(p, QColor(255, 235, 240), QColor(250, 200, 215));
    QPainterPath path;
    // The path starts at the bottom tip, sweeps up the left lobe to the notch at (16, 12), then
    // down the right lobe back to the tip, so it ends where it began.
    path.moveTo(16, 27);
    path.cubicTo(4, 19, 3, 9, 10, 8);
    path.cubicTo(13.5, 7.5, 15.5, 10, 16, 12);
    path.cubicTo(16.5, 10, 18.5, 7.5, 22, 8);
    path.cubicTo(29, 9, 28, 19, 16, 27);
    p.setPen(QPen(QColor(150, 20, 40), 1));
    p.setBrush(vertical(QColor(250, 100, 120), QColor(200, 30, 60), 8, 27));
    p.drawPath(path);
}

void cake(QPainter& p)
{
    tile(p, QColor(230, 245, 255), QColor(190, 220, 245));
    p.setPen(QPen(QColor(140, 80, 50), 1));
    // Drawing order builds the cake: first the body, then the icing band over its top edge without
    // a pen, then the candle and its flame above it.
    p.setBrush(vertical(QColor(250, 200, 160), QColor(210, 140, 90), 15, 27));
    p.drawRoundedRect(QRectF(6, 15, 20, 12), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 250));
    p.drawRoundedRect(QRectF(6, 14, 20, 4), 2, 2);
    p.setBrush(QColor(120, 170, 240));
    p.drawRect(QRectF(15, 8, 2, 6));
    p.setBrush(QColor(255, 180, 40));
    p.drawEllipse(QRectF(14.5, 4, 3, 4.5));
}

}

// Nothing is drawn here; each entry's draw closure renders its picture when it is called. Most use
// a 32-pixel canvas, but the two preview buttons use a 16-pixel canvas and so half the layout
// scale.
QList<ZsDrawnPicture> taskPictures()
{
    const auto icon = [](std::function<void(QPainter&)> paint) {
        // paint is captured by value because it is the outer lambda's parameter, which ends when
        // icon returns, while the closure is called later.
        return [paint] { return canvas(32, paint); };
    };
    return {
        {QStringLiteral("tasks/SystemGroup.png"), icon(monitor)},
        {QStringLiteral("tasks/MessageGroup.png"), icon([](QPainter& p) {
             bubble(p, QRectF(3, 4, 26, 18), QColor(90, 150, 230));
             textLines(p, 8, 10, 16, 2);
         })},
        {QStringLiteral("tasks/SoundGroup.png"), icon([](QPainter& p) {
             speaker(p, QColor(90, 100, 120));
             waves(p, QColor(60, 130, 220));
         })},
        {QStringLiteral("tasks/ExecuteGroup.png"),
         icon([](QPainter& p) { gear(p, QPointF(16, 16), 13, QColor(150, 160, 175)); })},
        {QStringLiteral("Tasks/Shutdown.png"), icon([](QPainter& p) {
             disc(p, QColor(250, 120, 100), QColor(190, 35, 25));
             powerSymbol(p);
         })},
        {QStringLiteral("Tasks/Reboot.png"), icon([](QPainter& p) {
             disc(p, QColor(130, 220, 120), QColor(35, 140, 45));
             rebootArrow(p);
         })},
        {QStringLiteral("Tasks/Logoff.png"), icon(logoff)},
        {QStringLiteral("Tasks/Lock.png"), icon(padlock)},
        {QStringLiteral("Tasks/MessageBox.png"), icon([](QPainter& p) {
             window(p, QRectF(2.5, 4.5, 27, 23), QColor(60, 120, 210));
             textLines(p, 7, 14, 18, 3);
         })},
        {QStringLiteral("Tasks/PopupBox.png"), icon([](QPainter& p) {
             window(p, QRectF(2.5, 2.5, 22, 16), QColor(150, 160, 175));
             bubble(p, QRectF(9, 12, 21, 12), QColor(0, 153, 102));
         })},
        {QStringLiteral("Tasks/PlaySound.png"), icon([](QPainter& p) {
             speaker(p, QColor(230, 170, 40));
             waves(p, QColor(200, 120, 20));
         })},
        {QStringLiteral("Tasks/ExecuteProgram.png"), icon([](QPainter& p) {
             window(p, QRectF(2.5, 4.5, 27, 23), QColor(60, 120, 210));
             playTriangle(p, QRectF(12, 13, 10, 11), QColor(40, 170, 60));
         })},
        {QStringLiteral("Tasks/ExecuteScript.png"), icon(scriptPage)},
        {QStringLiteral("PlayIcon_16.png"),
         [] { return canvas(16, [](QPainter& p) { playTriangle(p, QRectF(9, 6, 16, 20), QColor(40, 170, 60)); }); }},
        {QStringLiteral("StopIcon_16.png"), [] { return canvas(16, stopSquare); }},
    };
}

// Works like taskPictures, except each closure renders its drawing on a 48-pixel canvas, a scale
// of 1.5.
QList<ZsDrawnPicture> avatarPictures()
{
    const auto avatar = [](std::function<void(QPainter&)> paint) {
        return [paint] { return canvas(48, paint); };
    };
    return {
        {QStringLiteral("Default.png"), avatar(silhouette)},
        {QStringLiteral("Bell.png"), avatar(bell)},
        {QStringLiteral("Cake.png"), avatar(cake)},
        {QStringLiteral("Heart.png"), avatar(heart)},
        {QStringLiteral("Star.png"), avatar(star)},
        {QStringLiteral("Friend.png"),
         avatar([](QPainter& p) { face(p, QColor(240, 200, 170), QColor(120, 190, 140)); })},
        {QStringLiteral("Colleague.png"),
         avatar([](QPainter& p) { face(p, QColor(200, 150, 110), QColor(150, 160, 220)); })},
    };
}
