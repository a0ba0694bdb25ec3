/*
 * Exercises the desktop sticky notes through three managers. ZcGadgetManager creates, saves, loads
 * and removes gadgets, each ZcNoteGadget shows one pinned ZcNote, and ZcNoteManager drives
 * editing, unpinning and removal. Tests create gadgets directly and run their fades with tick,
 * which calls updateGadget by hand. They then check the stored layout file, the notes table and
 * the top-level windows. init empties the notes table and deletes the layout file. cleanup deletes
 * every live gadget, and tests also call it to stand for the program ending before loadGadgets
 * runs again. Modal dialogs are answered by TestSupport::answerModal or by a polling timer.
 */
#include "zagadget.h"
#include "zcdatafolder.h"
#include "zcgadgetmanager.h"
#include "zcnote.h"
#include "zcnotegadget.h"
#include "zcnotemanager.h"
#include "zcnotesettingsdialog.h"
#include "zcsharedmemory.h"
#include "zcorganizerui.h"
#include "zcxmlserializer.h"
#include "zsnoteentry.h"
#include "keyboard.h"
#include "shellhelpers.h"
#include "modalanswer.h"
#include "refusedruntime.h"
#include "smalldisk.h"
#include "testsupport.h"
#include "../storedgadgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QPointer>
#include <QScopeGuard>
#include <QtCrypto>
#include <QtTest>

#include <memory>

namespace {

// Saves a note straight to the table and returns its primary key, or -1 when the save fails, so
// the gadget tests can pass a real pk as the gadget's id and data.
int storeNote(const QString& title, const QString& excerpt, bool pinned)
{
    ZcNote note;
    note.setTitle(title);
    note.setExcerpt(excerpt);
    note.setPinToDesktop(pinned);
    return note.save() ? note.pk().toInt() : -1;
}

// Runs the gadget's update step by hand instead of waiting for its timer, so the fade steps can be
// counted exactly.
void tick(ZaGadget* gadget, int times)
{
    for (int i = 0; i < times; ++i)
        gadget->updateGadget();
}

}

class TestGadgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fadeInAndOut();
    void scaledPosition_data();
    void scaledPosition();
    void stickyNoteBackgroundsAlternate();
    void stickyNoteNeedsItsNote();
    void restartBringsNotesBack();
    void storedOffScreenComesBackWhole_data();
    void storedOffScreenComesBackWhole();
    void unpinGoesThroughManager();
    void removalQuestionFitsTheScreen_data();
    void removalQuestionFitsTheScreen();
    void editorOpenWhileItsNoteGoes_data();
    void editorOpenWhileItsNoteGoes();
    void editorAskedForAgainComesForward();
    void sharedBlockExchange();
    void fullSharedMemoryKeepsPinnedNotes_data();
    void fullSharedMemoryKeepsPinnedNotes();
    void renamedNoteRenamesItsStickyNote_data();
    void renamedNoteRenamesItsStickyNote();

private:
    // Keeps QCA initialised for as long as the test object lives.
    QCA::Initializer m_crypto;
};

void TestGadgets::initTestCase()
{
    Q_INIT_RESOURCE(organizerimages);
    QVERIFY(TestSupport::openDatabase(QStringLiteral("gadgets.data")));
    // The sticky note's font is opened in the program's folder.
    QVERIFY(QDir::setCurrent(TestSupport::binDir()));
    ZcOrganizerUi::install();
    // Creates the note manager singleton once the database and the UI hooks are in place.
    ZcNoteManager::instance();
}

void TestGadgets::init()
{
    QDjangoQuerySet<ZcNote>().remove();
    // Deleting the layout file makes each test start with no stored gadgets.
    QFile::remove(ZcDataFolder::gadgetsFile());
}

void TestGadgets::cleanup()
{
    ZcGadgetManager* gadgets = ZcGadgetManager::instance();
    // Deleting a gadget takes it out of the manager's list, so deleting index 0 repeatedly empties
    // the list.
    while (gadgets->gadgetCount() > 0)
        delete dynamic_cast<ZaGadget*>(gadgets->gadgetAt(0));
}

