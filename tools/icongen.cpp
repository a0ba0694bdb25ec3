// Draws the settings window's icons (":/Images/...") into the folder given as
// the only argument. Run at build time; pure vector drawing, no fonts. Each
// icon is a glossy tile in its family's colour with a white glyph.

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>

namespace {

// Each value selects one case of drawGlyph. Several icons in main's table share a glyph and differ
// only in tile colour.
enum ZeGlyph {
    ClockGlyph, GlobeGlyph, BellGlyph, PuzzleGlyph, NoteGlyph, ListGlyph, GearGlyph, SyncGlyph, ScreenGlyph,
    PlusGlyph, MinusGlyph, UpGlyph, DownGlyph, PlayGlyph, StopGlyph, ExitGlyph, SaveGlyph, PaletteGlyph,
    CalendarGlyph, ColonGlyph, ShadowGlyph, MirrorGlyph, WavesGlyph, SpeakerGlyph, BarsGlyph, WidthGlyph,
    HalfGlyph, TopGlyph, MiddleGlyph, BottomGlyph, SquareGlyph, GradientGlyph, PictureGlyph, DotGlyph,
    ZigzagGlyph, ScatterGlyph, ZeroGlyph, CheckGlyph, CrossGlyph
};

// The glyph in a 100 x 100 box, white.
void drawGlyph(QPainter& p, ZeGlyph glyph)
{
    // The stroke is 9 units wide in the 100-unit box, so at 16 px (scale 0.16) it is about 1.4 px.
    // Round caps make every drawPoint below come out as a dot of the pen's width. Pen and brush
    // changes inside a case stay within this call, because icon makes a new painter for each
    // image.
    const QPen line(Qt::white, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case ClockGlyph:
        p.drawEllipse(QPointF(50, 50), 30, 30);
        // The hand to (50, 30) points straight up; the other, to (64, 58), points down and to the
        // right.
        p.drawLine(QPointF(50, 50), QPointF(50, 30));
        p.drawLine(QPointF(50, 50), QPointF(64, 58));
        break;
    case GlobeGlyph:
        p.drawEllipse(QPointF(50, 50), 30, 30);
        // A narrower ellipse of the same height forms the globe's meridian.
        p.drawEllipse(QPointF(50, 50), 13, 30);
        p.drawLine(QPointF(20, 50), QPointF(80, 50));
        break;
    case BellGlyph: {
        QPainterPath bell;
        bell.moveTo(28, 68);
        // Two cubic curves go up from the left rim to the top at (50, 24) and down to the right
        // rim; closeSubpath draws the straight bottom edge.
        bell.cubicTo(34, 60, 30, 26, 50, 24);
        bell.cubicTo(70, 26, 66, 60, 72, 68);
        bell.closeSubpath();
        p.drawPath(bell);
        // The clapper is a single round-capped dot below the bell.
        p.drawPoint(QPointF(50, 78));
        break;
    }
    case PuzzleGlyph:
        p.drawRect(QRectF(26, 26, 20, 20));
        p.drawRect(QRectF(54, 26, 20, 20));
        p.drawRect(QRectF(26, 54, 20, 20));
        // The brush is switched to white only after the first three squares, so only the
        // lower-right square is filled.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(54, 54, 20, 20));
        break;
    case NoteGlyph:
        p.drawRect(QRectF(30, 22, 40, 56));
        p.drawLine(QPointF(40, 38), QPointF(60, 38));
        p.drawLine(QPointF(40, 52), QPointF(60, 52));
        p.drawLine(QPointF(40, 66), QPointF(54, 66));
        break;
    case ListGlyph:
        for (int y : {30, 50, 70}) {
            p.drawPoint(QPointF(28, y));
            p.drawLine(QPointF(42, y), QPointF(74, y));
        }
        break;
    case GearGlyph:
        for (int i = 0; i < 8; ++i) {
            // Eight spokes at 45° steps, from radius 22 out to 32, around a ring of radius 18.
            const double a = i * M_PI / 4;
            p.drawLine(QPointF(50 + 22 * std::cos(a), 50 + 22 * std::sin(a)),
                       QPointF(50 + 32 * std::cos(a), 50 + 32 * std::sin(a)));
        }
        p.drawEllipse(QPointF(50, 50), 18, 18);
        break;
    case SyncGlyph:
        // Two arcs chasing each other, each with an arrow head.
        p.drawArc(QRectF(26, 26, 48, 48), 20 * 16, 140 * 16);
        p.drawArc(QRectF(26, 26, 48, 48), 200 * 16, 140 * 16);
        // Without a pen the triangles are filled but not outlined, so their points stay sharp
        // instead of being rounded by the 9-unit stroke.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The right triangle points down at (73, 64); the left one points up at (27, 36).
        p.drawPolygon(QPolygonF({QPointF(62, 50), QPointF(84, 50), QPointF(73, 64)}));
        p.drawPolygon(QPolygonF({QPointF(16, 50), QPointF(38, 50), QPointF(27, 36)}));
        break;
    case ScreenGlyph:
        p.drawRoundedRect(QRectF(22, 26, 56, 38), 4, 4);
        p.drawLine(QPointF(40, 76), QPointF(60, 76));
        p.drawLine(QPointF(50, 64), QPointF(50, 76));
        break;
    case PlusGlyph:
        p.drawLine(QPointF(50, 26), QPointF(50, 74));
        p.drawLine(QPointF(26, 50), QPointF(74, 50));
        break;
    case MinusGlyph:
        p.drawLine(QPointF(26, 50), QPointF(74, 50));
        break;
    case UpGlyph:
        p.drawLine(QPointF(50, 76), QPointF(50, 26));
        p.drawLine(QPointF(30, 46), QPointF(50, 26));
        p.drawLine(QPointF(70, 46), QPointF(50, 26));
        break;
    case DownGlyph:
        p.drawLine(QPointF(50, 24), QPointF(50, 74));
        p.drawLine(QPointF(30, 54), QPointF(50, 74));
        p.drawLine(QPointF(70, 54), QPointF(50, 74));
        break;
    case PlayGlyph:
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(36, 26), QPointF(74, 50), QPointF(36, 74)}));
        break;
    case StopGlyph:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(32, 32, 36, 36));
        break;
    case ExitGlyph:
        p.drawLine(QPointF(30, 50), QPointF(74, 50));
        p.drawLine(QPointF(58, 34), QPointF(74, 50));
        p.drawLine(QPointF(58, 66), QPointF(74, 50));
        p.drawLine(QPointF(26, 26), QPointF(26, 74));
        break;
    case SaveGlyph:
        p.drawRect(QRectF(26, 26, 48, 48));
        p.drawRect(QRectF(38, 26, 24, 14));
        p.drawRect(QRectF(36, 54, 28, 20));
        break;
    case PaletteGlyph:
        p.drawEllipse(QPointF(50, 50), 30, 26);
        p.drawPoint(QPointF(38, 40));
        p.drawPoint(QPointF(54, 36));
        p.drawPoint(QPointF(66, 48));
        p.drawPoint(QPointF(40, 60));
        break;
    case CalendarGlyph:
        p.drawRect(QRectF(24, 28, 52, 46));
        p.drawLine(QPointF(24, 42), QPointF(76, 42));
        for (int x : {38, 50, 62})
            for (int y : {54, 66})
                p.drawPoint(QPointF(x, y));
        break;
    case ColonGlyph:
        // A 16-unit pen gives larger dots than the default 9.
        p.setPen(QPen(Qt::white, 16, Qt::SolidLine, Qt::RoundCap));
        p.drawPoint(QPointF(50, 34));
        p.drawPoint(QPointF(50, 66));
        break;
    case ShadowGlyph:
        // The translucent square (alpha 110) is drawn first, offset 14 units down and to the
        // right, so the solid square drawn after covers the overlap.
        p.setBrush(QColor(255, 255, 255, 110));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(38, 38, 38, 38));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(24, 24, 38, 38));
        break;
    case MirrorGlyph:
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(30, 48), QPointF(50, 22), QPointF(70, 48)}));
        // The upper triangle is drawn with the white outline from the default pen. The lower one
        // is translucent and drawn without a pen, which makes it read as a reflection.
        p.setBrush(QColor(255, 255, 255, 110));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(30, 56), QPointF(50, 80), QPointF(70, 56)}));
        break;
    case WavesGlyph:
        for (int y : {36, 52, 68}) {
            QPainterPath wave;
            wave.moveTo(22, y);
            // Each wave is two cubic segments from x 22 to 78, with control points 10 units above
            // and below the line.
            wave.cubicTo(32, y - 10, 40, y + 10, 50, y);
            wave.cubicTo(60, y - 10, 68, y + 10, 78, y);
            p.drawPath(wave);
        }
        break;
    case SpeakerGlyph:
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(24, 42), QPointF(36, 42), QPointF(52, 28), QPointF(52, 72),
                                 QPointF(36, 58), QPointF(24, 58)}));
        p.setBrush(Qt::NoBrush);
        // The arc runs from −60° to +60°, so it sits to the right of the speaker as a sound wave.
        p.drawArc(QRectF(50, 34, 26, 32), -60 * 16, 120 * 16);
        break;
    case BarsGlyph:
        for (int x : {30, 50, 70})
            p.drawLine(QPointF(x, 24), QPointF(x, 76));
        break;
    case WidthGlyph:
        p.drawLine(QPointF(22, 50), QPointF(78, 50));
        p.drawLine(QPointF(22, 50), QPointF(36, 38));
        p.drawLine(QPointF(22, 50), QPointF(36, 62));
        p.drawLine(QPointF(78, 50), QPointF(64, 38));
        p.drawLine(QPointF(78, 50), QPointF(64, 62));
        break;
    case HalfGlyph:
        p.drawEllipse(QPointF(50, 50), 28, 28);
        p.setBrush(Qt::white);
        // The pie starts at 90° (the top) and turns 180° counter-clockwise, filling the left half
        // of the circle.
        p.drawPie(QRectF(22, 22, 56, 56), 90 * 16, 180 * 16);
        break;
    case TopGlyph:
    case MiddleGlyph:
    case BottomGlyph: {
        p.drawRect(QRectF(26, 22, 48, 56));
        // The bar sits at y 34, 50 or 66 for the top, middle and bottom glyph respectively.
        const int y = glyph == TopGlyph ? 34 : glyph == MiddleGlyph ? 50 : 66;
        // Flat caps make the bar end exactly at x 34 and 66, inside the frame.
        p.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(34, y), QPointF(66, y));
        break;
    }
    case SquareGlyph:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(28, 28, 44, 44));
        break;
    case GradientGlyph: {
        // The gradient runs horizontally across the square, from x 28 to 72, fading from white to
        // alpha 40.
        QLinearGradient fill(28, 0, 72, 0);
        fill.setColorAt(0, Qt::white);
        fill.setColorAt(1, QColor(255, 255, 255, 40));
        p.setBrush(fill);
        p.drawRect(QRectF(28, 28, 44, 44));
        break;
    }
    case PictureGlyph:
        p.drawRect(QRectF(22, 26, 56, 48));
        p.drawPolyline(QPolygonF({QPointF(26, 70), QPointF(44, 46), QPointF(56, 60), QPointF(64, 52),
                                  QPointF(76, 68)}));
        p.drawPoint(QPointF(64, 38));
        break;
    case DotGlyph:
        p.drawRect(QRectF(22, 26, 56, 48));
        p.setPen(QPen(Qt::white, 16, Qt::SolidLine, Qt::RoundCap));
        p.drawPoint(QPointF(50, 50));
        break;
    case ZigzagGlyph:
        p.drawPolyline(QPolygonF({QPointF(22, 70), QPointF(38, 30), QPointF(54, 70), QPointF(70, 30),
                                  QPointF(80, 54)}));
        break;
    case ScatterGlyph:
        p.setPen(QPen(Qt::white, 13, Qt::SolidLine, Qt::RoundCap));
        for (const QPointF& point : {QPointF(30, 32), QPointF(66, 28), QPointF(48, 52), QPointF(28, 72),
                                     QPointF(72, 68)})
            p.drawPoint(point);
        break;
    case ZeroGlyph:
        p.drawEllipse(QPointF(50, 50), 18, 28);
        break;
    case CheckGlyph:
        p.drawPolyline(QPolygonF({QPointF(26, 52), QPointF(44, 70), QPointF(76, 32)}));
        break;
    case CrossGlyph:
        p.drawLine(QPointF(30, 30), QPointF(70, 70));
        p.drawLine(QPointF(70, 30), QPointF(30, 70));
        break;
    }
}

