#ifndef ZCADDONSPAGE_H
#define ZCADDONSPAGE_H

#include <QModelIndex>
#include <QObject>

class QCheckBox;
class QComboBox;
class QPushButton;
class ZcAddonsTreeModel;
class ZcAddonsTreeView;
class ZcCalendarWidget;
class ZcHourpaneWidget;
class ZiHourpaneAddon;

namespace Ui {
class ZcMainWindow;
}

// What the Add-ons page and the calendar options do: switch and order the
// taskbar add-ons, set the calendar's width and colours and fill its three
// add-on slots. Every change reaches the live clock and calendar at once and
// asks for a save (which the window skips while it loads its settings). The
// calendar comes later than the page: until then its options stay in the
// form's controls, and setCalendar hands them over.
class ZcAddonsPage : public QObject
{
    Q_OBJECT

public:
    ZcAddonsPage(Ui::ZcMainWindow* form, ZcAddonsTreeView* view, ZcAddonsTreeModel* model,
                 ZcHourpaneWidget* clock, QObject* parent = nullptr);

    // Gives the calendar the width, colours and slot add-ons the controls hold.
    void setCalendar(ZcCalendarWidget* calendar);

    // The add-on of the list's current row, or null.
    ZiHourpaneAddon* currentAddon() const;
    // Makes fresh instances for the shown calendar slots (after a skin change).
    void refreshCalendarSlots();

signals:
    void saveRequested();

public slots:
    void onCurrentAddonSelectionChanged(const QModelIndex& current = QModelIndex(),
                                        const QModelIndex& previous = QModelIndex());
    void activateCurrent();
    void deactivateCurrent();
    void currentSettings();
    void moveCurrentUp();
    void moveCurrentDown();
    void onAddonSwitched(ZiHourpaneAddon* addon);

private:
    enum ZeCalendarSlot {
        TopSlot = 0,
        MiddleSlot = 1,
        BottomSlot = 2
    };

    struct ZsSlotRow {
        QCheckBox* show;
        QComboBox* box;
        QPushButton* customize;
        void (ZcCalendarWidget::*set)(ZiHourpaneAddon*);
    };

    void changed(bool refresh);
    void moveCurrent(bool up);
    void onShowChanged(ZeCalendarSlot slot, int state);
    void onSlotIndexChanged(ZeCalendarSlot slot, int index);
    // The add-on a shown slot's list selects, or null.
    ZiHourpaneAddon* slotAddon(ZeCalendarSlot slot, int index) const;

    Ui::ZcMainWindow* ui;
    ZcAddonsTreeView* m_view;
    ZcAddonsTreeModel* m_model;
    ZcCalendarWidget* m_calendar = nullptr;
    ZcHourpaneWidget* m_clock;
    ZsSlotRow m_slots[3];
};

#endif