void TestGadgets::fadeInAndOut()
{
    const int pk = storeNote("fade", "text", true);
    // The gadget's key is the type followed by the id, here "note" plus the pk; removeGadget below
    // uses the same key.
    ZaGadget* gadget = dynamic_cast<ZaGadget*>(
        ZcGadgetManager::instance()->createGadget("note", QString::number(pk), "fade", pk));
    QVERIFY(gadget);
    QVERIFY(!gadget->isVisible());
    // A new gadget starts hidden in FadeIn mode, and the first tick shows it.
    QCOMPARE(gadget->fadeMode(), int(ZaGadget::FadeIn));

    tick(gadget, 1);
    QVERIFY(gadget->isVisible());
    // By this count the fade-in is still running after 14 ticks; it ends on the 15th, once a paint
    // settles the level at 1.0.
    tick(gadget, 13);
    QVERIFY(gadget->isFading());
    tick(gadget, 1);
    gadget->grab(); // a paint settles the level
    QVERIFY(!gadget->isFading());
    QCOMPARE(gadget->fadeLevel(), 1.0);
    // Idle: nothing wakes the gadget, no menu is watched.
    tick(gadget, 3);
    // Once faded in and idle, the update interval drops to 500 ms and updating stops.
    QCOMPARE(gadget->updateInterval(), 500);
    QVERIFY(!gadget->isUpdating());
    QVERIFY(!gadget->isWatchingMenu());
    // The pointer over it shows the menu: both run until it leaves.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(gadget, &enter);
    QVERIFY(gadget->isUpdating());
    QVERIFY(gadget->isWatchingMenu());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(gadget, &leave);
    // Leaving stops the menu watch at once, but updating stops only after further ticks and a
    // paint.
    QVERIFY(!gadget->isWatchingMenu());
    tick(gadget, 20);
    gadget->grab();
    QVERIFY(!gadget->isUpdating());

    QPointer<ZaGadget> watched(gadget);
    // Removal starts the fade-out and sets the interval to 33 ms for the animation.
    QVERIFY(ZcGadgetManager::instance()->removeGadget("note" + QString::number(pk)));
    QCOMPARE(gadget->updateInterval(), 33);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(gadget, &press);
    QVERIFY(!press.isAccepted()); // ignored while it closes
    // The fade-out keeps the gadget visible for 14 ticks and hides it on the 15th. The gadget is
    // then deleted later, so deferred deletes are sent before the QPointer is checked.
    tick(gadget, 14);
    QVERIFY(gadget->isVisible());
    tick(gadget, 1);
    QVERIFY(!gadget->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watched.isNull());
}

void TestGadgets::scaledPosition_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("current");
    QTest::addColumn<QPoint>("scaled");
    // Each coordinate scales by the ratio of the current to the stored screen size: 960×1280/1920
    // = 640 and 540×1024/1080 = 512.
    QTest::newRow("smaller screen") << QPoint(960, 540) << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1280, 1024)
                                    << QPoint(640, 512);
    // Doubling both sides doubles the point, from 100,100 to 200,200.
    QTest::newRow("larger screen") << QPoint(100, 100) << QRect(0, 0, 800, 600) << QRect(0, 0, 1600, 1200)
                                   << QPoint(200, 200);
    // An empty stored rectangle leaves the position unchanged.
    QTest::newRow("no stored size") << QPoint(7, 8) << QRect() << QRect(0, 0, 1280, 1024) << QPoint(7, 8);
}

void TestGadgets::scaledPosition()
{
    QFETCH(QPoint, position);
    QFETCH(QRect, stored);
    QFETCH(QRect, current);
    QFETCH(QPoint, scaled);
    QCOMPARE(ZaGadget::scaledPosition(position, stored, current), scaled);
}

void TestGadgets::stickyNoteBackgroundsAlternate()
{
    QList<QSize> sizes;
    QList<QPoint> offsets;
    for (int i = 0; i < 3; ++i) {
        const int pk = storeNote("n", "a long excerpt that wraps over several lines of the paper", true);
        ZcNoteGadget* gadget = static_cast<ZcNoteGadget*>(
            ZcGadgetManager::instance()->createGadget("note", QString::number(pk), "n", pk));
        QVERIFY(gadget);
        // creationCount is read after the gadget is made, so an odd count marks the first and
        // third gadgets. Those get the 318-pixel paper drawn 40 pixels down; the others get 278
        // pixels with no offset.
        const bool even = ZcNoteGadget::creationCount() % 2 == 1; // counted after its set-up
        QCOMPARE(gadget->gadgetSize(), even ? QSize(300, 318) : QSize(300, 278));
        QCOMPARE(gadget->gadgetOffset(), even ? QPoint(0, 40) : QPoint(0, 0));
        QCOMPARE(gadget->size(), gadget->gadgetSize());
        QCOMPARE(gadget->picture().size(), gadget->gadgetSize());
        sizes << gadget->gadgetSize();
        delete gadget; // removed in between: the turn goes on
    }
    // The sizes alternate: the first and third match, and the second differs.
    QCOMPARE(sizes.at(0), sizes.at(2));
    QVERIFY(sizes.at(0) != sizes.at(1));
}

