/*
 * Shows the alarms in four tabs (alarms, events, reminders and birthdays), each a ZsTab that joins
 * a page, a tree view, a model and its add, remove and settings actions. Above the tabs, a
 * collapsible group shows the ZcAlarmOptions values. showOptions writes the options into the
 * controls with signals blocked, and the controls' slots send only the user's changes back. The
 * tool bar holds the three actions of the current tab. Add and settings open ZcAlarmSettingsDialog
 * modally, and the manager's alarmsMapChanged resets the views. Add actions for the clock menu are
 * made once, when first asked for.
 */
#include "zcalarmswidget.h"

#include "formhelpers.h"
#include "zaalarm.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcalarmoptions.h"
#include "zcalarmsettingsdialog.h"
#include "zcalarmtreemodel.h"
#include "zcalarmtreeview.h"
#include "zcbirthdaytreemodel.h"
#include "zceventtreemodel.h"
#include "zcgroupbox.h"
#include "zclazyiconengine.h"
#include "zcpicturelabel.h"
#include "zcremindertreemodel.h"
#include "zcwraprowlayout.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QLabel* iconLabel(const char* name, const char* picture, QWidget* parent)
{
    // A 28 by 28 picture label, used for every option icon.
    auto* label = new ZcPictureLabel(QLatin1String(picture), QSize(28, 28), parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// The lists' designed column widths (column, width), grown for longer captions.
QList<QPair<int, int>> designedWidths(int tab)
{
    // Indexed by tab. Each inner list pairs a column with its width, for example {1, 150} for
    // column 1 of the Alarms tab. value() gives an empty list for a tab outside 0 to 3.
    const QList<QList<QPair<int, int>>> widths = {
        {{0, 50}, {1, 150}, {2, 150}, {3, 100}}, {{0, 120}, {1, 120}}, {{0, 120}}, {{0, 56}, {1, 150}, {3, 150}}};
    return widths.value(tab);
}

// The designed widths, the "Next alarm" column as wide as a date and time;
// the wide columns give up width in a narrow list, down to their captions.
void fitColumnWidths(ZcAlarmTreeView* view, int tab)
{
    QList<QPair<int, int>> designed = designedWidths(tab);
    const int nextAlarm = 3;
    if (tab == ZcAlarmsWidget::AlarmsTab) {
        // The sample date and time has two digits in each field. Its text in the locale's short
        // format sets the least width of the "Next alarm" column.
        const QString widest = QLocale().toString(QDateTime(QDate(2028, 12, 28), QTime(20, 58, 58)), QLocale::ShortFormat);
        // The focus frame margin, plus one pixel, is added on each side, and 4 more pixels on top
        // of that. If the text is 130 pixels and the margin 3, the width needed is 130 + 6 + 4 =
        // 140, so the designed 150 stays.
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        for (auto& column : designed) {
            if (column.first == nextAlarm)
                column.second = qMax(column.second, view->fontMetrics().horizontalAdvance(widest) + 2 * margin + 4);
        }
    }
    setFittingColumnWidths(view, designed);
    QMap<int, int> least;
    for (const auto& column : qAsConst(designed)) {
        // Only columns of 120 or more may shrink, and each goes no narrower than its caption.
        // Alarms column 0 (50) never shrinks, and neither does the "Next alarm" column.
        if (column.second >= 120 && !(tab == ZcAlarmsWidget::AlarmsTab && column.first == nextAlarm))
            least.insert(column.first, headerCaptionWidth(view->header(), column.first));
    }
    view->setShrinkingColumns(least);
}

QCheckBox* checkBox(const char* name, QWidget* parent)
{
    // The box gets its text in retranslateUi; the object name lets connectSlotsByName wire its
    // slot.
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

}

ZcAlarmsWidget::ZcAlarmsWidget(QWidget* parent)
    : ZcAlarmsWidget(static_cast<ZcAlarmOptions*>(nullptr), parent)
{
}

ZcAlarmsWidget::ZcAlarmsWidget(ZcAlarmOptions* options, QWidget* parent)
    : QWidget(parent)
    , m_options(options ? options : new ZcAlarmOptions(this))
{
    // setupUi wires the controls' slots. showOptions then fills the controls with signals blocked,
    // so filling them writes nothing back.
    setupUi();
    showOptions();
    connect(m_options, &ZcAlarmOptions::changed, this, &ZcAlarmsWidget::showOptions);
    connect(m_options, &ZcAlarmOptions::saveSettings, this, &ZcAlarmsWidget::saveSettings);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setIconSize(QSize(48, 48));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    pageLayout->insertWidget(0, m_toolBar);
    // Fills the tool bar with the Alarms tab's actions, because the tab made current during
    // setupUi emits no change now.
    on_alarmTypeTabWidget_currentChanged(AlarmsTab);

    // Each model is parented to the widget, and the tab indices are the ZsTab slots.
    m_tabs[AlarmsTab].model = new ZcAlarmTreeModel(this);
    m_tabs[EventsTab].model = new ZcEventTreeModel(this);
    m_tabs[RemindersTab].model = new ZcReminderTreeModel(this);
    m_tabs[BirthdaysTab].model = new ZcBirthdayTreeModel(this);
    using Slot = void (ZcAlarmsWidget::*)(const QModelIndex&, const QModelIndex&);
    // Member pointers indexed by tab, so one loop can connect each view to its own slot.
    const Slot selectionSlots[4] = {&ZcAlarmsWidget::onCurrentAlarmSelectionChanged, &ZcAlarmsWidget::onCurrentEventSelectionChanged,
                           &ZcAlarmsWidget::onCurrentReminderSelectionChanged,
                           &ZcAlarmsWidget::onCurrentBirthdaySelectionChanged};
    for (int tab = AlarmsTab; tab <= BirthdaysTab; ++tab) {
        ZsTab& t = m_tabs[tab];
        t.view->setModel(t.model);
        // Makes the first row current; in an empty model the index is invalid and the tab's remove
        // and settings stay disabled.
        t.view->setCurrentIndex(t.model->index(0, 0));
        fitColumnWidths(t.view, tab);
        connect(t.view->selectionModel(), &QItemSelectionModel::currentChanged, this, selectionSlots[tab]);
        (this->*selectionSlots[tab])(t.view->currentIndex(), QModelIndex());
    }
    // Any change to the manager's alarms resets the affected tab, or every tab when no alarm is
    // passed.
    connect(ZcAlarmManager::instance(), &ZcAlarmManager::alarmsMapChanged, this, &ZcAlarmsWidget::updateAlarmsView);
}

ZcAlarmsWidget::~ZcAlarmsWidget() = default;

QAction* ZcAlarmsWidget::makeAction(const char* name, const char* icon)
{
    // Parented to the widget. The name lets connectSlotsByName connect, for example,
    // "actionAlarmAdd" to on_actionAlarmAdd_triggered, and the text comes in retranslateUi.
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    action->setIcon(ZcLazyIconEngine::icon(QLatin1String(icon)));
    return action;
}

void ZcAlarmsWidget::setupUi()
{
    setObjectName(QStringLiteral("ZcAlarmsWidget"));
    pageLayout = new QVBoxLayout(this);
    pageLayout->setObjectName(QStringLiteral("verticalLayout"));
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);

    // Rows follow the tab order; the columns are add, remove and settings.
    const char* const actionNames[4][3] = {{"actionAlarmAdd", "actionAlarmRemove", "actionAlarmSettings"},
                                           {"actionEventAdd", "actionEventRemove", "actionEventSettings"},
                                           {"actionReminderAdd", "actionReminderRemove", "actionReminderSettings"},
                                           {"actionBirthdayAdd", "actionBirthdayRemove", "actionBirthdaySettings"}};
    const char* const actionIcons[4][3] = {
        {":/Images/AddAlarmIcon_48.png", ":/Images/RemoveAlarmIcon_48.png", ":/Images/AlarmSettingsIcon_48.png"},
        {":/Images/AddEventIcon_48.png", ":/Images/RemoveEventIcon_48.png", ":/Images/EventSettingsIcon_48.png"},
        {":/Images/AddReminderIcon_48.png", ":/Images/RemoveReminderIcon_48.png",
         ":/Images/ReminderSettingsIcon_48.png"},
        {":/Images/AddBirthdayIcon_48.png", ":/Images/RemoveBirthdayIcon_48.png",
         ":/Images/BirthdaySettingsIcon_48.png"}};
    for (int tab = AlarmsTab; tab <= BirthdaysTab; ++tab) {
        m_tabs[tab].add = makeAction(actionNames[tab][0], actionIcons[tab][0]);
        m_tabs[tab].remove = makeAction(actionNames[tab][1], actionIcons[tab][1]);
        m_tabs[tab].settings = makeAction(actionNames[tab][2], actionIcons[tab][2]);
    }

    // The options.
    settingsLayout = new QVBoxLayout();
    settingsLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    settingsLayout->setSpacing(6);
    settingsLayout->setContentsMargins(9, 9, 9, 9);
    alarmsSettingsGroupBox = new ZcGroupBox(this);
    alarmsSettingsGroupBox->setObjectName(QStringLiteral("alarmsSettingsGroupBox"));
    QFont bold = alarmsSettingsGroupBox->font();
    bold.setBold(true);
    alarmsSettingsGroupBox->setFont(bold);
    alarmsSettingsGroupBox->setFlat(true);
    // The group box's collapsed and expanded signals reach the on_alarmsSettingsGroupBox_ slots.
    alarmsSettingsGroupBox->setCheckable(true);
    alarmsSettingsGroupBox->setChecked(true);
    gridLayout = new QGridLayout(alarmsSettingsGroupBox);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    widget = new QWidget(alarmsSettingsGroupBox);
    widget->setObjectName(QStringLiteral("widget"));
    // A filled strip around the disable box, at the top of the grid across all five columns.
    fillBackground(widget, QColor(254, 255, 183), QColor(255, 255, 255));
    bannerLayout = new QHBoxLayout(widget);
    bannerLayout->setContentsMargins(2, 2, 2, 2);
    disableIconLabel = iconLabel("disableIconLabel", ":/Images/AlarmsDisableIcon_28.png", widget);
    bannerLayout->addWidget(disableIconLabel);
    disableAlarmsCheckBox = checkBox("disableAlarmsCheckBox", widget);
    bannerLayout->addWidget(disableAlarmsCheckBox, 1);
    gridLayout->addWidget(widget, 0, 0, 1, 5);

    // A fixed spacer in column 0 indents the options below the strip.
    gridLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), 1, 0);
    // The option and the two groups go on below where a language needs more width.
    auto* optionsLayout = new ZcWrapRowLayout();
    optionsLayout->setObjectName(QStringLiteral("optionsLayout"));
    optionsLayout->setSpacing(gridLayout->spacing());
    auto* skippedLayout = new QHBoxLayout();
    showSkippedIconLabel = iconLabel("showSkippedIconLabel", ":/Images/AlarmsSkippedIcon_28.png", alarmsSettingsGroupBox);
    skippedLayout->addWidget(showSkippedIconLabel);
    showSkippedAlarmsCheckBox = checkBox("showSkippedAlarmsCheckBox", alarmsSettingsGroupBox);
    skippedLayout->addWidget(showSkippedAlarmsCheckBox);
    // The skipped-alarms box and its icon form one unit, so they wrap together.
    optionsLayout->addLayout(skippedLayout);

    eventsGroupBox = new QGroupBox(alarmsSettingsGroupBox);
    eventsGroupBox->setObjectName(QStringLiteral("eventsGroupBox"));
    auto* eventsLayout = new QGridLayout(eventsGroupBox);
    eventsLayout->setSpacing(6);
    eventsLayout->setContentsMargins(11, 11, 11, 11);
    remindMeIconLabel = iconLabel("remindMeIconLabel", ":/Images/RemindMeIcon_28.png", eventsGroupBox);
    eventsLayout->addWidget(remindMeIconLabel, 0, 0);
    eventsRemindCheckBox = checkBox("eventsRemindCheckBox", eventsGroupBox);
    eventsLayout->addWidget(eventsRemindCheckBox, 0, 1);
    eventsRemindMinutesSpinBox = new QSpinBox(eventsGroupBox);
    eventsRemindMinutesSpinBox->setObjectName(QStringLiteral("eventsRemindMinutesSpinBox"));
    // The spin box's range comes from ZcAlarmOptions, so the value it shows stays within what the
    // options allow.
    eventsRemindMinutesSpinBox->setRange(ZcAlarmOptions::minimumRemindMinutes, ZcAlarmOptions::maximumRemindMinutes);
    eventsLayout->addWidget(eventsRemindMinutesSpinBox, 0, 2);
    eventRemindBeforeLabel = new QLabel(eventsGroupBox);
    eventRemindBeforeLabel->setObjectName(QStringLiteral("eventRemindBeforeLabel"));
    eventsLayout->addWidget(eventRemindBeforeLabel, 0, 3);
    eventsLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    optionsLayout->addWidget(eventsGroupBox);

    birthdaysGroupBox = new QGroupBox(alarmsSettingsGroupBox);
    birthdaysGroupBox->setObjectName(QStringLiteral("birthdaysGroupBox"));
    auto* birthdaysLayout = new QGridLayout(birthdaysGroupBox);
    birthdaysLayout->setSpacing(6);
    birthdaysLayout->setContentsMargins(11, 11, 11, 11);
    twoWeeksIconLabel = iconLabel("twoWeeksIconLabel", ":/Images/TwoWeeksIcon_28.png", birthdaysGroupBox);
    birthdaysLayout->addWidget(twoWeeksIconLabel, 0, 0);
    birthdayTwoWeeksCheckBox = checkBox("birthdayTwoWeeksCheckBox", birthdaysGroupBox);
    birthdaysLayout->addWidget(birthdayTwoWeeksCheckBox, 0, 1);
    twoDaysIconLabel = iconLabel("twoDaysIconLabel", ":/Images/TwoDaysIcon_28.png", birthdaysGroupBox);
    birthdaysLayout->addWidget(twoDaysIconLabel, 1, 0);
    birthdayTwoDaysCheckBox = checkBox("birthdayTwoDaysCheckBox", birthdaysGroupBox);
    birthdaysLayout->addWidget(birthdayTwoDaysCheckBox, 1, 1);
    optionsLayout->addWidget(birthdaysGroupBox);
    gridLayout->addLayout(optionsLayout, 1, 1, 1, 4);

    // Only the group's title is bold.
    QFont normal = bold;
    normal.setBold(false);
    // Only direct children get the normal font; their own children inherit it. The event and
    // birthday group titles are not bold as a result.
    for (QWidget* child : alarmsSettingsGroupBox->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setFont(normal);
    settingsLayout->addWidget(alarmsSettingsGroupBox);
    pageLayout->addLayout(settingsLayout);

    // The lists.
    tabsLayout = new QVBoxLayout();
    tabsLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    tabsLayout->setSpacing(6);
    tabsLayout->setContentsMargins(9, 9, 9, 9);
    alarmTypeTabWidget = new QTabWidget(this);
    alarmTypeTabWidget->setObjectName(QStringLiteral("alarmTypeTabWidget"));
    const char* const pages[4] = {"concreateAlarmsTab", "concreateEventsTab", "concreateRemindersTab",
                                  "concreateBirthdaysTab"};
    const char* const views[4] = {"alarmsTreeView", "eventsTreeView", "remindersTreeView", "birthdaysTreeView"};
    const char* const icons[4] = {":/Images/AlarmIcon_16.png", ":/Images/EventIcon_16.png",
                                  ":/Images/ReminderIcon_16.png", ":/Images/BirthdayIcon_16.png"};
    for (int tab = AlarmsTab; tab <= BirthdaysTab; ++tab) {
        ZsTab& t = m_tabs[tab];
        // The page has no parent here; addTab reparents it into the tab widget.
        t.page = new QWidget();
        t.page->setObjectName(QLatin1String(pages[tab]));
        auto* layout = new QVBoxLayout(t.page);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        t.view = new ZcAlarmTreeView(t.page);
        t.view->setObjectName(QLatin1String(views[tab]));
        t.view->setFrameShape(QFrame::StyledPanel);
        t.view->setAlternatingRowColors(true);
        t.view->setRootIsDecorated(false);
        t.view->setItemsExpandable(false);
        t.view->setWordWrap(true);
        t.view->setExpandsOnDoubleClick(false);
        layout->addWidget(t.view);
        alarmTypeTabWidget->addTab(t.page, ZcLazyIconEngine::icon(QLatin1String(icons[tab])), QString());
    }
    // Only birthday rows get 48 pixel icons.
    m_tabs[BirthdaysTab].view->setIconSize(QSize(48, 48));
    alarmTypeTabWidget->setCurrentIndex(AlarmsTab);
    tabsLayout->addWidget(alarmTypeTabWidget);
    pageLayout->addLayout(tabsLayout, 1);

    // Keyboard order goes through the options, then the tab bar, then the four views in tab order.
    setTabOrder(disableAlarmsCheckBox, showSkippedAlarmsCheckBox);
    setTabOrder(showSkippedAlarmsCheckBox, eventsRemindCheckBox);
    setTabOrder(eventsRemindCheckBox, eventsRemindMinutesSpinBox);
    setTabOrder(eventsRemindMinutesSpinBox, birthdayTwoWeeksCheckBox);
    setTabOrder(birthdayTwoWeeksCheckBox, birthdayTwoDaysCheckBox);
    setTabOrder(birthdayTwoDaysCheckBox, alarmTypeTabWidget);
    QWidget* previous = alarmTypeTabWidget;
    for (const ZsTab& t : m_tabs) {
        setTabOrder(previous, t.view);
        previous = t.view;
    }

    retranslateUi();
    // Must run after every object and action name above is set.
    QMetaObject::connectSlotsByName(this);
}

