// Draws the toggle button's border pictures (":/images/panel_button*.png")
// into the folder given as the only argument. Run at build time.

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTextStream>

namespace {

// 40 x 24: a 19-pixel number strip at the left and the caption's body; the
// style sheet keeps 2 pixels at the top, right and bottom and the strip.
QImage panelButton(const QColor& strip, const QColor& bodyTop, const QColor& bodyBottom, const QColor& rim)
{
    QImage image(40, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QLinearGradient body(0, 1, 0, 23);
    body.setColorAt(0, bodyTop);
    body.setColorAt(1, bodyBottom);
    p.fillRect(QRect(19, 1, 20, 22), body);
    QLinearGradient number(0, 1, 0, 23);
    number.setColorAt(0, strip.lighter(115));
    number.setColorAt(1, strip);
    p.fillRect(QRect(1, 1, 18, 22), number);
    p.setPen(rim);
    p.drawRect(0, 0, 39, 23);
    p.drawLine(19, 1, 19, 22);
    p.setPen(QColor(255, 255, 255, 70));
    p.drawLine(1, 1, 38, 1);
    return image;
}

}

int main(int argc, char** argv)
{
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: panelbuttongen <folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "cannot create " << folder.path() << "\n";
        return 1;
    }
    const QColor rim(51, 51, 51);
    const QColor strip(71, 71, 71);
    const struct
    {
        const char* name;
        QImage image;
    } pictures[] = {
        {"panel_button.png", panelButton(strip, QColor(240, 240, 240), QColor(208, 208, 208), rim)},
        {"panel_button_hover.png", panelButton(strip, QColor(250, 250, 250), QColor(224, 224, 224), rim)},
        {"panel_button_pressed.png", panelButton(strip, QColor(150, 150, 150), QColor(118, 118, 118), rim)},
        {"panel_button_checked.png", panelButton(QColor(40, 40, 40), QColor(118, 118, 118), QColor(71, 71, 71), rim)},
        {"panel_button_checked_hover.png",
         panelButton(QColor(40, 40, 40), QColor(136, 136, 136), QColor(90, 90, 90), rim)},
    };
    for (const auto& picture : pictures) {
        const QString file = folder.filePath(QString::fromLatin1(picture.name));
        if (!picture.image.save(file, "PNG")) {
            err << "cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