QImage icon(int size, const QColor& color, ZeGlyph glyph)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // For size 48: edge is 3, so the tile is 45 × 45 starting at (1.5, 1.5), with a 1.5 px border
    // and a corner radius of 9.6. The half-edge inset keeps the border stroke inside the image.
    const double edge = size / 16.0;
    const QRectF tile(edge / 2, edge / 2, size - edge, size - edge);
    QLinearGradient fill(0, 0, 0, size);
    // The tile is lighter at the top and darker at the bottom, which gives it its glossy look.
    fill.setColorAt(0, color.lighter(135));
    fill.setColorAt(1, color.darker(125));
    p.setPen(QPen(color.darker(170), edge / 2));
    p.setBrush(fill);
    p.drawRoundedRect(tile, size / 5.0, size / 5.0);
    // Scaling maps the 100-unit glyph box onto the image, for example by 0.48 at 48 px. Because
    // the tile is drawn before the scale, it is not affected by it.
    p.scale(size / 100.0, size / 100.0);
    drawGlyph(p, glyph);
    // end() finishes painting before the image is handed back.
    p.end();
    return image;
}

// The About picture: a dark panel with a large clock face.
QImage aboutPicture()
{
    // The image is not cleared first because the opaque fillRect below covers every pixel.
    QImage image(300, 324, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 324);
    fill.setColorAt(0, QColor(72, 86, 104));
    fill.setColorAt(1, QColor(24, 28, 36));
    p.fillRect(image.rect(), fill);
    // The origin is moved to the clock's centre, so the following coordinates are relative to
    // (150, 90).
    p.translate(150, 90);
    p.setPen(QPen(QColor(230, 236, 244), 6));
    p.setBrush(QColor(255, 255, 255, 24));
    p.drawEllipse(QPointF(0, 0), 60, 60);
    // Twelve tick marks at 30° steps, from radius 48 to 54, inside the rim of radius 60.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        p.drawLine(QPointF(48 * std::cos(a), 48 * std::sin(a)), QPointF(54 * std::cos(a), 54 * std::sin(a)));
    }
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
    // The hour hand is the longer one, pointing straight up; the shorter one points down and to
    // the right.
    p.drawLine(QPointF(0, 0), QPointF(0, -38));
    p.drawLine(QPointF(0, 0), QPointF(26, 12));
    p.end();
    return image;
}

}

