#ifndef ZCCALENDAROPTIONS_H
#define ZCCALENDAROPTIONS_H

#include <QList>
#include <QObject>
#include <QString>

class ZcCalendarWidget;
class ZiHourpaneAddon;

// The calendar popup's stored options, whatever shows them: its width, its
// inverted colours and its three add-on slots. Each slot holds one of the
// calendar add-ons (or none) and is shown or not; a shown slot with an add-on
// puts a fresh instance of it into the popup. The popup comes later than the
// options: setCalendar hands them over, and from then on every change
// reaches it at once.
class ZcCalendarOptions : public QObject
{
    Q_OBJECT

public:
    enum ZeSlot { TopSlot = 0, MiddleSlot = 1, BottomSlot = 2 };
    Q_ENUM(ZeSlot)
    enum ZeWidth { MinimumWidth = 250, MaximumWidth = 500 };

    // Starts with the default width and add-ons.
    explicit ZcCalendarOptions(QObject* parent = nullptr);

    static QList<ZeSlot> allSlots() { return {TopSlot, MiddleSlot, BottomSlot}; }
    // "Round Dial", "Night Disc", "Star Wheel".
    static QString defaultAddonName(ZeSlot slot);
    // The add-ons a slot may hold.
    const QList<ZiHourpaneAddon*>& addons() const;
    // The last add-on of that name, or null.
    ZiHourpaneAddon* addonNamed(const QString& name) const;

    int width() const { return m_width; }
    // Kept within 250 to 500.
    void setWidth(int width);
    bool colorsInverted() const { return m_inverted; }
    void setColorsInverted(bool inverted);

    ZiHourpaneAddon* slotAddon(ZeSlot slot) const { return m_slots[slot].addon; }
    bool isSlotShown(ZeSlot slot) const { return m_slots[slot].shown; }
    // The slot's add-on while it is shown, or null.
    ZiHourpaneAddon* shownAddon(ZeSlot slot) const;
    void setSlotAddon(ZeSlot slot, ZiHourpaneAddon* addon);
    void setSlotShown(ZeSlot slot, bool shown);
    // A stored name: the add-on of that name, shown; with none of that name
    // the slot holds none and is hidden. (The slot's add-on is stored by its
    // name, shown or not.)
    void setSlotByName(ZeSlot slot, const QString& name);

    ZcCalendarWidget* calendar() const { return m_calendar; }
    // Gives the popup the width, colours and shown add-ons.
    void setCalendar(ZcCalendarWidget* calendar);
    // Fresh instances for the shown slots (after a skin change).
    void refreshSlots();

signals:
    void widthChanged(int width);
    void colorsInvertedChanged(bool inverted);
    void slotChanged(ZcCalendarOptions::ZeSlot slot);
    void slotsRefreshed();

private:
    struct ZsSlot {
        ZiHourpaneAddon* addon = nullptr;
        bool shown = false;
    };

    // The popup's slot takes a fresh instance of the shown add-on, if any.
    void fillSlot(ZeSlot slot);
    void setCalendarSlot(ZeSlot slot, ZiHourpaneAddon* instance);

    ZcCalendarWidget* m_calendar = nullptr;
    int m_width = MinimumWidth;
    bool m_inverted = false;
    ZsSlot m_slots[3];
};

#endif
