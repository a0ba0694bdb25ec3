#ifndef ZCTODOSPAGE_H
#define ZCTODOSPAGE_H

#include "zasettingspage.h"

class ZcSettingsDocument;
class ZcTodosWidget;

// The To-dos page: the to-dos' own page widget. Its options are
// stored with the main settings document.
class ZcTodosPage : public ZaSettingsPage
{
    Q_OBJECT

public:
    explicit ZcTodosPage(ZcSettingsDocument* settings, QObject* parent = nullptr);

    QIcon icon() const override;
    QString title() const override;
    // The page's widget, made first.
    ZcTodosWidget* todosWidget();

protected:
    QWidget* build() override;

private:
    ZcSettingsDocument* m_settings;
    ZcTodosWidget* m_todos = nullptr;
};

#endif
