#include "zctimezonestreeview.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>

ZcTimezonesTreeView::ZcTimezonesTreeView(QWidget* parent)
    : QTreeView(parent),
      menu(new QMenu())
{
    settingsAction = menu->addAction(QString());
    menu->addSeparator();
    removeAction = menu->addAction(QString());
    connect(settingsAction, &QAction::triggered, this, &ZcTimezonesTreeView::onContextMenuSettings);
    connect(removeAction, &QAction::triggered, this, &ZcTimezonesTreeView::onContextMenuRemove);
    retranslateUi();
}

ZcTimezonesTreeView::~ZcTimezonesTreeView()
{
    delete menu;
}

void ZcTimezonesTreeView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        QTreeView::mousePressEvent(event);
        return;
    }
    pressedIndex = indexAt(event->pos());
    if (!pressedIndex.isValid())
        return;
    menu->popup(event->globalPos());
    QTreeView::mousePressEvent(event);
}

void ZcTimezonesTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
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

void ZcTimezonesTreeView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    else
        QTreeView::changeEvent(event);
}

void ZcTimezonesTreeView::retranslateUi()
{
    settingsAction->setText(tr("Settings..."));
    removeAction->setText(tr("Remove"));
}
