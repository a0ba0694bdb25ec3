// Skin files: reading and writing the groups "Info" and "TraySkin" of an
// encrypted "VarnethTraySkin" document.
#include "zchourpaneskin.h"

#include "zcglfont.h"
#include "zcxmlserializer.h"

#include <QLinearGradient>

namespace {

const QString rootName = QStringLiteral("VarnethTraySkin");
// The groups that documentWithinBounds checks; serialize writes the clock's values under skinGroup
// after the base class's values.
const QString infoGroup = QStringLiteral("Info");
const QString skinGroup = QStringLiteral("TraySkin");
// The one value exempt from the picture bounds, and the prefix that is followed by an index, as in
// BackgroundBrushLocation0.
const QString advancedGradientName = QStringLiteral("AdvancedGradient");
const QString locationPrefix = QStringLiteral("BackgroundBrushLocation");

// Used when a value is missing, and for the colours of any background type other than the stored
// one.
const QColor defaultSolidColor(50, 50, 50);
const QColor defaultGradientColor1(20, 20, 20);
const QColor defaultGradientColor2(100, 100, 100);
const QColor defaultFrameColor(50, 50, 50);
const QColor white(255, 255, 255);

// Skin files come from anywhere: what they may make the program allocate is
// bounded. Stamps beyond the count or the pixel budget are not read.
const int maxBrushLocations = 1024;
// For a stamp side of 1024 (1,048,576 pixels each), 32 such stamps fit the budget.
const qint64 maxStampPixels = 32 * 1024 * 1024; // at least one stamp of the largest side
// Rendering the stamps walks the brush's sample once per stamp: a brush whose
// sample pixels times its stamps exceed this is not drawn.
const qint64 maxBrushWork = 64 * 1024 * 1024;
// A picture is decoded only when its header promises no more than this.
const int maxPictureSide = 4096;
// Both limits must hold: 4096 x 1024 passes, while 4096 x 4096 exceeds the 4,194,304-pixel total.
const qint64 maxPicturePixels = 4 * 1024 * 1024;

// Checks every value of the groups "Info" and "TraySkin" before any picture
// is decoded: a few compressed bytes can claim a picture of gigabytes. Each
// value must be one the store reads, its pictures within the bounds above;
// a value element must hold one text node and nothing else, the form the
// writer gives it.
bool documentWithinBounds(const ZcXmlSerializer& serializer)
{
    // The callback judges each value by its name and stored bytes.
    return serializer.checkStoredValues({infoGroup, skinGroup}, [](const QString& name, const QByteArray& stored) {
        // The stored gradient is a bounded record of its own.
        return name == advancedGradientName
            || ZcXmlSerializer::valueWithinBounds(stored, maxPictureSide, maxPicturePixels);
    });
}

// A font built from embedded font-file bytes, whatever loading them gives.
ZcGlFont* embeddedFont(const QByteArray& data)
{
    // The font is created without a parent, and the pointer goes to the caller.
    ZcGlFont* font = new ZcGlFont(nullptr);
    font->loadFontData(data);
    return font;
}

} // namespace

// The bound check goes to the base class's loader; infoOnly is forwarded as given.
bool ZcHourpaneSkin::load(const QString& fileName, bool infoOnly)
{
    return loadDocument(fileName, infoOnly, documentWithinBounds);
}

// Saving is left entirely to the base class, which calls serialize.
bool ZcHourpaneSkin::save(const QString& fileName)
{
    return ZaBaseSkin::save(fileName);
}

