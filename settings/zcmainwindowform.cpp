#include "zcmainwindowform.h"

#include "formhelpers.h"
#include "zccolorlabel.h"
#include "zcdatetimeframe.h"
#include "zcfancytabwidget.h"
#include "zcgroupbox.h"
#include "zclazyiconengine.h"
#include "zcpicturelabel.h"
#include "zcskinselectionwidget.h"
#include "zctimezonestreeview.h"
#include "zcvolumeslider.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

QAction* newAction(QMainWindow* window, const char* name, const char* icon = nullptr, bool checkable = false)
{
    QAction* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    if (icon) {
        action->setIcon(ZcLazyIconEngine::icon(QString::fromLatin1(icon)));
    }
    action->setCheckable(checkable);
    return action;
}

template <class T>
T* named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// Spacing 6 and margins 11: the pages' and group boxes' layouts.
template <class L>
L* boxLayout(QWidget* owner, int margin = 11, int spacing = 6)
{
    L* layout = new L(owner);
    layout->setSpacing(spacing);
    layout->setContentsMargins(margin, margin, margin, margin);
    return layout;
}

QHBoxLayout* rowLayout()
{
    QHBoxLayout* row = new QHBoxLayout();
    row->setSpacing(6);
    return row;
}

QHBoxLayout* indentedRow()
{
    QHBoxLayout* row = rowLayout();
    QMargins margins = row->contentsMargins();
    margins.setLeft(20);
    row->setContentsMargins(margins);
    return row;
}

// A 28 x 28 picture beside the control it illustrates.
QLabel* iconLabel(QWidget* parent, const char* picture)
{
    static int count = 3;
    QLabel* label = new ZcPictureLabel(QString::fromLatin1(picture), QSize(28, 28), parent);
    label->setObjectName(QStringLiteral("label_%1").arg(count++));
    return label;
}

QSpacerItem* horizontalSpacer(QSizePolicy::Policy policy = QSizePolicy::Expanding, int width = 40)
{
    return new QSpacerItem(width, 20, policy, QSizePolicy::Minimum);
}

QSpacerItem* verticalSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// An icon label and a control side by side.
QHBoxLayout* iconRow(QWidget* parent, const char* picture, QWidget* control)
{
    QHBoxLayout* row = rowLayout();
    row->addWidget(iconLabel(parent, picture));
    row->addWidget(control);
    return row;
}

QGroupBox* pageGroupBox(QWidget* parent, const char* name)
{
    QGroupBox* box = named(new QGroupBox(parent), name);
    box->setFlat(true);
    return box;
}

// Bold page-level titles; what shows text inside goes back to normal weight.
void setTitleWeights(QGroupBox* box)
{
    QFont bold = box->font();
    bold.setWeight(QFont::Bold);
    box->setFont(bold);
    const QList<QWidget*> children = box->findChildren<QWidget*>();
    for (QWidget* child : children) {
        QFont normal = child->font();
        normal.setWeight(QFont::Normal);
        child->setFont(normal);
    }
}

QCheckBox* checkBox(QWidget* parent, const char* name)
{
    return named(new QCheckBox(parent), name);
}

QWidget* emptyPage(const char* name)
{
    QWidget* page = named(new QWidget(), name);
    QVBoxLayout* layout = boxLayout<QVBoxLayout>(page, 0, 0);
    layout->setObjectName(QStringLiteral("%1Layout").arg(QLatin1String(name)));
    return page;
}

}

namespace Ui {

void ZcMainWindow::setupActions(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("ZcMainWindow"));
    window->resize(702, 705);

    actionAbout = newAction(window, "actionAbout");
    actionReportBug = newAction(window, "actionReportBug");
    actionOnlineHelp = newAction(window, "actionOnlineHelp");
    actionAlarms = newAction(window, "actionAlarms", ":/Images/AlarmIcon_16.png");
    actionExit = newAction(window, "actionExit", ":/Images/ExitIcon_16.png");
    actionApplication = newAction(window, "actionApplication", ":/Images/SettingsIcon_16.png");
    actionSynchronization = newAction(window, "actionSynchronization", ":/Images/SyncIcon_48.png");
    actionScreensaver = newAction(window, "actionScreensaver", ":/Images/ScreensaverIcon_48.png");
    actionClose = newAction(window, "actionClose");
    actionSaveSettings = newAction(window, "actionSaveSettings", ":/Images/SaveSettingsIcon_16.png");
    actionTimezoneAdd = newAction(window, "actionTimezoneAdd", ":/Images/AddTimezoneIcon_48.png");
    actionTimezoneRemove = newAction(window, "actionTimezoneRemove", ":/Images/RemoveTimezoneIcon_48.png");
    actionTimezoneSettings = newAction(window, "actionTimezoneSettings", ":/Images/TimezoneSettingsIcon_48.png");
    actionTimezoneMoveUp = newAction(window, "actionTimezoneMoveUp", ":/Images/UpArrowIcon_48.png");
    actionTimezoneMoveDown = newAction(window, "actionTimezoneMoveDown", ":/Images/DownArrowIcon_48.png");
    actionAddonActivateCurrent = newAction(window, "actionAddonActivateCurrent", ":/Images/ActivateAddonIcon_48.png");
    actionAddonDeactivateCurrent = newAction(window, "actionAddonDeactivateCurrent", ":/Images/DeactivateAddonIcon_48.png");
    actionAddonSettings = newAction(window, "actionAddonSettings", ":/Images/AddonSettingsIcon_48.png");
    actionAddonMoveUp = newAction(window, "actionAddonMoveUp", ":/Images/UpArrowIcon_48.png");
    actionAddonMoveDown = newAction(window, "actionAddonMoveDown", ":/Images/DownArrowIcon_48.png");
    actionClock = newAction(window, "actionClock", ":/Images/ClockIcon_48.png");
    actionTimezones = newAction(window, "actionTimezones", ":/Images/TimezoneIcon_48.png");
    actionAddons = newAction(window, "actionAddons", ":/Images/AddonsIcon_48.png");
    actionShowSeconds = newAction(window, "actionShowSeconds", nullptr, true);
    actionUse12HourFormat = newAction(window, "actionUse12HourFormat", nullptr, true);
    actionShowDate = newAction(window, "actionShowDate", nullptr, true);
    actionShowDayOfWeek = newAction(window, "actionShowDayOfWeek", nullptr, true);
    actionBlinkingTimeSeparator = newAction(window, "actionBlinkingTimeSeparator", nullptr, true);
    actionDropShadow = newAction(window, "actionDropShadow", nullptr, true);
    actionShowReflection = newAction(window, "actionShowReflection", nullptr, true);
    actionUnderwaterEffect = newAction(window, "actionUnderwaterEffect", nullptr, true);
    actionPlayTicTac = newAction(window, "actionPlayTicTac", nullptr, true);
    actionPlayCuckooEveryHour = newAction(window, "actionPlayCuckooEveryHour", nullptr, true);
    actionShowLeadingZero = newAction(window, "actionShowLeadingZero", nullptr, true);
    actionShowSystemUpTime = newAction(window, "actionShowSystemUpTime", nullptr, true);
    actionShowSplitters = newAction(window, "actionShowSplitters", nullptr, true);
    actionLaunchOnStartup = newAction(window, "actionLaunchOnStartup", nullptr, true);
    actionCheckForUpdates = newAction(window, "actionCheckForUpdates", nullptr, true);
    actionTodoManager = newAction(window, "actionTodoManager", ":/Images/TodosIcon_16.png");
    actionNotes = newAction(window, "actionNotes", ":/Images/DiaryNotesIcon_16.png");

