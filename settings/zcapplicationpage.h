#ifndef ZCAPPLICATIONPAGE_H
#define ZCAPPLICATIONPAGE_H

#include "zasettingspage.h"
#include "zccalendaroptions.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class ZcApplicationOptions;
class ZcLanguages;

namespace Ui {
class ZcApplicationPage;
}

// The Application page: launch at logon, the daily update check, the
// language, and the calendar popup's width, colours and add-on slots, each
// shown as its holder has it and changed there.
class ZcApplicationPage : public ZaSettingsPage
{
    Q_OBJECT

public:
    ZcApplicationPage(ZcApplicationOptions* options, ZcLanguages* languages, ZcCalendarOptions* calendarOptions,
                      QObject* parent = nullptr);
    ~ZcApplicationPage() override;

    // The page's controls, made when the page is built.
    Ui::ZcApplicationPage* form() const { return ui; }

    QIcon icon() const override;
    QString title() const override;
    void retranslate() override;

public slots:
    void on_languageComboBox_currentIndexChanged(int index);

protected:
    QWidget* build() override;

private:
    struct ZsSlotRow {
        QLabel* label;
        QCheckBox* show;
        QComboBox* box;
        QPushButton* customize;
    };

    void showOptions();
    void showLanguages();
    void bindCalendarOptions();
    // The slot's controls as the options hold it. Its customize button follows
    // the shown add-on; a hidden slot keeps the button as it was.
    void showSlot(ZcCalendarOptions::ZeSlot slot);
    void onShowChanged(ZcCalendarOptions::ZeSlot slot, int state);
    void onSlotIndexChanged(ZcCalendarOptions::ZeSlot slot, int index);
    // The button of a slot's shown add-on with settings is enabled.
    void enableCustomize(ZcCalendarOptions::ZeSlot slot);

    Ui::ZcApplicationPage* ui;
    ZcApplicationOptions* m_options;
    ZcLanguages* m_languages;
    ZcCalendarOptions* m_calendarOptions;
    ZsSlotRow m_slots[3] = {};
};

#endif
