/*
 * Adds a new alarm or edits a stored one, working on copies until OK. The constructor builds the
 * widgets and fills the kind combo with clones of the manager's prototypes; the clone matching the
 * edited alarm takes its stored settings. The instance's tasks are cloned into the list, and each
 * list item holds its ZaTask pointer under Qt::UserRole. The list deletes those tasks unless OK
 * hands them to the instance first. Picking a kind swaps in that kind's options form, and every
 * form made so far is kept in m_forms. OK checks the form, the name and whether the row reads
 * back, then updates or creates the instance and saves it.
 */
#include "zcalarmsettingsdialog.h"

#include "formhelpers.h"
#include "zaalarm.h"
#include "zaalarmform.h"
#include "zatask.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcalarmnamevalidator.h"
#include "zcalarmtypeitemdelegateprivate.h"
#include "zcdialogbuttonbar.h"
#include "zcfaderwidget.h"
#include "zcfancytabwidget.h"
#include "zclazyiconengine.h"
#include "zcnotificationqueue.h"
#include "zctimesource.h"
#include "zcxmlserializer.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

ZcAlarmSettingsDialog::ZcAlarmSettingsDialog(ZcAlarmInstance* alarm, QWidget* parent)
    : QDialog(parent)
    , alarm(alarm)
{
    // Must run first: every widget used below is created here, and connectSlotsByName at its end
    // wires the on_ slots that later steps trigger.
    setupUi();
    // If the edited instance is removed while the dialog is open, onSomeAlarmRemoved drops the
    // pointer and rejects.
    connect(ZcAlarmManager::instance(), &ZcAlarmManager::alarmRemoved, this,
            &ZcAlarmSettingsDialog::onSomeAlarmRemoved);
    tabWidget->statusBar()->setSizeGripEnabled(false);
    tabWidget->statusBar()->hide();

    // The group box gets its layout here, so showOptionsForm can add and remove forms through
    // alarmOptionsGroupBox->layout(). Zero margins and spacing leave the form's own layout to set
    // the spacing.
    auto* optionsLayout = new QVBoxLayout(alarmOptionsGroupBox);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    optionsLayout->setSpacing(0);

    // The validator is parented to the line edit and is deleted with it. It gets the edited
    // alarm's current name, or an empty string when adding.
    m_alarmNameLineEdit->setValidator(new ZcAlarmNameValidator(alarm ? alarm->a_name() : QString(), m_alarmNameLineEdit));
    // Through the validator: a stored name is shown, and stored again, on one line.
    if (alarm)
        m_alarmNameLineEdit->setText(alarm->a_name());
    // The delegate is parented to the combo, which deletes it.
    m_alarmTypeComboBox->setItemDelegate(new ZcAlarmTypeItemDelegatePrivate(m_alarmTypeComboBox));
    // Adding the first item to the empty combo makes row 0 current and emits currentIndexChanged,
    // so the first kind's form is shown before any later row is chosen.
    fillAlarmTypes();

    // The menu is built before the list is filled; the two share no state, but the Add button
    // needs the menu.
    buildTaskMenu();
    if (alarm) {
        // Clones go into the list, so removing, moving or editing tasks here leaves the instance's
        // own tasks untouched until OK.
        for (ZaTask* task : alarm->tasks())
            appendTask(task->clone());
        // Colours the list as loaded, for example marking the rows after a shutdown task.
        updateTasksColors();
    }
    // This comes after fillAlarmTypes because the combo slot calls setTitle(type, false). Without
    // this step an edited alarm would keep an "Add ..." title.
    if (alarm)
        setTitle(alarm->b_type(), true);
    else
        setTitle(ZaAlarm::OnceAlarm, false);
    setFittingFixedSize(this, QSize(420, 340));
}

ZcAlarmSettingsDialog::~ZcAlarmSettingsDialog()
{
    // Deletes the tasks still held by list items. After OK the items' data has been cleared, so
    // the tasks handed to the instance are not deleted here.
    clearTasks();
}

