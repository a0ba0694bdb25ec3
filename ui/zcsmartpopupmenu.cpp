#include "zcsmartpopupmenu.h"

#include <QAction>
#include <QRegion>

namespace {
ZcSmartPopupMenu* s_hookedMenu = nullptr;

// The menu's open submenus and their open submenus.
QRegion openSubmenus(const QMenu* menu, int levels)
{
    QRegion region;
    if (levels <= 0)
        return region;
    const QList<QAction*> actions = menu->actions();
    for (const QAction* action : actions) {
        const QMenu* sub = action->menu();
        if (sub && sub->isVisible()) {
            region += sub->geometry();
            region += openSubmenus(sub, levels - 1);
        }
    }
    return region;
}
}

ZcSmartPopupMenu::ZcSmartPopupMenu(QWidget* parent) : QMenu(parent)
{
}

ZcSmartPopupMenu::ZcSmartPopupMenu(const QString& title, QWidget* parent) : QMenu(title, parent)
{
}

ZcSmartPopupMenu::~ZcSmartPopupMenu()
{
    removeMouseHook();
}

ZcSmartPopupMenu* ZcSmartPopupMenu::hookedMenu()
{
    return s_hookedMenu;
}

void ZcSmartPopupMenu::showEvent(QShowEvent* event)
{
    installMouseHook();
    QMenu::showEvent(event);
}

void ZcSmartPopupMenu::hideEvent(QHideEvent* event)
{
    removeMouseHook();
    QMenu::hideEvent(event);
}

void ZcSmartPopupMenu::installMouseHook()
{
    if (m_hook)
        removeMouseHook();
    // Only one menu is the hooked one: the last shown.
    if (s_hookedMenu && s_hookedMenu != this)
        s_hookedMenu->removeMouseHook();
    m_hook = MouseHook::install(&ZcSmartPopupMenu::popupMenuMouseHookProc);
    if (m_hook)
        s_hookedMenu = this;
}

void ZcSmartPopupMenu::removeMouseHook()
{
    if (!m_hook)
        return;
    MouseHook::remove(m_hook);
    m_hook = 0;
    if (s_hookedMenu == this)
        s_hookedMenu = nullptr;
}

long ZcSmartPopupMenu::popupMenuMouseHookProc(int code, unsigned message, const MouseHook::ZsMouseRecord* record)
{
    if (code < 0 || !record || !s_hookedMenu)
        return 0;
    if (message != MouseHook::WM_LBUTTONDOWN && message != MouseHook::WM_RBUTTONDOWN)
        return 0;
    ZcSmartPopupMenu* menu = s_hookedMenu;
    const QRegion region = openSubmenus(menu, 2);
    if (!menu->geometry().contains(record->pt) && !region.contains(record->pt) && menu->isVisible())
        menu->hide();
    return 0;
}
