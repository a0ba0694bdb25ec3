#ifndef ZCHOURPANESKIN_H
#define ZCHOURPANESKIN_H

#include "zabaseskin.h"
#include "zcadobebrush.h"
#include "zsbrushlocation.h"
#include "zshourpaneframestate.h"
#include "zshourpaneoptions.h"
#include "zstimezoneentry.h"

#include <QByteArray>
#include <QColor>
#include <QGradient>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QSize>
#include <QString>

class QDateTime;
class QPainter;
class ZcGlFont;
class ZcXmlSerializer;
class ZiHourpaneAddon;

// The taskbar clock's skin: the look read from a skin file, a copy of the
// user's display options (pushed in by ZcHourpaneSkinInstance::apply before
// every measurement and frame) and the state the drawing keeps between frames.
//
// Source files of the class:
//   zchourpaneskin.cpp         construction, shared fonts, setters, add-ons, calculateSize
//   zchourpaneskinlayout.cpp   element measuring, time format, time cell width
//   zchourpaneskindraw.cpp     draw, background, frame, brush stamps
//   zchourpaneskinpainters.cpp weekday, date, time-zone and add-on elements
//   zchourpaneskintime.cpp     the animated time, reflection and underwater images
//   zchourpaneskinfile.cpp     load, save, serialize, deserialize
//
// Setters that compare return at once for an unchanged value and drop only the
// cached pictures that depend on it, so apply() before every frame costs little.
// GUI thread only.
class ZcHourpaneSkin : public ZaBaseSkin
{
    Q_OBJECT

public:
    // Arrangement of the time text (timeLayout).
    enum ZeTimeLayout {
        StackedTimeLayout = 1, // one two-digit value per row, separators turned
        TwoRowTimeLayout = 2,  // "hh:mm" over "ss"
        SingleRowTimeLayout = 3
    };

    // What fills the background (backgroundType); any other value leaves it
    // transparent. The numbers are those of the skin file.
    enum ZeBackgroundType {
        NoBackground = 0,
        SolidBackground = 1,
        GradientBackground = 2,       // gradientColor1 to gradientColor2
        PictureBackground = 3,
        StoredGradientBackground = 5  // advancedGradient
    };

    // The shape of the two-colour gradient (gradientDirection).
    enum ZeGradientDirection {
        TopToBottomGradient = 0,
        LeftToRightGradient = 1,
        ConicalGradient = 2,
        RadialGradient = 3
    };

    // The frame around the clock (frameType).
    enum ZeFrameType {
        NoFrame = 0,
        PlainFrame = 1,
        SunkenFrame = 2, // frameColor at the top and left, lighter at the right and bottom
        RaisedFrame = 3  // the two colours exchanged
    };

    explicit ZcHourpaneSkin(QObject* parent = nullptr);
    ~ZcHourpaneSkin() override;

    // ---- ZaBaseSkin --------------------------------------------------------
    QSize size() const override { return m_clockSize; }
    QPoint offset() override { return QPoint(); }
    QPoint offset(int) override { return QPoint(); }
    bool load(const QString& fileName, bool infoOnly) override;
    bool save(const QString& fileName) override;
    // Only the date and the time of day of dateTime are read, whatever its
    // time spec.
    QList<QRect> draw(const QVariant& dateTime, QPainter* painter, bool, bool) override;
    // Group "Info" (ZaBaseSkin) first, then group "TraySkin".
    bool serialize(ZcXmlSerializer* serializer) override;
    bool deserialize(ZcXmlSerializer* serializer) override;