void ZcAlarmsWidget::showOptions()
{
    // Signals are blocked so that setting the controls does not call the change slots, which would
    // write the same values back into the options.
    const QSignalBlocker group(alarmsSettingsGroupBox);
    // The collapse state is set only when it differs.
    if (alarmsSettingsGroupBox->isCollapsed() != m_options->isAlarmSettingsCollapsed())
        alarmsSettingsGroupBox->setCollapsed(m_options->isAlarmSettingsCollapsed());
    const struct {
        QCheckBox* box;
        bool checked;
    } boxes[] = {{disableAlarmsCheckBox, m_options->isAlarmsDisabled()},
                 {showSkippedAlarmsCheckBox, m_options->isShowSkippedAlarms()},
                 {eventsRemindCheckBox, m_options->isEventRemind()},
                 {birthdayTwoWeeksCheckBox, m_options->isBirthdayRemindTwoWeeks()},
                 {birthdayTwoDaysCheckBox, m_options->isBirthdayRemindTwoDays()}};
    for (const auto& b : boxes) {
        const QSignalBlocker blocker(b.box);
        b.box->setChecked(b.checked);
    }
    {
        const QSignalBlocker blocker(eventsRemindMinutesSpinBox);
        eventsRemindMinutesSpinBox->setValue(m_options->eventRemindMinutes());
    }
    // Disabled alarms turn off every option except the disable box itself. The minutes box follows
    // only the remind box, but it also sits inside the events group, which is disabled with
    // alarms.
    const bool enabled = !m_options->isAlarmsDisabled();
    showSkippedIconLabel->setEnabled(enabled);
    showSkippedAlarmsCheckBox->setEnabled(enabled);
    eventsGroupBox->setEnabled(enabled);
    birthdaysGroupBox->setEnabled(enabled);
    eventsRemindMinutesSpinBox->setEnabled(m_options->isEventRemind());
}

