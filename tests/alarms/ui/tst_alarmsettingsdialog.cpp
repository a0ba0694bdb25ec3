/*
 * Tests ZcAlarmSettingsDialog, which adds or edits one alarm. It covers the kind list and title,
 * the name check, the date and time fields with their refusals, hints and keys, and changes of
 * language. It also covers the task list with its menu, colours and buttons, and what OK writes to
 * ZcAlarmManager and the zcalarminstance table. ListTask prototypes for four task types are
 * registered once, with flags that decide which rows are restart-like, which may repeat and which
 * have settings. Before every test, init() removes all alarms, fixes the time source at m_now and
 * sets an English (US) default locale, so expected texts such as 7/4/27 and 7:30 PM hold.
 */
#include "../testalarmkit.h"
#include "alarmoptions.h"
#include "alarmuitest.h"
#include "keyboard.h"
#include "registeralarmkinds.h"
#include "testsupport.h"
#include "zaalarmform.h"
#include "zadatetimealarm.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcalarmsettingsdialog.h"
#include "zcbirthday.h"
#include "zcbirthdayform.h"
#include "zcdailyalarm.h"
#include "zcdatetimefield.h"
#include "zcfancytabbar.h"
#include "zcfancytabwidget.h"
#include "zconcealarm.h"
#include "zctimesource.h"
#include "zonescope.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QtCrypto>
#include <QtTest>


// A task kind for the list: restart-like or not, alone or not.
class ListTask : public TestTask
{
    Q_OBJECT
public:
    // A task kind whose answers are fixed at construction. shutdown marks it restart-like,
    // multiple lets it appear more than once in the list, and settings decides whether it has
    // settings of its own.
    ListTask(int type, bool shutdown, bool multiple, bool settings = true)
        : TestTask(type), m_shutdown(shutdown), m_multiple(multiple), m_settings(settings)
    {
    }
    ZaTask* clone() const override
    {
        // The copy keeps the three flags and the parameters, so copies in the dialog's list answer
        // as the prototype does. editResult and edits are not carried over, so each copy starts at
        // 1 and 0.
        auto* copy = new ListTask(type(), m_shutdown, m_multiple, m_settings);
        copy->setParameters(parameters());
        return copy;
    }
    int edit(QWidget*) override
    {
        // Counts the calls and marks the parameters, so a test can tell which object was edited
        // and that the editor ran even when its result was 0.
        ++edits;
        setParameter(QStringLiteral("EDITED"), true);
        return editResult;
    }
    bool hasSettings() const override { return m_settings; }
    bool allowsMultiple() const override { return m_multiple; }
    bool isSystemShutdown() const override { return m_shutdown; }
    // Named by its type number, so each type's menu text differs.
    QString name() const override { return QString::number(type()); }
    // What the next edit() returns: 1 by default. taskRestrictionAndEditors sets 0 to have no row
    // added.
    int editResult = 1;
    // Number of edit() calls on this object; never reset.
    int edits = 0;

private:
    // Fixed at construction and copied by clone().
    bool m_shutdown, m_multiple, m_settings;
};

// Slots with a _data twin run once per row of that table, with init() before each row.
class TestAlarmSettingsDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void kindRows();
    void nameCheck_data();
    void nameCheck();
    void pastedNameKeepsToOneLine_data();
    void pastedNameKeepsToOneLine();
    void pastedNameUndoes();
    void storedBreakEditedToOneLine();
    void predefinedTasks_data();
    void predefinedTasks();
    void reminderGetsFreshName();
    void renameFreesOldName();
    void cancelWritesNothing();
    void birthdayAfterTodayKeepsDialogOpen();
    void typedValueIsStored_data();
    void typedValueIsStored();
    void keysWhileTyping_data();
    void keysWhileTyping();
    void birthdayDateInKeyboardOrder();
    void onceTimeNeedsItsHalf_data();
    void onceTimeNeedsItsHalf();
    void dayWithoutMidnightStored_data();
    void dayWithoutMidnightStored();
    void defaultInTheSecondPass_data();
    void defaultInTheSecondPass();
    void refusalHoldsOk_data();
    void refusalHoldsOk();
    void escapeStoresNothing_data();
    void escapeStoresNothing();
    void secondDialogLeavesFirstAlone_data();
    void secondDialogLeavesFirstAlone();
    void languageChangeWhileTyping_data();
    void languageChangeWhileTyping();
    void languageChangeEveryField_data();
    void languageChangeEveryField();
    void removedWhileOpen();
    void editingTitleFollowsKind();
    void editingKeepsFirstKindsValues();
    void languageChangeKeepsOptions();
    void taskColours();
    void taskRestrictionAndEditors();
    void taskMovesAndButtons();
    void tasksHandedOverOnOk();
    void tasksOutliveKindWithoutTasks_data();
    void tasksOutliveKindWithoutTasks();
    void editRenewsCreationTimeWithTimes_data();
    void editRenewsCreationTimeWithTimes();
    void unreadableRowRefusedAtSave_data();
    void unreadableRowRefusedAtSave();

private:
    // Counts stored rows straight from the database, apart from what the manager holds; -1 when
    // the query gives no row.
    static int storedRows();
    // The add-task menu action whose data is a task prototype of that type, or null.
    static QAction* menuAction(ZcAlarmSettingsDialog& dialog, int type);
    // One entry per list row: "-" for a row with no background, else the colour as #rrggbb.
    static QStringList rowColours(ZcAlarmSettingsDialog& dialog);
    // Triggers each type's menu action in turn, as a user choosing from the menu would.
    static void addTasks(ZcAlarmSettingsDialog& dialog, const QList<int>& types);
    // Shows the dialog, active, as a new alarm of that kind and name; its
    // form, or null.
    static ZaAlarmForm* showKind(ZcAlarmSettingsDialog& dialog, int type, const QString& name = QString());
    // The date, or the daily alarm's time, of the alarm stored by that name.
    static QVariant storedValue(const QString& name);
    // Closes the next message box and remembers its text.
    void answerMessageBox();

    QCA::Initializer m_crypto;
    // The last message box's title and text joined by "|", as answerMessageBox recorded it; empty
    // when no box was found.
    QString m_messageText;
    // Noon on 20 April 2024. init() hands it to the time source, and dates after today, ages and
    // reminder starts are judged against it.
    QDateTime m_now = QDateTime(QDate(2024, 4, 20), QTime(12, 0));
};

void TestAlarmSettingsDialog::initTestCase()
{
    // Nothing is registered unless the shared start-up succeeded.
    QVERIFY(startAlarmUiTest());
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    registerAlarmKinds(manager);
    // Shutdown and restart are restart-like, allowed once and have no settings; popup and sound
    // may repeat and have settings. The dialog's menu, refusals, buttons and row colours follow
    // these flags.
    manager->registerTaskPrototype(new ListTask(ZaTask::ShutdownSystemTask, true, false, false));
    manager->registerTaskPrototype(new ListTask(ZaTask::RestartSystemTask, true, false, false));
    manager->registerTaskPrototype(new ListTask(ZaTask::PopupBoxTask, false, true));
    manager->registerTaskPrototype(new ListTask(ZaTask::PlaySoundTask, false, true));
}

void TestAlarmSettingsDialog::init()
{
    // All tests share one manager and one database, so each starts with no alarms.
    removeAllAlarms();
    // A fixed present, so defaults, refusals of dates after today and stored creation times do not
    // depend on when the test runs.
    ZcTimeSource::setFixed(m_now);
    // Tests that switch locale get this one back before the next test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

int TestAlarmSettingsDialog::storedRows()
{
    // A QSqlQuery built with a statement runs it on the default connection right away.
    QSqlQuery query(QStringLiteral("SELECT COUNT(*) FROM zcalarminstance"));
    return query.next() ? query.value(0).toInt() : -1;
}

QAction* TestAlarmSettingsDialog::menuAction(ZcAlarmSettingsDialog& dialog, int type)
{
    // findChildren searches recursively, so actions inside each group's submenu are found too.
    const QList<QAction*> actions = dialog.addTaskMenu()->findChildren<QAction*>();
    for (QAction* action : actions) {
        // Actions with no task in their data, such as those opening a submenu, give null and are
        // passed over.
        const ZaTask* task = action->data().value<ZaTask*>();
        if (task && task->type() == type)
            return action;
    }
    // An unknown type, or one whose prototype was not registered, yields null.
    return nullptr;
}

void TestAlarmSettingsDialog::addTasks(ZcAlarmSettingsDialog& dialog, const QList<int>& types)
{
    for (int type : types) {
        QAction* action = menuAction(dialog, type);
        // A failing QVERIFY returns only from this helper. The calling test is marked failed but
        // goes on, so later checks may fail as well.
        QVERIFY(action);
        // Triggering takes the same path as choosing the item, editor and restriction check
        // included.
        action->trigger();
    }
}

QStringList TestAlarmSettingsDialog::rowColours(ZcAlarmSettingsDialog& dialog)
{
    QStringList colours;
    for (int row = 0; row < dialog.tasksListWidget()->count(); ++row) {
        const QBrush brush = dialog.tasksListWidget()->item(row)->background();
        // An unset background has style Qt::NoBrush. A set one reads as its name: QColor(102, 204,
        // 102) gives #66cc66.
        colours << (brush.style() == Qt::NoBrush ? QStringLiteral("-") : brush.color().name());
    }
    return colours;
}

ZaAlarmForm* TestAlarmSettingsDialog::showKind(ZcAlarmSettingsDialog& dialog, int type, const QString& name)
{
    // The kind is chosen before showing, so the first form shown is already that kind's.
    dialog.selectAlarmType(type);
    dialog.alarmNameLineEdit()->setText(name);
    dialog.show();
    // Typed keys go to the focus widget of the active window, so the dialog must be exposed and
    // then made active.
    if (!QTest::qWaitForWindowExposed(&dialog))
        return nullptr;
    QApplication::setActiveWindow(&dialog);
    return dialog.optionsForm();
}

QVariant TestAlarmSettingsDialog::storedValue(const QString& name)
{
    // Null when no alarm has that name.
    ZcAlarmInstance* instance = ZcAlarmManager::instance()->findAlarm(name);
    const ZaAlarm* kind = instance ? instance->alarm() : nullptr;
    // The casts are tried in this order, and the first that succeeds gives the value. An alarm of
    // any other kind, or none, gives an invalid QVariant.
    if (const auto* dailyAlarm = qobject_cast<const ZcDailyAlarm*>(kind))
        return dailyAlarm->time();
    if (const auto* dated = qobject_cast<const ZaDateTimeAlarm*>(kind))
        return dated->date();
    if (const auto* birth = qobject_cast<const ZcBirthday*>(kind))
        return birth->date();
    return QVariant();
}

void TestAlarmSettingsDialog::answerMessageBox()
{
    // Queued before the call that opens the box, so it runs inside the box's own modal loop at its
    // first turn.
    QTimer::singleShot(0, this, [this] {
        // Only a QMessageBox that is the active modal widget is answered. Otherwise m_messageText
        // is left empty and nothing is closed.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        m_messageText = box ? box->windowTitle() + QLatin1Char('|') + box->text() : QString();
        // Accepting closes the box and lets the call that opened it return.
        if (box)
            box->accept();
    });
}

// The kind list's rows, their order, the separator and the title that follows the chosen kind.
void TestAlarmSettingsDialog::kindRows()
{
    ZcAlarmSettingsDialog dialog(nullptr);
    QComboBox* combo = dialog.alarmTypeComboBox();
    // Eleven rows: ten kinds and a separator.
    QCOMPARE(combo->count(), 11);
    // The expected kind type per row, with 0 for the separator, which carries no kind. Row 0 holds
    // type 1, the once alarm; row 10 holds type 10, the birthday.
    const QList<int> types = {1, 2, 3, 4, 5, 6, 7, 0, 8, 9, 10};
    for (int row = 0; row < 11; ++row) {
        const ZaAlarm* kind = combo->itemData(row).value<ZaAlarm*>();
        QCOMPARE(kind ? kind->type() : 0, types.at(row));
    }
    QCOMPARE(combo->itemText(7), QStringLiteral("-"));
    QCOMPARE(combo->itemText(0), QStringLiteral("Once alarm"));
    QCOMPARE(combo->itemText(10), QStringLiteral("Birthday"));
    const QStandardItem* separator = qobject_cast<QStandardItemModel*>(combo->model())->item(7);
    // The separator is not selectable, so the kind list cannot land on it.
    QVERIFY(!(separator->flags() & Qt::ItemIsSelectable));
    QCOMPARE(combo->currentIndex(), 0);
    // A new dialog starts on row 0, and its title says it adds.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add alarm"));

    dialog.selectAlarmType(ZaAlarm::Birthday);
    QCOMPARE(combo->currentIndex(), 10);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add birthday"));
    // A type with no row falls back to row 0.
    dialog.selectAlarmType(42);
    QCOMPARE(combo->currentIndex(), 0);
}

void TestAlarmSettingsDialog::nameCheck_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    // The name expected in the manager when the dialog accepts; empty for refusals.
    QTest::addColumn<QString>("stored");

    QTest::newRow("blank") << QString() << false << QString();
    QTest::newRow("blanks only") << QStringLiteral("   ") << false << QString();
    QTest::newRow("another alarm's name") << QStringLiteral("Taken") << false << QString();
    // Blanks are trimmed before the check for taken names, so this clashes with "Taken".
    QTest::newRow("taken after trimming") << QStringLiteral("  Taken ") << false << QString();
    QTest::newRow("trimmed") << QStringLiteral("  Wake up  ") << true << QStringLiteral("Wake up");
}

