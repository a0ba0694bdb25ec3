/*
 * Builds a page's widget lazily on the first widget() call and keeps it in a guarded pointer, so a
 * widget deleted elsewhere reads as null and is rebuilt on the next call.
 */
#include "zasettingspage.h"

#include <QWidget>

ZaSettingsPage::ZaSettingsPage(QObject* parent) : QObject(parent)
{
}

// A widget not taken into a window is the page's own.
ZaSettingsPage::~ZaSettingsPage()
{
    if (m_widget && !m_widget->parent())
        delete m_widget.data();
}

QWidget* ZaSettingsPage::widget()
{
    if (!m_widget)
        m_widget = build();
    return m_widget;
}

QWidget* ZaSettingsPage::dialogParent() const
{
    QWidget* window = m_widget ? m_widget->window() : nullptr;
    return window && window->isVisible() ? window : settingsWindow();
}

QWidget* ZaSettingsPage::settingsWindow() const
{
    return qobject_cast<QWidget*>(parent());
}
