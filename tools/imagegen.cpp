// Draws the compiled-in pictures (":/Images/...") into the folder given as the
// only argument. Run at build time; the pictures are pure vector drawing, so
// no font or platform plug-in is needed.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include "alarmimages.h"
#include "taskimages.h"
#include "worldmap.h"
#include "zodiacimages.h"

#include <functional>

namespace {

// A round 16 x 16 button with a white cross, in the given colours.
QImage closeButton(const QColor& top, const QColor& bottom, const QColor& rim)
{
    // The lambda paints a 16 x 16 layout; the white cross is centred at (8, 8), each stroke
    // running 3 px either side of it, from 5 to 11.
    return drawnImage(16, 16, [&](QPainter& p) {
        // The gradient spans the disc's own height, y 1 to 15, so `top` lands on its upper edge
        // and `bottom` on its lower edge.
        QLinearGradient fill(0, 1, 0, 15);
        fill.setColorAt(0, top);
        fill.setColorAt(1, bottom);
        p.setPen(QPen(rim, 1));
        p.setBrush(fill);
        // A 1 px rim on the half-pixel rectangle 0.5 to 15.5 keeps the stroke on whole pixels and
        // inside the 16 x 16 picture.
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 5), QPointF(11, 11));
        p.drawLine(QPointF(11, 5), QPointF(5, 11));
    });
}

// 48 x 48: a glossy blue disc with a white arrow down onto a bar.
QImage updateIcon()
{
    return drawnImage(48, 48, [](QPainter& p) {
        // The gradient centre (20, 16) sits up and left of the disc centre (24, 24), so the light
        // part falls on the upper left; no rim point is farther than about 31 from it, so the
        // radius of 34 means the pure dark colour is approached but never reached inside the disc.
        QRadialGradient disc(QPointF(20, 16), 34);
        disc.setColorAt(0, QColor(110, 180, 245));
        disc.setColorAt(1, QColor(22, 82, 160));
        p.setPen(QPen(QColor(14, 56, 112), 1.5));
        p.setBrush(disc);
        p.drawEllipse(QRectF(2, 2, 44, 44));

        // The arrow is an 8 px shaft (x 20 to 28) from y 9 down to 22, then a head 22 px wide (x
        // 13 to 35) whose tip ends at (24, 33) on the disc's vertical centre line.
        QPainterPath arrow;
        arrow.moveTo(20, 9);
        arrow.lineTo(28, 9);
        arrow.lineTo(28, 22);
        arrow.lineTo(35, 22);
        arrow.lineTo(24, 33);
        arrow.lineTo(13, 22);
        arrow.lineTo(20, 22);
        arrow.closeSubpath();
        // The outline is the rim colour at alpha 140, giving the white shapes a soft edge against
        // the blue.
        p.setPen(QPen(QColor(14, 56, 112, 140), 1));
        p.setBrush(Qt::white);
        p.drawPath(arrow);
        // The bar sits 2.5 px below the arrow tip, spans the same x range as the head and takes
        // the same white fill and pen.
        p.drawRoundedRect(QRectF(13, 35.5, 22, 4), 1.5, 1.5);

        // Drawn last so the highlight lies over both disc and arrow; its alpha falls from 110 at y
        // 3 to 0 at y 24, about the lower edge of the gloss ellipse (3.5 + 20 = 23.5).
        QLinearGradient gloss(0, 3, 0, 24);
        gloss.setColorAt(0, QColor(255, 255, 255, 110));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gloss);
        p.drawEllipse(QRectF(8, 3.5, 32, 20));
    });
}

// 64 x 32: a soft round glow rising from the middle of the bottom edge.
QImage hoverLight()
{
    return drawnImage(64, 32, [](QPainter& p) {
        // Centre (32, 32) is the middle of the bottom edge, and radius 32 reaches the top middle
        // and both bottom corners, where the glow is fully transparent; the top corners, about 45
        // away, lie past the radius and take the last, transparent stop.
        QRadialGradient glow(QPointF(32, 32), 32);
        glow.setColorAt(0, QColor(255, 255, 255, 230));
        glow.setColorAt(0.35, QColor(255, 255, 255, 130));
        glow.setColorAt(0.7, QColor(255, 255, 255, 40));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        // The painter's window rectangle covers the whole picture here, so every pixel takes the
        // gradient.
        p.fillRect(p.window(), glow);
    });
}

