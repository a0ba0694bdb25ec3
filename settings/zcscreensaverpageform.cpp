/*
 * Builds the Screensaver page's widget tree in code and sets its texts. setupUi creates every
 * control under one parentless tab widget and names each one after its pointer. It lays them out
 * in four group boxes inside one settings box, then calls retranslateUi. The background, motion
 * and clock boxes stack in a column that a wrap-row layout puts beside the fixed-width skins box,
 * or below it when the row gets too wide. retranslateUi only sets texts, so it can run again after
 * a language change.
 */
#include "zcscreensaverpageform.h"

#include "pageformhelpers.h"
#include "zccolorlabel.h"
#include "zcskinselectionwidget.h"
#include "zcwraprowlayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

using namespace PageForm;

namespace Ui {

// Must run before any pointer of the form is used. Each child is created with the box it sits in
// as its parent, so deleting screensaverTab takes the whole tree with it.
void ZcScreensaverPage::setupUi()
{
    // Created without a parent, so whoever installs this widget has to own it; nothing here
    // deletes it.
    screensaverTab = named(new QWidget(), "screensaverTab");
    // boxLayout installs the layout on the widget, and named also gives the layout an object name
    // so it can be found by name.
    QVBoxLayout* page = named(boxLayout<QVBoxLayout>(screensaverTab), "screensaverTabLayout");

    // The switch row: iconRow puts the icon from the resource path in front of the checkbox, then
    // the preview button and a spacer follow on the same row, which keeps both controls to the
    // left.
    enableScreensaverCheckBox = checkBox(screensaverTab, "enableScreensaverCheckBox");
    previewScreensaverPushButton = named(new QPushButton(screensaverTab), "previewScreensaverPushButton");
    QHBoxLayout* enableRow = iconRow(screensaverTab, ":/Images/ScreensaverIcon_28.png", enableScreensaverCheckBox);
    enableRow->addWidget(previewScreensaverPushButton);
    enableRow->addItem(horizontalSpacer());

    screensaverSettingsGroupBox = pageGroupBox(screensaverTab, "screensaverSettingsGroupBox");
    QGridLayout* settings = boxLayout<QGridLayout>(screensaverSettingsGroupBox);

    // Background box: four radio buttons, each followed in the next grid row by an indented row
    // holding that choice's own controls.
    groupBox_5 = pageGroupBox(screensaverSettingsGroupBox, "groupBox_5");
    QGridLayout* background = boxLayout<QGridLayout>(groupBox_5);
    solidBackgroundRadioButton = named(new QRadioButton(groupBox_5), "solidBackgroundRadioButton");
    // All four background radios have groupBox_5 as their parent, so Qt's default auto-exclusivity
    // lets only one be checked. Solid is the starting choice until the page shows the stored
    // option.
    solidBackgroundRadioButton->setChecked(true);
    backgroundSolidColorTextLabel = named(new QLabel(groupBox_5), "backgroundSolidColorTextLabel");
    backgroundSolidColorLabel = named(new ZcColorLabel(groupBox_5), "backgroundSolidColorLabel");
    gradientBackgroundRadioButton = named(new QRadioButton(groupBox_5), "gradientBackgroundRadioButton");
    backgroundGradientColor1TextLabel = named(new QLabel(groupBox_5), "backgroundGradientColor1TextLabel");
    backgroundGradientColor1Label = named(new ZcColorLabel(groupBox_5), "backgroundGradientColor1Label");
    backgroundGradientColor2TextLabel = named(new QLabel(groupBox_5), "backgroundGradientColor2TextLabel");
    backgroundGradientColor2Label = named(new ZcColorLabel(groupBox_5), "backgroundGradientColor2Label");
    // A minimum and maximum of the same size pin each swatch at 16×16, so the swatches stay small
    // framed squares in every layout.
    for (ZcColorLabel* swatch : {backgroundSolidColorLabel, backgroundGradientColor1Label, backgroundGradientColor2Label}) {
        swatch->setMinimumSize(16, 16);
        swatch->setMaximumSize(16, 16);
        swatch->setFrameShape(QFrame::StyledPanel);
    }
    imageBackgroundRadioButton = named(new QRadioButton(groupBox_5), "imageBackgroundRadioButton");
    backgroundImageComboBox = named(new QComboBox(groupBox_5), "backgroundImageComboBox");
    customImageBackgroundRadioButton = named(new QRadioButton(groupBox_5), "customImageBackgroundRadioButton");
    backgroundCustomImageLineEdit = named(new QLineEdit(groupBox_5), "backgroundCustomImageLineEdit");
    // Read-only, so the custom image path can only change through the browse button.
    backgroundCustomImageLineEdit->setReadOnly(true);
    // A fixed vertical policy stops the line edit from growing taller than its row.
    backgroundCustomImageLineEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    backgroundCustomImagBrowseToolButton = named(new QToolButton(groupBox_5), "backgroundCustomImagBrowseToolButton");
    // A plain literal, so it is never passed through translation.
    backgroundCustomImagBrowseToolButton->setText(QStringLiteral("..."));

    // Radio rows take the even grid rows 0, 2, 4 and 6, and their detail rows take the odd rows 1,
    // 3, 5 and 7; each spans both columns.
    background->addLayout(iconRow(groupBox_5, ":/Images/SolidIcon_28.png", solidBackgroundRadioButton), 0, 0, 1, 2);
    QHBoxLayout* solidRow = indentedRow();
    solidRow->addWidget(backgroundSolidColorTextLabel);
    solidRow->addWidget(backgroundSolidColorLabel);
    background->addLayout(solidRow, 1, 0, 1, 2);
    background->addLayout(iconRow(groupBox_5, ":/Images/GradientIcon_28.png", gradientBackgroundRadioButton), 2, 0, 1, 2);
    QHBoxLayout* gradientRow = indentedRow();
    gradientRow->addWidget(backgroundGradientColor1TextLabel);
    gradientRow->addWidget(backgroundGradientColor1Label);
    gradientRow->addWidget(backgroundGradientColor2TextLabel);
    gradientRow->addWidget(backgroundGradientColor2Label);
    background->addLayout(gradientRow, 3, 0, 1, 2);
    background->addLayout(iconRow(groupBox_5, ":/Images/ImageIcon_28.png", imageBackgroundRadioButton), 4, 0, 1, 2);
    QHBoxLayout* imageRow = indentedRow();
    imageRow->addWidget(backgroundImageComboBox);
    background->addLayout(imageRow, 5, 0, 1, 2);
    background->addLayout(iconRow(groupBox_5, ":/Images/ImageCustomIcon_28.png", customImageBackgroundRadioButton), 6, 0, 1, 2);
    QHBoxLayout* customRow = indentedRow();
    customRow->addWidget(backgroundCustomImageLineEdit);
    customRow->addWidget(backgroundCustomImagBrowseToolButton);
    background->addLayout(customRow, 7, 0, 1, 2);

    // Motion box: its three radios share groupBox_8 as their parent, so they exclude each other,
    // and static starts checked.
    groupBox_8 = pageGroupBox(screensaverSettingsGroupBox, "groupBox_8");
    QGridLayout* motion = boxLayout<QGridLayout>(groupBox_8);
    screensaverMotionStaticRadioButton = named(new QRadioButton(groupBox_8), "screensaverMotionStaticRadioButton");
    screensaverMotionStaticRadioButton->setChecked(true);
    screensaverMotionBounceRadioButton = named(new QRadioButton(groupBox_8), "screensaverMotionBounceRadioButton");
    screensaverClockSpeedLabel = named(new QLabel(groupBox_8), "screensaverClockSpeedLabel");
    screensaverClockSpeedLabel->setMinimumWidth(40);
    screensaverClockSpeedDoubleSpinBox = named(new QDoubleSpinBox(groupBox_8), "screensaverClockSpeedDoubleSpinBox");
    screensaverClockSpeedDoubleSpinBox->setDecimals(2);
    // With two decimals and a step of 0.05, one arrow press from 10.00 gives 10.05. Values below
    // 10 or above 100 are clamped by the spin box.
    screensaverClockSpeedDoubleSpinBox->setRange(10.0, 100.0);
    screensaverClockSpeedDoubleSpinBox->setSingleStep(0.05);
    screensaverClockSpeedDoubleSpinBox->setMinimumWidth(70);
    screensaverMotionRandomRadioButton = named(new QRadioButton(groupBox_8), "screensaverMotionRandomRadioButton");
    // Layout order is static, bounce, the speed row, then random. The speed row therefore sits
    // right under bounce, even though random is created before the rows are added.
    motion->addLayout(iconRow(groupBox_8, ":/Images/StaticIcon_28.png", screensaverMotionStaticRadioButton), 0, 0);
    motion->addLayout(iconRow(groupBox_8, ":/Images/BounceIcon_28.png", screensaverMotionBounceRadioButton), 1, 0);
    QHBoxLayout* speedRow = indentedRow();
    speedRow->addWidget(screensaverClockSpeedLabel);
    speedRow->addWidget(screensaverClockSpeedDoubleSpinBox);
    speedRow->addItem(horizontalSpacer());
    motion->addLayout(speedRow, 2, 0);
    motion->addLayout(iconRow(groupBox_8, ":/Images/RandomIcon_28.png", screensaverMotionRandomRadioButton), 3, 0);

    // Clock box: four checkboxes placed by wrapColumns as two groups of two, seconds with system
    // up time and 12-hour format with reflection.
    groupBox_7 = pageGroupBox(screensaverSettingsGroupBox, "groupBox_7");
    QGridLayout* clock = boxLayout<QGridLayout>(groupBox_7);
    screensaverShowSecondsCheckBox = checkBox(groupBox_7, "screensaverShowSecondsCheckBox");
    screensaverUse12HourFormatCheckBox = checkBox(groupBox_7, "screensaverUse12HourFormatCheckBox");
    screensaverShowSystemUpTimeCheckBox = checkBox(groupBox_7, "screensaverShowSystemUpTimeCheckBox");
    screensaverShowReflectionCheckBox = checkBox(groupBox_7, "screensaverShowReflectionCheckBox");
    clock->addLayout(
        wrapColumns({{iconRow(groupBox_7, ":/Images/SecondsIcon_28.png", screensaverShowSecondsCheckBox),
                      iconRow(groupBox_7, ":/Images/SystemUptimeIcon_28.png", screensaverShowSystemUpTimeCheckBox)},
                     {iconRow(groupBox_7, ":/Images/AmPmIcon_28.png", screensaverUse12HourFormatCheckBox),
                      iconRow(groupBox_7, ":/Images/ReflactionIcon_28.png", screensaverShowReflectionCheckBox)}}),
        0, 0);

    // The box is fixed at 284 wide and the list inside it at 264. That leaves 20 for the box's
    // frame and margins, and it keeps the skins column the same width in every language.
    groupBox_6 = pageGroupBox(screensaverSettingsGroupBox, "groupBox_6");
    groupBox_6->setMinimumWidth(284);
    groupBox_6->setMaximumWidth(284);
    groupBox_6->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    QGridLayout* skins = boxLayout<QGridLayout>(groupBox_6);
    screensaverSkinListWidget = named(new ZcSkinSelectionWidget(groupBox_6), "screensaverSkinListWidget");
    screensaverSkinListWidget->setMinimumWidth(264);
    screensaverSkinListWidget->setMaximumWidth(264);
    skins->addWidget(screensaverSkinListWidget, 0, 0);

    // The skins go below the groups where a language makes them too wide.
    auto* row = named(new ZcWrapRowLayout, "wrapLayout_screensaverSettings");
    // The wrap row and the groups column copy the settings grid's spacing, so the gaps match on
    // both axes.
    row->setSpacing(settings->spacing());
    auto* groups = named(new QVBoxLayout, "groupsLayout");
    groups->setSpacing(settings->spacing());
    // The three boxes stack in this order: background, motion, clock.
    for (QWidget* group : {groupBox_5, groupBox_8, groupBox_7})
        groups->addWidget(group);
    row->addLayout(groups);
    row->addWidget(groupBox_6);
    // The wrap row fills grid cell (0,0), and the vertical spacer in row 1 pushes the content to
    // the top of the settings box.
    settings->addLayout(row, 0, 0);
    settings->addItem(verticalSpacer(), 1, 0);
    setTitleWeights(screensaverSettingsGroupBox);

    // The switch row goes above the settings box.
    page->addLayout(enableRow);
    page->addWidget(screensaverSettingsGroupBox);
    // Runs last, because retranslateUi dereferences every pointer without checking it, so every
    // control must exist first.
    retranslateUi();
}

// Sets every visible text under the "ZcMainWindow" translation context, so translations must be
// filed under that context. Calling it before setupUi would dereference null pointers.
void ZcScreensaverPage::retranslateUi()
{
    enableScreensaverCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Enable Quillet screensaver"));
    previewScreensaverPushButton->setText(QCoreApplication::translate("ZcMainWindow", "Preview"));
    screensaverSettingsGroupBox->setTitle(QCoreApplication::translate("ZcMainWindow", "Settings"));
    groupBox_5->setTitle(QCoreApplication::translate("ZcMainWindow", "Background"));
    solidBackgroundRadioButton->setText(QCoreApplication::translate("ZcMainWindow", "Solid"));
    backgroundSolidColorTextLabel->setText(QCoreApplication::translate("ZcMainWindow", "Color"));
    // The swatches get empty text, so they show only their colour.
    backgroundSolidColorLabel->setText(QString());
    gradientBackgroundRadioButton->setText(QCoreApplication::translate("ZcMainWindow", "Gradient"));
    backgroundGradientColor1TextLabel->setText(QCoreApplication::translate("ZcMainWindow", "Color 1"));
    backgroundGradientColor1Label->setText(QString());
    backgroundGradientColor2TextLabel->setText(QCoreApplication::translate("ZcMainWindow", "Color 2"));
    backgroundGradientColor2Label->setText(QString());
    imageBackgroundRadioButton->setText(QCoreApplication::translate("ZcMainWindow", "Image"));
    customImageBackgroundRadioButton->setText(QCoreApplication::translate("ZcMainWindow", "Custom image"));
    groupBox_8->setTitle(QCoreApplication::translate("ZcMainWindow", "Motion"));
    screensaverMotionStaticRadioButton->setText(QCoreApplication::translate("ZcMainWindow", "Static (center on screen)"));
    screensaverMotionBounceRadioButton->setText(QCoreApplication::translate("ZcMainWindow", "Bounce"));
    screensaverClockSpeedLabel->setText(QCoreApplication::translate("ZcMainWindow", "Speed"));
    // A doubled ampersand shows as one "&" on the button, because a single one marks a keyboard
    // mnemonic.
    screensaverMotionRandomRadioButton->setText(QCoreApplication::translate("ZcMainWindow", "Random position show && hide"));
    groupBox_7->setTitle(QCoreApplication::translate("ZcMainWindow", "Clock"));
    screensaverShowSecondsCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Show seconds"));
    screensaverUse12HourFormatCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Use 12 hour time format"));
    screensaverShowSystemUpTimeCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Show system up time"));
    screensaverShowReflectionCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Show reflection"));
    groupBox_6->setTitle(QCoreApplication::translate("ZcMainWindow", "Skins"));
}

}