    setupMenus(window);
    retranslateActions();
    ::connectSlotsByName(window, window);
}

void ZcMainWindow::setupPages(QMainWindow* window)
{
    centralWidget = named(new QWidget(window), "centralWidget");
    verticalLayout = named(boxLayout<QVBoxLayout>(centralWidget, 0, 0), "verticalLayout");
    mainTabWidget = named(new ZcFancyTabWidget(centralWidget), "mainTabWidget");

    setupClockPage();
    mainTabWidget->addTab(clockTab, ZcLazyIconEngine::icon(QStringLiteral(":/Images/ClockIcon_48.png")), QString());
    setupTimezonesPage();
    mainTabWidget->addTab(timezonesTab, ZcLazyIconEngine::icon(QStringLiteral(":/Images/TimezoneIcon_48.png")), QString());
    alarmsTab = emptyPage("alarmsTab");
    mainTabWidget->addTab(alarmsTab, ZcLazyIconEngine::icon(QStringLiteral(":/Images/AlarmIcon_48.png")), QString());
    addonsTab = emptyPage("addonsTab");
    mainTabWidget->addTab(addonsTab, ZcLazyIconEngine::icon(QStringLiteral(":/Images/AddonsIcon_48.png")), QString());
    notesTab = emptyPage("notesTab");
    mainTabWidget->addTab(notesTab, ZcLazyIconEngine::icon(QStringLiteral(":/Images/DiaryNotesIcon_48.png")), QString());
    todosTab = emptyPage("todosTab");
    mainTabWidget->addTab(todosTab, ZcLazyIconEngine::icon(QStringLiteral(":/Images/TodosIcon_48.png")), QString());
    setupApplicationPage();
    mainTabWidget->addTab(applicationTab, ZcLazyIconEngine::icon(QStringLiteral(":/Images/SettingsIcon_48.png")), QString());
    setupSyncPage();
    mainTabWidget->addTab(synchronizeTab, ZcLazyIconEngine::icon(QStringLiteral(":/Images/SyncIcon_48.png")), QString());
    setupScreensaverPage();
    mainTabWidget->addTab(screensaverTab, ZcLazyIconEngine::icon(QStringLiteral(":/Images/ScreensaverIcon_48.png")), QString());

    verticalLayout->addWidget(mainTabWidget);
    window->setCentralWidget(centralWidget);

    retranslatePages();
    mainTabWidget->setCurrentIndex(0);
    ::connectSlotsByName(window, centralWidget);
}

QStringList ZcMainWindow::animationEffectNames()
{
    return {QCoreApplication::translate("ZcMainWindow", "Default"), QCoreApplication::translate("ZcMainWindow", "Slide up"),
            QCoreApplication::translate("ZcMainWindow", "Slide down"), QCoreApplication::translate("ZcMainWindow", "Intersect"),
            QCoreApplication::translate("ZcMainWindow", "Bounce up"), QCoreApplication::translate("ZcMainWindow", "Bounce down"),
            QCoreApplication::translate("ZcMainWindow", "Back up"), QCoreApplication::translate("ZcMainWindow", "Back down"),
            QCoreApplication::translate("ZcMainWindow", "Elastic up"), QCoreApplication::translate("ZcMainWindow", "Elastic down")};
}