// Builds the widgets by hand. The object names matter because connectSlotsByName matches slots
// named on_<objectName>_<signal>. For example, the combo is named "alarmTypeComboBox" even though
// its member is m_alarmTypeComboBox.
void ZcAlarmSettingsDialog::setupUi()
{
    setObjectName(QStringLiteral("ZcAlarmSettingsDialog"));
    // Window-modal: the dialog blocks only its parent window and that window's ancestors, not the
    // whole application.
    setWindowModality(Qt::WindowModal);
    // A starting icon only; setTitle replaces it with the icon of the kind.
    setWindowIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/AddAlarmIcon_48.png")));
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    tabWidget = new ZcFancyTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    generalTab = new QWidget();
    generalTab->setObjectName(QStringLiteral("generalTab"));
    gridLayout = new QGridLayout(generalTab);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    alarmNameLabel = new QLabel(generalTab);
    alarmNameLabel->setObjectName(QStringLiteral("alarmNameLabel"));
    alarmNameLabel->setMinimumSize(40, 0);
    gridLayout->addWidget(alarmNameLabel, 0, 0);
    m_alarmNameLineEdit = new QLineEdit(generalTab);
    m_alarmNameLineEdit->setObjectName(QStringLiteral("alarmNameLineEdit"));
    gridLayout->addWidget(m_alarmNameLineEdit, 0, 1);
    label_2 = new QLabel(generalTab);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setMinimumSize(40, 0);
    gridLayout->addWidget(label_2, 1, 0);
    m_alarmTypeComboBox = new QComboBox(generalTab);
    m_alarmTypeComboBox->setObjectName(QStringLiteral("alarmTypeComboBox"));
    m_alarmTypeComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout->addWidget(m_alarmTypeComboBox, 1, 1);
    alarmOptionsGroupBox = new QGroupBox(generalTab);
    alarmOptionsGroupBox->setObjectName(QStringLiteral("alarmOptionsGroupBox"));
    // Weight 75 is bold. Child widgets inherit this font, which is why showOptionsForm sets each
    // form's font back to not bold.
    QFont bold = alarmOptionsGroupBox->font();
    bold.setWeight(75);
    alarmOptionsGroupBox->setFont(bold);
    alarmOptionsGroupBox->setFlat(true);
    // Spans three columns, below the name and type rows.
    gridLayout->addWidget(alarmOptionsGroupBox, 2, 0, 1, 3);
    tabWidget->addTab(generalTab, ZcLazyIconEngine::icon(QStringLiteral(":/Images/GeneralIcon_48.png")), QString());

    tasksTab = new QWidget();
    tasksTab->setObjectName(QStringLiteral("tasksTab"));
    verticalLayout_2 = new QVBoxLayout(tasksTab);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(6);
    verticalLayout_2->setContentsMargins(4, 4, 4, 4);
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(6);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Each button is appended after the expanding spacer, so the buttons sit at the right in the
    // order they are made. All buttons except Add start disabled until a task row is current.
    auto toolButton = [this](const char* name, const char* icon, bool enabled) {
        auto* button = new QToolButton(tasksTab);
        button->setObjectName(QLatin1String(name));
        button->setIcon(ZcLazyIconEngine::icon(QLatin1String(icon)));
        button->setEnabled(enabled);
        horizontalLayout_2->addWidget(button);
        return button;
    };
    addTaskToolButton = toolButton("addTaskToolButton", ":/Images/AddIcon_16.png", true);
    // The menu set by buildTaskMenu opens from the button's arrow.
    addTaskToolButton->setPopupMode(QToolButton::MenuButtonPopup);
    removeTaskToolButton = toolButton("removeTaskToolButton", ":/Images/RemoveIcon_16.png", false);
    taskSettingsToolButton = toolButton("taskSettingsToolButton", ":/Images/SettingsIcon_16.png", false);
    taskDownToolButton = toolButton("taskDownToolButton", ":/Images/DownArrowIcon_16.png", false);
    taskUpToolButton = toolButton("taskUpToolButton", ":/Images/UpArrowIcon_16.png", false);
    verticalLayout_2->addLayout(horizontalLayout_2);
    selectedTasksListWidget = new QListWidget(tasksTab);
    selectedTasksListWidget->setObjectName(QStringLiteral("selectedTasksListWidget"));
    selectedTasksListWidget->setAlternatingRowColors(true);
    selectedTasksListWidget->setIconSize(QSize(24, 24));
    verticalLayout_2->addWidget(selectedTasksListWidget);
    tabWidget->addTab(tasksTab, ZcLazyIconEngine::icon(QStringLiteral(":/Images/TasksIcon_48.png")), QString());
    verticalLayout->addWidget(tabWidget);

    // The bar adds itself below the tabs in verticalLayout; the stretch pushes OK and Cancel to
    // the right.
    ZcDialogButtonBar* bar = new ZcDialogButtonBar(this, verticalLayout);
    bar->layout()->setContentsMargins(10, 10, 10, 10);
    bar->addStretch(40);
    okPushButton = bar->addPushButton(QStringLiteral("okPushButton"));
    cancelPushButton = bar->addPushButton(QStringLiteral("cancelPushButton"));

    // Keyboard order: tabs, name, kind, the task buttons, the list, then OK and Cancel.
    // showOptionsForm later puts the form's fields right after the kind.
    setTabOrder(tabWidget, m_alarmNameLineEdit);
    setTabOrder(m_alarmNameLineEdit, m_alarmTypeComboBox);
    setTabOrder(m_alarmTypeComboBox, addTaskToolButton);
    setTabOrder(addTaskToolButton, removeTaskToolButton);
    setTabOrder(removeTaskToolButton, taskSettingsToolButton);
    setTabOrder(taskSettingsToolButton, taskDownToolButton);
    setTabOrder(taskDownToolButton, taskUpToolButton);
    setTabOrder(taskUpToolButton, selectedTasksListWidget);
    setTabOrder(selectedTasksListWidget, okPushButton);
    setTabOrder(okPushButton, cancelPushButton);

    // Fills the texts before the tab is selected. changeEvent calls it again on a language change.
    retranslateUi();
    tabWidget->setCurrentIndex(0);
    // Must come after every object name above is set, or the on_ slots would not be connected.
    QMetaObject::connectSlotsByName(this);
}

