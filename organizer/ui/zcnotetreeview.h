#ifndef ZCNOTETREEVIEW_H
#define ZCNOTETREEVIEW_H

#include <QModelIndex>
#include <QTreeView>

class QAction;
class QMenu;
class ZcFlickCharm;
struct ZsNoteEntry;

// The list of notes and diary entries: a context menu to edit or remove,
// double-click editing, fixed columns around a stretching excerpt. Hidden
// (another page of the window shows), it asks no row for its height.
class ZcNoteTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit ZcNoteTreeView(QWidget* parent = nullptr);

    QMenu* contextMenu() const { return m_contextMenu; }
    QModelIndex contextIndex() const { return m_contextIndex; }
    void setModel(QAbstractItemModel* model) override;

public slots:
    void onContextMenuEdit(bool checked = false);
    void onContextMenuRemove(bool checked = false);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void updateGeometries() override;

private:
    ZsNoteEntry* contextEntry() const;
    void layoutColumns();

    QMenu* m_contextMenu;
    QModelIndex m_contextIndex;
    QAction* m_editAction;
    QAction* m_removeAction;
    ZcFlickCharm* m_flickCharm;
    // Laid out while hidden: the scroll bars wait for the show.
    bool m_geometriesPending = false;
};

#endif
