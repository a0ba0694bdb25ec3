#ifndef ZCCLOCKMENU_H
#define ZCCLOCKMENU_H

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class ZcHourpaneWidget;
class ZcMainWindow;
class ZcSmartPopupMenu;

// The taskbar clock's context menu: the settings window's pages and its
// shared menus (quick options, animation effect, skins, language), the Add
// entries that open the pages' dialogs, the quick reminders, About and Exit.
// Built once and handed to the clock; its own texts follow the language.
class ZcClockMenu : public QObject
{
    Q_OBJECT

public:
    ZcClockMenu(ZcMainWindow* window, ZcHourpaneWidget* clock, QObject* parent = nullptr);
    ~ZcClockMenu() override;

    QMenu* menu() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildAddMenu();
    // The notes page's two entries, once, as the Add menu first opens.
    void addNoteEntries();
    void retranslate();
    // The quick reminder of the "Remind me in" menu's entry.
    void remindMe(int entry);

    ZcMainWindow* m_window;
    ZcHourpaneWidget* m_clock;
    ZcSmartPopupMenu* trayMenu;
    QMenu* moreSettingsMenu;
    QMenu* quickOptionsMenu;
    QMenu* addMenu;
    QAction* addTimezoneAction = nullptr;
    QMenu* remindMeMenu;
    QList<QAction*> remindMeActions;
    // The add entries of the four alarm kinds, in tab order.
    QList<QAction*> alarmAddActions;
    bool noteEntriesAdded = false;
};

#endif
