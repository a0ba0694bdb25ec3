/*
 * A to-do list view with a right-click menu for cut, copy, paste, remove, rename, priority,
 * completion and postponing. Completed rows are drawn through label widgets. A right press opens
 * the menu straight from mousePressEvent. The menu first makes the row under the pointer current,
 * then enables each action from that to-do's state, the manager's date and the clipboard. The
 * actions read the current to-do back through the model, call the to-do manager and then reset the
 * view with refresh. Cut, copy and paste carry a to-do as its text and priority under a MIME type
 * of its own, and paste accepts only that format.
 */
#include "zctodocontenttreeview.h"

#include "formparts.h"
#include "zcflickcharm.h"
#include "zclazyiconengine.h"
#include "zconelinedelegate.h"
#include "zctimesource.h"
#include "zctodo.h"
#include "zctodocontenttreemodel.h"
#include "zctodomanager.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

// The clipboard format of a copied to-do. Both the Paste entry's enabling and contextMenuPaste
// check for it.
const char* const ZcTodoContentTreeView::mimeType = "application/todo";

ZcTodoContentTreeView::ZcTodoContentTreeView(QWidget* parent)
    : QTreeView(parent)
    , m_flickCharm(new ZcFlickCharm(this))
    , m_contextMenu(new QMenu(this))
{
    setUpWrappedList(this);
    // A to-do's text is edited on one line.
    setItemDelegateForColumn(1, new ZcOneLineDelegate(this));
    m_flickCharm->activateOn(this);

    // Builds an icon from a file name under the :/Images/ resource folder.
    const auto icon = [](const char* name) { return ZcLazyIconEngine::icon(QStringLiteral(":/Images/") + QLatin1String(name)); };
    m_cutAction = m_contextMenu->addAction(icon("CutIcon_16.png"), QString(), this, &ZcTodoContentTreeView::contextMenuCut);
    m_copyAction =
        m_contextMenu->addAction(icon("CopyIcon_16.png"), QString(), this, &ZcTodoContentTreeView::contextMenuCopy);
    m_pasteAction =
        m_contextMenu->addAction(icon("PasteIcon_16.png"), QString(), this, &ZcTodoContentTreeView::contextMenuPaste);
    m_contextMenu->addSeparator();
    m_removeAction = m_contextMenu->addAction(icon("RemoveIcon_16.png"), QString(), this,
                                              &ZcTodoContentTreeView::contextMenuRemove);
    m_contextMenu->addSeparator();
    m_renameAction = m_contextMenu->addAction(icon("RenameIcon_16.png"), QString(), this,
                                              &ZcTodoContentTreeView::contextMenuRename);
    m_priorityMenu = m_contextMenu->addMenu(QString());
    m_lowAction = m_priorityMenu->addAction(icon("LowPriorityIcon_16.png"), QString(), this,
                                            &ZcTodoContentTreeView::contextMenuLowPriority);
    m_normalAction = m_priorityMenu->addAction(icon("NormalPriorityIcon_16.png"), QString(), this,
                                               &ZcTodoContentTreeView::contextMenuNormalPriority);
    m_highAction = m_priorityMenu->addAction(icon("HighPriorityIcon_16.png"), QString(), this,
                                             &ZcTodoContentTreeView::contextMenuHighPriority);
    m_completeAction = m_contextMenu->addAction(icon("CompleteIcon_16.png"), QString(), this,
                                                &ZcTodoContentTreeView::contextMenuMarkAsComplete);
    m_postponeAction = m_contextMenu->addAction(icon("ArrowOutIcon_16.png"), QString(), this,
                                                &ZcTodoContentTreeView::contextMenuPostponeForTomorrow);
    // Actions are created with empty text and named here, so a language change only needs
    // retranslateUi again.
    retranslateUi();
}

void ZcTodoContentTreeView::retranslateUi()
{
    m_cutAction->setText(tr("Cut"));
    m_copyAction->setText(tr("Copy"));
    m_pasteAction->setText(tr("Paste"));
    m_removeAction->setText(tr("Remove"));
    m_renameAction->setText(tr("Rename..."));
    m_priorityMenu->setTitle(tr("Priority"));
    m_lowAction->setText(tr("Low"));
    m_normalAction->setText(tr("Normal"));
    m_highAction->setText(tr("High"));
    m_completeAction->setText(tr("Mark as complete"));
    m_postponeAction->setText(tr("Postpone for tomorrow"));
}

ZcTodo* ZcTodoContentTreeView::currentTodo() const
{
    const ZcTodoContentTreeModel* todos = qobject_cast<const ZcTodoContentTreeModel*>(model());
    // Null when the model is not a to-do model or no row is current.
    return todos ? todos->todo(currentIndex()) : nullptr;
}

void ZcTodoContentTreeView::refresh()
{
    // The rows are laid out again when next painted.
    reset();
    // Paints at once instead of waiting for the event loop.
    repaint();
}

