/*
 * Builds the Application page's widget tree in code rather than from a form file. The page is a
 * vertical stack of two group boxes and a spacer: a general group of icon-led rows for the two
 * check boxes and the language combo, and a calendar group laid out on a grid. setupUi stores each
 * control in the matching public pointer so the page can reach it, and ends by calling
 * retranslateUi. retranslateUi dereferences every one of those pointers, so it may only run after
 * setupUi.
 */
#include "zcapplicationpageform.h"

#include "pageformhelpers.h"
#include "zcwraprowlayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

using namespace PageForm;

namespace Ui {

void ZcApplicationPage::setupUi()
{
    // The page widget has no parent, so it lives only as long as whoever takes it keeps it.
    applicationTab = named(new QWidget(), "applicationTab");
    QVBoxLayout* page = named(boxLayout<QVBoxLayout>(applicationTab), "applicationTabLayout");

    appSettingsGroupBox = pageGroupBox(applicationTab, "appSettingsGroupBox");
    QVBoxLayout* general = boxLayout<QVBoxLayout>(appSettingsGroupBox);
    launchOnStartupCheckBox = checkBox(appSettingsGroupBox, "launchOnStartupCheckBox");
    checkUpdatesDailyCheckBox = checkBox(appSettingsGroupBox, "checkUpdatesDailyCheckBox");
    languageLabel = named(new QLabel(appSettingsGroupBox), "languageLabel");
    languageLabel->setMinimumWidth(70);
    languageComboBox = named(new QComboBox(appSettingsGroupBox), "languageComboBox");
    languageComboBox->setMinimumWidth(140);
    general->addLayout(iconRow(appSettingsGroupBox, ":/Images/RunOnStartupIcon_28.png", launchOnStartupCheckBox));
    general->addLayout(iconRow(appSettingsGroupBox, ":/Images/UpdatesIcon_28.png", checkUpdatesDailyCheckBox));
    QHBoxLayout* languageRow = iconRow(appSettingsGroupBox, ":/Images/LanguageIcon_28.png", languageLabel);
    languageRow->addWidget(languageComboBox);
    languageRow->addItem(horizontalSpacer());
    general->addLayout(languageRow);
    setTitleWeights(appSettingsGroupBox);

    appCalendarGroupBox = pageGroupBox(applicationTab, "appCalendarGroupBox");
    QGridLayout* calendar = boxLayout<QGridLayout>(appCalendarGroupBox);
    calendarWidthLabel = named(new QLabel(appCalendarGroupBox), "calendarWidthLabel");
    calendarWidthSpinBox = named(new QSpinBox(appCalendarGroupBox), "calendarWidthSpinBox");
    // The same 250 to 500 bounds that ZcCalendarOptions::setWidth clamps to, so the spin box
    // cannot offer a width the options would change.
    calendarWidthSpinBox->setRange(250, 500);
    calendarWidthSpinBox->setSingleStep(1);
    calendarWidthSpinBox->setMinimumWidth(60);
    calendarInvertFontColorCheckBox = checkBox(appCalendarGroupBox, "calendarInvertFontColorCheckBox");
    QHBoxLayout* widthRow = iconRow(appCalendarGroupBox, ":/Images/WidthIcon_28.png", calendarWidthLabel);
    widthRow->addWidget(calendarWidthSpinBox);
    widthRow->addItem(horizontalSpacer(QSizePolicy::Preferred));
    // The colour option goes on below the width where a language needs more room.
    auto* widthWrap = named(new ZcWrapRowLayout, "widthLayout");
    // Using the row's own spacing keeps the gap between the width row and the colour row the same
    // as the gaps inside the row, whether or not they wrap.
    widthWrap->setSpacing(widthRow->spacing());
    widthWrap->addLayout(widthRow);
    widthWrap->addLayout(
        iconRow(appCalendarGroupBox, ":/Images/InvertFontColorIcon_28.png", calendarInvertFontColorCheckBox));
    // Row 0 of the grid, spanning columns 0 to 4, so the width and colour controls sit above all
    // three slot rows and are not squeezed into one grid column.
    calendar->addLayout(widthWrap, 0, 0, 1, 5);

    // Each entry names the four members to fill and the object names to give the controls; entry
    // order is top, middle, bottom, and it decides which grid row each slot gets.
    struct Slot {
        QLabel** label;
        QCheckBox** check;
        QComboBox** combo;
        QPushButton** button;
        const char* names[4];
        const char* picture;
    } calendarSlots[] = {
        {&showTopAddonLabel, &showTopAddonCheckBox, &topAddonComboBox, &topAddonCustomizePushButton,
         {"showTopAddonLabel", "showTopAddonCheckBox", "topAddonComboBox", "topAddonCustomizePushButton"},
         ":/Images/TopPluginIcon_28.png"},
        {&showMiddleAddonLabel, &showMiddleAddonCheckBox, &middleAddonComboBox, &middleAddonCustomizePushButton,
         {"showMiddleAddonLabel", "showMiddleAddonCheckBox", "middleAddonComboBox", "middleAddonCustomizePushButton"},
         ":/Images/MiddlePluginIcon_28.png"},
        {&showBottomAddonLabel, &showBottomAddonCheckBox, &bottomAddonComboBox, &bottomAddonCustomizePushButton,
         {"showBottomAddonLabel", "showBottomAddonCheckBox", "bottomAddonComboBox", "bottomAddonCustomizePushButton"},
         ":/Images/BottomPluginIcon_28.png"},
    };
    // Slot rows start at 1 because row 0 holds the width wrap, so top, middle and bottom land on
    // rows 1, 2 and 3.
    int row = 1;
    for (const Slot& slot : calendarSlots) {
        // Columns are fixed: 0 icon label, 1 show check box, 2 add-on combo, 3 customize button.
        QLabel* label = named(iconLabel(appCalendarGroupBox, slot.picture), slot.names[0]);
        QCheckBox* check = checkBox(appCalendarGroupBox, slot.names[1]);
        QComboBox* combo = named(new QComboBox(appCalendarGroupBox), slot.names[2]);
        combo->setMinimumWidth(160);
        QPushButton* button = named(new QPushButton(appCalendarGroupBox), slot.names[3]);
        calendar->addWidget(label, row, 0);
        calendar->addWidget(check, row, 1);
        calendar->addWidget(combo, row, 2);
        calendar->addWidget(button, row, 3);
        *slot.label = label;
        *slot.check = check;
        *slot.combo = combo;
        *slot.button = button;
        ++row;
    }
    // One spacer in column 4 spanning rows 1 to 3 takes the spare width, so the slot controls stay
    // packed to the left instead of stretching.
    calendar->addItem(horizontalSpacer(), 1, 4, 3, 1);
    setTitleWeights(appCalendarGroupBox);

    page->addWidget(appSettingsGroupBox);
    page->addWidget(appCalendarGroupBox);
    page->addItem(verticalSpacer());
    // Called here so the controls already have their texts when the page is first shown; later
    // language changes call it again.
    retranslateUi();
}

// Every text is looked up in the "ZcMainWindow" translation context, so its translations must be
// filed under that context rather than under this class.
void ZcApplicationPage::retranslateUi()
{
    appSettingsGroupBox->setTitle(QCoreApplication::translate("ZcMainWindow", "General settings"));
    launchOnStartupCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Launch Quillet on startup"));
    checkUpdatesDailyCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Check for program updates daily"));
    languageLabel->setText(QCoreApplication::translate("ZcMainWindow", "Language"));
    appCalendarGroupBox->setTitle(QCoreApplication::translate("ZcMainWindow", "Calendar"));
    calendarWidthLabel->setText(QCoreApplication::translate("ZcMainWindow", "Calendar width"));
    calendarInvertFontColorCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Invert calendar font color"));
    showTopAddonLabel->setText(QString());
    showTopAddonCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Show top addon"));
    topAddonCustomizePushButton->setText(QCoreApplication::translate("ZcMainWindow", "Customize..."));
    showMiddleAddonLabel->setText(QString());
    showMiddleAddonCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Show middle addon"));
    middleAddonCustomizePushButton->setText(QCoreApplication::translate("ZcMainWindow", "Customize..."));
    showBottomAddonLabel->setText(QString());
    showBottomAddonCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Show bottom addon"));
    bottomAddonCustomizePushButton->setText(QCoreApplication::translate("ZcMainWindow", "Customize..."));
}

}
