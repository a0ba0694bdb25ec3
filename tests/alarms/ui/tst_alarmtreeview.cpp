/*
 * Puts a ZcAlarmTreeView over a ZcAlarmTreeModel and drives it with synthetic mouse events on the
 * viewport: clicks in a row's check square, double clicks and right clicks. init saves alarms A
 * and B and then builds a fresh model and view; cleanup deletes both and clears the alarms, so
 * each test starts from the same two rows. Active flags are checked on the instance and, through
 * storedActive, in the database. Dialogs are closed by answerDialog, whose timer must be armed
 * before the action that opens them; it records the title, so an empty title means no dialog came
 * up.
 */
#include "avatars/mouse.h"
#include "../testalarmkit.h"
#include "alarmuitest.h"
#include "testsupport.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcalarmsettingsdialog.h"
#include "zcalarmtreemodel.h"
#include "zcalarmtreeview.h"
#include "zctimesource.h"

#include <QMenu>
#include <QSqlQuery>
#include <QTimer>
#include <QtCrypto>
#include <QtTest>

class TestAlarmTreeView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void checkSquareToggles();
    void doubleClicks();
    void rightButton();
    void contextRowFoundByName();

private:
    static bool storedActive(const QString& name);
    // Closes the next modal dialog and remembers its title.
    void answerDialog();

    QCA::Initializer m_crypto;
    // Kind shared by both rows: a daily alarm with one time, set later than the fixed clock.
    TestAlarm m_kind{ZaAlarm::DailyAlarm, {QDateTime(QDate(2024, 4, 21), QTime(8, 0))}};
    ZcAlarmTreeModel* m_model = nullptr;
    ZcAlarmTreeView* m_view = nullptr;
    QString m_dialogTitle;
};

void TestAlarmTreeView::initTestCase()
{
    QVERIFY(startAlarmUiTest());
    // Registers a TestAlarm prototype for daily alarms, the only type these tests create.
    ZcAlarmManager::instance()->registerAlarmPrototype(new TestAlarm(ZaAlarm::DailyAlarm));
}

void TestAlarmTreeView::init()
{
    ZcTimeSource::setFixed(QDateTime(QDate(2024, 4, 20), QTime(12, 0)));
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    for (const char* name : {"A", "B"}) {
        ZcAlarmInstance* instance = manager->createAlarm(QLatin1String(name), ZaAlarm::DailyAlarm);
        manager->setAlarm(instance, &m_kind);
        // save writes each row, so storedActive has a table row to read.
        instance->save();
    }
    m_model = new ZcAlarmTreeModel();
    m_view = new ZcAlarmTreeView();
    m_view->setModel(m_model);
    m_view->resize(400, 300);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    m_dialogTitle.clear();
}

void TestAlarmTreeView::cleanup()
{
    // The view is deleted first, because it still refers to the model.
    delete m_view;
    delete m_model;
    removeAllAlarms();
}

bool TestAlarmTreeView::storedActive(const QString& name)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT g_isActive FROM zcalarminstance WHERE a_name = ?"));
    query.addBindValue(name);
    // Returns false when the query fails, finds no row, or finds the flag stored as false.
    return query.exec() && query.next() && query.value(0).toBool();
}

void TestAlarmTreeView::answerDialog()
{
    // A zero-delay timer fires the next time an event loop runs, such as a modal dialog's; with no
    // modal dialog the title is left empty.
    QTimer::singleShot(0, this, [this] {
        auto* dialog = qobject_cast<ZcAlarmSettingsDialog*>(QApplication::activeModalWidget());
        m_dialogTitle = dialog ? dialog->windowTitle() : QString();
        if (dialog)
            dialog->reject();
    });
}