void TestAlarmSettingsDialog::nameCheck()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);

    // An alarm whose name the rows clash with. setAlarm gives it the daily kind's prototype.
    ZcAlarmInstance* taken = ZcAlarmManager::instance()->createAlarm(QStringLiteral("Taken"), ZaAlarm::DailyAlarm);
    ZcAlarmManager::instance()->setAlarm(taken, ZcAlarmManager::instance()->alarmPrototype(ZaAlarm::DailyAlarm));
    // Counted after "Taken" exists, so only what the dialog adds is measured.
    const int rows = storedRows();
    ZcAlarmSettingsDialog dialog(nullptr);
    dialog.alarmNameLineEdit()->setText(name);
    // Clicked from inside exec's loop, as a user would; a refused name leaves the dialog open.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.findChild<QPushButton*>(QStringLiteral("okPushButton"))->click(); });
    // A dialog that OK left open is closed; on a late start both come due at
    // once, and the OK that closed it must stand.
    QTimer::singleShot(200, &dialog, [&dialog] {
        if (dialog.isVisible())
            dialog.reject();
    });
    const int result = dialog.exec();
    QCOMPARE(result == QDialog::Accepted, accepted);
    // The #FFCCCC background marks the name field exactly when OK refused the name.
    QCOMPARE(dialog.alarmNameLineEdit()->styleSheet().contains(QLatin1String("#FFCCCC")), !accepted);
    if (accepted) {
        QVERIFY(ZcAlarmManager::instance()->findAlarm(stored));
        QCOMPARE(storedRows(), rows + 1);
    } else {
        // Only "Taken" is left: a refusal adds nothing to the manager or the table.
        QCOMPARE(ZcAlarmManager::instance()->alarmCount(ZaAlarm::AllCategories), 1);
        QCOMPARE(storedRows(), rows);
    }

    // Editing: the alarm's own unchanged name passes.
    ZcAlarmSettingsDialog editing(taken);
    // Never shown; clicking OK still runs the name check and accepts the alarm's own name.
    editing.findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
    QCOMPARE(editing.result(), int(QDialog::Accepted));
}

void TestAlarmSettingsDialog::pastedNameKeepsToOneLine_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");

    QTest::newRow("line feed") << "Line1\nLine2" << "Line1 Line2";
    // Each break character becomes one space, so CR and LF give two: "Line1\r\nLine2" shows as
    // "Line1  Line2".
    QTest::newRow("carriage return, line feed") << "Line1\r\nLine2" << "Line1  Line2";
    QTest::newRow("line separator") << QStringLiteral("Line1\u2028Line2") << "Line1 Line2";
    QTest::newRow("paragraph separator") << QStringLiteral("Line1\u2029Line2") << "Line1 Line2";
    // A tab is cleaned like a break.
    QTest::newRow("tab") << "Line1\tLine2" << "Line1 Line2";
    QTest::newRow("next line") << QStringLiteral("Line1\u0085Line2") << "Line1 Line2";
}

// A name pasted with a break in it is stored as the field shows it, and that
// name typed for another alarm is refused as taken.
void TestAlarmSettingsDialog::pastedNameKeepsToOneLine()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);

    ZcAlarmManager* manager = ZcAlarmManager::instance();
    {
        ZcAlarmSettingsDialog dialog(nullptr);
        QVERIFY(showKind(dialog, ZaAlarm::DailyAlarm));
        dialog.alarmNameLineEdit()->setFocus(Qt::TabFocusReason);
        // Pasted through the clipboard into the focused name field.
        TestSupport::Keyboard::paste(&dialog, pasted);
        QCOMPARE(dialog.alarmNameLineEdit()->text(), shown);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("okPushButton")), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // Checked in the manager and in the table, so both hold the cleaned name.
    QCOMPARE(manager->alarmCount(ZaAlarm::AllCategories), 1);
    QCOMPARE(manager->alarmAt(0, ZaAlarm::AllCategories)->a_name(), shown);
    QSqlQuery query(QStringLiteral("SELECT a_name FROM zcalarminstance"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), shown);

    ZcAlarmSettingsDialog typing(nullptr);
    QVERIFY(showKind(typing, ZaAlarm::DailyAlarm));
    typing.alarmNameLineEdit()->setFocus(Qt::TabFocusReason);
    // The same text typed into a second dialog is now a taken name.
    TestSupport::Keyboard::type(&typing, shown);
    QTest::mouseClick(typing.findChild<QPushButton*>(QStringLiteral("okPushButton")), Qt::LeftButton);
    // Refused: the dialog stays open, the field turns #FFCCCC, and no second alarm appears.
    QVERIFY(typing.isVisible());
    QVERIFY(typing.alarmNameLineEdit()->styleSheet().contains(QLatin1String("#FFCCCC")));
    QCOMPARE(manager->alarmCount(ZaAlarm::AllCategories), 1);
}

// Typing and a paste cleaned to one line are taken back a step at a time.
void TestAlarmSettingsDialog::pastedNameUndoes()
{
    ZcAlarmSettingsDialog dialog(nullptr);
    QVERIFY(showKind(dialog, ZaAlarm::DailyAlarm));
    QLineEdit* name = dialog.alarmNameLineEdit();
    name->setFocus(Qt::TabFocusReason);
    TestSupport::Keyboard::type(&dialog, "abc");
    TestSupport::Keyboard::paste(&dialog, "Line1\nLine2");
    QCOMPARE(name->text(), QStringLiteral("abcLine1 Line2"));
    // The cleaned paste is one undo step: a single Ctrl+Z removes "Line1 Line2" whole.
    TestSupport::Keyboard::press(&dialog, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(name->text(), QStringLiteral("abc"));
    // A second Ctrl+Z takes back the typed "abc".
    TestSupport::Keyboard::press(&dialog, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(name->text(), QString());
}

// A name stored with a break in it shows, and is stored again, as one line.
void TestAlarmSettingsDialog::storedBreakEditedToOneLine()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    // The break is in the stored name; the dialog cleans it on load, and OK stores the cleaned
    // name.
    ZcAlarmInstance* stored = manager->createAlarm(QStringLiteral("Line1\nLine2"), ZaAlarm::DailyAlarm);
    manager->setAlarm(stored, manager->alarmPrototype(ZaAlarm::DailyAlarm));
    ZcAlarmSettingsDialog dialog(stored);
    QCOMPARE(dialog.alarmNameLineEdit()->text(), QStringLiteral("Line1 Line2"));
    dialog.findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(stored->a_name(), QStringLiteral("Line1 Line2"));
}

void TestAlarmSettingsDialog::predefinedTasks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("ring");

    // The event is set for 21 April at 15:30, and the popup's title shows the time as 3:30 PM.
    QTest::newRow("event") << int(ZaAlarm::Event) << "Meeting - 3:30 PM" << "No description" << QColor(255, 204, 51)
                           << "Event.mp3";
    QTest::newRow("reminder") << int(ZaAlarm::Reminder) << "15 minute(s) elapsed" << "Tea" << QColor(51, 102, 255)
                              << "Reminder.mp3";
    // Born 21 April 2014, the day after today, 20 April 2024: the message says 10 years old
    // tomorrow.
    QTest::newRow("birthday") << int(ZaAlarm::Birthday) << "Birthday: Meeting" << "Turns 10 year(s) old tomorrow"
                              << QColor(255, 0, 153) << "Happy Birthday.mp3";
}

void TestAlarmSettingsDialog::predefinedTasks()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QColor, color);
    QFETCH(QString, ring);

    ZcAlarmSettingsDialog dialog(nullptr);
    // A sound is listed while the tasks tab is still open; the kinds below do not store it.
    addTasks(dialog, {ZaTask::PlaySoundTask});
    dialog.selectAlarmType(type);
    QCOMPARE(dialog.tasksListWidget()->count(), 1);
    // Tab 1, the tasks, is disabled for each of these kinds.
    QVERIFY(!dialog.tabs()->tabBar()->isTabEnabled(1));
    QWidget* form = dialog.optionsForm();
    if (type == ZaAlarm::Event) {
        form->findChild<QDateTimeEdit*>("dateEdit")->setDate(QDate(2024, 4, 21));
        form->findChild<QDateTimeEdit*>("timeEdit")->setTime(QTime(15, 30));
    } else if (type == ZaAlarm::Reminder) {
        // The reminder's form has one spin box for the minutes and one text edit for the message.
        form->findChild<QSpinBox*>()->setValue(15);
        form->findChild<QTextEdit*>()->setPlainText(QStringLiteral("Tea"));
    } else {
        qobject_cast<ZcBirthdayForm*>(form)->dateEdit()->setDate(QDate(2014, 4, 21));
    }
    // Reminders show no name field.
    QCOMPARE(dialog.alarmNameLineEdit()->isHidden(), type == ZaAlarm::Reminder);
    dialog.alarmNameLineEdit()->setText(QStringLiteral("Meeting"));
    dialog.findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    QCOMPARE(ZcAlarmManager::instance()->alarmCount(ZaAlarm::AllCategories), 1);
    ZcAlarmInstance* instance = ZcAlarmManager::instance()->alarmAt(0, ZaAlarm::AllCategories);
    QCOMPARE(instance->b_type(), type);
    // Two tasks, although the list held one: these kinds store their own popup and sound, in that
    // order.
    QCOMPARE(instance->tasks().size(), 2);
    const ZaTask* popup = instance->tasks().at(0);
    const ZaTask* sound = instance->tasks().at(1);
    QCOMPARE(popup->type(), int(ZaTask::PopupBoxTask));
    QCOMPARE(sound->type(), int(ZaTask::PlaySoundTask));
    QCOMPARE(popup->parameter(QStringLiteral("TITLE")).toString(), title);
    QCOMPARE(popup->parameter(QStringLiteral("MESSAGE")).toString(), message);
    // Per kind: event (255, 204, 51), reminder (51, 102, 255), birthday (255, 0, 153).
    QCOMPARE(popup->parameter(QStringLiteral("COLOR")).value<QColor>(), color);
    QCOMPARE(popup->parameter(QStringLiteral("HIDEMOVE")), QVariant(false));
    QCOMPARE(popup->parameter(QStringLiteral("HIDECLICK")), QVariant(true));
    // A birthday's avatar is an icon; the other kinds store a resource path.
    if (type == ZaAlarm::Birthday)
        QVERIFY(popup->parameter(QStringLiteral("AVATAR")).canConvert<QIcon>());
    else
        QCOMPARE(popup->parameter(QStringLiteral("AVATAR")).toString(),
                 type == ZaAlarm::Event ? QStringLiteral(":/Images/EventIcon_48.png")
                                        : QStringLiteral(":/Images/ReminderIcon_48.png"));
    // The stored sound names the kind's predefined ring, not the listed task's settings.
    QCOMPARE(sound->parameters(), (QMap<QString, QVariant>{{QStringLiteral("TYPE"), QStringLiteral("predefined")},
                                                           {QStringLiteral("PREDEFINED"), ring}}));
    QVERIFY(instance->pk().isValid());
    if (type == ZaAlarm::Reminder) {
        // The reminder counts from the moment of OK, m_now.
        QCOMPARE(instance->data(QStringLiteral("date-time")).toDateTime(), m_now);
        // The stored start is a moment: read in another zone, it is the same one.
        const QDateTime made = m_now.toUTC();
        // c_alarmData is read again under New York's rules and must give the same UTC moment, so
        // the start is stored as a moment, not a wall time.
        TestSupport::ZoneScope elsewhere("America/New_York");
        ZcAlarmInstance read;
        read.setB_type(ZaAlarm::Reminder);
        read.setC_alarmData(instance->c_alarmData());
        QCOMPARE(read.data(QStringLiteral("date-time")).toDateTime(), made);
    }
}

