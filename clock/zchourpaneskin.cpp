/*
 * Holds the look and layout options of an hour-pane clock and the fonts it draws with. Five fonts
 * are loaded once per process and shared by every skin; a skin may put fonts of its own into its
 * five role slots. Each setter compares, stores, then drops only the cached pictures or keys that
 * depend on that value. Size-related setters also push the new sizes to the add-ons and recompute
 * the clock size. Shared fonts are never deleted. Any other font is deleted once no slot holds it,
 * and only after the add-ons have been handed fonts that stay alive.
 */
#include "zchourpaneskin.h"

#include "zcglfont.h"
#include "zihourpaneaddon.h"
#include "zsclockhookheader.h"

#include <QLinearGradient>

namespace {

// The process-wide fonts of the first skin; never destroyed.
struct SharedFonts
{
    ZcGlFont* time = nullptr;      // "Fonts/Arial30.xbf"
    ZcGlFont* timeMini = nullptr;  // "Fonts/Arial18.xbf"
    ZcGlFont* small = nullptr;     // "Fonts/Arial14.xbf"
    // sharedFont answers this same object for both SmallMiniFontRole and AddonFontRole.
    ZcGlFont* smallMini = nullptr; // "Fonts/Arial10.xbf", also the add-on font
    // No role maps to this font. It is only registered, counted by isSharedFont and checked by
    // unreadableSharedFont.
    ZcGlFont* tiny = nullptr;      // "Fonts/Arial8.xbf", glyph fallback only
};

SharedFonts& sharedFonts()
{
    // A function-local static is built on the first call. Its pointers stay null until
    // createSharedFonts fills them.
    static SharedFonts fonts;
    return fonts;
}

// Passed as the fourth palette colour to every add-on, in setAddons and pushAddonPalette alike.
const QColor opaqueBlack(0, 0, 0, 255);

// Any orientation value other than VerticalOrientation maps to the horizontal direction.
ZiHourpaneAddon::ZeDirection toDirection(int orientation)
{
    return orientation == ZsHourpaneOptions::VerticalOrientation ? ZiHourpaneAddon::VerticalDirection
                                                                 : ZiHourpaneAddon::HorizontalDirection;
}

} // namespace

ZcHourpaneSkin::ZcHourpaneSkin(QObject* parent)
    : ZaBaseSkin(parent)
    , m_backgroundFillOnlyTimeArea(false)
    , m_backgroundType(NoBackground)
    , m_solidColor(50, 50, 50)
    , m_gradientColor1(20, 20, 20)
    , m_gradientColor2(100, 100, 100)
    , m_gradientDirection(TopToBottomGradient)
    , m_advancedGradient(QLinearGradient())
    , m_backgroundImageAlpha(255)
    , m_backgroundImageAnchor(0)
    , m_backgroundBrushActive(false)
    , m_backgroundBrushIndex(0)
    , m_frameType(NoFrame)
    , m_frameColor(50, 50, 50)
    , m_font(nullptr)
    , m_miniFont(nullptr)
    , m_fontColor(255, 255, 255)
    , m_fontAllowDropShadow(true)
    , m_smallFont(nullptr)
    , m_smallMiniFont(nullptr)
    , m_smallFontColor(255, 255, 255)
    , m_timeSeparator(QStringLiteral(":"))
    , m_dateSeparator(QStringLiteral("."))
    , m_timezoneNameColor(255, 255, 255)
    , m_timezoneTimeColor(255, 255, 255)
    , m_timezoneSplitterColor(255, 255, 255)
    , m_addonFont(nullptr)
    , m_addonPrimaryColor(255, 255, 255)
    , m_addonSecondaryColor(255, 255, 255)
    , m_addonAdditionalColor(255, 255, 255)
    , m_height(-1)
    , m_width(-1)
    , m_horizontalMargin(2)
    , m_verticalMargin(2)
    , m_timeLayout(SingleRowTimeLayout)
    , m_timeFontInUse(nullptr)
    , m_weekdayFontInUse(nullptr)
    , m_dateFontInUse(nullptr)
    , m_timezoneFontInUse(nullptr)
    , m_timezoneThreeRows(false)
    , m_timezonesShown(0)
    , m_lastMsec(0)
{
    // The shared fonts must exist before the slots are read; otherwise all five would start null.
    createSharedFonts();
    m_font = sharedFont(TimeFontRole);
    m_miniFont = sharedFont(MiniFontRole);
    m_smallFont = sharedFont(SmallFontRole);
    m_smallMiniFont = sharedFont(SmallMiniFontRole);
    m_addonFont = sharedFont(AddonFontRole);
    updateTimeFormat();
}

