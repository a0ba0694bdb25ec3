// clockshot: draws one frame of a taskbar clock skin into a PNG picture, with
// the clock's own skin reader, display options and drawing.
//
//   clockshot --skin NAME --time ISO-DATETIME --height H [--width W]
//             [--option NAME=VALUE ...] -o OUT.png
//
// The skin is looked up in "Skins/" of the program's folder (the folder above
// this tool's), the shared fonts in its "Fonts/". The time is shown as given;
// its milliseconds place an animation inside its second. The same command
// gives the same bytes.

#include "zcadobebrush.h"
#include "zchourpaneskin.h"
#include "zchourpaneskininstance.h"
#include "zcskinmanager.h"
#include "zctimesource.h"
#include "zctimezone.h"
#include "zsclockhookheader.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSettings>
#include <QtCrypto>

#include <cstdio>

namespace {

// Appended to the --help description; it lists the names that applyOption accepts.
const char* const optionHelp =
    "Display options (--option NAME=VALUE, names as in the settings document):\n"
    "  ShowSeconds, Use12HourFormat, ShowDate, ShowDayOfWeek, ShowLeadingZero,\n"
    "  ShowUpTime, BlinkingTimeSeparator, DropShadow, ShowReflection,\n"
    "  UnderwaterEffect, ShowSplitter          true or false (also 1/0, on/off, yes/no)\n"
    "  DateFormat                              0 to 3\n"
    "  AnimationEffect                         0 to 10\n"
    "  Orientation                             horizontal (--height is the taskbar's)\n"
    "                                          or vertical (--width is the taskbar's)\n"
    "  Uptime                                  the machine's uptime in seconds (ShowUpTime)\n"
    "  Timezone                                LABEL:ZONE, ZONE a zone id or its name;\n"
    "                                          repeat for more lines\n";

// Used with code 1 for failures at run time and code 2 for bad arguments.
int fail(const QString& message, int code = 1)
{
    std::fprintf(stderr, "clockshot: %s\n", qPrintable(message));
    return code;
}

// Accepts four spellings for each value, ignoring case and surrounding spaces. Any other text sets
// *ok to false and returns false.
bool parseBool(const QString& text, bool* ok)
{
    const QString t = text.trimmed().toLower();
    *ok = true;
    if (t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("on") || t == QLatin1String("yes"))
        return true;
    if (t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("off") || t == QLatin1String("no"))
        return false;
    *ok = false;
    return false;
}

// A zone by its id or by its name in the time-zone table; -1 when unknown.
int findZone(const QString& text)
{
    // A numeric text must be a key of the table. Otherwise names are compared ignoring case, and
    // the first match in key order wins.
    const QMap<int, QString> names = ZcTimeZone::timeZoneNames();
    bool numeric = false;
    const int id = text.toInt(&numeric);
    if (numeric)
        return names.contains(id) ? id : -1;
    for (auto it = names.constBegin(); it != names.constEnd(); ++it) {
        if (it.value().compare(text, Qt::CaseInsensitive) == 0)
            return it.key();
    }
    return -1;
}

// Holds the options that steer main itself and are not passed to the skin instance.
struct Settings
{
    bool vertical = false;
    // In milliseconds, as passed to ZcTimeSource::setFixedUptime; it stays 0 unless Uptime is
    // given.
    quint64 uptimeMsecs = 0;
};

// Applies one NAME=VALUE option; an error text when it cannot.
QString applyOption(const QString& option, ZcHourpaneSkinInstance* instance, Settings* settings)
{
    // eq <= 0 rejects both a missing '=' and an empty name; the value is not trimmed here, and
    // each branch trims it as it needs.
    const int eq = option.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return QStringLiteral("option \"%1\" is not NAME=VALUE").arg(option);
    const QString name = option.left(eq).trimmed();
    const QString value = option.mid(eq + 1);

    using Setter = void (ZcHourpaneSkinInstance::*)(bool);
    // Maps boolean option names to setter member pointers, matched ignoring case: "showseconds=on"
    // calls setShowSeconds(true).
    static const QList<QPair<QString, Setter>> switches{
        {QStringLiteral("ShowSeconds"), &ZcHourpaneSkinInstance::setShowSeconds},
        {QStringLiteral("Use12HourFormat"), &ZcHourpaneSkinInstance::setUse12HourFormat},
        {QStringLiteral("ShowDate"), &ZcHourpaneSkinInstance::setShowDate},
        {QStringLiteral("ShowDayOfWeek"), &ZcHourpaneSkinInstance::setShowDayOfWeek},
        {QStringLiteral("ShowLeadingZero"), &ZcHourpaneSkinInstance::setShowLeadingZero},
        {QStringLiteral("ShowUpTime"), &ZcHourpaneSkinInstance::setShowUpTime},
        {QStringLiteral("BlinkingTimeSeparator"), &ZcHourpaneSkinInstance::setBlinkingTimeSeparator},
        {QStringLiteral("DropShadow"), &ZcHourpaneSkinInstance::setDropShadow},
        {QStringLiteral("ShowReflection"), &ZcHourpaneSkinInstance::setShowReflection},
        {QStringLiteral("UnderwaterEffect"), &ZcHourpaneSkinInstance::setUnderwaterEffect},
        {QStringLiteral("ShowSplitter"), &ZcHourpaneSkinInstance::setShowSplitter}};
    for (const auto& entry : switches) {
        if (entry.first.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        bool ok = false;
        const bool on = parseBool(value, &ok);
        if (!ok)
            return QStringLiteral("%1 takes true or false, not \"%2\"").arg(entry.first, value);
        (instance->*entry.second)(on);
        return QString();
    }

    // Parses the trimmed value into *out and accepts it only within [low, high], both ends
    // included.
    auto number = [&](int low, int high, int* out) {
        bool ok = false;
        *out = value.trimmed().toInt(&ok);
        return ok && *out >= low && *out <= high;
    };
    int n = 0;
    if (name.compare(QLatin1String("DateFormat"), Qt::CaseInsensitive) == 0) {
        // The bounds come from the options enum; the help text gives them as 0 to 3.
        if (!number(ZsHourpaneOptions::DayMonthOverYearFormat, ZsHourpaneOptions::DayOverMonthNumberFormat, &n))
            return QStringLiteral("DateFormat takes 0 to 3, not \"%1\"").arg(value);
        instance->setDateFormat(n);
        return QString();
    }
    if (name.compare(QLatin1String("AnimationEffect"), Qt::CaseInsensitive) == 0) {
        if (!number(0, 10, &n))
            return QStringLiteral("AnimationEffect takes 0 to 10, not \"%1\"").arg(value);
        instance->setAnimationEffect(n);
        return QString();
    }
    if (name.compare(QLatin1String("Orientation"), Qt::CaseInsensitive) == 0) {
        const QString v = value.trimmed().toLower();
        if (v != QLatin1String("horizontal") && v != QLatin1String("vertical"))
            return QStringLiteral("Orientation takes horizontal or vertical, not \"%1\"").arg(value);
        // Only recorded here; main uses it after all options are read to require --width and set
        // the orientation.
        settings->vertical = v == QLatin1String("vertical");
        return QString();
    }
    if (name.compare(QLatin1String("Uptime"), Qt::CaseInsensitive) == 0) {
        bool ok = false;
        const qulonglong seconds = value.trimmed().toULongLong(&ok);
        // The cap is 100 years of seconds (3,153,600,000), so the product with 1000 stays far
        // inside 64 bits.
        if (!ok || seconds > 100ull * 365 * 86400)
            return QStringLiteral("Uptime takes a number of seconds, not \"%1\"").arg(value);
        settings->uptimeMsecs = seconds * 1000;
        return QString();
    }
    if (name.compare(QLatin1String("Timezone"), Qt::CaseInsensitive) == 0) {
        // The text is split at the last colon, so a label may itself contain colons: "A:B:12"
        // gives label "A:B" and zone "12". The label is not trimmed.
        const int colon = value.lastIndexOf(QLatin1Char(':'));
        const QString label = value.left(colon);
        const int zone = colon > 0 ? findZone(value.mid(colon + 1).trimmed()) : -1;
        // colon <= 0 rejects both text with no colon and an empty label.
        if (colon <= 0 || zone < 0)
            return QStringLiteral("Timezone takes LABEL:ZONE with a known zone id or name, not \"%1\"").arg(value);
        // Each Timezone option adds one more line, in command-line order.
        instance->addTimezone(label, zone);
        return QString();
    }
    // Reached by any name that no branch above matched.
    return QStringLiteral("unknown option \"%1\"").arg(name);
}

} // namespace

int main(int argc, char** argv)
{
    // Pictures only: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("clockshot"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws one frame of a taskbar clock skin into a PNG picture.\n\n")
                                     + QString::fromLatin1(optionHelp));
    parser.addHelpOption();
    const QCommandLineOption skinOption(QStringLiteral("skin"), QStringLiteral("The skin's name in Skins/."),
                                        QStringLiteral("NAME"));
    const QCommandLineOption timeOption(QStringLiteral("time"),
                                        QStringLiteral("The time shown, ISO 8601 (2024-03-05T13:05:09.500)."),
                                        QStringLiteral("ISO-DATETIME"));
    const QCommandLineOption heightOption(QStringLiteral("height"), QStringLiteral("The taskbar's height."),
                                          QStringLiteral("H"));
    const QCommandLineOption widthOption(QStringLiteral("width"), QStringLiteral("The taskbar's width (vertical)."),
                                         QStringLiteral("W"));
    const QCommandLineOption displayOption(QStringLiteral("option"), QStringLiteral("A display option."),
                                           QStringLiteral("NAME=VALUE"));
    const QCommandLineOption outputOption(QStringLiteral("o"), QStringLiteral("The PNG file to write."),
                                          QStringLiteral("OUT.png"));
    parser.addOptions({skinOption, timeOption, heightOption, widthOption, displayOption, outputOption});
    // process() handles --help itself and ends the program on unknown options.
    parser.process(app);

