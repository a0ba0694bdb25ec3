// Draws the launcher's preview picture (bitmap 101, 300 x 300, 24 bits per
// pixel) into the BMP file given as the only argument: a clock face.

#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QTextStream>


int main(int argc, char** argv)
{
    if (argc != 2) {
        QTextStream(stderr) << "usage: quillet_previewbitmap <file.bmp>\n";
        return 2;
    }
    // RGB888 gives the 24 bits per pixel the BMP is meant to have; the black fill shows in the
    // corners outside the face.
    QImage image(300, 300, QImage::Format_RGB888);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre lies left of and above the face centre (150, 150), so the face is
    // lightest toward its upper left.
    QRadialGradient face(QPointF(130, 120), 150);
    face.setColorAt(0, QColor(250, 250, 246));
    face.setColorAt(1, QColor(196, 204, 214));
    painter.setPen(QPen(QColor(40, 70, 120), 10));
    painter.setBrush(face);
    painter.drawEllipse(QPointF(150, 150), 130, 130);
    // From here the origin is the face centre, so each mark and hand is drawn straight up and
    // placed by rotation.
    painter.translate(150, 150);
    // There are 60 marks, 6 degrees apart; every fifth (0, 5, 10, ...) is an hour mark, thicker
    // and starting further in, at radius 100.
    for (int mark = 0; mark < 60; ++mark) {
        const bool hour = mark % 5 == 0;
        painter.setPen(QPen(QColor(30, 30, 40), hour ? 6 : 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, hour ? -100 : -108), QPointF(0, -114));
        // The rotation accumulates, and after 60 steps it totals 360 degrees, so the hands start
        // again from twelve o'clock.
        painter.rotate(6);
    }
    // Ten past ten.
    painter.setPen(QPen(QColor(30, 30, 40), 10, Qt::SolidLine, Qt::RoundCap));
    painter.save();
    // The hour hand is at 305 degrees: ten o'clock is 300, and ten minutes moves it 5 more; save
    // and restore keep this rotation from carrying over.
    painter.rotate(305);
    painter.drawLine(QPointF(0, 10), QPointF(0, -62));
    painter.restore();
    painter.setPen(QPen(QColor(30, 30, 40), 6, Qt::SolidLine, Qt::RoundCap));
    painter.save();
    // The minute hand is at 60 degrees, which is ten minutes at 6 degrees each.
    painter.rotate(60);
    painter.drawLine(QPointF(0, 14), QPointF(0, -92));
    painter.restore();
    painter.setBrush(QColor(190, 40, 40));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(0, 0), 8, 8);
    painter.end();
    // The exit code is 0 when the file is written, 1 when saving fails and 2 for a wrong argument
    // count.
    return image.save(QString::fromLocal8Bit(argv[1]), "BMP") ? 0 : 1;
}
