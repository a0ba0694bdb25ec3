/*
 * A tree view that owns a row context menu, opens it on a right click over a row, and turns the
 * menu's Settings and Remove choices and left double clicks into the view's two signals. The
 * right-clicked row is kept as a persistent index, so a model reset before the user chooses leaves
 * it invalid and the choice emits nothing.
 */
#include "zctimezonestreeview.h"

#include "zcrowcontextmenu.h"

#include <QAction>
#include <QMouseEvent>

ZcTimezonesTreeView::ZcTimezonesTreeView(QWidget* parent)
    : QTreeView(parent),
      menu(new ZcRowContextMenu())
{
    connect(menu->settingsAction(), &QAction::triggered, this, &ZcTimezonesTreeView::onContextMenuSettings);
    connect(menu->removeAction(), &QAction::triggered, this, &ZcTimezonesTreeView::onContextMenuRemove);
}

ZcTimezonesTreeView::~ZcTimezonesTreeView()
{
    // The menu is created without a parent, so the view deletes it itself.
    delete menu;
}

QMenu* ZcTimezonesTreeView::contextMenu() const
{
    return menu;
}

void ZcTimezonesTreeView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        QTreeView::mousePressEvent(event);
        return;
    }
    pressedIndex = indexAt(event->pos());
    // A right click on empty space opens no menu and returns before the base handler, leaving the
    // selection as it was.
    if (!pressedIndex.isValid())
        return;
    menu->popup(event->globalPos());
    QTreeView::mousePressEvent(event);
}

void ZcTimezonesTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base handler is not called, so a double click never starts editing; it only asks for
    // settings on a row.
    if (event->button() == Qt::LeftButton && indexAt(event->pos()).isValid())
        emit contextMenuSettings();
}

void ZcTimezonesTreeView::onContextMenuSettings(bool)
{
    if (pressedIndex.isValid())
        emit contextMenuSettings();
}

void ZcTimezonesTreeView::onContextMenuRemove(bool)
{
    if (pressedIndex.isValid())
        emit contextMenuRemove();
}