// 16 x 16: a red disc with a white exclamation mark.
QImage errorIcon()
{
    return drawnImage(16, 16, [](QPainter& p) {
        QLinearGradient fill(0, 1, 0, 15);
        fill.setColorAt(0, QColor(240, 90, 80));
        fill.setColorAt(1, QColor(180, 30, 25));
        p.setPen(QPen(QColor(130, 20, 15), 1));
        p.setBrush(fill);
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The mark is centred on x = 8: a 2 px bar from y 3.5 to 10, then, after a 1 px gap, a 2
        // px dot from y 11 to 13.
        p.drawRoundedRect(QRectF(7, 3.5, 2, 6.5), 1, 1);
        p.drawEllipse(QRectF(7, 11, 2, 2));
    });
}

// A small dark triangle pointing down (or up) across the whole picture.
QImage arrow(int width, int height, bool down, const QColor& color)
{
    return drawnImage(width, height, [&](QPainter& p) {
        QPainterPath path;
        // For `down` the flat side runs along the top at y 0.5 and the tip touches the bottom at
        // height - 0.5; otherwise the two swap. Example: arrow(10, 6, true, ...) gives the base
        // (0.5, 0.5) to (9.5, 0.5) and the tip (5, 5.5).
        const qreal top = down ? 0.5 : height - 0.5;
        const qreal tip = down ? height - 0.5 : 0.5;
        path.moveTo(0.5, top);
        path.lineTo(width - 0.5, top);
        // width / 2.0 keeps the tip centred for odd widths too, e.g. 4.5 for width 9.
        path.lineTo(width / 2.0, tip);
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(path);
    });
}

// A 16 x 16 arrow (left, right) on a round grey button.
QImage arrowIcon(bool right)
{
    return drawnImage(16, 16, [&](QPainter& p) {
        QPainterPath path;
        // The left shape mirrors the right one about x = 8: each pair of x values adds up to 16
        // (12.5 and 3.5 for the tip, 5.5 and 10.5 for the back of the head, 3 and 13 for the
        // tail).
        const qreal tip = right ? 12.5 : 3.5;
        const qreal back = right ? 5.5 : 10.5;
        // The path runs from the tip to the head corner at y 3, into the shaft at y 6, along to
        // the tail, back along y 10 and out to the other head corner at y 13, so the shaft is 4 px
        // tall and the head 10 px.
        path.moveTo(tip, 8);
        path.lineTo(back, 3);
        path.lineTo(back, 6);
        path.lineTo(right ? 3 : 13, 6);
        path.lineTo(right ? 3 : 13, 10);
        path.lineTo(back, 10);
        path.lineTo(back, 13);
        path.closeSubpath();
        p.setPen(QPen(QColor(20, 60, 120), 1));
        p.setBrush(QColor(60, 130, 210));
        p.drawPath(path);
    });
}

// 16 x 16: a yellow folder with a green arrow pointing up.
QImage folderUpIcon()
{
    return drawnImage(16, 16, [](QPainter& p) {
        p.setPen(QPen(QColor(150, 110, 20), 1));
        p.setBrush(QColor(240, 200, 80));
        // The body comes first and the tab second, so the tab's lower edge overlaps the body's top
        // line at y 4.5.
        p.drawRect(QRectF(0.5, 4.5, 15, 10));
        p.drawRect(QRectF(0.5, 2.5, 6, 2));
        QPainterPath arrow;
        // The arrow tip (8, 5) sits on the body's top edge; the head spans x 4 to 12 at y 9 and
        // the 3 px shaft goes down to y 13.
        arrow.moveTo(8, 5);
        arrow.lineTo(12, 9);
        arrow.lineTo(9.5, 9);
        arrow.lineTo(9.5, 13);
        arrow.lineTo(6.5, 13);
        arrow.lineTo(6.5, 9);
        arrow.lineTo(4, 9);
        arrow.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 150, 50));
        p.drawPath(arrow);
    });
}

