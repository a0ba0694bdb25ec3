/*
 * A QMenu that closes on presses outside itself, seen through a global mouse hook, and keeps
 * itself and its submenus on their screen's work area. showEvent installs the hook, and hideEvent
 * and the destructor remove it. s_hookedMenu records the one menu whose hook is live, and the
 * static hook procedure reads it to test each press against that menu and two levels of open
 * submenus. The menu filters its own events and, once it shows, its submenus' events, placing each
 * as it shows and swallowing button events on the strip.
 */
#include "zcsmartpopupmenu.h"

#include "formhelpers.h"
#include "shellhelpers.h"

#include <QAction>
#include <QMouseEvent>
#include <QRegion>
#include <QScreen>

namespace {
// The hook procedure is static and finds its menu only through this pointer.
ZcSmartPopupMenu* s_hookedMenu = nullptr;

bool onStrip(const QPoint& point)
{
    return taskbarGeometry().rect.contains(point);
}

// The shown menu that opened the submenu.
QMenu* openParent(const QMenu* submenu)
{
    // A submenu's menuAction is associated with every menu it was added to. The visible one other
    // than the submenu is taken as its opener.
    for (QWidget* widget : submenu->menuAction()->associatedWidgets()) {
        auto* menu = qobject_cast<QMenu*>(widget);
        if (menu && menu != submenu && menu->isVisible())
            return menu;
    }
    return nullptr;
}

// The menu's open submenus and their open submenus.
QRegion openSubmenus(const QMenu* menu, int levels)
{
    QRegion region;
    // levels bounds the recursion. With 2, a press in a third level of open submenus counts as
    // outside.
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
    installEventFilter(this);
}

ZcSmartPopupMenu::ZcSmartPopupMenu(const QString& title, QWidget* parent) : QMenu(title, parent)
{
    installEventFilter(this);
}

ZcSmartPopupMenu::~ZcSmartPopupMenu()
{
    removeMouseHook();
}

ZcSmartPopupMenu* ZcSmartPopupMenu::hookedMenu()
{
    return s_hookedMenu;
}

bool ZcSmartPopupMenu::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Placed by the toolkit, not yet on the screen.
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            // A submenu gets the filter when its parent shows, before it can show itself, so its
            // own Show reaches keepOnWorkArea and, in turn, its own submenus get the filter.
            watchSubmenus(menu);
            keepOnWorkArea(menu);
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // The press or release on the strip is swallowed so it picks no entry, and the menu is
        // hidden instead.
        if (isVisible() && onStrip(static_cast<QMouseEvent*>(event)->globalPos())) {
            hide();
            return true;
        }
        break;
    default:
        break;
    }
    return QMenu::eventFilter(watched, event);
}

void ZcSmartPopupMenu::showEvent(QShowEvent* event)
{
    installMouseHook();
    QMenu::showEvent(event);
}

void ZcSmartPopupMenu::watchSubmenus(const QMenu* menu)
{
    for (const QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu())
            sub->installEventFilter(this);
    }
}

void ZcSmartPopupMenu::keepOnWorkArea(QMenu* menu) const
{
    // The screen the toolkit placed it on.
    const QScreen* screen = menu->screen();
    if (!screen)
        return;
    // The top menu has no opener and passes an empty rect. A submenu passes its opener's geometry
    // to menuOnArea.
    const QMenu* parent = menu == this ? nullptr : openParent(menu);
    const QRect placed = menuOnArea(menu->geometry(), parent ? parent->geometry() : QRect(), screenWorkArea(screen));
    if (placed.topLeft() != menu->pos())
        menu->move(placed.topLeft());
}

void ZcSmartPopupMenu::hideEvent(QHideEvent* event)
{
    removeMouseHook();
    QMenu::hideEvent(event);
}

void ZcSmartPopupMenu::installMouseHook()
{
    // A second show without a hide in between replaces the hook rather than holding two.
    if (m_hook)
        removeMouseHook();
    // Only one menu is the hooked one: the last shown.
    if (s_hookedMenu && s_hookedMenu != this)
        s_hookedMenu->removeMouseHook();
    // If install fails, m_hook stays 0 and this menu is not recorded as the hooked one.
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
    // Negative codes, missing records and times when no menu is hooked are passed over. Every path
    // returns 0.
    if (code < 0 || !record || !s_hookedMenu)
        return 0;
    if (message != MouseHook::WM_LBUTTONDOWN && message != MouseHook::WM_RBUTTONDOWN)
        return 0;
    ZcSmartPopupMenu* menu = s_hookedMenu;
    const QRegion region = openSubmenus(menu, 2);
    const bool inside = menu->geometry().contains(record->pt) || region.contains(record->pt);
    // A press on the strip hides the menu even when it falls inside the menu's own rect.
    if ((!inside || onStrip(record->pt)) && menu->isVisible())
        menu->hide();
    return 0;
}
