#ifndef ZCCLOCKOPTIONS_H
#define ZCCLOCKOPTIONS_H

#include "zstimezoneentry.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class ZcHourpaneSkinInstance;
class ZcHourpaneWidget;

// The taskbar clock's display options, whatever shows them: eleven switches,
// the date format and the animation effect (each by its place in its list),
// the extra time-zone lines, and whether the Time-zones page's settings box is
// folded. They live in the clock's skin instance. A change made here reaches
// the clock at once, refreshes its width where the option can change it, and
// tells changed().
class ZcClockOptions : public QObject
{
    Q_OBJECT

public:
    enum ZeOption {
        ShowSeconds,
        Use12HourFormat,
        ShowDate,
        ShowDayOfWeek,
        ShowLeadingZero,
        ShowUpTime,
        BlinkingTimeSeparator,
        DropShadow,
        ShowReflection,
        UnderwaterEffect,
        ShowSplitter,
        OptionCount
    };
    Q_ENUM(ZeOption)
    enum ZeChoices { DateFormatCount = 4, AnimationEffectCount = 10 };

    explicit ZcClockOptions(ZcHourpaneWidget* clock, QObject* parent = nullptr);

    // The option's stored key ("ShowSeconds" ...).
    static const char* key(ZeOption option);
    ZcHourpaneSkinInstance* skinInstance() const { return m_instance; }

    bool option(ZeOption option) const;
    void setOption(ZeOption option, bool on);
    // The lists' places; a place out of its list is the first.
    int dateFormatIndex() const;
    void setDateFormatIndex(int index);
    int animationEffectIndex() const;
    void setAnimationEffectIndex(int index);

    const QList<ZsTimezoneEntry>& timezones() const;
    // No line is added to a full list (ZcHourpaneSkinInstance::MaximumTimezones): false.
    bool isTimezonesFull() const;
    bool addTimezone(const QPair<QString, int>& entry);
    // The line at `row` edited: it moves to the end of the list.
    void replaceTimezone(int row, const QPair<QString, int>& entry);
    void removeTimezone(int row);
    void moveTimezone(int row, int target);
    // Stored lines in place of the present ones, zones out of the table as
    // zone 0, as many as the list holds; nothing refreshed, nothing told.
    void restoreTimezones(const QList<QPair<QString, int>>& lines);

    bool isTimezonesCollapsed() const { return m_timezonesCollapsed; }
    // Kept for the next save; a fold alone is not saved.
    void setTimezonesCollapsed(bool collapsed) { m_timezonesCollapsed = collapsed; }

signals:
    void optionChanged(ZcClockOptions::ZeOption option, bool on);
    void dateFormatChanged(int index);
    void animationEffectChanged(int index);
    // The lines changed; `currentRow` is the line a list shows as current (-1 for none).
    void timezonesChanged(int currentRow);
    void changed();

private:
    void refreshAndTell(bool refresh);
    void timezonesEdited(int currentRow);

    ZcHourpaneWidget* m_clock;
    ZcHourpaneSkinInstance* m_instance;
    bool m_timezonesCollapsed = false;
};

#endif
