/*
 * Exercises the add-on list view and its model over a manager loaded from a temporary folder that
 * holds two built test add-ons. The tests cover the model's answers, clicks on the check box
 * square, the context menu and an empty manager. initTestCase copies the add-on files once. For
 * each test function, init builds a fresh manager, model and view, and cleanup deletes them, so
 * activation state does not carry from one test to the next. The view is shown with no indentation
 * and a 50-pixel first column, so cell rectangles and the offsets pressed inside them are
 * predictable.
 */
#include "zcaddonmanager.h"
#include "zcaddonstreemodel.h"
#include "zcaddonstreeview.h"
#include "zihourpaneaddon.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QtTest>

// Lets QSignalSpy hold the add-on pointer carried by the view's signals, so
// value<ZiHourpaneAddon*>() can read it back from a recorded argument.
Q_DECLARE_METATYPE(ZiHourpaneAddon*)

// The test add-ons "Alpha" and "Beta" (no settings) through a host of their own.
class TestAddonsList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void modelAnswers();
    void checkBoxSquareToggles_data();
    void checkBoxSquareToggles();
    void contextMenu();
    void emptyHost();

private:
    // The cell's rectangle in viewport coordinates, which is what the mouse helpers in press
    // expect.
    QRect cell(int row, int column) const { return m_view->visualRect(m_model->index(row, column)); }
    // A full click with no modifiers: press and release at the same point on the viewport, where
    // the view takes its mouse input.
    void press(Qt::MouseButton button, const QPoint& pos)
    {
        QTest::mousePress(m_view->viewport(), button, {}, pos);
        QTest::mouseRelease(m_view->viewport(), button, {}, pos);
    }

    // Holds the Addons folder for the whole run and is removed with its contents when the test
    // object goes.
    QTemporaryDir m_dir;
    // These three are rebuilt by init for every test function and deleted by cleanup.
    ZcAddonManager* m_manager = nullptr;
    ZcAddonsTreeModel* m_model = nullptr;
    ZcAddonsTreeView* m_view = nullptr;
};

void TestAddonsList::initTestCase()
{
    // Runtime registration to go with the declaration above, so the spied signal argument can be
    // stored in a QVariant.
    qRegisterMetaType<ZiHourpaneAddon*>();
    // The built add-ons sit in a testaddons folder beside the directory of the test binary.
    const QString built = QCoreApplication::applicationDirPath() + "/../testaddons/";
    QVERIFY(QDir().mkpath(m_dir.filePath("Addons")));
    // The two names differ in case. Both must load, because init requires a count of 2.
    for (const QString file : {"alpha.addon", "Beta.addon"}) {
        const QString target = m_dir.filePath("Addons/" + file);
        // On failure the message names the source file that could not be copied.
        QVERIFY2(QFile::copy(built + file, target), qPrintable(built + file));
        // Owner read and write plus group read, with no execute bit.
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    }
}