// 16 x 16: a calendar sheet with a red top band and a marked day.
QImage todayIcon()
{
    return drawnImage(16, 16, [](QPainter& p) {
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 2.5, 13, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 50, 40));
        // The red band and the day mark have no pen and lie inside the sheet's border, so the grey
        // outline stays visible around them.
        p.drawRect(QRectF(2, 3, 12, 3));
        p.setBrush(QColor(60, 120, 200));
        p.drawRect(QRectF(8, 9, 4, 3));
    });
}

// 16 x 16: a grey gear wheel.
QImage settingsIcon()
{
    return drawnImage(16, 16, [](QPainter& p) {
        // Moving the origin to the centre lets every tooth be drawn with the same rectangle and
        // turned into place by rotation.
        p.translate(8, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 110, 120));
        // Eight turns of 45 degrees make a full 360, so the painter ends at its starting angle;
        // each tooth spans radius 3.5 to 7.5, and the hub drawn next, radius 5, covers its inner
        // part.
        for (int i = 0; i < 8; ++i) {
            p.drawRect(QRectF(-1.5, -7.5, 3, 4));
            p.rotate(45);
        }
        p.drawEllipse(QPointF(0, 0), 5, 5);
        p.setBrush(Qt::white);
        // The white centre of radius 2 is painted over the hub as the axle hole.
        p.drawEllipse(QPointF(0, 0), 2, 2);
    });
}

// 16 x 16: a blue globe with meridians.
QImage timezoneIcon()
{
    return drawnImage(16, 16, [](QPainter& p) {
        p.setPen(QPen(QColor(20, 70, 140), 1));
        p.setBrush(QColor(90, 160, 230));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        // Brush off so the meridian ellipse and the equator draw as lines only and leave the blue
        // globe visible.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(230, 240, 255), 1));
        // The 6 px wide ellipse, x 5 to 11, is centred on x = 8 like the globe; with the equator
        // at y 8 it splits the globe into quarters.
        p.drawEllipse(QRectF(5, 1.5, 6, 13));
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    });
}

// 16 x 16: an alarm clock.
QImage alarmIcon()
{
    return drawnImage(16, 16, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 60, 50));
        // The two bells come first, at the upper corners, so the face drawn after covers the part
        // of each bell that overlaps it.
        p.drawEllipse(QRectF(0.5, 0.5, 5, 5));
        p.drawEllipse(QRectF(10.5, 0.5, 5, 5));
        p.setPen(QPen(QColor(120, 30, 25), 1));
        p.setBrush(Qt::white);
        // The face spans x 2 to 14 and y 2.5 to 14.5, so its centre is (8, 8.5), where both hands
        // start.
        p.drawEllipse(QRectF(2, 2.5, 12, 12));
        p.setPen(QPen(QColor(40, 40, 40), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8.5), QPointF(8, 5));
        p.drawLine(QPointF(8, 8.5), QPointF(10.5, 10));
    });
}

// 16 x 16: a cake with a candle.
QImage birthdayIcon()
{
    return drawnImage(16, 16, [](QPainter& p) {
        p.setPen(QPen(QColor(140, 70, 40), 1));
        p.setBrush(QColor(240, 170, 200));
        // Order matters: the cake body, then the icing band over its top edge (y 7.5 to 9.5), then
        // the candle and flame without an outline.
        p.drawRect(QRectF(2.5, 8.5, 11, 6));
        p.setBrush(QColor(250, 240, 220));
        p.drawRect(QRectF(2.5, 7.5, 11, 2));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 140, 220));
        p.drawRect(QRectF(7, 3, 2, 4.5));
        p.setBrush(QColor(250, 170, 30));
        // The flame's 3 px circle (y 0.5 to 3.5) sits on the candle's top at y 3, both centred on
        // x = 8.
        p.drawEllipse(QRectF(6.5, 0.5, 3, 3));
    });
}

