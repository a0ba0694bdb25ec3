/*
 * A settings page that wraps a single ZcTodosWidget, created in build(), and forwards that
 * widget's saveSettings signal to the settings document's saveSettings.
 */
#include "zctodospage.h"

#include "pageformhelpers.h"
#include "zclazyiconengine.h"
#include "zcsettingsdocument.h"
#include "zctodoswidget.h"

#include <QBoxLayout>
#include <QCoreApplication>

ZcTodosPage::ZcTodosPage(ZcSettingsDocument* settings, QObject* parent)
    : ZaSettingsPage(parent), m_settings(settings)
{
}

QIcon ZcTodosPage::icon() const
{
    return ZcLazyIconEngine::icon(QStringLiteral(":/Images/TodosIcon_48.png"));
}

QString ZcTodosPage::title() const
{
    return QCoreApplication::translate("ZcMainWindow", "Todos");
}

ZcTodosWidget* ZcTodosPage::todosWidget()
{
    // widget() is called only so that the page has been built before m_todos is read; otherwise
    // m_todos could still be null.
    widget();
    return m_todos;
}

QWidget* ZcTodosPage::build()
{
    QWidget* page = PageForm::emptyPage("todosTab");
    m_todos = new ZcTodosWidget();
    connect(m_todos, &ZcTodosWidget::saveSettings, m_settings, &ZcSettingsDocument::saveSettings);
    // The widget goes in at index 0, in front of whatever emptyPage put in the layout.
    static_cast<QBoxLayout*>(page->layout())->insertWidget(0, m_todos);
    return page;
}
