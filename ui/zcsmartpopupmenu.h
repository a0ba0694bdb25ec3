#ifndef ZCSMARTPOPUPMENU_H
#define ZCSMARTPOPUPMENU_H

#include "mousehook.h"

#include <QMenu>

// A popup menu that closes when a left or right button is pressed anywhere
// outside it and its open submenus (two levels deep), seen through the global
// mouse hook. It holds the hook exactly while it is shown.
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
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void installMouseHook();
    void removeMouseHook();
    static long popupMenuMouseHookProc(int code, unsigned message, const MouseHook::ZsMouseRecord* record);

    MouseHook::HookHandle m_hook = 0;
};

#endif
