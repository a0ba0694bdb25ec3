#ifndef ZCADDONSPAGE_H
#define ZCADDONSPAGE_H

#include "zasettingspage.h"

#include <QModelIndex>

class ZcAddonsTreeModel;
class ZcHourpaneWidget;
class ZcSettingsDocument;
class ZiHourpaneAddon;

namespace Ui {
class ZcAddonsPage;
}

// The Add-ons page: switch and order the taskbar clock's add-ons. The add-on
// host keeps their order; every change reaches the live clock at once and
// is saved.
class ZcAddonsPage : public ZaSettingsPage
{
    Q_OBJECT

public:
    ZcAddonsPage(ZcHourpaneWidget* clock, ZcSettingsDocument* settings, QObject* parent = nullptr);
    ~ZcAddonsPage() override;

    // The page's controls, made when the page is built.
    Ui::ZcAddonsPage* form() const { return ui; }

    QIcon icon() const override;
    QString title() const override;
    void retranslate() override;

    // The add-on of the list's current row, or null.
    ZiHourpaneAddon* currentAddon() const;

public slots:
    void onCurrentAddonSelectionChanged(const QModelIndex& current = QModelIndex(),
                                        const QModelIndex& previous = QModelIndex());
    void activateCurrent();
    void deactivateCurrent();
    void currentSettings();
    void moveCurrentUp();
    void moveCurrentDown();
    void onAddonSwitched(ZiHourpaneAddon* addon);

protected:
    QWidget* build() override;

private:
    void changed(bool refresh);
    void moveCurrent(bool up);

    Ui::ZcAddonsPage* ui;
    ZcHourpaneWidget* m_clock;
    ZcSettingsDocument* m_settings;
    ZcAddonsTreeModel* m_model = nullptr;
};

#endif