// 16 x 16: a yellow note sheet with lines.
QImage noteIcon()
{
    return drawnImage(16, 16, [](QPainter& p) {
        p.setPen(QPen(QColor(170, 140, 30), 1));
        p.setBrush(QColor(255, 235, 120));
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        p.setPen(QPen(QColor(150, 120, 40), 1));
        // y takes 5, 8 and 11, giving three ruled lines at y 5.5, 8.5 and 11.5; the half pixel
        // puts each 1 px line on one pixel row.
        for (int y = 5; y <= 11; y += 3)
            p.drawLine(QPointF(4.5, y + 0.5), QPointF(11.5, y + 0.5));
    });
}

// 16 x 16: a brown book with a bookmark.
QImage diaryIcon()
{
    return drawnImage(16, 16, [](QPainter& p) {
        p.setPen(QPen(QColor(80, 45, 20), 1));
        p.setBrush(QColor(150, 90, 45));
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 230, 200));
        // The pale strip along the right edge (x 12 to 13.5) stands for the page edges inside the
        // cover.
        p.drawRect(QRectF(12, 2.5, 1.5, 11));
        p.setBrush(QColor(200, 40, 40));
        // The bookmark starts at y 1, above the cover's top line at 1.5, so it sticks out.
        p.drawRect(QRectF(9, 1, 2, 6));
    });
}

// 10 x 10: a small arrow pointing right.
QImage calendarArrow()
{
    return drawnImage(10, 10, [](QPainter& p) {
        QPainterPath path;
        path.moveTo(2, 1);
        path.lineTo(8.5, 5);
        path.lineTo(2, 9);
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 60));
        p.drawPath(path);
    });
}

// An alarm clock (face, two bells, hands) with an orange badge: missed alarms.
QImage skippedAlarm(int size)
{
    return drawnImage(size, size, [size](QPainter& p) {
        // Everything below uses a 48 x 48 layout; the scale maps it onto `size`, e.g. 0.5 for size
        // 24.
        p.scale(size / 48.0, size / 48.0);
        p.setPen(QPen(QColor(60, 60, 70), 2));
        p.setBrush(QColor(200, 200, 210));
        // drawChord angles are in sixteenths of a degree: each bell is a half disc (180 degrees),
        // starting at 30 and at -30 degrees, so the two lean away from each other.
        p.drawChord(QRectF(4, 3, 14, 14), 16 * 30, 16 * 180);
        p.drawChord(QRectF(30, 3, 14, 14), 16 * -30, 16 * 180);
        QRadialGradient face(QPointF(20, 20), 24);
        face.setColorAt(0, Qt::white);
        face.setColorAt(1, QColor(215, 225, 240));
        p.setBrush(face);
        // Drawn after the bells so the face covers their chord sides; the face gradient is centred
        // up and left of the face centre (24, 25).
        p.drawEllipse(QRectF(6, 7, 36, 36));
        p.setPen(QPen(QColor(40, 40, 50), 2.5, Qt::SolidLine, Qt::RoundCap));
        // Both hands start at the face centre (24, 25): one reaches up to y 13, the other down and
        // right to (32, 29).
        p.drawLine(QPointF(24, 25), QPointF(24, 13));
        p.drawLine(QPointF(24, 25), QPointF(32, 29));
        p.setPen(QPen(QColor(150, 70, 0), 1));
        p.setBrush(QColor(245, 150, 30));
        // The badge (x 29 to 46) overlaps the face's lower right; its centre x is 37.5, where the
        // white exclamation mark is drawn.
        p.drawEllipse(QRectF(29, 29, 17, 17));
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(37.5, 32.5), QPointF(37.5, 38.5));
        // With a 2.5 px round-capped pen, the point draws as a round dot below the 6 px stroke.
        p.drawPoint(QPointF(37.5, 42.5));
    });
}

