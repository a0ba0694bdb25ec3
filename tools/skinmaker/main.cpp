// skinmaker: writes the clock skin "Default" with the program's own skin writer.
//
//   skinmaker <quillet.ini> <output.skin>
//
// Run from the program's folder (the skin's shared fonts are read from
// "Fonts/" there) with QT_QPA_PLATFORM=offscreen. The file is encrypted with
// the SettingsKey of the given quillet.ini, the key the program reads.
//
// The look is described as a skin document, read into a ZcHourpaneSkin by the
// skin file reader, drawn once for its preview picture and written by the
// skin file writer. Its texts use the program's shared fonts.

#include "zcadobebrush.h"
#include "zchourpaneskin.h"
#include "zcxmlserializer.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QSettings>
#include <QtCrypto>

#include <cstdio>

namespace {

const int previewHeight = 40;

// Dark, slightly translucent glass with light text.
void describe(ZcXmlSerializer& look, const QPixmap& screenshot)
{
    look.beginGroup(QStringLiteral("Info"));
    look.setValue(QStringLiteral("Name"), QStringLiteral("Default"));
    look.setValue(QStringLiteral("Version"), QStringLiteral("1.0"));
    look.setValue(QStringLiteral("Author"), QStringLiteral("Quillet"));
    look.setValue(QStringLiteral("Company"), QStringLiteral("Quillet"));
    look.setValue(QStringLiteral("Screenshot"), screenshot);
    look.setValue(QStringLiteral("Type"), 0);

    look.beginGroup(QStringLiteral("TraySkin"));
    look.setValue(QStringLiteral("BackgroundFillOnlyTimeArea"), false);
    look.setValue(QStringLiteral("BackgroundType"), 2);
    look.setValue(QStringLiteral("GradientColor1"), QColor(46, 50, 58, 220));
    look.setValue(QStringLiteral("GradientColor2"), QColor(16, 18, 22, 220));
    look.setValue(QStringLiteral("GradientDirection"), 0);
    look.setValue(QStringLiteral("BackgroundBrushActive"), false);
    look.setValue(QStringLiteral("FrameType"), 1);
    look.setValue(QStringLiteral("FrameColor"), QColor(255, 255, 255, 40));
    look.setValue(QStringLiteral("FontColor"), QColor(242, 245, 248));
    look.setValue(QStringLiteral("FontAllowDropShadow"), true);
    look.setValue(QStringLiteral("SmallFontColor"), QColor(176, 188, 202));
    look.setValue(QStringLiteral("TimeSeparator"), QStringLiteral(":"));
    look.setValue(QStringLiteral("DateSeparator"), QStringLiteral("."));
    look.setValue(QStringLiteral("TimezoneNameColor"), QColor(176, 188, 202));
    look.setValue(QStringLiteral("TimezoneTimeColor"), QColor(242, 245, 248));
    look.setValue(QStringLiteral("TimezoneSplitterColor"), QColor(110, 120, 132));
    look.setValue(QStringLiteral("AddonPrimaryColor"), QColor(242, 245, 248));
    look.setValue(QStringLiteral("AddonSecondaryColor"), QColor(176, 188, 202));
    look.setValue(QStringLiteral("AddonAdditionalColor"), QColor(120, 180, 240));
}

// The clock as the taskbar shows it at first: time with seconds, weekday and
// date, on one row.
QPixmap preview(ZcHourpaneSkin& skin)
{
    skin.setOrientation(ZsHourpaneOptions::HorizontalOrientation);
    skin.setShowSeconds(true);
    skin.setShowDayOfWeek(true);
    skin.setShowDate(true);
    skin.setShowLeadingZero(true);
    skin.setDropShadow(true);
    skin.setHeight(previewHeight);
    const QSize size = skin.size();
    if (size.isEmpty())
        return QPixmap();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    skin.draw(QDateTime(QDate(2024, 5, 17), QTime(10, 8, 42, 500)), &painter, false, false);
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: skinmaker <quillet.ini> <output.skin>\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);

    // The store takes its key from the environment when the program's own
    // quillet.ini is not beside this tool.
    const QSettings ini(QString::fromLocal8Bit(argv[1]), QSettings::IniFormat);
    const QString key = ini.value(QStringLiteral("Crypto/SettingsKey")).toString();
    if (key.isEmpty()) {
        std::fprintf(stderr, "skinmaker: no [Crypto] SettingsKey in %s\n", argv[1]);
        return 1;
    }
    qputenv("QUILLET_SETTINGS_KEY", key.toLatin1());

    QCA::Initializer crypto;
    registerBrushMetaTypes();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    ZcHourpaneSkin skin;
    ZcXmlSerializer draft(QStringLiteral("VarnethTraySkin"));
    describe(draft, QPixmap());
    skin.deserialize(&draft);
    const QPixmap screenshot = preview(skin);
    if (screenshot.isNull())
        std::fprintf(stderr, "skinmaker: the clock drew nothing; the skin has no preview picture\n");

    ZcHourpaneSkin result;
    ZcXmlSerializer look(QStringLiteral("VarnethTraySkin"));
    describe(look, screenshot);
    result.deserialize(&look);
    if (!result.save(output)) {
        std::fprintf(stderr, "skinmaker: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