void ZcAlarmsWidget::retranslateUi()
{
    // Rows are tabs; the columns are the add text and tip, the remove text and tip, and the
    // settings text and tip.
    const QString texts[4][6] = {
        {tr("Add alarm..."), tr("Add new alarm"), tr("Remove alarm"), tr("Remove selected alarm"),
         tr("Alarm settings..."), tr("Show alarm settings")},
        {tr("Add event..."), tr("Add new event"), tr("Remove event"), tr("Remove selected event"),
         tr("Event settings..."), tr("Show event settings")},
        {tr("Add reminder..."), tr("Add new reminder"), tr("Remove reminder"), tr("Remove selected reminder"),
         tr("Reminder settings..."), tr("Show reminder settings")},
        {tr("Add birthday..."), tr("Add new birthday"), tr("Remove birthday"), tr("Remove selected birthday"),
         tr("Birthday settings..."), tr("Show birthday settings")}};
    const QString tabTexts[4] = {tr("Alarms"), tr("Events"), tr("Reminders"), tr("Birthdays")};
    for (int tab = AlarmsTab; tab <= BirthdaysTab; ++tab) {
        ZsTab& t = m_tabs[tab];
        t.add->setText(texts[tab][0]);
        t.add->setToolTip(texts[tab][1]);
        t.remove->setText(texts[tab][2]);
        t.remove->setToolTip(texts[tab][3]);
        t.settings->setText(texts[tab][4]);
        t.settings->setToolTip(texts[tab][5]);
        alarmTypeTabWidget->setTabText(tab, tabTexts[tab]);
    }
    alarmsSettingsGroupBox->setTitle(tr("Settings"));
    disableAlarmsCheckBox->setText(tr("Disable alarms"));
    showSkippedAlarmsCheckBox->setText(tr("Show skipped alarms"));
    eventsGroupBox->setTitle(tr("Events"));
    eventsRemindCheckBox->setText(tr("Remind me"));
    eventsRemindMinutesSpinBox->setSuffix(tr(" min."));
    eventRemindBeforeLabel->setText(tr("before"));
    birthdaysGroupBox->setTitle(tr("Birthdays"));
    birthdayTwoWeeksCheckBox->setText(tr("Remind me two weeks before"));
    birthdayTwoDaysCheckBox->setText(tr("Remind me two days before"));
    // The quick add actions exist only once the clock menu has asked for them; null ones are
    // skipped.
    const struct {
        QAction* action;
        ZeAlarmTab tab;
    } quick[] = {{m_addAlarmAction, AlarmsTab}, {m_addEventAction, EventsTab},
                 {m_addReminderAction, RemindersTab}, {m_addBirthdayAction, BirthdaysTab}};
    for (const auto& entry : quick) {
        if (entry.action)
            retranslateAddAction(entry.action, entry.tab);
    }
}

