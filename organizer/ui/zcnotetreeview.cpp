/*
 * Shows note and diary entries as a wrapped list, with a date delegate in column 0. A right-click
 * or a double-click stores the index under the mouse. The menu's Edit and Remove and the
 * double-click resolve that index through the note model at the moment they act, then hand the
 * entry's pk to the note manager. Column widths are laid out again when a model is set, when its
 * header texts change and when the view is resized. Geometry updates made while the view is hidden
 * wait for the next show.
 */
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
#include <QScrollBar>
#include <QStyle>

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
        // The index is kept before the menu pops up, because its actions read it later. A click on
        // empty space opens no menu and also skips the base handling.
        m_contextIndex = indexAt(event->pos());
        if (!m_contextIndex.isValid())
            return;
        // The popup does not block, and the press still goes on to the base view to select the
        // row.
        m_contextMenu->popup(event->globalPos());
    }
    QTreeView::mousePressEvent(event);
}

void ZcNoteTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Double-clicks with other buttons are swallowed, and the left one does not reach the base
    // view either.
    if (event->button() != Qt::LeftButton)
        return;
    m_contextIndex = indexAt(event->pos());
    if (const ZsNoteEntry* entry = contextEntry())
        ZcNoteManager::instance()->editEntry(entry->pk, parentWidget(), false);
}

void ZcNoteTreeView::setModel(QAbstractItemModel* model)
{
    QTreeView::setModel(model);
    // New header captions, as after a language change, can need different widths.
    if (model)
        connect(model, &QAbstractItemModel::headerDataChanged, this, &ZcNoteTreeView::layoutColumns);
    layoutColumns();
}

void ZcNoteTreeView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    layoutColumns();
}

// 120 pixels each, or what a longer caption needs, around the excerpt; in a
// narrow list the title and the tags give up width down to their captions
// before the excerpt's caption would be cut.
void ZcNoteTreeView::layoutColumns()
{
    // Take a 400-pixel viewport where the date caption is under 120, the title and tags captions
    // are 40 and the excerpt caption is 60. The designed widths sum to 360 and the spare is 80+80
    // = 160. shortBy is 360+60-400 = 20, so the title and the tags each give up 20*80/160 = 10 and
    // get 110. The date keeps 120, and the excerpt gets 400-340 = 60.
    const int excerpt = headerCaptionWidth(header(), 2);
    const int columns[3] = {0, 1, 3};
    int designed[3];
    int least[3];
    int designedSum = 0;
    int spare = 0;
    for (int i = 0; i < 3; ++i) {
        const int caption = headerCaptionWidth(header(), columns[i]);
        designed[i] = qMax(120, caption);
        // The date column gives up nothing.
        least[i] = columns[i] == 0 ? designed[i] : caption;
        designedSum += designed[i];
        spare += designed[i] - least[i];
    }
    const int shortBy = qBound(0, designedSum + excerpt - viewport()->width(), spare);
    int fixed = 0;
    for (int i = 0; i < 3; ++i) {
        // Each column gives up a share of shortBy in proportion to what it can spare. The product
        // is taken in 64 bits.
        const int width = designed[i] - (spare > 0 ? int(qint64(shortBy) * (designed[i] - least[i]) / spare) : 0);
        setColumnWidth(columns[i], width); // the last one stretches until the excerpt takes its share
        fixed += width;
    }
    setColumnWidth(2, qMax(excerpt, viewport()->width() - fixed));
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    // Narrower still, the date and the excerpt show and the list scrolls.
    setMinimumWidth(designed[0] + excerpt + scrollBar + 2 * frameWidth());
}

// The scroll range sums every row's height; a list nobody sees waits for its show.
void ZcNoteTreeView::updateGeometries()
{
    // While the view is hidden, only the flag is set; the base update, which sums every row's
    // height, waits.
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
    // The deferred update runs once the view is shown.
    if (m_geometriesPending)
        updateGeometries();
}

void ZcNoteTreeView::onContextMenuEdit(bool)
{
    // The entry is looked up when the action fires. A row gone since then gives null, and nothing
    // happens.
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
        // The menu texts follow the language.
        m_editAction->setText(tr("Edit..."));
        m_removeAction->setText(tr("Remove"));
    }
    QTreeView::changeEvent(event);
}
