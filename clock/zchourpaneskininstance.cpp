/*
 * Holds one clock's display options, size and time-zone list, and copies them into the clock skin
 * when asked. apply pushes everything into the ZcHourpaneSkin, together with the add-ons active in
 * ZcAddonManager at that moment. updateSize runs apply, has the skin measure itself and copies the
 * measured size back, so the next apply sends that size. The time-zone list is edited only here
 * and reaches the skin only through apply.
 */
#include "zchourpaneskininstance.h"

#include "zcaddonmanager.h"
#include "zchourpaneskin.h"

// Starts 38 pixels high and 0 wide until the setters or updateSize change the size.
ZcHourpaneSkinInstance::ZcHourpaneSkinInstance(ZaBaseSkin* skin, QObject* parent)
    : ZaBaseSkinInstance(skin, parent)
    , m_height(38)
    , m_width(0)
{
}

ZcHourpaneSkinInstance::~ZcHourpaneSkinInstance() = default;

ZcHourpaneSkin* ZcHourpaneSkinInstance::clockSkin() const
{
    return qobject_cast<ZcHourpaneSkin*>(skin());
}

void ZcHourpaneSkinInstance::apply()
{
    ZcHourpaneSkin* const target = clockSkin();
    if (!target)
        return;
    // Orientation first: the height and width setters compute the insets for it.
    target->setOrientation(m_options.orientation);
    target->setHeight(m_height);
    target->setWidth(m_width);
    target->setDateFormat(m_options.dateFormat);
    target->setUse12HourFormat(m_options.use12HourFormat);
    target->setShowUpTime(m_options.showUpTime);
    target->setShowSeconds(m_options.showSeconds);
    target->setShowDayOfWeek(m_options.showDayOfWeek);
    target->setShowDate(m_options.showDate);
    target->setShowLeadingZero(m_options.showLeadingZero);
    target->setDropShadow(m_options.dropShadow);
    target->setBlinkingTimeSeparator(m_options.blinkingTimeSeparator);
    target->setShowReflection(m_options.showReflection);
    target->setUnderwaterEffect(m_options.underwaterEffect);
    target->setShowSplitter(m_options.showSplitter);
    target->setAnimationEffect(m_options.animationEffect);
    target->setTimezones(m_timezoneList);
    // Add-ons are fetched from the manager on each call, so add-ons activated since the last call
    // are included.
    target->setAddons(ZcAddonManager::instance()->activeAddons());
}

void ZcHourpaneSkinInstance::updateSize()
{
    ZcHourpaneSkin* const target = clockSkin();
    if (!target)
        return;
    apply();
    target->updateSize();
    // The measured size replaces the stored one, so any size set before this call is overwritten.
    m_width = target->size().width();
    m_height = target->size().height();
}

bool ZcHourpaneSkinInstance::addTimezone(const QString& label, int zoneId)
{
    return addTimezone(qMakePair(label, zoneId));
}

bool ZcHourpaneSkinInstance::addTimezone(const QPair<QString, int>& entry)
{
    // The list is full at MaximumTimezones (256), so a 257th entry is refused with false; repeated
    // labels are accepted.
    if (m_timezoneList.size() >= MaximumTimezones)
        return false;
    m_timezoneList.append(ZsTimezoneEntry(entry));
    return true;
}

void ZcHourpaneSkinInstance::removeTimezone(const QString& label)
{
    // Only the first entry with the label is removed; an unknown label changes nothing.
    const int index = indexOfTimezone(label);
    if (index >= 0)
        m_timezoneList.removeAt(index);
}

const QString& ZcHourpaneSkinInstance::timezoneLabel(int index) const
{
    // A static empty string, so the returned reference stays valid for out-of-range indexes.
    static const QString none;
    if (index < 0 || index >= m_timezoneList.size())
        return none;
    return m_timezoneList.at(index).label;
}

int ZcHourpaneSkinInstance::indexOfTimezone(const QString& label) const
{
    // The search runs in display order, so the first of any repeated labels wins.
    for (int i = 0; i < m_timezoneList.size(); ++i) {
        if (m_timezoneList.at(i).label == label)
            return i;
    }
    return -1;
}

ZcTimeZone ZcHourpaneSkinInstance::timezone(const QString& label) const
{
    const int index = indexOfTimezone(label);
    if (index < 0)
        return ZcTimeZone(-1);
    return m_timezoneList.at(index).zone;
}

QPair<QString, int> ZcHourpaneSkinInstance::timezoneEntry(const QString& label) const
{
    const int index = indexOfTimezone(label);
    if (index < 0)
        return ZsTimezoneEntry().toPair();
    return m_timezoneList.at(index).toPair();
}

bool ZcHourpaneSkinInstance::canMoveTimezoneUp(const QString& label) const
{
    return indexOfTimezone(label) > 0;
}

bool ZcHourpaneSkinInstance::canMoveTimezoneDown(const QString& label) const
{
    const int index = indexOfTimezone(label);
    // False for the last entry and for an unknown label (index -1).
    return index >= 0 && index < m_timezoneList.size() - 1;
}

void ZcHourpaneSkinInstance::moveTimezoneUp(const QString& label)
{
    const int index = indexOfTimezone(label);
    if (index > 0)
        m_timezoneList.move(index, index - 1);
}

void ZcHourpaneSkinInstance::moveTimezoneDown(const QString& label)
{
    const int index = indexOfTimezone(label);
    if (index >= 0 && index < m_timezoneList.size() - 1)
        m_timezoneList.move(index, index + 1);
}

void ZcHourpaneSkinInstance::removeTimezoneAt(int index)
{
    if (index >= 0 && index < m_timezoneList.size())
        m_timezoneList.removeAt(index);
}

void ZcHourpaneSkinInstance::moveTimezone(int from, int to)
{
    if (from < 0 || from >= m_timezoneList.size())
        return;
    // The target is clamped: in a 3-entry list moveTimezone(0, 10) moves the first entry to index
    // 2, and a negative target moves it to 0.
    m_timezoneList.move(from, qBound(0, to, m_timezoneList.size() - 1));
}
