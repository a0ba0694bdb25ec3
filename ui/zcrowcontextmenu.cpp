/*
 * Creates the two actions with empty texts and fills them in retranslateUi. That runs from the
 * constructor and again on each LanguageChange, so the texts follow the installed translation.
 */
#include "zcrowcontextmenu.h"

#include <QAction>
#include <QEvent>

ZcRowContextMenu::ZcRowContextMenu(QWidget* parent)
    : QMenu(parent)
{
    m_settingsAction = addAction(QString());
    addSeparator();
    m_removeAction = addAction(QString());
    retranslateUi();
}

void ZcRowContextMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMenu::changeEvent(event);
}

void ZcRowContextMenu::retranslateUi()
{
    m_settingsAction->setText(tr("Settings..."));
    m_removeAction->setText(tr("Remove"));
}
