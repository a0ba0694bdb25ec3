#ifndef ZCTIMEZONESTREEVIEW_H
#define ZCTIMEZONESTREEVIEW_H

#include <QModelIndex>
#include <QTreeView>

class QMenu;
class ZcRowContextMenu;

// The list of time-zone lines: a double click or the context menu's
// "Settings..." asks to edit the row, "Remove" to remove it.
class ZcTimezonesTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit ZcTimezonesTreeView(QWidget* parent = nullptr);
    ~ZcTimezonesTreeView() override;

    QMenu* contextMenu() const;

signals:
    void contextMenuSettings();
    void contextMenuRemove();

public slots:
    void onContextMenuSettings(bool checked = false);
    void onContextMenuRemove(bool checked = false);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ZcRowContextMenu* menu;
    QPersistentModelIndex pressedIndex;
};

#endif