namespace {

struct ZsAddAction {
    const char* text;
    const char* icon;
    const char* shortcut;
};

// QT_TRANSLATE_NOOP only marks the texts for extraction under "ZcAlarmsWidget"; tr() in
// retranslateAddAction translates them when they are used. The rows are indexed by ZeAlarmTab and
// must keep the tabs' order.
const ZsAddAction kAddActions[] = {
    {QT_TRANSLATE_NOOP("ZcAlarmsWidget", "Add alarm..."), ":/Images/AlarmIcon_16.png", "Ctrl+Alt+A"},
    {QT_TRANSLATE_NOOP("ZcAlarmsWidget", "Add event..."), ":/Images/EventIcon_16.png", "Ctrl+Alt+E"},
    {QT_TRANSLATE_NOOP("ZcAlarmsWidget", "Add reminder..."), ":/Images/ReminderIcon_16.png", "Ctrl+Alt+R"},
    {QT_TRANSLATE_NOOP("ZcAlarmsWidget", "Add birthday..."), ":/Images/BirthdayIcon_16.png", "Ctrl+Alt+B"},
};

}

QAction* ZcAlarmsWidget::makeAddAction(ZeAlarmTab tab, QObject* parent)
{
    const ZsAddAction& entry = kAddActions[tab];
    // The caller gives the parent. The text is set by retranslateAddAction, so it is translated
    // now and again on every language change.
    auto* action = new QAction(ZcLazyIconEngine::icon(QLatin1String(entry.icon)), QString(), parent);
    action->setShortcut(QKeySequence(QLatin1String(entry.shortcut)));
    retranslateAddAction(action, tab);
    return action;
}

