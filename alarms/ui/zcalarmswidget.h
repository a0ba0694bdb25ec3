#ifndef ZCALARMSWIDGET_H
#define ZCALARMSWIDGET_H

#include <QModelIndex>
#include <QPointer>
#include <QWidget>

class QAction;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QTabWidget;
class QToolBar;
class QVBoxLayout;
class ZaAlarmTreeModel;
class ZcAlarmInstance;
class ZcAlarmOptions;
class ZcAlarmTreeView;
class ZcGroupBox;

// The "Alarms" page of the settings window: the stored alarms on four tabs
// (alarms, events, reminders, birthdays) with their add, remove and settings
// actions, and the global alarm options, which it shows and changes.
class ZcAlarmsWidget : public QWidget
{
    Q_OBJECT

public:
    // The tabs, in order.
    enum ZeAlarmTab {
        AlarmsTab = 0,
        EventsTab = 1,
        RemindersTab = 2,
        BirthdaysTab = 3
    };

    // The widget makes its own options, as its child.
    explicit ZcAlarmsWidget(QWidget* parent = nullptr);
    // Shows `options`, which must outlive the widget.
    explicit ZcAlarmsWidget(ZcAlarmOptions* options, QWidget* parent = nullptr);
    ~ZcAlarmsWidget() override;

    ZcAlarmOptions* options() const { return m_options; }
    // The window that owns the dialogs opened while the widget is hidden
    // (from the clock's menu): they stay above it once it shows.
    void setDialogOwner(QWidget* owner);

    // An add action of a tab's kind, as the clock's menu shows it (text, icon,
    // shortcut), not connected; and its text in the current language.
    static QAction* makeAddAction(ZeAlarmTab tab, QObject* parent);
    static void retranslateAddAction(QAction* action, ZeAlarmTab tab);
    // The add actions for the clock's menu, made on the first call.
    QAction* addAlarmAction();
    QAction* addEventAction();
    QAction* addReminderAction();
    QAction* addBirthdayAction();

    ZcAlarmTreeView* view(int tab) const;
    ZaAlarmTreeModel* model(int tab) const;
    QToolBar* toolBar() const { return m_toolBar; }

signals:
    void saveSettings();

public slots:
    void on_actionAlarmAdd_triggered(bool checked = false);
    void on_actionEventAdd_triggered(bool checked = false);
    void on_actionReminderAdd_triggered(bool checked = false);
    void on_actionBirthdayAdd_triggered(bool checked = false);
    void on_actionAlarmRemove_triggered(bool checked = false);
    void on_actionEventRemove_triggered(bool checked = false);
    void on_actionReminderRemove_triggered(bool checked = false);
    void on_actionBirthdayRemove_triggered(bool checked = false);
    void on_actionAlarmSettings_triggered(bool checked = false);
    void on_actionEventSettings_triggered(bool checked = false);
    void on_actionReminderSettings_triggered(bool checked = false);
    void on_actionBirthdaySettings_triggered(bool checked = false);
    void on_alarmsSettingsGroupBox_collapsed();
    void on_alarmsSettingsGroupBox_expanded();
    void on_alarmTypeTabWidget_currentChanged(int index);
    void onCurrentAlarmSelectionChanged(const QModelIndex& current, const QModelIndex& previous);
    void onCurrentEventSelectionChanged(const QModelIndex& current, const QModelIndex& previous);
    void onCurrentReminderSelectionChanged(const QModelIndex& current, const QModelIndex& previous);
    void onCurrentBirthdaySelectionChanged(const QModelIndex& current, const QModelIndex& previous);
    void on_disableAlarmsCheckBox_stateChanged(int state);
    void on_showSkippedAlarmsCheckBox_stateChanged(int state);
    void on_eventsRemindCheckBox_stateChanged(int state);
    void on_birthdayTwoWeeksCheckBox_stateChanged(int state);
    void on_birthdayTwoDaysCheckBox_stateChanged(int state);
    void on_eventsRemindMinutesSpinBox_valueChanged(int value);
    void updateAlarmsView(const ZcAlarmInstance* newAlarm);

protected:
    void changeEvent(QEvent* event) override;

private:
    struct ZsTab {
        QWidget* page = nullptr;
        ZcAlarmTreeView* view = nullptr;
        ZaAlarmTreeModel* model = nullptr;
        QAction* add = nullptr;
        QAction* remove = nullptr;
        QAction* settings = nullptr;
    };

    void setupUi();
    void retranslateUi();
    // Sets the option controls from the options, without their signals.
    void showOptions();
    QAction* makeAction(const char* name, const char* icon);
    QAction* quickAction(QAction*& action, ZeAlarmTab tab, void (ZcAlarmsWidget::*slot)(bool));
    QWidget* dialogParent();
    void addAlarm(int tab, int type);
    void removeCurrent(int tab);
    void showSettings(int tab);
    void updateTabActions(int tab);
    ZcAlarmInstance* currentInstance(int tab) const;
    // Makes the tab's view re-read its rows; `instance` (or the first row) becomes current.
    void refreshTab(int tab, const ZcAlarmInstance* instance);
    ZcAlarmOptions* m_options;
    QPointer<QWidget> m_dialogOwner;
    QVBoxLayout* pageLayout;
    QToolBar* m_toolBar = nullptr;
    QVBoxLayout* settingsLayout;
    ZcGroupBox* alarmsSettingsGroupBox;
    QGridLayout* gridLayout;
    QWidget* widget;
    QHBoxLayout* bannerLayout;
    QLabel* disableIconLabel;
    QCheckBox* disableAlarmsCheckBox;
    QLabel* showSkippedIconLabel;
    QCheckBox* showSkippedAlarmsCheckBox;
    QGroupBox* eventsGroupBox;
    QLabel* remindMeIconLabel;
    QCheckBox* eventsRemindCheckBox;
    QSpinBox* eventsRemindMinutesSpinBox;
    QLabel* eventRemindBeforeLabel;
    QGroupBox* birthdaysGroupBox;
    QLabel* twoWeeksIconLabel;
    QCheckBox* birthdayTwoWeeksCheckBox;
    QLabel* twoDaysIconLabel;
    QCheckBox* birthdayTwoDaysCheckBox;
    QVBoxLayout* tabsLayout;
    QTabWidget* alarmTypeTabWidget;
    ZsTab m_tabs[4];

    QAction* m_addAlarmAction = nullptr;
    QAction* m_addEventAction = nullptr;
    QAction* m_addReminderAction = nullptr;
    QAction* m_addBirthdayAction = nullptr;
};

#endif
