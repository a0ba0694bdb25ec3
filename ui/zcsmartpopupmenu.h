#ifndef ZCSMARTPOPUPMENU_H
#define ZCSMARTPOPUPMENU_H

#include "mousehook.h"

#include <QMenu>

// A popup menu that closes when a left or right button is pressed anywhere
// outside it and its open submenus (two levels deep), seen through the global
// mouse hook, or on the taskbar strip. It holds the hook exactly while it is
// shown. It and its submenus, at any depth, open on the work area of their
// screen, never over the strip; a press on the strip chooses no entry.
class ZcSmartPopupMenu : public QMenu
{
    Q_OBJECT
public:
    explicit ZcSmartPopupMenu(QWidget* parent = nullptr);
    ZcSmartPopupMenu(const QString& title, QWidget* parent = nullptr);
    ~ZcSmartPopupMenu() override;

    bool hasMouseHook() const { return m_hook != 0; }
    // The menu whose hook is installed, null when none.
    static ZcSmartPopupMenu* hookedMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Watches the submenus of menu, before any of them shows.
    void watchSubmenus(const QMenu* menu);
    // Moves the menu, about to show, onto its screen's work area.
    void keepOnWorkArea(QMenu* menu) const;
    void installMouseHook();
    void removeMouseHook();
    static long popupMenuMouseHookProc(int code, unsigned message, const MouseHook::ZsMouseRecord* record);

    MouseHook::HookHandle m_hook = 0;
};

#endif
