/*
 * Keeps the taskbar clock's display options in its skin instance, reaching each switch through
 * kOptions, a table of getter and setter member pointers indexed by ZeOption. Each setter compares
 * against the stored value, stores the new one and emits its own signal even when nothing changed,
 * so every view resyncs. Only a real change calls refreshAndTell, which recomputes the clock's
 * skin width when the option can alter it and then emits changed(). Time-zone edits go through
 * timezonesEdited, which reports the list's new current row before refreshing; restoreTimezones
 * rebuilds the list without either.
 */
#include "zcclockoptions.h"

#include "zchourpaneskininstance.h"
#include "zchourpanewidget.h"

namespace {

using Instance = ZcHourpaneSkinInstance;

// Each switch in the skin instance, and whether the clock's width may change
// with it (or only its picture).
const struct {
    const char* key;
    bool (Instance::*get)() const;
    void (Instance::*set)(bool);
    // False where the switch only alters the picture, so refreshAndTell skips updateSkinWidth;
    // here that is ShowReflection and UnderwaterEffect.
    bool refresh;
} kOptions[ZcClockOptions::OptionCount] = {
    {"ShowSeconds", &Instance::showSeconds, &Instance::setShowSeconds, true},
    {"Use12HourFormat", &Instance::use12HourFormat, &Instance::setUse12HourFormat, true},
    {"ShowDate", &Instance::showDate, &Instance::setShowDate, true},
    {"ShowDayOfWeek", &Instance::showDayOfWeek, &Instance::setShowDayOfWeek, true},
    {"ShowLeadingZero", &Instance::showLeadingZero, &Instance::setShowLeadingZero, true},
    {"ShowUpTime", &Instance::showUpTime, &Instance::setShowUpTime, true},
    {"BlinkingTimeSeparator", &Instance::blinkingTimeSeparator, &Instance::setBlinkingTimeSeparator, true},
    {"DropShadow", &Instance::dropShadow, &Instance::setDropShadow, true},
    {"ShowReflection", &Instance::showReflection, &Instance::setShowReflection, false},
    {"UnderwaterEffect", &Instance::underwaterEffect, &Instance::setUnderwaterEffect, false},
    {"ShowSplitter", &Instance::showSplitter, &Instance::setShowSplitter, true},
};

// Zone ids of the time-zone table.
const int kTimeZoneCount = 84;

// The animation effects' values by place: 0, then 2 to 10 (1 is never made).
int effectValue(int index)
{
    // Maps a list place to a stored value: place 0 gives 0, place 1 gives 2, place 9 gives 10.
    return index == 0 ? 0 : index + 1;
}

int effectIndex(int value)
{
    // The inverse of effectValue: 2 gives place 1 and 10 gives place 9, while 1, 11 or any
    // negative value reads as place 0.
    return value >= 2 && value <= ZcClockOptions::AnimationEffectCount ? value - 1 : 0;
}

int inList(int index, int count)
{
    // Clamps a place into 0..count-1 by falling back to 0: inList(4, DateFormatCount) and
    // inList(-1, DateFormatCount) both give 0.
    return index < 0 || index >= count ? 0 : index;
}

}

// The skin instance is fetched once here, so `clock` must be non-null and keep that same instance
// for this object's life.
ZcClockOptions::ZcClockOptions(ZcHourpaneWidget* clock, QObject* parent)
    : QObject(parent), m_clock(clock), m_instance(clock->skinInstance())
{
}

// Indexes kOptions directly, so `option` must be below OptionCount.
const char* ZcClockOptions::key(ZeOption option)
{
    return kOptions[option].key;
}

bool ZcClockOptions::option(ZeOption option) const
{
    return (m_instance->*kOptions[option].get)();
}

void ZcClockOptions::setOption(ZeOption option, bool on)
{
    // optionChanged goes out even when the value is unchanged; only the width refresh and
    // changed() wait for a real change.
    const bool changed = this->option(option) != on;
    if (changed)
        (m_instance->*kOptions[option].set)(on);
    emit optionChanged(option, on);
    if (changed)
        refreshAndTell(kOptions[option].refresh);
}

int ZcClockOptions::dateFormatIndex() const
{
    return inList(m_instance->dateFormat(), DateFormatCount);
}

void ZcClockOptions::setDateFormatIndex(int index)
{
    // A place out of range is stored as 0, e.g. setDateFormatIndex(7) stores format 0; the setter
    // and signal run either way.
    index = inList(index, DateFormatCount);
    const bool changed = m_instance->dateFormat() != index;
    m_instance->setDateFormat(index);
    emit dateFormatChanged(index);
    if (changed)
        refreshAndTell(true);
}

int ZcClockOptions::animationEffectIndex() const
{
    return effectIndex(m_instance->animationEffect());
}

void ZcClockOptions::setAnimationEffectIndex(int index)
{
    index = inList(index, AnimationEffectCount);
    // The comparison is made on raw stored values: index 3 stores 4, and a stored 1 with index 0
    // counts as a change and is replaced by 0.
    const bool changed = m_instance->animationEffect() != effectValue(index);
    m_instance->setAnimationEffect(effectValue(index));
    emit animationEffectChanged(index);
    if (changed)
        refreshAndTell(true);
}

void ZcClockOptions::refreshAndTell(bool refresh)
{
    if (refresh)
        m_clock->updateSkinWidth();
    emit changed();
}

const QList<ZsTimezoneEntry>& ZcClockOptions::timezones() const
{
    return m_instance->timezones();
}

bool ZcClockOptions::isTimezonesFull() const
{
    return m_instance->timezoneCount() >= ZcHourpaneSkinInstance::MaximumTimezones;
}

bool ZcClockOptions::addTimezone(const QPair<QString, int>& entry)
{
    // On success the new line is the last one, so it becomes the current row.
    if (!m_instance->addTimezone(entry))
        return false;
    timezonesEdited(m_instance->timezoneCount() - 1);
    return true;
}

void ZcClockOptions::replaceTimezone(int row, const QPair<QString, int>& entry)
{
    if (row < 0 || row >= m_instance->timezoneCount())
        return;
    // Removing first and re-adding puts the edited line at the end; the add's timezonesEdited
    // reports the change.
    m_instance->removeTimezoneAt(row);
    addTimezone(entry);
}

void ZcClockOptions::removeTimezone(int row)
{
    if (row < 0 || row >= m_instance->timezoneCount())
        return;
    m_instance->removeTimezoneAt(row);
    // No row is current after a removal.
    timezonesEdited(-1);
}

void ZcClockOptions::moveTimezone(int row, int target)
{
    if (row < 0 || row >= m_instance->timezoneCount())
        return;
    // A target past either end is clamped: with 3 lines, target 7 becomes 2 and target -1 becomes
    // 0.
    target = qBound(0, target, m_instance->timezoneCount() - 1);
    m_instance->moveTimezone(row, target);
    timezonesEdited(target);
}

void ZcClockOptions::timezonesEdited(int currentRow)
{
    emit timezonesChanged(currentRow);
    refreshAndTell(true);
}

void ZcClockOptions::restoreTimezones(const QList<QPair<QString, int>>& lines)
{
    // Clears from the front until empty, then stores each line with a zone id outside
    // 0..kTimeZoneCount-1 replaced by 0; no width refresh and no changed() follow.
    while (m_instance->timezoneCount() > 0)
        m_instance->removeTimezoneAt(0);
    for (const QPair<QString, int>& line : lines)
        m_instance->addTimezone(line.first, line.second >= 0 && line.second < kTimeZoneCount ? line.second : 0);
    emit timezonesChanged(-1);
}