void ZcMainWindow::setupClockPage()
{
    clockTab = named(new QWidget(), "clockTab");
    QGridLayout* page = named(boxLayout<QGridLayout>(clockTab), "gridLayout_clockTab");

    trayGeneralGroupBox = pageGroupBox(clockTab, "trayGeneralGroupBox");
    QGridLayout* general = boxLayout<QGridLayout>(trayGeneralGroupBox);
    trayShowSecondsCheckBox = checkBox(trayGeneralGroupBox, "trayShowSecondsCheckBox");
    trayUse12CheckBox = checkBox(trayGeneralGroupBox, "trayUse12CheckBox");
    trayShowDateCheckBox = checkBox(trayGeneralGroupBox, "trayShowDateCheckBox");
    trayShowDayOfWeekCheckBox = checkBox(trayGeneralGroupBox, "trayShowDayOfWeekCheckBox");
    trayDateFormatComboBox = named(new QComboBox(trayGeneralGroupBox), "trayDateFormatComboBox");
    trayDateFormatComboBox->setMinimumWidth(120);
    trayDateFormatComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    trayShowLeadingZeroCheckBox = checkBox(trayGeneralGroupBox, "trayShowLeadingZeroCheckBox");
    trayShowUpTimeCheckBox = checkBox(trayGeneralGroupBox, "trayShowUpTimeCheckBox");
    general->addLayout(iconRow(trayGeneralGroupBox, ":/Images/SecondsIcon_28.png", trayShowSecondsCheckBox), 0, 0);
    general->addLayout(iconRow(trayGeneralGroupBox, ":/Images/AmPmIcon_28.png", trayUse12CheckBox), 0, 1);
    general->addLayout(iconRow(trayGeneralGroupBox, ":/Images/DateIcon_28.png", trayShowDateCheckBox), 1, 0);
    general->addLayout(iconRow(trayGeneralGroupBox, ":/Images/DayOfWeekIcon_28.png", trayShowDayOfWeekCheckBox), 1, 1);
    QHBoxLayout* dateFormatRow = rowLayout();
    dateFormatRow->addItem(horizontalSpacer(QSizePolicy::Fixed));
    dateFormatRow->addWidget(trayDateFormatComboBox);
    dateFormatRow->addItem(horizontalSpacer());
    general->addLayout(dateFormatRow, 2, 0, 1, 2);
    general->addLayout(iconRow(trayGeneralGroupBox, ":/Images/LeadingZeroIcon_28.png", trayShowLeadingZeroCheckBox), 3, 0);
    general->addLayout(iconRow(trayGeneralGroupBox, ":/Images/SystemUptimeIcon_28.png", trayShowUpTimeCheckBox), 3, 1);
    setTitleWeights(trayGeneralGroupBox);

    trayAdvancedGroupBox = pageGroupBox(clockTab, "trayAdvancedGroupBox");
    QGridLayout* advanced = boxLayout<QGridLayout>(trayAdvancedGroupBox);
    trayBlinkSeparatorCheckBox = checkBox(trayAdvancedGroupBox, "trayBlinkSeparatorCheckBox");
    trayDropShadowCheckBox = checkBox(trayAdvancedGroupBox, "trayDropShadowCheckBox");
    trayShowReflectionCheckBox = checkBox(trayAdvancedGroupBox, "trayShowReflectionCheckBox");
    trayUnderwaterEffectCheckBox = checkBox(trayAdvancedGroupBox, "trayUnderwaterEffectCheckBox");
    trayAnimationEffectLabel = named(new QLabel(trayAdvancedGroupBox), "trayAnimationEffectLabel");
    trayAnimationEffectLabel->setMinimumWidth(80);
    trayAnimationEffectLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    trayAnimationEffectComboBox = named(new QComboBox(trayAdvancedGroupBox), "trayAnimationEffectComboBox");
    trayAnimationEffectComboBox->setMinimumWidth(120);
    trayAnimationEffectComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    advanced->addLayout(iconRow(trayAdvancedGroupBox, ":/Images/BlinkingSeparatorIcon_28.png", trayBlinkSeparatorCheckBox), 0, 0);
    advanced->addLayout(iconRow(trayAdvancedGroupBox, ":/Images/ShadowIcon_28.png", trayDropShadowCheckBox), 0, 1);
    advanced->addLayout(iconRow(trayAdvancedGroupBox, ":/Images/ReflactionIcon_28.png", trayShowReflectionCheckBox), 1, 1);
    advanced->addLayout(iconRow(trayAdvancedGroupBox, ":/Images/UnderwaterIcon_28.png", trayUnderwaterEffectCheckBox), 2, 1);
    QHBoxLayout* animationRow = iconRow(trayAdvancedGroupBox, ":/Images/AnimationIcon_28.png", trayAnimationEffectLabel);
    animationRow->addWidget(trayAnimationEffectComboBox);
    animationRow->addItem(horizontalSpacer());
    advanced->addLayout(animationRow, 3, 0, 1, 2);
    setTitleWeights(trayAdvancedGroupBox);

    colorsGroupBox = pageGroupBox(clockTab, "colorsGroupBox");
    QGridLayout* colors = boxLayout<QGridLayout>(colorsGroupBox);
    customizeColorsLabel = named(new QLabel(colorsGroupBox), "customizeColorsLabel");
    customizeColorsLabel->setWordWrap(true);
    customizeColorsLabel->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
    customizeColorsPushButton = named(new QPushButton(colorsGroupBox), "customizeColorsPushButton");
    colors->addLayout(iconRow(colorsGroupBox, ":/Images/PaletteIcon_28.png", customizeColorsLabel), 0, 0, 1, 2);
    colors->addItem(horizontalSpacer(), 1, 0);
    colors->addWidget(customizeColorsPushButton, 1, 1);
    setTitleWeights(colorsGroupBox);

    traySoundGroupBox = pageGroupBox(clockTab, "traySoundGroupBox");
    QGridLayout* sound = boxLayout<QGridLayout>(traySoundGroupBox);
    playTicTacCheckBox = checkBox(traySoundGroupBox, "playTicTacCheckBox");
    ticTacComboBox = named(new QComboBox(traySoundGroupBox), "ticTacComboBox");
    ticTacComboBox->setEnabled(false);
    ticTacVolumeSlider = named(new ZcVolumeSlider(traySoundGroupBox), "ticTacVolumeSlider");
    ticTacVolumeSlider->setEnabled(false);
    playCuckooCheckBox = checkBox(traySoundGroupBox, "playCuckooCheckBox");
    cuckooComboBox = named(new QComboBox(traySoundGroupBox), "cuckooComboBox");
    cuckooComboBox->setEnabled(false);
    previewCuckooToolButton = named(new QToolButton(traySoundGroupBox), "previewCuckooToolButton");
    previewCuckooToolButton->setIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/PlayIcon_16.png")));
    previewCuckooToolButton->setFixedSize(26, 26);
    previewCuckooToolButton->setEnabled(false);
    stopCuckooToolButton = named(new QToolButton(traySoundGroupBox), "stopCuckooToolButton");
    stopCuckooToolButton->setIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/StopIcon_16.png")));
    stopCuckooToolButton->setFixedSize(26, 26);
    stopCuckooToolButton->setEnabled(false);
    cuckooVolumeSlider = named(new ZcVolumeSlider(traySoundGroupBox), "cuckooVolumeSlider");
    cuckooVolumeSlider->setEnabled(false);
    sound->addWidget(iconLabel(traySoundGroupBox, ":/Images/TicTacIcon_28.png"), 0, 0);
    sound->addWidget(playTicTacCheckBox, 0, 1);
    sound->addWidget(ticTacComboBox, 0, 4);
    sound->addItem(horizontalSpacer(), 0, 5, 1, 3);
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
    traySkinsWidget->setMinimumWidth(264);
    traySkinsWidget->setMaximumWidth(264);

    page->addWidget(trayGeneralGroupBox, 0, 0);
    page->addWidget(traySkinsWidget, 0, 1, 5, 1);
    page->addWidget(trayAdvancedGroupBox, 1, 0);
    page->addWidget(colorsGroupBox, 2, 0);
    page->addWidget(traySoundGroupBox, 3, 0);
    page->addItem(verticalSpacer(), 4, 0);
}