void TestGadgets::stickyNoteNeedsItsNote()
{
    const int before = ZcNoteGadget::creationCount();
    // With no note under pk 4242, createGadget returns null, counts no creation and lists nothing.
    QVERIFY(!ZcGadgetManager::instance()->createGadget("note", "4242", "none", 4242));
    QCOMPARE(ZcNoteGadget::creationCount(), before);
    QCOMPARE(ZcGadgetManager::instance()->gadgetCount(), 0);
}

void TestGadgets::restartBringsNotesBack()
{
    const int pk = storeNote("placed", "here", true);
    ZcGadgetManager* gadgets = ZcGadgetManager::instance();
    ZaGadget* gadget = dynamic_cast<ZaGadget*>(gadgets->createGadget("note", QString::number(pk), "placed", pk));
    QVERIFY(gadget);
    // Two ticks show the gadget before it is moved.
    tick(gadget, 2);
    gadget->move(123, 234);
    // saveGadgets returns how many gadgets it wrote to the layout file.
    QCOMPARE(gadgets->saveGadgets(), 1);

    delete gadget; // the program ended
    QCOMPARE(gadgets->gadgetCount(), 0);
    // Loading makes the gadget again from the file, with its place, its title, the bottom-most
    // window flag and the pk as its data.
    QCOMPARE(gadgets->loadGadgets(), 1);
    ZaGadget* again = dynamic_cast<ZaGadget*>(gadgets->gadget("note" + QString::number(pk)));
    QVERIFY(again);
    QCOMPARE(again->pos(), QPoint(123, 234));
    QCOMPARE(again->title(), QString("placed"));
    QVERIFY(again->windowFlags() & Qt::WindowStaysOnBottomHint);
    QCOMPARE(again->data(), QVariant(pk));
}

void TestGadgets::storedOffScreenComesBackWhole_data()
{
    QTest::addColumn<QPoint>("stored");
    QTest::newRow("100000,100000") << QPoint(100000, 100000);
    QTest::newRow("-100000,-100000") << QPoint(-100000, -100000);
    QTest::newRow("half past the right edge") << QPoint(650, 100);
}

