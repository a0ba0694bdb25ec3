// Draws the compiled-in pictures (":/Images/...") into the folder given as the
// only argument. Run at build time; the pictures are pure vector drawing, so
// no font or platform plug-in is needed.

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <functional>

namespace {

// A transparent picture of the given size, drawn antialiased by `paint`.
QImage drawnImage(int width, int height, const std::function<void(QPainter&)>& paint)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    p.end();
    return image;
}

// A round 16 x 16 button with a white cross, in the given colours.
QImage closeButton(const QColor& top, const QColor& bottom, const QColor& rim)
{
    return drawnImage(16, 16, [&](QPainter& p) {
        QLinearGradient fill(0, 1, 0, 15);
        fill.setColorAt(0, top);
        fill.setColorAt(1, bottom);
        p.setPen(QPen(rim, 1));
        p.setBrush(fill);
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
        QRadialGradient disc(QPointF(20, 16), 34);
        disc.setColorAt(0, QColor(110, 180, 245));
        disc.setColorAt(1, QColor(22, 82, 160));
        p.setPen(QPen(QColor(14, 56, 112), 1.5));
        p.setBrush(disc);
        p.drawEllipse(QRectF(2, 2, 44, 44));

        QPainterPath arrow;
        arrow.moveTo(20, 9);
        arrow.lineTo(28, 9);
        arrow.lineTo(28, 22);
        arrow.lineTo(35, 22);
        arrow.lineTo(24, 33);
        arrow.lineTo(13, 22);
        arrow.lineTo(20, 22);
        arrow.closeSubpath();
        p.setPen(QPen(QColor(14, 56, 112, 140), 1));
        p.setBrush(Qt::white);
        p.drawPath(arrow);
        p.drawRoundedRect(QRectF(13, 35.5, 22, 4), 1.5, 1.5);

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
        QRadialGradient glow(QPointF(32, 32), 32);
        glow.setColorAt(0, QColor(255, 255, 255, 230));
        glow.setColorAt(0.35, QColor(255, 255, 255, 130));
        glow.setColorAt(0.7, QColor(255, 255, 255, 40));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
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
        p.drawRoundedRect(QRectF(7, 3.5, 2, 6.5), 1, 1);
        p.drawEllipse(QRectF(7, 11, 2, 2));
    });
}

// A small dark triangle pointing down (or up) across the whole picture.
QImage arrow(int width, int height, bool down, const QColor& color)
{
    return drawnImage(width, height, [&](QPainter& p) {
        QPainterPath path;
        const qreal top = down ? 0.5 : height - 0.5;
        const qreal tip = down ? height - 0.5 : 0.5;
        path.moveTo(0.5, top);
        path.lineTo(width - 0.5, top);
        path.lineTo(width / 2.0, tip);
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(path);
    });
}

}

int main(int argc, char** argv)
{
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: quillet_imagegen <output folder>\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        err << "cannot create " << out.path() << "\n";
        return 1;
    }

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
    };

    for (const auto& picture : pictures) {
        const QString path = out.filePath(QString::fromLatin1(picture.name));
        const QImage image = picture.draw().convertToFormat(QImage::Format_ARGB32);
        if (!image.save(path, "PNG")) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
