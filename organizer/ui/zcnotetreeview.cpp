#include "zcnotetreeview.h"

#include "formhelpers.h"
#include "formparts.h"
#include "zcflickcharm.h"
#include "zclazyiconengine.h"
#include "zcnotedatedelegate.h"
#include "zcnotemanager.h"
#include "zcnotetreemodel.h"
#include "zsnoteentry.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>

ZcNoteTreeView::ZcNoteTreeView(QWidget* parent)
    : QTreeView(parent)
    , m_contextMenu(new QMenu(this))
    , m_flickCharm(new ZcFlickCharm(this))
{
    setUpWrappedList(this);
    setItemDelegateForColumn(0, new ZcNoteDateDelegate(this));
    m_flickCharm->activateOn(this);

    m_editAction = m_contextMenu->addAction(ZcLazyIconEngine::icon(QStringLiteral(":/Images/EditIcon_16.png")), tr("Edit..."));
    m_contextMenu->addSeparator();
    m_removeAction = m_contextMenu->addAction(ZcLazyIconEngine::icon(QStringLiteral(":/Images/RemoveIcon_16.png")), tr("Remove"));
    connect(m_editAction, &QAction::triggered, this, &ZcNoteTreeView::onContextMenuEdit);
    connect(m_removeAction, &QAction::triggered, this, &ZcNoteTreeView::onContextMenuRemove);
}

ZsNoteEntry* ZcNoteTreeView::contextEntry() const
{
    const ZcNoteTreeModel* notes = qobject_cast<const ZcNoteTreeModel*>(model());
    return notes ? notes->entry(m_contextIndex) : nullptr;
}

void ZcNoteTreeView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        m_contextIndex = indexAt(event->pos());
        if (!m_contextIndex.isValid())
            return;
        m_contextMenu->popup(event->globalPos());
    }
    QTreeView::mousePressEvent(event);
}

void ZcNoteTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_contextIndex = indexAt(event->pos());
    if (const ZsNoteEntry* entry = contextEntry())
        ZcNoteManager::instance()->editEntry(entry->pk, parentWidget(), false);
}

void ZcNoteTreeView::setModel(QAbstractItemModel* model)
{
    QTreeView::setModel(model);
    if (model)
        connect(model, &QAbstractItemModel::headerDataChanged, this, &ZcNoteTreeView::layoutColumns);
    layoutColumns();
}

void ZcNoteTreeView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    layoutColumns();
}

// 120 pixels each, or what a longer caption needs, around the excerpt.
void ZcNoteTreeView::layoutColumns()
{
    int fixed = 0;
    for (int column : {0, 1, 3}) {
        const int width = qMax(120, headerCaptionWidth(header(), column));
        setColumnWidth(column, width); // the last one stretches until the excerpt takes its share
        fixed += width;
    }
    setColumnWidth(2, viewport()->width() - fixed);
}

// The scroll range sums every row's height; a list nobody sees waits for its show.
void ZcNoteTreeView::updateGeometries()
{
    if (!isVisible()) {
        m_geometriesPending = true;
        return;
    }
    m_geometriesPending = false;
    QTreeView::updateGeometries();
}

void ZcNoteTreeView::showEvent(QShowEvent* event)
{
    QTreeView::showEvent(event);
    if (m_geometriesPending)
        updateGeometries();
}

void ZcNoteTreeView::onContextMenuEdit(bool)
{
    if (const ZsNoteEntry* entry = contextEntry())
        ZcNoteManager::instance()->editEntry(entry->pk, parentWidget(), false);
}

void ZcNoteTreeView::onContextMenuRemove(bool)
{
    if (const ZsNoteEntry* entry = contextEntry())
        ZcNoteManager::instance()->removeEntry(entry->pk, parentWidget());
}

void ZcNoteTreeView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_editAction->setText(tr("Edit..."));
        m_removeAction->setText(tr("Remove"));
    }
    QTreeView::changeEvent(event);
}