    // ---- Look: getters ------------------------------------------------------
    bool backgroundFillOnlyTimeArea() const { return m_backgroundFillOnlyTimeArea; }
    int backgroundType() const { return m_backgroundType; }
    const QColor& solidColor() const { return m_solidColor; }
    const QColor& gradientColor1() const { return m_gradientColor1; }
    const QColor& gradientColor2() const { return m_gradientColor2; }
    int gradientDirection() const { return m_gradientDirection; }
    const QGradient& advancedGradient() const { return m_advancedGradient; }
    const QPixmap& backgroundImage() const { return m_backgroundImage; }
    int backgroundImageAlpha() const { return m_backgroundImageAlpha; }
    int backgroundImageAnchor() const { return m_backgroundImageAnchor; }
    bool backgroundBrushActive() const { return m_backgroundBrushActive; }
    const ZcAdobeBrush::ZsBrush& backgroundBrush() const { return m_backgroundBrush; }
    const QList<ZsBrushLocation>& backgroundBrushLocations() const { return m_backgroundBrushLocations; }
    const QString& backgroundBrushCollection() const { return m_backgroundBrushCollection; }
    int backgroundBrushIndex() const { return m_backgroundBrushIndex; }
    // The stored brush was left out when read: drawing it would take too long.
    bool brushRefused() const { return m_brushRefused; }
    int frameType() const { return m_frameType; }
    const QColor& frameColor() const { return m_frameColor; }
    ZcGlFont* font() const { return m_font; }
    ZcGlFont* miniFont() const { return m_miniFont; }
    const QColor& fontColor() const { return m_fontColor; }
    bool fontAllowDropShadow() const { return m_fontAllowDropShadow; }
    ZcGlFont* smallFont() const { return m_smallFont; }
    ZcGlFont* smallMiniFont() const { return m_smallMiniFont; }
    const QColor& smallFontColor() const { return m_smallFontColor; }
    const QString& timeSeparator() const { return m_timeSeparator; }
    const QString& dateSeparator() const { return m_dateSeparator; }
    const QColor& timezoneNameColor() const { return m_timezoneNameColor; }
    const QColor& timezoneTimeColor() const { return m_timezoneTimeColor; }
    const QColor& timezoneSplitterColor() const { return m_timezoneSplitterColor; }
    ZcGlFont* addonFont() const { return m_addonFont; }
    const QColor& addonPrimaryColor() const { return m_addonPrimaryColor; }
    const QColor& addonSecondaryColor() const { return m_addonSecondaryColor; }
    const QColor& addonAdditionalColor() const { return m_addonAdditionalColor; }
    // The font-file bytes read for each role; kept only to write the file again.
    const QByteArray& fontData() const { return m_fontData; }
    const QByteArray& fontDataMini() const { return m_fontDataMini; }
    const QByteArray& smallFontData() const { return m_smallFontData; }
    const QByteArray& smallFontDataMini() const { return m_smallFontDataMini; }
    const QByteArray& addonFontData() const { return m_addonFontData; }

    // ---- Look: setters ------------------------------------------------------
    void setBackgroundFillOnlyTimeArea(bool value);
    void setBackgroundType(int value);
    void setSolidColor(const QColor& value);
    void setGradientColor1(const QColor& value);
    void setGradientColor2(const QColor& value);
    void setGradientDirection(int value);
    void setAdvancedGradient(const QGradient& value);
    void setBackgroundImage(const QPixmap& value);
    void setBackgroundImageAlpha(int value);
    void setBackgroundImageAnchor(int value);
    void setBackgroundBrushActive(bool value);
    void setBackgroundBrush(const ZcAdobeBrush::ZsBrush& value);
    void setBackgroundBrushLocations(const QList<ZsBrushLocation>& value);
    void setFrameColor(const QColor& value);
    // Font setters: a null font selects the role's shared font. A replaced font
    // that the skin owns (one built from its file) is destroyed, after the
    // add-ons have been given the new fonts.
    void setFont(ZcGlFont* font);
    void setMiniFont(ZcGlFont* font);
    void setFontColor(const QColor& value);
    void setFontAllowDropShadow(bool value);
    void setSmallFont(ZcGlFont* font);
    void setSmallMiniFont(ZcGlFont* font);
    void setSmallFontColor(const QColor& value);
    void setTimeSeparator(const QString& value);
    void setTimezoneNameColor(const QColor& value);
    void setTimezoneTimeColor(const QColor& value);
    void setTimezoneSplitterColor(const QColor& value);
    void setAddonFont(ZcGlFont* font);
    void setAddonPrimaryColor(const QColor& value);
    void setAddonSecondaryColor(const QColor& value);
    void setAddonAdditionalColor(const QColor& value);

