/*
 * Builds the Clock page's widgets in code: four group boxes (General, Advanced, Colors, Sound)
 * stacked in a column beside a fixed-width skin browser, both held in a wrap row that can move the
 * browser below. Each control is parented to its group box and given an object name with named().
 * setupUi creates everything and ends by calling retranslateUi, which sets every text and refills
 * the two lists; retranslateUi needs those widgets to exist. The list entries must keep the order
 * of the places ZcClockOptions uses: four date formats, and ten effects with Default first.
 */
#include "zcclockpageform.h"

#include "pageformhelpers.h"
#include "zclazyiconengine.h"
#include "zcskinselectionwidget.h"
#include "zcvolumeslider.h"
#include "zcwraprowlayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

using namespace PageForm;

namespace Ui {

void ZcClockPage::setupUi()
{
    clockTab = named(new QWidget(), "clockTab");
    // Every other layout of the page ends up inside this vertical layout of clockTab.
    QVBoxLayout* page = named(boxLayout<QVBoxLayout>(clockTab), "verticalLayout_clockTab");

    trayGeneralGroupBox = pageGroupBox(clockTab, "trayGeneralGroupBox");
    QGridLayout* general = boxLayout<QGridLayout>(trayGeneralGroupBox);
    trayShowSecondsCheckBox = checkBox(trayGeneralGroupBox, "trayShowSecondsCheckBox");
    trayUse12CheckBox = checkBox(trayGeneralGroupBox, "trayUse12CheckBox");
    trayShowDateCheckBox = checkBox(trayGeneralGroupBox, "trayShowDateCheckBox");
    trayShowDayOfWeekCheckBox = checkBox(trayGeneralGroupBox, "trayShowDayOfWeekCheckBox");
    trayDateFormatComboBox = named(new QComboBox(trayGeneralGroupBox), "trayDateFormatComboBox");
    trayDateFormatComboBox->setMinimumWidth(120);
    // Grows the list to its longest translated entry, never below 120 pixels.
    trayDateFormatComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    trayShowLeadingZeroCheckBox = checkBox(trayGeneralGroupBox, "trayShowLeadingZeroCheckBox");
    trayShowUpTimeCheckBox = checkBox(trayGeneralGroupBox, "trayShowUpTimeCheckBox");
    // Two columns of three rows: seconds, date and leading zero on the left, 12-hour, day of week
    // and up time on the right, all in grid row 0.
    general->addLayout(
        wrapColumns({{iconRow(trayGeneralGroupBox, ":/Images/SecondsIcon_28.png", trayShowSecondsCheckBox),
                      iconRow(trayGeneralGroupBox, ":/Images/DateIcon_28.png", trayShowDateCheckBox),
                      iconRow(trayGeneralGroupBox, ":/Images/LeadingZeroIcon_28.png", trayShowLeadingZeroCheckBox)},
                     {iconRow(trayGeneralGroupBox, ":/Images/AmPmIcon_28.png", trayUse12CheckBox),
                      iconRow(trayGeneralGroupBox, ":/Images/DayOfWeekIcon_28.png", trayShowDayOfWeekCheckBox),
                      iconRow(trayGeneralGroupBox, ":/Images/SystemUptimeIcon_28.png", trayShowUpTimeCheckBox)}}),
        0, 0);
    QHBoxLayout* dateFormatRow = rowLayout();
    // The fixed spacer indents the date format list under the check boxes; the trailing spacer
    // keeps the list from stretching.
    dateFormatRow->addItem(horizontalSpacer(QSizePolicy::Fixed));
    dateFormatRow->addWidget(trayDateFormatComboBox);
    dateFormatRow->addItem(horizontalSpacer());
    general->addLayout(dateFormatRow, 1, 0);
    setTitleWeights(trayGeneralGroupBox);

    trayAdvancedGroupBox = pageGroupBox(clockTab, "trayAdvancedGroupBox");
    QGridLayout* advanced = boxLayout<QGridLayout>(trayAdvancedGroupBox);
    trayBlinkSeparatorCheckBox = checkBox(trayAdvancedGroupBox, "trayBlinkSeparatorCheckBox");
    trayDropShadowCheckBox = checkBox(trayAdvancedGroupBox, "trayDropShadowCheckBox");
    trayShowReflectionCheckBox = checkBox(trayAdvancedGroupBox, "trayShowReflectionCheckBox");
    trayUnderwaterEffectCheckBox = checkBox(trayAdvancedGroupBox, "trayUnderwaterEffectCheckBox");
    trayAnimationEffectLabel = named(new QLabel(trayAdvancedGroupBox), "trayAnimationEffectLabel");
    trayAnimationEffectLabel->setMinimumWidth(80);
    // A fixed-width label keeps the animation list from drifting as the label text changes with
    // the language.
    trayAnimationEffectLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    trayAnimationEffectComboBox = named(new QComboBox(trayAdvancedGroupBox), "trayAnimationEffectComboBox");
    trayAnimationEffectComboBox->setMinimumWidth(120);
    trayAnimationEffectComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QWidget* box = trayAdvancedGroupBox;
    // The blinking separator stands alone in the first column; shadow, reflection and underwater
    // share the second.
    advanced->addLayout(wrapColumns({{iconRow(box, ":/Images/BlinkingSeparatorIcon_28.png", trayBlinkSeparatorCheckBox)},
                                     {iconRow(box, ":/Images/ShadowIcon_28.png", trayDropShadowCheckBox),
                                      iconRow(box, ":/Images/ReflactionIcon_28.png", trayShowReflectionCheckBox),
                                      iconRow(box, ":/Images/UnderwaterIcon_28.png", trayUnderwaterEffectCheckBox)}}),
                        0, 0);
    // iconRow is given the label, and the list and a trailing spacer are appended to that same
    // row.
    QHBoxLayout* animationRow = iconRow(trayAdvancedGroupBox, ":/Images/AnimationIcon_28.png", trayAnimationEffectLabel);
    animationRow->addWidget(trayAnimationEffectComboBox);
    animationRow->addItem(horizontalSpacer());
    advanced->addLayout(animationRow, 1, 0);
    setTitleWeights(trayAdvancedGroupBox);

    colorsGroupBox = pageGroupBox(clockTab, "colorsGroupBox");
    QGridLayout* colors = boxLayout<QGridLayout>(colorsGroupBox);
    customizeColorsLabel = named(new QLabel(colorsGroupBox), "customizeColorsLabel");
    customizeColorsLabel->setWordWrap(true);
    customizeColorsLabel->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
    customizeColorsPushButton = named(new QPushButton(colorsGroupBox), "customizeColorsPushButton");
    // The text spans both grid columns; below it the spacer pushes the button to the right.
    colors->addLayout(iconRow(colorsGroupBox, ":/Images/PaletteIcon_28.png", customizeColorsLabel), 0, 0, 1, 2);
    colors->addItem(horizontalSpacer(), 1, 0);
    colors->addWidget(customizeColorsPushButton, 1, 1);
    setTitleWeights(colorsGroupBox);

    traySoundGroupBox = pageGroupBox(clockTab, "traySoundGroupBox");
    QGridLayout* sound = boxLayout<QGridLayout>(traySoundGroupBox);
    playTicTacCheckBox = checkBox(traySoundGroupBox, "playTicTacCheckBox");
    ticTacComboBox = named(new QComboBox(traySoundGroupBox), "ticTacComboBox");
    // The sound controls start disabled; ZcClockPage::showSounds enables them when their sound is
    // on.
    ticTacComboBox->setEnabled(false);
    ticTacVolumeSlider = named(new ZcVolumeSlider(traySoundGroupBox), "ticTacVolumeSlider");
    ticTacVolumeSlider->setEnabled(false);
    playCuckooCheckBox = checkBox(traySoundGroupBox, "playCuckooCheckBox");
    cuckooComboBox = named(new QComboBox(traySoundGroupBox), "cuckooComboBox");
    cuckooComboBox->setEnabled(false);
    previewCuckooToolButton = named(new QToolButton(traySoundGroupBox), "previewCuckooToolButton");
    previewCuckooToolButton->setIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/PlayIcon_16.png")));
    // The icon-only buttons get a fixed square size.
    previewCuckooToolButton->setFixedSize(26, 26);
    previewCuckooToolButton->setEnabled(false);
    stopCuckooToolButton = named(new QToolButton(traySoundGroupBox), "stopCuckooToolButton");
    stopCuckooToolButton->setIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/StopIcon_16.png")));
    stopCuckooToolButton->setFixedSize(26, 26);
    stopCuckooToolButton->setEnabled(false);
    cuckooVolumeSlider = named(new ZcVolumeSlider(traySoundGroupBox), "cuckooVolumeSlider");
    cuckooVolumeSlider->setEnabled(false);
    // Long sound names are cut short where the page has no more width.
    for (QComboBox* box : {ticTacComboBox, cuckooComboBox})
        box->setMinimumWidth(120);
    // Grid columns: 0 icon, 1 check box, 4 list, 5 and 6 preview and stop, 7 spacer; columns 2 and
    // 3 hold nothing.
    sound->addWidget(iconLabel(traySoundGroupBox, ":/Images/TicTacIcon_28.png"), 0, 0);
    sound->addWidget(playTicTacCheckBox, 0, 1);
    sound->addWidget(ticTacComboBox, 0, 4);
    // With no buttons on the tic-tac row, its spacer spans columns 5 to 7.
    sound->addItem(horizontalSpacer(), 0, 5, 1, 3);
    // A fixed 20-pixel spacer in column 0 indents the volume slider, which spans columns 1 to 7.
    sound->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 0);
    sound->addWidget(ticTacVolumeSlider, 1, 1, 1, 7);
    sound->addWidget(iconLabel(traySoundGroupBox, ":/Images/CuckooIcon_28.png"), 2, 0);
    sound->addWidget(playCuckooCheckBox, 2, 1);
    sound->addWidget(cuckooComboBox, 2, 4);
    sound->addWidget(previewCuckooToolButton, 2, 5);
    sound->addWidget(stopCuckooToolButton, 2, 6);
    sound->addItem(horizontalSpacer(), 2, 7);
    sound->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 3, 0);
    sound->addWidget(cuckooVolumeSlider, 3, 1, 1, 7);
    setTitleWeights(traySoundGroupBox);

    traySkinsWidget = named(new ZcSkinSelectionWidget(clockTab), "traySkinsWidget");
    // Equal minimum and maximum widths fix the skin browser at 264 pixels.
    traySkinsWidget->setMinimumWidth(264);
    traySkinsWidget->setMaximumWidth(264);

    // The skins go below the groups where a language makes them too wide.
    auto* row = named(new ZcWrapRowLayout, "wrapLayout_clockTab");
    // The new layouts take the page's spacing so gaps match.
    row->setSpacing(page->spacing());
    auto* groups = named(new QVBoxLayout, "groupsLayout");
    groups->setSpacing(page->spacing());
    for (QWidget* group : {trayGeneralGroupBox, trayAdvancedGroupBox, colorsGroupBox, traySoundGroupBox})
        groups->addWidget(group);
    auto* skins = named(new QVBoxLayout, "skinsLayout");
    skins->addWidget(traySkinsWidget);
    row->addLayout(groups);
    row->addLayout(skins);
    page->addLayout(row);
    // The vertical spacer keeps the content at the top of the page.
    page->addItem(verticalSpacer());
    // Texts are set only after every widget exists, since retranslateUi touches all of them.
    retranslateUi();
}