void ZcAlarmsWidget::retranslateAddAction(QAction* action, ZeAlarmTab tab)
{
    // tr() uses this class's context, the same one the marked texts were extracted under.
    action->setText(tr(kAddActions[tab].text));
}

void ZcAlarmsWidget::changeEvent(QEvent* event)
{
    // Every event other than a language change goes to QWidget.
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    retranslateUi();
    // The options, the models' captions and the column widths all follow the language. Widths are
    // fitted again because captions change length.
    m_options->retranslate();
    for (int tab = AlarmsTab; tab <= BirthdaysTab; ++tab) {
        ZsTab& t = m_tabs[tab];
        t.model->retranslateUi();
        fitColumnWidths(t.view, tab);
        // Repaints the header so the new captions show at once.
        t.view->header()->viewport()->update();
    }
    // The tab widget passes on no change of its hidden pages' needs.
    alarmTypeTabWidget->updateGeometry();
}

ZcAlarmTreeView* ZcAlarmsWidget::view(int tab) const
{
    // Returns null for a tab outside the four.
    return tab >= AlarmsTab && tab <= BirthdaysTab ? m_tabs[tab].view : nullptr;
}

ZaAlarmTreeModel* ZcAlarmsWidget::model(int tab) const
{
    return tab >= AlarmsTab && tab <= BirthdaysTab ? m_tabs[tab].model : nullptr;
}