// A reminder gets a braced UUID as its name, and a new one each time it is saved.
void TestAlarmSettingsDialog::reminderGetsFreshName()
{
    ZcAlarmSettingsDialog dialog(nullptr);
    dialog.selectAlarmType(ZaAlarm::Reminder);
    QVERIFY(!dialog.tabs()->tabBar()->isTabEnabled(1));
    QVERIFY(dialog.alarmNameLineEdit()->isHidden());
    dialog.findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    ZcAlarmInstance* instance = ZcAlarmManager::instance()->alarmAt(0, ZaAlarm::ReminderCategory);
    QVERIFY(instance);
    const QString first = instance->a_name();
    // Parsed, the name must not be the null UUID.
    QVERIFY(!QUuid(first).isNull());
    QVERIFY(first.startsWith(QLatin1Char('{')));

    ZcAlarmSettingsDialog editing(instance);
    QCOMPARE(editing.windowTitle(), QStringLiteral("Reminder settings"));
    editing.findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
    QCOMPARE(ZcAlarmManager::instance()->alarmCount(ZaAlarm::ReminderCategory), 1);
    // Still one reminder, under a new name; the old name is no longer found.
    QVERIFY(instance->a_name() != first);
    QVERIFY(!ZcAlarmManager::instance()->findAlarm(first));
}

// A rename moves the alarm to its new name, frees the old one, clears the snooze and keeps the
// creation time.
void TestAlarmSettingsDialog::renameFreesOldName()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    ZcAlarmInstance* one = manager->createAlarm(QStringLiteral("One"), ZaAlarm::DailyAlarm);
    manager->setAlarm(one, manager->alarmPrototype(ZaAlarm::DailyAlarm));
    // A pending snooze, to see what the rename does to it.
    one->setF_snoozeTime(10);
    ZcAlarmInstance* other = manager->createAlarm(QStringLiteral("Other"), ZaAlarm::DailyAlarm);
    manager->setAlarm(other, manager->alarmPrototype(ZaAlarm::DailyAlarm));
    // The clock moves on ten minutes before the edit, so a renewed creation time would differ from
    // m_now.
    ZcTimeSource::setFixed(m_now.addSecs(600));

    {
        ZcAlarmSettingsDialog dialog(one);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Alarm settings: \"One\""));
        dialog.alarmNameLineEdit()->setText(QStringLiteral("Two"));
        dialog.findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(manager->findAlarm(QStringLiteral("Two")), one);
    QVERIFY(!manager->findAlarm(QStringLiteral("One")));
    // The rename clears the snooze.
    QCOMPARE(one->f_snoozeTime(), 0);
    QCOMPARE(one->d_createTime(), m_now); // its times, and so its occurrences, as they were

    // The old name is free, the new one is taken for every other alarm.
    ZcAlarmSettingsDialog renaming(other);
    renaming.alarmNameLineEdit()->setText(QStringLiteral("Two"));
    renaming.findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
    // "Two" now belongs to the renamed alarm, so it is refused and the dialog is not accepted.
    QVERIFY(renaming.result() != QDialog::Accepted);
    renaming.alarmNameLineEdit()->setText(QStringLiteral("One"));
    renaming.findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
    QCOMPARE(renaming.result(), int(QDialog::Accepted));
    // "One" is free after the rename, and the other alarm can take it.
    QCOMPARE(manager->findAlarm(QStringLiteral("One")), other);
}

void TestAlarmSettingsDialog::cancelWritesNothing()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    ZcAlarmInstance* kept = manager->createAlarm(QStringLiteral("Kept"), ZaAlarm::DailyAlarm);
    manager->setAlarm(kept, manager->alarmPrototype(ZaAlarm::DailyAlarm));
    kept->setF_snoozeTime(5);
    // Saved first, so the row count below already includes this alarm.
    kept->save();
    const int rows = storedRows();
    {
        ZcAlarmSettingsDialog adding(nullptr);
        adding.alarmNameLineEdit()->setText(QStringLiteral("New"));
        // Cancel on a new alarm: nothing added.
        adding.findChild<QPushButton*>(QStringLiteral("cancelPushButton"))->click();
        QCOMPARE(adding.result(), int(QDialog::Rejected));
    }
    {
        ZcAlarmSettingsDialog editing(kept);
        editing.alarmNameLineEdit()->setText(QStringLiteral("Renamed"));
        editing.selectAlarmType(ZaAlarm::Event);
        // A new name and another kind, then reject: none of it may reach the alarm.
        editing.reject();
    }
    QCOMPARE(manager->alarmCount(ZaAlarm::AllCategories), 1);
    QCOMPARE(manager->findAlarm(QStringLiteral("Kept")), kept);
    QCOMPARE(kept->b_type(), int(ZaAlarm::DailyAlarm));
    QCOMPARE(kept->f_snoozeTime(), 5);
    // Neither dialog wrote a row.
    QCOMPARE(storedRows(), rows);
}

// A year of birth after today typed into the shown dialog: OK, by a click or
// by Enter in the field, leaves the dialog open with the field's date and the
// hint, and so does OK once more; that date typed again, OK stores it.
void TestAlarmSettingsDialog::birthdayAfterTodayKeepsDialogOpen()
{
    ZcAlarmSettingsDialog dialog(nullptr);
    auto* form = qobject_cast<ZcBirthdayForm*>(showKind(dialog, ZaAlarm::Birthday, QStringLiteral("Ann")));
    QVERIFY(form);
    QDateTimeEdit* date = form->dateEdit();
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("okPushButton"));
    // 2025, a year after today's.
    const QString nextYear = QString::number(m_now.date().year() + 1);

    date->setFocus();
    // Only the year section is typed over, giving 20 April 2025, a birth date after today.
    date->setSelectedSection(QDateTimeEdit::YearSection);
    TestSupport::Keyboard::type(date, nextYear);
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    // Refused: the field keeps today's date, and the hint shows beside it.
    QCOMPARE(date->date(), m_now.date());
    QVERIFY(form->dateHint()->isVisible());

    date->setFocus();
    date->setSelectedSection(QDateTimeEdit::YearSection);
    // Enter in the field takes the same path as OK.
    TestSupport::Keyboard::type(date, nextYear + QLatin1Char('\n'));
    QVERIFY(dialog.isVisible());
    QCOMPARE(date->date(), m_now.date());
    QCOMPARE(ZcAlarmManager::instance()->alarmCount(ZaAlarm::AllCategories), 0);

    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    // A further OK holds as well and puts the focus back in the field.
    QVERIFY(date->hasFocus());
    QCOMPARE(ZcAlarmManager::instance()->alarmCount(ZaAlarm::AllCategories), 0);
    // Typing the shown text, today's date, is a value taken, so OK stores it.
    TestSupport::Keyboard::type(date, date->text());
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    ZcAlarmInstance* instance = ZcAlarmManager::instance()->findAlarm(QStringLiteral("Ann"));
    QVERIFY(instance);
    // Stored as midnight of that day.
    QCOMPARE(instance->data(QStringLiteral("birthday")).toDateTime(), QDateTime(m_now.date(), QTime(0, 0)));
}

void TestAlarmSettingsDialog::typedValueIsStored_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("type");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QString>("keys");
    // A time or a date; none where the field keeps its value.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("hint");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    const int daily = ZaAlarm::DailyAlarm;
    const int once = ZaAlarm::OnceAlarm;
    const int birthday = ZaAlarm::Birthday;
    const QString noDay = QStringLiteral("No such day");
    const QString notTime = QStringLiteral("Not a time");
    // Rows run at 8:10, at 20:40 or at both, so each typed time is checked in either half of the
    // day. "7:30 AM" typed at 20:40 still stores 7:30.
    const QList<QTime> morning = {QTime(8, 10)};
    const QList<QTime> evening = {QTime(20, 40)};
    const QList<QTime> both = morning + evening;
    // One table line. moments holds the times of day it runs at; stored is invalid where the field
    // refuses, with hint the text expected beside it.
    struct Row
    {
        const char* name;
        QList<QTime> moments;
        QLocale locale;
        int type;
        QString keys;
        QVariant stored;
        QString hint;
    };
    // Today, 15 December 2026, is in a year without 29 February; 2028 has one.
    const QList<Row> rows = {
        {"daily, en, 7:30 AM", evening, english, daily, "7:30 AM", QTime(7, 30), ""},
        {"daily, en, 9:05 AM", evening, english, daily, "9:05 AM", QTime(9, 5), ""},
        {"daily, en, 12:15 AM", evening, english, daily, "12:15 AM", QTime(0, 15), ""},
        {"daily, en, 7:30 PM", morning, english, daily, "7:30 PM", QTime(19, 30), ""},
        {"daily, en, 12:00 PM", morning, english, daily, "12:00 PM", QTime(12, 0), ""},
        {"daily, en, 24-hour", both, english, daily, "19:30", QTime(19, 30), ""},
        {"daily, de, 24:00", both, german, daily, "24:00", QVariant(), notTime},
        {"daily, de, 7:30 PM", both, german, daily, "7:30 PM", QVariant(), notTime},
        {"daily, fr, 12:60", both, french, daily, "12:60", QVariant(), notTime},
        {"once, en, 7/4/27", both, english, once, "7/4/27", QDate(2027, 7, 4), ""},
        {"once, en, 11/20/27", both, english, once, "11/20/27", QDate(2027, 11, 20), ""},
        {"once, en, 2/29/28", both, english, once, "2/29/28", QDate(2028, 2, 29), ""},
        {"once, en, 2/29/27", both, english, once, "2/29/27", QVariant(), noDay},
        {"once, de, 04.07.27", both, german, once, "04.07.27", QDate(2027, 7, 4), ""},
        {"once, de, 29.02.28", both, german, once, "29.02.28", QDate(2028, 2, 29), ""},
        {"once, de, 29.02.27", both, german, once, "29.02.27", QVariant(), noDay},
        {"once, fr, 04/07/2027", both, french, once, "04/07/2027", QDate(2027, 7, 4), ""},
        {"once, fr, 29/02/2028", both, french, once, "29/02/2028", QDate(2028, 2, 29), ""},
        {"once, fr, 29/02/2027", both, french, once, "29/02/2027", QVariant(), noDay},
        {"birthday, en, 2/29/1984", both, english, birthday, "2/29/1984", QDate(1984, 2, 29), ""},
        {"birthday, en, 2/29/1985", both, english, birthday, "2/29/1985", QVariant(), noDay},
        {"birthday, de, 29.02.1984", both, german, birthday, "29.02.1984", QDate(1984, 2, 29), ""},
        {"birthday, fr, 29/02/1984", both, french, birthday, "29/02/1984", QDate(1984, 2, 29), ""},
        {"birthday, fr, 29/02/1985", both, french, birthday, "29/02/1985", QVariant(), noDay},
    };
    // One test row per moment, named after the table line and the half of day: "daily, en, 7:30
    // AM, evening".
    for (const Row& row : rows) {
        for (const QTime& now : row.moments) {
            QTest::addRow("%s, %s", row.name, now.hour() < 12 ? "morning" : "evening")
                << row.locale << row.type << now << row.keys << row.stored << row.hint;
        }
    }
}