void TestAlarmTreeView::checkSquareToggles()
{
    QWidget* viewport = m_view->viewport();
    const QModelIndex second = m_model->index(1, 0);
    const QPoint inSquare = m_view->checkSquare(second).center();
    ZcAlarmInstance* b = ZcAlarmManager::instance()->findAlarm(QStringLiteral("B"));

    // Press and release inside the square toggle B once; it is then inactive both in memory and in
    // the table.
    sendMouse(viewport, QEvent::MouseButtonPress, inSquare, Qt::LeftButton, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseButtonRelease, inSquare, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!b->g_isActive());
    QVERIFY(!storedActive(QStringLiteral("B")));
    QCOMPARE(m_model->data(m_model->index(1, 0), Qt::CheckStateRole), QVariant(Qt::Unchecked));
    // A press alone toggles it back, so the change happens on the press, not on the release.
    sendMouse(viewport, QEvent::MouseButtonPress, inSquare, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(b->g_isActive());
    QVERIFY(storedActive(QStringLiteral("B")));

    // Outside the square, or in another column: only the row is chosen.
    const QPoint outside = m_view->visualRect(m_model->index(0, 0)).topLeft() + QPoint(30, 2);
    sendMouse(viewport, QEvent::MouseButtonPress, outside, Qt::LeftButton, Qt::LeftButton);
    const QPoint otherColumn = m_view->visualRect(m_model->index(0, 1)).topLeft() + QPoint(2, 2);
    sendMouse(viewport, QEvent::MouseButtonPress, otherColumn, Qt::LeftButton, Qt::LeftButton);
    // Neither press changes A's active state, and row 0 becomes current.
    QVERIFY(ZcAlarmManager::instance()->findAlarm(QStringLiteral("A"))->g_isActive());
    QCOMPARE(m_view->currentIndex().row(), 0);
}

void TestAlarmTreeView::doubleClicks()
{
    QWidget* viewport = m_view->viewport();
    ZcAlarmInstance* a = ZcAlarmManager::instance()->findAlarm(QStringLiteral("A"));
    const QPoint inSquare = m_view->checkSquare(m_model->index(0, 0)).center();
    answerDialog();
    sendMouse(viewport, QEvent::MouseButtonPress, inSquare, Qt::LeftButton, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseButtonRelease, inSquare, Qt::LeftButton, Qt::NoButton);
    // After press, release and double click in the square only one toggle happens, from the press;
    // the double click neither toggles back nor opens settings.
    sendMouse(viewport, QEvent::MouseButtonDblClick, inSquare, Qt::LeftButton, Qt::LeftButton);
    // qWait lets the answerDialog timer fire even when no dialog opened, so the empty title is a
    // real result.
    QTest::qWait(50);
    QVERIFY(!a->g_isActive());
    QVERIFY(m_dialogTitle.isEmpty());

    answerDialog();
    const QPoint name = m_view->visualRect(m_model->index(0, 1)).center();
    // A double click on the name opens the settings dialog, with the name quoted in its title.
    sendMouse(viewport, QEvent::MouseButtonDblClick, name, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(m_dialogTitle, QStringLiteral("Alarm settings: \"A\""));

    m_dialogTitle.clear();
    // 40 px below the last row is empty viewport, where a double click opens nothing.
    const QPoint below(10, m_view->visualRect(m_model->index(1, 0)).bottom() + 40);
    sendMouse(viewport, QEvent::MouseButtonDblClick, below, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(m_dialogTitle.isEmpty());
}

void TestAlarmTreeView::rightButton()
{
    QWidget* viewport = m_view->viewport();
    m_view->setCurrentIndex(m_model->index(1, 0));
    const QPoint below(10, m_view->visualRect(m_model->index(1, 0)).bottom() + 40);
    // A right click on empty space shows no menu and keeps row 1 current.
    sendMouse(viewport, QEvent::MouseButtonPress, below, Qt::RightButton, Qt::RightButton);
    QVERIFY(!m_view->contextMenu()->isVisible());
    QCOMPARE(m_view->currentIndex().row(), 1);

    const QPoint first = m_view->visualRect(m_model->index(0, 1)).center();
    sendMouse(viewport, QEvent::MouseButtonPress, first, Qt::RightButton, Qt::RightButton);
    // QTRY_VERIFY waits for the menu to show, then it is hidden so the test can go on.
    QTRY_VERIFY(m_view->contextMenu()->isVisible());
    m_view->contextMenu()->hide();
    // contextName holds the name of the alarm in the clicked row.
    QCOMPARE(m_view->contextName(), QStringLiteral("A"));
    const QList<QAction*> actions = m_view->contextMenu()->actions();
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("Settings..."));
    QVERIFY(actions.at(1)->isSeparator());
    QCOMPARE(actions.at(2)->text(), QStringLiteral("Remove"));

    answerDialog();
    // The menu's actions are triggered directly, while the menu is hidden.
    actions.at(0)->trigger();
    QCOMPARE(m_dialogTitle, QStringLiteral("Alarm settings: \"A\""));
    actions.at(2)->trigger();
    QVERIFY(!ZcAlarmManager::instance()->findAlarm(QStringLiteral("A")));
    QCOMPARE(ZcAlarmManager::instance()->alarmCount(ZaAlarm::AllCategories), 1);
}

void TestAlarmTreeView::contextRowFoundByName()
{
    QWidget* viewport = m_view->viewport();
    const QPoint first = m_view->visualRect(m_model->index(0, 1)).center();
    sendMouse(viewport, QEvent::MouseButtonPress, first, Qt::RightButton, Qt::RightButton);
    m_view->contextMenu()->hide();
    // The row's alarm goes while the menu is open: the menu then does nothing.
    ZcAlarmManager::instance()->removeAlarm(ZcAlarmManager::instance()->findAlarm(QStringLiteral("A")));
    answerDialog();
    m_view->onContextMenuSettings();
    // qWait lets the answerDialog timer run, so an empty title means no settings dialog opened.
    QTest::qWait(50);
    QVERIFY(m_dialogTitle.isEmpty());
    // B must still exist afterwards, so the remove handler did not act on whatever row moved into
    // A's place.
    m_view->onContextMenuRemove();
    QCOMPARE(ZcAlarmManager::instance()->alarmCount(ZaAlarm::AllCategories), 1);
    QVERIFY(ZcAlarmManager::instance()->findAlarm(QStringLiteral("B")));
}

QTEST_MAIN(TestAlarmTreeView)
#include "tst_alarmtreeview.moc"