void ZcTodoContentTreeView::showContextMenu(const QPoint& position, const QPoint& globalPosition)
{
    const QModelIndex index = indexAt(position);
    // Pressing outside every row clears the current index, so every action that needs a to-do is
    // disabled.
    if (index.isValid())
        setCurrentIndex(index);
    else
        setCurrentIndex(QModelIndex());
    const ZcTodo* todo = index.isValid() ? currentTodo() : nullptr;
    const QDate today = ZcTimeSource::today();
    const bool none = !todo;
    // True when the manager shows a day before today. On such a day nothing can be pasted, cut,
    // removed, renamed or reprioritised.
    const bool past = ZcTodoManager::instance()->date() < today;
    const bool done = todo && todo->isCompleted();
    const bool todays = todo && todo->date() == today;
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    const bool clip = clipboard && clipboard->hasFormat(QLatin1String(mimeType));
    // Example: a completed to-do on today's list is not open, so only Copy is enabled, plus Paste
    // if the clipboard holds a to-do.
    const bool open = !none && !past && !done;

    m_cutAction->setEnabled(open);
    m_copyAction->setEnabled(!none);
    m_pasteAction->setEnabled(!past && clip);
    m_removeAction->setEnabled(open);
    m_renameAction->setEnabled(open);
    m_priorityMenu->setEnabled(open);
    m_completeAction->setEnabled(open && todays);
    // Postponing needs a to-do that is dated today and not completed. Unlike the other entries, it
    // does not look at past.
    m_postponeAction->setEnabled(!none && !done && todays);
    m_contextMenu->popup(globalPosition);
}

void ZcTodoContentTreeView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // The base class never sees a right press, so the selection is left to showContextMenu.
        showContextMenu(event->pos(), event->globalPos());
        return;
    }
    QTreeView::mousePressEvent(event);
}

void ZcTodoContentTreeView::contextMenuCopy()
{
    const ZcTodo* todo = currentTodo();
    if (!todo)
        return;
    // The clipboard takes ownership of the MIME data once it is set.
    QMimeData* data = new QMimeData;
    data->setData(QLatin1String(mimeType), ZcTodo::clipboardData(todo->text(), todo->priority()));
    QApplication::clipboard()->setMimeData(data);
}

void ZcTodoContentTreeView::contextMenuCut()
{
    ZcTodo* todo = currentTodo();
    if (!todo)
        return;
    // Copies first, so the clipboard holds the to-do before the manager removes it. The pointer is
    // not used after the removal.
    contextMenuCopy();
    ZcTodoManager::instance()->removeTodo(todo);
    refresh();
}

void ZcTodoContentTreeView::contextMenuPaste()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(QLatin1String(mimeType)))
        return;
    QString text;
    int priority = 0;
    // A short or damaged record is refused.
    if (!ZcTodo::readClipboardData(data->data(QLatin1String(mimeType)), &text, &priority))
        return;
    // The manager adds the to-do with the copied text and priority, and the reset then shows the
    // new row.
    ZcTodoManager::instance()->addTodo(text, priority);
    refresh();
}

void ZcTodoContentTreeView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    // The number and priority columns are fixed at 40 and 150 pixels, and the text column takes
    // the rest. For example, a 600-pixel-wide view gives it 410.
    setColumnWidth(0, 40);
    setColumnWidth(2, 150);
    setColumnWidth(1, event->size().width() - 190);
}

void ZcTodoContentTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // A hidden list repaints nothing: its rows are laid out when it shows,
    // not to find the rectangles of the old and new current rows.
    if (!isVisible()) {
        // Skips QTreeView's handling and keeps only the base item-view bookkeeping.
        QAbstractItemView::currentChanged(current, previous);
        return;
    }
    QTreeView::currentChanged(current, previous);
}

void ZcTodoContentTreeView::changeEvent(QEvent* event)
{
    // Resets the view after renaming the actions, so cells such as the priority names are read
    // again in the new language. The event still goes on to the base class.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        refresh();
    }
    QTreeView::changeEvent(event);
}

void ZcTodoContentTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const ZcTodoContentTreeModel* todos = qobject_cast<const ZcTodoContentTreeModel*>(model());
    const ZcTodo* todo = todos ? todos->todo(index) : nullptr;
    const QModelIndex textIndex = todos ? todos->index(index.row(), 1) : QModelIndex();
    // A completed to-do's text cell gets one label, made only once. Later paints find it through
    // indexWidget and skip this block.
    if (todo && todo->isCompleted() && textIndex.isValid() && !indexWidget(textIndex)) {
        QLabel* label = new QLabel();
        QPalette palette = this->palette();
        QColor text = palette.text().color();
        text.setAlpha(128);
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::WindowText, text);
        label->setPalette(palette);
        label->setFont(font());
        label->setWordWrap(true);
        label->setMargin(5);
        // Mouse events pass through the label to the view, so clicks still select the row and open
        // the menu.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The label starts at the text column's width while it is placed. Its minimum is dropped
        // afterwards, so the column can still shrink it.
        label->setMinimumWidth(columnWidth(1));
        label->setTextFormat(Qt::RichText);
        // The to-do's own words are text, never markup.
        const QString comment = todo->comments().isEmpty() ? tr("No comments") : todo->comments();
        // Shows the struck-out text, then the comment (or "No comments") in green with its line
        // breaks kept, then the completion time as hh:mm in blue.
        label->setText(QStringLiteral("<s>%1</s><br /><font color=#0A0>%2</font><br /><font color=#00A>%3</font>")
                           .arg(todo->text().toHtmlEscaped(),
                                comment.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br />")),
                                tr("Complete time: %1")
                                    .arg(todo->completeTime().toString(QStringLiteral("hh:mm")))
                                    .toHtmlEscaped()));
        // setIndexWidget is not const, hence the cast inside this const paint method. The view
        // takes the label as its own.
        const_cast<ZcTodoContentTreeView*>(this)->setIndexWidget(textIndex, label);
        label->setMinimumWidth(0);
    }
    QTreeView::drawRow(painter, option, index);
}