// Typed with real keys, as the field shows it, into a new alarm's field
// reached by Tab: OK stores the value typed. What the field refuses it shows
// why beside it and keeps its value; the dialog stays open once.
void TestAlarmSettingsDialog::typedValueIsStored()
{
    QFETCH(QLocale, locale);
    QFETCH(int, type);
    QFETCH(QTime, now);
    QFETCH(QString, keys);
    QFETCH(QVariant, stored);
    QFETCH(QString, hint);

    QLocale::setDefault(locale);
    // Today is 15 December 2026, at the row's moment; a two-digit year such as 27 must read as
    // 2027.
    ZcTimeSource::setFixed(QDateTime(QDate(2026, 12, 15), now));
    ZcAlarmSettingsDialog dialog(nullptr);
    QVERIFY(showKind(dialog, type, QStringLiteral("Typed")));
    // The time of a daily alarm, the date of the others.
    QDateTimeEdit* field = dialog.optionsForm()->findChildren<QDateTimeEdit*>().value(0);
    QVERIFY(field);
    const bool time = type == ZaAlarm::DailyAlarm;
    // The value before typing. A refused text leaves it in place, and it is what OK finally
    // stores.
    const QVariant kept = time ? QVariant(field->time()) : QVariant(field->date());
    // Focus as by Tab, so the field behaves as it does for a user arriving there.
    field->setFocus(Qt::TabFocusReason);
    // Typed key by key, as the field shows a value, for example "7/4/27" or "24:00".
    TestSupport::Keyboard::type(&dialog, keys);
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("okPushButton"));
    QTest::mouseClick(ok, Qt::LeftButton);
    // An empty hint means the typed value is taken at the first OK.
    if (!hint.isEmpty()) {
        QVERIFY(dialog.isVisible());
        QStringList shown;
        // Visible labels are collected, so a failure message lists what did show.
        for (QLabel* label : dialog.optionsForm()->findChildren<QLabel*>())
            if (label->isVisible())
                shown << label->text();
        QVERIFY2(shown.contains(hint), qPrintable(shown.join(QLatin1Char('|'))));
        // OK holds until a value is taken: here the kept one, typed again.
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        // The held OK pulls the focus back into the field.
        QVERIFY(field->hasFocus());
        // Typing the kept value's own text again is what lets OK through.
        TestSupport::Keyboard::type(&dialog, field->text());
        QTest::mouseClick(ok, Qt::LeftButton);
        // The compare below then expects the value from before typing.
        stored = kept;
    }
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(storedValue(QStringLiteral("Typed")), stored);
}

void TestAlarmSettingsDialog::keysWhileTyping_data()
{
    QTest::addColumn<QString>("dateKeys");
    QTest::addColumn<QString>("timeKeys");
    QTest::addColumn<QDateTime>("stored");

    // 2 January 2027 at 19:30, what most rows store.
    const QDateTime second(QDate(2027, 1, 2), QTime(19, 30));
    // Keys the line edit has no use for, after one digit and in the middle of a time.
    for (const char* key : {"Shift", "Control", "Alt", "AltGr", "Meta", "CapsLock", "F2", "F5", "F12", "Ins"}) {
        // Braces name a key: "1{Shift}/2/27" presses Shift after the 1 and still makes 1/2/27, and
        // "7:3{Shift}0 PM" still makes 7:30 PM.
        QTest::addRow("%s", key) << QStringLiteral("1{%1}/2/27").arg(key) << QStringLiteral("7:3{%1}0 PM").arg(key)
                                 << second;
    }
    // Keys that edit the text.
    QTest::newRow("Backspace") << "1{Backspace}7/4/27" << "7:3{Backspace}30 PM"
                               << QDateTime(QDate(2027, 7, 4), QTime(19, 30));
    // Left puts the cursor before the 1, and Delete removes it, leaving 7/4/27.
    QTest::newRow("Delete") << "1{Left}{Delete}7/4/27" << "7:3{Left}{Delete}30 PM"
                            << QDateTime(QDate(2027, 7, 4), QTime(19, 30));
    // Left goes back before the 2, the 1 makes 12, and Right passes the 2 again: 12/2/27, 2
    // December 2027.
    QTest::newRow("Left, Right") << "2{Left}1{Right}/2/27" << "7:3{Left}{Right}0 PM"
                                 << QDateTime(QDate(2027, 12, 2), QTime(19, 30));
    // Home jumps to the start, where "1/" completes 1/2/27.
    QTest::newRow("Home") << "2/27{Home}1/" << "30 PM{Home}7:" << second;
    QTest::newRow("End") << "1{Home}{End}/2/27" << "7:3{Home}{End}0 PM" << second;
    // Ctrl+A selects the 9, so the typing replaces it.
    QTest::newRow("Ctrl+A") << "9{Ctrl+A}1/2/27" << "9{Ctrl+A}7:30 PM" << second;
    // Select, copy, clear, paste: the text comes back as it was.
    QTest::newRow("Ctrl+C, Ctrl+V") << "1/2/27{Ctrl+A}{Ctrl+C}{Backspace}{Ctrl+V}"
                                    << "7:30 PM{Ctrl+A}{Ctrl+C}{Backspace}{Ctrl+V}" << second;
    QTest::newRow("Ctrl+X") << "1/2/27{Ctrl+A}{Ctrl+X}{Ctrl+V}" << "7:30 PM{Ctrl+A}{Ctrl+X}{Ctrl+V}" << second;
    // Ctrl+Z takes back the 9 that replaced the selection.
    QTest::newRow("Ctrl+Z") << "1/2/27{Ctrl+A}9{Ctrl+Z}" << "7:30 PM{Ctrl+A}9{Ctrl+Z}" << second;
    // Back from the time to the date, the time taken.
    QTest::newRow("Shift+Tab") << "1/2/27{Tab}7:30 PM{Shift+Tab}" << "" << second;
}

// Every key pressed while typing a new one-off alarm's date and time, as a
// window system delivers it, is handled once: the program lives and OK
// stores what was typed.
void TestAlarmSettingsDialog::keysWhileTyping()
{
    QFETCH(QString, dateKeys);
    QFETCH(QString, timeKeys);
    QFETCH(QDateTime, stored);

    ZcAlarmSettingsDialog dialog(nullptr);
    QVERIFY(showKind(dialog, ZaAlarm::OnceAlarm, QStringLiteral("Keys")));
    auto* date = dialog.optionsForm()->findChild<QDateTimeEdit*>(QStringLiteral("dateEdit"));
    auto* time = dialog.optionsForm()->findChild<QDateTimeEdit*>(QStringLiteral("timeEdit"));
    QVERIFY(date && time);
    date->setFocus(Qt::TabFocusReason);
    TestSupport::Keyboard::keys(&dialog, dateKeys);
    // The date's line edit shows the en-US short form, 1/2/27.
    QCOMPARE(date->findChild<QLineEdit*>()->text(), stored.date().toString(QStringLiteral("M/d/yy")));
    // No key pressed in the date moved the focus out of it.
    QVERIFY(date->hasFocus());
    // Tab moves on to the time. For the Shift+Tab row, whose time keys are empty, it returns to
    // the time already typed.
    TestSupport::Keyboard::keys(&dialog, QStringLiteral("\t") + timeKeys);
    QCOMPARE(time->findChild<QLineEdit*>()->text(), QStringLiteral("7:30 PM"));

    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("okPushButton")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    ZcAlarmInstance* instance = ZcAlarmManager::instance()->findAlarm(QStringLiteral("Keys"));
    QVERIFY(instance);
    const auto* kind = qobject_cast<const ZaDateTimeAlarm*>(instance->alarm());
    QVERIFY(kind);
    // Date and time are stored together as typed.
    QCOMPARE(QDateTime(kind->date(), kind->time()), stored);
}

// Tab goes through the birthday's options where they stand: after the kind,
// before OK and Cancel.
void TestAlarmSettingsDialog::birthdayDateInKeyboardOrder()
{
    ZcAlarmSettingsDialog dialog(nullptr);
    auto* form = qobject_cast<ZcBirthdayForm*>(showKind(dialog, ZaAlarm::Birthday));
    QVERIFY(form);
    dialog.alarmNameLineEdit()->setFocus(Qt::TabFocusReason);
    QStringList order;
    // Four stops are noted, each before the next Tab.
    for (int step = 0; step < 4; ++step) {
        QWidget* focused = QApplication::focusWidget();
        // An unexpected widget shows by object name, so a failure tells where the focus went.
        order << (focused == dialog.alarmNameLineEdit() ? "name"
                      : focused == dialog.alarmTypeComboBox() ? "type"
                      : focused == form->dateEdit() ? "date"
                      : focused == form->emailEdit() ? "e-mail"
                      : focused ? focused->objectName() : "none");
        TestSupport::Keyboard::press(&dialog, Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({"name", "type", "date", "e-mail"}));
}

void TestAlarmSettingsDialog::onceTimeNeedsItsHalf_data()
{
    QTest::addColumn<QString>("keys");
    // None where the time is refused until typed again as 9:15 PM.
    QTest::addColumn<QTime>("stored");
    // Without AM or PM the time is refused, and OK holds until "9:15 PM" is typed.
    QTest::newRow("no AM or PM") << "9:15" << QTime();
    // 12:15 is refused as well.
    QTest::newRow("no AM or PM, 12") << "12:15" << QTime();
    QTest::newRow("PM") << "9:15 PM" << QTime(21, 15);
    // A 24-hour time needs no AM or PM.
    QTest::newRow("24-hour") << "21:15" << QTime(21, 15);
    // From "9:45 AM", four Rights pass "9:45", two Backspaces take "45", and "15" gives "9:15 AM",
    // keeping the AM already shown.
    QTest::newRow("AM left from the text shown") << "{Right}{Right}{Right}{Right}{Backspace}{Backspace}15" << QTime(9, 15);
}

// At 21:40, a new one-off alarm's time typed without AM or PM is not taken as
// the morning: OK holds with the reason beside the field.
void TestAlarmSettingsDialog::onceTimeNeedsItsHalf()
{
    QFETCH(QString, keys);
    QFETCH(QTime, stored);

    // 21:40 on 15 December 2026.
    ZcTimeSource::setFixed(QDateTime(QDate(2026, 12, 15), QTime(21, 40)));
    ZcAlarmSettingsDialog dialog(nullptr);
    QVERIFY(showKind(dialog, ZaAlarm::OnceAlarm, QStringLiteral("Half")));
    auto* time = dialog.optionsForm()->findChild<ZcDateTimeField*>(QStringLiteral("timeEdit"));
    QVERIFY(time);
    // The shown text of the one edited in place.
    time->setTime(QTime(9, 45));
    time->setFocus(Qt::TabFocusReason);
    TestSupport::Keyboard::keys(&dialog, keys);
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("okPushButton"));
    QTest::mouseClick(ok, Qt::LeftButton);
    // An invalid time marks the rows the field refuses.
    if (!stored.isValid()) {
        QVERIFY(dialog.isVisible());
        QVERIFY(time->hasFocus());
        QVERIFY(time->hint()->isVisible());
        // The hint names what is missing.
        QCOMPARE(time->hint()->text(), QStringLiteral("Type AM or PM"));
        // Nothing is stored while OK holds.
        QCOMPARE(storedRows(), 0);
        // Typed in full, the time is taken, and OK stores 21:15.
        TestSupport::Keyboard::type(&dialog, QStringLiteral("9:15 PM"));
        QTest::mouseClick(ok, Qt::LeftButton);
        stored = QTime(21, 15);
    }
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    ZcAlarmInstance* instance = ZcAlarmManager::instance()->findAlarm(QStringLiteral("Half"));
    QVERIFY(instance);
    const auto* kind = qobject_cast<const ZaDateTimeAlarm*>(instance->alarm());
    QVERIFY(kind);
    QCOMPARE(kind->time(), stored);
}

void TestAlarmSettingsDialog::dayWithoutMidnightStored_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("type");
    QTest::addColumn<QDate>("day");
    // today (the new alarm's), typed, stepped (from the month before) or
    // picked (in the calendar, from the day before).
    QTest::addColumn<QString>("way");

    // The clocks go from 24:00 to 1:00 that day.
    const struct {
        // The two days, each in a zone whose clocks skip its midnight, one for each kind.
        const char* name;
        const char* zone;
        int type;
        QDate day;
    } days[] = {{"once", "America/Santiago", ZaAlarm::OnceAlarm, QDate(2026, 9, 6)},
                {"birthday", "America/Sao_Paulo", ZaAlarm::Birthday, QDate(1985, 11, 2)}};
    // Four ways for each of the two days: eight rows.
    for (const auto& d : days) {
        // Named as kind, zone and way, as in "once, America/Santiago, typed".
        for (const char* way : {"today", "typed", "stepped", "picked"})
            QTest::addRow("%s, %s, %s", d.name, d.zone, way) << QByteArray(d.zone) << d.type << d.day << way;
    }
}