    // ---- Display options (copied in by ZcHourpaneSkinInstance::apply) -----
    int orientation() const { return m_options.orientation; }
    int dateFormat() const { return m_options.dateFormat; }
    bool use12HourFormat() const { return m_options.use12HourFormat; }
    bool showUpTime() const { return m_options.showUpTime; }
    bool showSeconds() const { return m_options.showSeconds; }
    bool showDayOfWeek() const { return m_options.showDayOfWeek; }
    bool showDate() const { return m_options.showDate; }
    bool showLeadingZero() const { return m_options.showLeadingZero; }
    bool dropShadow() const { return m_options.dropShadow; }
    bool blinkingTimeSeparator() const { return m_options.blinkingTimeSeparator; }
    bool showReflection() const { return m_options.showReflection; }
    bool underwaterEffect() const { return m_options.underwaterEffect; }
    bool showSplitter() const { return m_options.showSplitter; }
    int animationEffect() const { return m_options.animationEffect; }
    const QList<ZsTimezoneEntry>& timezones() const { return m_timezones; }
    // Owned by the add-on host.
    const QList<ZiHourpaneAddon*>& addons() const { return m_addons; }

    void setOrientation(int value);
    void setHeight(int value);
    void setWidth(int value);
    void setDateFormat(int value);
    void setUse12HourFormat(bool value);
    void setShowUpTime(bool value);
    void setShowSeconds(bool value);
    void setShowDayOfWeek(bool value);
    void setShowDate(bool value);
    void setShowLeadingZero(bool value);
    void setDropShadow(bool value);
    void setBlinkingTimeSeparator(bool value);
    void setShowReflection(bool value);
    void setUnderwaterEffect(bool value);
    void setShowSplitter(bool value);
    void setAnimationEffect(int value);
    void setTimezones(const QList<ZsTimezoneEntry>& value);
    void setAddons(const QList<ZiHourpaneAddon*>& value);

    // ---- Geometry -----------------------------------------------------------
    int height() const { return m_height; }
    int width() const { return m_width; }
    int horizontalMargin() const { return m_horizontalMargin; }
    int verticalMargin() const { return m_verticalMargin; }
    const QSize& clockSize() const { return m_clockSize; }

    // Measures every element and answers the clock's size; drops every cached
    // picture and rewrites the layout state.
    QSize calculateSize();
    // clockSize := calculateSize(); height and width stay.
    void updateSize();
    // Gives every add-on the fonts and its cross size, then measures again.
    void relayoutAddons();

    // ---- Layout (zchourpaneskinlayout.cpp) --------------------------------
    // The widest of the digits "0".."9"; 0 for a null font or one without digits.
    int widestDigitWidth(ZcGlFont* font) const;
    QSize timeElementSize();
    QSize weekdayElementSize();
    QSize dateElementSize();
    QSize timezoneElementSize();
    QSize addonElementSize();
    // Width of a time-zone entry's time text in font.
    int timezoneTimeWidth(ZcGlFont* font) const;
    // Narrows the time-zone element to at most room along the clock: wide
    // labels are cut to what is left, and the lines that still do not fit
    // are not shown.
    void fitTimezones(int room);
    // The widest upper-cased short month name (one trailing "." removed) and
    // the widest upper-cased short day name of the default locale.
    int monthWidth(ZcGlFont* font) const;
    int dayWidth(ZcGlFont* font) const;
    // The QTime format of the time texts: "hh" or "h", separator, "mm",
    // [separator, "ss"], [" AP"]. The hour always has two digits in the
    // stacked and two-row layouts, which address characters by position.
    const QString& timeFormat() const { return m_timeFormat; }
    // Width of one character cell of the time text in timeFontInUse, for the
    // current layout; 0 when the text holds no character but separators.
    int timeCellWidth(const QString& text) const;