    if (!parser.isSet(skinOption) || !parser.isSet(timeOption) || !parser.isSet(heightOption)
        || !parser.isSet(outputOption))
        return fail(QStringLiteral("--skin, --time, --height and -o are needed (see --help)"), 2);

    // Text without an offset is read as local time; the milliseconds are kept because they place
    // an animation within its second.
    const QDateTime time = QDateTime::fromString(parser.value(timeOption), Qt::ISODateWithMs);
    if (!time.isValid())
        return fail(QStringLiteral("\"%1\" is not an ISO 8601 date and time").arg(parser.value(timeOption)), 2);
    bool ok = false;
    const int height = parser.value(heightOption).toInt(&ok);
    // Both extents are checked with isClockExtent, and the message quotes kMinClockExtent to
    // kMaxClockExtent.
    if (!ok || !ClockHook::isClockExtent(height))
        return fail(QStringLiteral("--height takes %1 to %2 pixels").arg(ClockHook::kMinClockExtent).arg(ClockHook::kMaxClockExtent), 2);
    int width = 0;
    // Width stays 0 unless given; a vertical clock is refused later without it.
    if (parser.isSet(widthOption)) {
        width = parser.value(widthOption).toInt(&ok);
        if (!ok || !ClockHook::isClockExtent(width))
            return fail(QStringLiteral("--width takes %1 to %2 pixels").arg(ClockHook::kMinClockExtent).arg(ClockHook::kMaxClockExtent), 2);
    }