void TestAddonsList::init()
{
    m_manager = new ZcAddonManager(m_dir.filePath("Addons"));
    m_manager->loadAddons();
    // Every test indexes add-ons 0 and 1 and relies on both being loaded.
    QCOMPARE(m_manager->count(), 2);
    m_model = new ZcAddonsTreeModel;
    m_model->setAddonManager(m_manager);
    m_view = new ZcAddonsTreeView;
    m_view->setModel(m_model);
    // With no root decoration or indentation, column 0 starts at the viewport's left edge, so the
    // check square sits at a fixed offset into its cell, as checkBoxSquareToggles_data assumes.
    m_view->setRootIsDecorated(false);
    m_view->setIndentation(0);
    m_view->setAllColumnsShowFocus(true);
    m_view->setColumnWidth(0, 50);
    m_view->resize(400, 200);
    m_view->show();
    // Mouse events are only sent once the window is exposed and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void TestAddonsList::cleanup()
{
    // Hides any context menu a test left open before the view is deleted.
    m_view->contextMenu()->hide();
    // Deleted in order: the view before the model it shows, and the model before the manager it
    // reads.
    delete m_view;
    delete m_model;
    delete m_manager;
}

void TestAddonsList::modelAnswers()
{
    QCOMPARE(m_model->rowCount(), 2);
    QCOMPARE(m_model->columnCount(), 3);
    QCOMPARE(m_model->headerData(0, Qt::Horizontal).toString(), QString("Active"));
    QCOMPARE(m_model->headerData(2, Qt::Horizontal).toString(), QString("Description"));
    // An out-of-range section, like any vertical header, yields an invalid QVariant.
    QVERIFY(!m_model->headerData(3, Qt::Horizontal).isValid());
    QVERIFY(!m_model->headerData(0, Qt::Vertical).isValid());
    QCOMPARE(m_model->data(m_model->index(1, 1)).toString(), QString("Beta"));
    // Column 0 has no display text; it carries only a check state.
    QVERIFY(!m_model->data(m_model->index(0, 0)).isValid());
    QVERIFY(!m_model->index(2, 0).isValid());
    // The model is flat, so asking for a child of a row gives an invalid index.
    QVERIFY(!m_model->index(0, 0, m_model->index(0, 0)).isValid());
    // Only column 0 is user-checkable; the other columns are just enabled and selectable.
    QCOMPARE(m_model->flags(m_model->index(0, 0)),
             Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    QCOMPARE(m_model->flags(m_model->index(0, 2)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QCOMPARE(m_model->flags(QModelIndex()), Qt::NoItemFlags);

    // A full tick for an active add-on, not the partial one.
    ZiHourpaneAddon* beta = m_manager->at(1);
    // The check state follows the manager. Activating through the manager rather than the view
    // turns it to Checked.
    QCOMPARE(m_model->data(m_model->index(1, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    m_manager->activate(beta);
    QCOMPARE(m_model->data(m_model->index(1, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // indexOf maps an add-on back to its row in column 0.
    QCOMPARE(m_model->indexOf(beta), m_model->index(1, 0));
}

void TestAddonsList::checkBoxSquareToggles_data()
{
    // Offsets count from the cell's top-left. The first two rows land in the square and the third
    // lies 17 pixels right of its edge. The last presses the name column, which never toggles.
    QTest::addColumn<int>("column");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("inside the square") << 0 << QPoint(8, 8) << true;
    QTest::newRow("square's far corner") << 0 << QPoint(15, 15) << true;
    QTest::newRow("17 pixels in") << 0 << QPoint(17, 4) << false;
    QTest::newRow("name column") << 1 << QPoint(4, 4) << false;
}

void TestAddonsList::checkBoxSquareToggles()
{
    QFETCH(int, column);
    QFETCH(QPoint, offset);
    QFETCH(bool, toggles);
    ZiHourpaneAddon* alpha = m_manager->at(0);
    QList<bool> activeWhenEmitted;
    // Records the manager's state at the moment of emission, to show the add-on is already active
    // when the view reports it.
    connect(m_view, &ZcAddonsTreeView::addonAcivated, this,
            [&](ZiHourpaneAddon* addon) { activeWhenEmitted << m_manager->isActive(addon); });
    QSignalSpy activated(m_view, &ZcAddonsTreeView::addonAcivated);
    QSignalSpy deactivated(m_view, &ZcAddonsTreeView::addonDeactivated);

    press(Qt::LeftButton, cell(0, column).topLeft() + offset);
    QCOMPARE(m_manager->isActive(alpha), toggles);
    QCOMPARE(activated.count(), toggles ? 1 : 0);
    // Whether or not it toggles, the press makes row 0 current.
    QCOMPARE(m_view->currentIndex().row(), 0);
    if (!toggles)
        return;
    QCOMPARE(activated.at(0).at(0).value<ZiHourpaneAddon*>(), alpha);
    QCOMPARE(activeWhenEmitted, QList<bool>{true});
    // Waiting past the double-click interval makes the second press a fresh click rather than a
    // double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    press(Qt::LeftButton, cell(0, column).topLeft() + offset);
    QVERIFY(!m_manager->isActive(alpha));
    QCOMPARE(deactivated.count(), 1);
    // The second click deactivates, and activated stays at its single emission.
    QCOMPARE(activated.count(), 1);
}

void TestAddonsList::contextMenu()
{
    ZiHourpaneAddon* alpha = m_manager->at(0);
    // Alpha is active, so its menu offers Deactivate.
    m_manager->activate(alpha);
    press(Qt::RightButton, cell(0, 1).center());
    QVERIFY(m_view->contextMenu()->isVisible());
    QCOMPARE(m_view->activateAction()->text(), QString("Deactivate"));
    // The first row cannot move up but can move down.
    QVERIFY(!m_view->moveUpAction()->isEnabled());
    QVERIFY(m_view->moveDownAction()->isEnabled());
    // The test add-ons have no settings, so the settings action is disabled.
    QVERIFY(!m_view->settingsAction()->isEnabled());
    QCOMPARE(m_view->contextMenu()->actions().size(), 5);

    QSignalSpy deactivated(m_view, &ZcAddonsTreeView::addonDeactivated);
    // Triggering the action directly, without a click in the menu, acts on the current row, which
    // the right press set to 0.
    m_view->activateAction()->trigger();
    QVERIFY(!m_manager->isActive(alpha));
    QCOMPARE(deactivated.count(), 1);
    m_view->contextMenu()->hide();

    // A right press on another row moves the current index there, and the actions are recomputed:
    // on the last row, move down is off and move up is on.
    press(Qt::RightButton, cell(1, 2).center());
    QCOMPARE(m_view->currentIndex().row(), 1);
    QCOMPARE(m_view->activateAction()->text(), QString("Activate"));
    QVERIFY(m_view->moveUpAction()->isEnabled());
    QVERIFY(!m_view->moveDownAction()->isEnabled());
    m_view->contextMenu()->hide();

    m_manager->activate(m_manager->at(1));
    press(Qt::RightButton, cell(1, 2).center());
    QCOMPARE(m_view->activateAction()->text(), QString("Deactivate"));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(m_view, &change);
    QCOMPARE(m_view->activateAction()->text(), QString("Activate"));
}

void TestAddonsList::emptyHost()
{
    // A folder that does not exist gives a manager with no add-ons rather than a failure.
    ZcAddonManager empty(m_dir.filePath("missing"));
    empty.loadAddons();
    // Swaps managers on the live model, so the shown view must cope with zero rows.
    m_model->setAddonManager(&empty);
    QCOMPARE(m_model->rowCount(), 0);
    QSignalSpy activated(m_view, &ZcAddonsTreeView::addonAcivated);
    // Presses on empty space open no menu and emit nothing.
    press(Qt::LeftButton, QPoint(4, 4));
    press(Qt::RightButton, QPoint(4, 4));
    QVERIFY(!m_view->contextMenu()->isVisible());
    m_view->setCurrentIndex(QModelIndex());
    // With no current index, the activate action does nothing.
    m_view->activateAction()->trigger();
    QCOMPARE(activated.count(), 0);
    // Restores the test's manager before the local one leaves scope, so cleanup never sees the
    // model pointing at a destroyed manager.
    m_model->setAddonManager(m_manager);
}

QTEST_MAIN(TestAddonsList)
#include "tst_addonslist.moc"
