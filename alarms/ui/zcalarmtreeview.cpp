#include "zcalarmtreeview.h"

#include "zaalarmtreemodel.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcalarmsettingsdialog.h"
#include "zcrowcontextmenu.h"

#include <QAction>
#include <QMouseEvent>

ZcAlarmTreeView::ZcAlarmTreeView(QWidget* parent)
    : QTreeView(parent)
    , m_contextMenu(new ZcRowContextMenu())
{
    connect(m_contextMenu->settingsAction(), &QAction::triggered, this, &ZcAlarmTreeView::onContextMenuSettings);
    connect(m_contextMenu->removeAction(), &QAction::triggered, this, &ZcAlarmTreeView::onContextMenuRemove);
}

ZcAlarmTreeView::~ZcAlarmTreeView()
{
    delete m_contextMenu;
}

QMenu* ZcAlarmTreeView::contextMenu() const
{
    return m_contextMenu;
}

QRect ZcAlarmTreeView::checkSquare(const QModelIndex& index) const
{
    const QRect cell = visualRect(index);
    return QRect(cell.topLeft(), QSize(16, 16));
}

void ZcAlarmTreeView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QModelIndex index = indexAt(event->pos());
        if (index.isValid() && index.column() == 0 && checkSquare(index).contains(event->pos())) {
            if (ZcAlarmInstance* instance = ZaAlarmTreeModel::instanceAt(index)) {
                instance->setG_isActive(!instance->g_isActive());
                ZcAlarmManager::instance()->saveAlarm(instance);
                // The model reads the flag again when the view repaints.
                viewport()->update();
            }
        }
    } else if (event->button() == Qt::RightButton) {
        m_contextIndex = indexAt(event->pos());
        const ZcAlarmInstance* instance = ZaAlarmTreeModel::instanceAt(m_contextIndex);
        m_contextName = instance ? instance->a_name() : QString();
        if (!m_contextIndex.isValid())
            return;
        m_contextMenu->popup(event->globalPos());
    }
    QTreeView::mousePressEvent(event);
}

void ZcAlarmTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    if (index.column() == 0 && checkSquare(index).contains(event->pos()))
        return;
    if (ZcAlarmInstance* instance = ZaAlarmTreeModel::instanceAt(index))
        editAlarm(instance);
}

void ZcAlarmTreeView::editAlarm(ZcAlarmInstance* instance)
{
    ZcAlarmSettingsDialog dialog(instance, isVisible() ? this : nullptr);
    dialog.exec();
}

ZcAlarmInstance* ZcAlarmTreeView::contextInstance() const
{
    if (!m_contextIndex.isValid() || m_contextName.isEmpty())
        return nullptr;
    return ZcAlarmManager::instance()->findAlarm(m_contextName);
}

void ZcAlarmTreeView::onContextMenuSettings(bool)
{
    if (ZcAlarmInstance* instance = contextInstance())
        editAlarm(instance);
}

void ZcAlarmTreeView::onContextMenuRemove(bool)
{
    if (ZcAlarmInstance* instance = contextInstance())
        ZcAlarmManager::instance()->removeAlarm(instance);
}