// Writes the base values first and returns false if they fail; then it writes only the values that
// the current background type uses, so on reload the others go back to their defaults.
bool ZcHourpaneSkin::serialize(ZcXmlSerializer* serializer)
{
    if (!ZaBaseSkin::serialize(serializer))
        return false;
    serializer->beginGroup(skinGroup);
    serializer->setValue(QStringLiteral("BackgroundFillOnlyTimeArea"), m_backgroundFillOnlyTimeArea);
    serializer->setValue(QStringLiteral("BackgroundType"), m_backgroundType);
    switch (m_backgroundType) {
    case SolidBackground:
        serializer->setValue(QStringLiteral("SolidColor"), m_solidColor);
        break;
    case GradientBackground:
        serializer->setValue(QStringLiteral("GradientColor1"), m_gradientColor1);
        serializer->setValue(QStringLiteral("GradientColor2"), m_gradientColor2);
        serializer->setValue(QStringLiteral("GradientDirection"), m_gradientDirection);
        break;
    case PictureBackground:
        serializer->setValue(QStringLiteral("BackgroundImage"), QVariant::fromValue(m_backgroundImage));
        serializer->setValue(QStringLiteral("BackgroundImageAlpha"), m_backgroundImageAlpha);
        serializer->setValue(QStringLiteral("BackgroundImageAnchor"), m_backgroundImageAnchor);
        break;
    case StoredGradientBackground:
        serializer->setValue(advancedGradientName, m_advancedGradient);
        break;
    default:
        break;
    }

    serializer->setValue(QStringLiteral("BackgroundBrushActive"), m_backgroundBrushActive);
    // Brush values are written only while the brush is active; locations are numbered 0 .. count -
    // 1 under locationPrefix, the names that deserialize reads back.
    if (m_backgroundBrushActive) {
        serializer->setValue(QStringLiteral("BackgroundBrush"), QVariant::fromValue(m_backgroundBrush));
        serializer->setValue(QStringLiteral("BackgroundBrushLocationsCount"), m_backgroundBrushLocations.size());
        for (int i = 0; i < m_backgroundBrushLocations.size(); ++i)
            serializer->setValue(locationPrefix + QString::number(i),
                                 QVariant::fromValue(m_backgroundBrushLocations.at(i)));
        serializer->setValue(QStringLiteral("BackgroundBrushCollection"), m_backgroundBrushCollection);
        serializer->setValue(QStringLiteral("BackgroundBrushIndex"), m_backgroundBrushIndex);
    }

    serializer->setValue(QStringLiteral("FrameType"), m_frameType);
    serializer->setValue(QStringLiteral("FrameColor"), m_frameColor);
    // Font bytes are written as held, and are empty when no font was embedded.
    serializer->setValue(QStringLiteral("FontData"), m_fontData);
    serializer->setValue(QStringLiteral("FontDataMini"), m_fontDataMini);
    serializer->setValue(QStringLiteral("FontColor"), m_fontColor);
    serializer->setValue(QStringLiteral("FontAllowDropShadow"), m_fontAllowDropShadow);
    serializer->setValue(QStringLiteral("SmallFontData"), m_smallFontData);
    serializer->setValue(QStringLiteral("SmallFontDataMini"), m_smallFontDataMini);
    serializer->setValue(QStringLiteral("SmallFontColor"), m_smallFontColor);
    serializer->setValue(QStringLiteral("TimeSeparator"), m_timeSeparator);
    serializer->setValue(QStringLiteral("DateSeparator"), m_dateSeparator);
    serializer->setValue(QStringLiteral("TimezoneNameColor"), m_timezoneNameColor);
    serializer->setValue(QStringLiteral("TimezoneTimeColor"), m_timezoneTimeColor);
    serializer->setValue(QStringLiteral("TimezoneSplitterColor"), m_timezoneSplitterColor);
    serializer->setValue(QStringLiteral("AddonFontData"), m_addonFontData);
    serializer->setValue(QStringLiteral("AddonPrimaryColor"), m_addonPrimaryColor);
    serializer->setValue(QStringLiteral("AddonSecondaryColor"), m_addonSecondaryColor);
    serializer->setValue(QStringLiteral("AddonAdditionalColor"), m_addonAdditionalColor);
    return true;
}

