#ifndef ZCROWCONTEXTMENU_H
#define ZCROWCONTEXTMENU_H

#include <QMenu>

class QAction;

// The context menu of a list row: "Settings...", a separator and "Remove".
// It sets its texts again on a language change.
class ZcRowContextMenu : public QMenu
{
    Q_OBJECT

public:
    explicit ZcRowContextMenu(QWidget* parent = nullptr);

    QAction* settingsAction() const { return m_settingsAction; }
    QAction* removeAction() const { return m_removeAction; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QAction* m_settingsAction;
    QAction* m_removeAction;
};

#endif
