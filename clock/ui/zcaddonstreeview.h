#ifndef ZCADDONSTREEVIEW_H
#define ZCADDONSTREEVIEW_H

#include <QMenu>
#include <QTreeView>

class ZcAddonManager;
class ZiHourpaneAddon;

// Shows the add-ons list; a left press in a row's 16 x 16 check box square
// toggles the add-on, a right press opens the context menu.
class ZcAddonsTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit ZcAddonsTreeView(QWidget* parent = nullptr);
    ~ZcAddonsTreeView() override;

    void setModel(QAbstractItemModel* model) override;
    // The check box column's width; it and the name column grow for a longer caption.
    void setActiveColumnWidth(int width);

    QMenu* contextMenu() { return &m_contextMenu; }
    QAction* settingsAction() const { return m_settingsAction; }
    QAction* activateAction() const { return m_activateAction; }
    QAction* moveUpAction() const { return m_moveUpAction; }
    QAction* moveDownAction() const { return m_moveDownAction; }

signals:
    void addonAcivated(ZiHourpaneAddon* addon);
    void addonDeactivated(ZiHourpaneAddon* addon);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onContextMenuSettings(bool checked = false);
    void onContextMenuActivate(bool checked = false);
    void onContextMenuMoveUp(bool checked = false);
    void onContextMenuMoveDown(bool checked = false);

private:
    ZcAddonManager* addonManager() const;
    ZiHourpaneAddon* currentAddon() const;
    void toggle(ZiHourpaneAddon* addon);
    void retranslateUi();
    void fitColumns();

    QMenu m_contextMenu;
    QAction* m_settingsAction;
    QAction* m_moveUpAction;
    QAction* m_moveDownAction;
    QAction* m_activateAction;
    int m_activeColumnWidth = 0;
};

#endif
