/*
 * Qt Test suite for the notes page, its entries tree view and its tree model, run against a test
 * database. initTestCase stores three tagged notes and loads them into the note manager singleton,
 * and every later slot builds widgets from that shared state. QtTest runs the slots in declaration
 * order, so the counts expected early depend on notes added later. tagNamesShowAsTyped leaves its
 * note stored, while the other tests that add notes remove them again. The row-height tests
 * compare a normal view, pixel for pixel, with a reference whose model re-measures every text at
 * the view's current width and font.
 */
#include "zcnote.h"
#include "zcnotemanager.h"
#include "zcnoteswidget.h"
#include "zcnotetreemodel.h"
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
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {
// Writes one record through save; the manager and any widget see it only after loadEntries runs
// again.
void storeNote(const QString& title, const QString& tags, bool diary)
{
    ZcNote note;
    note.setTitle(title);
    note.setTags(tags);
    note.setIsDiaryEntry(diary);
    note.save();
}

// Reads the display text of each top-level row in one column; child rows are not visited because
// index is called without a parent.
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
    void rowsLookAsMeasuredEachTime_data();
    void rowsLookAsMeasuredEachTime();
    void hiddenListWaitsForItsShow();
};

namespace {
// The rows' heights as every text was measured for every layout.
class MeasuredEachTimeModel : public ZcNoteTreeModel
{
public:
    // Column 0, roles other than the size hint, and a model with no view attached fall through to
    // the base model. Otherwise the height is computed afresh on every call from the view's
    // current column width and font, so no cached value can lag behind a change.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::SizeHintRole || index.column() == 0 || !m_measuredView)
            return ZcNoteTreeModel::data(index, role);
        return rowSizeHint(ZcNoteTreeModel::data(index, Qt::DisplayRole).toString(),
                           m_measuredView->columnWidth(index.column()), QFontMetrics(m_measuredView->font()));
    }
    // Stays null until the test sets it, and while null the model behaves like the base model.
    QTreeView* m_measuredView = nullptr;
};
}

void TestNotesPage::initTestCase()
{
    Q_INIT_RESOURCE(organizerimages);
    QVERIFY(TestSupport::openDatabase(QStringLiteral("notespage.data")));
    ZcOrganizerUi::install();
    ZcNoteManager::instance();
    // These three give the tag counts checked later: urgent on all three notes, home only on the
    // plain note, party only on diary c.
    storeNote("note a", "urgent home", false);
    storeNote("diary b", "urgent", true);
    storeNote("diary c", "urgent party", true);
    // Loaded once here so that each widget built in a test starts from these entries.
    ZcNoteManager::instance()->loadEntries();
}

void TestNotesPage::togglesAndTags()
{
    ZcNotesWidget page;
    QTreeView* entries = page.findChild<QTreeView*>("entriesTreeView");
    QTreeView* tags = page.findChild<QTreeView*>("tagsTreeView");
    // Three rows only holds because tagNamesShowAsTyped, declared later, has not yet stored its
    // note.
    QCOMPARE(entries->model()->rowCount(), 3);
    QCOMPARE(column(tags->model()), QStringList({"home (1)", "party (1)", "urgent (3)"}));

    QSignalSpy saves(&page, &ZcNotesWidget::saveSettings);
    page.findChild<QAction*>("actionNotes")->trigger(); // off: diary only
    QCOMPARE(column(entries->model(), 1), QStringList({"diary b", "diary c"}));
    // With the plain notes hidden, home drops out but urgent still counts 3, so the counts cover
    // all notes and not just the rows shown.
    QCOMPARE(column(tags->model()), QStringList({"party (1)", "urgent (3)"}));
    page.findChild<QAction*>("actionDiary")->trigger(); // both off
    QCOMPARE(entries->model()->rowCount(), 0);
    QVERIFY(!page.findChild<QAction*>("actionEdit")->isEnabled());
    QVERIFY(!page.findChild<QAction*>("actionRemove")->isEnabled());
    // Each toggle emits saveSettings once, so two triggers give 2.
    QCOMPARE(saves.count(), 2);
    // Both kinds are switched back on, so the tag search below sees all three notes.
    page.findChild<QAction*>("actionNotes")->trigger();
    page.findChild<QAction*>("actionDiary")->trigger();

    // A selected tag: search mode, records whose tag text holds it.
    tags->selectionModel()->select(tags->model()->index(1, 0), QItemSelectionModel::Select);
    // Tags are sorted, so row 1 is party, which only diary c carries.
    QCOMPARE(column(entries->model(), 1), QStringList({"diary c"}));
    QLabel* info = page.findChild<QLabel*>("searchInfoLabel");
    QVERIFY(!info->isHidden());
    // Clearing the tag selection leaves search mode, hides the label and brings back every row.
    page.findChild<QPushButton*>("unselectAllTagsPushButton")->click();
    QVERIFY(info->isHidden());
    QCOMPARE(entries->model()->rowCount(), 3);
}

