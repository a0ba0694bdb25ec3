#ifndef ZCNOTESWIDGET_H
#define ZCNOTESWIDGET_H

#include "zcnote.h"

#include <QItemSelection>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class QTreeView;
class ZcNoteTreeModel;
class ZcNoteTreeView;
class ZcTagTreeModel;

// The notes and diary page: entries with date, title, excerpt and tags, the
// tags, adding, editing and removing, the Notes/Diary toggles and a search by
// words and selected tags.
class ZcNotesWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ZcNotesWidget(QWidget* parent = nullptr);
    ~ZcNotesWidget() override;

    // Actions of the page for the clock's menu, made on the first call.
    QAction* addNoteAction();
    QAction* addDiaryEntryAction();

    // The window that owns the dialogs opened while the widget is hidden
    // (from the clock's menu): they stay above it once it shows.
    void setDialogOwner(QWidget* owner);

    // 1 notes, 2 diary entries, 3 both, 0 none, from the toggles.
    int entrySet() const;
    void applyFilter();

signals:
    void saveSettings();

public slots:
    void on_actionAdd_triggered(bool checked = false);
    void on_actionAddNote_triggered(bool checked = false);
    void on_actionAddDiaryEntry_triggered(bool checked = false);
    void on_actionEdit_triggered(bool checked = false);
    void on_actionRemove_triggered(bool checked = false);
    void on_actionNotes_triggered(bool checked = false);
    void on_actionDiary_triggered(bool checked = false);
    void on_searchPushButton_clicked();
    void on_searchLineEdit_returnPressed();
    void on_resetPushButton_clicked();
    void on_unselectAllTagsPushButton_clicked();
    void onCurrentEntrySelectionChanged(const QModelIndex& current = QModelIndex(),
                                        const QModelIndex& previous = QModelIndex());
    void onCurrentTagsSelectionChanged(const QItemSelection& selected = QItemSelection(),
                                       const QItemSelection& deselected = QItemSelection());
    void onEntriesMapChanged(const ZcNote* note);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void fitTagColumn();
    void init();
    QWidget* dialogParent();
    QPointer<QWidget> m_dialogOwner;
    int currentEntryPk() const;

    QToolBar* toolBar = nullptr;
    ZcNoteTreeModel* noteModel = nullptr;
    ZcTagTreeModel* tagModel = nullptr;
    QString searchText;
    QStringList selectedTags;
    QAction* m_addNoteAction = nullptr;
    QAction* m_addDiaryEntryAction = nullptr;

    QAction* actionAdd = nullptr;
    QAction* actionRemove = nullptr;
    QAction* actionEdit = nullptr;
    QAction* actionNotes = nullptr;
    QAction* actionDiary = nullptr;
    QAction* actionAddDiaryEntry = nullptr;
    QAction* actionAddNote = nullptr;
    QLabel* searchLabel = nullptr;
    QLineEdit* searchLineEdit = nullptr;
    QPushButton* searchPushButton = nullptr;
    QPushButton* resetPushButton = nullptr;
    QLabel* searchInfoLabel = nullptr;
    ZcNoteTreeView* entriesTreeView = nullptr;
    QTreeView* tagsTreeView = nullptr;
    QPushButton* unselectAllTagsPushButton = nullptr;
};

#endif