// A one-off alarm's date or a date of birth on a day whose midnight the
// clocks skip is stored as any other, however it was entered.
void TestAlarmSettingsDialog::dayWithoutMidnightStored()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, type);
    QFETCH(QDate, day);
    QFETCH(QString, way);

    // The zone holds for the whole test and is put back when the scope ends.
    const TestSupport::ZoneScope inZone(zone);
    // The row tests nothing unless, in this zone, the day has no midnight, so QDateTime(day,
    // 00:00) must be invalid.
    QVERIFY(!QDateTime(day, QTime(0, 0)).isValid());
    // For "today" the present is that day at noon, a time that exists, and the new alarm's default
    // date is that day.
    if (way == QLatin1String("today"))
        ZcTimeSource::setFixed(QDateTime(day, QTime(12, 0)));
    const bool once = type == ZaAlarm::OnceAlarm;
    // One-off dates take a two-digit year, birth dates four.
    const QString format = once ? QStringLiteral("M/d/yy") : QStringLiteral("M/d/yyyy");
    ZcAlarmSettingsDialog dialog(nullptr);
    QVERIFY(showKind(dialog, type, QStringLiteral("Skipped")));
    auto* date = dialog.optionsForm()->findChild<ZcDateTimeField*>(QStringLiteral("dateEdit"));
    QVERIFY(date);
    date->setFocus(Qt::TabFocusReason);
    if (way == QLatin1String("typed")) {
        // Typed and left by Tab, so the field takes its value.
        TestSupport::Keyboard::type(&dialog, day.toString(format) + QLatin1Char('\t'));
    } else if (way == QLatin1String("stepped")) {
        // The month before is typed, then Tab and Shift+Tab come back into the field, and Up steps
        // it a month on to the day.
        TestSupport::Keyboard::keys(&dialog, day.addMonths(-1).toString(format) + QStringLiteral("\t{Shift+Tab}{Up}"));
    } else if (way == QLatin1String("picked")) {
        // The day before is typed, a click near the right edge opens the calendar, and there Right
        // moves one day on and Return picks it.
        TestSupport::Keyboard::type(&dialog, day.addDays(-1).toString(format) + QLatin1Char('\t'));
        QTest::mouseClick(date, Qt::LeftButton, Qt::NoModifier, QPoint(date->width() - 5, date->height() / 2));
        QTRY_VERIFY(date->calendarWidget()->isVisible());
        TestSupport::Keyboard::keys(&dialog, QStringLiteral("{Right}{Return}"));
    }
    // However entered, the field holds the day itself, not a neighbour.
    QCOMPARE(date->date(), day);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("okPushButton")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Stored as that date, not shifted by the missing hour.
    QCOMPARE(storedValue(QStringLiteral("Skipped")), QVariant(day));
}

void TestAlarmSettingsDialog::defaultInTheSecondPass_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("once") << int(ZaAlarm::OnceAlarm);
    QTest::newRow("daily") << int(ZaAlarm::DailyAlarm);
}

// Berlin, 2026-10-25 at 02:10 CET, after the clocks went back from 03:00
// CEST: a new alarm at the dialog's default time, 02:15, is due at 02:15 CET.
void TestAlarmSettingsDialog::defaultInTheSecondPass()
{
    QFETCH(int, type);

    const TestSupport::ZoneScope inZone("Europe/Berlin");
    // 02:10 at +01:00 is the second pass of that hour, after the clocks went back.
    const QDateTime made = QDateTime::fromString(QStringLiteral("2026-10-25T02:10:00+01:00"), Qt::ISODate);
    ZcTimeSource::setFixed(made);
    ZcAlarmSettingsDialog dialog(nullptr);
    QVERIFY(showKind(dialog, type, QStringLiteral("Second pass")));
    // Accepted with the default time, 02:15.
    dialog.findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    ZcAlarmInstance* instance = ZcAlarmManager::instance()->findAlarm(QStringLiteral("Second pass"));
    QVERIFY(instance);
    // Asked from the moment of creation, in UTC.
    const QDateTime next = instance->nextAlarm(made.toUTC());
    const QDateTime want = QDateTime::fromString(QStringLiteral("2026-10-25T02:15:00+01:00"), Qt::ISODate);
    // The first 02:15, at +02:00, was 00:15 UTC and so ended before 01:10 UTC, the creation. The
    // next is therefore 02:15 at +01:00, an offset of 3600 seconds.
    QVERIFY2(next == want && next.offsetFromUtc() == 3600, qPrintable(next.toString(Qt::ISODate)));
}

void TestAlarmSettingsDialog::refusalHoldsOk_data()
{
    QTest::addColumn<int>("type");
    // From the date, reached by Tab, on to the next fields.
    QTest::addColumn<QString>("refusedKeys");
    // Into the refused date once OK has held; with calendar keys, after
    // opening the calendar.
    QTest::addColumn<QString>("calendarKeys");
    QTest::addColumn<QString>("endKeys");
    QTest::addColumn<QDate>("stored");
    // In the kind's list before OK: another kind and back.
    QTest::addColumn<QString>("kindKeys");

    const int once = ZaAlarm::OnceAlarm;
    const int birthday = ZaAlarm::Birthday;
    // Today is 20 April 2024.
    const QString noSuchDay = QStringLiteral("2/29/27\t7:30 AM\t");
    // 2/29/27 names no day, 2027 not being a leap year, and the time and a Tab follow it.
    // 4/21/2024 is the day after today, refused for a birth date, and the e-mail is typed after
    // it.
    const QString afterToday = QStringLiteral("4/21/2024\tann@example.com");
    // Typed over the refused date and left by Tab.
    QTest::newRow("once, typed") << once << noSuchDay << "" << "7/4/27\t" << QDate(2027, 7, 4) << "";
    // Typing the kept date, today, is also a value taken.
    QTest::newRow("once, the kept one typed") << once << noSuchDay << "" << "4/20/24\t" << QDate(2024, 4, 20) << "";
    // Up steps the kept 20 April a month on, to 20 May 2024.
    QTest::newRow("once, stepped") << once << noSuchDay << "" << "{Up}" << QDate(2024, 5, 20) << "";
    // In the calendar, Right moves from the kept 20 April to 21 April.
    QTest::newRow("once, picked") << once << noSuchDay << "{Right}{Return}" << "" << QDate(2024, 4, 21) << "";
    // Down and Up in the kind list go to the next kind and back before OK.
    QTest::newRow("once, another kind and back")
        << once << noSuchDay << "" << "7/4/27\t" << QDate(2027, 7, 4) << "{Down}{Up}";
    QTest::newRow("birthday, typed") << birthday << afterToday << "" << "7/4/1985\t" << QDate(1985, 7, 4) << "";
    QTest::newRow("birthday, the kept one typed")
        << birthday << afterToday << "" << "4/20/2024\t" << QDate(2024, 4, 20) << "";
    // Down steps the kept date back to 20 March 2024.
    QTest::newRow("birthday, stepped") << birthday << afterToday << "" << "{Down}" << QDate(2024, 3, 20) << "";
    // Left in the calendar picks 19 April.
    QTest::newRow("birthday, picked")
        << birthday << afterToday << "{Left}{Return}" << "" << QDate(2024, 4, 19) << "";
    QTest::newRow("birthday, another kind and back")
        << birthday << afterToday << "" << "7/4/1985\t" << QDate(1985, 7, 4) << "{Up}{Down}";
}

// While a field shows a refusal, OK keeps the dialog open, stores nothing and
// puts the focus in the field, however far the user has moved on, another
// kind chosen and this one again included; a value taken in the field lets
// OK through.
void TestAlarmSettingsDialog::refusalHoldsOk()
{
    QFETCH(int, type);
    QFETCH(QString, refusedKeys);
    QFETCH(QString, calendarKeys);
    QFETCH(QString, endKeys);
    QFETCH(QDate, stored);
    QFETCH(QString, kindKeys);

    ZcAlarmSettingsDialog dialog(nullptr);
    QVERIFY(showKind(dialog, type, QStringLiteral("Held")));
    auto* date = dialog.optionsForm()->findChild<ZcDateTimeField*>(QStringLiteral("dateEdit"));
    QVERIFY(date);
    date->setFocus(Qt::TabFocusReason);
    // Typed from the date on past it, so the focus ends elsewhere with the hint still showing.
    TestSupport::Keyboard::type(&dialog, refusedKeys);
    QVERIFY(date->hint()->isVisible());
    QVERIFY(!date->hasFocus());
    if (!kindKeys.isEmpty()) {
        QComboBox* combo = dialog.alarmTypeComboBox();
        const int row = combo->currentIndex();
        combo->setFocus(Qt::TabFocusReason);
        TestSupport::Keyboard::keys(&dialog, kindKeys);
        // Back on the kind the dialog started with.
        QCOMPARE(combo->currentIndex(), row);
        // Looked up again after the change of kind, since the form shown then need not be the same
        // object. The refusal must still show in its date.
        date = dialog.optionsForm()->findChild<ZcDateTimeField*>(QStringLiteral("dateEdit"));
        QVERIFY(date);
        QVERIFY(date->hint()->isVisible());
    }

    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("okPushButton"));
    // Two clicks, each holding, each pulling the focus back into the date.
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QVERIFY(date->hasFocus());
        QVERIFY(date->hint()->isVisible());
    }
    // Nothing is written while refused.
    QCOMPARE(storedRows(), 0);

    if (!calendarKeys.isEmpty()) {
        // A click near the right edge, where the drop-down button sits, opens the calendar.
        QTest::mouseClick(date, Qt::LeftButton, Qt::NoModifier, QPoint(date->width() - 5, date->height() / 2));
        QTRY_VERIFY(date->calendarWidget()->isVisible());
        TestSupport::Keyboard::keys(&dialog, calendarKeys);
    }
    TestSupport::Keyboard::keys(&dialog, endKeys);
    // A value taken hides the hint, and OK then stores it.
    QVERIFY(!date->hint()->isVisible());
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(storedValue(QStringLiteral("Held")), QVariant(stored));
}

void TestAlarmSettingsDialog::escapeStoresNothing_data()
{
    // From a new one-off alarm's date, reached by Tab.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("putsBack"); // the first Escape puts back a field's kept value over typed text
    QTest::newRow("typing") << "7/4/2" << true;
    // Enter leaves the refusal showing with nothing being typed, so one Escape closes.
    QTest::newRow("refused, in the field") << "2/29/27\n" << false;
    QTest::newRow("refused, typing in the field") << "2/29/27\n7/4" << true;
    QTest::newRow("refused, in the next field") << "2/29/27\t" << false;
    QTest::newRow("refused, typing in the next field") << "2/29/27\t7:3" << true;
    // Three Shift+Tabs go back through the date and the kind to the name, the refusal still
    // showing.
    QTest::newRow("refused, in the name") << "2/29/27\t{Shift+Tab}{Shift+Tab}{Shift+Tab}" << false;
}