// 16 x 16: three rows of boxes, ticked or empty, for selecting every row or none.
QImage rowChecks(bool ticked)
{
    return drawnImage(16, 16, [ticked](QPainter& p) {
        for (int row = 0; row < 3; ++row) {
            // Rows start at y 1.5, 6.5 and 11.5, 5 px apart, each with a 4 px box and a grey line
            // at the box's mid-height.
            const qreal y = 1.5 + row * 5;
            // The pen is set again for every row because the tick below leaves the green pen on
            // the painter.
            p.setPen(QPen(QColor(70, 90, 120), 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(1.5, y, 4, 4));
            p.setPen(QPen(QColor(120, 120, 120), 1.5));
            p.drawLine(QPointF(8, y + 2), QPointF(15, y + 2));
            if (ticked) {
                p.setPen(QPen(QColor(30, 140, 40), 1.5, Qt::SolidLine, Qt::RoundCap));
                // The tick runs from the box's left middle down to (3.4, y + 3.3), then up to near
                // the top right corner at (5.6, y + 0.4).
                p.drawLine(QPointF(2.3, y + 2), QPointF(3.4, y + 3.3));
                p.drawLine(QPointF(3.4, y + 3.3), QPointF(5.6, y + 0.4));
            }
        }
    });
}

// A calendar sheet with a red header and a few day marks: an event.
QImage calendarSheet(int size)
{
    return drawnImage(size, size, [size](QPainter& p) {
        // The layout below is in 16 x 16 units, scaled to `size`, e.g. by 3 for size 48.
        p.scale(size / 16.0, size / 16.0);
        p.setPen(QPen(QColor(90, 90, 90), 0.8));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(1.5, 2.5, 13, 12), 1.5, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 50, 40));
        p.drawRect(QRectF(2, 3, 12, 3.5));
        p.setBrush(QColor(80, 80, 80));
        for (int row = 0; row < 2; ++row) {
            // Two rows of three marks: columns start at x 3.5, 6.8 and 10.1, rows at y 8.5 and
            // 11.5, each mark 2 x 1.6.
            for (int col = 0; col < 3; ++col)
                p.drawRect(QRectF(3.5 + col * 3.3, 8.5 + row * 3, 2, 1.6));
        }
    });
}

// A golden bell: a reminder.
QImage bell(int size)
{
    return drawnImage(size, size, [size](QPainter& p) {
        p.scale(size / 16.0, size / 16.0);
        QPainterPath body;
        // The outline starts at the top middle (8, 1.5), curves to the right shoulder (12.5, 8),
        // flares to the rim at y 12 and returns the same way on the left, so the bell is symmetric
        // about x = 8.
        body.moveTo(8, 1.5);
        body.cubicTo(12, 1.5, 12.5, 5, 12.5, 8);
        body.lineTo(14.5, 12);
        body.lineTo(1.5, 12);
        body.lineTo(3.5, 8);
        body.cubicTo(3.5, 5, 4, 1.5, 8, 1.5);
        // A diagonal gradient from top left to bottom right makes the gold light above and dark
        // below.
        QLinearGradient gold(0, 1, 16, 13);
        gold.setColorAt(0, QColor(255, 230, 120));
        gold.setColorAt(1, QColor(215, 150, 20));
        p.setPen(QPen(QColor(150, 100, 10), 0.8));
        p.setBrush(gold);
        p.drawPath(body);
        // The clapper below the rim (y 12 to 15.2) reuses the body's pen and gradient and is
        // centred on x = 8.
        p.drawEllipse(QRectF(6.3, 12, 3.4, 3.2));
    });
}

}

// Writes each picture under its relative name, creating sub-folders.
static bool writePictures(const QDir& out, const QList<ZsDrawnPicture>& pictures, QTextStream& err)
{
    // Pictures are written in list order and the loop stops at the first failure, returning false;
    // files already written stay.
    for (const ZsDrawnPicture& picture : pictures) {
        // The name is relative and may contain sub-folders below `out`.
        const QString path = out.filePath(picture.name);
        // Each picture is drawn only here, as it is written, and converted to 32-bit ARGB before
        // saving.
        const QImage image = picture.draw().convertToFormat(QImage::Format_ARGB32);
        // The format follows the name's suffix (".png", ".jpg").
        if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path)) {
            err << "cannot write " << path << "\n";
            return false;
        }
    }
    return true;
}