void TestNotesPage::searchLabelShowsTextNotMarkup()
{
    ZcNotesWidget page;
    QLineEdit* search = page.findChild<QLineEdit*>("searchLineEdit");
    // The spaces around the text are trimmed, and the markup must reach the rich-text label
    // escaped.
    search->setText("  <b>x</b>   ");
    page.on_searchLineEdit_returnPressed();
    QLabel* info = page.findChild<QLabel*>("searchInfoLabel");
    QTextDocument shown;
    shown.setHtml(info->text());
    // Parsing the label as HTML and comparing its plain text shows the tags came through as
    // literal characters and were not rendered bold.
    QCOMPARE(shown.toPlainText(), QString("Found 0 entry(ies).\nSearch string: \"<b>x</b>\" "));

    search->setText("   ");
    // A blank search hides the label but leaves the typed spaces in the line edit.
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
    // Aims at the viewport's bottom edge, where no row is expected, so no menu opens and the
    // current row stays 0.
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, view->viewport()->height() - 2));
    QVERIFY(!view->contextMenu()->isVisible());
    QCOMPARE(view->currentIndex().row(), 0);
    const QPoint second = view->visualRect(view->model()->index(1, 1)).center();
    // A right click on a row first makes it current, and only then opens the context menu.
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, second);
    QCOMPARE(view->currentIndex().row(), 1);
    QVERIFY(view->contextMenu()->isVisible());
    // Closed so the popup does not outlive the page.
    view->contextMenu()->hide();
}

void TestNotesPage::tagNamesShowAsTyped()
{
    // Placeholder-like tag words must come out in the "name (count)" labels exactly as typed. This
    // note stays stored for the tests that follow.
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
    // Waiting for exposure makes visualRect report real on-screen geometry.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Row 1 is made current so the test can check that an insertion leaves it in place.
    view->setCurrentIndex(view->model()->index(1, 1));
    const int rows = view->model()->rowCount();

    // A note added while the list shows gets a row on screen; the current
    // row stays where it was, and the tag list counts the new tag.
    ZcNoteManager::setNoteEditor([](ZcNote* note, bool, QWidget*) {
        // The editor hook builds a note when given none, fills in a title and a tag, and returns
        // it without any dialog.
        if (!note)
            note = new ZcNote;
        note->setTitle("note e");
        note->setTags("fresh");
        return note;
    });
    // The page must react to the manager's change itself; nothing here reloads the widget.
    QVERIFY(ZcNoteManager::instance()->editEntry(-1, nullptr, false));
    QCOMPARE(view->model()->rowCount(), rows + 1);
    const QModelIndex last = view->model()->index(rows, 1);
    QCOMPARE(last.data().toString(), QString("note e"));
    QVERIFY(view->visualRect(last).isValid());
    // Checks the new row is laid out where it is drawn, not merely that it exists in the model.
    QCOMPARE(view->indexAt(view->visualRect(last).center()).row(), rows);
    QCOMPARE(view->currentIndex().row(), 1);
    QVERIFY(page.findChild<QAction*>("actionEdit")->isEnabled());
    QVERIFY(column(tags->model()).contains("fresh (1)"));
    // The tag list's first row still has geometry after its model changed.
    QVERIFY(tags->visualRect(tags->model()->index(0, 0)).isValid());

    // Removing it takes its row off the screen again.
    ZcNoteManager::setRemovalQuestion([](const ZcNote*, bool, QWidget*) { return true; });
    // The row's internal pointer holds its ZsNoteEntry, whose pk names the record; the removal
    // hook answers yes without asking.
    QVERIFY(ZcNoteManager::instance()->removeEntry(static_cast<ZsNoteEntry*>(last.internalPointer())->pk, nullptr));
    QCOMPARE(view->model()->rowCount(), rows);
    // Index rows is now past the end, so its rectangle is invalid.
    QVERIFY(!view->visualRect(view->model()->index(rows, 1)).isValid());
    QVERIFY(!column(tags->model()).contains("fresh (1)"));
}

