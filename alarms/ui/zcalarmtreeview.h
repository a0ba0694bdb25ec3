#ifndef ZCALARMTREEVIEW_H
#define ZCALARMTREEVIEW_H

#include <QMap>
#include <QModelIndex>
#include <QTreeView>

class QMenu;
class ZcAlarmInstance;
class ZcRowContextMenu;

// The list of one alarms tab: a click in the check square at the left of the
// first column switches an alarm on or off, a double click edits it, and the
// right button offers its settings and its removal.
class ZcAlarmTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit ZcAlarmTreeView(QWidget* parent = nullptr);
    ~ZcAlarmTreeView() override;

    // The 16 x 16 square at the top left of a first-column cell.
    QRect checkSquare(const QModelIndex& index) const;
    QMenu* contextMenu() const;
    QString contextName() const { return m_contextName; }
    // Takes the columns' widths as designed; in a narrower list the given
    // columns give up width, down to `least` each, before the list scrolls.
    // The list's least width follows.
    void setShrinkingColumns(const QMap<int, int>& least);

public slots:
    void onContextMenuSettings(bool checked = false);
    void onContextMenuRemove(bool checked = false);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The alarm settings dialog for an instance, run modally.
    void editAlarm(ZcAlarmInstance* instance);
    // The instance of the row last pressed with the right button, looked up
    // again by its name: it may have gone meanwhile.
    ZcAlarmInstance* contextInstance() const;

    // Fits the shrinking columns to the viewport.
    void fitColumns();

    ZcRowContextMenu* m_contextMenu;
    // Shrinking column: its designed and its least width.
    QMap<int, QPair<int, int>> m_shrinking;
    // The width last given to each shrinking column.
    QMap<int, int> m_applied;
    QModelIndex m_contextIndex;
    QString m_contextName;
};

#endif