ZcHourpaneSkin::~ZcHourpaneSkin()
{
    destroyOwnedFonts();
}

// ---- Shared fonts -----------------------------------------------------------

void ZcHourpaneSkin::createSharedFonts()
{
    SharedFonts& fonts = sharedFonts();
    // fonts.time acts as the guard. All five slots are filled in the same call, so a set time slot
    // means the others are set too.
    if (fonts.time)
        return;
    struct Entry
    {
        const char* file;
        int size;
        ZcGlFont** slot;
    };
    const Entry entries[] = {
        {"Fonts/Arial30.xbf", 30, &fonts.time},     {"Fonts/Arial18.xbf", 18, &fonts.timeMini},
        {"Fonts/Arial14.xbf", 14, &fonts.small},    {"Fonts/Arial10.xbf", 10, &fonts.smallMini},
        {"Fonts/Arial8.xbf", 8, &fonts.tiny},
    };
    QVector<ZcGlFont*> made;
    QStringList files;
    for (const Entry& entry : entries) {
        // A font object is made for every entry whether or not its file loads. loadFiles' answer
        // is not checked, so a font whose file is missing or broken stays in its slot with
        // whatever its load left.
        made << new ZcGlFont;
        files << QString::fromLatin1(entry.file);
    }
    // The five files are read and parsed in parallel; the glyphs are then built on this thread.
    ZcGlFont::loadFiles(made, files);
    for (int i = 0; i < made.size(); ++i) {
        *entries[i].slot = made.at(i);
        // Each font is registered under the pixel size given in the table, not under the Size its
        // file declares.
        ZcGlFont::registerFont(entries[i].size, made.at(i));
    }
}

QString ZcHourpaneSkin::unreadableSharedFont()
{
    // Creates the fonts first, so this can be called before any skin exists.
    createSharedFonts();
    SharedFonts& fonts = sharedFonts();
    const struct
    {
        const char* file;
        ZcGlFont* font;
    } entries[] = {
        {"Fonts/Arial30.xbf", fonts.time},  {"Fonts/Arial18.xbf", fonts.timeMini},
        {"Fonts/Arial14.xbf", fonts.small}, {"Fonts/Arial10.xbf", fonts.smallMini},
        {"Fonts/Arial8.xbf", fonts.tiny},
    };
    // Every clock font has the digits; one that has none is read again, so
    // restored files are taken without a restart.
    for (const auto& entry : entries) {
        const QString file = QString::fromLatin1(entry.file);
        // A font that already has '0' is left alone. One that lacks it is loaded again from its
        // file, and that file is answered if the load fails or still gives no '0'. The first such
        // file in table order is returned; all five must pass for an empty string.
        if (!entry.font->hasGlyph(QLatin1Char('0')) && (!entry.font->loadFile(file) || !entry.font->hasGlyph(QLatin1Char('0'))))
            return file;
    }
    return QString();
}

ZcGlFont* ZcHourpaneSkin::sharedFont(ZeFontRole role)
{
    const SharedFonts& fonts = sharedFonts();
    switch (role) {
    case TimeFontRole:
        return fonts.time;
    case MiniFontRole:
        return fonts.timeMini;
    case SmallFontRole:
        return fonts.small;
    case SmallMiniFontRole:
    case AddonFontRole:
        return fonts.smallMini;
    }
    // Reached only by a value outside the enum, which gives nullptr.
    return nullptr;
}