void ZcClockPage::retranslateUi()
{
    trayGeneralGroupBox->setTitle(QCoreApplication::translate("ZcMainWindow", "General"));
    trayShowSecondsCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Show seconds"));
    trayUse12CheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Use 12 hour time format"));
    trayShowDateCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Show date"));
    trayShowDayOfWeekCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Show day of week"));
    // The list is cleared before refilling so repeated calls do not pile up entries; the four
    // entries follow the date format places 0 to 3.
    trayDateFormatComboBox->clear();
    trayDateFormatComboBox->insertItems(0, {QCoreApplication::translate("ZcMainWindow", "Default format"), QCoreApplication::translate("ZcMainWindow", "Compact date"), QCoreApplication::translate("ZcMainWindow", "Digital date"),
                                            QCoreApplication::translate("ZcMainWindow", "Digital compact date")});
    trayShowLeadingZeroCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Show leading zero"));
    trayShowUpTimeCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Show system up time"));
    trayAdvancedGroupBox->setTitle(QCoreApplication::translate("ZcMainWindow", "Advanced"));
    trayBlinkSeparatorCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Blinking time separator"));
    trayDropShadowCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Drop shadow"));
    trayShowReflectionCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Show reflection"));
    trayUnderwaterEffectCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Underwater effect"));
    trayAnimationEffectLabel->setText(QCoreApplication::translate("ZcMainWindow", "Animation effect"));
    trayAnimationEffectComboBox->clear();
    // Refilled from animationEffectNames, whose order fixes each effect's place.
    trayAnimationEffectComboBox->insertItems(0, animationEffectNames());
    colorsGroupBox->setTitle(QCoreApplication::translate("ZcMainWindow", "Colors"));
    customizeColorsLabel->setText(QCoreApplication::translate("ZcMainWindow", "You can customize any color of the selected skin to make it look more "
                                     "reliable on your desktop."));
    customizeColorsPushButton->setText(QCoreApplication::translate("ZcMainWindow", "Customize..."));
    traySoundGroupBox->setTitle(QCoreApplication::translate("ZcMainWindow", "Sound"));
    playTicTacCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Play tic-tac"));
    playCuckooCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Play cuckoo every hour"));
    // These buttons show only their icons.
    previewCuckooToolButton->setText(QString());
    stopCuckooToolButton->setText(QString());
}

// Ten names in place order: place 0, Default, is stored as effect 0, and places 1 to 9 as 2 to 10.
QStringList ZcClockPage::animationEffectNames()
{
    return {QCoreApplication::translate("ZcMainWindow", "Default"), QCoreApplication::translate("ZcMainWindow", "Slide up"),
            QCoreApplication::translate("ZcMainWindow", "Slide down"), QCoreApplication::translate("ZcMainWindow", "Intersect"),
            QCoreApplication::translate("ZcMainWindow", "Bounce up"), QCoreApplication::translate("ZcMainWindow", "Bounce down"),
            QCoreApplication::translate("ZcMainWindow", "Back up"), QCoreApplication::translate("ZcMainWindow", "Back down"),
            QCoreApplication::translate("ZcMainWindow", "Elastic up"), QCoreApplication::translate("ZcMainWindow", "Elastic down")};
}

}
