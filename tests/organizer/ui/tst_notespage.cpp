#include "zcnote.h"
#include "zcnotemanager.h"
#include "zcnoteswidget.h"
#include "zcnotetreeview.h"
#include "zcorganizerui.h"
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

QTEST_MAIN(TestNotesPage)
#include "tst_notespage.moc"