bool ZcHourpaneSkin::isSharedFont(const ZcGlFont* font)
{
    const SharedFonts& fonts = sharedFonts();
    // Compares pointers only; a skin-owned font loaded from the same file still counts as not
    // shared.
    return font == fonts.time || font == fonts.timeMini || font == fonts.small || font == fonts.smallMini
        || font == fonts.tiny;
}

void ZcHourpaneSkin::replaceFont(ZcGlFont** slot, ZcGlFont* font, ZeFontRole role)
{
    ZcGlFont* const old = *slot;
    // A null font puts the role's shared font back. For example, setSmallFont(nullptr) leaves
    // fonts.small in m_smallFont.
    ZcGlFont* const replacement = font ? font : sharedFont(role);
    *slot = replacement;
    // Setting the font a slot already holds changes nothing, and in particular does not delete it.
    if (old == replacement)
        return;

    // The add-ons get the new set before the old font can go.
    if (role == SmallFontRole || role == SmallMiniFontRole || role == AddonFontRole) {
        // *slot is already updated, so the add-ons get the new set before old can be deleted
        // below.
        for (ZiHourpaneAddon* addon : qAsConst(m_addons))
            addon->setFonts(m_smallFont, m_smallMiniFont, m_addonFont);
    }

    // One font object may sit in several slots, such as the same font set as small and add-on
    // font. It is kept while any slot still holds it.
    const bool stillHeld = old == m_font || old == m_miniFont || old == m_smallFont || old == m_smallMiniFont
        || old == m_addonFont;
    // Shared fonts and a null old slot are never freed.
    if (!old || isSharedFont(old) || stillHeld)
        return;
    // The fonts in use follow the role until the next measuring.
    if (m_timeFontInUse == old)
        m_timeFontInUse = replacement;
    if (m_weekdayFontInUse == old)
        m_weekdayFontInUse = replacement;
    if (m_dateFontInUse == old)
        m_dateFontInUse = replacement;
    if (m_timezoneFontInUse == old)
        m_timezoneFontInUse = replacement;
    delete old;
}

void ZcHourpaneSkin::destroyOwnedFonts()
{
    // Add-ons outlive skins: they must not keep fonts that go with this one.
    const bool addonFontsOwned =
        !isSharedFont(m_smallFont) || !isSharedFont(m_smallMiniFont) || !isSharedFont(m_addonFont);
    if (addonFontsOwned) {
        for (ZiHourpaneAddon* addon : qAsConst(m_addons))
            addon->setFonts(sharedFont(SmallFontRole), sharedFont(SmallMiniFontRole), sharedFont(AddonFontRole));
    }

    ZcGlFont* const held[] = {m_font, m_miniFont, m_smallFont, m_smallMiniFont, m_addonFont};
    // A font held in several slots is deleted once, at its first index. For example, held = {A, S,
    // B, B, B} with S shared deletes A at 0 and B at 2, and skips indexes 1, 3 and 4.
    for (int i = 0; i < 5; ++i) {
        ZcGlFont* const font = held[i];
        if (!font || isSharedFont(font))
            continue;
        bool seen = false;
        for (int j = 0; j < i; ++j)
            seen = seen || held[j] == font;
        if (!seen)
            delete font;
    }
    // All slots and in-use pointers are cleared, so none points at a deleted font.
    m_font = m_miniFont = m_smallFont = m_smallMiniFont = m_addonFont = nullptr;
    m_timeFontInUse = m_weekdayFontInUse = m_dateFontInUse = m_timezoneFontInUse = nullptr;
}

// ---- Look -------------------------------------------------------------------

void ZcHourpaneSkin::setBackgroundFillOnlyTimeArea(bool value)
{
    // An unchanged value returns before dropBackground, so the cached background survives.
    if (value == m_backgroundFillOnlyTimeArea)
        return;
    m_backgroundFillOnlyTimeArea = value;
    dropBackground();
}

void ZcHourpaneSkin::setBackgroundType(int value)
{
    if (value == m_backgroundType)
        return;
    m_backgroundType = value;
    dropBackground();
}

void ZcHourpaneSkin::setSolidColor(const QColor& value)
{
    if (value == m_solidColor)
        return;
    m_solidColor = value;
    dropBackground();
}