    const QSize& timeSize() const { return m_timeSize; }
    const QSize& weekdaySize() const { return m_weekdaySize; }
    const QSize& dateSize() const { return m_dateSize; }
    const QSize& timezoneSize() const { return m_timezoneSize; }
    const QSize& addonSize() const { return m_addonSize; }
    int timeLayout() const { return m_timeLayout; }
    ZcGlFont* timeFontInUse() const { return m_timeFontInUse; }
    ZcGlFont* weekdayFontInUse() const { return m_weekdayFontInUse; }
    ZcGlFont* dateFontInUse() const { return m_dateFontInUse; }
    ZcGlFont* timezoneFontInUse() const { return m_timezoneFontInUse; }
    const QMap<QString, int>& timezoneColumnWidths() const { return m_timezoneColumnWidths; }
    bool timezoneThreeRows() const { return m_timezoneThreeRows; }

    // ---- Frame drawing (zchourpaneskindraw.cpp) -----------------------------
    QList<QRect> paintBackground(QPainter* painter, const QRect& timeArea);
    void paintFrame(QPainter* painter, const QRect& frameRect);
    void renderBrushBackground();
    void buildTimeAreaMask(int width, int height);
    static QImage applyTimeAreaMask(const QImage& image, const QImage& mask, const QRect& area);

    // ---- Element painters (zchourpaneskinpainters.cpp) ----------------------
    QList<QRect> paintWeekday(QPainter* painter, const QDateTime& time, int pos);
    QList<QRect> paintDate(QPainter* painter, const QDateTime& time, int uptimeDays, int pos);
    QList<QRect> paintTimezones(QPainter* painter, int pos);
    QList<QRect> paintAddons(QPainter* painter, int pos);

    // ---- Animated time (zchourpaneskintime.cpp) -----------------------------
    QList<QRect> paintTime(QPainter* painter, int pos, const QString& previous, const QString& current,
                           const QString& next, int msec);
    static QImage reflectionImage(const QImage& image, int bands, int mirror, int fade);
    static QImage underwaterImage(const QImage& image, int amplitude, double phase);
    // The first of the shared clock fonts ("Fonts/...") that did not load;
    // empty when all did. Loads them when they are not yet.
    static QString unreadableSharedFont();

    // ---- Drawing state (read access) ----------------------------------------
    const QPixmap& backgroundCache() const { return m_backgroundCache; }
    const QImage& brushImage() const { return m_brushImage; }
    const QImage& timeAreaMask() const { return m_timeAreaMask; }
    const QPixmap& timePicture() const { return m_timePicture; }
    const QString& weekdayKey() const { return m_weekdayKey; }
    const QPixmap& weekdayPicture() const { return m_weekdayPicture; }
    const QString& dateKey() const { return m_dateKey; }
    const QPixmap& datePicture() const { return m_datePicture; }
    const QString& timezoneKey() const { return m_timezoneKey; }
    const QPixmap& timezonePicture() const { return m_timezonePicture; }
    const QString& addonKey() const { return m_addonKey; }
    const QPixmap& addonPicture() const { return m_addonPicture; }
    const QMap<QString, QPixmap>& addonPictures() const { return m_addonPictures; }
    int lastMsec() const { return m_lastMsec; }

private:
    enum ZeFontRole { TimeFontRole, MiniFontRole, SmallFontRole, SmallMiniFontRole, AddonFontRole };

