/*
 * Supplies the Notes settings page: its icon, its translated title, and a page that is built on
 * demand. The built page holds a notes widget whose saveSettings requests go to the shared
 * settings document.
 */
#include "zcnotespage.h"

#include "pageformhelpers.h"
#include "zclazyiconengine.h"
#include "zcnoteswidget.h"
#include "zcsettingsdocument.h"

#include <QBoxLayout>
#include <QCoreApplication>

ZcNotesPage::ZcNotesPage(ZcSettingsDocument* settings, QObject* parent)
    : ZaSettingsPage(parent), m_settings(settings)
{
}

QIcon ZcNotesPage::icon() const
{
    return ZcLazyIconEngine::icon(QStringLiteral(":/Images/DiaryNotesIcon_48.png"));
}

QString ZcNotesPage::title() const
{
    return QCoreApplication::translate("ZcMainWindow", "Notes");
}

ZcNotesWidget* ZcNotesPage::notesWidget()
{
    // widget() is called only for its effect, so that m_notes is set before it is returned.
    widget();
    return m_notes;
}

QWidget* ZcNotesPage::build()
{
    QWidget* page = PageForm::emptyPage("notesTab");
    m_notes = new ZcNotesWidget();
    m_notes->setDialogOwner(settingsWindow());
    connect(m_notes, &ZcNotesWidget::saveSettings, m_settings, &ZcSettingsDocument::saveSettings);
    // The notes widget is inserted at index 0, so it sits at the top of the empty page's layout.
    static_cast<QBoxLayout*>(page->layout())->insertWidget(0, m_notes);
    return page;
}
