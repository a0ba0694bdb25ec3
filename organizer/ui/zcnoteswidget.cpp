/*
 * The notes page: a toolbar with add, remove, edit and the notes and diary toggles, a search row,
 * a banner for search results, the entry tree and a multi-select tag list. Filtering runs through
 * applyFilter: with no search text and no tags both models show the toggled entry set; otherwise
 * the manager searches, the entry model switches to the search results and the banner reports the
 * count and the criteria. Adding, editing and removing go through the note manager by entry key,
 * and its entriesMapChanged signal refreshes both models and the Edit and Remove state. setupUi
 * must run before init, which uses the widgets and actions it makes.
 */
#include "zcnoteswidget.h"

#include "formhelpers.h"
#include "formparts.h"
#include "zclazyiconengine.h"
#include "zcnotemanager.h"
#include "zcnotetreemodel.h"
#include "zcnotetreeview.h"
#include "zctagtreemodel.h"
#include "zsnoteentry.h"
#include "zsnotetag.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

ZcNotesWidget::ZcNotesWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi();
    // Needs setupUi's widgets and actions: it builds the toolbar from the actions and sets the
    // models on the views.
    init();
}

ZcNotesWidget::~ZcNotesWidget() = default;

void ZcNotesWidget::setupUi()
{
    setObjectName(QStringLiteral("ZcNotesWidget"));
    resize(620, 420);

    // Each action is made here with this page as parent and written through the given field
    // pointer.
    const auto makeAction = [this](QAction** action, const char* name, const char* icon, bool checkable) {
        *action = new QAction(this);
        (*action)->setObjectName(QLatin1String(name));
        (*action)->setIcon(ZcLazyIconEngine::icon(QLatin1String(icon)));
        (*action)->setCheckable(checkable);
    };
    makeAction(&actionAdd, "actionAdd", ":/Images/AddIcon_48.png", false);
    makeAction(&actionRemove, "actionRemove", ":/Images/RemoveIcon_48.png", false);
    makeAction(&actionEdit, "actionEdit", ":/Images/EditIcon_48.png", false);
    // Checkable: these two toggle which entry kinds the page shows.
    makeAction(&actionNotes, "actionNotes", ":/Images/NoteIcon_48.png", true);
    makeAction(&actionDiary, "actionDiary", ":/Images/DiaryIcon_48.png", true);
    makeAction(&actionAddDiaryEntry, "actionAddDiaryEntry", ":/Images/DiaryIcon_16.png", false);
    makeAction(&actionAddNote, "actionAddNote", ":/Images/NoteIcon_16.png", false);

    QVBoxLayout* verticalLayout = formColumn(this, "verticalLayout", 6, 0);

    QHBoxLayout* searchRow = new QHBoxLayout();
    searchRow->setObjectName(QStringLiteral("horizontalLayout"));
    searchRow->setSpacing(6);
    searchRow->setContentsMargins(9, 9, 9, 0);
    searchRow->addWidget(pictureLabel(this, "label", ":/Images/SearchIcon_28.png", QSize(28, 28)));
    searchLabel = new QLabel(this);
    searchLabel->setObjectName(QStringLiteral("searchLabel"));
    searchLabel->setMinimumWidth(50);
    searchRow->addWidget(searchLabel);
    searchLineEdit = new QLineEdit(this);
    searchLineEdit->setObjectName(QStringLiteral("searchLineEdit"));
    searchRow->addWidget(searchLineEdit);
    searchPushButton = new QPushButton(this);
    searchPushButton->setObjectName(QStringLiteral("searchPushButton"));
    QFont bold = searchPushButton->font();
    bold.setWeight(QFont::Bold);
    searchPushButton->setFont(bold);
    searchRow->addWidget(searchPushButton);
    resetPushButton = new QPushButton(this);
    resetPushButton->setObjectName(QStringLiteral("resetPushButton"));
    searchRow->addWidget(resetPushButton);
    verticalLayout->addLayout(searchRow);

    searchInfoLabel = new QLabel(this);
    searchInfoLabel->setObjectName(QStringLiteral("searchInfoLabel"));
    searchInfoLabel->setMinimumHeight(32);
    searchInfoLabel->setIndent(16);
    searchInfoLabel->setTextFormat(Qt::RichText);
    fillBackground(searchInfoLabel, QColor(254, 255, 183), Qt::white);
    verticalLayout->addWidget(searchInfoLabel);

    QHBoxLayout* lists = new QHBoxLayout();
    lists->setObjectName(QStringLiteral("horizontalLayout_2"));
    lists->setSpacing(6);
    // Only the top margin follows the style; the other sides are fixed at 9.
    const int top = style()->pixelMetric(QStyle::PM_LayoutTopMargin);
    lists->setContentsMargins(9, top, 9, 9);
    entriesTreeView = new ZcNoteTreeView(this);
    entriesTreeView->setObjectName(QStringLiteral("entriesTreeView"));
    // Stretch 1 lets the entry tree take the spare width; the tag column has a fixed width.
    lists->addWidget(entriesTreeView, 1);
    // Made without a parent widget because it is nested into the row by addLayout below.
    QVBoxLayout* tagColumn = formColumn(nullptr, "verticalLayout_2", 6, 0);
    tagsTreeView = new QTreeView(this);
    tagsTreeView->setObjectName(QStringLiteral("tagsTreeView"));
    tagsTreeView->setFixedWidth(120);
    tagColumn->addWidget(tagsTreeView);
    unselectAllTagsPushButton = new QPushButton(this);
    unselectAllTagsPushButton->setObjectName(QStringLiteral("unselectAllTagsPushButton"));
    tagColumn->addWidget(unselectAllTagsPushButton);
    lists->addLayout(tagColumn);
    verticalLayout->addLayout(lists);

    retranslateUi();
    QMetaObject::connectSlotsByName(this);
}