// Escape closes the dialog and stores nothing, wherever the focus is and
// whether a refusal shows or not; one that puts back a field's value over
// typed text ends in the field, the next closes.
void TestAlarmSettingsDialog::escapeStoresNothing()
{
    QFETCH(QString, keys);
    QFETCH(bool, putsBack);

    ZcAlarmSettingsDialog dialog(nullptr);
    QVERIFY(showKind(dialog, ZaAlarm::OnceAlarm, QStringLiteral("Escaped")));
    dialog.optionsForm()->findChild<QWidget*>(QStringLiteral("dateEdit"))->setFocus(Qt::TabFocusReason);
    TestSupport::Keyboard::keys(&dialog, keys);
    QVERIFY(dialog.isVisible());
    // Where text is being typed, the first Escape only puts back the field's value and leaves the
    // dialog open.
    if (putsBack) {
        TestSupport::Keyboard::press(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
    }
    // The closing Escape rejects the dialog.
    TestSupport::Keyboard::press(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(storedRows(), 0);
}

void TestAlarmSettingsDialog::secondDialogLeavesFirstAlone_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("accepted");
    // The first dialog's daily time typed before the second opens; else the
    // first chooses the daily alarm only after it.
    QTest::addColumn<bool>("typedBefore");
    QTest::newRow("add, escaped") << false << false << true;
    QTest::newRow("add, accepted") << false << true << true;
    QTest::newRow("edit, escaped") << true << false << true;
    QTest::newRow("edit, accepted") << true << true << true;
    QTest::newRow("edit, escaped, daily chosen after") << true << false << false;
}

// A dialog opened, and closed, beside an open one leaves every value of the
// open one as it is: each stores its own.
void TestAlarmSettingsDialog::secondDialogLeavesFirstAlone()
{
    QFETCH(bool, editing);
    QFETCH(bool, accepted);
    QFETCH(bool, typedBefore);

    ZcAlarmManager* manager = ZcAlarmManager::instance();
    // KD's time, 6:45, and its days, 1, 2 and 5, differ from the defaults, so a leak between
    // dialogs would show.
    ZcDailyAlarm weekdays;
    weekdays.setDefaults();
    weekdays.setTime(QTime(6, 45));
    for (int day = 1; day <= 7; ++day)
        weekdays.setDayChecked(day, day == 1 || day == 2 || day == 5);
    ZcAlarmInstance* kd = manager->createAlarm(QStringLiteral("KD"), ZaAlarm::DailyAlarm);
    manager->setAlarm(kd, &weekdays);
    kd->save();
    ZcDailyAlarm defaults;
    // The daily defaults a new alarm starts from, to compare K1 and K2 against.
    defaults.setDefaults();

    ZcAlarmSettingsDialog first(nullptr);
    ZcDateTimeField* time = nullptr;
    if (typedBefore) {
        QVERIFY(showKind(first, ZaAlarm::DailyAlarm, QStringLiteral("K1")));
        time = first.optionsForm()->findChild<ZcDateTimeField*>(QStringLiteral("timeEdit"));
        QVERIFY(time);
        time->setFocus(Qt::TabFocusReason);
        // 7:15 AM is typed and left by Tab, then the kind is changed, so the daily form is not
        // shown while the second dialog is open.
        TestSupport::Keyboard::type(&first, QStringLiteral("7:15 AM\t"));
        first.selectAlarmType(ZaAlarm::OnceAlarm);
    } else {
        // Here the first dialog shows the daily form only after the second has closed.
        QVERIFY(showKind(first, ZaAlarm::OnceAlarm, QStringLiteral("K1")));
    }
    // What the first dialog's daily time must read when shown again.
    const QTime firstTime = typedBefore ? QTime(7, 15) : defaults.time();

    {
        // Either editing KD, or adding K2 on the daily kind.
        ZcAlarmSettingsDialog second(editing ? kd : nullptr);
        if (!editing)
            QVERIFY(showKind(second, ZaAlarm::DailyAlarm, QStringLiteral("K2")));
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QApplication::setActiveWindow(&second);
        // Return accepts and Escape rejects.
        TestSupport::Keyboard::press(&second, accepted ? Qt::Key_Return : Qt::Key_Escape);
        QCOMPARE(second.result(), int(accepted ? QDialog::Accepted : QDialog::Rejected));
    }

    QApplication::setActiveWindow(&first);
    first.selectAlarmType(ZaAlarm::DailyAlarm);
    time = first.optionsForm()->findChild<ZcDateTimeField*>(QStringLiteral("timeEdit"));
    QVERIFY(time);
    // The second dialog changed nothing in the first.
    QCOMPARE(time->time(), firstTime);
    first.findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
    QCOMPARE(first.result(), int(QDialog::Accepted));

    const auto* k1 = qobject_cast<const ZcDailyAlarm*>(manager->findAlarm(QStringLiteral("K1"))->alarm());
    QVERIFY(k1);
    QCOMPARE(k1->time(), firstTime);
    // K1 has the default days, not KD's.
    for (int day = 1; day <= 7; ++day)
        QCOMPARE(k1->isDayChecked(day), defaults.isDayChecked(day));
    const auto* kdKind = qobject_cast<const ZcDailyAlarm*>(kd->alarm());
    // KD keeps its time and days whether the second dialog accepted or not.
    QCOMPARE(kdKind->time(), QTime(6, 45));
    for (int day = 1; day <= 7; ++day)
        QCOMPARE(kdKind->isDayChecked(day), weekdays.isDayChecked(day));
    if (!editing && accepted) {
        const auto* k2 = qobject_cast<const ZcDailyAlarm*>(manager->findAlarm(QStringLiteral("K2"))->alarm());
        QVERIFY(k2);
        QCOMPARE(k2->time(), defaults.time());
    }
    // KD and K1, plus K2 when it was added and accepted.
    QCOMPARE(manager->alarmCount(ZaAlarm::AllCategories), !editing && accepted ? 3 : 2);
}

void TestAlarmSettingsDialog::languageChangeWhileTyping_data()
{
    QTest::addColumn<int>("type");
    // Into the date, before the language changes and after it.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("title");
    // Once OK is pressed; none while OK holds.
    QTest::addColumn<QDate>("stored");
    // The field's text once OK has read it; not looked at when empty.
    QTest::addColumn<QString>("shown");

    const int once = ZaAlarm::OnceAlarm;
    const int birthday = ZaAlarm::Birthday;
    const QString addAlarm = QStringLiteral("Wecker hinzufügen");
    const QString addBirthday = QStringLiteral("Geburtstag hinzufügen");
    const QDate july27(2027, 7, 4);
    const QDate july85(1985, 7, 4);
    // 2/29/27 is refused, and its hint must come back in German.
    QTest::newRow("once, refused") << once << "2/29/27\t" << "" << "Diesen Tag gibt es nicht" << addAlarm << QDate()
                                   << "";
    // "7/4/2" is half typed, and the "7" added after the change is read in the US order the text
    // was begun in: 4 July 2027.
    QTest::newRow("once, half typed") << once << "7/4/2" << "7" << "" << addAlarm << july27 << "";
    // 1 January 2030 is after today, so it is refused as a birth date.
    QTest::newRow("birthday, refused")
        << birthday << "1/1/2030\t" << "" << "Kein Datum nach heute" << addBirthday << QDate() << "";
    // After OK the field shows the stored date in the German format.
    QTest::newRow("birthday, half typed") << birthday << "7/4/198" << "5" << "" << addBirthday << july85 << "04.07.1985";
    QTest::newRow("birthday, typed") << birthday << "7/4/1985" << "" << "" << addBirthday << july85 << "04.07.1985";
}

// A language change leaves the date field as it is: a refusal stays, its hint
// in the new language, and holds OK; a text being typed stays, is typed on
// and read as the format it was begun in. The title keeps the kind.
void TestAlarmSettingsDialog::languageChangeWhileTyping()
{
    QFETCH(int, type);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, hint);
    QFETCH(QString, title);
    QFETCH(QDate, stored);
    QFETCH(QString, shown);

    QTranslator german;
    // Loaded from the Languages folder under the test binaries; the test cannot go on without it.
    QVERIFY(german.load(TestSupport::binDir() + "/Languages/quillet_de.qm"));
    // Removes the translator at every exit, early returns included.
    const auto english = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
    ZcAlarmSettingsDialog dialog(nullptr);
    QVERIFY(showKind(dialog, type, QStringLiteral("Ann")));
    // A QPointer goes null if the change destroys the field, which the checks after it would
    // catch.
    QPointer<ZcDateTimeField> date = dialog.optionsForm()->findChild<ZcDateTimeField*>(QStringLiteral("dateEdit"));
    QVERIFY(date);
    date->setFocus(Qt::TabFocusReason);
    TestSupport::Keyboard::type(&dialog, before);
    const QString text = date->text();
    const QDate kept = date->date();
    // Whether the field is still in the middle of typing, so the same must hold after the change.
    const bool typing = date->isTyping();

    // As the language menu does it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCoreApplication::installTranslator(&german);
    // LanguageChange comes through the event loop, so the new title is waited for.
    QTRY_COMPARE(dialog.windowTitle(), title);
    QVERIFY(date);
    QCOMPARE(date->date(), kept);
    QCOMPARE(date->isTyping(), typing);
    // Half-typed text must stay exactly as it was.
    if (typing)
        QCOMPARE(date->text(), text);
    QCOMPARE(date->hint()->isVisible(), !hint.isEmpty());
    if (!hint.isEmpty())
        QCOMPARE(date->hint()->text(), hint);

    TestSupport::Keyboard::type(&dialog, after);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("okPushButton")), Qt::LeftButton);
    // Rows without a stored date end here, once OK has held.
    if (!stored.isValid()) {
        QVERIFY(dialog.isVisible());
        QVERIFY(date->hasFocus());
        QCOMPARE(storedRows(), 0);
        return;
    }
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(storedValue(QStringLiteral("Ann")), QVariant(stored));
    if (!shown.isEmpty())
        QCOMPARE(date->text(), shown);
}

void TestAlarmSettingsDialog::languageChangeEveryField_data()
{
    QTest::addColumn<int>("type");
    // Each "field=keys", typed into that field entered by Tab, before the
    // language changes and after it.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    // Each field's value stored (a date or a time) and its text after OK.
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QVariantMap>("shown");

    const QDate april(2027, 4, 5);
    const QDate july(2027, 7, 4);
    const QTime quarterPast(9, 15);
    const QTime evening(21, 15);
    const QTime halfPast(17, 30);
    const struct {
        const char* name;
        int type;
        bool date;
        // The time fields; a window's two.
        QStringList times;
    } kinds[] = {
        {"once", ZaAlarm::OnceAlarm, true, {"timeEdit"}},
        {"hourly", ZaAlarm::HourlyAlarm, false, {"beginTimeEdit", "endTimeEdit"}},
        {"daily", ZaAlarm::DailyAlarm, false, {"timeEdit"}},
        {"weekly", ZaAlarm::WeeklyAlarm, false, {"timeEdit"}},
        {"monthly", ZaAlarm::MonthlyAlarm, false, {"timeEdit"}},
        {"annual", ZaAlarm::AnnualyAlarm, false, {"timeEdit"}},
        {"periodic", ZaAlarm::PeriodicAlarm, false, {"beginTimeEdit", "endTimeEdit"}},
        {"event", ZaAlarm::Event, true, {"timeEdit"}},
    };
    // Two rows per kind: German chosen before typing, and typed in English before the change.
    for (const auto& kind : kinds) {
        // German chosen before typing.
        QStringList typed;
        QVariantMap stored;
        QVariantMap shown;
        if (kind.date) {
            // "5.4.27" in German order is 5 April 2027, shown after OK as 05.04.27.
            typed << QStringLiteral("dateEdit=5.4.27");
            stored.insert(QStringLiteral("dateEdit"), april);
            shown.insert(QStringLiteral("dateEdit"), QStringLiteral("05.04.27"));
        }
        for (int i = 0; i < kind.times.size(); ++i) {
            // The first time field gets 9:15 and a window's second gets 17:30, both in 24-hour
            // form.
            typed << kind.times.at(i) + (i ? QStringLiteral("=17:30") : QStringLiteral("=9:15"));
            stored.insert(kind.times.at(i), i ? halfPast : quarterPast);
            shown.insert(kind.times.at(i), i ? QStringLiteral("17:30") : QStringLiteral("09:15"));
        }
        QTest::addRow("%s, German first", kind.name) << kind.type << QStringList() << typed << stored << shown;

        // Typed in English, the last field still typed at the change; OK
        // ends it.
        typed.clear();
        stored.clear();
        shown.clear();
        if (kind.date) {
            // 7/4/27 in US order is 4 July 2027, shown after the change as 04.07.27.
            typed << QStringLiteral("dateEdit=7/4/27");
            stored.insert(QStringLiteral("dateEdit"), july);
            shown.insert(QStringLiteral("dateEdit"), QStringLiteral("04.07.27"));
        }
        for (int i = 0; i < kind.times.size(); ++i) {
            // 9:15 PM and 5:30 PM are stored as 21:15 and 17:30.
            typed << kind.times.at(i) + (i ? QStringLiteral("=5:30 PM") : QStringLiteral("=9:15 PM"));
            stored.insert(kind.times.at(i), i ? halfPast : evening);
            shown.insert(kind.times.at(i), i ? QStringLiteral("17:30") : QStringLiteral("21:15"));
        }
        // Nothing is typed after the change; OK ends the typing begun in English.
        QTest::addRow("%s, typed in English", kind.name) << kind.type << typed << QStringList() << stored << shown;
    }
    const QDate april85(1985, 4, 5);
    QTest::newRow("birthday, German first") << int(ZaAlarm::Birthday) << QStringList()
                                            << QStringList{"dateEdit=5.4.1985"}
                                            << QVariantMap{{"dateEdit", april85}}
                                            << QVariantMap{{"dateEdit", "05.04.1985"}};
    QTest::newRow("birthday, typed in English")
        << int(ZaAlarm::Birthday) << QStringList{"dateEdit=4/5/1985"} << QStringList()
        << QVariantMap{{"dateEdit", april85}} << QVariantMap{{"dateEdit", "05.04.1985"}};
    // Up reads the text as typed and steps it; typed on in the new order.
    QTest::newRow("birthday, Up") << int(ZaAlarm::Birthday) << QStringList{"dateEdit=4/5/1985"}
                                  << QStringList{"dateEdit={Up}5.4.1985\t"} << QVariantMap{{"dateEdit", april85}}
                                  << QVariantMap{{"dateEdit", "05.04.1985"}};
}

