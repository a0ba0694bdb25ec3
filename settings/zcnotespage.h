#ifndef ZCNOTESPAGE_H
#define ZCNOTESPAGE_H

#include "zasettingspage.h"

class ZcSettingsDocument;
class ZcNotesWidget;

// The Notes page: the notes' and diary's own page widget. Its options are
// stored with the main settings document.
class ZcNotesPage : public ZaSettingsPage
{
    Q_OBJECT

public:
    explicit ZcNotesPage(ZcSettingsDocument* settings, QObject* parent = nullptr);

    QIcon icon() const override;
    QString title() const override;
    // The page's widget, made first.
    ZcNotesWidget* notesWidget();

protected:
    QWidget* build() override;

private:
    ZcSettingsDocument* m_settings;
    ZcNotesWidget* m_notes = nullptr;
};

#endif