void ZcNotesWidget::retranslateUi()
{
    actionAdd->setText(tr("Add"));
    actionAdd->setToolTip(tr("Add new note or diary entry"));
    actionRemove->setText(tr("Remove"));
    actionRemove->setToolTip(tr("Remove selected entry"));
    actionEdit->setText(tr("Edit..."));
    actionEdit->setToolTip(tr("Edit entry"));
    actionNotes->setText(tr("Notes"));
    actionNotes->setToolTip(tr("Show notes"));
    actionDiary->setText(tr("Diary"));
    actionDiary->setToolTip(tr("Show diary entries"));
    actionAddDiaryEntry->setText(tr("Add diary entry..."));
    actionAddDiaryEntry->setToolTip(tr("Add new diary entry"));
    actionAddNote->setText(tr("Add note..."));
    actionAddNote->setToolTip(tr("Add new note"));
    searchLabel->setText(tr("Search"));
    // 50 wide, or as wide as a longer caption needs.
    searchLabel->setMinimumWidth(qMax(50, searchLabel->sizeHint().width()));
    searchPushButton->setText(tr("Go"));
    resetPushButton->setText(tr("Reset"));
    searchInfoLabel->setText(QString());
    unselectAllTagsPushButton->setText(tr("Unselect all"));
    // Called while setupUi runs, before init sets the tag model, so then only the button's caption
    // is measured.
    fitTagColumn();
}

// The tags list and its button: 120 pixels, or what a longer caption needs.
void ZcNotesWidget::fitTagColumn()
{
    // Example: a button hint of 140 and a header caption of 100 with frame width 1 give max(120,
    // 140) = 140, then max(140, 102) = 140.
    int width = qMax(120, unselectAllTagsPushButton->sizeHint().width());
    if (tagsTreeView->model())
        width = qMax(width, headerCaptionWidth(tagsTreeView->header(), 0) + 2 * tagsTreeView->frameWidth());
    tagsTreeView->setFixedWidth(width);
}

