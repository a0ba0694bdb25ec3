#ifndef ZCTODOCONTENTTREEVIEW_H
#define ZCTODOCONTENTTREEVIEW_H

#include <QTreeView>

class QAction;
class QMenu;
class ZcFlickCharm;
class ZcTodo;

// The list of a day's to-dos: completed ones struck through with their
// comment, a context menu with the clipboard, removal, renaming, priorities,
// completion and postponing.
class ZcTodoContentTreeView : public QTreeView
{
    Q_OBJECT

public:
    static const char* const mimeType;

    explicit ZcTodoContentTreeView(QWidget* parent = nullptr);

    QMenu* contextMenu() const { return m_contextMenu; }
    // Opens and enables the context menu for the row at a view position.
    void showContextMenu(const QPoint& position, const QPoint& globalPosition);
    // Rebuilds the rows from the model, expanded, and paints them at once.
    void refresh();

signals:
    void contextMenuRemove();
    void contextMenuRename();
    void contextMenuLowPriority();
    void contextMenuNormalPriority();
    void contextMenuHighPriority();
    void contextMenuMarkAsComplete();
    void contextMenuPostponeForTomorrow();

public slots:
    void contextMenuCut();
    void contextMenuCopy();
    void contextMenuPaste();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void changeEvent(QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ZcTodo* currentTodo() const;
    void retranslateUi();

    ZcFlickCharm* m_flickCharm;
    QMenu* m_contextMenu;
    QMenu* m_priorityMenu;
    QAction* m_cutAction;
    QAction* m_copyAction;
    QAction* m_pasteAction;
    QAction* m_removeAction;
    QAction* m_renameAction;
    QAction* m_lowAction;
    QAction* m_normalAction;
    QAction* m_highAction;
    QAction* m_completeAction;
    QAction* m_postponeAction;
};

#endif
