// addonshot ADDON --height H | --width W | --size WxH [--placement 1|2]
//           [--date YYYY-MM-DD] [--shadow] -o OUT.png
// Loads an add-on of the program's Addons/ folder as the program does and
// writes one picture of it, drawn with the program's fonts (Fonts/).

#include "zcglfont.h"
#include "zihourpaneaddon.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QApplication>
#include <QImage>
#include <QJsonObject>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QTextStream>
#include <QThread>

#include <memory>

namespace {

int fail(const QString& message, int code = 1)
{
    // Every error path in main returns this value directly as the exit status: 2 for bad
    // arguments, 1 (the default) for load, font, paint or write failures.
    QTextStream(stderr) << "addonshot: " << message << "\n";
    return code;
}

}

int main(int argc, char** argv)
{
    // Offscreen is set only when the caller has not chosen a platform, so the tool runs without a
    // display but an explicit QT_QPA_PLATFORM still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // an add-on owns a (hidden) settings widget
    QCoreApplication::setApplicationName(QStringLiteral("addonshot"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws one add-on of the program's Addons/ folder into a PNG picture. The taskbar takes --height "
        "(horizontal) or --width (vertical); a calendar slot takes --size. A gauge is drawn after its "
        "second sample, one second after the first."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("ADDON"), QStringLiteral("Starwheel, Loadgauge or Ramgauge."));
    const QCommandLineOption heightOption(QStringLiteral("height"), QStringLiteral("A horizontal taskbar's height."),
                                          QStringLiteral("H"));
    const QCommandLineOption widthOption(QStringLiteral("width"), QStringLiteral("A vertical taskbar's width."),
                                         QStringLiteral("W"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("A calendar slot's size."),
                                        QStringLiteral("WxH"));
    const QCommandLineOption placementOption(QStringLiteral("placement"),
                                             QStringLiteral("1 taskbar, 2 calendar (default: 2 with --size)."),
                                             QStringLiteral("1|2"));
    const QCommandLineOption dateOption(QStringLiteral("date"), QStringLiteral("The day the Star Wheel shows."),
                                        QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption shadowOption(QStringLiteral("shadow"), QStringLiteral("Draw with a drop shadow."));
    const QCommandLineOption outputOption(QStringLiteral("o"), QStringLiteral("The PNG file to write."),
                                          QStringLiteral("OUT.png"));
    parser.addOptions({heightOption, widthOption, sizeOption, placementOption, dateOption, shadowOption, outputOption});
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    // Each isSet gives 0 or 1, so the sum counts how many size options were given; exactly one
    // must be, e.g. --height 30 --size 80x60 gives 2 and is refused.
    const int dimensions = int(parser.isSet(heightOption)) + int(parser.isSet(widthOption)) + int(parser.isSet(sizeOption));
    if (positional.size() != 1 || dimensions != 1 || !parser.isSet(outputOption))
        return fail(QStringLiteral("one ADDON, one of --height, --width or --size, and -o are needed (see --help)"), 2);

    bool ok = true;
    int extent = 0;
    QSize slot;
    if (parser.isSet(sizeOption)) {
        // One to four digits per side, so the largest slot is 9999x9999; a zero side such as 0x40
        // passes here.
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^(\\d{1,4})x(\\d{1,4})$")).match(parser.value(sizeOption));
        if (!m.hasMatch())
            return fail(QStringLiteral("--size takes WxH"), 2);
        slot = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    } else {
        // The same range check serves both options because only one of them can be set at this
        // point.
        extent = parser.value(parser.isSet(heightOption) ? heightOption : widthOption).toInt(&ok);
        if (!ok || extent < 1 || extent > 1000)
            return fail(QStringLiteral("--height and --width take 1 to 1000 pixels"), 2);
    }
    // A default QSize is (-1, -1) and invalid, so slot.isValid() is true only when --size was
    // parsed; --placement can still override this, e.g. --size 200x100 --placement 1 gives taskbar
    // placement at a calendar size.
    int placement = slot.isValid() ? ZiHourpaneAddon::CalendarPlacement : ZiHourpaneAddon::TrayPlacement;
    if (parser.isSet(placementOption)) {
        placement = parser.value(placementOption).toInt(&ok);
        if (!ok || (placement != 1 && placement != 2))
            return fail(QStringLiteral("--placement takes 1 or 2"), 2);
    }
    QDate date;
    if (parser.isSet(dateOption)) {
        date = QDate::fromString(parser.value(dateOption), Qt::ISODate);
        if (!date.isValid())
            return fail(QStringLiteral("--date takes YYYY-MM-DD"), 2);
    }
    // Resolved now against the current directory, so a relative -o path does not depend on
    // anything that runs later.
    const QString output = QFileInfo(parser.value(outputOption)).absoluteFilePath();

    // The program folder is taken as one level above the folder holding this executable, and
    // Addons/ and Fonts/ are looked up beneath it.
    const QDir programDir(QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/..")));
    QString file = positional.first();
    // "Starwheel" and "Starwheel.addon" both name the file Starwheel.addon.
    if (!file.endsWith(QLatin1String(".addon")))
        file += QLatin1String(".addon");
    // Only bare file names are accepted, so the loaded path always stays inside Addons/.
    if (file.contains(QLatin1Char('/')))
        return fail(QStringLiteral("ADDON is a file name of %1").arg(programDir.filePath(QStringLiteral("Addons"))), 2);
    QPluginLoader loader(programDir.filePath(QStringLiteral("Addons/") + file));
    // QPluginLoader reads the metadata without loading the library, so a file with the wrong
    // interface id is rejected before any of its code runs.
    if (loader.metaData().value(QStringLiteral("IID")).toString() != QLatin1String(ZiHourpaneAddon_iid))
        return fail(QStringLiteral("%1 is no add-on of this program").arg(loader.fileName()));
    // The root object belongs to the loader; the add-on actually drawn is a separate object from
    // createInstance, owned by the unique_ptr below.
    auto* root = qobject_cast<ZiHourpaneAddon*>(loader.instance());
    if (!root)
        return fail(QStringLiteral("%1 cannot be loaded: %2").arg(loader.fileName(), loader.errorString()));

    // The taskbar's small, small mini and add-on fonts.
    ZcGlFont smallFont(programDir.filePath(QStringLiteral("Fonts/Arial14.xbf")));
    ZcGlFont miniFont(programDir.filePath(QStringLiteral("Fonts/Arial10.xbf")));
    ZcGlFont addonFont(programDir.filePath(QStringLiteral("Fonts/Arial10.xbf")));
    // A font whose size is 0 counts as not loaded.
    if (smallFont.size() == 0 || miniFont.size() == 0)
        return fail(QStringLiteral("no fonts in %1").arg(programDir.filePath(QStringLiteral("Fonts"))));

    std::unique_ptr<ZiHourpaneAddon> addon(root->createInstance());
    // The date is passed as a dynamic property, so it is set only when --date was given and only
    // has an effect for an add-on that reads fixedDate.
    if (date.isValid())
        dynamic_cast<QObject*>(addon.get())->setProperty("fixedDate", date);
    // Placement, fonts, palette and size are all set before the first paint call.
    addon->setPlacement(ZiHourpaneAddon::ZePlacement(placement));
    addon->setFonts(&smallFont, &miniFont, &addonFont);
    // White on the taskbar; black in the calendar, as the calendar gives it.
    const QColor ink = placement == ZiHourpaneAddon::CalendarPlacement ? QColor(Qt::black) : QColor(Qt::white);
    // The same ink serves as the first three palette colours; the fourth is always black.
    addon->setPalette(ink, ink, ink, QColor(0, 0, 0));
    if (slot.isValid()) {
        addon->setSize(slot);
    } else if (parser.isSet(widthOption)) {
        // Direction is set before the width, because a vertical taskbar is sized by its width
        // rather than its height.
        addon->setDirection(ZiHourpaneAddon::VerticalDirection);
        addon->setWidth(extent);
    } else {
        addon->setHeight(extent);
    }
    const bool shadow = parser.isSet(shadowOption);
    // This first paint also starts a gauge's sampling; for the Star Wheel it is the final picture.
    QImage image = addon->paint(shadow);
    // A gauge compares two samples one second apart.
    if (!addon->name().contains(QLatin1String("Star"))) {
        QElapsedTimer waited;
        waited.start();
        // Polls for up to 3 seconds, running events so the add-on's timers can fire; if the wait
        // times out, the second paint still happens and its image is the one saved.
        while (!addon->isUpdateRequied() && waited.elapsed() < 3000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(20);
        }
        image = addon->paint(shadow);
    }
    // A null image means the add-on drew nothing at the requested size, so no file is written.
    if (image.isNull())
        return fail(QStringLiteral("the add-on drew nothing at that size"));
    if (!image.save(output, "PNG"))
        return fail(QStringLiteral("%1 cannot be written").arg(output));
    // On success, prints the add-on's name and the pixel size actually drawn, e.g. "Loadgauge
    // 64x30".
    QTextStream(stdout) << addon->name() << " " << image.width() << "x" << image.height() << "\n";
    return 0;
}
