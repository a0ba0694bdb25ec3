// Draws the screen saver's preview picture, a 300 x 300 clock face, into the
// BMP file given as the only argument (24 bits per pixel). Run at build time.

#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>

namespace {

const int kSide = 300;

QPointF onDial(double minutes, double radius)
{
    const double angle = minutes / 60.0 * 2 * M_PI;
    return QPointF(150 + radius * std::sin(angle), 150 - radius * std::cos(angle));
}

void drawHand(QPainter& p, double minutes, double length, double width, const QColor& colour)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(onDial(minutes + 30, length * 0.18), onDial(minutes, length));
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.bmp\n", argv[0]);
        return 2;
    }
    QImage image(kSide, kSide, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QRadialGradient night(QPointF(150, 120), 220);
    night.setColorAt(0, QColor(38, 62, 110));
    night.setColorAt(1, QColor(6, 10, 24));
    p.fillRect(image.rect(), night);

    QRadialGradient face(QPointF(130, 120), 150);
    face.setColorAt(0, QColor(250, 250, 245));
    face.setColorAt(1, QColor(200, 206, 214));
    p.setPen(QPen(QColor(150, 160, 176), 8));
    p.setBrush(face);
    p.drawEllipse(QPointF(150, 150), 118, 118);

    for (int minute = 0; minute < 60; ++minute) {
        const bool hour = minute % 5 == 0;
        p.setPen(QPen(QColor(40, 44, 52), hour ? 6 : 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(onDial(minute, hour ? 92 : 100), onDial(minute, 106));
    }

    // Ten past ten.
    drawHand(p, 10 * 5 + 10.0 / 12 * 5, 62, 11, QColor(30, 34, 42));
    drawHand(p, 10, 92, 7, QColor(30, 34, 42));
    drawHand(p, 38, 98, 3, QColor(200, 40, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QPointF(150, 150), 8, 8);
    p.end();

    // QImage writes a 32-bit image as a 24-bit BMP.
    return image.save(QString::fromLocal8Bit(argv[1]), "BMP") ? 0 : 1;
}