void ZcMainWindow::setupTimezonesPage()
{
    timezonesTab = named(new QWidget(), "timezonesTab");
    QVBoxLayout* page = named(boxLayout<QVBoxLayout>(timezonesTab, 0, 0), "timezonesTabLayout");
    QVBoxLayout* inner = new QVBoxLayout();
    inner->setSpacing(6);
    inner->setContentsMargins(9, 9, 9, 9);

    timezonesSettingsGroupBox = named(new ZcGroupBox(timezonesTab), "timezonesSettingsGroupBox");
    timezonesSettingsGroupBox->setFlat(true);
    timezonesSettingsGroupBox->setCheckable(true);
    timezonesSettingsGroupBox->setChecked(true);
    QVBoxLayout* settings = boxLayout<QVBoxLayout>(timezonesSettingsGroupBox);
    trayShowSplitterCheckBox = checkBox(timezonesSettingsGroupBox, "trayShowSplitterCheckBox");
    settings->addLayout(iconRow(timezonesSettingsGroupBox, ":/Images/SplitterIcon_28.png", trayShowSplitterCheckBox));
    setTitleWeights(timezonesSettingsGroupBox);
    inner->addWidget(timezonesSettingsGroupBox);

    line_3 = named(new QFrame(timezonesTab), "line_3");
    line_3->setFrameShape(QFrame::HLine);
    line_3->setFrameShadow(QFrame::Plain);
    line_3->setMinimumHeight(1);
    line_3->setMaximumHeight(1);

    trayTimezonesTreeView = named(new ZcTimezonesTreeView(timezonesTab), "trayTimezonesTreeView");
    QObject::connect(trayTimezonesTreeView, &ZcTimezonesTreeView::contextMenuSettings, actionTimezoneSettings,
                     &QAction::trigger);
    QObject::connect(trayTimezonesTreeView, &ZcTimezonesTreeView::contextMenuRemove, actionTimezoneRemove,
                     &QAction::trigger);
    trayTimezonesTreeView->setFrameShape(QFrame::NoFrame);
    trayTimezonesTreeView->setAlternatingRowColors(true);
    trayTimezonesTreeView->setIndentation(0);
    trayTimezonesTreeView->setRootIsDecorated(false);
    trayTimezonesTreeView->setItemsExpandable(false);
    trayTimezonesTreeView->setAllColumnsShowFocus(true);
    trayTimezonesTreeView->setExpandsOnDoubleClick(false);

    page->addLayout(inner);
    page->addWidget(line_3);
    page->addWidget(trayTimezonesTreeView);
}