void ZcHourpaneSkin::setGradientColor1(const QColor& value)
{
    if (value == m_gradientColor1)
        return;
    m_gradientColor1 = value;
    dropBackground();
}

void ZcHourpaneSkin::setGradientColor2(const QColor& value)
{
    if (value == m_gradientColor2)
        return;
    m_gradientColor2 = value;
    dropBackground();
}

void ZcHourpaneSkin::setGradientDirection(int value)
{
    if (value == m_gradientDirection)
        return;
    m_gradientDirection = value;
    dropBackground();
}

void ZcHourpaneSkin::setAdvancedGradient(const QGradient& value)
{
    // Gradients and images are not compared; every call drops the background.
    m_advancedGradient = value;
    dropBackground();
}

void ZcHourpaneSkin::setBackgroundImage(const QPixmap& value)
{
    m_backgroundImage = value;
    dropBackground();
}

void ZcHourpaneSkin::setBackgroundImageAlpha(int value)
{
    if (value == m_backgroundImageAlpha)
        return;
    m_backgroundImageAlpha = value;
    dropBackground();
}

void ZcHourpaneSkin::setBackgroundImageAnchor(int value)
{
    if (value == m_backgroundImageAnchor)
        return;
    m_backgroundImageAnchor = value;
    dropBackground();
}

void ZcHourpaneSkin::setBackgroundBrushActive(bool value)
{
    if (value == m_backgroundBrushActive)
        return;
    m_backgroundBrushActive = value;
    dropBackground();
    // The brush background is rendered again right after the old background is dropped.
    renderBrushBackground();
}

void ZcHourpaneSkin::setBackgroundBrush(const ZcAdobeBrush::ZsBrush& value)
{
    m_backgroundBrush = value;
    dropBackground();
    renderBrushBackground();
}

void ZcHourpaneSkin::setBackgroundBrushLocations(const QList<ZsBrushLocation>& value)
{
    m_backgroundBrushLocations = value;
    dropBackground();
    renderBrushBackground();
}

void ZcHourpaneSkin::setFrameColor(const QColor& value)
{
    // Only stores the colour; no cache is dropped.
    m_frameColor = value;
}

void ZcHourpaneSkin::setFont(ZcGlFont* font)
{
    // Only the time picture is dropped; the add-ons never get the time font.
    replaceFont(&m_font, font, TimeFontRole);
    dropTime();
}

void ZcHourpaneSkin::setMiniFont(ZcGlFont* font)
{
    replaceFont(&m_miniFont, font, MiniFontRole);
    // The mini font also changes the add-on pictures. relayoutAddons pushes the fonts and sizes
    // again and recomputes the clock size.
    dropTime();
    dropAddons();
    relayoutAddons();
}

void ZcHourpaneSkin::setFontColor(const QColor& value)
{
    if (value == m_fontColor)
        return;
    m_fontColor = value;
    dropTime();
}

void ZcHourpaneSkin::setFontAllowDropShadow(bool value)
{
    if (value == m_fontAllowDropShadow)
        return;
    m_fontAllowDropShadow = value;
    dropTime();
}

void ZcHourpaneSkin::setSmallFont(ZcGlFont* font)
{
    replaceFont(&m_smallFont, font, SmallFontRole);
    // Clears the weekday and date keys, the same reset calculateSize gives them; the time picture
    // is kept.
    m_weekdayKey.clear();
    m_dateKey.clear();
}

void ZcHourpaneSkin::setSmallMiniFont(ZcGlFont* font)
{
    replaceFont(&m_smallMiniFont, font, SmallMiniFontRole);
    m_weekdayKey.clear();
    m_dateKey.clear();
    dropAddons();
    relayoutAddons();
}

void ZcHourpaneSkin::setSmallFontColor(const QColor& value)
{
    if (value == m_smallFontColor)
        return;
    m_smallFontColor = value;
    m_weekdayKey.clear();
    m_dateKey.clear();
}

void ZcHourpaneSkin::setTimeSeparator(const QString& value)
{
    if (value == m_timeSeparator)
        return;
    m_timeSeparator = value;
    dropTime();
    updateTimeFormat();
}