void ZcAlarmSettingsDialog::retranslateUi()
{
    // Index 0 is the general page and index 1 the task page.
    // on_alarmTypeComboBox_currentIndexChanged relies on index 1 when it enables or disables the
    // Tasks tab.
    tabWidget->setTabText(0, tr("General"));
    tabWidget->setTabText(1, tr("Tasks"));
    alarmNameLabel->setText(tr("Name"));
    label_2->setText(tr("Type"));
    alarmOptionsGroupBox->setTitle(tr("Options"));
    // The task buttons show only their icons.
    for (QToolButton* button : {addTaskToolButton, removeTaskToolButton, taskSettingsToolButton, taskDownToolButton,
                                taskUpToolButton})
        button->setText(QString());
    okPushButton->setText(tr("OK"));
    cancelPushButton->setText(tr("Cancel"));
}

ZaAlarm* ZcAlarmSettingsDialog::currentKind() const
{
    // Returns the dialog's own clone stored on the current row. The result is null on the
    // separator row or when the combo is empty.
    return m_alarmTypeComboBox->currentData(Qt::UserRole).value<ZaAlarm*>();
}

void ZcAlarmSettingsDialog::fillAlarmTypes()
{
    // The dialog's own copies of the kinds: another dialog open beside this
    // one never changes what it holds.
    QList<ZaAlarm*> kinds;
    // Each prototype is cloned and parented to the dialog, which deletes it, and then set to
    // defaults. Only the clone whose type matches the edited alarm gets the stored settings copied
    // over.
    for (const ZaAlarm* prototype : ZcAlarmManager::instance()->alarmPrototypes()) {
        ZaAlarm* kind = prototype->clone();
        kind->setParent(this);
        kind->setDefaults();
        if (alarm && alarm->b_type() == kind->type())
            kind->copyFrom(alarm->alarm());
        kinds << kind;
    }
    // A QComboBox's default model is a QStandardItemModel; if another model were set, no separator
    // would be added.
    auto* model = qobject_cast<QStandardItemModel*>(m_alarmTypeComboBox->model());
    int editedRow = -1;
    for (ZaAlarm* kind : kinds) {
        // The separator goes before the Event kind. It can be neither selected nor enabled, and
        // its row has no kind data, so the combo slot and changeEvent both skip it.
        if (kind->type() == ZaAlarm::Event && model) {
            auto* separator = new QStandardItem(QStringLiteral("-"));
            separator->setFlags(separator->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
            model->appendRow(separator);
        }
        m_alarmTypeComboBox->addItem(kind->icon(), kind->typeName(), QVariant::fromValue(kind));
        // The row is read from count() rather than the kind's position, because the separator also
        // takes a row. With two kinds before Event, the separator is row 2 and Event is row 3.
        const int row = m_alarmTypeComboBox->count() - 1;
        typeToRow.insert(kind->type(), row);
        if (alarm && alarm->b_type() == kind->type())
            editedRow = row;
    }
    // When adding, editedRow stays -1 and row 0, made current by the first addItem, stays
    // selected.
    if (editedRow >= 0)
        m_alarmTypeComboBox->setCurrentIndex(editedRow);
}

void ZcAlarmSettingsDialog::selectAlarmType(int type)
{
    // An unknown type id falls back to row 0. If that row is already current, no signal fires and
    // the form shown stays as it is.
    m_alarmTypeComboBox->setCurrentIndex(typeToRow.value(type, 0));
}

void ZcAlarmSettingsDialog::setTitle(int type, bool editing)
{
    // Stored so that changeEvent can rebuild the title in a new language.
    m_titleType = type;
    m_titleEditing = editing;
    const QString quoted = QStringLiteral(" \"%1\"").arg(alarm ? alarm->a_name() : QString());
    QString icon;
    QString title;
    switch (type) {
    case ZaAlarm::Event:
        icon = QStringLiteral("Event");
        title = editing ? tr("Event settings:") + quoted : tr("Add event");
        break;
    case ZaAlarm::Reminder:
        icon = QStringLiteral("Reminder");
        // A reminder's name is a generated UUID (see on_okPushButton_clicked), so its title shows
        // no name.
        title = editing ? tr("Reminder settings") : tr("Add reminder");
        break;
    case ZaAlarm::Birthday:
        icon = QStringLiteral("Birthday");
        title = editing ? tr("Birthday settings:") + quoted : tr("Add birthday");
        break;
    // Any type other than Event, Reminder or Birthday gets the plain alarm title and icon.
    default:
        icon = QStringLiteral("Alarm");
        title = editing ? tr("Alarm settings:") + quoted : tr("Add alarm");
        break;
    }
    setWindowTitle(title);
    // The 16 and 48 pixel files share one name pattern, for example ":/Images/EventIcon_16.png".
    setWindowIcon(iconFromFiles(QStringLiteral(":/Images/%1Icon_16.png").arg(icon),
                                QStringLiteral(":/Images/%1Icon_48.png").arg(icon)));
}

void ZcAlarmSettingsDialog::showOptionsForm(ZaAlarm* kind)
{
    // Picking the kind whose form is already shown does nothing.
    if (m_optionsForm && m_formKind == kind)
        return;
    // The form shown goes aside as it is, typing ended: coming back to its
    // kind shows what was entered there, a refusal included.
    if (m_optionsForm) {
        // The old form is removed from the layout but stays in m_forms and stays parented to the
        // group box, so its entries are still there when its kind is picked again.
        m_optionsForm->commit();
        m_optionsForm->hide();
        alarmOptionsGroupBox->layout()->removeWidget(m_optionsForm);
        m_optionsForm = nullptr;
        m_formKind = nullptr;
    }
    // A kind's form is loaded from the kind only once, when it is created; after that it keeps
    // what was typed in it.
    ZaAlarmForm* form = m_forms.value(kind);
    if (!form) {
        form = ZaAlarmForm::create(kind->type(), alarmOptionsGroupBox);
        // A kind with no form leaves the group empty, with m_optionsForm null, and OK then stores
        // nothing from a form.
        if (!form)
            return;
        form->load(kind);
        QFont font = form->font();
        font.setBold(false);
        form->setFont(font);
        m_forms.insert(kind, form);
    }
    m_optionsForm = form;
    m_formKind = kind;
    alarmOptionsGroupBox->layout()->addWidget(form);
    form->show();
    // The form's fields come after the kind in the keyboard order, not after Cancel.
    QList<QWidget*> fields;
    // Collects the form's descendants in focus-chain order and stops at the first widget outside
    // the form.
    for (QWidget* next = form->nextInFocusChain(); form->isAncestorOf(next); next = next->nextInFocusChain())
        fields << next;
    QWidget* previous = m_alarmTypeComboBox;
    for (QWidget* field : fields) {
        // Widgets that take no focus, or pass it to a proxy, are left out of the keyboard order.
        if (field->focusPolicy() == Qt::NoFocus || field->focusProxy())
            continue;
        // setTabOrder moves each field to just after the previous one, so the chain becomes kind,
        // then the fields, then what followed the kind before.
        setTabOrder(previous, field);
        previous = field;
    }
}

void ZcAlarmSettingsDialog::on_alarmTypeComboBox_currentIndexChanged(int index)
{
    // The index is -1 when the combo has no current row.
    if (index < 0)
        return;
    ZaAlarm* kind = m_alarmTypeComboBox->itemData(index, Qt::UserRole).value<ZaAlarm*>();
    // The separator row carries no kind.
    if (!kind)
        return;
    showOptionsForm(kind);
    // The list stays as it is across a kind without tasks; OK hands it over
    // only with a kind that has tasks.
    tabWidget->setTabEnabled(1, kind->hasTasks());
    // Any change of kind shows the adding title for the new kind, even while editing.
    setTitle(kind->type(), false);
    // Reminders hide the name field because OK names them with a new UUID.
    const bool named = kind->type() != ZaAlarm::Reminder;
    alarmNameLabel->setVisible(named);
    m_alarmNameLineEdit->setVisible(named);
}

void ZcAlarmSettingsDialog::on_tabWidget_currentChanged(int index)
{
    // The QPointer is null if the last fader has already been deleted; a fader still running is
    // closed before a new one starts on the page being shown.
    if (fader)
        fader->close();
    QWidget* page = tabWidget->widget(index);
    if (!page)
        return;
    fader = new ZcFaderWidget(page);
    fader->start();
}

void ZcAlarmSettingsDialog::on_okPushButton_clicked()
{
    // A field shows a refusal: stay open.
    if (m_optionsForm && m_optionsForm->holdsRefusal())
        return;
    // A failed name check posts a notification and keeps the dialog open.
    if (!isFormAcceptable(this)) {
        ZcNotificationQueue::instance()->post(tr("Wrong alarm name"),
                                              tr("You specify wrong name for alarm. Select another one."), QIcon(),
                                              QColor(204, 102, 102, 255), false, false);
        return;
    }
    ZaAlarm* kind = currentKind();
    if (!kind)
        return;
    // Values move from the form into the kind only when the form shown belongs to the current
    // kind.
    if (m_optionsForm && m_formKind == kind)
        m_optionsForm->store(kind);
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    const int type = kind->type();
    // A reminder gets a fresh UUID string on every OK; other kinds use the typed name with
    // surrounding spaces removed.
    const QString name = type == ZaAlarm::Reminder ? QUuid::createUuid().toString()
                                                   : m_alarmNameLineEdit->text().trimmed();
    // What the next start could not read back is not stored: stay open.
    if (!rowReadsBack(kind, name)) {
        QMessageBox::warning(this, tr("Alarm too large"),
                             tr("The alarm holds more than can be stored: remove tasks, or shorten their texts or "
                                "pictures."));
        return;
    }
    // When editing, the existing instance is changed in place; when adding, the manager creates a
    // new one.
    ZcAlarmInstance* instance = alarm;
    if (instance) {
        // The same times keep their occurrences: the creation time decides
        // the pass of a wall time the clocks show twice. A reminder counts
        // from the change.
        const bool timesChanged = type == ZaAlarm::Reminder || !instance->alarm()
            || instance->b_type() != type || settingsOf(instance->alarm()) != settingsOf(kind);
        instance->setA_name(name);
        instance->resetSnooze();
        if (timesChanged)
            instance->renewCreateTime();
    } else {
        instance = manager->createAlarm(name, type);
    }
    manager->setAlarm(instance, kind);
    instance->updateReminders();
    // The stored tasks are removed, and the list or the predefined tasks take their place.
    instance->removeTasks();

    if (kind->hasTasks()) {
        for (int row = 0; row < selectedTasksListWidget->count(); ++row) {
            QListWidgetItem* item = selectedTasksListWidget->item(row);
            // Clearing the item's data hands the task to the instance, so clearTasks in the
            // destructor will not delete it.
            ZaTask* task = item->data(Qt::UserRole).value<ZaTask*>();
            item->setData(Qt::UserRole, QVariant());
            if (task)
                instance->addTask(task);
        }
    } else {
        // For a kind without tasks, the list's tasks stay with the dialog and are deleted when it
        // closes.
        addPredefinedTasks(instance, kind, name);
        // A moment: in UTC it is stored as one, and reads back as itself in any zone.
        if (type == ZaAlarm::Reminder)
            instance->setData(QStringLiteral("date-time"), instance->d_createTime().toUTC());
    }
    ZcAlarmManager::instance()->saveAlarm(instance);
    accept();
}

QByteArray ZcAlarmSettingsDialog::settingsOf(ZaAlarm* kind)
{
    // A document with root "AlarmData" and group "Alarm", as the stored row holds it. Two kinds
    // count as having the same times only when their encoded bytes match exactly.
    ZcXmlSerializer document(QStringLiteral("AlarmData"));
    document.beginGroup(QStringLiteral("Alarm"));
    kind->serialize(&document);
    QByteArray text;
    document.encode(text, false);
    return text;
}

bool ZcAlarmSettingsDialog::rowReadsBack(ZaAlarm* kind, const QString& name) const
{
    // The row as OK would make it, on an instance of its own.
    ZcAlarmInstance row;
    row.setA_name(name);
    row.setAlarm(kind->clone());
    if (kind->hasTasks()) {
        for (int at = 0; at < selectedTasksListWidget->count(); ++at) {
            if (const ZaTask* task = taskAt(at))
                row.addTask(task->clone());
        }
    } else {
        addPredefinedTasks(&row, kind, name);
    }
    // The edited alarm's reminders are stored with its row, so they count toward what must read
    // back.
    if (alarm) {
        for (const ZaAlarm* reminder : alarm->reminders())
            row.addReminder(reminder->clone());
    }
    return row.readsBack();
}

void ZcAlarmSettingsDialog::addPredefinedTasks(ZcAlarmInstance* instance, ZaAlarm* kind, const QString& name)
{
    const int type = kind->type();
    // addTask may return null, which is why both tasks are checked before their parameters are
    // set.
    ZaTask* popup = instance->addTask(ZaTask::PopupBoxTask);
    ZaTask* sound = instance->addTask(ZaTask::PlaySoundTask);
    QString title, message, ring;
    QVariant avatar;
    QColor color;
    switch (type) {
    case ZaAlarm::Event:
        // For example, an event named "Meeting" whose next occurrence is at 14:30 gets the title
        // "Meeting - " followed by 14:30 in the locale's short time format.
        title = name + QStringLiteral(" - ")
            + QLocale().toString(kind->nextAlarm(ZcTimeSource::now()).time(), QLocale::ShortFormat);
        message = kind->description();
        if (message.isEmpty())
            message = tr("No description");
        avatar = QStringLiteral(":/Images/EventIcon_48.png");
        color = QColor(255, 204, 51, 255);
        ring = QStringLiteral("Event.mp3");
        break;
    case ZaAlarm::Reminder:
        // %n is filled from the reminder's "minutes" data and picks the plural form for that
        // number.
        title = tr("%n minute(s) elapsed", "", kind->data(QStringLiteral("minutes")).toInt());
        message = kind->data(QStringLiteral("description")).toString();
        avatar = QStringLiteral(":/Images/ReminderIcon_48.png");
        color = QColor(51, 102, 255, 255);
        ring = QStringLiteral("Reminder.mp3");
        break;
    // Birthday, and any other kind without a task list, gets the birthday popup and ring.
    default:
        title = tr("Birthday: %1").arg(name);
        message = kind->description();
        avatar = kind->data(QStringLiteral("avatar"));
        color = QColor(255, 0, 153, 255);
        ring = QStringLiteral("Happy Birthday.mp3");
        break;
    }
    if (popup) {
        popup->setParameter(QStringLiteral("TITLE"), title);
        popup->setParameter(QStringLiteral("MESSAGE"), message);
        popup->setParameter(QStringLiteral("AVATAR"), avatar);
        popup->setParameter(QStringLiteral("COLOR"), color);
        // These two flags set whether moving the mouse or clicking hides the popup.
        popup->setParameter(QStringLiteral("HIDEMOVE"), false);
        popup->setParameter(QStringLiteral("HIDECLICK"), true);
    }
    if (sound) {
        sound->setParameter(QStringLiteral("TYPE"), QStringLiteral("predefined"));
        sound->setParameter(QStringLiteral("PREDEFINED"), ring);
    }
}

void ZcAlarmSettingsDialog::on_cancelPushButton_clicked()
{
    reject();
}

void ZcAlarmSettingsDialog::onSomeAlarmRemoved(const ZcAlarmInstance* removed)
{
    // Ignores removals of other alarms, and every removal while adding.
    if (!alarm || removed != alarm)
        return;
    // The pointer is cleared before closing, so that nothing later in the dialog reaches the
    // removed instance.
    alarm = nullptr;
    reject();
}

void ZcAlarmSettingsDialog::changeEvent(QEvent* event)
{
    // Every event other than a language change goes to QDialog.
    if (event->type() != QEvent::LanguageChange) {
        QDialog::changeEvent(event);
        return;
    }
    // Retranslated in place: the options form stays, with what is typed or
    // refused in it, and retranslates itself.
    retranslateUi();
    // The combo's item texts come from each kind's typeName(); the separator has no kind and keeps
    // "-".
    for (int row = 0; row < m_alarmTypeComboBox->count(); ++row) {
        if (const ZaAlarm* kind = m_alarmTypeComboBox->itemData(row, Qt::UserRole).value<ZaAlarm*>())
            m_alarmTypeComboBox->setItemText(row, kind->typeName());
    }
    setTitle(m_titleType, m_titleEditing);
}

// The task list.

ZaTask* ZcAlarmSettingsDialog::taskAt(int row) const
{
    QListWidgetItem* item = selectedTasksListWidget->item(row);
    // Returns null for a row out of range or an item without a task.
    return item ? item->data(Qt::UserRole).value<ZaTask*>() : nullptr;
}

void ZcAlarmSettingsDialog::buildTaskMenu()
{
    m_addTaskMenu = new QMenu(this);
    QMap<QString, QMenu*> groups;
    for (ZaTask* prototype : ZcAlarmManager::instance()->taskPrototypes()) {
        QMenu* menu = m_addTaskMenu;
        // Group 0 goes in the top menu. Other groups get one submenu each, made the first time a
        // prototype of that group appears and found by name after that.
        if (prototype->group() != 0) {
            const QString groupName = ZaTask::groupName(prototype->group());
            menu = groups.value(groupName);
            if (!menu) {
                menu = m_addTaskMenu->addMenu(ZaTask::groupIcon(prototype->group()), groupName);
                groups.insert(groupName, menu);
            }
        }
        QAction* action = menu->addAction(prototype->icon(), prototype->name());
        // The action carries the shared prototype; onAddTaskActionTriggered edits it and then
        // clones it.
        action->setData(QVariant::fromValue(prototype));
        connect(action, &QAction::triggered, this, &ZcAlarmSettingsDialog::onAddTaskActionTriggered);
    }
    addTaskToolButton->setMenu(m_addTaskMenu);
}

void ZcAlarmSettingsDialog::appendTask(ZaTask* task)
{
    auto* item = new QListWidgetItem(task->icon(), task->name());
    // The item holds the task pointer; the dialog deletes the task when it removes or clears the
    // item, unless OK has taken it.
    item->setData(Qt::UserRole, QVariant::fromValue(task));
    selectedTasksListWidget->addItem(item);
}

void ZcAlarmSettingsDialog::onAddTaskActionTriggered(bool)
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    ZaTask* prototype = action->data().value<ZaTask*>();
    if (!prototype)
        return;
    for (int row = 0; row < selectedTasksListWidget->count(); ++row) {
        const ZaTask* listed = taskAt(row);
        // A task type that does not allow multiple copies is refused when a task of that type is
        // already listed.
        if (listed && listed->type() == prototype->type() && !prototype->allowsMultiple()) {
            QMessageBox::information(this, tr("Task restriction"), tr("Multiple tasks of this type are not allowed!"),
                                     QMessageBox::Ok, QMessageBox::NoButton);
            return;
        }
    }
    // Only an edit that returns 1 adds the task; any other result adds nothing.
    if (prototype->edit(this) != 1)
        return;
    ZaTask* copy = prototype->clone();
    // The clone keeps the edited values; clearing the shared prototype means the next add of this
    // type starts empty.
    prototype->clearParameters();
    appendTask(copy);
    // Selecting the new row runs currentItemChanged, which enables the buttons for it.
    selectedTasksListWidget->setCurrentRow(selectedTasksListWidget->count() - 1);
    updateTasksColors();
}

