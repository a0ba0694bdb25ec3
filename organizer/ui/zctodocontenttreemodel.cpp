/*
 * Exposes the to-do manager's current list as a flat model with three columns: running number,
 * text and priority. Rows are looked up in the manager on every call, so after the manager
 * changes, the view has to be reset. Only the text of an open to-do can be edited, and an edit
 * renames it through the manager. Colours and row heights depend on the view given through
 * setView. Without a view, those roles stay empty.
 */
#include "zctodocontenttreemodel.h"

#include "zclazyiconengine.h"
#include "zcnotetreemodel.h"
#include "zctimesource.h"
#include "zctodo.h"
#include "zctodomanager.h"

#include <QFontMetrics>
#include <QTreeView>

ZcTodoContentTreeModel::ZcTodoContentTreeModel(QObject* parent)
    : ZaFlatListModel(parent)
    , m_priorityIcons{ZcLazyIconEngine::icon(QStringLiteral(":/Images/LowPriorityIcon_16.png")),
                      ZcLazyIconEngine::icon(QStringLiteral(":/Images/NormalPriorityIcon_16.png")),
                      ZcLazyIconEngine::icon(QStringLiteral(":/Images/HighPriorityIcon_16.png"))}
{
    retranslateUi();
}

void ZcTodoContentTreeModel::setView(QTreeView* view)
{
    m_view = view;
}

void ZcTodoContentTreeModel::retranslateUi()
{
    setHeaders({tr("No."), tr("Todo"), tr("Priority")});
}

void* ZcTodoContentTreeModel::rowRecord(int row) const
{
    return ZcTodoManager::instance()->todoAt(row);
}

int ZcTodoContentTreeModel::recordCount() const
{
    return ZcTodoManager::instance()->todoCount();
}

ZcTodo* ZcTodoContentTreeModel::todo(const QModelIndex& index) const
{
    return static_cast<ZcTodo*>(record(index));
}

QModelIndex ZcTodoContentTreeModel::indexOf(ZcTodo* todo) const
{
    // Points at the text column, the one the view edits.
    return index(ZcTodoManager::instance()->indexOf(todo), 1);
}

Qt::ItemFlags ZcTodoContentTreeModel::flags(const QModelIndex& index) const
{
    const ZcTodo* found = todo(index);
    if (!found)
        return Qt::NoItemFlags;
    // Completed to-dos stay selectable but are never editable, which matches setData refusing
    // them.
    if (index.column() == 1 && !found->isCompleted())
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant ZcTodoContentTreeModel::data(const QModelIndex& index, int role) const
{
    const ZcTodo* found = todo(index);
    if (!found)
        return QVariant();
    const int column = index.column();
    // The view shows a completed to-do's text in a label of its own.
    if (column == 1 && found->isCompleted())
        return QVariant();

    // Completed rows use the view's text colour at half transparency. Open to-dos dated before
    // today get half-transparent red text, and their other columns are dimmed. All other rows keep
    // the default colour.
    if (role == Qt::ForegroundRole) {
        if (!m_view)
            return QVariant();
        QColor text = m_view->palette().text().color();
        if (found->isCompleted()) {
            text.setAlpha(128);
            return text;
        }
        if (found->date() < ZcTimeSource::today()) {
            if (column == 1)
                return QColor(255, 0, 0, 128);
            text.setAlpha(128);
            return text;
        }
        return QVariant();
    }
    if (role == Qt::SizeHintRole) {
        if (column != 1 || !m_view)
            return QVariant();
        // The height follows the text wrapped at column 1's current width, so resizing that column
        // changes the row heights.
        return ZcNoteTreeModel::rowSizeHint(found->text(), m_view->columnWidth(1), QFontMetrics(m_view->font()));
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (column) {
        case 0:
            // The count is one-based: row 0 shows 1.
            return index.row() + 1;
        case 1:
            return found->text();
        case 2:
            switch (found->priority()) {
            case 1:
                return tr("Low");
            case 2:
                return tr("Normal");
            case 3:
                return tr("High");
            default:
                return QVariant();
            }
        default:
            return QVariant();
        }
    }
    if (role == Qt::DecorationRole && column == 2) {
        const int priority = found->priority();
        // Priorities outside 1 to 3 get no icon, just as they get no display text.
        if (priority >= 1 && priority <= 3)
            return m_priorityIcons[priority - 1];
    }
    return QVariant();
}

bool ZcTodoContentTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    ZcTodo* found = todo(index);
    // Only edit-role writes to an open to-do are taken. Anything else returns false and changes
    // nothing.
    if (role != Qt::EditRole || !found || found->isCompleted())
        return false;
    ZcTodoManager::instance()->renameTodo(found, value.toString());
    // Only the edited cell is announced, because the rename itself is held by the manager.
    emit dataChanged(index, index);
    return true;
}