int main(int argc, char** argv)
{
    // Errors go to stderr; the exit code is 2 for bad usage, 1 when a folder or file cannot be
    // made, and 0 on success.
    QTextStream err(stderr);
    // "--avatars <folder>": the avatar pictures of bin/Avatars instead;
    // "--zodiac <folder>": the Star Wheel add-on's signs.
    const bool avatars = argc == 3 && QByteArray(argv[1]) == "--avatars";
    // The flag forms need exactly two arguments; an unknown flag followed by a folder leaves both
    // flags false and ends in the usage message.
    const bool zodiac = argc == 3 && QByteArray(argv[1]) == "--zodiac";
    if (argc != 2 && !avatars && !zodiac) {
        err << "usage: quillet_imagegen [--avatars | --zodiac] <output folder>\n";
        return 2;
    }
    // The folder is the last argument in every accepted form.
    const QDir out(QString::fromLocal8Bit(argv[argc - 1]));
    // An existing folder is used as it is; otherwise it is created together with its parents.
    if (!out.exists() && !QDir().mkpath(out.path())) {
        err << "cannot create " << out.path() << "\n";
        return 1;
    }
    // The flag forms write only their own set and skip everything below.
    if (avatars)
        return writePictures(out, avatarPictures(), err) ? 0 : 1;
    if (zodiac)
        return writePictures(out, zodiacPictures(), err) ? 0 : 1;

    // A local table of file name and drawing function; std::function lets plain functions and
    // capture-less lambdas with fixed arguments share one list.
    const struct {
        const char* name;
        std::function<QImage()> draw;
    } pictures[] = {
        {"CloseButton_16.png",
         [] { return closeButton(QColor(150, 150, 150), QColor(90, 90, 90), QColor(70, 70, 70)); }},
        {"CloseButtonHover_16.png",
         [] { return closeButton(QColor(240, 110, 100), QColor(190, 40, 30), QColor(140, 25, 20)); }},
        {"UpdateIcon_48.png", updateIcon},
        {"Light.png", hoverLight},
        {"ErrorIcon_16.png", errorIcon},
        {"ColorDownArrow_10.png", [] { return arrow(10, 6, true, QColor(40, 40, 40)); }},
        {"GroupDownArrow_10.png", [] { return arrow(10, 10, true, QColor(255, 255, 255)); }},
        {"GroupUpArrow_10.png", [] { return arrow(10, 10, false, QColor(255, 255, 255)); }},
        {"LeftArrowIcon_16.png", [] { return arrowIcon(false); }},
        {"RightArrowIcon_16.png", [] { return arrowIcon(true); }},
        {"FolderUpIcon_16.png", folderUpIcon},
        {"TodayIcon_16.png", todayIcon},
        {"SettingsIcon_16.png", settingsIcon},
        {"TimezoneIcon_16.png", timezoneIcon},
        {"AlarmIcon_16.png", alarmIcon},
        {"BirthdayIcon_16.png", birthdayIcon},
        {"NoteIcon_16.png", noteIcon},
        {"DiaryIcon_16.png", diaryIcon},
        {"CalendarArrow_10.png", calendarArrow},
        {"AlarmSkippedIcon_48.png", [] { return skippedAlarm(48); }},
        {"SelectAllAlarmsIcon_16.png", [] { return rowChecks(true); }},
        {"DeselectAllAlarmsIcon_16.png", [] { return rowChecks(false); }},
        {"EventIcon_16.png", [] { return calendarSheet(16); }},
        {"ReminderIcon_16.png", [] { return bell(16); }},
        {"ReminderIcon_48.png", [] { return bell(48); }},
        {"worldmap.png", worldMap},
    };

    // Unlike writePictures, this loop writes straight into `out` without creating sub-folders and
    // saves PNG whatever the suffix; the first failure returns 1 before the task and alarm
    // pictures are tried.
    for (const auto& picture : pictures) {
        const QString path = out.filePath(QString::fromLatin1(picture.name));
        const QImage image = picture.draw().convertToFormat(QImage::Format_ARGB32);
        if (!image.save(path, "PNG")) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    // The task and alarm pictures are joined into one list and written after the main set.
    return writePictures(out, taskPictures() + alarmPictures(), err) ? 0 : 1;
}
