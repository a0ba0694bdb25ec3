#ifndef ZSHOURPANEOPTIONS_H
#define ZSHOURPANEOPTIONS_H

// The user's display options of the taskbar clock, held by the skin instance
// and copied into the skin before every measurement and frame. Orientation
// and date format stay plain ints (the taskbar and the settings document hand
// them over as numbers); a value outside the named ones is kept and shows as
// nothing.
struct ZsHourpaneOptions
{
    // The taskbar's direction; the same numbers as ZiHourpaneAddon::ZeDirection.
    enum ZeOrientation {
        HorizontalOrientation = 1, // a row along the taskbar's width
        VerticalOrientation = 2    // a column along the clock's height
    };

    // The two lines of the date element.
    enum ZeDateFormat {
        DayMonthOverYearFormat = 0,     // "05 MAR" over "2024"
        DayOverMonthNameFormat = 1,     // "05" over "MAR"
        DayMonthNumberOverYearFormat = 2, // "05.03" over "2024"
        DayOverMonthNumberFormat = 3    // "05" over "03"
    };

    bool isHorizontal() const { return orientation == HorizontalOrientation; }
    bool isVertical() const { return orientation == VerticalOrientation; }

    int orientation = HorizontalOrientation;
    int dateFormat = DayMonthOverYearFormat;
    bool use12HourFormat = false;
    bool showUpTime = false;
    bool showSeconds = true;
    bool showDayOfWeek = true;
    bool showDate = true;
    bool showLeadingZero = true;
    bool dropShadow = true;
    bool blinkingTimeSeparator = false;
    bool showReflection = false;
    bool underwaterEffect = false;
    bool showSplitter = true;
    int animationEffect = 0;
};

#endif