    static void createSharedFonts();
    static ZcGlFont* sharedFont(ZeFontRole role);
    static bool isSharedFont(const ZcGlFont* font);
    // Stores font (or the role's shared font) in *slot, hands the add-ons their
    // fonts when the role is one of theirs, re-points the fonts in use and
    // destroys the replaced font when the skin owns it.
    void replaceFont(ZcGlFont** slot, ZcGlFont* font, ZeFontRole role);
    void destroyOwnedFonts();

    // Cross-size allowances of the add-ons (4 without a frame).
    int addonWidthAllowance() const;
    int addonHeightAllowance() const;
    void pushAddonPalette();
    void updateTimeFormat();

    void dropBackground() { m_backgroundCache = QPixmap(); }
    void dropTime() { m_timePicture = QPixmap(); }
    void dropAddons()
    {
        m_addonKey.clear();
        m_addonPictures.clear();
    }

protected:
    // Look (skin file group "TraySkin").
    bool m_backgroundFillOnlyTimeArea;
    int m_backgroundType;
    QColor m_solidColor;
    QColor m_gradientColor1;
    QColor m_gradientColor2;
    int m_gradientDirection;
    QGradient m_advancedGradient;
    QPixmap m_backgroundImage;
    int m_backgroundImageAlpha;
    int m_backgroundImageAnchor;
    bool m_backgroundBrushActive;
    ZcAdobeBrush::ZsBrush m_backgroundBrush;
    QList<ZsBrushLocation> m_backgroundBrushLocations;
    QString m_backgroundBrushCollection;
    int m_backgroundBrushIndex;
    bool m_brushRefused = false;
    int m_frameType;
    QColor m_frameColor;
    ZcGlFont* m_font;
    ZcGlFont* m_miniFont;
    QColor m_fontColor;
    bool m_fontAllowDropShadow;
    ZcGlFont* m_smallFont;
    ZcGlFont* m_smallMiniFont;
    QColor m_smallFontColor;
    QString m_timeSeparator;
    QString m_dateSeparator;
    QColor m_timezoneNameColor;
    QColor m_timezoneTimeColor;
    QColor m_timezoneSplitterColor;
    ZcGlFont* m_addonFont;
    QColor m_addonPrimaryColor;
    QColor m_addonSecondaryColor;
    QColor m_addonAdditionalColor;
    QByteArray m_fontData;
    QByteArray m_fontDataMini;
    QByteArray m_smallFontData;
    QByteArray m_smallFontDataMini;
    QByteArray m_addonFontData;

    // Display options.
    ZsHourpaneOptions m_options;
    QList<ZsTimezoneEntry> m_timezones;
    QList<ZiHourpaneAddon*> m_addons;

    // Geometry.
    int m_height;
    int m_width;
    int m_horizontalMargin;
    int m_verticalMargin;
    QSize m_clockSize;

    // Drawing state.
    QPixmap m_backgroundCache;
    QImage m_brushImage;
    QImage m_timeAreaMask;
    QPixmap m_timePicture;
    QString m_weekdayKey;
    QPixmap m_weekdayPicture;
    QString m_dateKey;
    QPixmap m_datePicture;
    QString m_timezoneKey;
    QPixmap m_timezonePicture;
    QString m_addonKey;
    QPixmap m_addonPicture;
    QMap<QString, QPixmap> m_addonPictures;

    // Layout state.
    QSize m_timeSize;
    QSize m_weekdaySize;
    QSize m_dateSize;
    QSize m_timezoneSize;
    QSize m_addonSize;
    int m_timeLayout;
    ZcGlFont* m_timeFontInUse;
    ZcGlFont* m_weekdayFontInUse;
    ZcGlFont* m_dateFontInUse;
    ZcGlFont* m_timezoneFontInUse;
    QMap<QString, int> m_timezoneColumnWidths;
    bool m_timezoneThreeRows;
    int m_timezonesShown; // entries of the list the clock has room for, from the first
    QString m_timeFormat;
    int m_lastMsec;

    // Kept between frames by the drawing (draw, painters, time).
    ZsHourpaneFrameState m_frame;
};

#endif