void ZcHourpaneSkin::setTimezoneNameColor(const QColor& value)
{
    if (value == m_timezoneNameColor)
        return;
    m_timezoneNameColor = value;
    m_timezoneKey.clear();
}

void ZcHourpaneSkin::setTimezoneTimeColor(const QColor& value)
{
    if (value == m_timezoneTimeColor)
        return;
    m_timezoneTimeColor = value;
    m_timezoneKey.clear();
}

void ZcHourpaneSkin::setTimezoneSplitterColor(const QColor& value)
{
    if (value == m_timezoneSplitterColor)
        return;
    m_timezoneSplitterColor = value;
    m_timezoneKey.clear();
}

void ZcHourpaneSkin::setAddonFont(ZcGlFont* font)
{
    replaceFont(&m_addonFont, font, AddonFontRole);
    dropAddons();
    relayoutAddons();
}

void ZcHourpaneSkin::pushAddonPalette()
{
    // Every add-on gets all three colours at once, whichever one changed, and then the add-on
    // pictures are dropped.
    for (ZiHourpaneAddon* addon : qAsConst(m_addons))
        addon->setPalette(m_addonPrimaryColor, m_addonSecondaryColor, m_addonAdditionalColor, opaqueBlack);
    dropAddons();
}

void ZcHourpaneSkin::setAddonPrimaryColor(const QColor& value)
{
    if (value == m_addonPrimaryColor)
        return;
    m_addonPrimaryColor = value;
    pushAddonPalette();
}

void ZcHourpaneSkin::setAddonSecondaryColor(const QColor& value)
{
    if (value == m_addonSecondaryColor)
        return;
    m_addonSecondaryColor = value;
    pushAddonPalette();
}

void ZcHourpaneSkin::setAddonAdditionalColor(const QColor& value)
{
    if (value == m_addonAdditionalColor)
        return;
    m_addonAdditionalColor = value;
    pushAddonPalette();
}

// ---- Display options --------------------------------------------------------

int ZcHourpaneSkin::addonWidthAllowance() const
{
    // Without a frame the allowance is 4. With a frame it is twice the margin plus 4, so a margin
    // of 2 gives 8.
    return m_frameType == NoFrame ? 4 : 2 * m_horizontalMargin + 4;
}

int ZcHourpaneSkin::addonHeightAllowance() const
{
    return m_frameType == NoFrame ? 4 : 2 * m_verticalMargin + 4;
}

void ZcHourpaneSkin::setOrientation(int value)
{
    if (value == m_options.orientation)
        return;
    m_options.orientation = value;
    const int dW = addonWidthAllowance();
    const int dH = addonHeightAllowance();
    for (ZiHourpaneAddon* addon : qAsConst(m_addons)) {
        addon->setDirection(toDirection(value));
        // The add-ons are sized from the width and height held before calculateSize recomputes
        // them below.
        addon->setWidth(m_width - dW);
        addon->setHeight(m_height - dH);
    }
    // The computed size is written back. In a horizontal layout the width becomes the clock
    // length, and the height stays the one passed to calculateSize.
    m_clockSize = calculateSize();
    m_width = m_clockSize.width();
    m_height = m_clockSize.height();
    // The brush is rendered again only when its image no longer matches the new size.
    if (m_backgroundBrushActive && m_brushImage.size() != QSize(m_width, m_height))
        renderBrushBackground();
}

void ZcHourpaneSkin::setHeight(int value)
{
    if (value == m_height)
        return;
    m_height = value;
    if (m_options.isHorizontal())
        m_verticalMargin = value - 4 > 24 ? 2 : 0;
    const int d = addonHeightAllowance();
    for (ZiHourpaneAddon* addon : qAsConst(m_addons))
        addon->setHeight(value - d);
    m_clockSize = calculateSize();
    m_width = m_clockSize.width();
    m_height = m_clockSize.height();
    if (m_backgroundBrushActive && m_brushImage.height() != m_height)
        renderBrushBackground();
}

