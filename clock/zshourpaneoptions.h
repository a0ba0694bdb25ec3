#ifndef ZSHOURPANEOPTIONS_H
#define ZSHOURPANEOPTIONS_H

// The user's display options of the taskbar clock, held by the skin instance
// and copied into the skin before every measurement and frame.
struct ZsHourpaneOptions
{
    int orientation = 1;
    int dateFormat = 0;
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