// The clock menu's actions.

QAction* ZcAlarmsWidget::quickAction(QAction*& action, ZeAlarmTab tab, void (ZcAlarmsWidget::*slot)(bool))
{
    // The action is made and connected only on the first call for its member; later calls return
    // the same action.
    if (!action) {
        action = makeAddAction(tab, this);
        connect(action, &QAction::triggered, this, slot);
    }
    return action;
}

QAction* ZcAlarmsWidget::addAlarmAction()
{
    return quickAction(m_addAlarmAction, AlarmsTab, &ZcAlarmsWidget::on_actionAlarmAdd_triggered);
}

QAction* ZcAlarmsWidget::addEventAction()
{
    return quickAction(m_addEventAction, EventsTab, &ZcAlarmsWidget::on_actionEventAdd_triggered);
}

QAction* ZcAlarmsWidget::addReminderAction()
{
    return quickAction(m_addReminderAction, RemindersTab, &ZcAlarmsWidget::on_actionReminderAdd_triggered);
}

QAction* ZcAlarmsWidget::addBirthdayAction()
{
    return quickAction(m_addBirthdayAction, BirthdaysTab, &ZcAlarmsWidget::on_actionBirthdayAdd_triggered);
}

// The options.


// The controls' changes are the user's.

void ZcAlarmsWidget::on_alarmsSettingsGroupBox_collapsed()
{
    // The options hold the collapse state; showOptions reads it back when the options change.
    m_options->changeAlarmSettingsCollapsed(true);
}