void ZcHourpaneSkin::setWidth(int value)
{
    if (value == m_width)
        return;
    m_width = value;
    // Same rule as setHeight, for vertical orientation: width 29 gives margin 2, width 28 gives 0.
    if (m_options.isVertical())
        m_horizontalMargin = value - 4 > 24 ? 2 : 0;
    const int d = addonWidthAllowance();
    for (ZiHourpaneAddon* addon : qAsConst(m_addons))
        addon->setWidth(value - d);
    m_clockSize = calculateSize();
    m_width = m_clockSize.width();
    m_height = m_clockSize.height();
    if (m_backgroundBrushActive && m_brushImage.width() != m_width)
        renderBrushBackground();
}

void ZcHourpaneSkin::setDateFormat(int value)
{
    // Stored with no comparison and no cache dropped.
    m_options.dateFormat = value;
}

void ZcHourpaneSkin::setUse12HourFormat(bool value)
{
    if (value == m_options.use12HourFormat)
        return;
    m_options.use12HourFormat = value;
    dropTime();
    // The 12-hour setting also clears the weekday key, besides dropping the time picture.
    m_weekdayKey.clear();
    updateTimeFormat();
}

void ZcHourpaneSkin::setShowUpTime(bool value)
{
    if (value == m_options.showUpTime)
        return;
    m_options.showUpTime = value;
    dropTime();
}

void ZcHourpaneSkin::setShowSeconds(bool value)
{
    if (value == m_options.showSeconds)
        return;
    m_options.showSeconds = value;
    dropTime();
    updateTimeFormat();
}

void ZcHourpaneSkin::setShowDayOfWeek(bool value)
{
    if (value == m_options.showDayOfWeek)
        return;
    // Only stored; no picture or key is dropped here.
    m_options.showDayOfWeek = value;
}

void ZcHourpaneSkin::setShowDate(bool value)
{
    if (value == m_options.showDate)
        return;
    m_options.showDate = value;
    m_dateKey.clear();
}

void ZcHourpaneSkin::setShowLeadingZero(bool value)
{
    if (value == m_options.showLeadingZero)
        return;
    m_options.showLeadingZero = value;
    dropTime();
    updateTimeFormat();
}

void ZcHourpaneSkin::setDropShadow(bool value)
{
    if (value == m_options.dropShadow)
        return;
    m_options.dropShadow = value;
    dropTime();
    m_dateKey.clear();
    m_weekdayKey.clear();
    m_timezoneKey.clear();
    // A drop shadow touches every element: time, date, weekday, time zones and add-ons.
    dropAddons();
}

void ZcHourpaneSkin::setBlinkingTimeSeparator(bool value)
{
    // Stored with no cache dropped.
    m_options.blinkingTimeSeparator = value;
}

void ZcHourpaneSkin::setShowReflection(bool value)
{
    if (value == m_options.showReflection)
        return;
    m_options.showReflection = value;
    dropBackground();
}

void ZcHourpaneSkin::setUnderwaterEffect(bool value)
{
    if (value == m_options.underwaterEffect)
        return;
    m_options.underwaterEffect = value;
    dropTime();
    dropBackground();
}

void ZcHourpaneSkin::setShowSplitter(bool value)
{
    if (value == m_options.showSplitter)
        return;
    m_options.showSplitter = value;
    m_timezoneKey.clear();
}

void ZcHourpaneSkin::setAnimationEffect(int value)
{
    // Stored with no cache dropped.
    m_options.animationEffect = value;
}

void ZcHourpaneSkin::setTimezones(const QList<ZsTimezoneEntry>& value)
{
    // QList equality compares the entries one by one with ZsTimezoneEntry's operator==.
    if (value == m_timezones)
        return;
    m_timezones = value;
    m_timezoneKey.clear();
}