bool ZcHourpaneSkin::deserialize(ZcXmlSerializer* serializer)
{
    // The base values are read first; beginGroup then selects the clock's own group for every
    // value below.
    ZaBaseSkin::deserialize(serializer);
    serializer->beginGroup(skinGroup);
    // Reads a colour, or returns fallback when the value is missing.
    auto color = [serializer](const QString& name, const QColor& fallback) {
        return serializer->value(name, fallback).value<QColor>();
    };

    // Background: the values of other types go back to their defaults.
    setBackgroundFillOnlyTimeArea(serializer->value(QStringLiteral("BackgroundFillOnlyTimeArea"), false).toBool());
    // The type is stored as given; a value outside the known types leaves every type-specific
    // value at its default.
    const int type = serializer->value(QStringLiteral("BackgroundType"), int(NoBackground)).toInt();
    const bool solid = type == SolidBackground;
    const bool gradient = type == GradientBackground;
    const bool picture = type == PictureBackground;
    setBackgroundType(type);
    setSolidColor(solid ? color(QStringLiteral("SolidColor"), defaultSolidColor) : defaultSolidColor);
    setGradientColor1(gradient ? color(QStringLiteral("GradientColor1"), defaultGradientColor1)
                               : defaultGradientColor1);
    setGradientColor2(gradient ? color(QStringLiteral("GradientColor2"), defaultGradientColor2)
                               : defaultGradientColor2);
    setGradientDirection(gradient ? serializer->value(QStringLiteral("GradientDirection"), int(TopToBottomGradient)).toInt()
                                  : int(TopToBottomGradient));
    // A picture is read only for the picture type, and only after documentWithinBounds has checked
    // its size at load.
    setBackgroundImage(picture ? serializer->value(QStringLiteral("BackgroundImage"), QPixmap()).value<QPixmap>()
                               : QPixmap());
    setBackgroundImageAlpha(picture ? serializer->value(QStringLiteral("BackgroundImageAlpha"), 255).toInt() : 255);
    setBackgroundImageAnchor(picture ? serializer->value(QStringLiteral("BackgroundImageAnchor"), 0).toInt() : 0);
    // Any other type gets a default linear gradient.
    setAdvancedGradient(type == StoredGradientBackground ? serializer->value(advancedGradientName, QGradient())
                                                         : QGradient(QLinearGradient()));

    // Brush stamps.
    m_brushRefused = false;
    const bool brushActive = serializer->value(QStringLiteral("BackgroundBrushActive"), false).toBool();
    ZcAdobeBrush::ZsBrush brush;
    QList<ZsBrushLocation> locations;
    if (brushActive) {
        brush = serializer->value(QStringLiteral("BackgroundBrush")).value<ZcAdobeBrush::ZsBrush>();
        // At most 1024 locations are read, whatever count the file gives; a count of zero or less
        // reads none.
        const int count = qMin(serializer->value(QStringLiteral("BackgroundBrushLocationsCount"), 0).toInt(),
                               maxBrushLocations);
        qint64 stampPixels = 0;
        for (int i = 0; i < count; ++i) {
            const ZsBrushLocation location =
                serializer->value(locationPrefix + QString::number(i)).value<ZsBrushLocation>();
            // The budget is cumulative and reading stops at the first stamp that exceeds it: with
            // a side of 1024, the first 32 stamps are kept and the 33rd ends the loop, so later
            // stamps are not read even if they are small.
            stampPixels += qint64(location.size) * location.size;
            if (stampPixels > maxStampPixels)
                break;
            locations.append(location);
        }
        m_backgroundBrushCollection = serializer->value(QStringLiteral("BackgroundBrushCollection"), QString()).toString();
        m_backgroundBrushIndex = serializer->value(QStringLiteral("BackgroundBrushIndex"), 0).toInt();
        // Computed in 64 bits: a 512 x 512 brush with 256 stamps comes to exactly 67,108,864 and
        // passes, while 257 stamps are refused.
        if (qint64(brush.width) * brush.height * locations.size() > maxBrushWork) {
            qWarning("The brush of the skin \"%s\" is too large to draw (%dx%d, %d stamps); it is left out",
                     qPrintable(name()), brush.width, brush.height, int(locations.size()));
            // A refused brush keeps the active flag from the file but has no locations, so none of
            // its stamps are drawn.
            m_brushRefused = true;
            brush = ZcAdobeBrush::ZsBrush();
            locations.clear();
        }
    }
    setBackgroundBrush(brush);
    setBackgroundBrushLocations(locations);
    setBackgroundBrushActive(brushActive);

    // Stored without a setter; types other than plain, sunken and raised make paintFrame draw
    // nothing.
    m_frameType = serializer->value(QStringLiteral("FrameType"), int(NoFrame)).toInt();
    setFrameColor(color(QStringLiteral("FrameColor"), defaultFrameColor));

    // Embedded fonts replace the role's font; without bytes the font stays.
    auto fontData = [serializer](const QString& name) {
        return serializer->value(name, QByteArray()).toByteArray();
    };
    // The bytes are kept even when empty, so the next save writes back what was loaded.
    m_fontData = fontData(QStringLiteral("FontData"));
    if (!m_fontData.isEmpty())
        setFont(embeddedFont(m_fontData));
    m_fontDataMini = fontData(QStringLiteral("FontDataMini"));
    if (!m_fontDataMini.isEmpty())
        setMiniFont(embeddedFont(m_fontDataMini));
    setFontColor(color(QStringLiteral("FontColor"), white));
    setFontAllowDropShadow(serializer->value(QStringLiteral("FontAllowDropShadow"), true).toBool());
    m_smallFontData = fontData(QStringLiteral("SmallFontData"));
    if (!m_smallFontData.isEmpty())
        setSmallFont(embeddedFont(m_smallFontData));
    m_smallFontDataMini = fontData(QStringLiteral("SmallFontDataMini"));
    if (!m_smallFontDataMini.isEmpty())
        setSmallMiniFont(embeddedFont(m_smallFontDataMini));
    setSmallFontColor(color(QStringLiteral("SmallFontColor"), white));
    setTimeSeparator(serializer->value(QStringLiteral("TimeSeparator"), QStringLiteral(":")).toString());
    // Assigned directly, unlike the time separator, which goes through its setter.
    m_dateSeparator = serializer->value(QStringLiteral("DateSeparator"), QStringLiteral(".")).toString();
    setTimezoneNameColor(color(QStringLiteral("TimezoneNameColor"), white));
    setTimezoneTimeColor(color(QStringLiteral("TimezoneTimeColor"), white));
    setTimezoneSplitterColor(color(QStringLiteral("TimezoneSplitterColor"), white));
    m_addonFontData = fontData(QStringLiteral("AddonFontData"));
    if (!m_addonFontData.isEmpty())
        setAddonFont(embeddedFont(m_addonFontData));
    setAddonPrimaryColor(color(QStringLiteral("AddonPrimaryColor"), white));
    setAddonSecondaryColor(color(QStringLiteral("AddonSecondaryColor"), white));
    setAddonAdditionalColor(color(QStringLiteral("AddonAdditionalColor"), white));
    return true;
}