// Every date and time field of every kind takes the new language's format
// at a change of language: typed after it in its order, typed before it in
// the order it was typed in; OK stores what was typed.
void TestAlarmSettingsDialog::languageChangeEveryField()
{
    QFETCH(int, type);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QVariantMap, stored);
    QFETCH(QVariantMap, shown);

    QTranslator german;
    QVERIFY(german.load(TestSupport::binDir() + "/Languages/quillet_de.qm"));
    const auto english = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
    ZcAlarmSettingsDialog dialog(nullptr);
    QVERIFY(showKind(dialog, type, QStringLiteral("Ann")));
    QPointer<ZaAlarmForm> form = dialog.optionsForm();
    QVERIFY(form);
    // Each step is "field=keys": the object name before the first "=" and the keys after it, the
    // field focused as by Tab.
    const auto typeInto = [&dialog, &form](const QStringList& steps) {
        for (const QString& step : steps) {
            const int equals = step.indexOf(QLatin1Char('='));
            auto* field = form->findChild<ZcDateTimeField*>(step.left(equals));
            // A QVERIFY inside the lambda returns only from the lambda, hence the
            // currentTestFailed checks after each call.
            QVERIFY2(field, qPrintable(step));
            field->setFocus(Qt::TabFocusReason);
            TestSupport::Keyboard::keys(&dialog, step.mid(equals + 1));
        }
    };
    typeInto(before);
    if (QTest::currentTestFailed())
        return;

    // As the language menu does it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCoreApplication::installTranslator(&german);
    // Delivers the posted LanguageChange at once, so the typing after it meets the new language.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The form must survive the change.
    QVERIFY(form);
    typeInto(after);
    if (QTest::currentTestFailed())
        return;
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("okPushButton")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // Read back through a form of the kind.
    ZcAlarmInstance* instance = ZcAlarmManager::instance()->findAlarm(QStringLiteral("Ann"));
    QVERIFY(instance);
    // A fresh form of the kind, loaded from the stored alarm, reads the values back apart from the
    // dialog.
    QScopedPointer<ZaAlarmForm> readBack(ZaAlarmForm::create(type, nullptr));
    readBack->load(instance->alarm());
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        const auto* field = readBack->findChild<ZcDateTimeField*>(it.key());
        QVERIFY2(field, qPrintable(it.key()));
        // Date values compare as dates, everything else as times.
        if (it.value().type() == QVariant::Date)
            QCOMPARE(field->date(), it.value().toDate());
        else
            QCOMPARE(field->time(), it.value().toTime());
        // The dialog's own field shows the value in its final format.
        QCOMPARE(form->findChild<ZcDateTimeField*>(it.key())->text(), shown.value(it.key()).toString());
    }
}

// The alarm being edited is removed while its dialog runs.
void TestAlarmSettingsDialog::removedWhileOpen()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    ZcAlarmInstance* doomed = manager->createAlarm(QStringLiteral("Doomed"), ZaAlarm::DailyAlarm);
    manager->setAlarm(doomed, manager->alarmPrototype(ZaAlarm::DailyAlarm));
    ZcAlarmInstance* bystander = manager->createAlarm(QStringLiteral("Bystander"), ZaAlarm::DailyAlarm);
    ZcAlarmSettingsDialog dialog(doomed);
    // Runs once exec's loop turns, removing both alarms while the dialog is open.
    QTimer::singleShot(0, [=] {
        manager->removeAlarm(bystander);
        manager->removeAlarm(doomed);
    });
    // A fallback after two seconds that accepts; reaching it would make the result Accepted and
    // fail the check.
    QTimer::singleShot(2000, &dialog, [&dialog] {
        if (dialog.isVisible())
            dialog.accept();
    });
    // The dialog is expected to close itself, rejected, when its alarm goes.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(manager->alarmCount(ZaAlarm::AllCategories), 0);
}

// The kind of the first row, edited and confirmed unchanged, keeps its values.
void TestAlarmSettingsDialog::editingKeepsFirstKindsValues()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    ZcOnceAlarm dentist;
    dentist.setDefaults();
    dentist.setDate(QDate(2027, 7, 4));
    dentist.setTime(QTime(7, 30));
    ZcAlarmInstance* instance = manager->createAlarm(QStringLiteral("Dentist"), ZaAlarm::OnceAlarm);
    manager->setAlarm(instance, &dentist);
    ZcAlarmSettingsDialog dialog(instance);
    // OK without any change, the dialog never shown.
    dialog.findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const auto* once = qobject_cast<const ZcOnceAlarm*>(instance->alarm());
    QVERIFY(once);
    // Date and time as they were, not the kind's defaults.
    QCOMPARE(once->date(), QDate(2027, 7, 4));
    QCOMPARE(once->time(), QTime(7, 30));
}

void TestAlarmSettingsDialog::editingTitleFollowsKind()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    ZcAlarmInstance* party = manager->createAlarm(QStringLiteral("Party"), ZaAlarm::Event);
    manager->setAlarm(party, manager->alarmPrototype(ZaAlarm::Event));
    ZcAlarmSettingsDialog dialog(party);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Event settings: \"Party\""));
    // Row 8 of the kind list is the event.
    QCOMPARE(dialog.alarmTypeComboBox()->currentIndex(), 8);
    dialog.selectAlarmType(ZaAlarm::Birthday);
    // Choosing another kind turns an edit's title into one for adding.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add birthday"));
}

void TestAlarmSettingsDialog::languageChangeKeepsOptions()
{
    ZcAlarmSettingsDialog dialog(nullptr);
    dialog.selectAlarmType(ZaAlarm::Event);
    QWidget* form = dialog.optionsForm();
    form->findChild<QTextEdit*>()->setPlainText(QStringLiteral("Bring cake"));
    form->findChild<QDateTimeEdit*>("timeEdit")->setTime(QTime(7, 15));
    // Sent directly, so it is handled before sendEvent returns.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&dialog, &change);
    // Looked up again, as the form after the change need not be the same object.
    form = dialog.optionsForm();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add event"));
    QCOMPARE(dialog.alarmTypeComboBox()->currentIndex(), 8);
    QCOMPARE(form->findChild<QTextEdit*>()->toPlainText(), QStringLiteral("Bring cake"));
    QCOMPARE(form->findChild<QDateTimeEdit*>("timeEdit")->time(), QTime(7, 15));
    // The form is still placed in the dialog.
    QCOMPARE(form->parentWidget() != nullptr, true);
}

void TestAlarmSettingsDialog::taskColours()
{
    ZcAlarmSettingsDialog dialog(nullptr);
    const QString green = QColor(102, 204, 102).name();
    const QString red = QColor(255, 153, 153).name();
    // Popup, restart, sound, popup: the first restart-like task is green, every task after it red,
    // and the popup before it has no colour.
    addTasks(dialog, {ZaTask::PopupBoxTask, ZaTask::RestartSystemTask, ZaTask::PlaySoundTask, ZaTask::PopupBoxTask});
    QCOMPARE(rowColours(dialog), (QStringList{"-", green, red, red}));

    // A second shutdown-type task below the first is red, not green.
    addTasks(dialog, {ZaTask::ShutdownSystemTask});
    // The shutdown is red too, being below the restart.
    QCOMPARE(rowColours(dialog), (QStringList{"-", green, red, red, red}));

    // The restart task moved to the end: nothing after it.
    dialog.tasksListWidget()->setCurrentRow(1);
    // Row 1, the restart, moved down three times gives popup, sound, popup, shutdown, restart.
    for (int i = 0; i < 3; ++i)
        dialog.findChild<QToolButton*>(QStringLiteral("taskDownToolButton"))->click();
    QCOMPARE(dialog.taskAt(4)->type(), int(ZaTask::RestartSystemTask));
    // Now the shutdown is the first restart-like task, green, and the restart after it red.
    QCOMPARE(rowColours(dialog), (QStringList{"-", "-", "-", green, red}));
    dialog.findChild<QToolButton*>(QStringLiteral("taskDownToolButton"))->click();
    // Down on the last row changes nothing.
    QCOMPARE(rowColours(dialog), (QStringList{"-", "-", "-", green, red}));
}

void TestAlarmSettingsDialog::taskRestrictionAndEditors()
{
    ZcAlarmSettingsDialog dialog(nullptr);
    addTasks(dialog, {ZaTask::ShutdownSystemTask, ZaTask::PlaySoundTask, ZaTask::PlaySoundTask});
    QCOMPARE(dialog.tasksListWidget()->count(), 3);

    // Queued before the trigger, so the restriction box is answered inside its own loop.
    answerMessageBox();
    menuAction(dialog, ZaTask::ShutdownSystemTask)->trigger();
    QCOMPARE(m_messageText, QStringLiteral("Task restriction|Multiple tasks of this type are not allowed!"));
    // The refused task is not added.
    QCOMPARE(dialog.tasksListWidget()->count(), 3);

    // A cancelled editor adds nothing; an accepted one adds a copy and empties the prototype.
    auto* popup = static_cast<ListTask*>(ZcAlarmManager::instance()->taskPrototype(ZaTask::PopupBoxTask));
    // The editor returns 0: nothing is added, yet it ran on the prototype itself, which now holds
    // EDITED.
    popup->editResult = 0;
    menuAction(dialog, ZaTask::PopupBoxTask)->trigger();
    QCOMPARE(dialog.tasksListWidget()->count(), 3);
    QCOMPARE(popup->parameter(QStringLiteral("EDITED")), QVariant(true));
    popup->editResult = 1;
    menuAction(dialog, ZaTask::PopupBoxTask)->trigger();
    QCOMPARE(dialog.tasksListWidget()->count(), 4);
    // The added row is a copy carrying the edit, and the prototype is emptied for its next use.
    QCOMPARE(dialog.taskAt(3)->parameter(QStringLiteral("EDITED")), QVariant(true));
    QVERIFY(popup->parameters().isEmpty());
    // The new row becomes current.
    QCOMPARE(dialog.tasksListWidget()->currentRow(), 3);

    // The menu: one submenu per group, in the order of the first task.
    const QList<QAction*> top = dialog.addTaskMenu()->actions();
    // Three groups, the system group first with its two tasks, shutdown and restart.
    QCOMPARE(top.size(), 3);
    QCOMPARE(top.at(0)->text(), ZaTask::groupName(ZaTask::SystemGroup));
    QCOMPARE(top.at(0)->menu()->actions().size(), 2);
}

void TestAlarmSettingsDialog::taskMovesAndButtons()
{
    ZcAlarmSettingsDialog dialog(nullptr);
    auto button = [&dialog](const char* name) { return dialog.findChild<QToolButton*>(QLatin1String(name)); };
    // An empty list has nothing to remove.
    QVERIFY(!button("removeTaskToolButton")->isEnabled());
    addTasks(dialog, {ZaTask::PopupBoxTask, ZaTask::PlaySoundTask, ZaTask::RestartSystemTask});
    // The last row: up yes, down no; a system task has no settings.
    QVERIFY(button("removeTaskToolButton")->isEnabled());
    // After adding, the last row, the restart, is current: up is enabled, down is not, and it has
    // no settings.
    QVERIFY(button("taskUpToolButton")->isEnabled());
    QVERIFY(!button("taskDownToolButton")->isEnabled());
    QVERIFY(!button("taskSettingsToolButton")->isEnabled());

    dialog.tasksListWidget()->setCurrentRow(0);
    QVERIFY(!button("taskUpToolButton")->isEnabled());
    QVERIFY(button("taskSettingsToolButton")->isEnabled());
    // On row 0, up changes nothing.
    dialog.on_taskUpToolButton_clicked();
    QCOMPARE(dialog.taskAt(0)->type(), int(ZaTask::PopupBoxTask));
    // Down moves the popup to row 1, and the selection with it.
    dialog.on_taskDownToolButton_clicked();
    QCOMPARE(dialog.taskAt(1)->type(), int(ZaTask::PopupBoxTask));
    QCOMPARE(dialog.tasksListWidget()->currentRow(), 1);

    button("removeTaskToolButton")->click();
    QCOMPARE(dialog.tasksListWidget()->count(), 2);
    QVERIFY(!button("removeTaskToolButton")->isEnabled());
    // After a removal no row is current, so remove is disabled again.
    QVERIFY(!dialog.tasksListWidget()->currentItem());

    // A kind without tasks disables the tab; the list waits behind it.
    dialog.selectAlarmType(ZaAlarm::Birthday);
    QVERIFY(!dialog.tabs()->tabBar()->isTabEnabled(1));
    dialog.selectAlarmType(ZaAlarm::DailyAlarm);
    QVERIFY(dialog.tabs()->tabBar()->isTabEnabled(1));
    // Both tasks are still listed after the round trip through the birthday.
    QCOMPARE(dialog.tasksListWidget()->count(), 2);
}