// A sticky note stored where no screen is shows whole on the screen, clear of
// the taskbar strip.
void TestGadgets::storedOffScreenComesBackWhole()
{
    QFETCH(QPoint, stored);
    const int pk = storeNote("away", "here", true);
    ZcGadgetManager* gadgets = ZcGadgetManager::instance();
    ZaGadget* gadget = dynamic_cast<ZaGadget*>(gadgets->createGadget("note", QString::number(pk), "away", pk));
    QVERIFY(gadget);
    gadget->move(stored);
    QCOMPARE(gadgets->saveGadgets(), 1);
    delete gadget;

    // The stored place is not taken as is: after loading and two ticks, the frame lies inside the
    // primary screen's available area, off the taskbar and at full gadget size.
    QCOMPARE(gadgets->loadGadgets(), 1);
    ZaGadget* again = dynamic_cast<ZaGadget*>(gadgets->gadget("note" + QString::number(pk)));
    QVERIFY(again);
    tick(again, 2);
    const QRect shown = again->frameGeometry();
    // Formats the frame geometry for the failure messages.
    const QString where = QString("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height());
    QVERIFY2(QGuiApplication::primaryScreen()->availableGeometry().contains(shown), qPrintable(where));
    QVERIFY2(!shown.intersects(taskbarGeometry().rect), qPrintable(where));
    QCOMPARE(shown.size(), again->gadgetSize());
}

void TestGadgets::removalQuestionFitsTheScreen_data()
{
    QTest::addColumn<QString>("title");
    // A very long title and a title of many lines; each must still leave the question inside the
    // screen.
    QTest::newRow("100,000 characters") << QString(100000, QLatin1Char('t'));
    QTest::newRow("1,000 lines") << QString("line\n").repeated(1000);
}

// The question before a note goes quotes its stored title and fits the screen.
void TestGadgets::removalQuestionFitsTheScreen()
{
    QFETCH(QString, title);
    ZcNote note;
    note.setTitle(title);
    QRect shown;
    QString asked;
    // The message box records its frame and text, then is answered with Cancel as soon as it
    // shows.
    TestSupport::answerModal<QMessageBox>([&](QMessageBox* box) {
        shown = box->frameGeometry();
        asked = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    // Cancel makes confirmRemoval return false. With true passed, the question ends with the
    // editor-open sentence checked below.
    QVERIFY(!ZcOrganizerUi::confirmRemoval(&note, true, nullptr));
    QVERIFY2(QGuiApplication::primaryScreen()->availableGeometry().contains(shown),
             qPrintable(QString("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
    // The question quotes the first 20 characters of the title, with newlines turned to spaces.
    QVERIFY(asked.startsWith("You are sure to remove \"" + title.left(20).replace('\n', ' ')));
    QVERIFY(asked.endsWith("Its editor is open; your changes there will be lost."));
}

void TestGadgets::unpinGoesThroughManager()
{
    const int pk = storeNote("pinned", "x", true);
    // Entries are loaded so the manager lists the stored note and can update its entry.
    ZcNoteManager::instance()->loadEntries();
    ZcNoteGadget* gadget = static_cast<ZcNoteGadget*>(
        ZcGadgetManager::instance()->createGadget("note", QString::number(pk), "pinned", pk));
    QVERIFY(gadget);
    int changed = 0;
    QObject listening; // ends the connection with this test
    connect(ZcNoteManager::instance(), &ZcNoteManager::entriesMapChanged, &listening, [&] { ++changed; });

    // Unpinning from the menu goes through ZcNoteManager. It emits one entriesMapChanged, the
    // gadget fades out and leaves the manager's list, and both the entry and the stored note end
    // up unpinned.
    emit gadget->menuItemClicked(ZcNoteGadget::UnpinItem);
    QCOMPARE(changed, 1);
    QCOMPARE(gadget->fadeMode(), int(ZaGadget::FadeOutAndClose));
    QCOMPARE(ZcGadgetManager::instance()->gadgetCount(), 0);
    const ZsNoteEntry* entry = ZcNoteManager::instance()->entryAt(0, ZcNoteManager::AllEntries);
    QVERIFY(entry && !entry->pinToDesktop);
    ZcNote* stored = ZcNoteManager::instance()->noteByPk(pk);
    QVERIFY(!stored->pinToDesktop());
    // The note returned by noteByPk is the caller's to delete.
    delete stored;
    // The gadget is still fading out and alive, so it is deleted here.
    delete gadget;
}

void TestGadgets::editorOpenWhileItsNoteGoes_data()
{
    QTest::addColumn<bool>("remove");
    QTest::newRow("note removed from the notes page") << true;
    QTest::newRow("sticky note unpinned") << false;
}

// The editor opened from a sticky note's gear while the note goes. Removed:
// the question says the editor is open, and the editor closes. Unpinned: the
// editor stays open with the note unpinned, and OK keeps the edits. Nothing
// comes back behind the user's back.
void TestGadgets::editorOpenWhileItsNoteGoes()
{
    QFETCH(bool, remove);
    const int pk = storeNote("pinned", "x", true);
    ZcNoteManager* notes = ZcNoteManager::instance();
    notes->loadEntries();
    // The entry count before the gadget is made; removal must drop it by one, and unpinning must
    // keep it.
    const int listed = notes->entryCount(ZcNoteManager::AllEntries);
    ZcNoteGadget* gadget = static_cast<ZcNoteGadget*>(
        ZcGadgetManager::instance()->createGadget("note", QString::number(pk), "pinned", pk));
    QVERIFY(gadget);
    // Sixteen ticks finish the fade-in before the editor opens.
    tick(gadget, 16);
    // The QPointer turns null once the gadget is deleted, which ends the wait loop below.
    QPointer<ZaGadget> watched(gadget);

    QString asked;
    // What the user does while the editor is open.
    const auto drive = [&](QPointer<ZcNoteSettingsDialog> dialog) {
        dialog->findChild<QLineEdit*>("titleLineEdit")->setText("edited");
        if (remove) {
            TestSupport::answerModal<QMessageBox>([&](QMessageBox* box) {
                asked = box->text();
                box->button(QMessageBox::Ok)->click();
            });
            // Removal runs through the manager while the editor is open; the hook set just above
            // answers its question with OK.
            QVERIFY(notes->removeEntry(pk, nullptr));
        } else {
            emit watched->menuItemClicked(ZcNoteGadget::UnpinItem);
        }
        // Up to 40 rounds of ticks, events and deferred deletes let the gadget fade out and be
        // deleted; the loop stops as soon as it is gone.
        for (int i = 0; i < 40 && watched; ++i) {
            tick(watched, 1);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(watched.isNull());
        if (remove) {
            // After removal the editor is gone or hidden.
            QVERIFY(!dialog || !dialog->isVisible());
        } else {
            QVERIFY(dialog && dialog->isVisible());
            // The open editor's pin box follows the unpin, and OK then saves the edited title.
            QVERIFY(!dialog->findChild<QCheckBox*>("pinToDesktopCheckBox")->isChecked());
            dialog->findChild<QPushButton*>("okPushButton")->click();
        }
    };
    // The editor runs modally, so the emit below does not return while it is open. A 5 ms timer
    // polls the top-level windows and drives the dialog from inside that event loop.
    bool driven = false;
    QTimer driver;
    driver.setInterval(5);
    connect(&driver, &QTimer::timeout, this, [&] {
        QPointer<ZcNoteSettingsDialog> dialog;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<ZcNoteSettingsDialog*>(w); d && d->isVisible())
                dialog = d;
        if (!dialog)
            return;
        // The timer is stopped first so it does not fire again while drive runs nested event
        // loops.
        driver.stop();
        drive(dialog);
        // A check that failed left the editor open: it must not wait for ever.
        if (dialog && dialog->isVisible() && QTest::currentTestFailed())
            dialog->reject();
        driven = true;
    });
    driver.start();
    emit gadget->menuItemClicked(ZcNoteGadget::EditItem);
    // Waits for the driver to have run and for no modal window to remain.
    QTRY_VERIFY(driven);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCoreApplication::processEvents();
    // The stored state is not checked after a failed check inside drive.
    if (QTest::currentTestFailed())
        return;

    const std::unique_ptr<ZcNote> stored(notes->noteByPk(pk));
    if (remove) {
        // Removal keeps nothing: the row and the entry are gone, with the question naming the note
        // and warning about the open editor.
        QCOMPARE(asked, QString("You are sure to remove \"pinned\" entry?\n"
                                "Its editor is open; your changes there will be lost."));
        QVERIFY(!stored);
        QCOMPARE(QDjangoQuerySet<ZcNote>().count(), 0);
        QCOMPARE(notes->entryCount(ZcNoteManager::AllEntries), listed - 1);
    } else {
        QVERIFY(stored);
        // When unpinned, the edited title and the cleared pin reach the stored note, and the entry
        // count is unchanged.
        QCOMPARE(stored->title(), QString("edited"));
        QVERIFY(!stored->pinToDesktop());
        QCOMPARE(QDjangoQuerySet<ZcNote>().count(), 1);
        QCOMPARE(notes->entryCount(ZcNoteManager::AllEntries), listed);
    }
    // In both cases no gadget is left in the manager.
    QCOMPARE(ZcGadgetManager::instance()->gadgetCount(), 0);
}

// The sticky note's gear while its editor is open: no second editor opens,
// the open one comes forward, and the title set there is what is stored.
void TestGadgets::editorAskedForAgainComesForward()
{
    const int pk = storeNote("NoteL", "x", true);
    ZcNoteManager* notes = ZcNoteManager::instance();
    notes->loadEntries();
    ZcNoteGadget* gadget = static_cast<ZcNoteGadget*>(
        ZcGadgetManager::instance()->createGadget("note", QString::number(pk), "NoteL", pk));
    QVERIFY(gadget);
    tick(gadget, 16);
    QCoreApplication::processEvents();
    // Visible editors are held through QPointer, so a dialog closed during the steps becomes null
    // instead of dangling.
    const auto openEditors = [] {
        QList<QPointer<ZcNoteSettingsDialog>> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<ZcNoteSettingsDialog*>(w); d && d->isVisible())
                open << d;
        return open;
    };
    // Each step waits a bounded number of ticks for the window it expects in front.
    enum { FirstEditorShown, StickyNoteInFront, EditorInFront } step = FirstEditorShown;
    // The first editor to open; it is compared with the window in front at the end.
    QPointer<ZcNoteSettingsDialog> first;
    bool firstInFront = false;
    int editorsSeen = 0;
    int waited = 0;
    bool driven = false;
    QTimer driver;
    driver.setInterval(5);
    connect(&driver, &QTimer::timeout, this, [&] {
        switch (step) {
        case FirstEditorShown:
            if (openEditors().isEmpty())
                return;
            first = openEditors().first();
            // The user goes back to the sticky note.
            gadget->activateWindow();
            step = StickyNoteInFront;
            return;
        case StickyNoteInFront:
            // Waits up to 200 polls, about a second at 5 ms, for the sticky note to become active,
            // then asks for the editor again either way.
            if (QApplication::activeWindow() != gadget && ++waited < 200)
                return;
            emit gadget->menuItemClicked(ZcNoteGadget::EditItem);
            waited = 0;
            step = EditorInFront;
            return;
        case EditorInFront:
            // The same bound applies while waiting for an editor to come to the front.
            if (!qobject_cast<ZcNoteSettingsDialog*>(QApplication::activeWindow()) && ++waited < 200)
                return;
            break;
        }
        driver.stop();
        QWidget* front = QApplication::activeWindow();
        // A second editor would differ from the first one, so this is false if one opened.
        firstInFront = front == first;
        const QList<QPointer<ZcNoteSettingsDialog>> open = openEditors();
        editorsSeen = open.size();
        if (auto* shown = qobject_cast<ZcNoteSettingsDialog*>(front)) {
            auto* title = shown->findChild<QLineEdit*>("titleLineEdit");
            title->setFocus(Qt::TabFocusReason);
            title->selectAll();
            // The new title is typed into the editor in front and confirmed with OK.
            TestSupport::Keyboard::type(title, "NoteB");
            shown->findChild<QPushButton*>("okPushButton")->click();
        }
        // Any other editors are also closed with OK, so no modal loop is left waiting.
        for (const QPointer<ZcNoteSettingsDialog>& other : open)
            if (other && other != front)
                other->findChild<QPushButton*>("okPushButton")->click();
        driven = true;
    });
    driver.start();
    emit gadget->menuItemClicked(ZcNoteGadget::EditItem);
    QTRY_VERIFY(driven);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCoreApplication::processEvents();

    // Exactly one editor was open, it was the first one, and its title reached the stored note.
    QCOMPARE(editorsSeen, 1);
    QVERIFY(firstInFront);
    const std::unique_ptr<ZcNote> stored(notes->noteByPk(pk));
    QCOMPARE(stored->title(), QString("NoteB"));
}

namespace {
// A minimal gadget with a fixed 50×40 size and no data, painting or saving, used to test the
// shared-block exchange without a note.
class PlainGadget : public ZaGadget
{
public:
    using ZaGadget::ZaGadget;
    QString type() const override { return "plain"; }
    QVariant data() const override { return QVariant(); }
    void setData(const QVariant&) override {}
    void save() override {}
    QSize gadgetSize() const override { return QSize(50, 40); }
    QPoint gadgetOffset() const override { return QPoint(); }
    void paintGadget(QPainter*) override {}
};
}

void TestGadgets::sharedBlockExchange()
{
    // The manager supplies the block name for key plain1; it is converted to a wide string for
    // ZcSharedMemory.
    const std::wstring name = ZcGadgetManager::sharedBlockName("plain1").toStdWString();
    ZcSharedMemory* block = new ZcSharedMemory(name.c_str());
    // The block is created at the manager's block size before the gadget is attached to it.
    QVERIFY(block->create(ZcGadgetManager::SharedBlockSize));
    PlainGadget* gadget = new PlainGadget(block);
    gadget->init();
    // init publishes the settings: a plain document cut to the block.
    ZcXmlSerializer published("GadgetSharedMemory");
    // The block's content is read as a zero-terminated string.
    QVERIFY(published.decode(QByteArray(static_cast<const char*>(block->data())), false));
    published.beginSection("Gadget");
    // The test expects a plain gadget to publish the title Default and a CurrentSize of 100.
    QCOMPARE(published.value("Title").toString(), QString("Default"));
    QCOMPARE(published.value("CurrentSize").toInt(), 100);

    // Another writer changes the title; the gadget reads it back.
    ZcXmlSerializer changed("GadgetSharedMemory");
    changed.beginSection("Gadget");
    changed.setValue("Title", QString("Renamed"));
    changed.setValue("WindowStaysOnBottom", true);
    QByteArray bytes;
    QVERIFY(changed.encode(bytes, false));
    // The block is cleared to zero before the new document is copied in, so that the tail of a
    // longer earlier document does not trail it when read as a zero-terminated string.
    QVERIFY(block->lock());
    memset(block->data(), 0, block->size());
    memcpy(block->data(), bytes.constData(), size_t(bytes.size()));
    block->unlock();
    // updateSettings reads the block back into the gadget, which takes the new title.
    gadget->updateSettings();
    QCOMPARE(gadget->title(), QString("Renamed"));
    // Only the gadget is deleted here.
    delete gadget;
}

// The three ways the shared blocks are blocked: /dev/shm with no free bytes, /dev/shm with no free
// names, or the runtime folder refused.
enum class ZeBlocked { NoBytes, NoNames, FolderRefused };
Q_DECLARE_METATYPE(ZeBlocked)

void TestGadgets::fullSharedMemoryKeepsPinnedNotes_data()
{
    QTest::addColumn<ZeBlocked>("blocked");
    // %1 and %2: the titles; <folder>: the runtime folder.
    QTest::addColumn<QString>("toldOfTwo");
    QTest::addColumn<QString>("toldOfOne");

    const QString noRoomTwo = "Notification: Error: These sticky notes cannot be shown: \"%1\", \"%2\". There is no "
                              "room in \"/dev/shm\" for their shared blocks. They stay pinned and show at the next "
                              "start with room.";
    const QString noRoomOne = "Notification: Error: The sticky note \"third\" cannot be shown: there is no room in "
                              "\"/dev/shm\" for its shared block. It stays pinned and shows at the next start with "
                              "room.";
    // Both /dev/shm rows expect the same no-room wording.
    QTest::newRow("/dev/shm full") << ZeBlocked::NoBytes << noRoomTwo << noRoomOne;
    QTest::newRow("/dev/shm out of names") << ZeBlocked::NoNames << noRoomTwo << noRoomOne;
    QTest::newRow("runtime folder refused")
        << ZeBlocked::FolderRefused
        << "Notification: Error: These sticky notes cannot be shown: \"%1\", \"%2\". The folder \"<folder>\" "
           "belongs to another user or is open to others. They stay pinned and show at the next start that can make "
           "their blocks."
        << "Notification: Error: The sticky note \"third\" cannot be shown: the folder \"<folder>\" belongs to another "
           "user or is open to others. It stays pinned and shows at the next start that can make its block.";
}

// Another user filled /dev/shm or made the runtime folder first: the two
// notes pinned at the last run and one pinned now cannot be shown. The user
// is told once which and why, the file keeps all three, and with the way
// free the next start shows the two at their places.
void TestGadgets::fullSharedMemoryKeepsPinnedNotes()
{
    QFETCH(ZeBlocked, blocked);
    QFETCH(QString, toldOfTwo);
    QFETCH(QString, toldOfOne);
    // Filling /dev/shm needs the small-disk set-up; without it, those rows are skipped.
    if (blocked != ZeBlocked::FolderRefused)
        SKIP_WITHOUT_SMALL_DISK();
    ZcGadgetManager* gadgets = ZcGadgetManager::instance();
    QMap<QString, QPoint> places; // by full key
    QMap<QString, QString> titles;
    for (const QString& title : {QStringLiteral("first"), QStringLiteral("second")}) {
        const int pk = storeNote(title, "text", true);
        ZaGadget* gadget = dynamic_cast<ZaGadget*>(gadgets->createGadget("note", QString::number(pk), title, pk));
        QVERIFY(gadget);
        tick(gadget, 2);
        // Places 100,150 and 300,150, one for each note.
        const QPoint place(100 + 200 * places.size(), 150);
        gadget->move(place);
        places.insert("note" + QString::number(pk), place);
        titles.insert("note" + QString::number(pk), title);
    }
    QCOMPARE(gadgets->saveGadgets(), 2);
    // Deleting the gadgets stands for the program ending, while the layout file keeps both.
    cleanup(); // the program ended

    const QString shm = QString::fromLatin1(SmallDisk::SharedMemory);
    const SmallDisk::Scope mounted(shm);
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // The guards restore XDG_RUNTIME_DIR, delete gadgets, drop held gadgets and restore the real
    // note editor, even when a check returns early.
    const auto restore = qScopeGuard([runtime] { qputenv("XDG_RUNTIME_DIR", runtime); });
    const auto forget = qScopeGuard([this, gadgets] {
        cleanup();
        // Nothing held stays for the next tests.
        for (const QString& key : gadgets->heldGadgets())
            gadgets->removeGadget(key);
        ZcNoteManager::setNoteEditor(&ZcNoteSettingsDialog::run);
    });
    const QString base = QDir::homePath() + "/refused-runtime";
    QString refused = base + "/quillet";
    switch (blocked) {
    case ZeBlocked::NoBytes:
        // A 1024×1024-byte /dev/shm whose bytes are then used up.
        QVERIFY(SmallDisk::mount(shm, 1024 * 1024));
        QVERIFY(SmallDisk::fill(shm));
        break;
    case ZeBlocked::NoNames:
        // The same size with 16 passed as the limit, and fillNames using up the names.
        QVERIFY(SmallDisk::mount(shm, 1024 * 1024, 16));
        QVERIFY(SmallDisk::fillNames(shm));
        break;
    case ZeBlocked::FolderRefused:
        // XDG_RUNTIME_DIR is pointed at the base of a folder set up to be refused.
        refused = TestSupport::refusedRuntimeFolder(base);
        QVERIFY(!refused.isEmpty());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base));
        break;
    }

    // The message names the refused folder and the two titles in key order, since QMap orders
    // titles by key.
    toldOfTwo = toldOfTwo.replace("<folder>", refused).arg(titles.first(), titles.last());
    // One message for both notes is expected, and loadGadgets then shows neither.
    QTest::ignoreMessage(QtInfoMsg, qPrintable(toldOfTwo));
    QCOMPARE(gadgets->loadGadgets(), 0);
    QCOMPARE(gadgets->gadgetCount(), 0);

    // A third note pinned meanwhile: told of that one alone.
    ZcNoteManager::setNoteEditor([](ZcNote*, bool, QWidget*) {
        // The editor hook returns a new pinned note titled third, without showing a dialog.
        ZcNote* note = new ZcNote;
        note->setTitle(QStringLiteral("third"));
        note->setPinToDesktop(true);
        return note;
    });
    QTest::ignoreMessage(QtInfoMsg, qPrintable(toldOfOne.replace("<folder>", refused)));
    // Saving the third note pins it; it is reported alone and not shown either.
    QVERIFY(ZcNoteManager::instance()->editEntry(-1, nullptr, false));
    QCOMPARE(gadgets->gadgetCount(), 0);
    {
        ZcXmlSerializer file("GadgetDatabase");
        QVERIFY(file.load(ZcDataFolder::gadgetsFile(), true));
        // The layout file still counts all three gadgets.
        QCOMPARE(file.value("GadgetsCount"), QVariant(3));
    }

    if (blocked == ZeBlocked::FolderRefused)
        qputenv("XDG_RUNTIME_DIR", runtime);
    else
        QVERIFY(SmallDisk::release(shm));
    // With the way free again, all three load, and the first two come back at their saved places
    // with their titles.
    QCOMPARE(gadgets->loadGadgets(), 3);
    for (auto it = places.constBegin(); it != places.constEnd(); ++it) {
        ZaGadget* again = dynamic_cast<ZaGadget*>(gadgets->gadget(it.key()));
        QVERIFY2(again, qPrintable(it.key()));
        QCOMPARE(again->pos(), it.value());
        QCOMPARE(again->title(), titles.value(it.key()));
    }
}

void TestGadgets::renamedNoteRenamesItsStickyNote_data()
{
    QTest::addColumn<bool>("throughEditor");
    QTest::newRow("renamed in its editor") << true;
    QTest::newRow("layout stored with the old title") << false;
}

// A pinned note renamed in its editor: its sticky note and the stored layout
// take the new title, also when the sticky notes are made again. A layout
// that still holds the old title (an earlier build kept it) shows the note's.
void TestGadgets::renamedNoteRenamesItsStickyNote()
{
    QFETCH(bool, throughEditor);
    const int pk = storeNote("T1", "text", true);
    ZcNoteManager* notes = ZcNoteManager::instance();
    notes->loadEntries();
    ZcGadgetManager* gadgets = ZcGadgetManager::instance();
    ZaGadget* gadget = dynamic_cast<ZaGadget*>(gadgets->createGadget("note", QString::number(pk), "T1", pk));
    QVERIFY(gadget);
    tick(gadget, 2);
    // The layout is stored once with title T1 before the rename.
    QCOMPARE(gadgets->saveGadgets(), 1);

    if (throughEditor) {
        // The answered flag is read after editEntry returns, to confirm that the editor was really
        // answered.
        const auto answered = TestSupport::answerModal<ZcNoteSettingsDialog>([](ZcNoteSettingsDialog* dialog) {
            auto* title = dialog->findChild<QLineEdit*>("titleLineEdit");
            title->setFocus(Qt::TabFocusReason);
            title->selectAll();
            TestSupport::Keyboard::type(title, "T2");
            dialog->findChild<QPushButton*>("okPushButton")->click();
        });
        QVERIFY(notes->editEntry(pk, nullptr, false));
        QVERIFY(*answered);
        QCOMPARE(gadget->title(), QString("T2"));
        // storedGadgetTitles gives two entries, and both must show T2.
        QCOMPARE(storedGadgetTitles(), QStringList({"T2", "T2"}));
    } else {
        const std::unique_ptr<ZcNote> note(notes->noteByPk(pk));
        // Renaming the note directly leaves the stored layout on T1.
        note->setTitle("T2");
        QVERIFY(note->save());
        QCOMPARE(storedGadgetTitles(), QStringList({"T1", "T1"}));
    }

    cleanup(); // the program ended
    // Loading takes the note's title, T2, over the stale one in the layout, and the next save
    // writes T2 back.
    QCOMPARE(gadgets->loadGadgets(), 1);
    ZaGadget* again = dynamic_cast<ZaGadget*>(gadgets->gadget("note" + QString::number(pk)));
    QVERIFY(again);
    QCOMPARE(again->title(), QString("T2"));
    QCOMPARE(gadgets->saveGadgets(), 1);
    QCOMPARE(storedGadgetTitles(), QStringList({"T2", "T2"}));
}

QTEST_MAIN(TestGadgets)
#include "tst_gadgets.moc"
