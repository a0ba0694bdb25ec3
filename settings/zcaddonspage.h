#ifndef ZCADDONSPAGE_H
#define ZCADDONSPAGE_H

#include "zccalendaroptions.h"

#include <QModelIndex>
#include <QObject>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class ZcAddonsTreeModel;
class ZcAddonsTreeView;
class ZcHourpaneWidget;
class ZiHourpaneAddon;

namespace Ui {
class ZcMainWindow;
}

// What the Add-ons page and the calendar options' controls do: switch and
// order the taskbar add-ons, and show and change the calendar's width,
// colours and add-on slots, held by the calendar options. Every change reaches
// the live clock at once and asks for a save (which the window skips while it
// loads its settings).
class ZcAddonsPage : public QObject
{
    Q_OBJECT

public:
    ZcAddonsPage(Ui::ZcMainWindow* form, ZcAddonsTreeView* view, ZcAddonsTreeModel* model,
                 ZcHourpaneWidget* clock, ZcCalendarOptions* calendarOptions, QObject* parent = nullptr);

    // The add-on of the list's current row, or null.
    ZiHourpaneAddon* currentAddon() const;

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
    struct ZsSlotRow {
        QLabel* label;
        QCheckBox* show;
        QComboBox* box;
        QPushButton* customize;
    };

    void changed(bool refresh);
    void moveCurrent(bool up);
    void bindCalendarOptions();
    // The slot's controls as the options hold it. Its customize button follows
    // the shown add-on; a hidden slot keeps the button as it was.
    void showSlot(ZcCalendarOptions::ZeSlot slot);
    void onShowChanged(ZcCalendarOptions::ZeSlot slot, int state);
    void onSlotIndexChanged(ZcCalendarOptions::ZeSlot slot, int index);
    // The button of a slot's shown add-on with settings is enabled.
    void enableCustomize(ZcCalendarOptions::ZeSlot slot);

    Ui::ZcMainWindow* ui;
    ZcAddonsTreeView* m_view;
    ZcAddonsTreeModel* m_model;
    ZcHourpaneWidget* m_clock;
    ZcCalendarOptions* m_calendarOptions;
    ZsSlotRow m_slots[3];
};

#endif