void ZcHourpaneSkin::setAddons(const QList<ZiHourpaneAddon*>& value)
{
    // Pointers are compared, so the same add-ons in the same order change nothing.
    if (value == m_addons)
        return;
    m_addons = value;
    dropAddons();
    const int dW = addonWidthAllowance();
    const int dH = addonHeightAllowance();
    for (ZiHourpaneAddon* addon : qAsConst(m_addons)) {
        // Each add-on is given fonts, palette, direction and size from current state. The clock
        // size is not recomputed here.
        addon->setFonts(m_smallFont, m_smallMiniFont, m_addonFont);
        addon->setPalette(m_addonPrimaryColor, m_addonSecondaryColor, m_addonAdditionalColor, opaqueBlack);
        addon->setDirection(toDirection(m_options.orientation));
        addon->setWidth(m_width - dW);
        addon->setHeight(m_height - dH);
    }
}

void ZcHourpaneSkin::relayoutAddons()
{
    // With no add-ons, the size is not recomputed either.
    if (m_addons.isEmpty())
        return;
    const int dW = addonWidthAllowance();
    const int dH = addonHeightAllowance();
    for (ZiHourpaneAddon* addon : qAsConst(m_addons)) {
        addon->setFonts(m_smallFont, m_smallMiniFont, m_addonFont);
        addon->setWidth(m_width - dW);
        addon->setHeight(m_height - dH);
    }
    m_clockSize = calculateSize();
    m_width = m_clockSize.width();
    m_height = m_clockSize.height();
}

// ---- Measuring --------------------------------------------------------------

QSize ZcHourpaneSkin::calculateSize()
{
    // Every cached picture and key is dropped before measuring, so anything drawn at the old size
    // is built again.
    m_backgroundCache = QPixmap();
    m_timePicture = QPixmap();
    m_weekdayKey.clear();
    m_dateKey.clear();
    m_timezoneKey.clear();
    m_addonKey.clear();
    m_addonPictures.clear();

    m_dateSize = dateElementSize();
    m_timeSize = timeElementSize();
    m_weekdaySize = weekdayElementSize();
    m_timezoneSize = timezoneElementSize();
    m_addonSize = addonElementSize();
    updateTimeFormat();

    // An orientation that is neither horizontal nor vertical gives 0×0, after the caches are
    // already cleared.
    if (!m_options.isHorizontal() && !m_options.isVertical())
        return QSize(0, 0);

    const bool horizontal = m_options.isHorizontal();
    // An element's length runs along the orientation: its width when horizontal, its height when
    // vertical.
    auto lengthOf = [horizontal](const QSize& element) { return horizontal ? element.width() : element.height(); };
    // An element counts as present only when its size is not exactly 0×0.
    auto present = [](const QSize& element) { return element != QSize(0, 0); };

    auto clockLength = [&] {
        // The sum is made in qint64, so five int lengths plus padding cannot overflow. There are
        // 16 fixed pixels, plus 2 after a weekday, 2 after a date or 8 without one, and 8 each for
        // time zones and add-ons. For example, date 40 and time 100 alone give 40 + 100 + 16 + 2 =
        // 158.
        qint64 length = qint64(lengthOf(m_dateSize)) + lengthOf(m_timeSize) + lengthOf(m_weekdaySize)
            + lengthOf(m_timezoneSize) + lengthOf(m_addonSize) + 16;
        if (present(m_weekdaySize))
            length += 2;
        length += present(m_dateSize) ? 2 : 8;
        if (present(m_timezoneSize))
            length += 8;
        if (present(m_addonSize))
            length += 8;
        return length;
    };
    qint64 length = clockLength();
    // The hook shows no clock longer than this: the time-zone lines give
    // way first; what still does not fit is cut at the clock's start.
    const int longest = ClockHook::kMaxClockExtent;
    if (length > longest && present(m_timezoneSize)) {
        // The time zones are offered what the other elements leave, floored at -8. With a limit of
        // 1000, a length of 1200 and zones of 300, the others take 900 and the zones get 100.
        fitTimezones(int(qMax<qint64>(-8, longest - (length - lengthOf(m_timezoneSize)))));
        length = clockLength();
    }
    const int shown = int(qMin<qint64>(length, longest));

    // The cross dimension is taken unchanged from the current height or width.
    return horizontal ? QSize(shown, m_height) : QSize(m_width, shown);
}

void ZcHourpaneSkin::updateSize()
{
    // Unlike the size setters, this does not copy the result into m_width and m_height.
    m_clockSize = calculateSize();
}