void ZcAlarmsWidget::on_alarmsSettingsGroupBox_expanded()
{
    m_options->changeAlarmSettingsCollapsed(false);
}

void ZcAlarmsWidget::on_disableAlarmsCheckBox_stateChanged(int state)
{
    // Only a fully checked state counts as on.
    m_options->changeAlarmsDisabled(state == Qt::Checked);
}

void ZcAlarmsWidget::on_showSkippedAlarmsCheckBox_stateChanged(int state)
{
    m_options->changeShowSkippedAlarms(state == Qt::Checked);
}

void ZcAlarmsWidget::on_eventsRemindCheckBox_stateChanged(int state)
{
    m_options->changeEventRemind(state == Qt::Checked);
}

void ZcAlarmsWidget::on_eventsRemindMinutesSpinBox_valueChanged(int value)
{
    m_options->changeEventRemindMinutes(value);
}

void ZcAlarmsWidget::on_birthdayTwoWeeksCheckBox_stateChanged(int state)
{
    m_options->changeBirthdayRemindTwoWeeks(state == Qt::Checked);
}

void ZcAlarmsWidget::on_birthdayTwoDaysCheckBox_stateChanged(int state)
{
    m_options->changeBirthdayRemindTwoDays(state == Qt::Checked);
}

// The tabs.

void ZcAlarmsWidget::on_alarmTypeTabWidget_currentChanged(int index)
{
    // Returns early while the tool bar does not exist yet.
    if (!m_toolBar)
        return;
    m_toolBar->clear();
    // An index outside the four, such as -1 when no tab is current, leaves the bar empty.
    if (index < AlarmsTab || index > BirthdaysTab)
        return;
    m_toolBar->addAction(m_tabs[index].add);
    m_toolBar->addAction(m_tabs[index].remove);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_tabs[index].settings);
}

ZcAlarmInstance* ZcAlarmsWidget::currentInstance(int tab) const
{
    const ZsTab& t = m_tabs[tab];
    // Null when the view has no model.
    return t.view && t.view->model() ? ZaAlarmTreeModel::instanceAt(t.view->currentIndex()) : nullptr;
}

void ZcAlarmsWidget::updateTabActions(int tab)
{
    // Remove and settings need a current alarm; Add stays enabled.
    const bool has = currentInstance(tab) != nullptr;
    m_tabs[tab].remove->setEnabled(has);
    m_tabs[tab].settings->setEnabled(has);
}

void ZcAlarmsWidget::onCurrentAlarmSelectionChanged(const QModelIndex&, const QModelIndex&)
{
    updateTabActions(AlarmsTab);
}

void ZcAlarmsWidget::onCurrentEventSelectionChanged(const QModelIndex&, const QModelIndex&)
{
    updateTabActions(EventsTab);
}

void ZcAlarmsWidget::onCurrentReminderSelectionChanged(const QModelIndex&, const QModelIndex&)
{
    updateTabActions(RemindersTab);
}

void ZcAlarmsWidget::onCurrentBirthdaySelectionChanged(const QModelIndex&, const QModelIndex&)
{
    updateTabActions(BirthdaysTab);
}

void ZcAlarmsWidget::refreshTab(int tab, const ZcAlarmInstance* instance)
{
    ZsTab& t = m_tabs[tab];
    // The view is reset, then the given instance's row is made current, or the first row when no
    // instance is passed.
    t.view->reset();
    t.view->setCurrentIndex(instance ? t.model->indexOfAlarm(instance) : t.model->index(0, 0));
    updateTabActions(tab);
}

