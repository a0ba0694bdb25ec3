/*
 * Shows a tab's alarms with mouse handling on top of QTreeView. A left click in a row's check
 * square flips the alarm's active flag and saves it through the alarm manager. A double click
 * elsewhere opens the settings dialog, and a right press remembers the row and pops up the row
 * menu, whose two actions then act on that row. The row is remembered by index and alarm name, and
 * the alarm is looked up again by name when an action fires. Separately, setShrinkingColumns
 * records designed and least widths, and fitColumns narrows those columns again on every resize.
 */
#include "zcalarmtreeview.h"

#include "zaalarmtreemodel.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcalarmsettingsdialog.h"
#include "zcrowcontextmenu.h"

#include <QAction>
#include <QHeaderView>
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
    // The menu is made without a parent, so the view deletes it here.
    delete m_contextMenu;
}

QMenu* ZcAlarmTreeView::contextMenu() const
{
    return m_contextMenu;
}

// Reads the current section sizes as the designed widths, so call it while the columns still have
// them; a least width above the designed one gives nothing. The list's least width drops by the
// total the columns may give, and earlier applied widths are forgotten so every column is fitted
// afresh.
void ZcAlarmTreeView::setShrinkingColumns(const QMap<int, int>& least)
{
    m_shrinking.clear();
    m_applied.clear();
    int given = 0;
    for (auto it = least.cbegin(); it != least.cend(); ++it) {
        const int designed = header()->sectionSize(it.key());
        const int floor = qMin(designed, it.value());
        m_shrinking.insert(it.key(), qMakePair(designed, floor));
        given += designed - floor;
    }
    setMinimumWidth(qMax(0, minimumWidth() - given));
    fitColumns();
}

void ZcAlarmTreeView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    fitColumns();
}

void ZcAlarmTreeView::fitColumns()
{
    if (m_shrinking.isEmpty())
        return;
    // What the list is short of its designed widths, taken from the shrinking
    // columns in proportion to what each may give.
    QHeaderView* head = header();
    int designed = 0;
    int spare = 0;
    for (int section = 0; section < head->count(); ++section) {
        if (head->isSectionHidden(section))
            continue;
        // Shrinking columns count at their designed width, not their present one, so the result
        // does not depend on earlier shrinking.
        if (m_shrinking.contains(section)) {
            designed += m_shrinking.value(section).first;
            spare += m_shrinking.value(section).first - m_shrinking.value(section).second;
        } else if (!(head->stretchLastSection() && head->visualIndex(section) == head->count() - 1)) {
            designed += head->sectionSize(section);
        }
    }
    // The room the list's own least width leaves beyond the shrinking columns at their floor, the
    // other columns and the frame, kept for the stretched last column; zero when no least width is
    // set.
    const int lastRoom = minimumWidth() > 0 ? minimumWidth() - (designed - spare) - (width() - viewport()->width()) : 0;
    // Example: columns 1 at 200/100 and 3 at 150/100 plus 300 of others give designed 650 and
    // spare 150; in a 550 viewport shortBy is 100, so column 1 loses 100*100/150 = 66 and column 3
    // loses 50*100/150 = 33.
    const int shortBy = qBound(0, designed + qMax(0, lastRoom) - viewport()->width(), spare);
    for (auto it = m_shrinking.cbegin(); it != m_shrinking.cend(); ++it) {
        // A column the user sized stays as he left it.
        const int section = it.key();
        if (m_applied.contains(section) && head->sectionSize(section) != m_applied.value(section))
            continue;
        const int give = it.value().first - it.value().second;
        // The 64-bit product keeps shortBy times give from overflowing; the division rounds down,
        // so the total taken may fall a pixel or so short of shortBy.
        const int taken = spare > 0 ? int(qint64(shortBy) * give / spare) : 0;
        head->resizeSection(section, it.value().first - taken);
        // Records the width the header actually kept, which the user-sized check above compares
        // with.
        m_applied.insert(section, head->sectionSize(section));
    }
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
        // Only a press inside the check square of column 0 toggles; every left press still goes on
        // to the base class for selection.
        if (index.isValid() && index.column() == 0 && checkSquare(index).contains(event->pos())) {
            if (ZcAlarmInstance* instance = ZaAlarmTreeModel::instanceAt(index)) {
                instance->setG_isActive(!instance->g_isActive());
                ZcAlarmManager::instance()->saveAlarm(instance);
                // The model reads the flag again when the view repaints.
                viewport()->update();
            }
        }
    } else if (event->button() == Qt::RightButton) {
        // The name is stored as well, since the index alone cannot say which alarm it was once the
        // list changes.
        m_contextIndex = indexAt(event->pos());
        const ZcAlarmInstance* instance = ZaAlarmTreeModel::instanceAt(m_contextIndex);
        m_contextName = instance ? instance->a_name() : QString();
        // A press outside any row shows no menu and skips the base handler.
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
    // A double click on the check square opens no editor; its presses have already toggled the
    // alarm.
    if (index.column() == 0 && checkSquare(index).contains(event->pos()))
        return;
    if (ZcAlarmInstance* instance = ZaAlarmTreeModel::instanceAt(index))
        editAlarm(instance);
}

void ZcAlarmTreeView::editAlarm(ZcAlarmInstance* instance)
{
    // A hidden view is not made the dialog's parent, so the dialog is then a window of its own.
    ZcAlarmSettingsDialog dialog(instance, isVisible() ? this : nullptr);
    dialog.exec();
}

ZcAlarmInstance* ZcAlarmTreeView::contextInstance() const
{
    // Null when the press hit no row or a row without an alarm; otherwise the manager's lookup by
    // the stored name.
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