void ZcMainWindow::setupApplicationPage()
{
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
    calendarWidthSpinBox->setRange(250, 500);
    calendarWidthSpinBox->setSingleStep(1);
    calendarWidthSpinBox->setMinimumWidth(60);
    calendarInvertFontColorCheckBox = checkBox(appCalendarGroupBox, "calendarInvertFontColorCheckBox");
    QHBoxLayout* widthRow = iconRow(appCalendarGroupBox, ":/Images/WidthIcon_28.png", calendarWidthLabel);
    widthRow->addWidget(calendarWidthSpinBox);
    widthRow->addItem(horizontalSpacer(QSizePolicy::Preferred));
    widthRow->addWidget(iconLabel(appCalendarGroupBox, ":/Images/InvertFontColorIcon_28.png"));
    widthRow->addWidget(calendarInvertFontColorCheckBox);
    widthRow->addItem(horizontalSpacer());
    calendar->addLayout(widthRow, 0, 0, 1, 5);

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
    int row = 1;
    for (const Slot& slot : calendarSlots) {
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
    calendar->addItem(horizontalSpacer(), 1, 4, 3, 1);
    setTitleWeights(appCalendarGroupBox);

    page->addWidget(appSettingsGroupBox);
    page->addWidget(appCalendarGroupBox);
    page->addItem(verticalSpacer());
}

void ZcMainWindow::setupSyncPage()
{
    synchronizeTab = named(new QWidget(), "synchronizeTab");
    QGridLayout* page = named(boxLayout<QGridLayout>(synchronizeTab), "synchronizeTabLayout");

    groupBox_3 = pageGroupBox(synchronizeTab, "groupBox_3");
    QGridLayout* settings = boxLayout<QGridLayout>(groupBox_3);
    label_2 = named(new QLabel(groupBox_3), "label_2");
    ntpServersComboBox = named(new QComboBox(groupBox_3), "ntpServersComboBox");
    ntpServerAddPushButton = named(new QPushButton(groupBox_3), "ntpServerAddPushButton");
    ntpServerEditPushButton = named(new QPushButton(groupBox_3), "ntpServerEditPushButton");
    ntpServerRemovePushButton = named(new QPushButton(groupBox_3), "ntpServerRemovePushButton");
    autoSynchronizeCheckBox = checkBox(groupBox_3, "autoSynchronizeCheckBox");
    autoSynchronizeSpinBox = named(new QSpinBox(groupBox_3), "autoSynchronizeSpinBox");
    autoSynchronizeSpinBox->setRange(1, 1440);
    autoSynchronizeSpinBox->setSingleStep(1);
    autoSynchronizeSpinBox->setValue(30);
    settings->addWidget(iconLabel(groupBox_3, ":/Images/NtpIcon_28.png"), 0, 0);
    settings->addWidget(label_2, 0, 1);
    settings->addWidget(ntpServersComboBox, 0, 2, 1, 2);
    settings->addWidget(ntpServerAddPushButton, 0, 4);
    settings->addWidget(ntpServerEditPushButton, 0, 5);
    settings->addWidget(ntpServerRemovePushButton, 0, 6);
    settings->addItem(horizontalSpacer(), 0, 7);
    QHBoxLayout* autoRow = iconRow(groupBox_3, ":/Images/NtpSyncIcon_28.png", autoSynchronizeCheckBox);
    autoRow->addWidget(autoSynchronizeSpinBox);
    autoRow->addItem(horizontalSpacer());
    settings->addLayout(autoRow, 1, 0, 1, 8);
    setTitleWeights(groupBox_3);

    groupBox = pageGroupBox(synchronizeTab, "groupBox");
    QVBoxLayout* local = boxLayout<QVBoxLayout>(groupBox);
    localTimeFrame = named(new ZcDateTimeFrame(groupBox), "localTimeFrame");
    localTimeFrame->setMinimumHeight(64);
    localTimeFrame->setMaximumHeight(64);
    localTimeFrame->setFrameShape(QFrame::NoFrame);
    localTimeFrame->setFrameShadow(QFrame::Sunken);
    syncPushButton = named(new QPushButton(groupBox), "syncPushButton");
    syncPushButton->setMinimumWidth(150);
    syncPushButton->setMaximumWidth(150);
    local->addWidget(localTimeFrame);
    local->addWidget(syncPushButton);
    setTitleWeights(groupBox);

    groupBox_2 = pageGroupBox(synchronizeTab, "groupBox_2");
    QVBoxLayout* server = boxLayout<QVBoxLayout>(groupBox_2);
    ntpServerTimeFrame = named(new ZcDateTimeFrame(groupBox_2), "ntpServerTimeFrame");
    ntpServerTimeFrame->setMinimumHeight(64);
    ntpServerTimeFrame->setMaximumHeight(64);
    ntpServerTimeFrame->setFrameShape(QFrame::StyledPanel);
    ntpServerTimeFrame->setFrameShadow(QFrame::Raised);
    label = named(new QLabel(groupBox_2), "label");
    ntpSyncStatusLabel = named(new QLabel(groupBox_2), "ntpSyncStatusLabel");
    ntpSyncStatusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ntpSyncStatusLabel->setMargin(0);
    ntpSyncStatusLabel->setIndent(40);
    ntpSyncProgressBar = named(new QProgressBar(groupBox_2), "ntpSyncProgressBar");
    ntpSyncProgressBar->setValue(0);
    ntpSyncProgressBar->setTextVisible(false);
    ntpSyncProgressBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    refreshNtpTimeToolButton = named(new QToolButton(groupBox_2), "refreshNtpTimeToolButton");
    refreshNtpTimeToolButton->setIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/RefreshIcon_16.png")));
    QHBoxLayout* statusRow = rowLayout();
    statusRow->addWidget(label);
    statusRow->addWidget(ntpSyncStatusLabel);
    QHBoxLayout* progressRow = rowLayout();
    progressRow->addWidget(ntpSyncProgressBar);
    progressRow->addWidget(refreshNtpTimeToolButton);
    server->addWidget(ntpServerTimeFrame);
    server->addLayout(statusRow);
    server->addLayout(progressRow);
    setTitleWeights(groupBox_2);
    QFont bold = ntpSyncStatusLabel->font();
    bold.setWeight(QFont::Bold);
    ntpSyncStatusLabel->setFont(bold);

    page->addWidget(groupBox_3, 0, 0, 1, 2);
    page->addWidget(groupBox, 1, 0);
    page->addWidget(groupBox_2, 1, 1);
    page->addItem(verticalSpacer(), 2, 0, 1, 2);
}

void ZcMainWindow::setupScreensaverPage()
{
    screensaverTab = named(new QWidget(), "screensaverTab");
    QVBoxLayout* page = named(boxLayout<QVBoxLayout>(screensaverTab), "screensaverTabLayout");

    enableScreensaverCheckBox = checkBox(screensaverTab, "enableScreensaverCheckBox");
    previewScreensaverPushButton = named(new QPushButton(screensaverTab), "previewScreensaverPushButton");
    QHBoxLayout* enableRow = iconRow(screensaverTab, ":/Images/ScreensaverIcon_28.png", enableScreensaverCheckBox);
    enableRow->addWidget(previewScreensaverPushButton);
    enableRow->addItem(horizontalSpacer());

    screensaverSettingsGroupBox = pageGroupBox(screensaverTab, "screensaverSettingsGroupBox");
    QGridLayout* settings = boxLayout<QGridLayout>(screensaverSettingsGroupBox);

    groupBox_5 = pageGroupBox(screensaverSettingsGroupBox, "groupBox_5");
    QGridLayout* background = boxLayout<QGridLayout>(groupBox_5);
    solidBackgroundRadioButton = named(new QRadioButton(groupBox_5), "solidBackgroundRadioButton");
    solidBackgroundRadioButton->setChecked(true);
    backgroundSolidColorTextLabel = named(new QLabel(groupBox_5), "backgroundSolidColorTextLabel");
    backgroundSolidColorLabel = named(new ZcColorLabel(groupBox_5), "backgroundSolidColorLabel");
    gradientBackgroundRadioButton = named(new QRadioButton(groupBox_5), "gradientBackgroundRadioButton");
    backgroundGradientColor1TextLabel = named(new QLabel(groupBox_5), "backgroundGradientColor1TextLabel");
    backgroundGradientColor1Label = named(new ZcColorLabel(groupBox_5), "backgroundGradientColor1Label");
    backgroundGradientColor2TextLabel = named(new QLabel(groupBox_5), "backgroundGradientColor2TextLabel");
    backgroundGradientColor2Label = named(new ZcColorLabel(groupBox_5), "backgroundGradientColor2Label");
    for (ZcColorLabel* swatch : {backgroundSolidColorLabel, backgroundGradientColor1Label, backgroundGradientColor2Label}) {
        swatch->setMinimumSize(16, 16);
        swatch->setMaximumSize(16, 16);
        swatch->setFrameShape(QFrame::StyledPanel);
    }
    imageBackgroundRadioButton = named(new QRadioButton(groupBox_5), "imageBackgroundRadioButton");
    backgroundImageComboBox = named(new QComboBox(groupBox_5), "backgroundImageComboBox");
    customImageBackgroundRadioButton = named(new QRadioButton(groupBox_5), "customImageBackgroundRadioButton");
    backgroundCustomImageLineEdit = named(new QLineEdit(groupBox_5), "backgroundCustomImageLineEdit");
    backgroundCustomImageLineEdit->setReadOnly(true);
    backgroundCustomImageLineEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    backgroundCustomImagBrowseToolButton = named(new QToolButton(groupBox_5), "backgroundCustomImagBrowseToolButton");
    backgroundCustomImagBrowseToolButton->setText(QStringLiteral("..."));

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

    groupBox_8 = pageGroupBox(screensaverSettingsGroupBox, "groupBox_8");
    QGridLayout* motion = boxLayout<QGridLayout>(groupBox_8);
    screensaverMotionStaticRadioButton = named(new QRadioButton(groupBox_8), "screensaverMotionStaticRadioButton");
    screensaverMotionStaticRadioButton->setChecked(true);
    screensaverMotionBounceRadioButton = named(new QRadioButton(groupBox_8), "screensaverMotionBounceRadioButton");
    screensaverClockSpeedLabel = named(new QLabel(groupBox_8), "screensaverClockSpeedLabel");
    screensaverClockSpeedLabel->setMinimumWidth(40);
    screensaverClockSpeedDoubleSpinBox = named(new QDoubleSpinBox(groupBox_8), "screensaverClockSpeedDoubleSpinBox");
    screensaverClockSpeedDoubleSpinBox->setDecimals(2);
    screensaverClockSpeedDoubleSpinBox->setRange(10.0, 100.0);
    screensaverClockSpeedDoubleSpinBox->setSingleStep(0.05);
    screensaverClockSpeedDoubleSpinBox->setMinimumWidth(70);
    screensaverMotionRandomRadioButton = named(new QRadioButton(groupBox_8), "screensaverMotionRandomRadioButton");
    motion->addLayout(iconRow(groupBox_8, ":/Images/StaticIcon_28.png", screensaverMotionStaticRadioButton), 0, 0);
    motion->addLayout(iconRow(groupBox_8, ":/Images/BounceIcon_28.png", screensaverMotionBounceRadioButton), 1, 0);
    QHBoxLayout* speedRow = indentedRow();
    speedRow->addWidget(screensaverClockSpeedLabel);
    speedRow->addWidget(screensaverClockSpeedDoubleSpinBox);
    speedRow->addItem(horizontalSpacer());
    motion->addLayout(speedRow, 2, 0);
    motion->addLayout(iconRow(groupBox_8, ":/Images/RandomIcon_28.png", screensaverMotionRandomRadioButton), 3, 0);

    groupBox_7 = pageGroupBox(screensaverSettingsGroupBox, "groupBox_7");
    QGridLayout* clock = boxLayout<QGridLayout>(groupBox_7);
    screensaverShowSecondsCheckBox = checkBox(groupBox_7, "screensaverShowSecondsCheckBox");
    screensaverUse12HourFormatCheckBox = checkBox(groupBox_7, "screensaverUse12HourFormatCheckBox");
    screensaverShowSystemUpTimeCheckBox = checkBox(groupBox_7, "screensaverShowSystemUpTimeCheckBox");
    screensaverShowReflectionCheckBox = checkBox(groupBox_7, "screensaverShowReflectionCheckBox");
    clock->addLayout(iconRow(groupBox_7, ":/Images/SecondsIcon_28.png", screensaverShowSecondsCheckBox), 0, 0);
    clock->addLayout(iconRow(groupBox_7, ":/Images/AmPmIcon_28.png", screensaverUse12HourFormatCheckBox), 0, 1);
    clock->addLayout(iconRow(groupBox_7, ":/Images/SystemUptimeIcon_28.png", screensaverShowSystemUpTimeCheckBox), 1, 0);
    clock->addLayout(iconRow(groupBox_7, ":/Images/ReflactionIcon_28.png", screensaverShowReflectionCheckBox), 1, 1);

    groupBox_6 = pageGroupBox(screensaverSettingsGroupBox, "groupBox_6");
    groupBox_6->setMinimumWidth(284);
    groupBox_6->setMaximumWidth(284);
    groupBox_6->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    QGridLayout* skins = boxLayout<QGridLayout>(groupBox_6);
    screensaverSkinListWidget = named(new ZcSkinSelectionWidget(groupBox_6), "screensaverSkinListWidget");
    screensaverSkinListWidget->setMinimumWidth(264);
    screensaverSkinListWidget->setMaximumWidth(264);
    skins->addWidget(screensaverSkinListWidget, 0, 0);

    settings->addWidget(groupBox_5, 0, 0);
    settings->addWidget(groupBox_6, 0, 1, 4, 1);
    settings->addWidget(groupBox_8, 1, 0);
    settings->addWidget(groupBox_7, 2, 0);
    settings->addItem(verticalSpacer(), 3, 0);
    setTitleWeights(screensaverSettingsGroupBox);

    page->addLayout(enableRow);
    page->addWidget(screensaverSettingsGroupBox);
}

void ZcMainWindow::setupMenus(QMainWindow* window)
{
    menuBar = named(new QMenuBar(window), "menuBar");
    menuBar->setGeometry(QRect(0, 0, 702, 21));
    menuFile = named(new QMenu(menuBar), "menuFile");
    menuView = named(new QMenu(menuBar), "menuView");
    menuOptions = named(new QMenu(menuBar), "menuOptions");
    menuAnimationEffect = named(new QMenu(menuOptions), "menuAnimationEffect");
    menuTimezonesOptions = named(new QMenu(menuOptions), "menuTimezonesOptions");
    menuAlarmsOptions = named(new QMenu(menuOptions), "menuAlarmsOptions");
    menuSkins = named(new QMenu(menuBar), "menuSkins");
    menuPreferences = named(new QMenu(menuBar), "menuPreferences");
    menuLanguage = named(new QMenu(menuPreferences), "menuLanguage");
    menuHelp = named(new QMenu(menuBar), "menuHelp");
    window->setMenuBar(menuBar);

    menuBar->addAction(menuFile->menuAction());
    menuBar->addAction(menuView->menuAction());
    menuBar->addAction(menuOptions->menuAction());
    menuBar->addAction(menuSkins->menuAction());
    menuBar->addAction(menuPreferences->menuAction());
    menuBar->addAction(menuHelp->menuAction());

    menuFile->addAction(actionSaveSettings);
    menuFile->addAction(actionClose);
    menuFile->addSeparator();
    menuFile->addAction(actionExit);

    menuView->addAction(actionClock);
    menuView->addAction(actionApplication);
    menuView->addSeparator();
    menuView->addAction(actionTimezones);
    menuView->addAction(actionAlarms);
    menuView->addAction(actionAddons);
    menuView->addSeparator();
    menuView->addAction(actionNotes);
    menuView->addAction(actionTodoManager);
    menuView->addSeparator();
    menuView->addAction(actionSynchronization);
    menuView->addAction(actionScreensaver);

    menuOptions->addAction(actionShowSeconds);
    menuOptions->addAction(actionUse12HourFormat);
    menuOptions->addAction(actionShowDate);
    menuOptions->addAction(actionShowDayOfWeek);
    menuOptions->addAction(actionShowLeadingZero);
    menuOptions->addAction(actionShowSystemUpTime);
    menuOptions->addSeparator();
    menuOptions->addAction(actionBlinkingTimeSeparator);
    menuOptions->addAction(actionDropShadow);
    menuOptions->addAction(actionShowReflection);
    menuOptions->addAction(actionUnderwaterEffect);
    menuOptions->addSeparator();
    menuOptions->addAction(menuAnimationEffect->menuAction());
    menuOptions->addSeparator();
    menuOptions->addAction(actionPlayTicTac);
    menuOptions->addAction(actionPlayCuckooEveryHour);
    menuOptions->addSeparator();
    menuOptions->addAction(menuTimezonesOptions->menuAction());
    menuOptions->addAction(menuAlarmsOptions->menuAction());
    menuTimezonesOptions->addAction(actionShowSplitters);

    menuPreferences->addAction(menuLanguage->menuAction());
    menuPreferences->addSeparator();
    menuPreferences->addAction(actionLaunchOnStartup);
    menuPreferences->addAction(actionCheckForUpdates);

    menuHelp->addAction(actionOnlineHelp);
    menuHelp->addAction(actionReportBug);
    menuHelp->addSeparator();
    menuHelp->addAction(actionAbout);
}

void ZcMainWindow::retranslateActions()
{
    actionAbout->setText(QCoreApplication::translate("ZcMainWindow", "About..."));
    actionReportBug->setText(QCoreApplication::translate("ZcMainWindow", "Report a bug"));
    actionOnlineHelp->setText(QCoreApplication::translate("ZcMainWindow", "Online help..."));
    actionOnlineHelp->setToolTip(QCoreApplication::translate("ZcMainWindow", "Open help online"));
    actionAlarms->setText(QCoreApplication::translate("ZcMainWindow", "Alarms"));
    actionAlarms->setShortcut(QKeySequence(QCoreApplication::translate("ZcMainWindow", "Alt+3")));
    actionExit->setText(QCoreApplication::translate("ZcMainWindow", "Exit"));
    actionApplication->setText(QCoreApplication::translate("ZcMainWindow", "Application settings..."));
    actionApplication->setToolTip(QCoreApplication::translate("ZcMainWindow", "Application settings"));
    actionApplication->setShortcut(QKeySequence(QCoreApplication::translate("ZcMainWindow", "Alt+7")));
    actionSynchronization->setText(QCoreApplication::translate("ZcMainWindow", "Synchronization"));
    actionSynchronization->setToolTip(QCoreApplication::translate("ZcMainWindow", "Clock synchronization"));
    actionSynchronization->setShortcut(QKeySequence(QCoreApplication::translate("ZcMainWindow", "Alt+8")));
    actionScreensaver->setText(QCoreApplication::translate("ZcMainWindow", "Screensaver"));
    actionScreensaver->setShortcut(QKeySequence(QCoreApplication::translate("ZcMainWindow", "Alt+9")));
    actionClose->setText(QCoreApplication::translate("ZcMainWindow", "Close"));
    actionSaveSettings->setText(QCoreApplication::translate("ZcMainWindow", "Save settings"));
    actionTimezoneAdd->setText(QCoreApplication::translate("ZcMainWindow", "Add timezone..."));
    actionTimezoneRemove->setText(QCoreApplication::translate("ZcMainWindow", "Remove timezone"));
    actionTimezoneSettings->setText(QCoreApplication::translate("ZcMainWindow", "Timezone settings..."));
    actionTimezoneMoveUp->setText(QCoreApplication::translate("ZcMainWindow", "Move up"));
    actionTimezoneMoveDown->setText(QCoreApplication::translate("ZcMainWindow", "Move down"));
    actionAddonActivateCurrent->setText(QCoreApplication::translate("ZcMainWindow", "Activate"));
    actionAddonActivateCurrent->setToolTip(QCoreApplication::translate("ZcMainWindow", "Activate selected add-on"));
    actionAddonDeactivateCurrent->setText(QCoreApplication::translate("ZcMainWindow", "Deactivate"));
    actionAddonDeactivateCurrent->setToolTip(QCoreApplication::translate("ZcMainWindow", "Deactivate selected add-on"));
    actionAddonSettings->setText(QCoreApplication::translate("ZcMainWindow", "Add-on settings..."));
    actionAddonSettings->setToolTip(QCoreApplication::translate("ZcMainWindow", "Add-on settings"));
    actionAddonMoveUp->setText(QCoreApplication::translate("ZcMainWindow", "Move up"));
    actionAddonMoveDown->setText(QCoreApplication::translate("ZcMainWindow", "Move down"));
    actionClock->setText(QCoreApplication::translate("ZcMainWindow", "Clock settings..."));
    actionClock->setToolTip(QCoreApplication::translate("ZcMainWindow", "Clock settings"));
    actionClock->setShortcut(QKeySequence(QCoreApplication::translate("ZcMainWindow", "Alt+1")));
    actionTimezones->setText(QCoreApplication::translate("ZcMainWindow", "Timezones"));
    actionTimezones->setShortcut(QKeySequence(QCoreApplication::translate("ZcMainWindow", "Alt+2")));
    actionAddons->setText(QCoreApplication::translate("ZcMainWindow", "Add-ons"));
    actionAddons->setToolTip(QCoreApplication::translate("ZcMainWindow", "Add-ons"));
    actionAddons->setShortcut(QKeySequence(QCoreApplication::translate("ZcMainWindow", "Alt+4")));
    actionShowSeconds->setText(QCoreApplication::translate("ZcMainWindow", "Show seconds"));
    actionUse12HourFormat->setText(QCoreApplication::translate("ZcMainWindow", "Use 12 hour time format"));
    actionShowDate->setText(QCoreApplication::translate("ZcMainWindow", "Show date"));
    actionShowDayOfWeek->setText(QCoreApplication::translate("ZcMainWindow", "Show day of week"));
    actionBlinkingTimeSeparator->setText(QCoreApplication::translate("ZcMainWindow", "Blinking time separator"));
    actionDropShadow->setText(QCoreApplication::translate("ZcMainWindow", "Drop shadow"));
    actionShowReflection->setText(QCoreApplication::translate("ZcMainWindow", "Show reflection"));
    actionUnderwaterEffect->setText(QCoreApplication::translate("ZcMainWindow", "Underwater effect"));
    actionPlayTicTac->setText(QCoreApplication::translate("ZcMainWindow", "Play tic-tac"));
    actionPlayCuckooEveryHour->setText(QCoreApplication::translate("ZcMainWindow", "Play cuckoo every hour"));
    actionShowLeadingZero->setText(QCoreApplication::translate("ZcMainWindow", "Show leading zero"));
    actionShowSystemUpTime->setText(QCoreApplication::translate("ZcMainWindow", "Show system up time"));
    actionShowSplitters->setText(QCoreApplication::translate("ZcMainWindow", "Show splitters"));
    actionLaunchOnStartup->setText(QCoreApplication::translate("ZcMainWindow", "Launch on startup"));
    actionCheckForUpdates->setText(QCoreApplication::translate("ZcMainWindow", "Check for updates"));
    actionTodoManager->setText(QCoreApplication::translate("ZcMainWindow", "Todo manager"));
    actionTodoManager->setShortcut(QKeySequence(QCoreApplication::translate("ZcMainWindow", "Alt+6")));
    actionNotes->setText(QCoreApplication::translate("ZcMainWindow", "Notes"));
    actionNotes->setShortcut(QKeySequence(QCoreApplication::translate("ZcMainWindow", "Alt+5")));
    retranslateMenus();
}

void ZcMainWindow::retranslatePages()
{
    // Clock page
    trayGeneralGroupBox->setTitle(QCoreApplication::translate("ZcMainWindow", "General"));
    trayShowSecondsCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Show seconds"));
    trayUse12CheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Use 12 hour time format"));
    trayShowDateCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Show date"));
    trayShowDayOfWeekCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Show day of week"));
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
    trayAnimationEffectComboBox->insertItems(0, animationEffectNames());
    colorsGroupBox->setTitle(QCoreApplication::translate("ZcMainWindow", "Colors"));
    customizeColorsLabel->setText(QCoreApplication::translate("ZcMainWindow", "You can customize any color of the selected skin to make it look more "
                                     "reliable on your desktop."));
    customizeColorsPushButton->setText(QCoreApplication::translate("ZcMainWindow", "Customize..."));
    traySoundGroupBox->setTitle(QCoreApplication::translate("ZcMainWindow", "Sound"));
    playTicTacCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Play tic-tac"));
    playCuckooCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Play cuckoo every hour"));
    previewCuckooToolButton->setText(QString());
    stopCuckooToolButton->setText(QString());

    // Timezones page
    timezonesSettingsGroupBox->setTitle(QCoreApplication::translate("ZcMainWindow", "Settings"));
    trayShowSplitterCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Show splitters"));

    // Application page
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

    // Sync page
    groupBox_3->setTitle(QCoreApplication::translate("ZcMainWindow", "Settings"));
    label_2->setText(QCoreApplication::translate("ZcMainWindow", "Primary NTP server"));
    ntpServerAddPushButton->setText(QCoreApplication::translate("ZcMainWindow", "Add"));
    ntpServerEditPushButton->setText(QCoreApplication::translate("ZcMainWindow", "Edit"));
    ntpServerRemovePushButton->setText(QCoreApplication::translate("ZcMainWindow", "Remove"));
    autoSynchronizeCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Adjust computer's time every"));
    autoSynchronizeSpinBox->setSuffix(QCoreApplication::translate("ZcMainWindow", " min."));
    groupBox->setTitle(QCoreApplication::translate("ZcMainWindow", "Local time"));
    syncPushButton->setText(QCoreApplication::translate("ZcMainWindow", "Synchronize"));
    // 150 wide, or as wide as a longer translation needs.
    syncPushButton->setFixedWidth(qMax(150, syncPushButton->sizeHint().width()));
    groupBox_2->setTitle(QCoreApplication::translate("ZcMainWindow", "NTP server time"));
    label->setText(QCoreApplication::translate("ZcMainWindow", "Time retrieve status:"));
    ntpSyncStatusLabel->setText(QCoreApplication::translate("ZcMainWindow", "Connecting to NTP server..."));
    refreshNtpTimeToolButton->setText(QString());

    // Screensaver page
    enableScreensaverCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Enable Quillet screensaver"));
    previewScreensaverPushButton->setText(QCoreApplication::translate("ZcMainWindow", "Preview"));
    screensaverSettingsGroupBox->setTitle(QCoreApplication::translate("ZcMainWindow", "Settings"));
    groupBox_5->setTitle(QCoreApplication::translate("ZcMainWindow", "Background"));
    solidBackgroundRadioButton->setText(QCoreApplication::translate("ZcMainWindow", "Solid"));
    backgroundSolidColorTextLabel->setText(QCoreApplication::translate("ZcMainWindow", "Color"));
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
    screensaverMotionRandomRadioButton->setText(QCoreApplication::translate("ZcMainWindow", "Random position show && hide"));
    groupBox_7->setTitle(QCoreApplication::translate("ZcMainWindow", "Clock"));
    screensaverShowSecondsCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Show seconds"));
    screensaverUse12HourFormatCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Use 12 hour time format"));
    screensaverShowSystemUpTimeCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Show system up time"));
    screensaverShowReflectionCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Show reflection"));
    groupBox_6->setTitle(QCoreApplication::translate("ZcMainWindow", "Skins"));

    mainTabWidget->setTabText(mainTabWidget->indexOf(clockTab), QCoreApplication::translate("ZcMainWindow", "Clock"));
    mainTabWidget->setTabText(mainTabWidget->indexOf(timezonesTab), QCoreApplication::translate("ZcMainWindow", "Timezones"));
    mainTabWidget->setTabText(mainTabWidget->indexOf(alarmsTab), QCoreApplication::translate("ZcMainWindow", "Alarms"));
    mainTabWidget->setTabText(mainTabWidget->indexOf(addonsTab), QCoreApplication::translate("ZcMainWindow", "Add-ons"));
    mainTabWidget->setTabText(mainTabWidget->indexOf(notesTab), QCoreApplication::translate("ZcMainWindow", "Notes"));
    mainTabWidget->setTabText(mainTabWidget->indexOf(todosTab), QCoreApplication::translate("ZcMainWindow", "Todos"));
    mainTabWidget->setTabText(mainTabWidget->indexOf(applicationTab), QCoreApplication::translate("ZcMainWindow", "Application"));
    mainTabWidget->setTabText(mainTabWidget->indexOf(synchronizeTab), QCoreApplication::translate("ZcMainWindow", "Sync"));
    mainTabWidget->setTabText(mainTabWidget->indexOf(screensaverTab), QCoreApplication::translate("ZcMainWindow", "Screensaver"));
}

void ZcMainWindow::retranslateMenus()
{
    menuFile->setTitle(QCoreApplication::translate("ZcMainWindow", "File"));
    menuView->setTitle(QCoreApplication::translate("ZcMainWindow", "View"));
    menuOptions->setTitle(QCoreApplication::translate("ZcMainWindow", "Options"));
    menuAnimationEffect->setTitle(QCoreApplication::translate("ZcMainWindow", "Animation effect"));
    menuTimezonesOptions->setTitle(QCoreApplication::translate("ZcMainWindow", "Timezones"));
    menuAlarmsOptions->setTitle(QCoreApplication::translate("ZcMainWindow", "Alarms"));
    menuSkins->setTitle(QCoreApplication::translate("ZcMainWindow", "Skins"));
    menuPreferences->setTitle(QCoreApplication::translate("ZcMainWindow", "Preferences"));
    menuLanguage->setTitle(QCoreApplication::translate("ZcMainWindow", "Language"));
    menuHelp->setTitle(QCoreApplication::translate("ZcMainWindow", "Help"));
}

}
