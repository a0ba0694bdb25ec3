// brushpad: the brush drawing frame in a small window, for skin makers (not
// part of the program).
//
//   brushpad [SKIN]
//
// Stamps the brush of the skin SKIN in Skins/ of the program's folder (without
// one: "Default" when it carries a brush, else the first skin that does). In
// stamping mode a press stamps the brush with the settings below the frame; in
// editing mode a press selects a stamp (its settings are shown) and a drag
// moves it; Remove (Delete), enabled only with a stamp selected, takes that
// stamp away.

#include "brushpadwindow.h"
#include "skinbrush.h"

#include <QApplication>
#include <QtCrypto>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCA::Initializer crypto;
    const QStringList args = app.arguments().mid(1);
    if (args.size() > 1 || args.contains(QStringLiteral("--help"))) {
        std::fprintf(stderr, "usage: brushpad [SKIN]\n");
        return 2;
    }

    ZcAdobeBrush::ZsBrush brush;
    QString source;
    QString error;
    if (!SkinBrush::load(args.value(0), &brush, &source, &error)) {
        std::fprintf(stderr, "brushpad: %s\n", qPrintable(error));
        return 1;
    }

    BrushPadWindow window(brush, source);
    window.show();
    return app.exec();
}
