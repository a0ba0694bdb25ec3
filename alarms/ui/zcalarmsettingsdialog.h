#ifndef ZCALARMSETTINGSDIALOG_H
#define ZCALARMSETTINGSDIALOG_H

#include <QDialog>
#include <QHash>
#include <QMap>
#include <QPointer>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class ZaAlarm;
class ZaAlarmForm;
class ZaTask;
class ZcAlarmInstance;
class ZcFaderWidget;
class ZcFancyTabWidget;

// Adds an alarm of any kind or edits a stored one: its name, its kind with
// the kind's options form, and the ordered tasks it runs. OK creates or
// changes the instance and saves its row; Cancel writes nothing.
class ZcAlarmSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // A null `alarm` adds a new one.
    explicit ZcAlarmSettingsDialog(ZcAlarmInstance* alarm, QWidget* parent = nullptr);
    ~ZcAlarmSettingsDialog() override;

    // Selects the kind of that type id; the first row for an unknown id.
    void selectAlarmType(int type);

    QComboBox* alarmTypeComboBox() const { return m_alarmTypeComboBox; }
    QLineEdit* alarmNameLineEdit() const { return m_alarmNameLineEdit; }
    QListWidget* tasksListWidget() const { return selectedTasksListWidget; }
    QMenu* addTaskMenu() const { return m_addTaskMenu; }
    ZcFancyTabWidget* tabs() const { return tabWidget; }
    // The options form of the kind shown; null while none is.
    ZaAlarmForm* optionsForm() const { return m_optionsForm; }
    // The task of a row of the list.
    ZaTask* taskAt(int row) const;

public slots:
    void on_tabWidget_currentChanged(int index);
    void on_okPushButton_clicked();
    void on_cancelPushButton_clicked();
    void on_alarmTypeComboBox_currentIndexChanged(int index);
    void onSomeAlarmRemoved(const ZcAlarmInstance* alarm);

    void onAddTaskActionTriggered(bool checked = false);
    void on_selectedTasksListWidget_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void on_selectedTasksListWidget_itemDoubleClicked(QListWidgetItem* item);
    void on_removeTaskToolButton_clicked();
    void on_taskSettingsToolButton_clicked();
    void on_taskDownToolButton_clicked();
    void on_taskUpToolButton_clicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void fillAlarmTypes();
    void buildTaskMenu();
    // Title and window icon for a kind; `editing` gives the title with the name.
    void setTitle(int type, bool editing);
    // Shows the form of `kind`: made with the kind's values when first
    // shown, then kept with what was entered in it.
    void showOptionsForm(ZaAlarm* kind);
    void appendTask(ZaTask* task);
    void moveCurrentTask(int step);
    void clearTasks();
    void updateTasksColors();
    ZaAlarm* currentKind() const;
    // The kind's settings as its stored document holds them.
    static QByteArray settingsOf(ZaAlarm* kind);
    // The row OK would store for `kind` under `name`, with the listed tasks,
    // is read back whole at the next start (ZcAlarmInstance::readsBack).
    bool rowReadsBack(ZaAlarm* kind, const QString& name) const;
    // The popup and the sound of a kind without a task list.
    static void addPredefinedTasks(ZcAlarmInstance* instance, ZaAlarm* kind, const QString& name);

    QVBoxLayout* verticalLayout;
    ZcFancyTabWidget* tabWidget;
    QWidget* generalTab;
    QGridLayout* gridLayout;
    QLabel* alarmNameLabel;
    QLineEdit* m_alarmNameLineEdit;
    QLabel* label_2;
    QComboBox* m_alarmTypeComboBox;
    QGroupBox* alarmOptionsGroupBox;
    QWidget* tasksTab;
    QVBoxLayout* verticalLayout_2;
    QHBoxLayout* horizontalLayout_2;
    QToolButton* addTaskToolButton;
    QToolButton* removeTaskToolButton;
    QToolButton* taskSettingsToolButton;
    QToolButton* taskDownToolButton;
    QToolButton* taskUpToolButton;
    QListWidget* selectedTasksListWidget;
    QPushButton* okPushButton;
    QPushButton* cancelPushButton;

    ZaAlarmForm* m_optionsForm = nullptr;
    ZaAlarm* m_formKind = nullptr;
    // The form of each kind shown so far, by the dialog's own copy of the kind.
    QHash<ZaAlarm*, ZaAlarmForm*> m_forms;
    ZcAlarmInstance* alarm;
    QPointer<ZcFaderWidget> fader;
    QMap<int, int> typeToRow;
    // The title shown, set again in another language.
    int m_titleType = 0;
    bool m_titleEditing = false;
    QMenu* m_addTaskMenu = nullptr;
};

#endif