void ZcAlarmsWidget::updateAlarmsView(const ZcAlarmInstance* newAlarm)
{
    // With no alarm passed, all four tabs are reset.
    if (!newAlarm) {
        for (int tab = AlarmsTab; tab <= BirthdaysTab; ++tab)
            refreshTab(tab, nullptr);
        return;
    }
    switch (newAlarm->b_type()) {
    case ZaAlarm::Event:
        refreshTab(EventsTab, newAlarm);
        break;
    case ZaAlarm::Reminder:
        refreshTab(RemindersTab, newAlarm);
        break;
    case ZaAlarm::Birthday:
        refreshTab(BirthdaysTab, newAlarm);
        break;
    // Any type other than Event, Reminder or Birthday is listed in the Alarms tab.
    default:
        refreshTab(AlarmsTab, newAlarm);
        break;
    }
}

// Add, remove and settings.

void ZcAlarmsWidget::setDialogOwner(QWidget* owner)
{
    m_dialogOwner = owner;
}

QWidget* ZcAlarmsWidget::dialogParent()
{
    // While the widget is hidden, dialogs open over the owner given to setDialogOwner. The
    // QPointer gives null if that owner has been deleted.
    return isVisible() ? this : m_dialogOwner.data();
}

void ZcAlarmsWidget::addAlarm(int tab, int type)
{
    // The dialog lives on the stack for the exec and writes the alarm itself when OK is pressed.
    ZcAlarmSettingsDialog dialog(nullptr, dialogParent());
    // Type 0 leaves the dialog on its first kind.
    if (type != 0)
        dialog.selectAlarmType(type);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    // After an accepted add, events get reminders for the chosen number of minutes, and birthdays
    // get the reminders chosen in the options.
    if (tab == EventsTab && m_options->isEventRemind())
        manager->addEventReminders(m_options->eventRemindMinutes());
    if (tab == BirthdaysTab && (m_options->isBirthdayRemindTwoWeeks() || m_options->isBirthdayRemindTwoDays()))
        manager->setBirthdayReminders(m_options->isBirthdayRemindTwoWeeks(), m_options->isBirthdayRemindTwoDays());
}

void ZcAlarmsWidget::removeCurrent(int tab)
{
    // Does nothing when the tab has no current alarm.
    if (ZcAlarmInstance* instance = currentInstance(tab))
        ZcAlarmManager::instance()->removeAlarm(instance);
}

void ZcAlarmsWidget::showSettings(int tab)
{
    ZcAlarmInstance* instance = currentInstance(tab);
    if (!instance)
        return;
    ZcAlarmSettingsDialog dialog(instance, dialogParent());
    // The result is not checked: on OK the dialog has already changed and saved the instance.
    dialog.exec();
}

// The Alarms tab passes type 0, so the dialog keeps its first kind; the other tabs preselect their
// own type.
void ZcAlarmsWidget::on_actionAlarmAdd_triggered(bool) { addAlarm(AlarmsTab, 0); }
void ZcAlarmsWidget::on_actionEventAdd_triggered(bool) { addAlarm(EventsTab, ZaAlarm::Event); }
void ZcAlarmsWidget::on_actionReminderAdd_triggered(bool) { addAlarm(RemindersTab, ZaAlarm::Reminder); }
void ZcAlarmsWidget::on_actionBirthdayAdd_triggered(bool) { addAlarm(BirthdaysTab, ZaAlarm::Birthday); }
void ZcAlarmsWidget::on_actionAlarmRemove_triggered(bool) { removeCurrent(AlarmsTab); }
void ZcAlarmsWidget::on_actionEventRemove_triggered(bool) { removeCurrent(EventsTab); }
void ZcAlarmsWidget::on_actionReminderRemove_triggered(bool) { removeCurrent(RemindersTab); }
void ZcAlarmsWidget::on_actionBirthdayRemove_triggered(bool) { removeCurrent(BirthdaysTab); }
void ZcAlarmsWidget::on_actionAlarmSettings_triggered(bool) { showSettings(AlarmsTab); }
void ZcAlarmsWidget::on_actionEventSettings_triggered(bool) { showSettings(EventsTab); }
void ZcAlarmsWidget::on_actionReminderSettings_triggered(bool) { showSettings(RemindersTab); }
void ZcAlarmsWidget::on_actionBirthdaySettings_triggered(bool) { showSettings(BirthdaysTab); }