void ZcNotesWidget::init()
{
    toolBar = pageToolBar(this);
    QMenu* addMenu = new QMenu(this);
    addMenu->addAction(actionAddDiaryEntry);
    addMenu->addAction(actionAddNote);
    // The menu is shown by on_actionAdd_triggered below the Add button.
    actionAdd->setMenu(addMenu);
    toolBar->addAction(actionAdd);
    toolBar->addAction(actionRemove);
    toolBar->addSeparator();
    toolBar->addAction(actionEdit);
    toolBar->addSeparator();
    toolBar->addAction(actionNotes);
    toolBar->addAction(actionDiary);
    // setChecked does not emit triggered, so no filtering or saving happens here; entrySet starts
    // with both kinds.
    actionNotes->setChecked(true);
    actionDiary->setChecked(true);

    noteModel = new ZcNoteTreeModel(this);
    entriesTreeView->setModel(noteModel);
    noteModel->setView(entriesTreeView);
    connect(entriesTreeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ZcNotesWidget::onCurrentEntrySelectionChanged);
    // Sets Edit and Remove once before any selection change arrives.
    onCurrentEntrySelectionChanged();

    tagModel = new ZcTagTreeModel(this);
    tagsTreeView->setModel(tagModel);
    setUpFlatList(tagsTreeView);
    // One line of text each.
    tagsTreeView->setUniformRowHeights(true);
    // Clicks toggle single rows without a modifier key, so several tags can be picked.
    tagsTreeView->setSelectionMode(QAbstractItemView::MultiSelection);
    fitTagColumn();
    connect(tagsTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ZcNotesWidget::onCurrentTagsSelectionChanged);
    // Runs the first applyFilter, which needs both models set; with no tags and no search text
    // both show the toggled entry set.
    onCurrentTagsSelectionChanged();

    connect(ZcNoteManager::instance(), &ZcNoteManager::entriesMapChanged, this, &ZcNotesWidget::onEntriesMapChanged);
    searchInfoLabel->hide();
}

QAction* ZcNotesWidget::addNoteAction()
{
    if (!m_addNoteAction) {
        // Made on first request with this page as parent; changeEvent retranslates it only once it
        // exists.
        m_addNoteAction = new QAction(ZcLazyIconEngine::icon(QStringLiteral(":/Images/NoteIcon_16.png")), tr("Add note..."), this);
        m_addNoteAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+N")));
        connect(m_addNoteAction, &QAction::triggered, this, &ZcNotesWidget::on_actionAddNote_triggered);
    }
    return m_addNoteAction;
}

QAction* ZcNotesWidget::addDiaryEntryAction()
{
    if (!m_addDiaryEntryAction) {
        m_addDiaryEntryAction =
            new QAction(ZcLazyIconEngine::icon(QStringLiteral(":/Images/DiaryIcon_16.png")), tr("Add diary entry..."), this);
        m_addDiaryEntryAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+D")));
        connect(m_addDiaryEntryAction, &QAction::triggered, this, &ZcNotesWidget::on_actionAddDiaryEntry_triggered);
    }
    return m_addDiaryEntryAction;
}

int ZcNotesWidget::entrySet() const
{
    // Flags: both checked gives NoteEntries | DiaryEntries, neither gives 0.
    const bool notes = actionNotes->isChecked();
    const bool diary = actionDiary->isChecked();
    return (notes ? ZcNoteManager::NoteEntries : 0) | (diary ? ZcNoteManager::DiaryEntries : 0);
}

void ZcNotesWidget::setDialogOwner(QWidget* owner)
{
    m_dialogOwner = owner;
}

QWidget* ZcNotesWidget::dialogParent()
{
    // While the page is hidden, dialogs take the owner given to setDialogOwner as parent.
    return isVisible() ? this : m_dialogOwner.data();
}

int ZcNotesWidget::currentEntryPk() const
{
    const ZsNoteEntry* entry = noteModel ? noteModel->entry(entriesTreeView->currentIndex()) : nullptr;
    // -1 stands for no current entry; the edit and remove slots act only on keys of 0 or more.
    return entry ? entry->pk : -1;
}

void ZcNotesWidget::on_actionAdd_triggered(bool)
{
    if (!actionAdd->menu())
        return;
    QWidget* button = toolBar->widgetForAction(actionAdd);
    if (!button)
        return;
    // The button's bottom-left corner is mapped to this page and then to screen coordinates, so
    // the menu opens right under the button.
    const QPoint corner = button->mapTo(this, button->rect().bottomLeft());
    actionAdd->menu()->popup(mapToGlobal(corner));
}

void ZcNotesWidget::on_actionAddNote_triggered(bool)
{
    // Passes -1, the key this page uses for no entry, with the diary flag false.
    ZcNoteManager::instance()->editEntry(-1, dialogParent(), false);
}

void ZcNotesWidget::on_actionAddDiaryEntry_triggered(bool)
{
    ZcNoteManager::instance()->editEntry(-1, dialogParent(), true);
}

void ZcNotesWidget::on_actionEdit_triggered(bool)
{
    const int pk = currentEntryPk();
    if (pk >= 0)
        ZcNoteManager::instance()->editEntry(pk, dialogParent(), false);
}