int main(int argc, char** argv)
{
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: quillet_icongen <output folder>\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // A missing output folder is created, including any missing parent folders.
    if (!out.exists() && !QDir().mkpath(out.path())) {
        err << "cannot create " << out.path() << "\n";
        return 1;
    }

    const QColor blue(52, 110, 190), green(60, 150, 80), orange(220, 130, 40), red(190, 60, 60),
        purple(120, 80, 170), teal(40, 140, 150), grey(100, 110, 125);
    // Each row gives a file base name, a tile colour and a glyph. Names may repeat a look;
    // MainIcon and ClockIcon, for example, come out identical.
    const struct {
        const char* name;
        QColor color;
        ZeGlyph glyph;
    } icons[] = {
        {"MainIcon", blue, ClockGlyph},
        {"ClockIcon", blue, ClockGlyph},
        {"TimezoneIcon", teal, GlobeGlyph},
        {"AlarmIcon", orange, BellGlyph},
        {"AddonsIcon", purple, PuzzleGlyph},
        {"DiaryNotesIcon", green, NoteGlyph},
        {"TodosIcon", green, ListGlyph},
        {"SettingsIcon", grey, GearGlyph},
        {"SyncIcon", teal, SyncGlyph},
        {"ScreensaverIcon", blue, ScreenGlyph},
        {"ExitIcon", red, ExitGlyph},
        {"SaveSettingsIcon", grey, SaveGlyph},
        {"AddIcon", green, PlusGlyph},
        {"ReminderIcon", orange, ClockGlyph},
        {"PlayIcon", green, PlayGlyph},
        {"StopIcon", red, StopGlyph},
        {"RefreshIcon", teal, SyncGlyph},
        {"PaletteIcon", purple, PaletteGlyph},
        {"AddTimezoneIcon", teal, PlusGlyph},
        {"RemoveTimezoneIcon", red, MinusGlyph},
        {"TimezoneSettingsIcon", teal, GearGlyph},
        {"UpArrowIcon", blue, UpGlyph},
        {"DownArrowIcon", blue, DownGlyph},
        {"ActivateAddonIcon", green, CheckGlyph},
        {"DeactivateAddonIcon", red, CrossGlyph},
        {"AddonSettingsIcon", purple, GearGlyph},
        {"SecondsIcon", blue, ClockGlyph},
        {"AmPmIcon", orange, ClockGlyph},
        {"DateIcon", teal, CalendarGlyph},
        {"DayOfWeekIcon", green, CalendarGlyph},
        {"LeadingZeroIcon", grey, ZeroGlyph},
        {"SystemUptimeIcon", green, UpGlyph},
        {"BlinkingSeparatorIcon", blue, ColonGlyph},
        {"ShadowIcon", grey, ShadowGlyph},
        {"ReflactionIcon", teal, MirrorGlyph},
        {"UnderwaterIcon", blue, WavesGlyph},
        {"AnimationIcon", purple, ZigzagGlyph},
        {"TicTacIcon", orange, SpeakerGlyph},
        {"CuckooIcon", green, BellGlyph},
        {"SplitterIcon", grey, BarsGlyph},
        {"RunOnStartupIcon", green, PlayGlyph},
        {"UpdatesIcon", blue, DownGlyph},
        {"LanguageIcon", teal, GlobeGlyph},
        {"WidthIcon", blue, WidthGlyph},
        {"InvertFontColorIcon", grey, HalfGlyph},
        {"TopPluginIcon", purple, TopGlyph},
        {"MiddlePluginIcon", purple, MiddleGlyph},
        {"BottomPluginIcon", purple, BottomGlyph},
        {"NtpIcon", teal, GlobeGlyph},
        {"NtpSyncIcon", teal, SyncGlyph},
        {"SolidIcon", blue, SquareGlyph},
        {"GradientIcon", blue, GradientGlyph},
        {"ImageIcon", green, PictureGlyph},
        {"ImageCustomIcon", orange, PictureGlyph},
        {"StaticIcon", grey, DotGlyph},
        {"BounceIcon", blue, ZigzagGlyph},
        {"RandomIcon", purple, ScatterGlyph},
    };

    // Pictures that other parts of the program draw or ship under the same name.
    const QStringList providedElsewhere = {
        QStringLiteral("AddIcon_48.png"), QStringLiteral("AlarmIcon_16.png"), QStringLiteral("DateIcon_28.png"),
        QStringLiteral("PlayIcon_16.png"), QStringLiteral("ReminderIcon_16.png"), QStringLiteral("ReminderIcon_48.png"),
        QStringLiteral("SettingsIcon_16.png"), QStringLiteral("StopIcon_16.png"), QStringLiteral("TimezoneIcon_16.png"),
        QStringLiteral("TodosIcon_48.png")};
    for (const auto& entry : icons) {
        for (int size : {16, 28, 48}) {
            // For example, "AlarmIcon" at size 28 becomes "AlarmIcon_28.png".
            const QString name = QStringLiteral("%1_%2.png").arg(QLatin1String(entry.name)).arg(size);
            // Names in providedElsewhere are skipped entirely, so this tool does not write over
            // those files.
            if (providedElsewhere.contains(name))
                continue;
            const QString path = out.filePath(name);
            // The image is converted from premultiplied to plain ARGB32 before saving. The first
            // failed write ends the program with 1, and files already written are kept.
            if (!icon(size, entry.color, entry.glyph).convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) {
                err << "cannot write " << path << "\n";
                return 1;
            }
        }
    }
    // About.png is written last, only after every icon has succeeded.
    if (!aboutPicture().convertToFormat(QImage::Format_ARGB32).save(out.filePath(QStringLiteral("About.png")), "PNG")) {
        err << "cannot write About.png\n";
        return 1;
    }
    return 0;
}