// OK hands the listed tasks to the new alarm; an edit lists copies and a reject leaves the alarm's
// own tasks.
void TestAlarmSettingsDialog::tasksHandedOverOnOk()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    {
        ZcAlarmSettingsDialog dialog(nullptr);
        dialog.alarmNameLineEdit()->setText(QStringLiteral("Work"));
        dialog.selectAlarmType(ZaAlarm::DailyAlarm);
        addTasks(dialog, {ZaTask::PlaySoundTask, ZaTask::RestartSystemTask});
        dialog.findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    ZcAlarmInstance* work = manager->findAlarm(QStringLiteral("Work"));
    QVERIFY(work);
    QCOMPARE(work->tasks().size(), 2);
    // Stored in the order added.
    QCOMPARE(work->tasks().at(0)->type(), int(ZaTask::PlaySoundTask));
    QCOMPARE(work->tasks().at(1)->type(), int(ZaTask::RestartSystemTask));

    // Editing lists copies; cancelling leaves the instance's own tasks.
    const ZaTask* first = work->tasks().at(0);
    {
        ZcAlarmSettingsDialog dialog(work);
        QCOMPARE(dialog.tasksListWidget()->count(), 2);
        // The dialog lists copies, not the instance's own objects.
        QVERIFY(dialog.taskAt(0) != first);
        dialog.tasksListWidget()->setCurrentRow(0);
        // Removed from the dialog's copies only.
        dialog.on_removeTaskToolButton_clicked();
        dialog.reject();
    }
    QCOMPARE(work->tasks().size(), 2);
    // The very same first task object is still there after the reject.
    QCOMPARE(work->tasks().at(0), first);
}

void TestAlarmSettingsDialog::tasksOutliveKindWithoutTasks_data()
{
    // In the kind's list, from the daily alarm.
    QTest::addColumn<QString>("kindKeys");
    QTest::addColumn<int>("storedType");

    const QString down = QStringLiteral("{Down}");
    const QString up = QStringLiteral("{Up}");
    // Five Downs from the daily alarm reach the event, a kind without tasks, and five Ups come
    // back.
    QTest::newRow("event and back") << down.repeated(5) + up.repeated(5) << int(ZaAlarm::DailyAlarm);
    QTest::newRow("reminder and back") << down.repeated(6) + up.repeated(6) << int(ZaAlarm::DailyAlarm);
    QTest::newRow("birthday and back") << down.repeated(7) + up.repeated(7) << int(ZaAlarm::DailyAlarm);
    // Left on the event and stored as one.
    QTest::newRow("event, stored") << down.repeated(5) << int(ZaAlarm::Event);
}

// A stored daily alarm's tasks stay in the list across a kind without tasks
// and back, and are stored with it; stored as such a kind, it runs only that
// kind's fixed pair.
void TestAlarmSettingsDialog::tasksOutliveKindWithoutTasks()
{
    QFETCH(QString, kindKeys);
    QFETCH(int, storedType);

    ZcAlarmManager* manager = ZcAlarmManager::instance();
    ZcDailyAlarm daily;
    daily.setDefaults();
    ZcAlarmInstance* wake = manager->createAlarm(QStringLiteral("Wake"), ZaAlarm::DailyAlarm);
    manager->setAlarm(wake, &daily);
    wake->addTask(ZaTask::PopupBoxTask);
    // The sound keeps a file of its own, to see whether it survives the round trip.
    wake->addTask(ZaTask::PlaySoundTask)->setParameter(QStringLiteral("FILE"), QStringLiteral("wake.wav"));
    wake->save();

    ZcAlarmSettingsDialog dialog(wake);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QApplication::setActiveWindow(&dialog);
    QComboBox* combo = dialog.alarmTypeComboBox();
    combo->setFocus(Qt::TabFocusReason);
    // Keys in the kind list, the tasks tab closing on kinds without tasks.
    TestSupport::Keyboard::keys(&dialog, kindKeys);
    QCOMPARE(combo->currentData().value<ZaAlarm*>()->type(), storedType);
    QCOMPARE(dialog.tabs()->tabBar()->isTabEnabled(1), storedType == ZaAlarm::DailyAlarm);
    QCOMPARE(dialog.tasksListWidget()->count(), 2);
    // The listed tasks, file included, are still there.
    QCOMPARE(dialog.taskAt(1)->parameter(QStringLiteral("FILE")).toString(), QStringLiteral("wake.wav"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("okPushButton")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    QCOMPARE(wake->b_type(), storedType);
    QCOMPARE(wake->tasks().size(), 2);
    QCOMPARE(wake->tasks().at(0)->type(), int(ZaTask::PopupBoxTask));
    QCOMPARE(wake->tasks().at(1)->type(), int(ZaTask::PlaySoundTask));
    const QMap<QString, QVariant> sound = wake->tasks().at(1)->parameters();
    // Kept as daily, the sound keeps its file. Stored as an event, it becomes the event ring with
    // predefined parameters.
    if (storedType == ZaAlarm::DailyAlarm)
        QCOMPARE(sound, (QMap<QString, QVariant>{{QStringLiteral("FILE"), QStringLiteral("wake.wav")}}));
    else
        QCOMPARE(sound, (QMap<QString, QVariant>{{QStringLiteral("TYPE"), QStringLiteral("predefined")},
                                                 {QStringLiteral("PREDEFINED"), QStringLiteral("Event.mp3")}}));
}

void TestAlarmSettingsDialog::editRenewsCreationTimeWithTimes_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("renewed");

    QTest::newRow("name only") << "name" << false;
    QTest::newRow("a task added") << "task" << false;
    QTest::newRow("nothing") << "" << false;
    // Ticking a day, another time or another kind changes when the alarm rings, and so renews the
    // creation time.
    QTest::newRow("a day ticked") << "day" << true;
    QTest::newRow("another time") << "time" << true;
    QTest::newRow("another kind") << "kind" << true;
}

// OK renews the creation time, which decides the pass of a wall time the
// clocks show twice, only when the alarm's times change.
void TestAlarmSettingsDialog::editRenewsCreationTimeWithTimes()
{
    QFETCH(QString, change);
    QFETCH(bool, renewed);

    ZcAlarmManager* manager = ZcAlarmManager::instance();
    ZcAlarmInstance* daily = manager->createAlarm(QStringLiteral("Daily"), ZaAlarm::DailyAlarm);
    // 08:00, with the sixth day button ticked.
    QVERIFY(applyAlarmOptions(daily->alarm(), {{"Time", "08:00"}, {"WeekButton6", "true"}}));
    // Five days before m_now, so any renewal shows.
    const QDateTime made = m_now.addDays(-5);
    daily->setD_createTime(made);
    QVERIFY(manager->saveAlarm(daily));

    ZcAlarmSettingsDialog dialog(daily);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ZaAlarmForm* form = dialog.optionsForm();
    QVERIFY(form);
    if (change == "name") {
        dialog.alarmNameLineEdit()->setText(QStringLiteral("Daily 2"));
    } else if (change == "task") {
        addTasks(dialog, {ZaTask::PopupBoxTask});
    } else if (change == "day") {
        QGroupBox* days = form->findChild<QGroupBox*>();
        QVERIFY(days && !days->findChildren<QToolButton*>().isEmpty());
        // The first day button in the form's group box, clicked once.
        days->findChildren<QToolButton*>().first()->click();
    } else if (change == "time") {
        auto* field = form->findChild<ZcDateTimeField*>(QStringLiteral("timeEdit"));
        QVERIFY(field);
        field->setTime(QTime(9, 0));
    } else if (change == "kind") {
        dialog.selectAlarmType(ZaAlarm::WeeklyAlarm);
    }
    // One minute on before OK, so a renewed time is m_now plus a minute, not the time at opening.
    ZcTimeSource::advance(60000);
    dialog.findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(daily->d_createTime(), renewed ? ZcTimeSource::now() : made);
    QSqlQuery stored;
    stored.prepare(QStringLiteral("SELECT d_createTime FROM zcalarminstance WHERE id = ?"));
    stored.addBindValue(daily->pk());
    QVERIFY(stored.exec() && stored.next());
    // The table holds the same creation time as the instance.
    QCOMPARE(stored.value(0).toDateTime(), daily->d_createTime());
}

void TestAlarmSettingsDialog::unreadableRowRefusedAtSave_data()
{
    QTest::addColumn<int>("tasks"); // each with a message of 10,000 characters
    QTest::addColumn<bool>("stored");

    // 1,000 tasks of 10,000 characters is ten million characters, and 60 tasks, 600,000, is still
    // refused; 30 tasks, 300,000, is stored.
    QTest::newRow("1,000 tasks: refused") << 1000 << false;
    QTest::newRow("60 tasks: refused") << 60 << false;
    QTest::newRow("30 tasks: stored") << 30 << true;
}

// What the next start would not read is refused at OK with a message, the
// dialog and its tasks kept; what is stored is read back whole.
void TestAlarmSettingsDialog::unreadableRowRefusedAtSave()
{
    QFETCH(int, tasks);
    QFETCH(bool, stored);

    ZcAlarmManager* manager = ZcAlarmManager::instance();
    const QString message(10000, QLatin1Char('m'));
    const int rows = storedRows();
    {
        ZcAlarmSettingsDialog dialog(nullptr);
        dialog.alarmNameLineEdit()->setText(QStringLiteral("Large"));
        dialog.selectAlarmType(ZaAlarm::DailyAlarm);
        QList<int> types;
        for (int i = 0; i < tasks; ++i)
            types << ZaTask::PopupBoxTask;
        addTasks(dialog, types);
        // The long message is set on the dialog's copies after they are added.
        for (int row = 0; row < tasks; ++row)
            dialog.taskAt(row)->setParameter(QStringLiteral("MESSAGE"), message);
        m_messageText.clear();
        // Only a refusal opens a box, so only then is one answered.
        if (!stored)
            answerMessageBox();
        dialog.findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
        if (!stored) {
            QCOMPARE(m_messageText, QStringLiteral("Alarm too large|The alarm holds more than can be stored: remove "
                                                   "tasks, or shorten their texts or pictures."));
            // Either still open or at least not accepted.
            QVERIFY(dialog.isVisible() || dialog.result() != int(QDialog::Accepted));
            // The dialog keeps every task after the refusal.
            QCOMPARE(dialog.tasksListWidget()->count(), tasks);
            QVERIFY(!manager->findAlarm(QStringLiteral("Large")));
            QCOMPARE(storedRows(), rows);
            return;
        }
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(m_messageText.isEmpty());
    }
    QCOMPARE(storedRows(), rows + 1);
    // Read back as the next start reads it.
    manager->discardAlarm(QStringLiteral("Large"));
    // Dropped from the manager, then read from the table as a start reads it.
    QVERIFY(manager->loadAlarms() >= 1);
    QVERIFY(!manager->unreadableAlarms().contains(QStringLiteral("Large")));
    ZcAlarmInstance* large = manager->findAlarm(QStringLiteral("Large"));
    QVERIFY(large);
    QCOMPARE(large->tasks().size(), tasks);
    // Read back whole: every task, and the last message intact.
    QCOMPARE(large->tasks().last()->parameter(QStringLiteral("MESSAGE")).toString(), message);
}

QTEST_MAIN(TestAlarmSettingsDialog)
#include "tst_alarmsettingsdialog.moc"