void TestNotesPage::rowsLookAsMeasuredEachTime_data()
{
    // Each data row names the change made after the first show; an empty string means no change.
    QTest::addColumn<QString>("change");
    QTest::newRow("first show") << QString();
    QTest::newRow("laid out again") << "layout";
    QTest::newRow("a title made longer") << "title";
    QTest::newRow("a larger font") << "font";
    QTest::newRow("a font smaller than the icons") << "small";
}

// Titles, excerpts and tag lists of one to many lines: the rows come out as
// when each text (the date and time too) was measured at every layout, at
// the first show and after a change.
void TestNotesPage::rowsLookAsMeasuredEachTime()
{
    QFETCH(QString, change);
    ZcNoteManager* manager = ZcNoteManager::instance();
    const QString words = QStringLiteral("a walk in the garden after the rain ");
    QVariantList stored;
    // Six notes of varied size. For i = 2, the title is the first 24 characters of two repeats,
    // the excerpt is five repeats, and the tags are "tag2 tag2 tag2 " (2 % 3 + 1 = 3 words).
    for (int i = 1; i <= 6; ++i) {
        ZcNote note;
        note.setTitle(words.repeated(i).left(12 * i));
        note.setExcerpt(words.repeated(7 - i));
        note.setTags(QStringLiteral("tag%1 ").repeated(i % 3 + 1).arg(i));
        QVERIFY(note.save());
        stored << note.pk();
    }
    manager->loadEntries();
    // The guard deletes the six records and reloads even when a QVERIFY returns early, so later
    // tests see the earlier data.
    const auto forget = qScopeGuard([&] {
        QDjangoQuerySet<ZcNote>().filter(QDjangoWhere("pk", QDjangoWhere::IsIn, stored)).remove();
        ZcNoteManager::instance()->loadEntries();
    });

    ZcNoteTreeView referenceView;
    // With no delegate of its own, column 0 of the reference uses the view's general delegate.
    referenceView.setItemDelegateForColumn(0, nullptr);
    MeasuredEachTimeModel reference;
    reference.m_measuredView = &referenceView;
    ZcNoteTreeView view;
    ZcNoteTreeModel model;
    // Both pairs get the same setup, so only the way heights are obtained differs.
    const QList<QPair<ZcNoteTreeView*, ZcNoteTreeModel*>> pairs = {{&referenceView, &reference}, {&view, &model}};
    for (const auto& pair : pairs) {
        pair.first->setModel(pair.second);
        pair.second->setView(pair.first);
        pair.first->resize(640, 400);
        pair.first->show();
    }
    QTest::qWait(50);
    const int rows = model.rowCount();
    const QModelIndex first = model.index(0, 1);
    // The last row must be more than twice as high as the first, which shows that the rows really
    // vary.
    QVERIFY(view.visualRect(model.index(rows - 1, 1)).height() > 2 * view.visualRect(first).height());
    const int firstHeight = view.visualRect(first).height();

    if (change == "title") {
        ZsNoteEntry* entry = model.entry(first);
        // The unique_ptr owns the note returned by noteByPk; fillEntry updates the existing entry
        // in place.
        const std::unique_ptr<ZcNote> note(manager->noteByPk(entry->pk));
        note->setTitle(words.repeated(4));
        manager->fillEntry(entry, note.get());
    } else if (change == "font" || change == "small") {
        QFont other = view.font();
        if (change == "font")
            other.setPointSizeF(other.pointSizeF() * 1.5);
        else
            other.setPixelSize(5);
        view.setFont(other);
        referenceView.setFont(other);
    }
    if (!change.isEmpty()) {
        for (const auto& pair : pairs) {
            // Both pairs are refreshed and laid out again the same way, so only the height source
            // differs between them.
            pair.second->refresh();
            pair.first->doItemsLayout();
        }
        QTest::qWait(50);
    }
    if (change == "title" || change == "font")
        QVERIFY(view.visualRect(first).height() > firstHeight);
    if (change == "small") {
        // Some row is as high as the icon beside its date, above its texts' lines.
        bool iconHigh = false;
        // A row taller than the highest size hint among columns 1 to 3 must take its height from
        // the icon beside the date.
        for (int row = 0; row < rows; ++row) {
            int texts = 0;
            for (int column = 1; column <= 3; ++column)
                texts = qMax(texts, model.data(model.index(row, column), Qt::SizeHintRole).toSize().height());
            iconHigh = iconHigh || view.visualRect(model.index(row, 1)).height() > texts;
        }
        QVERIFY(iconHigh);
    }
    // Identical viewport images show that the view's heights match a fresh measurement of every
    // text.
    QCOMPARE(view.viewport()->grab().toImage(), referenceView.viewport()->grab().toImage());
}