void ZcNotesWidget::on_actionRemove_triggered(bool)
{
    const int pk = currentEntryPk();
    if (pk >= 0)
        ZcNoteManager::instance()->removeEntry(pk, dialogParent());
}

void ZcNotesWidget::on_actionNotes_triggered(bool)
{
    if (!noteModel)
        return;
    // Re-filters with the new entry set, then asks for the settings to be stored.
    applyFilter();
    emit saveSettings();
}

void ZcNotesWidget::on_actionDiary_triggered(bool)
{
    if (!noteModel)
        return;
    applyFilter();
    emit saveSettings();
}

void ZcNotesWidget::on_searchPushButton_clicked()
{
    // simplified trims and collapses whitespace: "  foo   bar " becomes "foo bar"; spaces only
    // become empty, which counts as no search.
    searchText = searchLineEdit->text().simplified();
    applyFilter();
}

void ZcNotesWidget::on_searchLineEdit_returnPressed()
{
    on_searchPushButton_clicked();
}

void ZcNotesWidget::on_resetPushButton_clicked()
{
    searchLineEdit->clear();
    searchText.clear();
    applyFilter();
}

void ZcNotesWidget::on_unselectAllTagsPushButton_clicked()
{
    // Clearing emits selectionChanged, whose slot re-filters.
    tagsTreeView->selectionModel()->clearSelection();
}

void ZcNotesWidget::applyFilter()
{
    const int set = entrySet();
    // No criteria: both models show the whole toggled set and the banner is hidden.
    if (selectedTags.isEmpty() && searchText.isEmpty()) {
        noteModel->setEntrySet(set);
        tagModel->setEntrySet(set);
        searchInfoLabel->hide();
    } else {
        const int count = ZcNoteManager::instance()->searchEntries(searchText, selectedTags, set);
        // Only the entry model switches to the search results; the tag list keeps its entries.
        noteModel->setEntrySet(ZcNoteManager::SearchResults);
        // Names typed by the user are shown as text, never as markup.
        const QString tagPart = selectedTags.isEmpty()
            ? QString()
            : tr("Tags: \"%1\"").arg(selectedTags.join(QStringLiteral(", ")).toHtmlEscaped());
        const QString searchPart =
            searchText.isEmpty() ? QString() : tr("Search string: \"%1\"").arg(searchText.toHtmlEscaped());
        // The count is clamped at zero, and %n picks the plural form of the message.
        searchInfoLabel->setText(QStringLiteral("<b>") + tr("Found %n entry(ies).", "", qMax(0, count))
                                 + QStringLiteral("</b><br />") + searchPart + QLatin1Char(' ') + tagPart);
        searchInfoLabel->show();
    }
    // Refreshes both models and the Edit and Remove state for the new filter.
    onEntriesMapChanged(nullptr);
}

void ZcNotesWidget::onCurrentTagsSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    selectedTags.clear();
    // One index per selected row, in column 0.
    const QModelIndexList rows = tagsTreeView->selectionModel()->selectedRows(0);
    for (const QModelIndex& index : rows) {
        if (const ZsNoteTag* tag = tagModel->tag(index))
            selectedTags.append(tag->name);
    }
    applyFilter();
}

void ZcNotesWidget::onEntriesMapChanged(const ZcNote*)
{
    noteModel->refresh();
    tagModel->refresh();
    onCurrentEntrySelectionChanged();
}

void ZcNotesWidget::onCurrentEntrySelectionChanged(const QModelIndex&, const QModelIndex&)
{
    const QModelIndex current = entriesTreeView->currentIndex();
    // Checks that the current row still exists after a refresh and still maps to an entry before
    // enabling Edit and Remove.
    const bool available = current.isValid() && noteModel->rowCount() > 0
        && noteModel->index(current.row(), current.column()).isValid() && noteModel->entry(current);
    actionRemove->setEnabled(available);
    actionEdit->setEnabled(available);
}

void ZcNotesWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The models' own captions are not reached by retranslateUi.
        noteModel->retranslate();
        tagModel->retranslate();
        fitTagColumn();
        if (m_addNoteAction)
            m_addNoteAction->setText(tr("Add note..."));
        if (m_addDiaryEntryAction)
            m_addDiaryEntryAction->setText(tr("Add diary entry..."));
        return;
    }
    QWidget::changeEvent(event);
}