void ZcAlarmSettingsDialog::on_selectedTasksListWidget_currentItemChanged(QListWidgetItem* current, QListWidgetItem*)
{
    // Every button is disabled first, so no row, or a row without a task, leaves them all off.
    removeTaskToolButton->setEnabled(false);
    taskDownToolButton->setEnabled(false);
    taskUpToolButton->setEnabled(false);
    taskSettingsToolButton->setEnabled(false);
    const ZaTask* task = current ? current->data(Qt::UserRole).value<ZaTask*>() : nullptr;
    if (!task)
        return;
    const int row = selectedTasksListWidget->row(current);
    removeTaskToolButton->setEnabled(true);
    // With 3 rows, row 2 can only move up and row 0 can only move down.
    taskDownToolButton->setEnabled(row < selectedTasksListWidget->count() - 1);
    taskUpToolButton->setEnabled(row > 0);
    taskSettingsToolButton->setEnabled(task->hasSettings());
}

void ZcAlarmSettingsDialog::on_selectedTasksListWidget_itemDoubleClicked(QListWidgetItem* item)
{
    // The edit result is ignored; any change goes straight into the listed task.
    if (ZaTask* task = item ? item->data(Qt::UserRole).value<ZaTask*>() : nullptr)
        task->edit(this);
}