    // Taken before the working folder changes.
    const QString output = QFileInfo(parser.value(outputOption)).absoluteFilePath();

    // The program's folder: its fonts, skins and the key of its skin files.
    const QDir programDir(QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/..")));
    // From here on, relative paths such as the font check below resolve against the program's
    // folder.
    if (!QDir::setCurrent(programDir.path()))
        return fail(QStringLiteral("the program's folder %1 cannot be entered").arg(programDir.path()));
    // A key already in the environment is kept; otherwise a non-empty Crypto/SettingsKey from
    // quillet.ini is exported.
    if (qEnvironmentVariableIsEmpty("QUILLET_SETTINGS_KEY")) {
        const QSettings ini(programDir.filePath(QStringLiteral("quillet.ini")), QSettings::IniFormat);
        const QString key = ini.value(QStringLiteral("Crypto/SettingsKey")).toString();
        if (!key.isEmpty())
            qputenv("QUILLET_SETTINGS_KEY", key.toLatin1());
    }
    // Only this one font file is checked before the run goes on.
    if (!QFileInfo::exists(QStringLiteral("Fonts/Arial30.xbf")))
        return fail(QStringLiteral("no clock fonts in %1").arg(programDir.filePath(QStringLiteral("Fonts"))));

    // The cryptography is set up after the checks that do not need it and before any skin file is
    // read.
    QCA::Initializer crypto;
    registerBrushMetaTypes();
    ZcTimeZone::initializeTimeZones();

    const QString skins = programDir.filePath(QStringLiteral("Skins"));
    const QString name = parser.value(skinOption);
    ZcSkinManager::instance()->setRootFolder(skins);
    QString path;
    // Skins are matched by exact, case-sensitive name, and the first match gives the file path.
    for (const ZsSkinInfo& info : ZcSkinManager::instance()->skins()) {
        if (info.name == name) {
            path = info.path;
            break;
        }
    }
    if (path.isEmpty())
        return fail(QStringLiteral("no skin \"%1\" in %2").arg(name, skins));
    ZcHourpaneSkin skin;
    // The skin is loaded into a local object from the path the manager listed.
    if (!skin.load(path, false))
        return fail(QStringLiteral("the skin file %1 cannot be read").arg(path));

    ZcHourpaneSkinInstance instance(&skin);
    Settings settings;
    // Options are applied in command-line order; the first bad one stops the run with exit code 2,
    // and later ones are never checked.
    for (const QString& option : parser.values(displayOption)) {
        const QString error = applyOption(option, &instance, &settings);
        if (!error.isEmpty())
            return fail(error, 2);
    }
    // Checked only after every option is read, because Orientation may appear anywhere on the
    // command line.
    if (settings.vertical && width == 0)
        return fail(QStringLiteral("a vertical clock needs --width"), 2);

    // The fixed time and uptime are set before any sizing or drawing, so the frame depends only on
    // the command line.
    ZcTimeSource::setFixed(time);
    ZcTimeSource::setFixedUptime(settings.uptimeMsecs);

    instance.setOrientation(settings.vertical ? ZsHourpaneOptions::VerticalOrientation
                                              : ZsHourpaneOptions::HorizontalOrientation);
    // Height is always set and width only when given; updateSize then works out the clock's size
    // from the skin and options.
    instance.setHeight(height);
    if (width > 0)
        instance.setWidth(width);
    instance.updateSize();
    const QSize size = instance.size();
    // An empty size ends the run instead of writing an empty picture.
    if (size.isEmpty())
        return fail(QStringLiteral("the skin \"%1\" draws nothing at this size").arg(name));

    // A premultiplied image is used for painting, filled transparent so that pixels the skin
    // leaves alone stay clear.
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    // Draws the frame for the given time into the image.
    instance.draw(QVariant(time), &painter, false, false);
    painter.end();

    QImageWriter writer(output, "png");
    // The image is converted to straight ARGB32 before writing; on failure the message includes
    // QImageWriter's error text.
    if (!writer.write(frame.convertToFormat(QImage::Format_ARGB32)))
        return fail(QStringLiteral("%1 could not be written: %2").arg(output, writer.errorString()));
    return 0;
}