// On a page not shown, the list asks no row for its height; shown, it lays
// its rows out as a list shown at once.
void TestNotesPage::hiddenListWaitsForItsShow()
{
    // Counts size-hint requests; the counter is mutable because data is const.
    class CountingModel : public ZcNoteTreeModel
    {
    public:
        QVariant data(const QModelIndex& index, int role) const override
        {
            if (role == Qt::SizeHintRole)
                ++m_heightsAsked;
            return ZcNoteTreeModel::data(index, role);
        }
        mutable int m_heightsAsked = 0;
    };

    // The same list on a page shown at once, and on a page shown later.
    QStackedWidget shownPages;
    QStackedWidget laterPages;
    // Both views are created on the heap and belong to their stacked widgets once addWidget
    // reparents them.
    ZcNoteTreeView* shownView = new ZcNoteTreeView;
    ZcNoteTreeView* view = new ZcNoteTreeView;
    ZcNoteTreeModel shownModel;
    CountingModel model;
    shownView->setModel(&shownModel);
    shownModel.setView(shownView);
    view->setModel(&model);
    model.setView(view);
    shownPages.addWidget(shownView);
    // The blank page added first stays current, so view is added but hidden.
    laterPages.addWidget(new QWidget);
    laterPages.addWidget(view);
    for (QStackedWidget* pages : {&shownPages, &laterPages}) {
        pages->resize(640, 120);
        pages->show();
        QVERIFY(QTest::qWaitForWindowExposed(pages));
    }
    QTest::qWait(50);
    // While hidden, the list has asked no row for its height.
    QCOMPARE(model.m_heightsAsked, 0);

    laterPages.setCurrentWidget(view);
    QTest::qWait(50);
    QVERIFY(model.m_heightsAsked > 0);
    QVERIFY(view->verticalScrollBar()->maximum() > 0);
    // The same scroll range as the list shown at once means the whole list was laid out on show.
    QCOMPARE(view->verticalScrollBar()->maximum(), shownView->verticalScrollBar()->maximum());
    const QModelIndex last = model.index(model.rowCount() - 1, 1);
    view->scrollTo(last);
    // After scrolling, a hit test at the last row's centre must return that row, which confirms
    // the row positions.
    QCOMPARE(view->indexAt(view->visualRect(last).center()), last);
}

// Creates the application and runs the slots in declaration order, which the shared data above
// relies on.
QTEST_MAIN(TestNotesPage)
#include "tst_notespage.moc"