void ZcAlarmSettingsDialog::on_taskSettingsToolButton_clicked()
{
    on_selectedTasksListWidget_itemDoubleClicked(selectedTasksListWidget->currentItem());
}

void ZcAlarmSettingsDialog::on_removeTaskToolButton_clicked()
{
    // takeItem(-1) returns null when no row is current.
    QListWidgetItem* item = selectedTasksListWidget->takeItem(selectedTasksListWidget->currentRow());
    if (!item)
        return;
    selectedTasksListWidget->update();
    selectedTasksListWidget->setCurrentItem(nullptr);
    // The buttons are reset directly, because the current item may already be null and clearing it
    // again emits no signal.
    on_selectedTasksListWidget_currentItemChanged(nullptr, nullptr);
    delete item->data(Qt::UserRole).value<ZaTask*>();
    delete item;
    updateTasksColors();
}

void ZcAlarmSettingsDialog::moveCurrentTask(int step)
{
    const int row = selectedTasksListWidget->currentRow();
    if (row < 0)
        return;
    QListWidgetItem* item = selectedTasksListWidget->takeItem(row);
    // After takeItem the list is one row shorter. With 3 rows, moving row 2 down gives a target of
    // 3, bounded to 2, so the row stays last; moving row 0 up gives -1, bounded to 0.
    const int target = qBound(0, row + step, selectedTasksListWidget->count());
    selectedTasksListWidget->insertItem(target, item);
    selectedTasksListWidget->setCurrentItem(item);
    updateTasksColors();
}

