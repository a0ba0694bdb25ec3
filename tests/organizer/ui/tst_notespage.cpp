#include "zcnote.h"
#include "zcnotemanager.h"
#include "zcnoteswidget.h"
#include "zcnotetreeview.h"
#include "zcorganizerui.h"
#include "zsnoteentry.h"
#include "testsupport.h"

#include <QAction>
#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextDocument>
#include <QTreeView>
#include <QtTest>

namespace {
void storeNote(const QString& title, const QString& tags, bool diary)
{
    ZcNote note;
    note.setTitle(title);
    note.setTags(tags);
    note.setIsDiaryEntry(diary);
    note.save();
}

QStringList column(QAbstractItemModel* model, int column = 0)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}
}

class TestNotesPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void togglesAndTags();
    void searchLabelShowsTextNotMarkup();
    void rightClick();
    void tagNamesShowAsTyped();
    void shownListFollowsChanges();
};

void TestNotesPage::initTestCase()
{
    Q_INIT_RESOURCE(organizerimages);
    QVERIFY(TestSupport::openDatabase(QStringLiteral("notespage.data")));
    ZcOrganizerUi::install();
    ZcNoteManager::instance();
    storeNote("note a", "urgent home", false);
    storeNote("diary b", "urgent", true);
    storeNote("diary c", "urgent party", true);
    ZcNoteManager::instance()->loadEntries();
}

void TestNotesPage::togglesAndTags()
{
    ZcNotesWidget page;
    QTreeView* entries = page.findChild<QTreeView*>("entriesTreeView");
    QTreeView* tags = page.findChild<QTreeView*>("tagsTreeView");
    QCOMPARE(entries->model()->rowCount(), 3);
    QCOMPARE(column(tags->model()), QStringList({"home (1)", "party (1)", "urgent (3)"}));

    QSignalSpy saves(&page, &ZcNotesWidget::saveSettings);
    page.findChild<QAction*>("actionNotes")->trigger(); // off: diary only
    QCOMPARE(column(entries->model(), 1), QStringList({"diary b", "diary c"}));
    QCOMPARE(column(tags->model()), QStringList({"party (1)", "urgent (3)"}));
    page.findChild<QAction*>("actionDiary")->trigger(); // both off
    QCOMPARE(entries->model()->rowCount(), 0);
    QVERIFY(!page.findChild<QAction*>("actionEdit")->isEnabled());
    QVERIFY(!page.findChild<QAction*>("actionRemove")->isEnabled());
    QCOMPARE(saves.count(), 2);
    page.findChild<QAction*>("actionNotes")->trigger();
    page.findChild<QAction*>("actionDiary")->trigger();

    // A selected tag: search mode, records whose tag text holds it.
    tags->selectionModel()->select(tags->model()->index(1, 0), QItemSelectionModel::Select);
    QCOMPARE(column(entries->model(), 1), QStringList({"diary c"}));
    QLabel* info = page.findChild<QLabel*>("searchInfoLabel");
    QVERIFY(!info->isHidden());
    page.findChild<QPushButton*>("unselectAllTagsPushButton")->click();
    QVERIFY(info->isHidden());
    QCOMPARE(entries->model()->rowCount(), 3);
}

void TestNotesPage::searchLabelShowsTextNotMarkup()
{
    ZcNotesWidget page;
    QLineEdit* search = page.findChild<QLineEdit*>("searchLineEdit");
    search->setText("  <b>x</b>   ");
    page.on_searchLineEdit_returnPressed();
    QLabel* info = page.findChild<QLabel*>("searchInfoLabel");
    QTextDocument shown;
    shown.setHtml(info->text());
    QCOMPARE(shown.toPlainText(), QString("Found 0 entry(ies).\nSearch string: \"<b>x</b>\" "));

    search->setText("   ");
    page.on_searchPushButton_clicked();
    QVERIFY(info->isHidden());
    QCOMPARE(search->text(), QString("   "));
}

void TestNotesPage::rightClick()
{
    ZcNotesWidget page;
    ZcNoteTreeView* view = page.findChild<ZcNoteTreeView*>("entriesTreeView");
    page.show();

    view->setCurrentIndex(view->model()->index(0, 1));
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, view->viewport()->height() - 2));
    QVERIFY(!view->contextMenu()->isVisible());
    QCOMPARE(view->currentIndex().row(), 0);
    const QPoint second = view->visualRect(view->model()->index(1, 1)).center();
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, second);
    QCOMPARE(view->currentIndex().row(), 1);
    QVERIFY(view->contextMenu()->isVisible());
    view->contextMenu()->hide();
}

void TestNotesPage::tagNamesShowAsTyped()
{
    storeNote("marked", "%2 x%1", false);
    ZcNoteManager::instance()->loadEntries();
    ZcNotesWidget page;
    QTreeView* tags = page.findChild<QTreeView*>("tagsTreeView");
    const QStringList shown = column(tags->model());
    QVERIFY2(shown.contains("%2 (1)"), qPrintable(shown.join('|')));
    QVERIFY2(shown.contains("x%1 (1)"), qPrintable(shown.join('|')));
}

void TestNotesPage::shownListFollowsChanges()
{
    ZcNotesWidget page;
    QTreeView* view = page.findChild<QTreeView*>("entriesTreeView");
    QTreeView* tags = page.findChild<QTreeView*>("tagsTreeView");
    page.resize(640, 480);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    view->setCurrentIndex(view->model()->index(1, 1));
    const int rows = view->model()->rowCount();

    // A note added while the list shows gets a row on screen; the current
    // row stays where it was, and the tag list counts the new tag.
    ZcNoteManager::setNoteEditor([](ZcNote* note, bool, QWidget*) {
        if (!note)
            note = new ZcNote;
        note->setTitle("note e");
        note->setTags("fresh");
        return note;
    });
    QVERIFY(ZcNoteManager::instance()->editEntry(-1, nullptr, false));
    QCOMPARE(view->model()->rowCount(), rows + 1);
    const QModelIndex last = view->model()->index(rows, 1);
    QCOMPARE(last.data().toString(), QString("note e"));
    QVERIFY(view->visualRect(last).isValid());
    QCOMPARE(view->indexAt(view->visualRect(last).center()).row(), rows);
    QCOMPARE(view->currentIndex().row(), 1);
    QVERIFY(page.findChild<QAction*>("actionEdit")->isEnabled());
    QVERIFY(column(tags->model()).contains("fresh (1)"));
    QVERIFY(tags->visualRect(tags->model()->index(0, 0)).isValid());

    // Removing it takes its row off the screen again.
    ZcNoteManager::setRemovalQuestion([](const ZcNote*, bool, QWidget*) { return true; });
    QVERIFY(ZcNoteManager::instance()->removeEntry(static_cast<ZsNoteEntry*>(last.internalPointer())->pk, nullptr));
    QCOMPARE(view->model()->rowCount(), rows);
    QVERIFY(!view->visualRect(view->model()->index(rows, 1)).isValid());
    QVERIFY(!column(tags->model()).contains("fresh (1)"));
}

QTEST_MAIN(TestNotesPage)
#include "tst_notespage.moc"
