/*
 * Keeps the calendar popup's width, colour inversion and three add-on slots, and pushes each
 * change into the popup once setCalendar has been given one. Every setter returns early when
 * nothing changes, otherwise stores the value, updates the popup if there is one, and emits the
 * matching signal. A slot reaches the popup only while it is shown and holds an add-on, and then
 * as a new createInstance() result on each fill.
 */
#include "zccalendaroptions.h"

#include "zcaddonmanager.h"
#include "zccalendarwidget.h"
#include "zihourpaneaddon.h"

#include <QtGlobal>

namespace {
const char* const kDefaultAddons[] = {"Round Dial", "Night Disc", "Star Wheel"};
}

ZcCalendarOptions::ZcCalendarOptions(QObject* parent) : QObject(parent)
{
    // Registering ZeSlot lets slotChanged carry it through queued connections.
    qRegisterMetaType<ZeSlot>();
    for (const ZeSlot slot : allSlots())
        setSlotByName(slot, defaultAddonName(slot));
}

QString ZcCalendarOptions::defaultAddonName(ZeSlot slot)
{
    return QString::fromLatin1(kDefaultAddons[slot]);
}

const QList<ZiHourpaneAddon*>& ZcCalendarOptions::addons() const
{
    return ZcAddonManager::instance()->calendarAddons();
}

ZiHourpaneAddon* ZcCalendarOptions::addonNamed(const QString& name) const
{
    const QList<ZiHourpaneAddon*>& list = addons();
    // Searching from the end means that when two add-ons share a name, the later one in the
    // manager's list is found first.
    for (int i = list.size() - 1; i >= 0; --i) {
        if (list.at(i)->name() == name)
            return list.at(i);
    }
    return nullptr;
}

void ZcCalendarOptions::setWidth(int width)
{
    // Clamped before comparing: 600 becomes 500 and 100 becomes 250, so a request clamped to the
    // current width emits nothing.
    width = qBound(int(MinimumWidth), width, int(MaximumWidth));
    if (width == m_width)
        return;
    m_width = width;
    if (m_calendar)
        m_calendar->setCalendarWidth(width);
    emit widthChanged(width);
}

void ZcCalendarOptions::setColorsInverted(bool inverted)
{
    if (inverted == m_inverted)
        return;
    m_inverted = inverted;
    if (m_calendar)
        m_calendar->setInvertColors(inverted);
    emit colorsInvertedChanged(inverted);
}

ZiHourpaneAddon* ZcCalendarOptions::shownAddon(ZeSlot slot) const
{
    return m_slots[slot].shown ? m_slots[slot].addon : nullptr;
}

// A slot that loses its add-on keeps the popup's instance until it is hidden.
void ZcCalendarOptions::setSlotAddon(ZeSlot slot, ZiHourpaneAddon* addon)
{
    if (addon == m_slots[slot].addon)
        return;
    m_slots[slot].addon = addon;
    // fillSlot does nothing for a hidden slot, so a hidden slot only records the new add-on.
    fillSlot(slot);
    emit slotChanged(slot);
}

void ZcCalendarOptions::setSlotShown(ZeSlot slot, bool shown)
{
    if (shown == m_slots[slot].shown)
        return;
    m_slots[slot].shown = shown;
    // Showing puts a new instance in the popup; hiding clears the popup's slot.
    if (shown)
        fillSlot(slot);
    else
        setCalendarSlot(slot, nullptr);
    emit slotChanged(slot);
}

void ZcCalendarOptions::setSlotByName(ZeSlot slot, const QString& name)
{
    ZiHourpaneAddon* addon = addonNamed(name);
    // The add-on is set first so that when setSlotShown goes from hidden to shown it fills the
    // slot with the new add-on. With no match, both calls leave the slot empty and hidden and the
    // popup's slot cleared.
    setSlotAddon(slot, addon);
    setSlotShown(slot, addon != nullptr);
}

void ZcCalendarOptions::setCalendar(ZcCalendarWidget* calendar)
{
    m_calendar = calendar;
    // Passing null only drops the popup; nothing is pushed.
    if (!calendar)
        return;
    calendar->setCalendarWidth(m_width);
    calendar->setInvertColors(m_inverted);
    // Only shown slots are filled; hidden ones are left as the popup has them.
    for (const ZeSlot slot : allSlots())
        fillSlot(slot);
}

void ZcCalendarOptions::refreshSlots()
{
    for (const ZeSlot slot : allSlots())
        fillSlot(slot);
    // Emitted even with no popup, after the fills.
    emit slotsRefreshed();
}

void ZcCalendarOptions::fillSlot(ZeSlot slot)
{
    ZiHourpaneAddon* addon = shownAddon(slot);
    if (m_calendar && addon)
        setCalendarSlot(slot, addon->createInstance());
}

void ZcCalendarOptions::setCalendarSlot(ZeSlot slot, ZiHourpaneAddon* instance)
{
    if (!m_calendar)
        return;
    // Indexed by slot value, so the order must follow ZeSlot: 0 top, 1 middle, 2 bottom.
    void (ZcCalendarWidget::*const set[])(ZiHourpaneAddon*) = {
        &ZcCalendarWidget::setTopAddon, &ZcCalendarWidget::setMiddleAddon, &ZcCalendarWidget::setBottomAddon};
    (m_calendar->*set[slot])(instance);
}