void ZcAlarmSettingsDialog::on_taskDownToolButton_clicked()
{
    moveCurrentTask(1);
}

void ZcAlarmSettingsDialog::on_taskUpToolButton_clicked()
{
    moveCurrentTask(-1);
}

void ZcAlarmSettingsDialog::clearTasks()
{
    // Deletes each listed task with its item. Data cleared by OK holds no task and deletes
    // nothing.
    while (selectedTasksListWidget->count() > 0) {
        QListWidgetItem* item = selectedTasksListWidget->takeItem(0);
        delete item->data(Qt::UserRole).value<ZaTask*>();
        delete item;
    }
}

void ZcAlarmSettingsDialog::updateTasksColors()
{
    // The first shutdown row is green and every row below it is red. Each row's colour is reset
    // first, so a moved row loses its old colour.
    bool stopped = false;
    for (int row = 0; row < selectedTasksListWidget->count(); ++row) {
        QListWidgetItem* item = selectedTasksListWidget->item(row);
        item->setBackground(QBrush());
        const ZaTask* task = item->data(Qt::UserRole).value<ZaTask*>();
        if (stopped) {
            item->setBackground(QBrush(QColor(255, 153, 153, 255)));
        } else if (task && task->isSystemShutdown()) {
            item->setBackground(QBrush(QColor(102, 204, 102, 255)));
            stopped = true;
        }
    }
}
